#include "content/scenes/classic/classic_scenes.h"
#include "content/screens/loading_screens.h"
#include "content/theme/theme.h"
#include "engine/scene/scenes.h"
#include "game/core/classic/classic_menu.h"
#include "game/core/props/prop_motions.h"

namespace umber::content {
using namespace theme;

Builder classicLoadingScreen(std::string name) {
    const Builder wheel = icon("autorenew", 64, kAccent);
    wheel.attach<Fesk_rotate>(Vec3(0, 0, -280));
    return layer(std::move(name))
        .fill()
        .with({
            backdrop(),
            column({logo(200), row({wheel, hudText("LOADING", 64)}).gap(18)}).gap(40).at(kCenter),
        });
}

void buildClassicLoader() {
    const Builder root = canvas("ClassicLoader", kLoadingOrder);
    root.attach<LoadingScene>();
    root.add(classicLoadingScreen("LoadingScreen"));
}

void defineClassicScenes() {
    scenes::define({"LoadingScene", 2, buildClassicLoader});
    scenes::define({"MainMenu", 3, buildClassicMenu});
    scenes::define({"CutScene", 4, buildIntro});
    scenes::define({.name = "FreeCashMode", .build = buildPlateRange});
    defineClassicLevels();
}

}  // namespace umber::content
