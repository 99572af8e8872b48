#pragma once

#include "engine/nav/nav.h"
#include "engine/scene/component.h"

namespace umber {

class LineRenderer;
class NavAgent;

/// Draws the way from its object to a target over the "Road" area, refreshed every few frames. Away from the road it
/// keeps showing the last way it found.
class DrawMapPathDemo : public Component {
public:
    NavPath path;
    Ref<Object> Target;
    Ref<LineRenderer> line;
    Ref<NavAgent> agent;   ///< Optional; its path is the one that is reused.
    std::vector<Vec3> aa;  ///< The last good route.
    int totalPositions = 0;
    float waitTime = 2;  ///< Frames between two searches.
    AreaMask RoadArea = 0;
    float counter = 0;
    float lift = 0.06f;  ///< Metres above the road at which the line is drawn.

    /// Shows or hides the route, with the object that holds it.
    void Active(bool value);

private:
    void onStart() override { Active(true); }
    void onFrame() override;

    void show(std::span<const Vec3> corners);
};

}  // namespace umber
