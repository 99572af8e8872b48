/*
 * Moves the player into and out of a car in two ways, and finishes the change of a robot into a
 * car. _GetinCar is a state machine run every frame, timed by the animation's progress, and
 * enterStep does what happens once on each change of step. GetinCar starts routines that cover the
 * same ground by the clock, and it stands back while the machine has gettingOnCar set. Both share
 * playerCarStatus and the recorded car, door, handle and seat, and in both he sits until the wish
 * to drive ends.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "game/core/host/game_controller.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/vehicles/boarding/bike_animation.h"
#include "game/vehicles/boarding/car_components.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/vehicle_control.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/vehicles/traffic/police_car.h"

namespace umber {
namespace {

using G = GlobalConstant;

/// Degrees a second at which he straightens up in the seat.
constexpr float kSettleTurn = 500;
constexpr float kDoorOpen = 45;

// Whether he wants to stay seated. On touch the driving flag must remain set; on the keyboard
// holding F means the opposite and gets him out.
bool seatedHeld() {
    return GameControl::isTouch() ? GameControl::driving : !input::keyHeld(Key::F);
}

}  // namespace

// ---- The car, step by step -------------------------------------------------------------------------------------

void DriveVehicle::_GetinCar() {
    // Without its car, seat or handle the sequence cannot go on at any step, so it is called off
    // and he ends on foot.
    if (!carComponents || !sitPoint || !handleTrigger) {
        OutOfGetDrivePRocess();
        return;
    }
    // Read once, before enterStep restarts the animation, so that the whole frame judges the step
    // by the same time.
    const float done = progress();
    switch (playerCarStatus) {
        case PlayerCarStatus::Idle:
            G::isStartDrive = true;
            // He hangs on the seat from the walk onwards, so a car that still moves takes him
            // along while walkTo closes the gap.
            if (object().parent() != sitPoint.get()) object().setParent(sitPoint.get());
            ComponentsStatus(false);
            if (walkTo(*handleTrigger)) enterStep(PlayerCarStatus::OpenDoor);
            break;
        case PlayerCarStatus::OpenDoor:
            G::isOnVehicle = true;
            // The door starts to move late in the pose, after 60 percent, and then needs 45 / 300
            // = 0.15 s to open.
            if (done > 0.6f) swingDoor(kDoorOpen, 300);
            if (characterComponents.myRigidbody) characterComponents.myRigidbody->interpolate = false;
            if (done >= 1) enterStep(PlayerCarStatus::inCar);
            break;
        case PlayerCarStatus::inCar:
            G::isOnVehicle = true;
            carComponents->driving = false;
            stowRope();
            // For the first 30 percent he merely turns to the seat's own heading, and after that
            // he moves in. At 0.2 he still stands by the door; at 0.4 he is on his way to the
            // seat.
            if (done > 0.3f)
                walkTo(*sitPoint);
            else
                object().setLocalRotation(rotateTowards(object().localRotation(), Quat(), kSettleTurn * time::delta()));
            if (done >= 1) enterStep(PlayerCarStatus::RollDoor);
            break;
        case PlayerCarStatus::RollDoor:
            // Shutting takes 45 / 250 = 0.18 s from the middle of the pose.
            if (done > 0.5f) swingDoor(0, 250);
            if (done >= 1) enterStep(PlayerCarStatus::Sit);
            break;
        case PlayerCarStatus::Sit:
            G::isOnVehicle = true;
            // Written again on each seated frame, so the car stays marked as his for as long as he
            // sits in it.
            if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::Player;
            tagVehicle(true);
            if (!seatedHeld()) enterStep(PlayerCarStatus::OutCar);
            break;
        case PlayerCarStatus::OutCar:
            setHeadLook(true);
            // The later threshold is tested first. At 0.05 nothing moves, at 0.2 the door opens,
            // and from above 0.3 he walks to the handle with the door left as it is.
            if (done > 0.3f)
                walkTo(*handleTrigger);
            else if (done > 0.1f)
                swingDoor(kDoorOpen, 250);
            if (done >= 1) enterStep(PlayerCarStatus::CloseDoor);
            break;
        case PlayerCarStatus::CloseDoor:
            // The door shuts between 20 and 50 percent, and beyond that the Idle step lets him go.
            // The drive flag is dropped in the same stretch, so the animator can leave the driving
            // pose.
            if (done > 0.2f && done <= 0.5f) {
                swingDoor(0, 250);
                if (m_Animator) m_Animator->setBool("DriveCar", false);
            }
            if (done > 0.5f) enterStep(PlayerCarStatus::Idle);
            break;
    }
}

// Does the work that must happen once per step, while _GetinCar does what repeats each frame. The
// new status is stored at the end, after these effects. The cases use carComponents unchecked, so
// the caller has to have tested it, as _GetinCar does.
void DriveVehicle::enterStep(PlayerCarStatus step) {
    switch (step) {
        case PlayerCarStatus::OpenDoor:
            if (m_Animator) {
                m_Animator->setFloat("CarStatus", 1);
                m_Animator->setBool("DriveCar", true);
                m_Animator->play("Drive Car", 0);
            }
            restartPose(1);
            if (doorOpen) doorOpen->play();
            // The car is held still while he climbs through the door, and RollDoor releases it
            // once he is inside.
            setCarKinematic(true);
            takePoliceCar();
            useUpFreeCar();
            if (GameController::Instance)
                GameController::Instance->MyControl(MainControls::Car, carComponents->object());
            break;
        case PlayerCarStatus::inCar:
            restartPose(2);
            carComponents->SetSpeed(true);
            incarSoundPlay();
            break;
        case PlayerCarStatus::RollDoor:
            restartPose(3);
            setCarKinematic(false);
            break;
        case PlayerCarStatus::Sit:
            restartPose(4);
            if (doorClose) doorClose->play();
            break;
        case PlayerCarStatus::OutCar:
            restartPose(5);
            // Set here and not at the end, as the Sit step would otherwise have left the car
            // marked as driven while he climbs out.
            if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
            tagVehicle(false);
            if (doorOpen) doorOpen->play();
            G::isStealPoliceCar = false;
            if (SoundManger::instance) SoundManger::instance->GamePlay();
            break;
        case PlayerCarStatus::CloseDoor:
            restartPose(6);
            returnControl();
            setCarKinematic(true);
            callLater("Delay", 1, [] { G::isStartDrive = false; });
            break;
        case PlayerCarStatus::Idle:
            // Stops onFrame from calling the machine again. With the flag left set, the Idle case
            // would take him straight back to the door.
            gettingOnCar = false;
            // Detached before his body and collider wake, so he no longer moves with the car when
            // physics takes him over.
            object().setParent(nullptr);
            ComponentsStatus(true);
            if (doorClose) doorClose->play();
            standUpright();
            G::isOnVehicle = false;
            setCarKinematic(false);
            carComponents->SetSpeed(false);
            break;
    }
    playerCarStatus = step;
}

// ---- The car by the clock --------------------------------------------------------------------------------------

void DriveVehicle::GetinCar() {
    // The door-by-door machine has the car while it runs.
    if (gettingOnCar || gettingOnBike || G::isOnBike) return;
    // Any status other than Idle or Sit means that a way in or out is running, and the call then
    // does nothing.
    if (playerCarStatus == PlayerCarStatus::Idle) {
        // The car whose door he stands at, if any.
        Object* root = m_AIVehicle ? &m_AIVehicle->object() : nullptr;
        CarComponents* car = root ? root->get<CarComponents>() : nullptr;
        if (!car || G::isOnVehicle) return;
        carComponents = car;
        m_VehicleControl = root->get<VehicleControl>();
        door = car->door;
        handleTrigger = car->handleTrigger;
        sitPoint = car->sitPoint;
        G::inCar = true;
        // Set at the start because a cleared flag means "get out" once he sits, and the next call
        // would then end the ride.
        GameControl::driving = true;
        endRide();
        startRoutine(GetInCar());
    } else if (playerCarStatus == PlayerCarStatus::Sit && !GameControl::driving && carComponents)
        startRoutine(GetOutCar());
}

// Blends from the pose at the start to the target's present pose, so a moving target is still met.
// The time is 1 / rate: 0.2 s at 5 and 1.25 s at 0.8. A missing target ends it where he is.
Routine DriveVehicle::glideTo(Ref<Object> target, float rate) {
    if (!target) co_return;
    const Vec3 fromPosition = object().position();
    const Quat fromRotation = object().rotation();
    for (float t = 0;;) {
        t = clamp01(t + time::delta() * rate);
        object().setPose(lerp(fromPosition, target->position(), t), slerp(fromRotation, target->rotation(), t));
        // Tested after the pose is set, so the last step lands exactly on the target.
        if (t >= 1) co_return;
        co_await endOfFrame();
        if (!target) co_return;
    }
}

// The whole way in takes about 0.2 + 0.35 + 1.25 = 1.8 s whatever the animator does. The status
// stays OpenDoor until the end, which keeps GetinCar from starting another routine.
Routine DriveVehicle::GetInCar() {
    G::isStartDrive = true;
    playerCarStatus = PlayerCarStatus::OpenDoor;
    co_await nextFrame();
    ComponentsStatus(false);
    if (characterComponents.myThirdPersonUserControl)
        characterComponents.myThirdPersonUserControl->BackToFightControl();
    co_await glideTo(handleTrigger, 5);
    if (m_Animator) {
        m_Animator->setFloat("CarStatus", 1);
        m_Animator->setBool("DriveCar", true);
        m_Animator->play("Drive Car", 0);
    }
    if (doorOpen) doorOpen->play();
    carComponents->SetSpeed(true);
    setCarKinematic(false);
    takePoliceCar();
    co_await seconds(0.35f);
    if (characterComponents.myRigidbody) characterComponents.myRigidbody->interpolate = false;
    // The door swings all the way, as it does on the way in by the animation.
    if (door) door->setLocalRotation(euler(0, kDoorOpen, 0));
    if (m_Animator) m_Animator->setFloat("CarStatus", 2);
    incarSoundPlay();
    carComponents->driving = false;
    co_await glideTo(sitPoint, 0.8f);
    if (m_Animator) m_Animator->setFloat("CarStatus", 3);
    if (door) door->setLocalRotation(Quat());
    if (doorClose) doorClose->play();
    if (m_Animator) m_Animator->setFloat("CarStatus", 4);
    G::isOnVehicle = true;
    // Here he joins the seat after the glide, and before tagVehicle, which looks for the car above
    // him.
    object().setParent(sitPoint.get());
    tagVehicle(true);
    stowRope();
    playerCarStatus = PlayerCarStatus::Sit;
    if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::Player;
    if (GameController::Instance) GameController::Instance->MyControl(MainControls::Car, carComponents->object());
}

Routine DriveVehicle::GetOutCar() {
    gettingOnBike = false;
    // Left as OutCar until the last line, so neither branch of GetinCar can start during the
    // glide.
    playerCarStatus = PlayerCarStatus::OutCar;
    G::isOnVehicle = G::isOnBike = false;
    co_await nextFrame();
    if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    tagVehicle(false);
    if (auto* rider = get<BikeAnimation>()) rider->setEnabled(false);
    carComponents->SetSpeed(false);
    if (m_Animator) {
        m_Animator->setBool("DriveBike", false);
        m_Animator->setBool("DriveCar", false);
    }
    // He is still attached to the seat during these 1.25 s, and is set free and upright once he
    // has reached the handle.
    co_await glideTo(handleTrigger, 0.8f);
    object().setParent(nullptr);
    standUpright();
    if (SoundManger::instance) SoundManger::instance->inCarMusicOff();
    setHeadLook(true);
    ComponentsStatus(true);
    returnControl();
    playerCarStatus = PlayerCarStatus::Idle;
}

// ---- The robot that turns into a car ---------------------------------------------------------------------------

void DriveVehicle::TransformToDrive() {
    if (m_Animator) m_Animator->setTrigger("CharToCar");
    if (tranformationDummyCar) tranformationDummyCar->show();
    if (actualChar) actualChar->hide();
    // The dummy model covers the 2.2 s of the change; the car itself appears in
    // DelayCarActivation.
    callLater("DelayCarActivation", 2.2f, &DriveVehicle::DelayCarActivation);
}

void DriveVehicle::DelayCarActivation() {
    if (!carComponents) return;
    G::isOnVehicle = true;
    Object& car = carComponents->object();
    // The place comes from carSpawnPos but the heading from the robot, so the car points the way
    // he was facing. The car is placed before it is shown.
    if (carSpawnPos) car.setPose(carSpawnPos->position(), object().rotation());
    car.show();
    handleTrigger = carComponents->handleTrigger;
    // Needed before tagVehicle, and it makes him travel with the car from now on.
    object().setParent(&car);
    if (auto* brain = car.get<AIVehicle>()) brain->vehicleStatus = VehicleStatus::Player;
    tagVehicle(true);
    if (actualChar) actualChar->hide();
    if (tranformationDummyCar) tranformationDummyCar->hide();
    // Raised last, so listeners find the car shown, tagged and marked as the player's.
    turnedIntoCar();
}

}  // namespace umber
