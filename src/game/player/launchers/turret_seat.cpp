#include "game/player/launchers/turret_seat.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/host/game_controller.h"
#include "game/core/props/prop_motions.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/hud_gauges.h"
#include "game/player/hud/message_handler.h"
#include "game/player/launchers/weapon_controller.h"
#include "game/player/launchers/weapon_launcher.h"

namespace umber {
namespace {

ThirdPersonUserControl* playerControl() {
    if (!GameController::Instance || !GameController::Instance->MainPlayer) return nullptr;
    return GameController::Instance->MainPlayer->get<ThirdPersonUserControl>();
}

bool isPlayer(const Collider& other) {
    return GameController::Instance && other.object().isInside(*GameController::Instance->MainPlayer) &&
           other.object().get<ThirdPersonUserControl>();
}

constexpr float kAimReach = 400;  ///< Metres; beyond that the head simply looks along the view.

}  // namespace

void TurretSeat::onWake() {
    man(false);
}

// Unmanned, its guns neither aim, lock on nor draw their sights.
void TurretSeat::man(bool manned) const {
    if (!handle) return;
    handle->setEnabled(manned);
    sweep(!manned);
    if (!handle->weapon) return;
    for (const Ref<WeaponLauncher>& launcher : handle->weapon->WeaponLists)
        if (launcher) launcher->setEnabled(manned);
}

void TurretSeat::sweep(bool on) const {
    if (auto* turning = head ? head->get<Fesk_rotate>() : nullptr) turning->setEnabled(on);
}

// The head turns to what lies under the crosshair, not just the camera's way: the camera hangs behind and above the
// mount, and a beam fired parallel to its view would pass under whatever the crosshair is on.
void TurretSeat::onLateFrame() {
    if (!seated_ || !head) return;
    const Ref<Camera> lens = Camera::main();
    if (!lens) return;
    const Object& eye = lens->object();
    const Vec3 way = eye.forward();
    // From just past the head, so that neither the player nor the mount is what the ray finds.
    const float past = std::max(dot(head->position() - eye.position(), way), 0.f) + 1;
    const Vec3 from = eye.position() + way * past;
    const auto hit = physics::raycast(from, way, kAimReach, LayerMask::all(), Triggers::Ignore);
    const Vec3 aim = hit ? hit->point : from + way * kAimReach;
    if (squaredLength(aim - head->position()) > 1) head->lookAt(aim);
}

void TurretSeat::onTriggerEnter(Collider& other) {
    if (seated_ || !handle || !isPlayer(other)) return;
    seated_ = true;
    // The mount's slots write the gun in hand when they switch; the player gets his own back on leaving.
    playersGun_ = GlobalConstant::CurrrentGun;
    man(true);
    if (auto* control = playerControl()) control->RestGun(true);
    offerSwitch(true);
    MessageHandler::Instance->ShowActivity("Turret manned: draw a gun to fire it");
}

// The mount's own button, which its handle reads; it shows with the other gun buttons.
void TurretSeat::offerSwitch(bool shown) const {
    auto* gauges = GameUI::Instance ? GameUI::Instance->get<HudGauges>() : nullptr;
    if (gauges && gauges->switchGunButton) gauges->switchGunButton->setActive(shown);
}

void TurretSeat::onTriggerExit(Collider& other) {
    if (isPlayer(other)) leave();
}

void TurretSeat::leave() {
    if (!std::exchange(seated_, false)) return;
    man(false);
    GlobalConstant::CurrrentGun = playersGun_;
    if (auto* control = playerControl()) control->RestGun(false);
    offerSwitch(false);
}

}  // namespace umber
