/*
 * Builds two fixed presets with designated initialisers, which C++ requires in the order of the
 * struct's fields; a field left out keeps its default.
 */
#include "engine/render/atmosphere.h"

namespace umber {

Atmosphere Atmosphere::dusk() {
    return {
        .sunElevation = 17,
        .sunHeading = 210,
        .sunColor = Color::hex(0xffa862),
        .sunIntensity = 0.95f,
        .skyLight = Color::hex(0x8489c0),
        .groundLight = Color::hex(0x705c68),
        .zenith = Color::hex(0x2b3072),
        .horizon = Color::hex(0xd8907e),
        .cloudLit = Color::hex(0xffb88c),
        .cloudShade = Color::hex(0x6c548a),
        .cloudCover = 0.5f,
        .fogStart = 25,
        .fogEnd = 420,
        .windowLight = Color::hex(0xffc970),
    };
}

// Names no sky, cloud or window colours, so those stay as in the daytime defaults. The fog has no
// switch and is pushed out to 10 kilometres instead.
Atmosphere Atmosphere::studio() {
    return {
        .sunElevation = 48,
        .sunHeading = 345,
        .sunColor = Color::hex(0xfff5e2),
        .sunIntensity = 0.85f,
        .skyLight = Color::hex(0xb4bed6),
        .groundLight = Color::hex(0x94908e),
        .fogStart = 1e4f,
        .fogEnd = 2e4f,
    };
}

}  // namespace umber
