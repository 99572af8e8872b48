/*
 * Turns an attacker's position into an angle, shows the matching arrow and hides it after a delay
 * that each newly shown arrow restarts.
 */
#include "game/player/hud/screen_indicator.h"

namespace umber::Bramoli {

void ScreenIndicator::ShowIndicator(Vec3 targetPos) {
    indicatorPos = targetPos;
    const auto side = std::ranges::find_if(indicators, [angle = TargetAngle()](const Indicator& indicator) {
        return indicator.minAngle < angle && angle < indicator.maxAngle;
    });
    // With the default table, 10 degrees, or exactly 20, matches no entry; an earlier arrow and
    // its timer are then left alone.
    if (side == indicators.end()) return;
    DeactiveIndicator();
    tempIndicator = side->screenImage;
    tempIndicator->show();
    cancelCall("DeactiveIndicator");
    callLater("DeactiveIndicator", 3, &ScreenIndicator::DeactiveIndicator);
}

void ScreenIndicator::DeactiveIndicator() {
    if (tempIndicator) tempIndicator->hide();
}

}  // namespace umber::Bramoli
