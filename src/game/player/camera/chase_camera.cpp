// PlayerCamera behind a vehicle.
#include "engine/log/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/vehicle_controller.h"
#include "game/player/camera/canopies.h"
#include "game/player/camera/player_camera.h"
#include "game/vehicles/input/game_control.h"

namespace umber {
namespace {

// Keeps the camera behind a followed vehicle, one step for each call to chase. The driving
// direction is settled first, because placing the view reads it to choose which end to look from.
// The drag angles are turned into orbitRotation only after the view is placed, so a drag shows a
// frame later.
constexpr float kOrbitResetTime = 2;    ///< Seconds without a drag.
constexpr float kOrbitResetSpeed = 25;  ///< In the vehicle controller's unit.
constexpr float kEyeHeight = 1;         ///< Metres above a vehicle's origin from which walls are looked for.

/// 1 at rest, and three quarters from a speed of 100.
float crouchAt(float speed) {
    return lerp(1, 0.75f, speed / 100);
}

}  // namespace

void PlayerCamera::chase() {
    const Vec2 look = lookInput(orbitXSpeed, orbitYSpeed);
    x += look.x;
    y -= look.y;
    const auto* controller = target->get<VehicleController>();
    playerSpeed = lerp(playerSpeed, controller ? controller->speed() : 0, time::delta() * 5);

    followDrivingDirection();
    placeBehindVehicle();
    const float settle = time::delta() * 10;
    pivot->setLocalPose(lerp(pivot->localPosition(), {}, settle), lerp(pivot->localRotation(), {}, settle));
    if (useOrbitInTPSCameraMode) orbitVehicle();
    zoom(false);
}

void PlayerCamera::followDrivingDirection() {
    direction = GameControl::accelFwd <= 0 && GameControl::accelBack < 0 ? -1 : 1;
    // The exchange stores the new direction before the comparison, so the reset below runs for one
    // frame per change; orbitSmooth then climbs from 0, and the orbit takes hold gradually.
    if (std::exchange(lastDirection, direction) == direction) {
        orbitSmooth = lerp(orbitSmooth, 15, time::delta());
        return;
    }
    log::debug("check is getting true");
    orbitSmooth = x = y = 0;
}

void PlayerCamera::placeBehindVehicle() {
    const Quat wanted = target->rotation() * euler(0, TPSAutoReverse && direction < 0 ? 180 : 0, 0);
    const bool cut = hasNewTarget_ || time::now() < 1;
    // The exponential share closes the same part of the gap in a second at any frame rate.
    currentRotation = cut ? wanted : lerp(currentRotation, wanted, 1 - std::exp(-TPSRotationDamping * time::delta()));

    const Vec3 velocity = playerRigid ? target->toLocalDirection(playerRigid->velocity()) : Vec3();
    // At 25 along local x this is -1 * 0.5 = -0.5, which tilts by half of TPSTiltMaximum when the
    // multiplier is 1.
    const float slide = std::clamp(-velocity.x, -1.f, 1.f) * clamp01(std::abs(velocity.x) / 50);
    const float tilt = std::clamp(-TPSTiltMultiplier * TPSTiltMaximum * slide, -TPSTiltMaximum, TPSTiltMaximum);

    Object& view = *myTransform;
    const Vec3 behind = -(currentRotation * orbitRotation * kForward) * cameraDistance;
    view.setPosition(target->position() + behind + kUp * TPSHeight * crouchAt(length(velocity) * 3.6f));
    view.lookAt(target->position() + target->rotation() * targetOffset);
    // Shifted after lookAt, the view keeps its angle, so the offsets move the vehicle off centre.
    view.moveBy(view.right() * TPSOffsetX + view.up() * TPSOffsetY);
    view.rotateBy({TPSPitchAngle * crouchAt(playerSpeed), 0, TPSYawAngle + tilt});
    if (!TPSCollision) return;
    const Vec3 from = target->position() + kUp * kEyeHeight;
    view.setPosition(Canopies::keepOut(from, clearOfWalls(from, view.position())));
}

void PlayerCamera::orbitVehicle() {
    // Infinite limits leave only the wrap by one turn: 370 becomes 10.
    x = ClampAngle(x, -kInfinity, kInfinity);
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    orbitRotation = lerp(orbitRotation, euler(y, x, 0), orbitSmooth * time::delta());

    const bool dragged = x != oldOrbitX || y != oldOrbitY;
    // The max stops the countdown at exactly 0, which the equality test below relies on.
    orbitResetTimer = dragged ? kOrbitResetTime : std::max(orbitResetTimer - time::delta(), 0.f);
    oldOrbitX = x;
    oldOrbitY = y;
    if (orbitReset && orbitResetTimer == 0 && playerSpeed >= kOrbitResetSpeed) x = y = 0;
}

}  // namespace umber
