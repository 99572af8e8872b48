#pragma once

#include "engine/scene/component.h"

namespace umber {

class MeshRenderer;
class WheelCollider;

/// The scene's one mesh of tyre marks: a fixed ring of mark points, joined into strips, rebuilt after any frame that
/// added one.
class Skidmarks : public Component {
public:
    struct markSection {
        Vec3 pos, normal;
        Vec4 tangent;
        Vec3 posl, posr;  ///< The left and right edges.
        float intensity = 0;
        int lastIndex = -1;  ///< The previous point of the same strip.
    };

    static inline Ref<Skidmarks> Instance;

    int maxMarks = 1024;
    float markWidth = 0.275f;    ///< Metres.
    float groundOffset = 0.02f;  ///< Metres above the ground.
    int numMarks = 0;
    std::vector<markSection> skidmarks;
    bool updated = false;
    bool skidmake = false;  ///< The wheels of the scene have their writers.

    Skidmarks() : Component(priority::kLate) {}

    /// The index of the new point, or -1 when nothing was added. Pass it back for the next point of the same strip,
    /// and -1 to begin a new one.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

private:
    void onWake() override;
    void onStart() override;
    void onLateFrame() override;

    void rebuild();
};

/// Writes a tyre's marks while it slides sideways. The vehicle enables it only while the wheel is on the ground.
class WheelSkidmarks : public Component {
public:
    Ref<Object> skidCaller;
    float startSlipValue = 0.1f;
    Ref<Skidmarks> skidmarks;
    int lastSkidmark = -1;
    Ref<WheelCollider> wheel_col;

private:
    void onStart() override;
    void onStep() override;
};

}  // namespace umber
