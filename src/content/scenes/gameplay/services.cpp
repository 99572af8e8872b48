#include "content/scenes/gameplay/features.h"
#include "engine/ui/builder.h"
#include "engine/ui/graphics.h"
#include "game/core/pools/pool.h"
#include "game/core/widgets/widgets.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/message_handler.h"
#include "game/services/app_rating.h"

namespace umber::content {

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

    // Over the HUD, for the scenes that cut from one place to another. It lets every touch through.
    scene.hud.top.add(ui::picture().named("ScreenFader").fullScreen().color(kBlack.withAlpha(0)))
        .attach<ScreenFader>();
}

}  // namespace umber::content
