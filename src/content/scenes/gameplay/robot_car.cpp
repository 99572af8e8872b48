/*
 * Lets the player turn into a car and back through two HUD buttons. A click only starts the
 * change; the events turnedIntoCar and turnedIntoRobot complete it by switching the player's
 * components, the return button and the control set. The player must already have DriveVehicle and
 * ThirdPersonUserControl, since both are fetched with require.
 */
#include "content/effects/effects.h"
#include "content/kit/palette.h"
#include "content/models/vehicles/robot.h"
#include "content/scenes/gameplay/features.h"
#include "content/templates/vehicles/vehicle_templates.h"
#include "content/theme/theme.h"
#include "game/core/host/game_controller.h"
#include "engine/animation/animator.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"
#include "game/vehicles/boarding/car_components.h"
#include "game/vehicles/boarding/drive_vehicle.h"

namespace umber::content {
namespace {

using G = GlobalConstant;

constexpr Color kRobotPaint = palette::kPurple;

/// The robot that stands in for the player or the car while one turns into the other, with sparks about it.
Object& addChangingRobot(Object& parent, RobotForm form) {
    Object& robot = addTransformingRobot(parent, kRobotPaint, form);
    robot.setName("Transforming");
    effects::addSparkleBurst(robot.addChild("Sparks", kUp), kRobotPaint);
    robot.hide();
    return robot;
}

}  // namespace

void addRobotCar(const Gameplay& scene) {
    Object& car = instantiate(Template("RobotCar", [](Object& root) {
        const CarModel model = buildCar(root, CarKind::Roadster, {.paint = kRobotPaint});
        auto& parts = root.require<CarComponents>();
        parts.actualCar = model.root;
        parts.dummyTrafmationCar = addChangingRobot(root, RobotForm::Folded);
        parts.posChar = model.entry;
    }));
    // The one car is built up front and kept hidden; whether it is active later tells the first
    // button that a change has already happened.
    car.hide();
    auto& parts = car.require<CarComponents>();
    Object& player = scene.player;
    auto& drive = player.require<DriveVehicle>();
    // The player's robot starts standing and the car's starts folded, matching the direction each
    // one animates in.
    drive.tranformationDummyCar = addChangingRobot(player, RobotForm::Standing);
    drive.carSpawnPos = player;
    parts.mutalkaChar = player;

    using namespace theme;
    const ui::Builder toCar = actionButton("btnToCar", "car", 120).with({actionLabel("CAR")});
    const ui::Builder toRobot = actionButton("btnToRobot", "account", 120).with({actionLabel("ME")}).hidden();
    // High enough over the jump button that its label stands clear of it.
    scene.hud.set(MainControls::Player)
        .add(scene.hud.underZone(zones::kRun, toCar).centeredAt(kBottomRight, {-150, 610}));
    // Belongs to the controls for cars but starts hidden, and is shown when turnedIntoCar fires.
    scene.hud.set(MainControls::Car).add(toRobot.centeredAt(kBottomRight, {-560, 420}));
    parts.transformationBtn = toRobot.object().get<ui::Button>();

    // Neither change hands the controls over by itself.
    toCar.onClick(drive, [&drive, &car, &parts, &player] {
        // The pending call covers the gap before the car becomes active, when a second tap would
        // otherwise start the change again.
        if (G::isOnVehicle || car.isActive() || drive.isCallPending("DelayCarActivation")) return;
        drive.carComponents = parts;
        // Read at each click, so the change uses whichever character is current then.
        drive.actualChar = player.require<ThirdPersonUserControl>().currentPlayer;
        drive.TransformToDrive();
        drive.tranformationDummyCar->require<Animator>().setTrigger("robot to car");
    });
    // The button's builder is a local, so the handler keeps a copy that outlives this function.
    drive.turnedIntoCar.subscribe(drive, [&drive, &car, toRobot] {
        drive.ComponentsStatus(false);
        toRobot.object().show();
        GameController::Instance->MyControl(MainControls::Car, car);
    });
    toRobot.onClick(parts, [&parts, &player] {
        parts.actualChar = player.require<ThirdPersonUserControl>().currentPlayer;
        parts.dummyTrafmationCar->require<Animator>().setTrigger("car to robot");
    });
    parts.turnedIntoRobot.subscribe(drive, [&drive, &player, toRobot] {
        toRobot.object().hide();
        drive.ComponentsStatus(true);
        // Keeps the heading and drops any tilt: angles of (12, 90, 5) become (0, 90, 0), so the
        // player stands upright.
        player.setRotation(euler(0, player.eulerAngles().y, 0));
        GameController::Instance->MyControl(MainControls::Player, player);
    });
}

}  // namespace umber::content
