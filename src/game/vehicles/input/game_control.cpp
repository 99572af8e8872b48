/*
 * Turns get-in and get-out requests into the shared driving flag, with a timer that drops repeated
 * presses. Boarding a vehicle that traffic is driving first checks the allowance for its kind. If
 * none is left, offerVideo asks the player, congratulate grants one after the video, and
 * GetInVehicle runs again.
 */
#include "game/vehicles/input/game_control.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/inventory.h"
#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/video_reward.h"
#include "game/services/ads_manager.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {

/// What the player is offered for a video when he has no allowance left for a kind of vehicle.
struct GameControl::Offer {
    VehicleType type;
    // A pointer to member, so that one piece of code can check and refill whichever count belongs
    // to the kind.
    int InventoryManager::*count;
    const char* title;
    const char* detail;
    const char* tag;
};

namespace {

/// Seconds during which a second get-in or get-out press is ignored.
constexpr float kDebounce = 3;

// Helicopters and boats are always free.

const GameControl::Offer kOffers[] = {
    {VehicleType::Car, &InventoryManager::CarCount, "PURCHASE Car", "WATCH VIDEO TO GET CAR AND WIN THE BATTLE !",
     "CarBuy"},
    {VehicleType::Bike, &InventoryManager::BikeCount, "PURCHASE BIKE", "WATCH VIDEO TO GET BIKE AND WIN THE BATTLE !",
     "BikeBuy"},
    {VehicleType::Bicycle, &InventoryManager::BicycleCount, "PURCHASE BICYCLE",
     "WATCH VIDEO TO GET BICYCLE AND WIN THE BATTLE !", "BicycleBuy"},
    {VehicleType::Tank, &InventoryManager::TankCount, "PURCHASE TANK", "WATCH VIDEO TO GET TANK AND WIN THE BATTLE !",
     "TankBuy"},
};

// Null means that the kind has no allowance to check, and GetInVehicle then boards without an
// offer.
const GameControl::Offer* offerFor(VehicleType type) {
    for (const GameControl::Offer& offer : kOffers)
        if (offer.type == type) return &offer;
    return nullptr;
}

}  // namespace

DriveVehicle& GameControl::driveVehicle() {
    // Call this only while a game controller with a main player exists, as neither is tested here.
    return GameController::Instance->MainPlayer->require<DriveVehicle>();
}

void GameControl::onWake() {
    manager = this;
    // Statics outlive a scene, so pedals or a wish to drive left from the last one would otherwise
    // carry over.
    shift = driving = false;
    accelFwd = accelBack = 0;
    controlMode = ControlMode::touch;
}

void GameControl::onFrame() {
    // Stopping at exactly 0 matters, since offerBoarding and wishToDrive compare the timer with 0.
    drivingTimer = std::max(drivingTimer - time::delta(), 0.f);
    if (input::keyPressed(Key::N)) GetInVehicle();
    if (input::keyPressed(Key::M)) GetOutVehicle();
}

void GameControl::offerBoarding(VehicleType type, bool car) {
    if (!getInVehicle) return;
    if (getInIcon) getInIcon->sprite = boardingIcons[std::size_t(type)];
    // Straight after getting out the press would be ignored for a while, and a lit button that does nothing reads as
    // broken; it lights up once it works.
    if (getInButton) getInButton->setInteractable(drivingTimer == 0);
    if (quickGetIn) quickGetIn->setActive(car);
    getInVehicle->show();
}

void GameControl::GetInVehicle() {
    const AIVehicle* vehicle = nullptr;
    // If any link is absent, vehicle stays null and the request goes through without an allowance
    // check.
    if (GameController::Instance && GameController::Instance->MainPlayer)
        if (const auto* drive = GameController::Instance->MainPlayer->get<DriveVehicle>())
            vehicle = drive->m_AIVehicle.get();
    if (vehicle && vehicle->vehicleStatus == VehicleStatus::AI && InventoryManager::Instance)
        if (const Offer* offer = offerFor(vehicle->vehicleType);
            offer && InventoryManager::Instance.get()->*offer->count < 1) {
            // Returns without starting the timer, so the request repeated after the video is not
            // dropped on its account.
            offerVideo(*offer);
            return;
        }
    wishToDrive(true);
}

void GameControl::wishToDrive(bool wish) {
    // A press within the three seconds is discarded, not kept for later.
    if (drivingTimer != 0) return;
    driving = wish;
    drivingTimer = kDebounce;
    isvehiclecontrolclick = wish;
}

void GameControl::offerVideo(const Offer& offer) {
    // The callback runs after this call has returned, so it holds a pointer to the offer. That
    // stays valid because offers come from the static kOffers table.
    const Offer* chosen = &offer;
    GameUI::Instance->Video->Show(offer.title, offer.detail, "WATCH VIDEO AD", {*this, [this, chosen](bool yes) {
                                                                                    if (yes) congratulate(*chosen);
                                                                                }});
}

void GameControl::congratulate(const Offer& offer) {
    const Offer* chosen = &offer;
    collectAfterVideo({*this, [this, chosen] {
                           // Must be set before GetInVehicle runs again, or its count test would
                           // offer the video once more.
                           InventoryManager::Instance.get()->*chosen->count = 1;
                           if (AdsManager::Instance) AdsManager::Instance->RewardedEvent(chosen->tag);
                           GetInVehicle();
                       }});
}

}  // namespace umber
