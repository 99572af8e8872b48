/*
 * Builds a small 3D set for a game mode and photographs it into a texture. The mode number indexes
 * both the card table and the shot table, so the two keep the same order and length. `artOf` looks
 * up the shot, and its template runs the shot's dress function on a fresh `Stage`, then calls
 * `finish` to turn the gathered scenery into meshes. The set goes to `makeIcon` with the shot's
 * camera and sky. Static props collect in one builder, while people and vehicles are objects of
 * their own under the root.
 */
#include "content/screens/mode_art.h"

#include "content/clips/fight_clips.h"
#include "content/clips/gun_clips.h"
#include "content/clips/movement_clips.h"
#include "content/clips/riding_clips.h"
#include "content/kit/palette.h"
#include "content/models/gadgets/gadget_models.h"
#include "content/models/people/cast.h"
#include "content/models/props/buildings.h"
#include "content/models/props/harbour.h"
#include "content/models/props/landmarks.h"
#include "content/models/props/plants.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "engine/animation/animator.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace umber::content {
namespace {

using namespace palette;
using cast::Squad;

constexpr ModeCard kCards[] = {
    {"STORY", "Missions in the open city"},       {"BATTLE ROYALE", "Drop in. Be the last of 25"},
    {"DEATHMATCH", "20 against 20 at the docks"}, {"PLAYGROUND", "Vehicles and gadgets to try"},
    {"DEATHMATCH", "20 against 20 at the docks"}, {"ZOMBIES", "Hold out, wave after wave"},
    {"ARENA", "You alone against fourteen"},
};

/// A film set. The camera stands before it, looking along +Z.
class Stage {
public:
    explicit Stage(Object& root) : root_(root) {}

    PropBuilder scenery;

    Object& mark(Vec3 position, float yaw) { return root_.addChild("Mark", position, euler(0, yaw, 0)); }
    void floor(Color color) { scenery.body.color(color).tile({}, {900, 900}); }
    // The camera looks along +Z, so the default yaw of 180 turns a prop's +Z side back towards it.
    // Height is fixed at 0; what stands higher goes straight into `scenery`.
    void put(const Prop& prop, float x, float z, float yaw = 180) { scenery.put(prop, {{x, 0, z}, yaw}); }

    // The picture is a still, so the animator is evaluated once by hand: `seconds` picks the
    // moment of the clip that is caught.
    Person actor(Object& place, const PersonModel& model, Clip clip, float seconds = 0.2f) {
        const Person person = addPerson(place, model);
        person.root.add<Animator>(controllerPlaying(std::move(clip))).evaluate(seconds);
        return person;
    }
    void gunman(Vec3 position, float yaw, const PersonModel& model, WeaponModel weapon) {
        const Person person = actor(mark(position, yaw), model, clips::aim(holdOf(weapon)));
        addWeapon(addHandSocket(person, kRightSide, "Socket"), weapon);
    }

    void street(std::initializer_list<Facade> facades) {
        floor(kAsphalt);
        scenery.body.color(kPaving).block({0, 0, 16}, {200, 0.14f, 10});
        // Centres the row on x = 0 with the houses 12 apart: five facades start at -6 * 4 = -24
        // and end at 24.
        float x = -6.f * (facades.size() - 1);
        for (const Facade facade : facades) {
            put(props::townBuilding({.plan = {12, 10},
                                     .storeys = 1 + int(facade) % 3,
                                     .facade = facade,
                                     .seed = std::uint32_t(facade)}),
                x, 22);
            put(props::streetLamp(), x + 3.4f, 12);
            x += 12;
        }
    }

    // Comes last, as scenery put down after `build` gets no mesh here.
    void finish() {
        const MaterialPtr material = sceneryMaterial();
        const Prop whole = scenery.build();
        for (const MeshPtr& mesh : {whole.body, whole.detail})
            root_.addChild("Scenery").add<MeshRenderer>(mesh, material);
    }

private:
    Object& root_;
};

void story(Stage& stage) {
    stage.street({Facade::Mint, Facade::Coral, Facade::RedBrick, Facade::Ochre, Facade::Cream});
    stage.put(props::tower({16, 16}, 14, Facade::BlueGlass, 3), 6, 70);
    addCar(stage.mark({-0.6f, 0, 3.2f}, 140), CarKind::Roadster);
    addCar(stage.mark({6, 0, 7}, 250), CarKind::Police);
    stage.actor(stage.mark({0.3f, 0, 0}, 195), cast::hero(0), clips::idleProud());
}

void royale(Stage& stage) {
    stage.floor(kSea);
    stage.scenery.body.color(kSand)
        .smooth()
        .ellipsoid({0, -2, 70}, {75, 4, 50}, 20)
        .color(kGrass)
        .ellipsoid({0, -2, 76}, {64, 7, 42}, 20);
    // `i * 5 % 13` scatters the trees in depth without chance: the first four stand at z = 56, 61,
    // 66 and 58. Pines take the even places and palms the odd.
    for (int i = 0; i < 14; ++i)
        stage.scenery.put(i % 2 ? props::palmTree(i) : props::pineTree(i), {{i * 7.f - 46, 1.5f, 56.f + i * 5 % 13}});
    stage.scenery.put(props::lighthouse(), {{24, 3, 84}});
    // The loading screen covers the picture to the screen's shape, and its logo stands at the top left: the plane
    // flies off to the right, clear of both the logo and the canopy, and the jumper is far enough off for the whole
    // canopy to show at 21:9 and on the tall mode tile.
    addAeroplane(stage.mark({52, 39, 114}, 104));
    Object& jumper = stage.mark({0, 12.2f, 6}, 200);
    stage.actor(jumper, cast::hero(1), clips::parachute());
    addParachute(jumper);
}

void deathmatch(Stage& stage) {
    stage.floor(kConcrete);
    // Two layers of six. Container 8 is in column 2 of the upper layer: x = 2 * 6.3 - 17 = -4.4, y
    // = 2.6, z = 12, paint 1. It stands on container 2, six places before it, and with seven
    // paints those two can't share a paint index.
    for (int i = 0; i < 12; ++i)
        stage.scenery.put(props::container(props::kContainerPaints[i % 7]),
                          {{i % 6 * 6.3f - 17, i / 6 * 2.6f, 12.f + i % 2}, 0});
    stage.put(props::gantryCrane(kYellow), 3, 46, 120);
    stage.put(props::crateStack(), -4, 4);
    stage.gunman({0.3f, 0, 0}, 215, cast::soldier(Squad::Blue), WeaponModel::AssaultRifle);
    stage.gunman({-0.75f, 0, 2}, 150, cast::soldier(Squad::Blue), WeaponModel::Carbine);
    stage.gunman({4, 0, 4}, 255, cast::soldier(Squad::Red), WeaponModel::Bullpup);
}

void playground(Stage& stage) {
    stage.floor(kShallows);
    stage.scenery.body.color(kSand).block({}, {200, 0.02f, 36});
    // The position doubles as the seed. Adding 20 keeps it positive for the unsigned cast: -13
    // gives 7 and 2.6 gives 22.
    for (const float x : {-13.f, -7.f, 2.6f, 9.f}) stage.put(props::palmTree(std::uint32_t(x + 20)), x, 13);
    stage.put(props::parasol(kRed), -5, 6);
    addHelicopter(stage.mark({-0.5f, 6.2f, 17}, 235));
    const BikeModel bike = addBike(stage.mark({0.1f, 0, 0.4f}, 208), BikeKind::SportsBike);
    stage.actor(*bike.seat, cast::hero(2), clips::sitAstride(seatingOf(bike)));
}

void zombies(Stage& stage) {
    stage.street({Facade::BrownStone, Facade::Ochre, Facade::RedBrick, Facade::BrownStone, Facade::Cream});
    constexpr Vec3 kHorde[] = {{0.1f, 0, -0.3f}, {-0.9f, 0, 1.8f}, {1.1f, 0, 2.4f},
                               {-3, 0, 3.5f},    {3.6f, 0, 4},     {-5.5f, 0, 6}};
    // Each zombie is caught 0.37 seconds further into the walk than the one before and turned 9
    // degrees less, so that the horde does not walk in step.
    for (int i = 0; i < std::ssize(kHorde); ++i)
        stage.actor(stage.mark(kHorde[i], 195.f - i * 9), cast::zombie(i % cast::kZombieCount), clips::zombieWalk(),
                    i * 0.37f);
}

void arena(Stage& stage) {
    stage.floor(kGrass);
    // Each tier is one unit further back and 0.6 higher, from 1.2 up to 6. Tiers 2, 5 and 8 are
    // `kSnow`, the others below 5 `kRed`, and 6 and 7 `kBlue`.
    for (int tier = 0; tier < 9; ++tier)
        stage.scenery.body.color(tier % 3 == 2 ? kSnow
                                 : tier < 5    ? kRed
                                               : kBlue)
            .block({0, 0, 20.f + tier}, {120, 1.2f + tier * 0.6f, 1});
    for (const float x : {-16.f, 2.5f, 18.f}) stage.put(props::floodlight(13), x, 31);
    stage.put(props::signboard(Sign::Arena, 9, 2.6f), 0, 17);
    stage.put(props::concreteBarrier(), -3.5f, 4);
    stage.put(props::barrelRow(kOrange), 4, 5);
    stage.gunman({0.15f, 0, 0}, 205, cast::hero(0), WeaponModel::Minigun);
}

struct Shot {
    void (*dress)(Stage&);
    Pose eye{{0, 0.9f, -3.9f}, euler(-3, 0, 0)};
    bool dusk = false;
};

// Royale brings its own eye, 14.5 up and rolled by 6 degrees, because its jumper hangs at 12.2,
// far above the default eye at 0.9.
const Shot kShots[] = {
    {story},      {royale, {{0, 14.5f, -6}, euler(0, 0, -6)}},
    {deathmatch}, {playground},
    {deathmatch}, {.dress = zombies, .dusk = true},
    {arena},
};

TexturePtr artOf(int mode, IVec2 size, TextureFilter filter) {
    // `mode` must be from 0 to 6.
    const Shot& shot = kShots[mode];
    // The lambda can run after `artOf` has returned, so it keeps the function pointer by value.
    const Template set("ModeArt", [dress = shot.dress](Object& root) {
        Stage stage(root);
        dress(stage);
        stage.finish();
    });
    return makeIcon(set, {.size = size,
                          .fieldOfView = 48,
                          .eye = shot.eye,
                          .atmosphere = shot.dusk ? Atmosphere::dusk() : Atmosphere::day(),
                          .sky = true},
                    filter);
}

}  // namespace

std::span<const ModeCard> modeCards() {
    return kCards;
}

TexturePtr modeArt(int mode, IVec2 size) {
    return artOf(mode, size, TextureFilter::Mipmapped);
}

TexturePtr screenModeArt(int mode) {
    return artOf(mode, {1280, 720}, TextureFilter::Linear);
}

}  // namespace umber::content
