/*
 * Turns a touch on a vehicle's door handle into a boarding, and holds the steps that the ways in
 * and out have in common. While he stands in the trigger and asks to board, OnTrigger records the
 * vehicle's parts and raises gettingOnCar or gettingOnBike; onFrame then runs the matching
 * sequence until that flag is cleared. Progress is shared through the two status fields and the
 * static flags of GlobalConstant and GameControl. OutOfGetDrivePRocess and LeaveVehicleAtDeath
 * break a sequence off from outside, so they have to undo its parenting, disabled parts, animator
 * flags and vehicle tag.
 */
#include "game/vehicles/boarding/drive_vehicle.h"

#include "engine/animation/animator.h"
#include "engine/animation/head_look_at.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/inventory.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/gadgets/glider_controller.h"
#include "game/vehicles/boarding/bike_animation.h"
#include "game/vehicles/boarding/bike_components.h"
#include "game/vehicles/boarding/car_components.h"
#include "game/vehicles/driving/bike_control.h"
#include "game/vehicles/driving/vehicle_control.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/vehicles/traffic/police_car.h"

namespace umber {
namespace {

using G = GlobalConstant;

/// Metres and degrees a second of the walk to a door handle or a seat.
constexpr float kWalkSpeed = 3, kWalkTurn = 250;

}  // namespace

void DriveVehicle::onStart() {
    m_Animator = get<Animator>();
    // A match left from the saddle must not leave the next one thinking that he rides.
    G::inCar = G::isOnVehicle = G::isOnBike = false;
    G::isHumanFireOnCar = false;
}

void DriveVehicle::onFrame() {
    // takeCar and takeBike each clear the other's flag, so a boarding they start runs one of these
    // branches.
    if (gettingOnCar)
        _GetinCar();
    else if (gettingOnBike)
        GetinBike();
}

// ---- Door handles ----------------------------------------------------------------------------------------------

void DriveVehicle::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("HandleTrigger")) return;
    m_AIVehicle = other.object().root().get<AIVehicle>();
}

void DriveVehicle::onTriggerStay(Collider& other) {
    // isOnVehicle rises some time after the boarding begins, so until then a held key or button
    // calls OnTrigger again on later stays. That is harmless to the sequence: the same references
    // are recorded and the status fields are left alone.
    if (!other.object().hasTag("HandleTrigger") || G::isOnVehicle) return;
    if (GameControl::manager) {
        const Object& vehicle = other.object().root();
        const AIVehicle* brain = vehicle.get<AIVehicle>();
        GameControl::manager->offerBoarding(brain ? brain->vehicleType : VehicleType::Car,
                                            vehicle.get<CarComponents>() != nullptr);
    }
    // On touch this is a flag that stays set and later also means that he wants to remain seated;
    // on the keyboard it is the key's state at this moment.
    const bool wants = GameControl::isTouch() ? GameControl::driving : input::keyHeld(Key::F);
    if (wants) OnTrigger(other);
}

void DriveVehicle::onTriggerExit(Collider& other) {
    if (!other.object().hasTag("HandleTrigger")) return;
    log::debug("Trigger not Call");
    if (GameControl::manager) {
        if (GameControl::manager->getInVehicle) GameControl::manager->getInVehicle->hide();
        GameControl::manager->isvehiclecontrolclick = false;
    }
    if (characterComponents.myThirdPersonUserControl) characterComponents.myThirdPersonUserControl->GunShow();
    if (m_Animator) m_Animator->applyRootMotion = true;
}

void DriveVehicle::onMessage(const Message& message) {
    if (message.name == "PlayerHit") PlayerHit();
    if (message.name == "LateToFall") LateToFall();
}

void DriveVehicle::OnTrigger(Collider& other) {
    Object& root = other.object().root();
    endRide();
    setHeadLook(false);
    if (characterComponents.myThirdPersonUserControl) characterComponents.myThirdPersonUserControl->GunHide();
    G::isHumanFireOnCar = true;
    // The pending reset is dropped first, so the three seconds count from the latest call and an
    // earlier timer cannot clear the flag too soon.
    cancelCall("ResetFireHumanVeriable");
    callLater("ResetFireHumanVeriable", 3, [] { G::isHumanFireOnCar = false; });
    if (auto* car = root.get<CarComponents>())
        takeCar(root, *car);
    else if (auto* bike = root.get<BikeComponents>())
        takeBike(root, *bike);
}

void DriveVehicle::takeCar(Object& root, CarComponents& car) {
    G::inCar = true;
    G::isOnBike = false;
    carComponents = car;
    m_AIVehicle = root.get<AIVehicle>();
    m_VehicleControl = root.get<VehicleControl>();
    door = car.door;
    handleTrigger = car.handleTrigger;
    sitPoint = car.sitPoint;
    // Nothing moves yet. The flag makes the next onFrame begin with the Idle step, which walks him
    // to the handle recorded above.
    gettingOnCar = true;
    gettingOnBike = false;
    if (GameControl::manager && GameControl::manager->getInVehicle) GameControl::manager->getInVehicle->hide();
}

void DriveVehicle::takeBike(Object& root, BikeComponents& bike) {
    G::inCar = false;
    bikeComponents = bike;
    m_AIVehicle = root.get<AIVehicle>();
    m_BikeControl = root.get<BikeControl_Tov>();
    handleTrigger = bike.handleTrigger;
    sitPoint = bike.sitPoint;
    G::isOnBike = true;
    gettingOnCar = false;
    gettingOnBike = true;
    if (GameControl::manager && GameControl::manager->getInVehicle) GameControl::manager->getInVehicle->hide();
}

// Switches between walking (true) and being carried (false). Call it with true after he is
// detached from the vehicle, as the body then answers to physics again.
void DriveVehicle::ComponentsStatus(bool active) {
    CharacterComponents& parts = characterComponents;
    if (parts.myThirdPersonUserControl) parts.myThirdPersonUserControl->setEnabled(active);
    if (parts.myThirdPersonCharacter) parts.myThirdPersonCharacter->setEnabled(active);
    if (parts.myNavMeshObstacle) parts.myNavMeshObstacle->setEnabled(active);
    if (parts.myCollider) parts.myCollider->setEnabled(active);
    if (parts.myRigidbody) {
        // Kinematic is the reverse of active: a seated body follows its parent and is not pushed
        // about by forces.
        parts.myRigidbody->setKinematic(!active);
        parts.myRigidbody->interpolate = active;
    }
}

void DriveVehicle::OutOfGetDrivePRocess() {
    G::isStartDrive = false;
    if (auto* agent = get<NavAgent>(); agent && agent->isEnabled()) {
        agent->isStopped = true;
        agent->setEnabled(false);
    }
    // Read before the flags are cleared on the next line, or a boarding in its walking stage,
    // where the status is still Idle, would look like no boarding at all.
    const bool underWay = gettingOnCar || gettingOnBike || playerCarStatus != PlayerCarStatus::Idle ||
                          playerBikeStatus != PlayerBikeStatus::Idle;
    gettingOnCar = gettingOnBike = false;
    GameControl::driving = false;
    if (GameControl::manager) GameControl::manager->isvehiclecontrolclick = false;
    // This part runs even when no boarding is under way. The body is released because the door
    // steps hold the car kinematic.
    if (m_VehicleControl) {
        m_VehicleControl->setEnabled(true);
        if (auto* body = m_VehicleControl->object().get<RigidBody>()) body->setKinematic(false);
    }
    if (!underWay) return;
    // A boarding that is called off must not leave him riding the seat with his own controls switched off.
    stopRoutines();
    // Detached first, so that the vehicle no longer carries him once he stands at the handle.
    object().setParent(nullptr);
    if (handleTrigger) object().setPosition(handleTrigger->position());
    ComponentsStatus(true);
    standUpright();
    if (m_Animator) {
        m_Animator->setBool("DriveCar", false);
        m_Animator->setBool("DriveBike", false);
    }
    // The identity rotation is the closed door; swingDoor measures its yaw from there too.
    if (door) door->setLocalRotation(Quat());
    playerCarStatus = PlayerCarStatus::Idle;
    playerBikeStatus = PlayerBikeStatus::Idle;
    G::isOnVehicle = G::isOnBike = G::inCar = false;
    // Only a vehicle already marked as his is given up. One that he was still walking to keeps its
    // status, for instance AI.
    if (m_AIVehicle && m_AIVehicle->vehicleStatus == VehicleStatus::Player) {
        m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
        tagVehicle(false);
    }
    setHeadLook(true);
    returnControl();
}

void DriveVehicle::incarSoundPlay() {
    if (!G::isGameOver && SoundManger::instance) SoundManger::instance->InCarSound();
}

// ---- Shared steps ----------------------------------------------------------------------------------------------

// He steps off a board, a scooter or an animal to take a vehicle; left on, it would fight his legs once he is out.
void DriveVehicle::endRide() const {
    if (GliderController::Instance) GliderController::Instance->DeActiveControl();
}

void DriveVehicle::setHeadLook(bool looks) {
    if (auto* head = get<HeadLookAt>()) head->setEnabled(looks);
}

// Keeps the heading and drops pitch and roll: angles of (20, 90, 5) become (0, 90, 0).
void DriveVehicle::standUpright() {
    object().setRotation(euler(0, object().eulerAngles().y, 0));
}

void DriveVehicle::stowRope() {
    // The rope has nothing to do while he drives; it is left off, as nothing needs it back.
    for (Component* component : object().components())
        if (component->describe().find("RopeThrowController") != std::string::npos) component->setEnabled(false);
}

void DriveVehicle::tagVehicle(bool players) {
    if (G::isTagChanged) return;
    // For untagging, the remembered root is used, because he may already be detached: PlayerHit
    // clears his parent before it calls this.
    Object* root = TopParent.get();
    if (players) {
        // His own root is the vehicle only while he is parented to it, so the caller must attach
        // him before tagging. Without a parent the root is himself, and the test below keeps the
        // player's tag as it is.
        root = &object().root();
        TopParent = root;
    }
    if (root && root != &object()) root->setTag(players ? "P_Vehicle" : "Vehicle");
}

void DriveVehicle::returnControl() {
    if (GameController::Instance) GameController::Instance->MyControl(MainControls::Player, object());
}

float DriveVehicle::progress() const {
    // Without an animator each step counts as finished, so the car sequence still moves on instead
    // of waiting for ever.
    return m_Animator ? m_Animator->state(0).normalizedTime : 1;
}

// Restarting matters as much as the pose number: progress() reads the same state, and a finished
// time left from the last step would end the new one at once.
void DriveVehicle::restartPose(float carStatus) {
    if (!m_Animator) return;
    m_Animator->setFloat("CarStatus", carStatus);
    m_Animator->restart(0);
}

// Moves and turns at fixed speeds, and both must finish. From 1.5 m away and 90 degrees off, the
// turn takes 90 / 250 = 0.36 s and the walk 1.5 / 3 = 0.5 s, so he arrives after about 0.5 s.
bool DriveVehicle::walkTo(const Object& target) {
    const float delta = time::delta();
    const Vec3 position = moveTowards(object().position(), target.position(), kWalkSpeed * delta);
    const Quat rotation = rotateTowards(object().rotation(), target.rotation(), kWalkTurn * delta);
    object().setPose(position, rotation);
    const Vec3 gap = position - target.position();
    // The squared gap allows 0.00001 m. The absolute value is needed because a quaternion and its
    // negative are the same rotation.
    return dot(gap, gap) < 1e-10f && std::abs(dot(rotation, target.rotation())) > 0.999999f;
}

// Turns by one frame's share, so it has to be called on successive frames. From shut to 45 degrees
// at 300 degrees a second takes 0.15 s.
void DriveVehicle::swingDoor(float yaw, float degreesPerSecond) {
    if (!door) return;
    door->setLocalRotation(rotateTowards(door->localRotation(), euler(0, yaw, 0), degreesPerSecond * time::delta()));
}

void DriveVehicle::setCarKinematic(bool kinematic) {
    if (!carComponents) return;
    if (auto* body = carComponents->object().get<RigidBody>()) body->setKinematic(kinematic);
}

void DriveVehicle::takePoliceCar() {
    if (!m_AIVehicle) return;
    if (auto* police = m_AIVehicle->get<PoliceManHandlerInCar>()) {
        // The door's own animator is switched off, as the boarding code sets the door's rotation
        // itself.
        if (police->doorAnim) police->doorAnim->setEnabled(false);
        G::isStealPoliceCar = true;
        if (AIContoller::manager) AIContoller::manager->currentCahseVehicles = 0;
    }
}

// Must run before the status becomes Player, since it tests for AI. A car that he left earlier
// stands as EmptyOn and is not counted again.
void DriveVehicle::useUpFreeCar() {
    if (m_AIVehicle && m_AIVehicle->vehicleStatus == VehicleStatus::AI &&
        m_AIVehicle->vehicleType == VehicleType::Car && InventoryManager::Instance)
        --InventoryManager::Instance->CarCount;
}

// Dead in the seat he would hang below it, and a revive would find him aboard a vehicle that no longer answers
// (a bike whose rider has died stands empty) with the HUD still driving it. A car that he sits in is left by its
// wreck; one that he is climbing into or out of is given up at the door.
void DriveVehicle::LeaveVehicleAtDeath() {
    // gettingOnCar with an Idle status is the walk to the door and counts as well. Sit is
    // excluded, so a seated driver falls through to the tests below and, unless he is flying,
    // returns with nothing changed.
    const bool atTheDoor =
        (gettingOnCar || playerCarStatus != PlayerCarStatus::Idle) && playerCarStatus != PlayerCarStatus::Sit;
    if (atTheDoor) return OutOfGetDrivePRocess();
    const bool flying = Control == TriggerType::Heli || helicopterMoveRunning_;
    const bool riding = gettingOnBike || playerBikeStatus != PlayerBikeStatus::Idle;
    if (!flying && !riding) return;
    // Stopped before anything is undone, or a glide still waiting would resume and put him back on
    // the seat.
    stopRoutines();
    if (flying) {
        helicopterMoveRunning_ = false;
        handOverHelicopter();
        if (door) door->setLocalRotation(Quat());
    } else {
        gettingOnBike = false;
        playerBikeStatus = PlayerBikeStatus::Idle;
        if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
        tagVehicle(false);
        if (auto* rider = get<BikeAnimation>()) rider->setEnabled(false);
        if (m_Animator) m_Animator->setBool("DriveBike", false);
        GameControl::driving = false;
    }
    // Off the vehicle first, then his collider and body are switched on, so that he falls freely
    // from where he was.
    object().setParent(nullptr);
    ComponentsStatus(true);
    G::isOnVehicle = G::isOnBike = false;
    returnControl();
}

}  // namespace umber
