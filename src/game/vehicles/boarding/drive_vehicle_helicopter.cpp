/*
 * Moves the player into and out of the helicopter with two coroutines. OnHelicopter() chooses by
 * Control: None starts boarding, Heli starts leaving, and other values start nothing. Each routine
 * holds helicopterMoveRunning_ from its first line to its last, so a call in between is ignored.
 * Boarding stores the seat, the door and the trigger point, and leaving falls back on that trigger
 * point as its exit.
 */
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layers.h"
#include "game/core/host/game_controller.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/helicopter.h"

namespace umber {
namespace {

using G = GlobalConstant;

}  // namespace

// ---- The helicopter --------------------------------------------------------------------------------------------

void DriveVehicle::OnHelicopter() {
    // Pressing leave while he is still climbing in would run both moves at once.
    if (helicopterMoveRunning_ || !HelicopterController::Instance) return;
    if (Control == TriggerType::None)
        startRoutine(GetInHelicopter());
    else if (Control == TriggerType::Heli)
        startRoutine(GetOutHelicopter());
}

Routine DriveVehicle::GetInHelicopter() {
    helicopterMoveRunning_ = true;
    endRide();
    // Keeps to one craft for the whole routine, because PlayerTrigger::board() can assign Instance
    // again while the glide is waiting.
    Ref<HelicopterController> heli = HelicopterController::Instance;
    Control = TriggerType::Heli;
    if (m_Animator) {
        m_Animator->setInt("TriggerID", 5);
        m_Animator->setBool("IsTrigger", true);
    }
    ComponentsStatus(false);
    if (characterComponents.myThirdPersonUserControl)
        characterComponents.myThirdPersonUserControl->BackToFightControl();
    if (GameController::Instance) GameController::Instance->MyControl(MainControls::Heli, heli->object());
    sitPoint = heli->sitPoint;
    handleTrigger = heli->triggerPoint;
    door = heli->door;
    heli->OnControl(true);
    if (characterComponents.myRigidbody) characterComponents.myRigidbody->interpolate = false;
    if (doorOpen) doorOpen->play();
    const Vec3 fromPosition = object().position();
    const Quat fromRotation = object().rotation();
    // t grows by 1.5 a second, so the glide lasts about 0.67 seconds. Each pose runs from the
    // fixed start to the seat's present place, so he ends on the seat even if it moves. Without a
    // sitPoint the loop is skipped.
    for (float t = 0; t < 1 && sitPoint;) {
        t = clamp01(t + time::delta() * 1.5f);
        object().setPose(lerp(fromPosition, sitPoint->position(), t), slerp(fromRotation, sitPoint->rotation(), t));
        if (door) door->setLocalRotation(slerp(Quat(), euler(-80, 0, 0), t));
        co_await endOfFrame();
    }
    // From here on he travels with the seat.
    object().setParent(sitPoint.get());
    co_await seconds(0.2f);
    if (door) door->setLocalRotation(Quat());
    if (doorClose) doorClose->play();
    G::isOnVehicle = true;
    helicopterMoveRunning_ = false;
}

Routine DriveVehicle::GetOutHelicopter() {
    helicopterMoveRunning_ = true;
    handOverHelicopter();
    returnControl();
    G::isOnVehicle = false;
    // The exit is chosen once, before the glide starts. He keeps his parent until the glide is
    // over.
    co_await glideTo(helicopterExit(), 1.5f);
    object().setParent(nullptr);
    standUpright();
    if (SoundManger::instance) SoundManger::instance->inCarMusicOff();
    ComponentsStatus(true);
    helicopterMoveRunning_ = false;
}

// Set down on a roof with the door over its edge, he stepped out beside the door into the air and fell to the street.
// A floor is one that lies no more than a step below the skids, and is not the helicopter itself.
Ref<Object> DriveVehicle::helicopterExit() const {
    constexpr float kAbove = 1.2f, kStepDown = 1;
    const HelicopterController* heli = HelicopterController::Instance.get();
    if (!heli) return handleTrigger;
    // The order is the preference: the trigger point first, then otherExits as listed.
    std::vector<Ref<Object>> places{handleTrigger};
    places.insert(places.end(), heli->otherExits.begin(), heli->otherExits.end());
    const Object& craft = heli->object().root();
    for (const Ref<Object>& place : places) {
        if (!place) continue;
        // The ray starts 1.2 above the place and is 2.2 long, so it reaches 1 below it.
        const auto hit = physics::raycast(place->position() + kUp * kAbove, -kUp, kAbove + kStepDown, layers::kGround,
                                          Triggers::Ignore);
        if (hit && hit->bodyObject && !hit->bodyObject->isInside(craft)) return place;
    }
    // With no floor found at any place, the trigger point serves unchecked.
    return handleTrigger;
}

// With Control back at None, the next OnHelicopter() call boards again.
void DriveVehicle::handOverHelicopter() {
    Control = TriggerType::None;
    if (HelicopterController::Instance) HelicopterController::Instance->OnControl(false);
    if (m_Animator) {
        m_Animator->setInt("TriggerID", 0);
        m_Animator->setBool("IsTrigger", false);
    }
}

}  // namespace umber
