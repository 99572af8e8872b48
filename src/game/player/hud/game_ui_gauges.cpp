#include "engine/ui/graphics.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/map_view.h"
#include "game/vehicles/driving/drivetrain.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {
namespace {

constexpr Color kForwardGear = Color::hex(0x52d669);
constexpr Color kReverseGear = Color::hex(0xff5148);
constexpr float kRevsPerSpeed = 90;

void showGear(ui::Label& label, int gear, bool neutral) {
    const bool reverse = gear <= 0;
    label.setText(neutral ? "N" : reverse ? "R" : std::to_string(gear));
    label.color = neutral ? kWhite : reverse ? kReverseGear : kForwardGear;
}

}  // namespace

void GameUI::ShowBigMap(bool active) {
    GlobalConstant::isPause = active;
    mapUI.bigMapView->center = curPosBigMap;
    panels.bigMap->setActive(active);
    panels.miniMap->setActive(!active);
}

void GameUI::MapSize(float value) {
    mapUI.bigMapView->setReach(mapUI.bigMapView->reach() + value);
}

// A player who is put away, as he is aboard the aeroplane, is wherever the camera is.
void GameUI::ShowMiniMapUI() {
    const Object& camera = PlayerCamera::Instance->object();
    const Object& shown = player->isActiveInScene() ? *player : camera;
    mapUI.playerIcon->setPose(shown.position(), euler(0, yawOf(shown.forward()), 0));
    mapUI.miniMapView->center = shown.position();
    mapUI.miniMapView->heading = yawOf(camera.forward());
}

void GameUI::ShowVehicleUI() {
    const Ref<Object> target = PlayerCamera::Instance->target;
    AIVehicleComponent = target ? target->getInParents<AIVehicle>() : nullptr;
    if (!AIVehicleComponent) return;
    const float speed = AIVehicleComponent->vehicleSpeed;
    vehicleUI.speedText->setText(std::to_string(int(std::abs(speed))));

    // A car without a gearbox has one gear each way and revs with its speed.
    const auto* drive = AIVehicleComponent->get<Drivetrain>();
    const bool manual = drive && !drive->isAutomatic();
    gearst = drive ? drive->currentGear : speed > 0;
    showGear(*vehicleUI.gearText, gearst, manual ? drive->NeutralGear : std::abs(speed) <= 1);
    const float rpm = drive ? drive->motorRPM : std::abs(speed) * kRevsPerSpeed;
    thisAngle = std::clamp(rpm / 20 - 175, -180.f, 90.f);
    vehicleUI.tachometerNeedle->object().setLocalRotation(euler(0, 0, -thisAngle));
    // A gearbox's shift power is the bar's length; a gentle car's nitro fills the bar itself.
    if (drive) vehicleUI.barShiftGUI->setFill(1);
    vehicleUI.barShiftGUI->object().setLocalScale({drive ? drive->powerShift / 100 : 1, 1, 1});
}

}  // namespace umber
