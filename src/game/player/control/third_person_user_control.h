#pragma once

#include "engine/scene/component.h"

namespace umber {

class Animator;
class CharacterInfo;
class ThirdPersonCharacter;
namespace ui {
class TouchLayout;
}

/// The player on foot: turns the stick and the buttons into steps, sprints and jumps, and owns the gun slots.
/// Vehicles and gadgets disable it while they have the player.
class ThirdPersonUserControl : public Component {
public:
    static constexpr int kMinigunId = 5;
    static constexpr int kLauncherId = 6;
    /// Degrees to the right of the camera's heading that the body faces when it fights.
    static constexpr float kFacingOffset = 10;

    Ref<ThirdPersonCharacter> m_Character;
    Ref<Object> m_Cam;  ///< The main camera, if there is one.
    Ref<Animator> animator;
    Ref<ui::TouchLayout> touchControl;

    std::vector<Ref<Object>> GunsObjects;  ///< By gun id.
    Ref<Object> rightHandGuns, leftHandGuns;
    std::vector<Ref<Object>> characters;  ///< By character number; each has a CharacterInfo.
    Ref<Object> currentPlayer;            ///< The model that is shown.
    Ref<CharacterInfo> charInfo;          ///< Of that model.
    Ref<Object> Attechment;               ///< Goes with whichever model is shown.
    std::vector<Ref<Object>> gymEquipment;  ///< In the hands while a curl or press of the gym goes on.
    Ref<Object> hitGroundEffect;

    float normalSpeed = 1;  ///< Multiples of the clips' own speed.
    float fastSpeed = 1;
    float weaponSwitchTime = 2;  ///< Seconds between two switches of weapon.
    bool isTestMode = false;     ///< Starts with `testGun` in place of the stored gun.
    int testGun = 0;
    std::vector<int> purchaseWeaponList;

    float h = 0, v = 0;  ///< The stick, as of this step.
    bool isRun = false;
    bool IsJumpNormal = false;              ///< This step's jump came from the jump button.
    bool ikActive = false;                  ///< The hands are on the gun's grips.
    Ref<Object> leftHandObj, rightHandObj;  ///< A hand whose entry is empty is left to the clips.

    void SelectCharacter(int index);

    /// Draws gun `index`, or with `melee` puts the gun away. Ignored too soon after the last request.
    void SwitchInventory(int index, bool melee);
    /// The same, as the game's own choice at the start of a match: it gives way to a switch that the player has just
    /// made, and holds up none of his.
    void startingHands(int index, bool melee);
    /// Lets the next switch through, however soon it comes.
    void liftSwitchGuard() { tempSwitchTime = 0; }
    /// Bare hands at once, from any state.
    void BackToFightControl();
    /// These three put a gun in the hands without drawing it.
    void GetPickedGun(int index);
    void BackFromSelection();
    void ShootControl();
    void GunReload();
    /// These two do nothing with bare hands.
    void GunHide();
    void GunShow();
    void HideAllGuns();
    /// While a mount has the fire control the gun stays out of sight and the hands down, even one drawn meanwhile.
    void RestGun(bool resting);

    /// The high jump of a jump pad.
    void Jump();
    /// Gliding, skating or riding an animal.
    bool IsPower() const;
    void OnPickAnimation();
    void LetsDance();
    void OnHitGround();

    void onAnimatorIk() override;

private:
    void onWake() override;
    void onStart() override;
    void onStep() override;
    void onLateFrame() override;
    void onDisable() override;

    void attachSkydiveGear();
    void takeBackHitGroundEffect();
    void endExercise();
    void holdGymEquipment(bool held);
    void readStick();
    void readFireButton();
    void readSprintButton();
    Vec3 moveVector() const;

    Object& currentGun() const;
    void showOnlyCurrentGun();
    void selectGun(int index);
    void setGunPose(bool rifle, bool minigun, bool launcher);
    void setPoseOfCurrentGun();
    void switchHands(int index, bool melee);
    void drawGun(int index);
    void putGunAway();
    void GunActiveDelay();
    void GunDeActiveDelay();

    bool m_Jump = false;
    bool gunResting_ = false;
    bool isRPG = false;  ///< The hands have left the launcher's grips because the player is moving.
    float tempSwitchTime = 0;
    float temp = 0;  ///< How firmly the hands hold the grips, 0..1.
};

/// The way a fighting player faces: level, and a little to the right of where `camera` looks.
Quat fightingRotation(const Object& camera);

}  // namespace umber
