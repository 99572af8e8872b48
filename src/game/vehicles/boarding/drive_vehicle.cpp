#include "game/vehicles/boarding/drive_vehicle.h"

#include "engine/animation/animator.h"
#include "engine/animation/head_look_at.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/nav/nav.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/inventory.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_character.h"
#include "game/player/gadgets/glider_controller.h"
#include "game/player/control/third_person_user_control.h"
#include "game/vehicles/boarding/bike_animation.h"
#include "game/vehicles/boarding/bike_components.h"
#include "game/vehicles/boarding/car_components.h"
#include "game/vehicles/driving/bike_control.h"
#include "game/vehicles/driving/helicopter.h"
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
/// Degrees a second at which he straightens up in the seat.
constexpr float kSettleTurn = 500;
constexpr float kDoorOpen = 45;

bool seatedHeld() {
    return GameControl::isTouch() ? GameControl::driving : !input::keyHeld(Key::F);
}

}  // namespace

void DriveVehicle::onStart() {
    m_Animator = get<Animator>();
    // A match left from the saddle must not leave the next one thinking that he rides.
    G::inCar = G::isOnVehicle = G::isOnBike = false;
    G::isHumanFireOnCar = false;
}

void DriveVehicle::onFrame() {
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
    if (!other.object().hasTag("HandleTrigger") || G::isOnVehicle) return;
    if (GameControl::manager && GameControl::manager->getInVehicle) GameControl::manager->getInVehicle->show();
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
    cancelCall("ResetFireHumanVeriable");
    callLater("ResetFireHumanVeriable", 3, [] { G::isHumanFireOnCar = false; });
    if (auto* car = root.get<CarComponents>())
        takeCar(root, *car);
    else if (auto* bike = root.get<BikeComponents>())
        takeBike(root, *bike);
}

void DriveVehicle::takeCar(Object& root, CarComponents& car) {
    G::inCar = true;
    carComponents = car;
    m_AIVehicle = root.get<AIVehicle>();
    m_VehicleControl = root.get<VehicleControl>();
    door = car.door;
    handleTrigger = car.handleTrigger;
    sitPoint = car.sitPoint;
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

void DriveVehicle::ComponentsStatus(bool active) {
    CharacterComponents& parts = characterComponents;
    if (parts.myThirdPersonUserControl) parts.myThirdPersonUserControl->setEnabled(active);
    if (parts.myThirdPersonCharacter) parts.myThirdPersonCharacter->setEnabled(active);
    if (parts.myNavMeshObstacle) parts.myNavMeshObstacle->setEnabled(active);
    if (parts.myCollider) parts.myCollider->setEnabled(active);
    if (parts.myRigidbody) {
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
    const bool underWay = gettingOnCar || gettingOnBike || playerCarStatus != PlayerCarStatus::Idle ||
                          playerBikeStatus != PlayerBikeStatus::Idle;
    gettingOnCar = gettingOnBike = false;
    GameControl::driving = false;
    if (GameControl::manager) GameControl::manager->isvehiclecontrolclick = false;
    if (m_VehicleControl) {
        m_VehicleControl->setEnabled(true);
        if (auto* body = m_VehicleControl->object().get<RigidBody>()) body->setKinematic(false);
    }
    if (!underWay) return;
    // A boarding that is called off must not leave him riding the seat with his own controls switched off.
    stopRoutines();
    object().setParent(nullptr);
    if (handleTrigger) object().setPosition(handleTrigger->position());
    ComponentsStatus(true);
    standUpright();
    if (m_Animator) {
        m_Animator->setBool("DriveCar", false);
        m_Animator->setBool("DriveBike", false);
    }
    if (door) door->setLocalRotation(Quat());
    playerCarStatus = PlayerCarStatus::Idle;
    playerBikeStatus = PlayerBikeStatus::Idle;
    G::isOnVehicle = G::isOnBike = G::inCar = false;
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
    Object* root = TopParent.get();
    if (players) {
        root = &object().root();
        TopParent = root;
    }
    if (root && root != &object()) root->setTag(players ? "P_Vehicle" : "Vehicle");
}

void DriveVehicle::returnControl() {
    if (GameController::Instance) GameController::Instance->MyControl(MainControls::Player, object());
}

float DriveVehicle::progress() const {
    return m_Animator ? m_Animator->state(0).normalizedTime : 1;
}

void DriveVehicle::restartPose(float carStatus) {
    if (!m_Animator) return;
    m_Animator->setFloat("CarStatus", carStatus);
    m_Animator->restart(0);
}

bool DriveVehicle::walkTo(const Object& target) {
    const float delta = time::delta();
    const Vec3 position = moveTowards(object().position(), target.position(), kWalkSpeed * delta);
    const Quat rotation = rotateTowards(object().rotation(), target.rotation(), kWalkTurn * delta);
    object().setPose(position, rotation);
    const Vec3 gap = position - target.position();
    return dot(gap, gap) < 1e-10f && std::abs(dot(rotation, target.rotation())) > 0.999999f;
}

void DriveVehicle::swingDoor(float yaw, float degreesPerSecond) {
    if (!door) return;
    door->setLocalRotation(rotateTowards(door->localRotation(), euler(0, yaw, 0), degreesPerSecond * time::delta()));
}

void DriveVehicle::setCarKinematic(bool kinematic) {
    if (!carComponents) return;
    if (auto* body = carComponents->object().get<RigidBody>()) body->setKinematic(kinematic);
}

void DriveVehicle::boardedCarFromAI() {
    if (!m_AIVehicle) return;
    if (auto* police = m_AIVehicle->get<PoliceManHandlerInCar>()) {
        if (police->doorAnim) police->doorAnim->setEnabled(false);
        G::isStealPoliceCar = true;
        if (AIContoller::manager) AIContoller::manager->currentCahseVehicles = 0;
    }
    if (m_AIVehicle->vehicleStatus == VehicleStatus::AI && m_AIVehicle->vehicleType == VehicleType::Car &&
        InventoryManager::Instance)
        --InventoryManager::Instance->CarCount;
}

// ---- The car, step by step -------------------------------------------------------------------------------------

void DriveVehicle::_GetinCar() {
    if (!carComponents || !sitPoint || !handleTrigger) {
        OutOfGetDrivePRocess();
        return;
    }
    const float done = progress();
    switch (playerCarStatus) {
        case PlayerCarStatus::Idle:
            G::isStartDrive = true;
            if (object().parent() != sitPoint.get()) object().setParent(sitPoint.get());
            ComponentsStatus(false);
            if (walkTo(*handleTrigger)) enterStep(PlayerCarStatus::OpenDoor);
            break;
        case PlayerCarStatus::OpenDoor:
            G::isOnVehicle = true;
            if (done > 0.6f) swingDoor(kDoorOpen, 300);
            if (characterComponents.myRigidbody) characterComponents.myRigidbody->interpolate = false;
            if (done >= 1) enterStep(PlayerCarStatus::inCar);
            break;
        case PlayerCarStatus::inCar:
            G::isOnVehicle = true;
            carComponents->driving = false;
            stowRope();
            if (done > 0.3f)
                walkTo(*sitPoint);
            else
                object().setLocalRotation(rotateTowards(object().localRotation(), Quat(), kSettleTurn * time::delta()));
            if (done >= 1) enterStep(PlayerCarStatus::RollDoor);
            break;
        case PlayerCarStatus::RollDoor:
            if (done > 0.5f) swingDoor(0, 250);
            if (done >= 1) enterStep(PlayerCarStatus::Sit);
            break;
        case PlayerCarStatus::Sit:
            G::isOnVehicle = true;
            if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::Player;
            tagVehicle(true);
            if (!seatedHeld()) enterStep(PlayerCarStatus::OutCar);
            break;
        case PlayerCarStatus::OutCar:
            setHeadLook(true);
            if (done > 0.3f)
                walkTo(*handleTrigger);
            else if (done > 0.1f)
                swingDoor(kDoorOpen, 250);
            if (done >= 1) enterStep(PlayerCarStatus::CloseDoor);
            break;
        case PlayerCarStatus::CloseDoor:
            if (done > 0.2f && done <= 0.5f) {
                swingDoor(0, 250);
                if (m_Animator) m_Animator->setBool("DriveCar", false);
            }
            if (done > 0.5f) enterStep(PlayerCarStatus::Idle);
            break;
    }
}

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
            setCarKinematic(true);
            boardedCarFromAI();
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
            gettingOnCar = false;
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
        GameControl::driving = true;
        endRide();
        startRoutine(GetInCar());
    } else if (playerCarStatus == PlayerCarStatus::Sit && !GameControl::driving && carComponents)
        startRoutine(GetOutCar());
}

Routine DriveVehicle::glideTo(Ref<Object> target, float rate) {
    if (!target) co_return;
    const Vec3 fromPosition = object().position();
    const Quat fromRotation = object().rotation();
    for (float t = 0;;) {
        t = clamp01(t + time::delta() * rate);
        object().setPose(lerp(fromPosition, target->position(), t), slerp(fromRotation, target->rotation(), t));
        if (t >= 1) co_return;
        co_await endOfFrame();
        if (!target) co_return;
    }
}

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
    boardedCarFromAI();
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
    object().setParent(sitPoint.get());
    tagVehicle(true);
    stowRope();
    playerCarStatus = PlayerCarStatus::Sit;
    if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::Player;
    if (GameController::Instance) GameController::Instance->MyControl(MainControls::Car, carComponents->object());
}

Routine DriveVehicle::GetOutCar() {
    gettingOnBike = false;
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
    co_await glideTo(handleTrigger, 0.8f);
    object().setParent(nullptr);
    standUpright();
    if (SoundManger::instance) SoundManger::instance->inCarMusicOff();
    setHeadLook(true);
    ComponentsStatus(true);
    returnControl();
    playerCarStatus = PlayerCarStatus::Idle;
}

// ---- Bikes, bicycles and boats ---------------------------------------------------------------------------------

void DriveVehicle::GetinBike() {
    if (!bikeComponents) {
        gettingOnBike = false;
        return;
    }
    if (playerBikeStatus == PlayerBikeStatus::Idle)
        startRoutine(GetInBike());
    else if (playerBikeStatus == PlayerBikeStatus::Sit && !GameControl::driving)
        startRoutine(GetOutBike());
}

Routine DriveVehicle::GetInBike() {
    playerBikeStatus = PlayerBikeStatus::GettingOn;
    wasAIDriven_ = m_AIVehicle && m_AIVehicle->vehicleStatus == VehicleStatus::AI;
    co_await nextFrame();
    ComponentsStatus(false);
    if (characterComponents.myThirdPersonUserControl)
        characterComponents.myThirdPersonUserControl->BackToFightControl();
    co_await glideTo(handleTrigger, 5);
    if (!bikeComponents) co_return;
    bikeComponents->SetSpeed(true);
    if (m_Animator) {
        m_Animator->setBool("EnemyDrive", bool(bikeComponents->driver));
        m_Animator->setBool("DriveBike", true);
        m_Animator->setInt("BikePose", bikeComponents->riderPose);
    }
    co_await seconds(0.35f);
    if (!bikeComponents) co_return;
    if (bikeComponents->driver) bikeComponents->OnDriverOut();
    co_await glideTo(sitPoint, 0.8f);
    if (!bikeComponents || !m_BikeControl) co_return;
    auto* rider = get<BikeAnimation>();
    if (rider) rider->GetComponentsOfBike();
    bikeComponents->driving = false;
    G::isOnVehicle = true;
    object().setParent(m_BikeControl->bikeSetting.MainBody.get());
    tagVehicle(true);
    stowRope();
    if (rider) rider->setEnabled(true);
    playerBikeStatus = PlayerBikeStatus::Sit;
    if (wasAIDriven_ && m_AIVehicle && InventoryManager::Instance) {
        if (m_AIVehicle->vehicleType == VehicleType::Bike)
            --InventoryManager::Instance->BikeCount;
        else
            --InventoryManager::Instance->BicycleCount;
    }
    if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::Player;
    if (GameController::Instance)
        GameController::Instance->MyControl(m_BikeControl->isBoat ? MainControls::Boat : MainControls::Bike,
                                            bikeComponents->object());
}

Routine DriveVehicle::GetOutBike() {
    gettingOnBike = false;
    playerBikeStatus = PlayerBikeStatus::GettingOff;
    G::isOnVehicle = G::isOnBike = false;
    co_await nextFrame();
    if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    tagVehicle(false);
    if (auto* rider = get<BikeAnimation>()) rider->setEnabled(false);
    if (m_Animator) m_Animator->setBool("DriveBike", false);
    co_await glideTo(handleTrigger, 0.8f);
    if (bikeComponents) bikeComponents->SetSpeed(true);
    object().setParent(nullptr);
    standUpright();
    if (SoundManger::instance) SoundManger::instance->inCarMusicOff();
    setHeadLook(true);
    ComponentsStatus(true);
    returnControl();
    playerBikeStatus = PlayerBikeStatus::Idle;
    if (SoundManger::instance) SoundManger::instance->GamePlay();
}

void DriveVehicle::PlayerHit() {
    if (playerBikeStatus == PlayerBikeStatus::Idle && !gettingOnBike) return;
    stopRoutines();
    isGround = isRecover = false;
    G::isOnVehicle = G::isOnBike = false;
    gettingOnBike = false;
    setHeadLook(true);
    object().setParent(nullptr);
    playerBikeStatus = PlayerBikeStatus::Idle;
    if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    tagVehicle(false);
    ComponentsStatus(true);
    if (characterComponents.myRigidbody)
        characterComponents.myRigidbody->setVelocity(characterComponents.myRigidbody->velocity() +
                                                     object().forward() * 50.f);
    if (m_Animator) {
        m_Animator->setBool("hitGround", false);
        m_Animator->setBool("DriveBike", false);
        m_Animator->setBool("BikeHit", true);
    }
    // Thrown off, he is on foot again: the HUD, the camera and the get-in button are his.
    GameControl::driving = false;
    if (auto* rider = get<BikeAnimation>()) rider->setEnabled(false);
    returnControl();
}

void DriveVehicle::LateToFall() {
    if (isRecover) return;
    isGround = true;
    Recover();
}

void DriveVehicle::Recover() {
    standUpright();
    if (m_Animator) {
        m_Animator->setBool("BikeHit", false);
        m_Animator->setBool("hitGround", true);
    }
    isRecover = true;
}

// ---- The helicopter --------------------------------------------------------------------------------------------

void DriveVehicle::OnHelicopter() {
    // Pressing leave while he is still climbing in would run both moves at once.
    if (helicopterMoveRunning_ || !HelicopterController::Instance) return;
    if (Control == TriggerType::None)
        startRoutine(GetInHelicopter());
    else if (Control == TriggerType::Heli)
        startRoutine(GetOutHelicopter());
}

// Dead in the seat he would hang below it, and a revive would find him aboard a vehicle that no longer answers
// (a bike whose rider has died stands empty) with the HUD still driving it. A car that he sits in is left by its
// wreck; one that he is climbing into or out of is given up at the door.
void DriveVehicle::LeaveVehicleAtDeath() {
    const bool atTheDoor = (gettingOnCar || playerCarStatus != PlayerCarStatus::Idle) &&
                           playerCarStatus != PlayerCarStatus::Sit;
    if (atTheDoor) return OutOfGetDrivePRocess();
    const bool flying = Control == TriggerType::Heli || helicopterMoveRunning_;
    const bool riding = gettingOnBike || playerBikeStatus != PlayerBikeStatus::Idle;
    if (!flying && !riding) return;
    stopRoutines();
    if (flying) {
        helicopterMoveRunning_ = false;
        Control = TriggerType::None;
        if (HelicopterController::Instance) HelicopterController::Instance->OnControl(false);
        if (m_Animator) {
            m_Animator->setInt("TriggerID", 0);
            m_Animator->setBool("IsTrigger", false);
        }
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
    object().setParent(nullptr);
    ComponentsStatus(true);
    G::isOnVehicle = G::isOnBike = false;
    returnControl();
}

Routine DriveVehicle::GetInHelicopter() {
    helicopterMoveRunning_ = true;
    endRide();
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
    for (float t = 0; t < 1 && sitPoint;) {
        t = clamp01(t + time::delta() * 1.5f);
        object().setPose(lerp(fromPosition, sitPoint->position(), t), slerp(fromRotation, sitPoint->rotation(), t));
        if (door) door->setLocalRotation(slerp(Quat(), euler(-80, 0, 0), t));
        co_await endOfFrame();
    }
    object().setParent(sitPoint.get());
    co_await seconds(0.2f);
    if (door) door->setLocalRotation(Quat());
    if (doorClose) doorClose->play();
    G::isOnVehicle = true;
    helicopterMoveRunning_ = false;
}

Routine DriveVehicle::GetOutHelicopter() {
    helicopterMoveRunning_ = true;
    Control = TriggerType::None;
    if (HelicopterController::Instance) HelicopterController::Instance->OnControl(false);
    if (m_Animator) {
        m_Animator->setInt("TriggerID", 0);
        m_Animator->setBool("IsTrigger", false);
    }
    returnControl();
    G::isOnVehicle = false;
    co_await glideTo(handleTrigger, 1.5f);
    object().setParent(nullptr);
    standUpright();
    if (SoundManger::instance) SoundManger::instance->inCarMusicOff();
    ComponentsStatus(true);
    helicopterMoveRunning_ = false;
}

// ---- The robot that turns into a car ---------------------------------------------------------------------------

void DriveVehicle::TransformToDrive() {
    if (m_Animator) m_Animator->setTrigger("CharToCar");
    if (tranformationDummyCar) tranformationDummyCar->show();
    if (actualChar) actualChar->hide();
    callLater("DelayCarActivation", 2.2f, &DriveVehicle::DelayCarActivation);
}

void DriveVehicle::DelayCarActivation() {
    if (!carComponents) return;
    G::isOnVehicle = true;
    Object& car = carComponents->object();
    if (carSpawnPos) car.setPose(carSpawnPos->position(), object().rotation());
    car.show();
    handleTrigger = carComponents->handleTrigger;
    object().setParent(&car);
    if (auto* brain = car.get<AIVehicle>()) brain->vehicleStatus = VehicleStatus::Player;
    tagVehicle(true);
    if (actualChar) actualChar->hide();
    if (tranformationDummyCar) tranformationDummyCar->hide();
    turnedIntoCar();
}

}  // namespace umber
