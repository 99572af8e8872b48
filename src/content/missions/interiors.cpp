/*
 * Builds three furnished rooms, a house, a gym and a club, each as one object with its pieces as
 * children. Each builder first makes the shared shell at the origin it is given, then hangs its
 * furniture on it, and returns the room together with that origin. The origin is applied once, to
 * the room, so the coordinates below are metres within the room: the floor's surface is y = 0, the
 * door is on the -Z wall and most furniture stands toward +Z. What is drawn and what is solid are
 * given separately, so moving a solid piece means changing both its boxes and its collider.
 */
#include "content/missions/interiors.h"

#include "content/clips/movement_clips.h"
#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/people/cast.h"
#include "content/models/people/person.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/player/control/third_person_user_control.h"
#include "game/world/missions/mission_utilities.h"

namespace umber::content {
namespace {

constexpr Vec3 kRoom{14, 4, 12};  ///< Metres: width, height, depth.
// The walls are centred on the bounds of `kRoom`, so half of this thickness stands inside: the
// clear floor is 13.7 by 11.7 m, with inner faces at x = ±6.85 and z = ±5.85.
constexpr float kWall = 0.3f;

/// The shell: floor, four walls with a skirting and a ceiling that throws no shadow, so that the sun lights it.
Object& addShell(Vec3 origin, const char* name, Color floor, Color walls, Color trim) {
    Object& room = Object::create(name);
    room.setPosition(origin);
    MeshBuilder b;
    // `MeshBuilder::box` takes the centre first and then the size. Centred at -0.1 and 0.2 thick,
    // the slab has its top at exactly y = 0, which the furniture is measured from.
    b.color(floor).box({0, -0.1f, 0}, {kRoom.x, 0.2f, kRoom.z});
    b.color(walls);
    b.box({0, kRoom.y / 2, kRoom.z / 2}, {kRoom.x, kRoom.y, kWall});
    b.box({0, kRoom.y / 2, -kRoom.z / 2}, {kRoom.x, kRoom.y, kWall});
    b.box({kRoom.x / 2, kRoom.y / 2, 0}, {kWall, kRoom.y, kRoom.z});
    b.box({-kRoom.x / 2, kRoom.y / 2, 0}, {kWall, kRoom.y, kRoom.z});
    b.color(trim);
    // The skirting is set in by 0.2 so that its back meets the wall's inner face: centred at z =
    // 5.8 and 0.1 deep, it spans 5.75 to 5.85. A change to `kWall` has to move it too.
    b.box({0, 0.08f, kRoom.z / 2 - 0.2f}, {kRoom.x, 0.16f, 0.1f});
    b.box({0, 0.08f, -kRoom.z / 2 + 0.2f}, {kRoom.x, 0.16f, 0.1f});
    b.box({kRoom.x / 2 - 0.2f, 0.08f, 0}, {0.1f, 0.16f, kRoom.z});
    b.box({-kRoom.x / 2 + 0.2f, 0.08f, 0}, {0.1f, 0.16f, kRoom.z});
    // The way out, on the near wall.
    b.color(palette::kWood.shaded(0.6f)).box({0, 1.1f, -kRoom.z / 2 + 0.2f}, {1.4f, 2.2f, 0.12f}, 0.03f);
    room.add<MeshRenderer>(b.build());
    // The ceiling needs a renderer of its own because the shadow switch works on a whole renderer,
    // and the walls share theirs with the floor.
    MeshBuilder ceiling;
    ceiling.color(walls.shaded(1.1f)).box({0, kRoom.y + 0.1f, 0}, {kRoom.x, 0.2f, kRoom.z});
    room.addChild("Ceiling").add<MeshRenderer>(ceiling.build()).castShadows = false;
    // `BoxCollider` takes the size first and then the centre, the reverse of `MeshBuilder::box`.
    // This one matches the floor slab.
    room.add<BoxCollider>(Vec3(kRoom.x, 0.2f, kRoom.z), Vec3(0, -0.1f, 0));
    room.setTag("ground");
    // These repeat the four wall boxes drawn above and have to follow any change there. They sit
    // on children, so the "ground" tag is set on the object with the floor's collider and not on
    // theirs.
    for (const auto& [size, centre] : {std::pair{Vec3(kRoom.x, kRoom.y, kWall), Vec3(0, kRoom.y / 2, kRoom.z / 2)},
                                      std::pair{Vec3(kRoom.x, kRoom.y, kWall), Vec3(0, kRoom.y / 2, -kRoom.z / 2)},
                                      std::pair{Vec3(kWall, kRoom.y, kRoom.z), Vec3(kRoom.x / 2, kRoom.y / 2, 0)},
                                      std::pair{Vec3(kWall, kRoom.y, kRoom.z), Vec3(-kRoom.x / 2, kRoom.y / 2, 0)}})
        room.addChild("Wall").add<BoxCollider>(size, centre);
    return room;
}

// Draws one piece in room coordinates, since the child is given no position of its own. `draw`
// runs before this returns, so it may be a temporary. A piece gets at most one solid box; with
// `solidSize` left out its x is zero and no collider is added, so the piece can be walked through.
void addFurniture(Object& room, const char* name, const std::function<void(MeshBuilder&)>& draw, Vec3 solidSize = {},
                  Vec3 solidCentre = {}) {
    MeshBuilder b;
    draw(b);
    Object& piece = room.addChild(name);
    piece.add<MeshRenderer>(b.build());
    if (solidSize.x > 0) piece.add<BoxCollider>(solidSize, solidCentre);
}

}  // namespace

// The sofa and the bed are solid; the other pieces are only drawn.
Interior addHouseInterior(Vec3 origin) {
    Object& room = addShell(origin, "HouseInterior", palette::kWood, palette::kCream, palette::kWood.shaded(0.7f));
    addFurniture(room, "Sofa", [](MeshBuilder& b) {
        b.color(palette::kTeal).box({-4, 0.25f, 4.6f}, {3.2f, 0.5f, 1}, 0.08f);
        b.color(palette::kTeal.shaded(0.85f)).box({-4, 0.75f, 5.05f}, {3.2f, 0.7f, 0.25f}, 0.08f);
        b.color(palette::kTeal.shaded(0.9f)).box({-5.5f, 0.55f, 4.6f}, {0.25f, 0.5f, 1}, 0.06f);
        b.color(palette::kTeal.shaded(0.9f)).box({-2.5f, 0.55f, 4.6f}, {0.25f, 0.5f, 1}, 0.06f);
    }, {3.2f, 1, 1.2f}, {-4, 0.5f, 4.7f});
    addFurniture(room, "Table", [](MeshBuilder& b) {
        b.color(palette::kWood.shaded(0.8f)).box({-4, 0.4f, 2.6f}, {1.8f, 0.08f, 0.9f}, 0.02f);
        // The colour set for the table top stays in force, so the legs share it. They reach y =
        // 0.4, a little into the top, which begins at 0.36, so no gap shows.
        for (const float x : {-4.8f, -3.2f})
            for (const float z : {2.25f, 2.95f}) b.box({x, 0.2f, z}, {0.08f, 0.4f, 0.08f});
    });
    addFurniture(room, "Rug", [](MeshBuilder& b) { b.color(palette::kCoral).box({-4, 0.01f, 3}, {4, 0.02f, 3}); });
    addFurniture(room, "Bed", [](MeshBuilder& b) {
        b.color(palette::kWood.shaded(0.7f)).box({4.5f, 0.25f, 3.5f}, {2.2f, 0.5f, 3}, 0.05f);
        b.color(kWhite).box({4.5f, 0.58f, 3.6f}, {2, 0.16f, 2.7f}, 0.06f);
        b.color(kWhite).box({4.5f, 0.72f, 4.7f}, {1.4f, 0.16f, 0.5f}, 0.07f);
        b.color(palette::kWood.shaded(0.6f)).box({4.5f, 0.9f, 5.05f}, {2.2f, 1.3f, 0.12f}, 0.03f);
    }, {2.2f, 0.8f, 3}, {4.5f, 0.4f, 3.5f});
    // The blanket is left in a heap at the foot until somebody sleeps in the bed, which makes it.
    addFurniture(room, "Blanket", [](MeshBuilder& b) {
        b.color(palette::kNavy).box({4.4f, 0.7f, 2.45f}, {2.1f, 0.26f, 0.7f}, 0.1f);
        b.color(palette::kNavy.shaded(0.85f)).box({4.7f, 0.88f, 2.6f}, {1.3f, 0.2f, 0.5f}, 0.1f);
    });
    addFurniture(room, "MadeBlanket", [](MeshBuilder& b) {
        b.color(palette::kNavy).box({4.5f, 0.66f, 3.25f}, {2.1f, 0.1f, 2.1f}, 0.04f);
        b.color(kWhite).box({4.5f, 0.7f, 4.25f}, {2.0f, 0.1f, 0.3f}, 0.04f);
    });
    // Both states of the blanket are built at once as separate children, so that either can be
    // shown without building a mesh. The lookup goes by name and has to come after the piece is
    // added.
    room.findChild("MadeBlanket")->hide();
    addFurniture(room, "Lamp", [](MeshBuilder& b) {
        b.color(palette::kCharcoal).cylinder({5.9f, 0, 1.5f}, {5.9f, 1.6f, 1.5f}, 0.03f, 8);
        b.color(palette::kYellow).cylinder({5.9f, 1.5f, 1.5f}, {5.9f, 1.85f, 1.5f}, 0.25f, 12);
    });
    addFurniture(room, "Shelf", [](MeshBuilder& b) {
        b.color(palette::kWood).box({0, 1.2f, 5.7f}, {3, 2.4f, 0.4f}, 0.03f);
        const Color books[] = {palette::kRed, palette::kSky, palette::kYellow, palette::kLime, palette::kPurple};
        // The case is a solid box with its front at z = 5.5, so the books stick out to 5.425 to be
        // seen at all.
        for (int i = 0; i < 10; ++i) b.color(books[i % 5]).box({-1.2f + i * 0.26f, 1.55f, 5.55f}, {0.18f, 0.4f, 0.25f});
    });
    return {room, origin};
}

Interior addGymInterior(Vec3 origin) {
    Object& room = addShell(origin, "GymInterior", palette::kSlate, palette::kSteel.shaded(1.3f), palette::kRed);
    addFurniture(room, "Mats", [](MeshBuilder& b) {
        for (int i = 0; i < 3; ++i) b.color(i % 2 ? palette::kRed : palette::kCharcoal).box({-4.f + 4 * i, 0.02f, 2.6f}, {3, 0.04f, 2.4f});
        b.color(palette::kSky.shaded(0.6f)).box({0, 2, 5.8f}, {12, 2.4f, 0.08f});  // The mirror wall.
    });
    addFurniture(room, "CurlBench", [](MeshBuilder& b) {
        b.color(palette::kCharcoal).box({-4, 0.45f, 3.9f}, {1.2f, 0.15f, 0.5f}, 0.04f);
        b.color(palette::kSteel).box({-4, 0.2f, 3.9f}, {0.1f, 0.4f, 0.1f});
        for (const float x : {-4.6f, -3.4f}) b.color(palette::kCharcoal).cylinder({x, 0.12f, 4.4f}, {x + 0.01f, 0.12f, 4.7f}, 0.12f, 10);
    });
    addFurniture(room, "PressRack", [](MeshBuilder& b) {
        b.color(palette::kSteel);
        for (const float x : {-1.2f, 1.2f}) b.box({x, 1.1f, 4}, {0.12f, 2.2f, 0.12f});
        b.color(palette::kSilver).cylinder({-1.6f, 1.5f, 4}, {1.6f, 1.5f, 4}, 0.03f, 8);
        // The plates begin at x = ±1.4, just where the rack's collider, 2.8 wide, ends; the posts
        // lie within it.
        for (const float x : {-1.45f, 1.45f}) b.color(palette::kCharcoal).cylinder({x - 0.05f, 1.5f, 4}, {x + 0.05f, 1.5f, 4}, 0.3f, 14);
    }, {2.8f, 2.2f, 0.4f}, {0, 1.1f, 4});
    addFurniture(room, "Treadmill", [](MeshBuilder& b) {
        b.color(palette::kCharcoal).box({4, 0.12f, 2.2f}, {0.9f, 0.24f, 2}, 0.05f);
        b.color(palette::kSteel).box({4, 0.7f, 3.2f}, {0.9f, 1.2f, 0.1f});
        b.color(palette::kRed).box({4, 1.3f, 3.2f}, {0.7f, 0.25f, 0.3f}, 0.05f);
    });
    auto& gym = room.add<GymController>();
    // The order counts for whoever indexes the list: 0 is at the curl bench, 1 at the press rack,
    // 2 at the treadmill. As children, the stations move with the room.
    for (const float x : {-4.f, 0.f, 4.f}) gym.exercisePositions.push_back(room.addChild("Station", {x, 0, 2}));
    return {room, origin};
}

Interior addClubInterior(Vec3 origin) {
    Object& room = addShell(origin, "ClubInterior", palette::kCharcoal, palette::kNavy.shaded(0.6f), palette::kPink);
    addFurniture(room, "DanceFloor", [](MeshBuilder& b) {
        const Color tiles[] = {palette::kPink, palette::kSky, palette::kPurple, palette::kLime};
        // The tiles are 1.45 wide on a 1.5 grid, which leaves 5 cm of dark floor between them.
        // Neighbours along x or z differ by one in `x + z`, so they never share a colour.
        for (int x = 0; x < 6; ++x)
            for (int z = 0; z < 4; ++z) b.color(tiles[(x + z) % 4]).box({-3.75f + x * 1.5f, 0.02f, -2.25f + z * 1.5f}, {1.45f, 0.04f, 1.45f});
    });
    addFurniture(room, "Bar", [](MeshBuilder& b) {
        b.color(palette::kWood.shaded(0.5f)).box({0, 0.55f, 4.6f}, {6, 1.1f, 0.8f}, 0.05f);
        b.color(palette::kGold).box({0, 1.12f, 4.6f}, {6.1f, 0.06f, 0.9f});
        const Color bottles[] = {palette::kLime, palette::kCoral, palette::kSky, palette::kYellow};
        for (int i = 0; i < 12; ++i) b.color(bottles[i % 4]).cylinder({-2.6f + i * 0.47f, 1.5f, 5.6f}, {-2.6f + i * 0.47f, 1.85f, 5.6f}, 0.07f, 8);
        b.color(palette::kWood.shaded(0.4f)).box({0, 1.5f, 5.75f}, {6, 0.06f, 0.4f});
    }, {6, 1.1f, 0.8f}, {0, 0.55f, 4.6f});
    addFurniture(room, "Speakers", [](MeshBuilder& b) {
        for (const float x : {-6.f, 6.f}) {
            b.color(palette::kCharcoal).box({x, 1, 4.5f}, {1, 2, 1}, 0.05f);
            b.color(palette::kSteel).cylinder({x, 1.4f, 4}, {x, 1.4f, 3.98f}, 0.3f, 14);
            b.color(palette::kSteel).cylinder({x, 0.6f, 4}, {x, 0.6f, 3.98f}, 0.2f, 12);
        }
    });
    // The one whom the story sends the player to ask; the bar had nobody behind it.
    Object& bartender = room.addChild("Bartender", {0, 0, 5.2f});
    bartender.setRotation(euler(0, 180, 0));
    addPerson(bartender, cast::pedestrian(5), "Figure");
    bartender.add<Animator>(controllerPlaying(clips::idle()));
    // Unlike the furniture, the ball is placed by its object and its sphere is drawn around the
    // local origin, so the sparkles added to the same object share its centre.
    Object& ball = room.addChild("DiscoBall", {0, 3.4f, 0});
    effects::addSparkleBurst(ball, palette::kPink);
    MeshBuilder disco;
    disco.color(palette::kSilver).sphere({}, 0.4f, 10);
    ball.add<MeshRenderer>(disco.build());
    return {room, origin};
}

}  // namespace umber::content
