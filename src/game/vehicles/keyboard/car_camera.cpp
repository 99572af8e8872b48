#include "game/vehicles/keyboard/car_camera.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace umber {
namespace {

constexpr float kLensRadius = 0.1f;  ///< Metres kept between the camera and a wall behind the car.

}  // namespace

void CarCamera2::onStart() {
    raycastLayers = {~ignoreLayers.bits};
}

void CarCamera2::onStep() {
    if (!target) return;
    const RigidBody* body = target->root().get<RigidBody>();
    const Vec3 velocity = body ? body->velocity() : Vec3();
    prevVelocity = currentVelocity;
    currentVelocity = glm::mix(currentVelocity, velocity, std::clamp(velocityDamping * time::delta(), 0.f, 1.f));
    currentVelocity.y = 0;
}

void CarCamera2::onLateFrame() {
    if (!target) return;
    const float speed = glm::length(currentVelocity);
    const float share = std::min(speed / 70, 1.f);
    if (auto* camera = get<Camera>()) camera->fieldOfView = 30 + 30 * share;
    const float wished = distance * (1 - 0.3f * share);
    const Vec3 above = target->position() + kUp * height;
    // Standing still, the camera keeps behind the car's nose.
    Vec3 back = speed > 0.5f ? -currentVelocity / speed : -target->forward();
    back.y = 0;
    back = glm::length(back) > 0 ? glm::normalize(back) : -kForward;
    Vec3 place = above + back * wished;
    // Past the car's own body: stood on its nose after a jump, it rose into the ray, and the camera was put down on
    // its underside, which then filled the screen.
    if (const auto hit = physics::sphereCastPast(target->root(), above, kLensRadius, back, wished, raycastLayers,
                                                 Triggers::Ignore))
        place = above + back * hit->distance;
    object().setPosition(place);
    object().lookAt(above);
}

}  // namespace umber
