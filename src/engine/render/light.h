#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace umber {

/// A small light that shines all round and casts no shadow. A surface takes the four that are nearest the camera.
class Light : public Component {
public:
    explicit Light(Color color = kWhite, float range = 6, float intensity = 1)
        : Component(priority::kEngine), color(color), range(range), intensity(intensity) {}

    Color color;
    float range;         ///< Metres at which it has faded to nothing.
    float intensity;     ///< 1 is about as bright as the sun, close up.
    float fadeTime = 0;  ///< Seconds in which it dies away after each enabling, for a flash; 0 shines on.

    /// `intensity`, less what a flash has lost by now.
    float currentIntensity() const;

private:
    void onEnable() override;
    void onDisable() override { roster_.leave(); }

    Roster<Light> roster_;
    float enabledAt_ = 0;
};

/// Gives the world its sun, sky and fog while it runs: `object.add<Environment>(Atmosphere::dusk())`.
class Environment : public Component {
public:
    explicit Environment(const Atmosphere& atmosphere = {}, int precedence = 0)
        : Component(priority::kEngine), atmosphere(atmosphere), precedence(precedence) {}

    Atmosphere atmosphere;
    int precedence;  ///< The highest running one holds, and of equals the newest; so a mode can overrule its map.

    /// Daylight when none runs.
    static const Atmosphere& current();

private:
    void onEnable() override { roster_.join(*this); }
    void onDisable() override { roster_.leave(); }

    Roster<Environment> roster_;
};

}  // namespace umber
