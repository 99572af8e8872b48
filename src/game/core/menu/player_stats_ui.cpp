/*
 * Copies the player's profile from StatsManager into the labels, flag and win bar of the
 * statistics screen. This happens once when the component starts; later changes show only after
 * another call to UpdateStats.
 */
#include "game/core/menu/player_stats_ui.h"

#include "engine/math/number_text.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/widgets/widgets.h"

namespace umber {
namespace {

// The share of part in the sum of both, not part divided by rest: 3 kills and 1 death give 75 for
// the kills and 25 for the deaths. A sum of 0 gives 50 and avoids a division by zero.
std::string shareText(double part, double rest) {
    return numberText(part + rest > 0 ? part / (part + rest) * 100 : 50, 2) + '%';
}

}  // namespace

void PlayerStatsUI::UpdateStats() {
    using Profile = StatsManager;
    name->setText(Profile::Name());
    flag->sprite = Profile::Flag();
    clan->setText(Profile::Clan());
    rank->setText(std::to_string(Profile::Rank()));
    level->setText(std::to_string(Profile::Level()));
    kill->setText(std::to_string(Profile::Kill()));
    death->setText(std::to_string(Profile::Death()));
    headshot->setText(std::to_string(Profile::Headshot()));
    matchPlay->setText(std::to_string(Profile::MatchPlay()));
    matchWin->setText(std::to_string(Profile::MatchWin()));
    matchLose->setText(std::to_string(Profile::MatchLoss()));
    killRatio->setText(shareText(Profile::Kill(), Profile::Death()));
    deathRatio->setText(shareText(Profile::Death(), Profile::Kill()));
    matchWinRatio->setText(shareText(Profile::MatchWin(), Profile::MatchLoss()));
    matchLoseRatio->setText(shareText(Profile::MatchLoss(), Profile::MatchWin()));
    // With no match played the bar stands at half, as the ratios do.
    const int won = Profile::MatchWin(), played = won + Profile::MatchLoss();
    if (winRate) winRate->Show(played > 0 ? won : 1, played > 0 ? played : 2, "WIN RATE");
}

}  // namespace umber
