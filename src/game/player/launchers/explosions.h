#pragma once

#include "engine/audio/audio_clip_ptr.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

/// A blast: a jolt to the camera, a bang, and a push for every body near it.
class Explosion : public Component {
public:
    int Force = 1000;
    int Radius = 10;  ///< Metres.
    std::vector<AudioClipPtr> Sounds;
    Vec3 ShakeForce{0, 5, 0};

private:
    void onEnable() override;
};

/// A blast that throws debris.
class ExplosionObject : public Component {
public:
    Vec3 Force;                ///< The largest push on each axis.
    umber::Template Template;  ///< The debris.
    int Num = 10;
    int Scale = 20;
    std::vector<AudioClipPtr> Sounds;
    float LifeTimeObject = 2;  ///< Seconds.
    bool RandomScale = false;
    Vec3 ShakeForce{0, 5, 0};

private:
    void onEnable() override;
};

/// The jolt and the bang that both kinds of blast begin with.
void announceBlast(Vec3 shake, Vec3 position, const std::vector<AudioClipPtr>& sounds);

}  // namespace umber
