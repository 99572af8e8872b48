#pragma once

#include "engine/math/color.h"

namespace umber {

/// The light and the air of a scene. The defaults are a bright afternoon.
/// Each one has shaders of its own, so switch between a few rather than changing one from frame to frame.
struct Atmosphere {
    float sunElevation = 46;  ///< Degrees above the horizon.
    float sunHeading = 215;   ///< Degrees: the yaw at which one faces the sun.
    Color sunColor = Color::hex(0xffebc2);
    float sunIntensity = 1.02f;
    Color skyLight = Color::hex(0x9fb0d6);     ///< What lights the shade from above.
    Color groundLight = Color::hex(0x9a9088);  ///< What bounces back from below.

    Color zenith = Color::hex(0x3584e0);
    Color horizon = Color::hex(0xc6e2f4);  ///< Also the colour of the fog.
    Color cloudLit = Color::hex(0xffffff);
    Color cloudShade = Color::hex(0xbfd0ea);
    float cloudCover = 0.45f;  ///< 0 clear to 1 overcast.

    /// Metres at street level; the air thins as the camera climbs. The fog also closes in at a camera's far clip.
    float fogStart = 40;
    float fogEnd = 620;
    Color windowLight = kBlack;  ///< What shines out of the windows of materials that have them.

    static Atmosphere day() { return {}; }
    static Atmosphere dusk();
    /// Even, neutral light without fog, for icons and showrooms.
    static Atmosphere studio();

    /// The unit vector that points at the sun.
    Vec3 towardSun() const { return euler(-sunElevation, sunHeading, 0) * kForward; }

    friend bool operator==(const Atmosphere&, const Atmosphere&) = default;
};

}  // namespace umber
