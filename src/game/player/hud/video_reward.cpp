/*
 * Chains two callbacks bound to the HUD: the ad manager's opens the message box, and the box's
 * answer, whichever it is, runs `collect`.
 */
#include "game/player/hud/video_reward.h"

#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"

namespace umber {

void collectAfterVideo(Callback<> collect) {
    GameUI& hud = *GameUI::Instance;
    const Callback<bool> closed(hud, [collect](bool) { collect(); });
    AdsManager::Instance->Rewarded(Callback<>(hud, [&hud, closed] {
        hud.Message->Show("CONGRATULATION", "COLLECT YOUR VIDEO REWARD", {}, "COLLECT", closed, false);
    }));
}

}  // namespace umber
