/*
 * Works out a light's present strength from the time since it was enabled, and picks the
 * atmosphere that holds.
 */
#include "engine/render/light.h"

namespace umber {

float Light::currentIntensity() const {
    return intensity * (1 - inverseLerp(0, fadeTime, time::now() - enabledAt_));
}

void Light::onEnable() {
    roster_.join(*this);
    enabledAt_ = time::now();
}

const Atmosphere& Environment::current() {
    static const Atmosphere daylight;
    const auto all = Roster<Environment>::all();
    // Pairs compare precedence first, so the serial only settles ties.
    const auto rank = [](const Environment* one) { return std::pair(one->precedence, one->object().serial()); };
    return all.empty() ? daylight : std::ranges::max(all, {}, rank)->atmosphere;
}

}  // namespace umber
