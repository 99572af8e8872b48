#pragma once

#include "engine/scene/component.h"
#include "game/core/profile/inventory.h"

namespace umber {

class Animator;
class ThirdPersonCharacter;

/// Four gadgets that carry the player: a glider that flies along the view, a skateboard and a gyro scooter over the
/// ground, and a ridden animal. While one is on, it drives the player's body itself.
class GliderController : public Component {
public:
    enum class ControlType { Glider, SkateBoard, Gayro, Animal, Null };

    struct ControlItems {
        std::string name;
        ControlType Type = ControlType::Null;
        PowerType Power = PowerType::Glider;
        Ref<Object> Obj;     ///< Shown while the gadget is on.
        float speed = 5;     ///< Metres a second.
        float MaxHeight = 0;  ///< Metres over the ground above which the glider flies level.
        Ref<Object> leftFoot, rightFoot, leftHand, rightHand;
    };

    static inline Ref<GliderController> Instance;

    std::vector<ControlItems> controls;  ///< By the numbers that callers pass.
    Ref<Animator> animator;
    Ref<Animator> CharAnim;  ///< The glider's own.
    Ref<Object> _camera;
    bool isControlActive = false;
    float h = 0, v = 0;
    bool isGliderToGo = false;  ///< Taking off.
    bool isInGlideringState = false;
    Ref<ThirdPersonCharacter> thirdPersonCharacter;
    Vec3 m_Move;
    float yValue = 1;  ///< 1 lets the glider climb or dive, 0 keeps it level.
    ControlItems control;
    Ref<Animator> animalAnimator;
    bool isIk = false;
    float temp = 0;  ///< The limbs' IK weight.

    void ActiveControl(int id);
    void DeActiveControl();
    /// Two units of power `type` for a video; `deActive` is hidden on success.
    void OnBuyControl(int type, Ref<Object> deActive);

private:
    void onStart() override;
    void onFrame() override;
    void onAnimatorIk() override;

    void startGadget();
    void toggle(ControlType type);
    Routine run(ControlType type, bool on);
    void switchFoot(bool on) const;
    void stopAfterDeath();
    bool* flagOf(ControlType type) const;

    RoutineId toggleRoutine_{};
};

/// On the animal: seats the player's model on it while it is shown.
class AnimalRide : public Component {
public:
    Ref<Object> playerPosition;  ///< The saddle.
    Ref<Object> startParticle;
    Ref<Object> temp;  ///< The player's model, once found.

private:
    void onEnable() override;
    void onDisable() override;
    class ThirdPersonUserControl* owner() const;
};

}  // namespace umber
