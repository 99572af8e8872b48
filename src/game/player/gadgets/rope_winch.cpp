/*
 * Turns held winch buttons into a rope length each frame, then fits the spring joint to that
 * length and redraws the line. The length changes first, so the joint gets the value of the same
 * frame. Joint, line and load may each be absent, and the step that needs one is skipped.
 */
#include "game/player/gadgets/rope_winch.h"

#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"

namespace umber {
namespace {

constexpr float kRopeSection = 0.0012566f;  ///< Square metres: a rope 4 cm across.
constexpr float kSteelDensity = 7750;       ///< Kilograms a cubic metre.
constexpr float kGravity = 9.81f;
constexpr float kStretch = 0.01f;  ///< Metres that the full weight stretches the rope.

}  // namespace

float RopeControllerSimple::springFor(float load, float length) {
    // Force over stretch: each metre of rope adds about 9.74 kg, so 100 kg on 1 m gives 109.74 *
    // 9.81 / 0.01, about 107,650 N/m.
    return (load + length * kRopeSection * kSteelDensity) * kGravity / kStretch;
}

void RopeControllerSimple::onStart() {
    if (whatIsHangingFromTheRope) whatIsHangingFromTheRope->setMass(loadMass);
    updateSpring();
}

void RopeControllerSimple::onFrame() {
    const float step = winchSpeed * time::delta();
    if (input::keyHeld(Key::O) || input::buttonHeld("WinchOut")) ropeLength = std::min(ropeLength + step, maxRopeLength);
    if (input::keyHeld(Key::I) || input::buttonHeld("WinchIn")) ropeLength = std::max(ropeLength - step, minRopeLength);
    updateSpring();
    drawRope();
}

void RopeControllerSimple::updateSpring() {
    if (!springJoint) return;
    springJoint->spring = springFor(loadMass, ropeLength);
    springJoint->damper = 0.8f * springJoint->spring;
    springJoint->maxDistance = ropeLength;
}

void RopeControllerSimple::drawRope() {
    if (!lineRenderer) return;
    std::vector<Vec3>& points = lineRenderer->points;
    points.clear();
    for (const Ref<Object>& section : allRopeSections)
        if (section) points.push_back(section->position());
    // A line needs two points; with fewer live sections it runs straight from anchor to load.
    if (points.size() >= 2) return;
    points.clear();
    if (whatTheRopeIsConnectedTo) points.push_back(whatTheRopeIsConnectedTo->position());
    if (whatIsHangingFromTheRope) points.push_back(whatIsHangingFromTheRope->object().position());
}

}  // namespace umber
