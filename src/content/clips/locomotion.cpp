/*
 * Sets up the animator layer that moves the whole figure, and the masked layers for the upper body
 * that go over it. Parameters such as "Forward", "Pace" and "Heading" mix clips inside a state,
 * while flags such as "OnGround" and "Crouch" move between states. The ground states must be added
 * before the airborne ones, which look them up by name to attach their exits.
 */
#include "content/clips/locomotion.h"

#include "content/clips/movement_clips.h"

namespace umber::content {
namespace {

using namespace locomotion;

constexpr float kWalkAt =
    clips::kWalkSpeed / clips::kRunSpeed;  ///< The "Forward" that keeps speed in step with the stick.
constexpr float kDiagonal = 0.7071f;
constexpr float kLongFall = 3;  ///< Metres above the ground from which the limbs flail and the landing is heavy.

Motion turningMotion() {
    const Motion onTheSpot =
        blend("Turn", {{-1, clips::turn(kLeftSide)}, {0, clips::idle()}, {1, clips::turn(kRightSide)}});
    return blend("Forward", {{0, onTheSpot}, {kWalkAt, clips::walk()}, {1, clips::run()}});
}

Motion strafingMotion() {
    return blend(
        "Pace",
        {{0, clips::idle()}, {kWalkAt, byHeading("Heading", clips::walk)}, {1, byHeading("Heading", clips::run)}});
}

Motion crouchingMotion(Footwork footwork) {
    if (footwork == Footwork::Turning) return blend("Forward", {{0, clips::crouch()}, {1, clips::crouchWalk()}});
    return blend("Pace", {{0, clips::crouch()}, {1, byHeading("Heading", clips::crouchWalk)}});
}

void addAirborneStates(AnimatorLayer& layer) {
    for (const std::string& grounded : {kGrounded, kSprint, kCrouching}) {
        layer.state(grounded).to(kAirborne).unless("OnGround").fade(0.1f);
    }
    // The points lie only 0.01 apart, so this works as a switch between the two legs; only values
    // between them mix the jumps.
    auto& airborne =
        layer.add(kAirborne, blend("JumpLeg", {{-0.02f, clips::jump(kRightSide)}, {-0.01f, clips::jump(kLeftSide)}}));
    // On touch-down all three exits to the ground can apply at once. A figure moving faster than a
    // walk skips the landing, and the exit with no further condition is left for short, slow hops.
    airborne.to(kGrounded).when("OnGround").above("Forward", kWalkAt).fade(0.12f);
    airborne.to(kLanding).when("OnGround").after(0.4f).fade(0.06f);
    airborne.to(kGrounded).when("OnGround").fade(0.12f);
    airborne.to(kFalling).above("Jump", kLongFall).after(0.9f).fade(0.35f);
    layer.add(kFalling, clips::fall()).to(kLanding).when("OnGround").fade(0.06f);

    auto& landing = layer.add(kLanding, clips::land());
    landing.to(kAirborne).unless("OnGround").fade(0.1f);
    landing.to(kGrounded).above("Forward", kWalkAt).after(0.25f).fade(0.18f);
    landing.to(kGrounded).after(0.7f);
}

}  // namespace

AnimatorLayer& addLocomotion(AnimatorGraph& graph, Footwork footwork) {
    // Without this the grounded state would meet its exit to the airborne one as soon as the graph
    // starts.
    graph.startWith("OnGround", true);
    AnimatorLayer& layer = graph.addLayer("Base Layer");
    layer.add(kGrounded, footwork == Footwork::Strafing ? strafingMotion() : turningMotion());
    layer.addWhile("Crouch", kCrouching, crouchingMotion(footwork), kGrounded);

    layer.state(kGrounded).to(kSprint).when("isRunFast").fade(0.2f).inStep();
    // Full sprint is reached at 0.7071, the forward part of a full diagonal push, so running
    // diagonally does not slow the legs.
    auto& sprint = layer.add(kSprint, blend("Forward", {{0, clips::run()}, {kDiagonal, clips::sprint()}}));
    sprint.to(kCrouching).when("Crouch");
    sprint.to(kGrounded).unless("isRunFast").fade(0.2f).inStep();
    addAirborneStates(layer);
    return layer;
}

AnimatorLayer& addUpperBodyLayer(AnimatorGraph& graph, std::string name, float steadiness) {
    AnimatorLayer& layer = graph.addLayer(std::move(name));
    layer.mask = bone::namesFrom(bone::kSpine);
    layer.steadiness = steadiness;
    layer.steadyNode = bone::name(bone::kSpine);
    layer.steadyParent = bone::name(bone::kHips);
    return layer;
}

Motion byHeading(AnimationName parameter, Clip (*gait)(float heading)) {
    std::vector<Motion::Point> points;
    // Makes nine clips, with straight back at both -180 and 180, so headings either side of it,
    // such as 170 and -170, each have a neighbour to blend with. Multiples of 45 are exact in a
    // float, so the loop does reach 180.
    for (float heading = -180; heading <= 180; heading += 45) points.push_back({heading, gait(heading)});
    return blend(parameter, std::move(points));
}

}  // namespace umber::content
