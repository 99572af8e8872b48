/*
 * Moves the rider's limbs and the bike's own moving parts to follow the vehicle. BikeAnimation
 * takes the grip and foot points when the player boards, then pulls the limbs toward them in each
 * IK pass. Padel and RearLookAt_Tev work on their own, turning the crank and aiming the swing arm.
 */
#include "game/vehicles/boarding/bike_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/avatar.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/bike_control.h"

namespace umber {

void BikeAnimation::GetComponentsOfBike() {
    if (auto* drive = get<DriveVehicle>(); drive && drive->bikeComponents) IKPoints = drive->bikeComponents->IKPoints;
    // Starts the fade again, so the limbs ease onto the new bike's points instead of jumping
    // there.
    IkWait = 0;
}

void BikeAnimation::onEnable() {
    animator = get<Animator>();
}

void BikeAnimation::onAnimatorIk() {
    Animator* rider = animator.get();
    if (!rider || !rider->isEnabled()) return;
    if (!ikActive) {
        rider->setIkWeight(IkGoal::RightHand, 0);
        IkWait = 0;
        return;
    }
    // Two per second: frames of 0.1 s add 0.2 each and reach full weight after five. The cap keeps
    // a long frame from passing 1.
    if (IkWait < 1) IkWait = std::min(IkWait + 2 * time::delta(), 1.f);
    const std::pair<IkGoal, const Ref<Object>&> limbs[] = {{IkGoal::LeftHand, IKPoints.leftHand},
                                                           {IkGoal::RightHand, IKPoints.rightHand},
                                                           {IkGoal::RightFoot, IKPoints.rightFoot},
                                                           {IkGoal::LeftFoot, IKPoints.leftFoot}};
    for (const auto& [goal, point] : limbs)
        if (point) rider->reach(goal, point.get(), IkWait);
}

void Padel::onStep() {
    if (!linkToBike) return;
    const BikeControl_Tov& bike = *linkToBike;
    if (bike.speed <= 0) return;
    // Any gear above 0 turns forward, and gear 0 or below turns back: speed 10 gives 5 or -5 for
    // each step.
    const float turn = 0.5f * bike.speed * (bike.currentGear > 0 ? 1.f : -1.f);
    object().setLocalRotation(object().localRotation() * euler(turn, 0, 0));
    // The pedals hang from the crank, so the opposite turn cancels its rotation.
    for (Object* pedal : {pedalLeft.get(), pedalRight.get()})
        if (pedal) pedal->setLocalRotation(pedal->localRotation() * euler(-turn, 0, 0));
}

void RearLookAt_Tev::onFrame() {
    if (!target) return;
    // The two local positions are subtracted directly, so both have to be measured in the same
    // parent's space.
    const Vec3 direction = position + (object().localPosition() - target->localPosition());
    // A direction with almost no length cannot be aimed along, so the arm keeps its last rotation.
    if (length(direction) < 1e-5f) return;
    Object* parent = object().parent();
    const Vec3 world = parent ? parent->toWorldDirection(direction) : direction;
    // The parent's up vector lets the arm lean with the bike.
    object().lookAt(object().position() + world, parent ? parent->up() : kUp);
}

}  // namespace umber
