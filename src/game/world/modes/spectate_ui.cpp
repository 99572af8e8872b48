#include "game/world/modes/spectate_ui.h"

#include "engine/math/random.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/host/mode.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/health/health_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/modes/match_steps.h"

namespace umber {
namespace {

constexpr float kRespawnDelay = 5;  ///< Seconds.

}  // namespace

void SpectateUI::Show(const Bramoli::Damage& damage) {
    const bool comesBack = GameController::Instance->gameMode == GameMode::DeathMatch;
    // Ending a deathmatch here would switch to an end screen that its scene does not have, and leave him nothing.
    if (!damage.enemy && (!comesBack || isReset)) return OnGameEnd();
    // The one watched lying dead, and then taken away to be placed again, would leave the camera on a body and
    // then on an empty spot; the one who felled him is watched instead. The panel still names the player's killer.
    if (isReset) {
        if (damage.enemy && watchedIsDown()) {
            watched_ = damage.enemy;
            PlayerCamera::Instance->SetTarget(MainControls::Player, damage.enemy);
            // Not the one in the picture any more, but whom he will be after when he is back.
            if (watching) watching->setText("YOUR KILLER");
        }
        return;
    }
    GlobalConstant::isShootControlOn = false;
    GameUI::Instance->MyControlUI(MainControls::Spectate);
    if (killerView) killerView->setActive(damage.enemy != nullptr);
    if (!damage.enemy) return awaitRespawn();
    PlayerCamera::Instance->SetTarget(MainControls::Player, damage.enemy);
    watched_ = damage.enemy;

    isReset = comesBack;
    // In the royale the view goes on from his killer to whoever fells the one watched, and the panel names that one.
    if (watching) watching->setText(hisDeath_ ? "WATCHING YOUR KILLER" : "NOW WATCHING");
    killerName->setText(damage.info ? damage.info->name : "");
    killerRank->setText(std::to_string(rng().intThrough(1, 19)));
    killerFlag->sprite = damage.info ? damage.info->flag : nullptr;
    endTitle->setText(isReset ? "RESPAWN" : "END");
    if (isReset) callLater("ResetPlayer", kRespawnDelay, &SpectateUI::ResetPlayer);
}

void SpectateUI::awaitRespawn() {
    isReset = true;
    endTitle->setText("RESPAWN");
    callLater("ResetPlayer", kRespawnDelay, &SpectateUI::ResetPlayer);
}

void SpectateUI::ShowHisDeath(const Bramoli::Damage& damage) {
    if (!damage.enemy) watchWhereHeFell();
    hisDeath_ = true;
    Show(damage);
    hisDeath_ = false;
}

// His body is taken away now, and the camera, left looking down on where it lay, showed bare ground under the panel
// until he came back or the end screen went: it stands back from the spot instead, as it would from a killer.
void SpectateUI::watchWhereHeFell() {
    const Object& player = *GameController::Instance->MainPlayer;
    if (!fallSpot_) fallSpot_ = Object::create("FallSpot");
    fallSpot_->setPose(player.position() - flattened(player.forward()) * PlayerCamera::kFallenReach,
                       euler(0, player.eulerAngles().y, 0));
    PlayerCamera::Instance->SetTarget(MainControls::Player, fallSpot_);
}

bool SpectateUI::watchedIsDown() const {
    if (!watched_ || !watched_->isActiveInScene()) return true;
    const AI* bot = watched_->get<AI>();
    return bot && !bot->IsAlive;
}

void SpectateUI::OnGameEnd() {
    if (isReset)
        ResetPlayer();
    else
        GameController::Instance->OnGameEnd(false);
}

void SpectateUI::ResetPlayer() {
    cancelCall("ResetPlayer");
    GameController& host = *GameController::Instance;
    isReset = host.IsSpectate = false;
    match::placePlayer(*host.currentMode->getPlayerStart());
    host.MainPlayer->require<HealthController>().RecoverPlayer();
    // The rig was put down at his feet, and would glide up through him from there: it cuts to him instead.
    PlayerCamera::Instance->FrameAtRest();
}

}  // namespace umber
