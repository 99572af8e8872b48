/*
 * Handles how a rider and a bike part. Running out of hit points empties the bike, a hard enough
 * crash hands the player to DriveVehicle to be thrown off, and the end of the game turns a riding
 * player into a rag doll. The vehicle status decides which of these apply: the crash and the
 * game-over steps act only while it is Player. onEnable looks up the components that the later
 * steps test before use.
 */
#include "game/vehicles/boarding/bike_components.h"

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/bike_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {
namespace {

/// Metres per second into a wall, a car or a person that throw the rider off.
constexpr float kThrowingSpeed = 5.5f;
/// What the wheels ride over, kerbs and steps included.
constexpr std::string_view kGroundTags[] = {"street", "ground", "Stone", "Dirt"};

}  // namespace

void BikeComponents::SetSpeed(bool player) {
    auto* bike = get<BikeControl_Tov>();
    if (!bike) return;
    bike->bikeSetting.LimitForwardSpeed = player ? 20 : 8;
    bike->bikeSetting.LimitBackwardSpeed = player ? 6 : 3;
}

void BikeComponents::onEnable() {
    aiVechicle = get<AIVehicle>();
    status = get<StatusInGame>();
    // The driver's first child is shown again unless the vehicle is marked EmptyOff.
    if (aiVechicle && aiVechicle->vehicleStatus != VehicleStatus::EmptyOff && driver && driver->childCount() > 0)
        driver->child(0).show();
}

void BikeComponents::OnDriverOut() {
    if (aiVechicle) aiVechicle->vehicleStatus = VehicleStatus::EmptyOn;
    // A bike that nobody rides loses its hit points too; then there is nobody to hide.
    if (!driver) return;
    driver->hide();
    // Forgetting the driver means a later call only sets the status again.
    driver = {};
}

void BikeComponents::PlayerRagDoll() {
    if (!player) return;
    // The animator goes off first, because it would otherwise keep posing the bones that physics
    // is about to move.
    if (auto* animator = player->get<Animator>()) animator->setEnabled(false);
    for (const Ref<RigidBody>& body : player->getAllInChildren<RigidBody>(Search::WithInactive))
        if (body->object().parent()) body->setKinematic(false);
    for (const Ref<Collider>& collider : player->getAllInChildren<Collider>(Search::WithInactive))
        collider->setEnabled(true);
}

void BikeComponents::onFrame() {
    // The hit points stay at or below zero afterwards, so isRiderKill makes this happen once.
    if (status && status->hp <= 0 && !isRiderKill) {
        isRiderKill = true;
        // Sets the status to EmptyOn, so the game-over step below is skipped in this frame.
        OnDriverOut();
        driving = false;
    }
    if (GlobalConstant::isGameOver && aiVechicle && aiVechicle->vehicleStatus == VehicleStatus::Player &&
        GameController::Instance) {
        player = GameController::Instance->MainPlayer;
        if (!player) return;
        if (auto* body = player->get<RigidBody>()) body->setKinematic(true);
        PlayerRagDoll();
    }
}

void BikeComponents::onCollisionEnter(const Collision& collision) {
    if (!aiVechicle || aiVechicle->vehicleStatus != VehicleStatus::Player || !GameController::Instance) return;
    // Head on into something, not a bump from below.
    const float across = std::abs(dot(collision.relativeVelocity, collision.normal));
    // A normal with y beyond 0.7 points more than about 45 degrees up or down, so landings and
    // ramps do not throw the rider.
    if (across < kThrowingSpeed || std::abs(collision.normal.y) > 0.7f) return;
    if (std::ranges::any_of(kGroundTags, [&](std::string_view tag) { return collision.object.hasTag(tag); })) return;
    if (auto* drive = GameController::Instance->MainPlayer->get<DriveVehicle>();
        drive && drive->playerBikeStatus == PlayerBikeStatus::Sit)
        drive->PlayerHit();
}

void BikeComponents::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Vehicle")) log::debug("BikeColllision");
}

}  // namespace umber
