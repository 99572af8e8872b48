/*
 * Starts, steers and stops the glider, the skateboard, the Gayro and the animals, and seats the
 * player's model on a mount. ActiveControl checks that he may start and has a unit of the power,
 * and offers a rewarded video if he has none. toggle then starts the `run` routine, which swaps
 * the on-foot control for the gadget and spends the unit after a delay. While isControlActive is
 * set, onFrame turns the stick into velocity. The flags in GlobalConstant keep a second gadget
 * from starting, and a death goes through stopAfterDeath in place of `run`.
 */
#include "game/player/gadgets/glider_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/health/health_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"

namespace umber {
namespace {

using G = GlobalConstant;
using Type = GliderController::ControlType;

constexpr float kTakeOffForward = 2, kTakeOffClimb = 6;  ///< Metres a second for the two seconds of a take-off.
constexpr float kGroundProbe = 500;                     ///< Metres.

struct Toggle {
    const char* flag;
    PlayerControls hud;
    float spendDelay;  ///< Seconds before the unit is spent; stopping earlier costs nothing.
};

// For the glider the delay is also the length of the take-off, as `run` waits it out once.
Toggle toggleOf(Type type) {
    switch (type) {
        case Type::Glider: return {"IsGlider", PlayerControls::Glider, 2};
        case Type::SkateBoard: return {"IsSkateBoard", PlayerControls::Skateboard, 0.7f};
        case Type::Gayro: return {"IsGayro", PlayerControls::Skateboard, 0.8f};
        default: return {"Animal", PlayerControls::Animal, 0.7f};
    }
}

void dampFloat(Animator& animator, AnimationName name, float value) {
    animator.setFloat(name, value, 0.2f, 0.1f);
}

}  // namespace

void GliderController::onStart() {
    Instance = this;
    // These flags are shared and outlive this component. One left set by an earlier match would
    // make ActiveControl return at its first test.
    G::isGlider = G::isSkating = G::isAnimal = false;
    if (!animator) animator = get<Animator>();
    if (!thirdPersonCharacter) thirdPersonCharacter = get<ThirdPersonCharacter>();
}

// Gives the address and not the value, so that callers can both read and write the shared flag. A
// type without a flag gives null, and toggle then does nothing.
bool* GliderController::flagOf(Type type) const {
    switch (type) {
        case Type::Glider: return &G::isGlider;
        case Type::SkateBoard:
        case Type::Gayro: return &G::isSkating;
        case Type::Animal: return &G::isAnimal;
        default: return nullptr;
    }
}

void GliderController::ActiveControl(int id) {
    if (G::isGlider || G::isSkating || G::isAnimal) return;
    // Nor on the rope's wall or on the way to it, which holds him in the air: a horse or a board hung there with him.
    if (G::onThaWall || G::isFlying) return;
    if (id < 0 || id >= int(controls.size())) return;
    if (auto* foot = get<ThirdPersonUserControl>()) foot->BackToFightControl();
    control = controls.at(id);
    const Power& power = InventoryManager::Instance->GetPower(control.Power);
    if (GameController::Instance && GameController::Instance->gameMode == GameMode::FeatureHub && power.Value() <= 0)
        power.SetValue(1);
    if (power.Value() >= 1) {
        startGadget();
        return;
    }
    const std::string name = power.Name;
    // These callbacks run after this method has returned, so the name and type are captured by
    // value. The reward adds 2 and the gadget that starts at once spends 1: from 0 he is left with
    // 1.
    const auto granted = [this, name, type = control.Power] {
        GameUI::Instance->Message->Show("CONGRATULATION", "COLLECT YOUR VIDEO REWARD", "COLLECT",
                                        {*this, [this, name, type](bool) {
                                             const Power& bought = InventoryManager::Instance->GetPower(type);
                                             bought.SetValue(bought.Value() + 2);
                                             AdsManager::Instance->RewardedEvent("BuyPower_" + name);
                                             startGadget();
                                         }});
    };
    GameUI::Instance->Video->Show("GET FREE " + name, "WATCH VIDEO TO GET A CHANCE AND WIN THE BATTLE !",
                                  "WATCH VIDEO AD", {*this, [this, granted](bool yes) {
                                      if (yes) AdsManager::Instance->Rewarded(Callback<>(*this, granted));
                                  }});
}

void GliderController::startGadget() {
    toggle(control.Type);
}

void GliderController::DeActiveControl() {
    if (G::isGlider || G::isSkating || G::isAnimal) toggle(control.Type);
}

void GliderController::toggle(Type type) {
    bool* flag = flagOf(type);
    if (!flag) return;
    if (type == Type::Glider) {
        // The take-off test comes before the running toggle is stopped, or a stopped take-off would climb for ever.
        const bool grounded = thirdPersonCharacter && thirdPersonCharacter->m_IsGrounded;
        // A glider starts only from the ground, and once begun it cannot be stopped by a toggle
        // until the take-off is over. Requests made in those two seconds are dropped,
        // DeActiveControl's too.
        if (isGliderToGo || !(grounded || isInGlideringState)) return;
    }
    // A start may still be waiting out its delay. Left running, a skateboard stopped after 0.5 of
    // its 0.7 seconds would still spend a unit and set isIk with the board gone.
    stopRoutine(toggleRoutine_);
    toggleRoutine_ = startRoutine(run(type, !*flag));
}

// Left enabled, the on-foot control would go on moving the same body. A disabled
// ThirdPersonCharacter can still be called, and onFrame goes on using its MoveParachute and
// m_IsGrounded.
void GliderController::switchFoot(bool on) const {
    if (auto* foot = get<ThirdPersonUserControl>()) foot->setEnabled(on);
    if (thirdPersonCharacter) thirdPersonCharacter->setEnabled(on);
}

Routine GliderController::run(Type type, bool on) {
    const Toggle how = toggleOf(type);
    bool& flag = *flagOf(type);
    auto& body = require<RigidBody>();
    if (on) {
        isControlActive = true;
        switchFoot(false);
        if (type == Type::Glider) body.setUseGravity(false);
        if (control.Obj) control.Obj->show();
        flag = true;
        animator->setBool(how.flag, true);
        if (type == Type::Glider) animator->setTrigger("Glider");
        if (type == Type::SkateBoard) animator->setTrigger("SkateBoard");
        if (type == Type::Glider && CharAnim) CharAnim->setBool("IsIdle", true);
        GameUI::Instance->PlayerControlUI(how.hud);
        if (type == Type::Animal && control.Obj) animalAnimator = control.Obj->getInChildren<Animator>();
        if (type == Type::Glider) {
            temp = 0;
            isGliderToGo = true;
        }
        // Whatever stands before this wait happens at once. What follows is skipped if toggle or
        // stopAfterDeath stops the routine meanwhile, and the unit is then kept.
        co_await seconds(how.spendDelay);
        if (type == Type::Glider) {
            animator->setBool("OnGround", false);
            isGliderToGo = false;
            isInGlideringState = true;
        } else {
            temp = 0;
            isIk = true;
        }
        const Power& power = InventoryManager::Instance->GetPower(control.Power);
        power.SetValue(power.Value() - 1);
    } else {
        isControlActive = false;
        switchFoot(true);
        if (type == Type::Glider) body.setUseGravity(true);
        if (control.Obj) control.Obj->hide();
        flag = false;
        animator->setBool(how.flag, false);
        if (type == Type::Glider && CharAnim) CharAnim->setBool("IsIdle", false);
        if (type == Type::Glider)
            isInGlideringState = false;
        else
            isIk = false;
        GameUI::Instance->PlayerControlUI(PlayerControls::Melee);
    }
}

// Differs from the stopping half of `run` in that it leaves the on-foot control off. It clears
// isControlActive and isGliderToGo, the two flags that onFrame tests, so it is not repeated in
// every frame of the death.
void GliderController::stopAfterDeath() {
    // The corpse is nobody's to steer: the gadget goes, and the on-foot control stays off until the revive.
    stopRoutine(toggleRoutine_);
    const Toggle how = toggleOf(control.Type);
    if (bool* flag = flagOf(control.Type)) *flag = false;
    isControlActive = isGliderToGo = isInGlideringState = isIk = false;
    require<RigidBody>().setUseGravity(true);
    if (control.Obj) control.Obj->hide();
    animator->setBool(how.flag, false);
    if (thirdPersonCharacter) thirdPersonCharacter->setEnabled(false);
    if (auto* foot = get<ThirdPersonUserControl>()) foot->setEnabled(false);
    if (GameUI::Instance) GameUI::Instance->PlayerControlUI(PlayerControls::Melee);
}

void GliderController::onFrame() {
    const auto* health = get<HealthController>();
    if (health && health->isDead) {
        if (isControlActive || isGliderToGo) stopAfterDeath();
        return;
    }
    const float dt = time::delta();
    if (isGliderToGo) {
        Object& me = object();
        // The take-off moves the object itself, about 12 metres up and 4 forward over its two
        // seconds. The glide's velocity is not set until it is over.
        me.moveBy(me.toWorldDirection({0, kTakeOffClimb * dt, kTakeOffForward * dt}));
    }
    if (!isControlActive) return;
    h = input::axis("Horizontal");
    v = input::axis("Vertical");
    if (control.Type != Type::Animal) {
        dampFloat(*animator, "Turn", h);
        dampFloat(*animator, "Forward", v);
    }
    auto& body = require<RigidBody>();
    const Vec3 camForward = _camera ? _camera->forward() : object().forward();
    const Vec3 camRight = _camera ? _camera->right() : object().right();
    if (control.Type == Type::Glider) {
        if (CharAnim) CharAnim->setBool("IsIdle", v < 0.1f);
        // At or above MaxHeight yValue is 0 and the camera's pitch no longer counts, so the glide
        // stays level; below it he climbs or sinks with the view. With no ground within reach of
        // the ray, yValue keeps its last value.
        if (const auto hit = physics::raycast(object().position() + Vec3(0, 0.1f, 0), -kUp, kGroundProbe,
                                              LayerMask::all(), Triggers::Ignore))
            yValue = hit->distance >= control.MaxHeight ? 0.f : 1.f;
        m_Move = v * normalized(Vec3(camForward.x, camForward.y * yValue, camForward.z)) + h * camRight;
        if (thirdPersonCharacter) thirdPersonCharacter->MoveParachute(m_Move);
        if (!isGliderToGo) body.setVelocity(control.speed * m_Move);
        // Ground contact counts as a landing only after the take-off, which itself begins on the
        // ground.
        if (isInGlideringState && thirdPersonCharacter && thirdPersonCharacter->m_IsGrounded) toggle(Type::Glider);
        return;
    }
    m_Move = v * normalized(Vec3(camForward.x, 0, camForward.z)) + h * camRight;
    if (thirdPersonCharacter) thirdPersonCharacter->MoveParachute(m_Move);
    // The body's own vertical speed is passed through so that gravity still acts; writing 0 here
    // would halt a fall in every frame.
    body.setVelocity({control.speed * m_Move.x, body.velocity().y, control.speed * m_Move.z});
    if (control.Type == Type::Animal && animalAnimator) {
        dampFloat(*animalAnimator, "Horizontal", h);
        dampFloat(*animalAnimator, "Vertical", v);
    }
}

void GliderController::onAnimatorIk() {
    if (!isControlActive || !animator) return;
    // The glider never sets isIk, so its pilot's limbs are left to the clips, as are a rider's
    // until the delay is over.
    if (!isIk) {
        temp = 0;
        for (const IkGoal goal : kIkGoals) animator->setIkWeight(goal, 0);
        return;
    }
    // The limbs reach their grips over one second: a quarter of a second after isIk is set the
    // weight is about 0.25. A limb without a target is not touched.
    if (temp < 1) temp = std::min(1.f, temp + time::delta());
    const std::pair<IkGoal, const Ref<Object>&> limbs[] = {{IkGoal::LeftFoot, control.leftFoot},
                                                           {IkGoal::RightFoot, control.rightFoot},
                                                           {IkGoal::LeftHand, control.leftHand},
                                                           {IkGoal::RightHand, control.rightHand}};
    for (const auto& [goal, target] : limbs) {
        if (!target) continue;
        animator->setIkWeight(goal, temp);
        animator->setIkGoal(goal, target->pose());
    }
}

void GliderController::OnBuyControl(int type, Ref<Object> deActive) {
    // Unlike ActiveControl, this only adds to the stock and starts nothing. The units come when
    // the message after the video is answered, not when the video ends.
    AdsManager::Instance->Rewarded(Callback<>(*this, [this, type, deActive] {
        if (deActive) deActive->hide();
        GameUI::Instance->Message->Show("CONGRATULATION", "COLLECT YOUR VIDEO REWARD", "COLLECT",
                                        {*this, [type](bool) {
                                            const auto power = PowerType(type);
                                            const Power& bought = InventoryManager::Instance->GetPower(power);
                                            bought.SetValue(bought.Value() + 2);
                                            static constexpr const char* kNames[] = {
                                                "Glider", "Skateboard", "Gayro", "Hoverboard", "Roller",
                                                "Crow",   "Wolf",       "Horse", "Stag"};
                                            AdsManager::Instance->RewardedEvent(std::string("AdBreakPower_") +
                                                                                kNames[type % 9]);
                                        }});
    }));
}

ThirdPersonUserControl* AnimalRide::owner() const {
    return object().parent() ? object().parent()->getInParents<ThirdPersonUserControl>() : nullptr;
}

void AnimalRide::onEnable() {
    ThirdPersonUserControl* foot = owner();
    if (!temp && foot) temp = foot->currentPlayer;
    if (!temp || !playerPosition) return;
    temp->setParent(playerPosition.get(), Keep::LocalPose);
    temp->setLocalPose({}, {});
    if (startParticle) startParticle->show();
    Object& me = object();
    // The mount slides in from 5 metres behind its resting place and ends 0.4 ahead of it, in half
    // a second.
    const Vec3 home = me.localPosition();
    me.setLocalPosition(home + Vec3(0, 0, -5));
    tweenLocalPosition(me, home + Vec3(0, 0, 0.4f), {.duration = 0.5f});
    me.setLocalPosition(home + Vec3(0, 0, -5));
}

void AnimalRide::onDisable() {
    ThirdPersonUserControl* foot = owner();
    if (!temp || !foot) return;
    if (startParticle) startParticle->hide();
    // The slide must end first, or it would overwrite the reset. The reset matters because
    // onEnable takes the current position as home: without it each full slide would end another
    // 0.4 metres further forward.
    cancelTweens(object());
    object().setLocalPosition({});
    temp->setParent(&foot->object(), Keep::LocalPose);
    temp->setLocalPose({}, {});
}

}  // namespace umber
