/*
 * Registers the classic scenes under the names by which other code loads them, and builds two
 * loading views of the same look. One is a plain layer that a scene can lay over its own canvas;
 * the other is a whole scene with its own camera, picture and canvas, whose attached component
 * does the loading. The playable levels are registered by a further call at the end.
 */
#include "content/scenes/classic/classic_scenes.h"
#include "content/screens/loading_screens.h"
#include "content/screens/mode_art.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/classic/showcase.h"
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
    // A picture of the city behind the loader, stretched over the view of an orthographic camera.
    Object& view = Object::create("LoaderCamera");
    view.setTag("MainCamera");
    Camera& camera = view.add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5;
    camera.backdrop = Backdrop::Color;
    camera.backdropColor = kNight;
    Object& picture = Object::create("LoaderPicture");
    // The camera keeps its default place at the origin, so the picture is set ten units down the z
    // axis to stand in front of it.
    picture.setPosition({0, 0, 10});
    picture.add<SpriteRenderer>(modeArt(0, {1280, 720}), Vec2(2, 2));
    picture.add<SpriteResize>();

    const Builder root = canvas("ClassicLoader", kLoadingOrder);
    root.attach<LoadingScene>();
    const Builder wheel = icon("autorenew", 64, kAccent);
    // The turn is about z alone, which keeps the flat icon facing the screen while it spins.
    wheel.attach<Fesk_rotate>(Vec3(0, 0, -280));
    root.add(layer("LoadingScreen")
                 .fill()
                 .with({box({.fill = kNight.withAlpha(0.2f), .fadeTo = kNight.withAlpha(0.9f)}).fullScreen(),
                        column({logo(200), row({wheel, hudText("LOADING", 64)}).gap(18)}).gap(40).at(kCenter)}));
}

void defineClassicScenes() {
    scenes::define({"LoadingScene", 2, buildClassicLoader});
    scenes::define({"MainMenu", 3, buildClassicMenu});
    scenes::define({"CutScene", 4, buildIntro});
    // This scene has a name and no number, so its fields are named to step over the one between.
    scenes::define({.name = "FreeCashMode", .build = buildPlateRange});
    defineClassicLevels();
}

}  // namespace umber::content
