#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/vehicle_kinds.h"

namespace umber {

class AIVehicle;
class Animator;
class AudioSource;
class BikeComponents;
class BikeControl_Tov;
class CarComponents;
class NavObstacle;
class RigidBody;
class ThirdPersonCharacter;
class ThirdPersonUserControl;
class VehicleControl;

/// The numbers from OpenDoor on are also the poses of the animator's state "Drive Car".
enum class PlayerCarStatus { Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor };
enum class PlayerBikeStatus { Idle, GettingOn, Sit, GettingOff };

/// The player's own parts, which rest while he is seated.
struct CharacterComponents {
    Ref<RigidBody> myRigidbody;
    Ref<Collider> myCollider;
    Ref<NavObstacle> myNavMeshObstacle;
    Ref<ThirdPersonCharacter> myThirdPersonCharacter;
    Ref<ThirdPersonUserControl> myThirdPersonUserControl;
};

/// Carries the player into and out of vehicles, and hands the controls over.
class DriveVehicle : public Component {
public:
    TriggerType Control = TriggerType::None;  ///< Heli while he flies the helicopter.
    CharacterComponents characterComponents;
    PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
    PlayerBikeStatus playerBikeStatus = PlayerBikeStatus::Idle;
    bool gettingOnCar = false;
    bool gettingOnBike = false;
    Ref<CarComponents> carComponents;
    Ref<BikeComponents> bikeComponents;
    Ref<AIVehicle> m_AIVehicle;  ///< The vehicle whose handle he touched last, or that he drives.
    Ref<AudioSource> doorOpen, doorClose;
    bool isGround = true;  ///< Clear from a bike crash until he is down.
    bool isRecover = false;

    // For a robot that turns into the car in `carComponents`.
    Ref<Object> tranformationDummyCar;  ///< Shown in place of `actualChar` during the change.
    Ref<Object> actualChar;
    Ref<Object> carSpawnPos;
    Event<> turnedIntoCar;

    /// Starts to board the vehicle that this door handle belongs to.
    void OnTrigger(Collider& other);
    /// Calls a boarding off and leaves him on foot.
    void OutOfGetDrivePRocess();
    void ComponentsStatus(bool active);

    /// Gets into or out of the recorded car by the clock instead of by the animation.
    void GetinCar();
    void incarSoundPlay();

    /// Throws him off his bike.
    void PlayerHit();
    void LateToFall();
    void Recover();

    /// Boards the current helicopter, or leaves it.
    void OnHelicopter();
    /// Lets go of a helicopter or a bike when he dies aboard: the helicopter comes down by itself, and he falls.
    void LeaveVehicleAtDeath();

    void TransformToDrive();
    void DelayCarActivation();

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onMessage(const Message& message) override;

private:
    void onStart() override;
    void onFrame() override;

    void takeCar(Object& root, CarComponents& car);
    void takeBike(Object& root, BikeComponents& bike);
    void setHeadLook(bool looks);
    void endRide() const;
    void standUpright();
    void stowRope();
    /// "P_Vehicle" while he drives it, "Vehicle" otherwise; a mission's own tag is left alone.
    void tagVehicle(bool players);
    void returnControl();
    float progress() const;
    void restartPose(float carStatus);
    /// True on arrival, tested on the pose just computed.
    bool walkTo(const Object& target);
    void swingDoor(float yaw, float degreesPerSecond);
    void setCarKinematic(bool kinematic);
    void takePoliceCar();
    /// A car taken from the traffic at its door counts against the free cars; the quick way in takes none.
    void useUpFreeCar();
    void _GetinCar();
    void enterStep(PlayerCarStatus step);
    /// `rate` is the share of the way covered in a second.
    Routine glideTo(Ref<Object> target, float rate);
    Routine GetInCar();
    Routine GetOutCar();

    void GetinBike();
    Routine GetInBike();
    Routine GetOutBike();

    Routine GetInHelicopter();
    Routine GetOutHelicopter();
    /// Gives the helicopter its own controls back and lets the pilot's animator leave the seat.
    void handOverHelicopter();
    /// The first place to step down to, of the door's and the helicopter's others, that has a floor under it.
    Ref<Object> helicopterExit() const;

    Ref<Animator> m_Animator;
    Ref<VehicleControl> m_VehicleControl;
    Ref<BikeControl_Tov> m_BikeControl;
    Ref<Object> handleTrigger, door, sitPoint;
    Ref<Object> TopParent;  ///< The root of the vehicle that is tagged as his.
    bool helicopterMoveRunning_ = false;
    bool wasAIDriven_ = false;  ///< The bike being mounted had a driver when the mount began.
};

}  // namespace umber
