#pragma once

#include "engine/animation/animator_graph.h"

namespace umber::content {

/// How a figure gets to a heading that it does not yet face.
enum class Footwork {
    Turning,   ///< Steps round to it: passers-by.
    Strafing,  ///< Sets off that way at once, sideways or backward if need be: the player, who may be facing a target.
};

/// Names of the states that addLocomotion makes, for hanging more states on.
namespace locomotion {
inline const std::string kGrounded = "Grounded";
inline const std::string kSprint = "Sprint";
inline const std::string kCrouching = "Crouching";
inline const std::string kAirborne = "Airborne";
inline const std::string kFalling = "Falling";
inline const std::string kLanding = "Landing";
}  // namespace locomotion

/// Adds a base layer that stands, walks, runs, crouches, jumps and lands, with root motion at the true speed of the
/// feet. It reads "Forward" (-1..1), "Turn" (radians to the heading wanted), "Jump" (metres above the ground),
/// "JumpLeg", and the flags "OnGround", "Crouch" and "isRunFast". Strafing legs go by "Pace" (0..1) and "Heading"
/// (degrees) in place of the first two.
AnimatorLayer& addLocomotion(AnimatorGraph& graph, Footwork footwork);

/// Adds a layer that moves a person from the waist up and keeps the chest steady whatever the hips do, as aiming
/// needs. A gun that is only carried looks livelier at a `steadiness` of about 0.3.
AnimatorLayer& addUpperBodyLayer(AnimatorGraph& graph, std::string name, float steadiness = 1);

/// Blends a gait's eight headings by a parameter in degrees, -180..180: `byHeading("Angle", clips::run)`.
Motion byHeading(AnimationName parameter, Clip (*gait)(float heading));

}  // namespace umber::content
