/*
 * Gathers the launchers below an object into a list, where a gun's id is its place, and fires the
 * one that `CurrentWeapon` names. A routine started in `onStart` marks that launcher as active
 * once a frame and shoots it while the game control says so. `GunHanddle` sits in front and turns
 * held keys or buttons into calls to launch or switch. Which guns may be switched to comes from
 * the profile's list of purchased ids, and the launchers, the HUD flags and this code meet in
 * `GlobalConstant`.
 */
#include "game/player/launchers/weapon_controller.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/touch_kit.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/player/launchers/weapon_launcher.h"
#include "game/vehicles/input/game_control.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr int kGunZone = 2;    ///< The touch zone that fires the guns.
constexpr int kArenaMode = 3;  ///< The mode whose guns are always out.
constexpr float kFirstShotDelay = 0.8f;

}  // namespace

void WeaponController::onWake() {
    WeaponLists.clear();
    // Inactive launchers count too, so an id does not shift when a gun happens to be hidden.
    for (const Ref<WeaponLauncher>& launcher : object().getAllInChildren<WeaponLauncher>(Search::WithInactive)) {
        launcher->TargetTag = TargetTag;
        WeaponLists.push_back(launcher);
    }
    if (!isPlayer) return;
    purchaseWeaponList = Data::Instance().GetPurchaseGunsList();
    if (G::Mode == kArenaMode || purchaseWeaponList.empty() || !touchControl) return;
    if (int(touchControl->zones.size()) <= kGunZone || !touchControl->zones[kGunZone]) return;
    touchControl->zone(kGunZone).setShown(true);
    touchControl->zone(kGunZone).setAnswering(true);
}

void WeaponController::onStart() {
    for (const Ref<WeaponLauncher>& launcher : WeaponLists) {
        if (!launcher) continue;
        launcher->TargetTag = TargetTag;
        launcher->ShowCrosshair = ShowCrosshair;
    }
    // Routines end when the object is hidden, so a controller that is shown again starts over.
    startRoutine(tendGuns());
}

Routine WeaponController::tendGuns() {
    for (;;) {
        publishPistol();
        for (const Ref<WeaponLauncher>& launcher : WeaponLists)
            if (launcher) launcher->OnActive = false;
        // A one-time request: the flag is cleared as it is served, and the first purchased gun
        // becomes current. With nothing purchased the current gun stays.
        if (isPlayer && G::isChangeControllToFire) {
            purchaseWeaponList = Data::Instance().GetPurchaseGunsList();
            G::isChangeControllToFire = false;
            if (!purchaseWeaponList.empty()) CurrentWeapon = purchaseWeaponList.front();
        }
        // All marks were cleared above, so at most one launcher is active when the routine waits,
        // even if `CurrentWeapon` was changed by a call that marks nothing, such as
        // `LaunchWeapon(int)`.
        WeaponLauncher* current = GetCurrentWeapon();
        if (current) current->OnActive = true;
        if (GameControl::isShooting && current) current->Shoot();
        co_await nextFrame();
    }
}

void WeaponController::publishPistol() const {
    const WeaponLauncher* current = GetCurrentWeapon();
    // An AI gun must not write this shared flag, and an invalid id leaves its last value standing.
    if (current && !current->isAIWeapon) G::isPistol = current->ispistol;
}

WeaponLauncher* WeaponController::GetCurrentWeapon() const {
    // `CurrentWeapon` is public and is also filled from the profile, so it may name a gun that is
    // not in the list.
    if (CurrentWeapon < 0 || CurrentWeapon >= int(WeaponLists.size())) return nullptr;
    return WeaponLists[CurrentWeapon].get();
}

void WeaponController::LaunchWeapon(int index) {
    if (G::isguide) return;
    CurrentWeapon = index;
    if (WeaponLauncher* current = GetCurrentWeapon()) current->Shoot();
}

void WeaponController::LaunchWeapon() {
    if (WeaponLauncher* current = GetCurrentWeapon()) current->Shoot();
}

void WeaponController::SwitchWeapon() {
    purchaseWeaponList = Data::Instance().GetPurchaseGunsList();
    if (purchaseWeaponList.empty()) return;
    // With guns {0, 4, 7} and `temp` 0, the calls pick 4, then 7, then 0 again. A position past
    // the end of a shorter list also wraps to 0.
    temp = temp < int(purchaseWeaponList.size()) - 1 ? temp + 1 : 0;
    CurrentWeapon = purchaseWeaponList[temp];
    markCurrent();
    G::CurrrentGun = CurrentWeapon;
}

void WeaponController::markCurrent() {
    for (int id = 0; id < int(WeaponLists.size()); ++id) {
        WeaponLauncher* launcher = WeaponLists[id].get();
        if (!launcher) continue;
        const bool current = id == CurrentWeapon;
        launcher->OnActive = current;
        if (HideNoUse) HideWeapon(launcher->object(), current);
    }
}

void WeaponController::HideWeapon(Object& gun, bool show) {
    // Only the drawing is switched; the gun's object stays active.
    for (const Ref<Renderer>& renderer : gun.getAllInChildren<Renderer>(Search::WithInactive))
        renderer->setEnabled(show);
}

void GunHanddle::SwitchWeapon() {
    if (!weapon) return;
    G::isSwitchButtonPress = true;
    weapon->SwitchWeapon();
}

void GunHanddle::onFrame() {
    if (!weapon) return;
    // Without a manager the touch controls apply.
    const ControlMode mode = GameControl::manager ? GameControl::manager->controlMode : ControlMode::touch;
    if (mode == ControlMode::simple) {
        obey(input::keyHeld(Key::V), input::keyHeld(Key::Q));
    } else if (mode == ControlMode::touch && G::isShootControlOn) {
        obey(input::buttonHeld("Fire1"), input::buttonPressed("switchGun"));
    }
}

void GunHanddle::obey(bool fires, bool switches) {
    if (fires) {
        weapon->LaunchWeapon();
    } else {
        // Letting go rearms the delay that `pullTrigger` counts down, so each new press waits
        // before its first shot.
        G::firtFireTime = kFirstShotDelay;
    }
    if (!switches) return;
    G::isSwitchButtonPress = true;
    weapon->SwitchWeapon();
}

}  // namespace umber
