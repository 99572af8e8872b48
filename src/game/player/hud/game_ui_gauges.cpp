#include "engine/ui/graphics.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/map_view.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {
namespace {

constexpr Color kForwardGear = Color::hex(0x52d669);
constexpr Color kReverseGear = Color::hex(0xff5148);

void showGear(ui::Label& label, const AIVehicle& vehicle) {
    const bool neutral = vehicle.automaticGear ? vehicle.vehicleSpeed <= 1 : vehicle.neutralGear;
    const bool reverse = vehicle.automaticGear ? vehicle.currentGear <= 0 : vehicle.currentGear == 0;
    label.setText(neutral ? "N" : reverse ? "R" : std::to_string(vehicle.currentGear));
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
    const AIVehicle& vehicle = *AIVehicleComponent;
    vehicleUI.speedText->setText(std::to_string(int(vehicle.vehicleSpeed)));
    gearst = vehicle.currentGear;
    showGear(*vehicleUI.gearText, vehicle);
    thisAngle = std::clamp(vehicle.motorRPM / 20 - 175, -180.f, 90.f);
    vehicleUI.tachometerNeedle->object().setLocalRotation(euler(0, 0, -thisAngle));
    vehicleUI.barShiftGUI->object().setLocalScale({vehicle.powerShift / 100, 1, 1});
}

}  // namespace umber
