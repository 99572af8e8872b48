#pragma once

#include "engine/scene/component.h"

namespace umber {

class LineRenderer;
class RigidBody;
class SpringJoint;

/// A load on a rope from a fixed point, paid out and wound in by a winch: O (or the "WinchOut" button) lets it down,
/// I (or "WinchIn") draws it up. The rope is a stiff spring that only pulls, sized for the load and the rope's own weight.
class RopeControllerSimple : public Component {
public:
    Ref<Object> whatTheRopeIsConnectedTo;
    Ref<RigidBody> whatIsHangingFromTheRope;
    Ref<LineRenderer> lineRenderer;
    std::vector<Ref<Object>> allRopeSections;  ///< The points the rope is drawn through, top first.
    float ropeLength = 1;                      ///< Metres.
    float minRopeLength = 1;
    float maxRopeLength = 20;
    float loadMass = 100;  ///< Kilograms.
    float winchSpeed = 2;  ///< Metres a second.
    Ref<SpringJoint> springJoint;

    /// Newtons per metre that hold `loadMass` and a steel rope of `ropeLength` at about a centimetre of stretch.
    static float springFor(float loadMass, float ropeLength);

private:
    void onStart() override;
    void onFrame() override;
    void updateSpring();
    void drawRope();
};

}  // namespace umber
