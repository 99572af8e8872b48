/*
 * Takes the player onto and off bikes, bicycles and boats, and handles his being thrown off.
 * GetinBike is polled each frame while gettingOnBike is set and starts one of two routines:
 * GetInBike when the status is Idle, GetOutBike when he sits and the driving flag has been
 * cleared. PlayerHit cuts across both, stopping the routines and restoring him at once, after
 * which LateToFall and Recover put him back on his feet.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/inventory.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/vehicles/boarding/bike_animation.h"
#include "game/vehicles/boarding/bike_components.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/bike_control.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {
namespace {

using G = GlobalConstant;

}  // namespace

// ---- Bikes, bicycles and boats ---------------------------------------------------------------------------------

void DriveVehicle::GetinBike() {
    if (!bikeComponents) {
        gettingOnBike = false;
        return;
    }
    // Both routines change the status before their first wait, so the polls of the following
    // frames find neither Idle nor Sit and start no second copy.
    if (playerBikeStatus == PlayerBikeStatus::Idle)
        startRoutine(GetInBike());
    else if (playerBikeStatus == PlayerBikeStatus::Sit && !GameControl::driving)
        startRoutine(GetOutBike());
}

Routine DriveVehicle::GetInBike() {
    playerBikeStatus = PlayerBikeStatus::GettingOn;
    // Remembered now, because the status is overwritten with Player near the end, just after this
    // value decides whether the stock of free bikes goes down.
    wasAIDriven_ = m_AIVehicle && m_AIVehicle->vehicleStatus == VehicleStatus::AI;
    co_await nextFrame();
    ComponentsStatus(false);
    if (characterComponents.myThirdPersonUserControl)
        characterComponents.myThirdPersonUserControl->BackToFightControl();
    // A rate of 5 covers the way in 1 / 5 = 0.2 s; the climb onto the seat below, at 0.8, takes
    // 1.25 s.
    co_await glideTo(handleTrigger, 5);
    // The bike can disappear during any wait, so the reference is tested again after each one
    // before it is used.
    if (!bikeComponents) co_return;
    bikeComponents->SetSpeed(true);
    if (m_Animator) {
        m_Animator->setBool("EnemyDrive", bool(bikeComponents->driver));
        m_Animator->setBool("DriveBike", true);
        m_Animator->setInt("BikePose", bikeComponents->riderPose);
    }
    co_await seconds(0.35f);
    if (!bikeComponents) co_return;
    // The old rider is removed 0.35 s into the mounting animation and before the glide, which
    // leaves the seat free for the player.
    if (bikeComponents->driver) bikeComponents->OnDriverOut();
    co_await glideTo(sitPoint, 0.8f);
    // The glide ends after the frame has been laid out and drawn; the riding HUD is handed over in the next frame's
    // own turn, before its layout, as the car's is. Shown at the end of one, the pedals stood unplaced at the
    // screen's centre in any picture taken before the next.
    co_await nextFrame();
    if (!bikeComponents || !m_BikeControl) co_return;
    auto* rider = get<BikeAnimation>();
    if (rider) rider->GetComponentsOfBike();
    bikeComponents->driving = false;
    G::isOnVehicle = true;
    // Parented before tagging, since tagVehicle finds the vehicle through his own root.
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
    // Clears the flag ahead of the wait, so onFrame stops polling while he climbs off.
    gettingOnBike = false;
    playerBikeStatus = PlayerBikeStatus::GettingOff;
    G::isOnVehicle = G::isOnBike = false;
    co_await nextFrame();
    if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    tagVehicle(false);
    if (auto* rider = get<BikeAnimation>()) rider->setEnabled(false);
    if (m_Animator) m_Animator->setBool("DriveBike", false);
    // He is still the bike's child here, and glideTo reads the handle's place anew each frame, so
    // he keeps up with a bike that rolls on. Detaching and waking his parts have to wait until he
    // is there.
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
    // A hit counts while he mounts, rides or gets off; on foot it does nothing.
    if (playerBikeStatus == PlayerBikeStatus::Idle && !gettingOnBike) return;
    // Otherwise a waiting GetInBike would go on and seat him again after the fall.
    stopRoutines();
    isGround = isRecover = false;
    G::isOnVehicle = G::isOnBike = false;
    gettingOnBike = false;
    setHeadLook(true);
    object().setParent(nullptr);
    playerBikeStatus = PlayerBikeStatus::Idle;
    if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    tagVehicle(false);
    // Ends the kinematic state first, as the velocity given next needs a body that physics moves.
    // The push of 50 along his heading is added to the speed he has: 10 forward becomes 60.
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
    // A repeated message is ignored once he has recovered; PlayerHit clears the mark for the next
    // fall.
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

}  // namespace umber
