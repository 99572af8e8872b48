// ThirdPersonUserControl's guns: drawing and putting away, the fire button and the hands on the grips.
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/touch_kit.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/guns/mini_gun_player_controller.h"
#include "game/player/guns/rpg_player_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/message_handler.h"

namespace umber {
namespace {

constexpr int kFireZone = 0;
constexpr float kReachTime = 0.6f;  ///< Seconds until the hand is where the gun is kept.
constexpr float kGripRate = 3;      ///< Weight that the hands gain on the grips in a second.

/// Seconds until the gun is ready in both hands.
float drawTime(int gun) {
    return gun == ThirdPersonUserControl::kMinigunId ? 1.2f : gun == ThirdPersonUserControl::kLauncherId ? 1.3f : 1.08f;
}

}  // namespace

// The player's own choice of weapon, limited to one in `weaponSwitchTime`.
void ThirdPersonUserControl::SwitchInventory(int index, bool melee) {
    // The weapon menu is still up for a moment over a dead player, whose hands should stay empty. Nor is a gun drawn
    // on a glider, board or animal: its controls took the gadget's stop button away while it carried him on.
    if (time::now() < tempSwitchTime || GlobalConstant::playerHealth <= 0 || IsPower()) return;
    // The wait starts even if switchHands then finds nothing to change, as when the gun already in
    // hand is chosen again.
    tempSwitchTime = time::now() + weaponSwitchTime;
    switchHands(index, melee);
}

// Respects a wait that SwitchInventory began but starts none itself, and asks neither about health
// nor about gadgets.
void ThirdPersonUserControl::startingHands(int index, bool melee) {
    if (time::now() < tempSwitchTime) return;
    switchHands(index, melee);
}

void ThirdPersonUserControl::switchHands(int index, bool melee) {
    if (melee) {
        // `ikActive` comes on only when a draw is complete, so a change to melee in the middle of
        // a draw, or with empty hands, does nothing.
        if (ikActive) putGunAway();
    } else if (index != GlobalConstant::CurrrentGun || !GlobalConstant::isShootControlOn) {
        // The same gun is drawn again if it was put away: `CurrrentGun` keeps its id then, and
        // only `isShootControlOn` is cleared.
        drawGun(index);
    }
}

// The state, controls and pose change at once, while the model follows after `kReachTime` and the
// grips after drawTime. For a rifle that means visible at 0.6 s and held in both hands at 1.08 s.
void ThirdPersonUserControl::drawGun(int index) {
    log::debug("GlobalConstant.CurrrentGun{}", index);
    GlobalConstant::isChangeControllToFire = true;
    // Has to come before setPoseOfCurrentGun, which reads the id stored here.
    selectGun(index);
    HideAllGuns();
    ikActive = false;
    setPoseOfCurrentGun();
    if (index != kMinigunId && index != kLauncherId) animator->setTrigger("PickBackRifle");
    callLater("GunActiveDelay", kReachTime, &ThirdPersonUserControl::GunActiveDelay);
    callLater("IKoffDelay", drawTime(index), [this] { ikActive = true; });
}

// `isShootControlOn` and the model stay until GunDeActiveDelay, 0.6 s later, so the gun is still
// seen in the hand while it travels to its place.
void ThirdPersonUserControl::putGunAway() {
    GameUI::Instance->PlayerControlUI(PlayerControls::Melee);
    ikActive = false;
    setGunPose(false, false, false);
    animator->setTrigger("PutBackRifle");
    callLater("GunDeActiveDelay", kReachTime, &ThirdPersonUserControl::GunDeActiveDelay);
    MessageHandler::Instance->ShowActivity("Melee Weapon");
}

void ThirdPersonUserControl::GunActiveDelay() {
    // RestGun may have been called during the delay, so the flag is read now and not when the draw
    // began.
    if (!gunResting_) currentGun().show();
    MessageHandler::Instance->ShowActivity(fmt::format("Gun :{} Active", GlobalConstant::CurrrentGun));
}

void ThirdPersonUserControl::GunDeActiveDelay() {
    HideAllGuns();
    GlobalConstant::isShootControlOn = false;
}

// Empties the hands at once, without the animation of putGunAway. The two pending steps of a draw
// are cancelled first, or they would show the gun and turn the grips on again afterwards.
void ThirdPersonUserControl::BackToFightControl() {
    cancelCall("GunActiveDelay");
    cancelCall("IKoffDelay");
    GunDeActiveDelay();
    GameUI::Instance->PlayerControlUI(PlayerControls::Melee);
    ikActive = false;
    setGunPose(false, false, false);
}

// Puts a gun straight into the hands with no draw animation or delay, and only while
// `isChangeControllToFire` is set, as drawGun and ShootControl do.
void ThirdPersonUserControl::GetPickedGun(int index) {
    if (!GlobalConstant::isChangeControllToFire) return;
    selectGun(index);
    showOnlyCurrentGun();
    ikActive = true;
    animator->setBool("IsRPGShooting", index == kLauncherId);
    animator->setBool("IsMiniGunShooting", index != kLauncherId);
}

void ThirdPersonUserControl::BackFromSelection() {
    if (!GlobalConstant::isChangeControllToFire) return;
    GetPickedGun(GlobalConstant::CurrrentGun);
    // GetPickedGun sets "IsMiniGunShooting" for whatever is not the launcher. This second pass
    // moves the minigun to "IsMiniGunShooting_2" and clears the pose of a resting gun.
    setPoseOfCurrentGun();
}

void ThirdPersonUserControl::ShootControl() {
    GlobalConstant::isChangeControllToFire = GlobalConstant::isShootControlOn = true;
    // A damaged save may own no gun at all; the one in hand stays then.
    const std::vector<int> owned = Data::Instance().GetPurchaseGunsList();
    // The id must have a model, because currentGun uses it as an index: with 10 models, ids 0 to 9
    // pass.
    if (!owned.empty() && owned.front() >= 0 && owned.front() < std::ssize(GunsObjects))
        GlobalConstant::CurrrentGun = owned.front();
    showOnlyCurrentGun();
    touchControl->switchZones({kFireZone}, true);
    animator->setBool(GlobalConstant::isPistol ? "isSMpistol" : "isSMGun", GlobalConstant::isPistol);
}

void ThirdPersonUserControl::selectGun(int index) {
    GlobalConstant::CurrrentGun = index;
    GlobalConstant::isShootControlOn = true;
    GlobalConstant::isAim = false;
    // True for rifles as well as the minigun; readFireButton uses it to choose which controller
    // gets the trigger.
    GlobalConstant::haveMiniGun = index != kLauncherId;
    GameUI::Instance->PlayerControlUI(PlayerControls::Weapon);
}

void ThirdPersonUserControl::setPoseOfCurrentGun() {
    const int gun = GlobalConstant::CurrrentGun;
    setGunPose(gun != kMinigunId && gun != kLauncherId, gun == kMinigunId, gun == kLauncherId);
}

void ThirdPersonUserControl::setGunPose(bool rifle, bool minigun, bool launcher) {
    // A resting gun gets no pose, whichever caller asks, so a switch made during the rest cannot
    // raise the arms.
    if (gunResting_) rifle = minigun = launcher = false;
    animator->setBool("IsMiniGunShooting", rifle);
    animator->setBool("IsMiniGunShooting_2", minigun);
    animator->setBool("IsRPGShooting", launcher);
}

Object& ThirdPersonUserControl::currentGun() const {
    return *GunsObjects.at(GlobalConstant::CurrrentGun);
}

void ThirdPersonUserControl::showOnlyCurrentGun() {
    HideAllGuns();
    if (!gunResting_) currentGun().show();
}

// `isShootControlOn` is left alone, which is how the end of the rest knows whether there is a gun
// to bring back. The flag is stored first because the helpers below read it.
void ThirdPersonUserControl::RestGun(bool resting) {
    gunResting_ = resting;
    if (resting) {
        HideAllGuns();
        setGunPose(false, false, false);
    } else if (GlobalConstant::isShootControlOn) {
        showOnlyCurrentGun();
        setPoseOfCurrentGun();
    }
}

void ThirdPersonUserControl::HideAllGuns() {
    for (const Ref<Object>& gun : GunsObjects) gun->hide();
}

// Hides the models only: pose, grips and selection stay as they are for GunShow, unlike in
// RestGun.
void ThirdPersonUserControl::GunHide() {
    if (GlobalConstant::isShootControlOn) HideAllGuns();
}

void ThirdPersonUserControl::GunShow() {
    if (GlobalConstant::isShootControlOn) showOnlyCurrentGun();
}

void ThirdPersonUserControl::GunReload() {
    if (auto* gun = currentGun().get<MiniGunPlayerController>()) gun->Reload();
}

void ThirdPersonUserControl::readFireButton() {
    // The button's state is passed on when it is up too, so that the gun's controller learns of
    // the release.
    const bool held = input::buttonHeld("Fire1");
    if (GlobalConstant::haveMiniGun) {
        if (auto* gun = currentGun().get<MiniGunPlayerController>()) gun->IsFire(held);
    } else {
        // This return also skips the turn at the end; a released button still reaches the
        // launcher.
        if (held && GlobalConstant::isGameOver && GlobalConstant::isGameSuccess) return;
        if (auto* launcher = currentGun().get<RPGPlayerController>()) launcher->IsFire(held);
    }
    // Firing turns him to the fighting direction, but holding the button with no ammunition leaves
    // his heading alone.
    if (held && GlobalConstant::ammoCount > 0 && m_Cam)
        object().setRotation(slerp(object().rotation(), fightingRotation(*m_Cam), time::delta() * 100));
}

void ThirdPersonUserControl::onAnimatorIk() {
    if (!ikActive || gunResting_) {
        // Starting again from zero lets the hands ease onto the next gun's grips instead of
        // snapping there.
        temp = 0;
        animator->setIkWeight(IkGoal::LeftHand, 0);
        animator->setLookAtWeight(0);
        return;
    }
    // At a rate of 3 the full weight is reached in a third of a second, about 20 frames at 60 a
    // second.
    temp = moveTowards(temp, 1, time::delta() * kGripRate);
    const auto* gun = currentGun().get<PlayerGun>();
    if (!gun) return;
    // `leftHandObj` and `rightHandObj` only switch each hand on; the places to reach come from the
    // gun itself.
    if (leftHandObj) animator->reach(IkGoal::LeftHand, gun->leftIk.get(), temp);
    if (rightHandObj) animator->reach(IkGoal::RightHand, gun->rightIk.get(), temp);
}

}  // namespace umber
