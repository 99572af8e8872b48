#pragma once

#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace umber {

/// A strip through a list of points that always faces the camera: a rope, a laser, a route.
class LineRenderer : public Renderer {
public:
    /// Without a material it is unlit and see-through, in the style's colours.
    explicit LineRenderer(RibbonStyle style = {}, MaterialPtr material = nullptr);

    RibbonStyle style;
    std::vector<Vec3> points{Vec3(0), Vec3(0)};
    bool worldSpace = true;  ///< Otherwise the points are relative to the object.

    Bounds bounds() const override;
    PlacedMesh geometry(const View& view) override;

private:
    Vec3 placed(Vec3 point) const { return worldSpace ? point : object().toWorldPoint(point); }

    std::vector<Vec3> worldPoints_;
    Mesh mesh_;
};

/// A strip along the path that its object has just taken; the style's start is at the object.
class TrailRenderer : public Renderer {
public:
    explicit TrailRenderer(RibbonStyle style = {}, MaterialPtr material = nullptr);

    RibbonStyle style;
    float lifetime = 0.5f;  ///< Seconds for which a point of the path stays.
    float spacing = 0.3f;   ///< Metres between the points.

    /// Forgets the path, as showing the object again also does. Call it after a jump.
    void clear();
    Bounds bounds() const override;
    PlacedMesh geometry(const View& view) override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    void onEnable() override;
    void onLateFrame() override;

    std::vector<Mark> marks_;  ///< Oldest first.
    std::vector<Vec3> points_;
    Mesh mesh_;
};

}  // namespace umber
