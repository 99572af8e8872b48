#pragma once

#include "game/shop/achievements.h"

namespace umber::content {

/// What earns an achievement, for both lists: the match's, whose cash is claimed from its pause menu, and the menu's
/// trophies, which count the same deeds. One table, so that the two never tell the player different things.
struct AchievementGoal {
    const char* name;  ///< Also the key of its progress in the preferences.
    const char* text;
    int target;
    int reward;  ///< Cash.
    Bramoli::Achievements::Type type;
};

/// Trophies of one kind of deed count in turn, each from where the one before it was full; see `AchievementTracker`.
inline constexpr AchievementGoal kAchievementGoals[] = {
    {AchievementTracker::kKills, "Defeat 10 enemies", 10, 150, Bramoli::Achievements::Type::EnemyKill},
    {AchievementTracker::kHunter, "Then defeat 40 more", 40, 500, Bramoli::Achievements::Type::EnemyKill},
    {AchievementTracker::kMatches, "Finish 3 matches", 3, 200, Bramoli::Achievements::Type::Survive},
    {AchievementTracker::kMissions, "Complete 2 missions", 2, 300, Bramoli::Achievements::Type::RescueMission},
};

}  // namespace umber::content
