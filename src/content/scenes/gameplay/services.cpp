#include "content/kit/palette.h"
#include "content/maps/set_pieces.h"
#include "content/scenes/gameplay/features.h"
#include "engine/scene/scenes.h"
#include "engine/ui/builder.h"
#include "engine/ui/graphics.h"
#include "game/core/pools/pool.h"
#include "game/core/props/prop_motions.h"
#include "game/core/props/scene_culling.h"
#include "game/core/widgets/widgets.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/message_handler.h"
#include "game/services/app_rating.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber::content {

using namespace palette;

void addMatchServices(const Gameplay& scene) {
    // Not persistent, so each scene that may ask for a rating has its own.
    Object::create("AppRating").add<AppRating>();

    // The feed never shows more than a few lines at once; beyond that a line is simply not shown.
    if (auto* feed = scene.hud.ui.object().get<MessageHandler>()) {
        Object& lines = Object::create("Pool ActivityLines");
        lines.hide();
        auto& pool = lines.add<Pool>();
        pool.prefab = feed->activityTemplate;
        pool.preLoad = 4;
        pool.limit = true;
        pool.maxCount = 6;
        lines.show();
    }

    // A sign over the parked car nearest the start, which goes once the player has driven off in it.
    Ref<AIVehicle> nearest;
    const auto distance = [&](const AIVehicle& vehicle) { return length(vehicle.position() - scene.start.position); };
    scenes::visitObjects(Search::WithInactive, [&](Object& object) {
        auto* vehicle = object.get<AIVehicle>();
        if (vehicle && vehicle->vehicleStatus == VehicleStatus::EmptyOff && vehicle->vehicleType == VehicleType::Car &&
            (!nearest || distance(*vehicle) < distance(*nearest)))
            nearest = *vehicle;
    });
    if (nearest && distance(*nearest) < 40) {
        // Small and low, so that from the start it stands over the car rather than among the HUD's top buttons.
        Object& sign = addRoundSign(nearest->object(), {0, 2.3f, 0}, "car", kTeal);
        sign.setLocalScale(Vec3(0.6f));
        sign.setName("VehicleSign");
        sign.add<SignIndication>().aiVehicel = nearest;
    }

    // The map's loose dressing is drawn only round the camera.
    if (Object* dressing = findByName("LooseProps")) {
        auto& culling = scene.camera.add<CullingObject>();
        culling.SceneObject = *dressing;
        culling.radius = 90;
    }

    // Over the HUD, for the scenes that cut from one place to another. It lets every touch through.
    scene.hud.top.add(ui::picture().named("ScreenFader").fullScreen().color(kBlack.withAlpha(0)))
        .attach<ScreenFader>();
}

}  // namespace umber::content
