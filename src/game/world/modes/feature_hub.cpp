/*
 * Leads the player through the points in `features`, one shown at a time. Touching a point boards
 * or leaves a vehicle, or switches a gadget on or off, and then calls NextLevel to show the
 * following point. An end point also opens the TaskEnd panel, which pays its cash.
 * `currentFeature` is the index of the next point to show, so it runs one ahead of the point on
 * screen.
 */
#include "game/world/modes/feature_hub.h"

#include "engine/physics/collider.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/data.h"
#include "game/core/profile/inventory.h"
#include "game/player/gadgets/glider_controller.h"
#include "game/services/ads_manager.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/input/game_control.h"
#include "game/world/modes/match_steps.h"

namespace umber {
namespace {

using Kind = PlayerCamera::DetailType;

bool isVehicleKind(Kind type) {
    return type == Kind::Bike || type == Kind::Car || type == Kind::Tank || type == Kind::Boat;
}

/// The gadget number that a point of that kind switches on, or -1.
int gadgetOf(Kind type) {
    if (type == Kind::Glider) return 2;
    if (type == Kind::Skateboard) return 1;
    return -1;
}

}  // namespace

void TaskEnd::Show(const Reward& reward, bool last) {
    if (icon) icon->sprite = reward.Icon;
    // After the last task no flag is put up, and the panel sent him looking for one.
    if (nextText) nextText->setText(last ? noTaskLeft : nextTask);
    // Each call pays again, so the caller has to see to it that a task ends only once.
    if (reward.CashReward > 0) Data::Instance().SetCoins(reward.CashReward);
    if (cashText) cashText->setText(reward.CashReward > 0 ? "+" + std::to_string(reward.CashReward) : "");
    object().show();
}

void FeaturePoint::OnTriggerAction() {
    // The body and the seated probe may both touch it in one step; only the first touch counts.
    if (!object().isActiveInScene()) return;
    GameController& host = *GameController::Instance;
    if (isVehicleKind(type)) {
        if (IsCompleted) {
            if (GameControl::manager) GameControl::manager->GetOutVehicle();
        } else if (component) {
            // Taken off its parent first, so that hiding the parent cannot hide the vehicle while
            // he drives it.
            component->setParent(nullptr);
            GameControl::driving = true;
            if (Collider* door = component->getInChildren<Collider>())
                host.MainPlayer->require<DriveVehicle>().OnTrigger(*door);
        }
    } else if (const int gadget = gadgetOf(type); gadget >= 0) {
        auto& gadgets = host.MainPlayer->require<GliderController>();
        if (IsCompleted)
            gadgets.DeActiveControl();
        else
            gadgets.ActiveControl(gadget);
    }
    host.currentMode->NextLevel();
    // NextLevel switches no points once the last has been shown, so that one has to hide itself,
    // or it could be touched again.
    object().hide();
    // The count is read after NextLevel has raised it. With 4 points, touching the third leaves it
    // at 4, so another task follows; touching the fourth makes it 5, past the size, and the panel
    // says that was the last.
    if (IsCompleted)
        if (auto* hub = host.currentMode->object().get<FeatureHub>(); hub && hub->End)
            hub->End->Show(reward, hub->currentFeature > int(hub->features.size()));
}

void FeatureHub::OnStart() {
    Mode::OnStart();
    match::placePlayer(*playerTransform);
    match::emptyStreets();
    for (const Ref<Object>& hidden : deActiveObject) hidden->hide();
    NextLevel();
    InventoryManager& inventory = *InventoryManager::Instance;
    inventory.BikeCount = 2;
    inventory.BicycleCount = 2;
    inventory.CarCount = 1;
}

void FeatureHub::OnDeath(Team team) {
    if (team == Team::AI) ++Count1;
    if (team == Team::Player) ++Count2;
}

void FeatureHub::NextLevel() {
    if (currentFeature < int(features.size()))
        for (int i = 0; i < int(features.size()); ++i) features[i]->object().setActive(i == currentFeature);
    ++currentFeature;
    AdsManager::Instance->CustomEvent("Start", currentFeature);
}

}  // namespace umber
