/*
 * Turns, slides, poses and hides props from the engine's callbacks. The components share no state
 * with one another. In the shutter the callbacks depend on each other: the trigger calls choose
 * the direction and open the door, and the frame call closes it.
 */
#include "game/core/props/prop_motions.h"

#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {

// Copying the camera's rotation, rather than aiming at its position, keeps the prop parallel to
// the picture. With no main camera it keeps its last rotation.
void BillBoard::onFrame() {
    if (const Ref<Camera> camera = Camera::main()) object().setRotation(camera->object().rotation());
}

void RRR::onFrame() {
    object().rotateBy({0, 0, -5 * input::axis("Horizontal") * time::delta()});
}

void MoveBetweenPoints::onFrame() {
    travelled_ += speed * time::delta();
    // Adding `reach` before folding starts the slide in the middle instead of at an end. With a
    // reach of 4, a travel of 0 gives 0, 4 gives +4 and 12 gives -4.
    object().setPosition(middle_ + object().right() * (pingPong(travelled_ + reach, 2 * reach) - reach));
}

void ObjectGetFalseWithTime::onEnable() {
    // onDisable cancels this call, so a prop hidden early and shown again gets its full time.
    if (disabledTime > 0) callLater("Hide", disabledTime, [this] { object().hide(); });
}

void AnimController::onEnable() {
    Ref<Animator>(object().getInParents<Animator>())->setFloat("Blend", blendNbr);
    if (fixedPosition) object().setPosition(fixedPosition->position());
}

void AnimController::onDisable() {
    if (gun) gun->hide();
}

Routine VibrateDevice::vibrate() {
    for (;;) {
        device::vibrate();
        co_await seconds(2);
    }
}

void PropsFallControl::onTriggerEnter(Collider& other) {
    Object& prop = other.object();
    if (!prop.hasTag(PorpsTag)) return;
    // The collider becomes convex before the body is added, because physics engines commonly
    // refuse concave meshes on moving bodies. A prop that already has a body keeps it, so repeated
    // touches add nothing.
    if (auto* mesh = prop.get<MeshCollider>()) mesh->setConvex(true);
    if (!prop.get<RigidBody>()) prop.add<RigidBody>();
}

void ShutterController::onTriggerStay(Collider& other) {
    if (!other.object().hasTag("vehicle_collider")) return;
    // Cleared at every call, not just the first: when one of two vehicles leaves, onTriggerExit
    // starts the closing, and the next call for the other reverses it.
    isClose = false;
    if (!std::exchange(opening_, true))
        log::debug("{}: the shutter opens for {}", object().name(), other.object().root().name());
    approach(EndPosition);
}

void ShutterController::onTriggerExit(Collider& other) {
    if (!other.object().hasTag("vehicle_collider")) return;
    isClose = true;
    if (std::exchange(opening_, false)) log::debug("{}: the shutter closes", object().name());
}

void ShutterController::onFrame() {
    if (isClose) approach(startPosition);
}

// Covers a share of what remains, so the door slows as it arrives: at speed 3 and a step of 0.02 s
// it moves 6% of the gap. The test ends the writes once it is near enough.
void ShutterController::approach(Vec3 target) {
    if (!nearlyEqual(shutter->position(), target))
        shutter->setPosition(lerp(shutter->position(), target, speed * time::delta()));
}

void SignIndication::onFrame() {
    if (aiVehicel && aiVehicel->vehicleStatus == VehicleStatus::Player) return destroy(object());
    // While he gets in, the camera comes round the car to the sign over it, which would fill the picture.
    if (auto* renderer = object().get<Renderer>()) renderer->setEnabled(!GlobalConstant::isStartDrive);
}

}  // namespace umber
