/*
 * Photographs the effects in two ways: together in a city street as a player would see them, and
 * one by one in strips that show how each develops. For the strips, a table gives each effect's
 * frame, timing and height, and every entry plays on a stage that is destroyed before the next
 * begins. The street scene is built by hand, because its trails need objects that move from frame
 * to frame.
 */
#include "content/effects/effects.h"

#include "content/maps/map.h"
#include "content/models/weapons/pickup_models.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "gallery.h"

namespace umber::gallery {
namespace {

using namespace content::effects;

struct Sample {
    std::function<Object&(Object&)> add;
    float size;      ///< Metres across the picture.
    float interval;  ///< Seconds between pictures.
    float height = 0;
};

/// A row of pictures for each sample.
void saveStrips(Studio& studio, const std::string& name, const std::vector<Sample>& samples) {
    constexpr int kFrames = 6;
    std::vector<Image> cells;
    for (const Sample& sample : samples) {
        Object& stage = Object::create("Stage");
        Object& effect = sample.add(stage);
        effect.moveBy(kUp * sample.height);
        // Just the effect object itself is searched for a particle system; an effect without one
        // runs as it was added.
        if (auto* particles = effect.get<ParticleSystem>()) particles->play();
        // The centre is raised by half the size, so a 10 m explosion is framed from the ground to
        // 10 m up. A fixed frame also keeps camera and floor still while the effect grows and
        // fades.
        const Bounds frame = Bounds::around(kUp * (sample.size / 2), {0, sample.size, sample.size});
        const PictureOptions options{.size = {150, 150}, .yaw = 260, .pitch = 14, .margin = 0.08f, .frame = frame};
        std::ranges::move(studio.strip(stage, kFrames, sample.interval, options), std::back_inserter(cells));
        destroyNow(stage);
    }
    // Twelve columns hold two strips of six, so two neighbouring samples share a row.
    studio.saveSheet(name, cells, 2 * kFrames);
}

// Binds the extra arguments by value, so the result can outlive the call. Both parameter lists
// deduce the same types, which is why a float parameter needs 3.f and not 3. The written return
// type keeps the reference; without it the lambda would return an Object by value.
template <class... Arguments>
auto with(Object& (*add)(Object&, Arguments...), Arguments... arguments) {
    return [=](Object& parent) -> Object& { return add(parent, arguments...); };
}

Object& spotAt(Vec3 position) {
    Object& spot = Object::create("Spot");
    spot.setPosition(position);
    return spot;
}

/// The effects at the size and against the colours that a player sees them, and those that need a camera or motion.
const Subject inTheStreet("effects_street", [](Studio& studio) {
    using namespace content;
    // The effects are placed relative to the point below the eye, so moving the eye takes them
    // along.
    const Vec3 eye(2, 2.3f, -194), road = flattened(eye);
    placeMap(*generateMap(MapId::City));
    addFire(spotAt(road + Vec3(-5, 0, 11)));
    addMarkerColumn(spotAt(road + Vec3(4, 0, 14)));
    addShieldBubble(spotAt(road + Vec3(-2.5f, 0, 8)));
    addNitroFlame(spotAt(road + Vec3(0, 0.5f, 6)));
    addPickup(addPickupGlow(spotAt(road + Vec3(2.5f, 0, 7)), signalColorOf(PickupModel::Health)), PickupModel::Health);
    addLaserBeam(spotAt(road)).require<LineRenderer>().points = {road + Vec3(-4, 1.4f, 5), road + Vec3(6, 1.4f, 40)};
    addSpeedLines(spotAt(eye)).setLocalPosition({0, 0, -4});
    // The lasting effects get two seconds to build up. The explosion and the trails come
    // afterwards, so the picture catches them 24 frames, or 0.4 s, old.
    studio.runFor(2);
    addExplosion(spotAt(road + Vec3(-1, 0, 26)));
    Object& rocket = addRocketTrail(spotAt(road + Vec3(1, 2, 3)));
    Object& glider = addVapourTrail(spotAt(road + Vec3(-4, 4, 9)));
    for (int frame = 0; frame < 24; ++frame) {
        rocket.moveBy({0.2f, 0.1f, 0.5f});
        // The climb per frame grows with the frame number, which bends this trail upwards: 0.004
        // times the sum of 0 to 23 is about 1.1 m.
        glider.moveBy({0.25f, 0.004f * frame, 0});
        studio.runFor(1 / 60.f);
    }
    studio.measuredView("effects_street", eye, eye + kForward);
});

const Subject effects("effects", [](Studio& studio) {
    using namespace content::palette;
    // An interval of 0.017 rounds to a single frame. The explosion appears twice, since five gaps
    // of 0.1 s show its start and five of 0.36 s follow it for about 1.8 s.
    saveStrips(studio, "effects_combat",
               {
                   {addMuzzleFlash, 1, 0.017f, 0.5f},
                   {addTracer, 12, 0.017f, 6},
                   {addBulletStreak, 3, 0.1f, 1},
                   {addRocketTrail, 2, 0.1f, 1},
                   {addImpact, 1.4f, 0.07f, 0.3f},
                   {addSparks, 2, 0.06f, 0.7f},
                   {with(addBlood, kRed), 1.5f, 0.06f, 0.7f},
                   {addMeleeHit, 1.6f, 0.04f, 0.8f},
                   {with(addShatter, kSnow), 2.5f, 0.1f, 1},
                   {addBulletHole, 0.4f, 0.1f},
                   {addExplosion, 10, 0.1f},
                   {addExplosion, 10, 0.36f},
                   {with(addSmoke, kSteel), 4, 0.4f},
                   {addFire, 3.5f, 0.4f},
               });
    saveStrips(studio, "effects_other",
               {
                   {addShockwave, 9, 0.1f},
                   {addDustPuff, 2, 0.1f},
                   {addPoof, 3, 0.12f},
                   {addWheelDust, 2, 0.2f},
                   {addNitroFlame, 2.2f, 0.1f, 1},
                   {addRotorWash, 10, 0.2f},
                   {addSplash, 3, 0.14f},
                   {addWake, 4, 0.3f},
                   {with(addPickupGlow, kGreen), 1.8f, 0.3f},
                   {with(addMarkerColumn, kYellow, 1.2f, 3.f), 3.5f, 0.4f},
                   {addHealing, 2.4f, 0.3f},
                   {addShieldBubble, 2.4f, 0.3f},
                   {addEnergyRush, 2.4f, 0.3f},
                   {with(addSparkleBurst, kYellow), 2.6f, 0.1f, 1.3f},
                   {addConfetti, 6, 0.4f},
                   {with(addEnergyBall, kSky), 2, 0.1f, 1},
                   {addFallingWind, 8, 0.15f, 6},
                   {addZoneWall, 1.2f, 0.1f},
               });
});

}  // namespace
}  // namespace umber::gallery
