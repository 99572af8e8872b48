/*
 * Builds visual effects out of particle emitters, flat sprites, tinted meshes and lines. Each
 * public function hangs a named child under `parent`, puts the further parts beneath it and
 * returns that child, so moving it moves the effect as one; the magic bolt's opening burst alone
 * is placed beside the returned object. Colours usually go through `shining` on the way to a tint
 * or a particle. The tube, wall and bubble meshes are function statics, built on the first call
 * and shared afterwards, so whatever differs between effects must go into the renderer or the
 * object's scale, never into the mesh.
 */
#include "content/effects/effects.h"
#include "content/effects/emitters.h"
#include "content/kit/mesh_builder.h"
#include "engine/render/line_renderer.h"

namespace umber::content::effects {
namespace {

using namespace palette;
using enum ParticleFacing;

/// Paint colours are too heavy for things that are meant to shine.
Color shining(Color color) {
    // Scales the colour until its strongest channel is 1, then mixes in 15% white: (0.2, 0.4, 0.1)
    // becomes (0.5, 1, 0.25) and then about (0.58, 1, 0.36). The floor of 0.01 keeps black from
    // dividing by zero; it comes out as a dark grey.
    return lerp(color.shaded(1 / std::max({color.r, color.g, color.b, 0.01f})), kWhite, 0.15f);
}

/// An open tube one unit across and one high, which fades out toward the top.
MeshPtr fadingTube(int sides) {
    // The pen's colour rule is read as each vertex is added, so it has to be set before the lathe
    // runs. It gives alpha 0.7 at the foot, 0.175 halfway up and 0 at the rim. Alpha is worked out
    // only at vertices, so the profile's middle rings are what bend the fade; with just the two
    // ends it would be a straight ramp.
    MeshBuilder b;
    b.colorBy([](Vec3 position, Vec3) { return kWhite.withAlpha(0.7f * std::pow(1 - position.y, 2.f)); });
    return b.smooth().lathe({}, kUp, {{0.5f, 0}, {0.5f, 0.2f}, {0.5f, 0.5f}, {0.5f, 1}}, sides).build();
}

MeshRenderer& addVeil(Object& object, MeshPtr mesh, Color color) {
    // One material serves every veil, which is why the colour goes into the renderer's own tint
    // and not in here. It is double-sided because the tubes are open and their far inner side
    // shows as well.
    static const MaterialPtr veil =
        makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .doubleSided = true});
    auto& renderer = object.add<MeshRenderer>(std::move(mesh), veil);
    renderer.tint = color;
    return renderer;
}

void addGroundRing(Object& effect, Color color, float radius) {
    // The quarter turn lays the sprite flat, and the lift of 0.05 keeps it out of the plane of a
    // floor at the effect's origin, where the two would flicker. The width is a little over the
    // diameter: radius 0.6 gives 1.26.
    auto& ring =
        effect.addChild("Ring", kUp * 0.05f, euler(90, 0, 0)).add<SpriteRenderer>(nullptr, Vec2(2.1f * radius));
    ring.material = materialOf(Sprite::Ring);
    ring.tint = color;
}

// Returned by value, so a caller can change single fields before making the emitter, as the
// healing effect does with the speed. Motes start half way to white and settle into `color`. With
// a mean life of 1.15, a rate of 6 keeps about seven in the air.
ParticleStyle risingMotes(float rate, float radius, Color color) {
    return {.rate = rate,
            .looping = true,
            .axis = kUp,
            .lifetime = {0.9f, 1.4f},
            .speed = {0.6f, 1.3f},
            .radius = radius,
            .size = {0.14f, 0.26f},
            .color = lerp(color, kWhite, 0.5f),
            .endColor = color,
            .fadeIn = 0.2f,
            .followsEmitter = true};
}

/// Rings that climb a standing person.
void addClimbingRings(Object& effect, Color color) {
    // A new ring starts every 0.4 and lives for 1, so two or three are on the body at a time,
    // about 0.72 apart. Speed times life makes each climb 1.8, and the long fade hides it before
    // it stops.
    addEmitter(effect, "Rings", Sprite::Ring,
               {.burst = 1,
                .duration = 0.4f,
                .looping = true,
                .axis = kUp,
                .lifetime = 1,
                .speed = 1.8f,
                .size = 1.5f,
                .growth = 0.75f,
                .facing = Emitter,
                .color = color,
                .fadeIn = 0.1f,
                .fadeOut = 0.7f,
                .followsEmitter = true});
}

}  // namespace

// The star emitter is the root, with the ring and the halo as its children, so all three travel
// with the object returned.
Object& addPickupGlow(Object& parent, Color color) {
    static const MeshPtr tube = fadingTube(14);
    Object& effect = addEmitter(parent, "PickupGlow", Sprite::Star, risingMotes(6, 0.5f, shining(color)));
    addGroundRing(effect, shining(color), 0.6f);
    // The tube is one unit across, so the scale is its real size: 1.15 wide, just inside the
    // ground ring's 1.26, and 0.6 high.
    addVeil(effect.addChild("Halo"), tube, shining(color).withAlpha(0.6f)).object().setLocalScale({1.15f, 0.6f, 1.15f});
    return effect;
}

Object& addMarkerColumn(Object& parent, Color color, float radius, float height) {
    static const MeshPtr tube = fadingTube(24);
    // The speed is tied to the height so that the look holds at any size: over a life of 2 a ring
    // climbs 0.7 of the column, fading all the way, and never reaches the rim. With one ring every
    // 0.7, about three are climbing at once.
    Object& effect = addEmitter(parent, "MarkerColumn", Sprite::Ring,
                                {.burst = 1,
                                 .duration = 0.7f,
                                 .looping = true,
                                 .axis = kUp,
                                 .lifetime = 2,
                                 .speed = height * 0.35f,
                                 .size = 2.1f * radius,
                                 .facing = Emitter,
                                 .color = lerp(shining(color), kWhite, 0.4f).withAlpha(0.7f),
                                 .fadeOut = 1,
                                 .followsEmitter = true});
    addGroundRing(effect, shining(color), radius);
    // The tube's radius is 0.5, hence the doubling: radius 2 and height 10 give a scale of (4, 10,
    // 4).
    addVeil(effect.addChild("Column"), tube, shining(color)).object().setLocalScale({2 * radius, height, 2 * radius});
    return effect;
}

/// Open at the top, with an alpha that falls from `base` at the foot to nothing at the rim, by the power `fall`.
MeshPtr curtain(int sides, float base, float fall) {
    MeshBuilder b;
    // The profile must stay between 0 and 1 in height, since `fall` may be a fraction and a
    // negative base would then make the alpha NaN. The rule outlives this line inside the builder,
    // so it takes its two numbers by copy.
    b.colorBy([=](Vec3 position, Vec3) { return kWhite.withAlpha(base * std::pow(1 - position.y, fall)); });
    return b.smooth()
        .lathe({}, kUp, {{0.5f, 0}, {0.5f, 0.05f}, {0.5f, 0.15f}, {0.5f, 0.35f}, {0.5f, 0.65f}, {0.5f, 1}}, sides)
        .build();
}

// Left at unit size, one across and one high, for the caller to scale; every size below is
// therefore a share of the wall's.
Object& addZoneWall(Object& parent) {
    // The zone is scaled to hundreds of metres, so the wall is seen from far off through the haze: a strong curtain
    // that thins out slowly, and a bright band along its foot where it crosses the ground.
    static const MeshPtr wall = curtain(96, 0.75f, 1.2f);
    // A power below 1 holds the alpha up until near the rim: at 0.65 of the height it is still
    // about 0.69, so the band reads as a solid stripe.
    static const MeshPtr band = curtain(96, 1, 0.35f);
    Object& effect = parent.addChild("ZoneWall");
    // From inside, its middle is nearer than anything that stands in front of it.
    addVeil(effect, wall, shining(kBlue).withAlpha(0.85f)).sortOrder = -1;
    Object& foot = effect.addChild("Foot");
    // These multiply with the zone's own scale. For a wall 400 across and 100 high the band is
    // 400.8 across and 3.5 high, so it stands 0.4 outside the wall and the two surfaces do not
    // fight for the same depth.
    foot.setLocalScale({1.002f, 0.035f, 1.002f});
    addVeil(foot, band, lerp(shining(kSky), kWhite, 0.35f)).sortOrder = -1;
    return effect;
}

Object& addHealing(Object& parent) {
    ParticleStyle signs = risingMotes(14, 0.55f, shining(kGreen));
    // Quicker than the shared motes, so with lives of 0.9 to 1.4 the signs climb between about 1
    // and 2.5, up past the body.
    signs.speed = {1.1f, 1.8f};
    Object& effect = addEmitter(parent, "Healing", Sprite::Plus, signs);
    addClimbingRings(effect, shining(kGreen));
    return effect;
}

Object& addShieldBubble(Object& parent) {
    static const MeshPtr ball = MeshBuilder().smooth().ellipsoid(kUp * 0.95f, {0.95f, 1.15f, 0.95f}, 28).build();
    // The bubble comes in one colour only, so here the colour can sit in the shared material,
    // where the veils need a tint for each renderer.
    static const MaterialPtr film = makeMaterial(
        {.color = kBlue.withAlpha(0.12f), .blend = Blend::Alpha, .emission = kBlue.shaded(0.5f), .gloss = 1.3f});
    Object& effect = parent.addChild("ShieldBubble");
    effect.add<MeshRenderer>(ball, film);
    addClimbingRings(effect, shining(kSky));
    return effect;
}

Object& addEnergyRush(Object& parent) {
    // Facing along the velocity and stretching turn each thin particle into an upright line. Speed
    // and life together carry a streak between about 0.9 and 2 upward, and about twelve are alive
    // at a time.
    Object& effect = addEmitter(parent, "EnergyRush", Sprite::Streak,
                                {.rate = 28,
                                 .looping = true,
                                 .axis = kUp,
                                 .lifetime = {0.35f, 0.5f},
                                 .speed = {2.5f, 4},
                                 .ring = true,
                                 .radius = 0.5f,
                                 .size = 0.06f,
                                 .stretch = 0.15f,
                                 .facing = Velocity,
                                 .color = kFlameYellow,
                                 .endColor = kFlameOrange,
                                 .fadeIn = 0.2f,
                                 .followsEmitter = true});
    addClimbingRings(effect, kFlameYellow);
    return effect;
}

Object& addSparkleBurst(Object& parent, Color color) {
    // Nothing here loops: one ring swells and fades within 0.35, while the stars beneath it last
    // up to 0.9, so the object has nothing left to show after that.
    Object& effect =
        addEmitter(parent, "SparkleBurst", Sprite::Ring,
                   {.burst = 1, .lifetime = 0.35f, .size = 0.4f, .growth = 5, .color = shining(color), .fadeOut = 1});
    // A spread of 180 throws the stars in all directions, and the strong drag brakes them soon
    // after, so they hang in a ball around the middle.
    addEmitter(effect, "Stars", Sprite::Star,
               {.burst = 18,
                .lifetime = {0.5f, 0.9f},
                .speed = {2.5f, 5.5f},
                .spread = 180,
                .rise = 1,
                .drag = 4.5f,
                .size = {0.22f, 0.42f},
                .growth = 0.4f,
                .spin = 120,
                .color = kWhiteHot,
                .endColor = shining(color)});
    return effect;
}

Object& addConfetti(Object& parent) {
    // One style serves four emitters of 22 pieces each, 88 in all. The root is made while the
    // style is still yellow, and the loop then recolours it for each of the other three.
    ParticleStyle paper{.burst = 22,
                        .axis = kUp,
                        .lifetime = {2, 3},
                        .speed = {6, 14},
                        .spread = 35,
                        .rise = -4.5f,
                        .drag = 2.4f,
                        .size = {0.14f, 0.24f},
                        .spin = 500,
                        .color = kYellow,
                        .fadeOut = 0.15f};
    Object& effect = addEmitter(parent, "Confetti", Sprite::Shard, paper);
    for (Color color : {kPink, kSky, kLime}) {
        // Both ends are set together, so a piece keeps one colour for its whole life.
        paper.color = paper.endColor = color;
        addEmitter(effect, "Paper", Sprite::Shard, paper);
    }
    return effect;
}

Object& addEnergyBall(Object& parent, Color color) {
    // These glows do not follow the emitter, so a ball in flight sheds them as a short tail: at a
    // speed of 20 their life of 0.35 leaves about 7 behind it.
    Object& effect = addEmitter(parent, "EnergyBall", Sprite::Glow,
                                {.rate = 50,
                                 .looping = true,
                                 .lifetime = 0.35f,
                                 .speed = 0.6f,
                                 .spread = 180,
                                 .size = 0.9f,
                                 .growth = 0.2f,
                                 .color = shining(color)});
    // The core does follow, so the white centre stays on the ball. Three or so short-lived flashes
    // overlap at any moment, and their differing sizes make it flicker.
    addEmitter(
        effect, "Core", Sprite::Flash,
        {.rate = 25, .looping = true, .lifetime = 0.12f, .size = {0.4f, 0.6f}, .spin = 300, .followsEmitter = true});
    return effect;
}

Object& addMagicBolt(Object& parent, Color color) {
    const Color glow = shining(color);
    // The ball is the root of the bolt and keeps its own name. It is given the plain `color`,
    // because it calls `shining` itself and a second pass would wash the colour out further.
    Object& effect = addEnergyBall(parent, color);
    addEmitter(effect, "Halo", Sprite::Glow,
               {.rate = 30,
                .looping = true,
                .lifetime = 0.1f,
                .size = 1.8f,
                .color = glow.withAlpha(0.5f),
                .followsEmitter = true},
               Blend::Additive);
    // Left in the air as the ball flies, so that from behind it draws a line to where it goes.
    addEmitter(effect, "Stream", Sprite::Glow,
               {.rate = 160,
                .looping = true,
                .lifetime = {0.8f, 1.2f},
                .speed = 0.3f,
                .spread = 180,
                .size = 0.8f,
                .growth = -0.5f,
                .color = glow,
                .endColor = color,
                .fadeOut = 0.8f},
               Blend::Additive);
    addEmitter(effect, "Motes", Sprite::Star,
               {.rate = 40,
                .looping = true,
                .lifetime = {0.5f, 0.9f},
                .speed = {0.5f, 1.5f},
                .spread = 180,
                .drag = 2,
                .size = {0.12f, 0.22f},
                .spin = 200,
                .color = kWhiteHot,
                .endColor = glow});
    // Hung on `parent` and not on the ball, so it does not fly along when the ball is moved, and
    // the caller gets no reference to it.
    addSparkleBurst(parent, color);
    return effect;
}

// The length is fixed here, in the end point of both lines and in the place of the flare; a beam
// that is to change its reach later needs all three changed.
Object& addMagicLaser(Object& parent, Color color, float length) {
    const Color glow = shining(color);
    Object& effect = parent.addChild("MagicLaser");
    const auto beam = [&](const char* name, float near, float far, Color tint, Blend blend) {
        auto& line = effect.addChild(name).add<LineRenderer>(RibbonStyle{near, far, tint, tint},
                                                             materialOf(Sprite::Band, blend));
        // The points are in the effect's own space, from its origin straight ahead, so the beam
        // turns and moves with its parent. Read as world positions they would start at the world's
        // origin.
        line.worldSpace = false;
        line.points = {{}, {0, 0, length}};
    };
    // Seen from behind him the beam is short on the screen, from his raised hand down to the middle of the view. It
    // reads by narrowing there as it goes off, since it widens less than the distance shrinks it, by a white-hot
    // core in a glow of its own colour that a bright street does not wash out, and by a light at the hand small
    // enough to leave it in sight.
    beam("Glow", 0.14f, 0.4f, glow.withAlpha(0.9f), Blend::Alpha);
    // About a third as wide as the glow at both ends, so a coloured rim stays visible on either
    // side along the whole beam.
    beam("Core", 0.045f, 0.14f, kWhiteHot, Blend::Additive);
    addEmitter(
        effect, "Hand", Sprite::Glow,
        {.rate = 20, .looping = true, .lifetime = 0.15f, .size = {0.3f, 0.4f}, .color = glow, .followsEmitter = true},
        Blend::Additive);
    // Where it strikes: a glow as wide as a man is tall, a white flicker in it, and sparks that splash back.
    Object& end = effect.addChild("Flare", {0, 0, length});
    addEmitter(end, "Glow", Sprite::Glow,
               {.rate = 30,
                .looping = true,
                .lifetime = 0.15f,
                .size = {1.6f, 2.1f},
                .color = glow.withAlpha(0.8f),
                .followsEmitter = true});
    addEmitter(end, "Flicker", Sprite::Flash,
               {.rate = 25,
                .looping = true,
                .lifetime = 0.12f,
                .size = {0.9f, 1.3f},
                .spin = 300,
                .color = kWhiteHot,
                .followsEmitter = true},
               Blend::Additive);
    // Thrown back toward the hand. A spread of 80 stays short of the 90 at which sparks would run
    // along or into a surface struck head-on, and the negative rise then pulls them down.
    addEmitter(end, "Sparks", Sprite::Star,
               {.rate = 60,
                .looping = true,
                .axis = -kForward,
                .lifetime = {0.4f, 0.7f},
                .speed = {3, 7},
                .spread = 80,
                .rise = -8,
                .size = {0.2f, 0.35f},
                .spin = 200,
                .color = kWhiteHot,
                .endColor = glow});
    return effect;
}

Object& addMagicStorm(Object& parent, Color color) {
    const Color glow = shining(color);
    // Plays once: one ring at the start and about six more at 2.5 a second over 2.4, the last of
    // them gone at about 3.3.
    Object& effect = addEmitter(parent, "MagicStorm", Sprite::Ring,
                                {.burst = 1,
                                 .rate = 2.5f,
                                 .duration = 2.4f,
                                 .axis = kUp,
                                 .lifetime = 0.9f,
                                 .speed = 0.1f,
                                 .size = 1.5f,
                                 .growth = 9,
                                 .facing = Emitter,
                                 .color = glow,
                                 .fadeOut = 1});
    // Stops giving out sparks at 2.2, and the longest-lived last 1.1 more, so they end together
    // with the rings at 3.3. Change one duration and the other should be looked at too.
    addEmitter(effect, "Sparks", Sprite::Star,
               {.rate = 40,
                .duration = 2.2f,
                .axis = kUp,
                .lifetime = {0.6f, 1.1f},
                .speed = {3, 7},
                .spread = 50,
                .rise = -6,
                .drag = 1.5f,
                .size = {0.2f, 0.4f},
                .spin = 200,
                .color = kWhiteHot,
                .endColor = glow});
    // Its glows climb between 1.2 and 3.5 and are gone by 2.9, so the column sinks away before the
    // rings and sparks do.
    addEmitter(effect, "Column", Sprite::Glow,
               {.rate = 26,
                .duration = 2.2f,
                .axis = kUp,
                .lifetime = {0.4f, 0.7f},
                .speed = {3, 5},
                .radius = 0.4f,
                .size = {0.6f, 1},
                .growth = 0.3f,
                .color = glow,
                .fadeIn = 0.2f});
    return effect;
}

}  // namespace umber::content::effects
