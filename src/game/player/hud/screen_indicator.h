#pragma once

#include "engine/scene/component.h"

namespace umber::Bramoli {

/// Shows from which side the player was hit. Its object's forward is "ahead", where no arrow is needed.
class ScreenIndicator : public Component {
public:
    struct Indicator {
        std::string name;
        float minAngle, maxAngle;  ///< Degrees to the right of ahead; neither bound counts.
        Ref<Object> screenImage;
    };

    static inline Ref<ScreenIndicator> Instance;

    std::vector<Indicator> indicators{
        {"Left", -140, -20}, {"Right", 20, 140}, {"Back", -180, -140}, {"Back", 140, 180}};
    Vec3 indicatorPos;  ///< Of the last attacker.
    Ref<Object> tempIndicator;

    void ShowIndicator(Vec3 targetPos);
    void DeactiveIndicator();
    float TargetAngle() const { return yawOf(object().toLocalPoint(indicatorPos)); }

private:
    void onStart() override { Instance = this; }
};

}  // namespace umber::Bramoli
