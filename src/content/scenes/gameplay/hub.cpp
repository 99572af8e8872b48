#include "content/effects/effects.h"
#include "content/maps/island/island_layout.h"
#include "content/models/gadgets/gadget_models.h"
#include "content/scenes/gameplay/features.h"
#include "content/templates/vehicles/vehicle_templates.h"
#include "content/theme/theme.h"
#include "engine/physics/collider.h"
#include "engine/render/picture.h"
#include "game/core/layers.h"
#include "game/world/modes/feature_hub.h"

namespace umber::content {
using namespace theme;
namespace {

using Kind = PlayerCamera::DetailType;

/// One task: where it starts and ends, what it is done with, and what it pays.
struct Task {
    Kind kind;
    Vec2 start, finish;  ///< (X, Z) at the resort.
    float startYaw;      ///< Degrees that the vehicle faces.
    int cash;
    float finishRadius = 4;  ///< Metres.
};

// Round the resort's road and out over the lagoon, each task leading to the next one's start.
const Task kTasks[] = {
    {Kind::Bike, {-5, -236}, {58, -196}, 90, 150},
    {Kind::Car, {65, -186}, {2, -172}, 0, 200, 5},
    {Kind::Skateboard, {-26, -167}, {-58, -206}, 270, 150},
    {Kind::Glider, {-20, -205}, {30, -200}, 90, 250, 5},
    // Across the lagoon to its far beach, where the player steps off onto the sand.
    {Kind::Boat, {104, -211}, {212, -212}, 90, 300, 7},
};

/// Metres above the ground at which a point of that kind sits; the boat's start is on the jetty.
Vec3 placeOf(Kind kind, Vec2 at, bool start) {
    if (kind == Kind::Boat && start) return {at.x, islandLayout().resort.jettyHeight, at.y};
    return island::onGround(at);
}

Template vehicleOf(Kind kind) {
    switch (kind) {
        case Kind::Bike: return bikeTemplate(BikeKind::SportsBike, {.paint = palette::kRed});
        case Kind::Car: return carTemplate(CarKind::Roadster, {.paint = palette::kYellow});
        case Kind::Boat: return bikeTemplate(BikeKind::Boat);
        default: return {};
    }
}

Template pictureOf(Kind kind) {
    switch (kind) {
        case Kind::Glider: return {"Glider", [](Object& o) { addGlider(o); }};
        case Kind::Skateboard: return {"Skateboard", [](Object& o) { addSkateboard(o); }};
        default: return vehicleOf(kind);
    }
}

FeaturePoint& addPoint(Object& parent, const Task& task, bool start, const Sprite& reward) {
    Object& point = parent.addChild(start ? "TaskStart" : "TaskEnd", placeOf(task.kind, start ? task.start : task.finish, start));
    point.setLayer(layers::kTaskPoint);
    const float radius = start ? 2.2f : task.finishRadius;
    point.add<SphereCollider>(radius, Vec3(0, 1, 0)).setTrigger(true);
    effects::addMarkerColumn(point, start ? palette::kYellow : palette::kLime, radius * 0.6f, start ? 3.f : 6.f);
    auto& feature = point.add<FeaturePoint>();
    feature.type = task.kind;
    feature.IsCompleted = !start;
    feature.reward = {.Icon = reward, .CashReward = task.cash};
    return feature;
}

TaskEnd& addTaskEnd(const Hud& hud) {
    const Builder close = closeButton("btnTaskClose");
    const Builder panel = modal("TaskEndPanel", "TASK COMPLETE", close, 760).hidden();
    close.hides(panel);
    auto& end = panel.attach<TaskEnd>();
    panel.with({
        picture().size(300, 220).bind(end.icon),
        row({picture(cashSprite()).size(56), title("").textSize(70).color(kAccent).bind(end.cashText)}).gap(12),
        paragraph(end.nextTask).bind(end.nextText),
        button("btnTaskNext", "CONTINUE", Style::Primary, "skip-next").key(Key::Return).hides(panel),
    });
    hud.screens.add(panel);
    return end;
}

}  // namespace

void addHub(const Gameplay& scene) {
    addGadgets(scene);
    Object& root = Object::create("FeatureHub");
    auto& hub = root.add<FeatureHub>();
    Object& start = root.addChild("PlayerStart");
    start.setPose(islandLayout().resort.playerStart);
    hub.playerTransform = start;
    hub.End = addTaskEnd(scene.hud);
    Object& points = root.addChild("TaskPoints");
    for (const Task& task : kTasks) {
        const Sprite reward(makeIcon(pictureOf(task.kind), {.size = {320, 240}}));
        FeaturePoint& begin = addPoint(points, task, true, reward);
        if (const Template vehicle = vehicleOf(task.kind)) {
            // Beside the point, and under it until the task takes it.
            const Vec3 side = euler(0, task.startYaw, 0) * Vec3(-3, 0, 0);
            Vec3 at = begin.object().position() + side;
            if (task.kind == Kind::Boat) at = {at.x, islandLayout().resort.boatStart.position.y, at.z + 1.5f};
            begin.component = instantiate(vehicle, at, euler(0, task.startYaw, 0), &begin.object());
        }
        hub.features.push_back(begin);
        hub.features.push_back(addPoint(points, task, false, reward));
    }
    scene.run(hub);
}

}  // namespace umber::content
