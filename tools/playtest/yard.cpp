/*
 * Builds a walled yard in code: blocks with a navigation mesh baked from them, falling crates, a
 * fire, a patrolling walker and a free camera with touch controls. loadYard registers the builder
 * under a name and loads it; from then on the components' onFrame and the drop button drive the
 * scene.
 */
#include "yard.h"

#include "content/clips/movement_clips.h"
#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/models/people/cast.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/storage/prefs.h"

namespace umber::playtest {
namespace {

using namespace content;

struct Block {
    Vec3 center, size;
    Color color;
};

// The floor's top lies at y = 0 (-0.5 plus half of 1), and the walls and the plinth stand on it.
// The plinth's top is at 0.4 + 0.4 = 0.8, the height at which buildYard puts the brazier, so
// change the two together.
constexpr Block kBlocks[] = {
    {{0, -0.5f, 0}, {60, 1, 60}, palette::kPaving},         {{0, 1.2f, 9}, {18, 2.4f, 0.5f}, palette::kBrick},
    {{-9, 1.2f, 3}, {0.5f, 2.4f, 12}, palette::kBrick},     {{9, 1.2f, 3}, {0.5f, 2.4f, 12}, palette::kBrick},
    {{0, 0.4f, 1}, {2.4f, 0.8f, 2.4f}, palette::kConcrete},
};

void addBlocks() {
    NavSource walkable;
    for (const Block& block : kBlocks) {
        Object& object = Object::create("Block");
        object.setPosition(block.center);
        object.add<MeshRenderer>(MeshBuilder().color(block.color).box({}, block.size, 0.05f).build()).isStatic = true;
        // The same box serves collisions and the bake. Only these blocks go into the mesh, so
        // crates do not alter the walker's route.
        walkable.solids.push_back(object.add<BoxCollider>(block.size).solid());
    }
    Object::create("Navigation").add<NavSurface>(NavMesh::bake(walkable));
}

void dropCrate() {
    // Built once and shared by all crates; being static, it is usable in the lambda without a
    // capture.
    static const MeshPtr mesh = MeshBuilder().color(palette::kWood).box({}, Vec3(0.8f), 0.06f).build();
    const Template crate("Crate", [](Object& root) {
        root.add<MeshRenderer>(mesh);
        root.add<BoxCollider>(Vec3(0.8f));
        root.add<RigidBody>(20).interpolate = true;
    });
    // Scatters the crate up to 2 m around the centre, so it starts between y = 3 and 7, above the
    // 2.4 m walls and inside them.
    const Vec3 position = Vec3(-4.5f, 5, 5) + rng().insideUnitSphere() * 2.f;
    instantiate(crate, position, euler(rng().insideUnitSphere() * 180.f));
}

/// Walks to and fro past the fire, which it has to go round.
class Patrol : public Component {
    void onFrame() override {
        NavAgent& agent = require<NavAgent>();
        // Picks the end on the other side of x = 0 once no path is left: from x = -5 it heads for
        // 5. The straight line at z = 0.5 crosses the plinth, which spans z -0.2 to 2.2, hence the
        // detour.
        if (!agent.hasPath()) agent.setDestination({position().x < 0 ? 5 : -5, 0, 0.5f});
    }
};

void addWalker() {
    Object& walker = Object::create("Walker");
    walker.setPosition({-5, 0, 0.5f});
    addPerson(walker, cast::hero(0)).root.add<Animator>(controllerPlaying(clips::walk()));
    NavAgent& agent = walker.add<NavAgent>();
    agent.speed = clips::kWalkSpeed;
    agent.angularSpeed = 360;
    walker.add<Patrol>();
}

/// The stick slides it over the ground and a drag turns it.
class FreeCamera : public Component {
    void onFrame() override {
        object().setRotation(
            euler(object().eulerAngles() + Vec3(-input::axis("Mouse Y"), input::axis("Mouse X"), 0) * 2.f));
        // Forward is flattened so that looking down does not push the camera into the ground.
        const Vec3 wish =
            object().right() * input::axis("Horizontal") + flattened(object().forward()) * input::axis("Vertical");
        object().moveBy(wish * 6.f * time::delta());
    }
};

void addCameraAndControls() {
    Object& eye = Object::create("Camera");
    eye.setPose({1, 3.6f, -9}, euler(14, -6, 0));
    eye.add<Camera>();
    eye.add<FreeCamera>();

    using namespace theme;
    const Builder count = hudText("DROPPED 0").at(kTop, {0, -kEdge});
    // Holds a Ref to the label, since the handler runs long after this function has returned. The
    // count is kept in prefs and covers button presses only, not the eight crates dropped by
    // buildYard.
    const auto drop = [label = Ref<ui::Label>(count)] {
        dropCrate();
        prefs::setInt("CratesDropped", prefs::getInt("CratesDropped") + 1);
        label->setText("DROPPED " + std::to_string(prefs::getInt("CratesDropped")));
    };
    canvas("Controls")
        .with({lookArea(), stick(), count,
               fireButton("btnDrop", Sprite::icon("package-variant-closed"))
                   .at(kBottomRight, {-120, 120})
                   .onClick(eye, drop)});
}

void buildYard() {
    Object::create("Sky").add<Environment>();
    addBlocks();
    for (int crate = 0; crate < 8; ++crate) dropCrate();
    Object& brazier = Object::create("Brazier");
    brazier.setPosition({0, 0.8f, 1});
    effects::addFire(brazier);
    addWalker();
    addCameraAndControls();
}

}  // namespace

void loadYard() {
    // The scene has to be defined before it can be loaded by name, and both names must match.
    scenes::define({.name = "Yard", .build = buildYard});
    scenes::load("Yard");
}

}  // namespace umber::playtest
