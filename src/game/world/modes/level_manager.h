#pragma once

#include "game/core/host/mode.h"

namespace umber {

class GuideText;

/// One mission: a chain of mission points that begins at its start point.
class LevelHandle : public Component {
public:
    enum class LevelType { caller, Quest, Completed };

    LevelType levelType = LevelType::Quest;
    bool isQwestType = false;
    Ref<Object> playerPosition;  ///< Where the player starts it.
    Ref<GuideText> guideText;
    int specificGunIndex = 0;
    bool isSpecificGunUsed = false;
    int totalEnemiesHaveToKill = 0;
    Ref<Object> StartPoint;

private:
    void onEnable() override;
};

/// The story: plays the mission stored under "SelectedMission", and counts the kills of a shooting task in `Count1`.
class LevelManager : public Mode {
public:
    static inline Ref<LevelManager> Instance;

    std::vector<Ref<LevelHandle>> levels;
    Ref<LevelHandle> currentLevel;

    static int currentMission();

    void OnStart() override;
    Ref<Object> getPlayerStart() override;
    void OnDeath(Team team) override;
    void OnPlayerDeath(const Bramoli::Damage& damage) override;
    void NextLevel() override;
    void DelayTask();

private:
    Ref<LevelHandle> storedLevel() const;
};

}  // namespace umber
