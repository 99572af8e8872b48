#include "content/scenes/menu/main_menu.h"
#include "content/screens/mode_art.h"
#include "content/theme/theme.h"
#include "game/core/widgets/widgets.h"
#include "game/services/ads_manager.h"

namespace umber::content {
using namespace theme;
namespace {

constexpr int kHiddenTile = 4;
/// Lets all the tiles stand side by side on the narrowest screen.
constexpr float kTileScale = 0.755f;

/// Photographed behind the menu's loading screen where it leaves the time, and otherwise a piece a frame once the
/// screen is up, each fading in when ready: painted as the screen first came in, the six stalled that frame for a
/// fifth of a second. Each menu has its own, which go with it, so that a match holds none.
TexturePtr tilePicture(int mode) {
    const TexturePtr picture = modeArt(mode, {380, 640});
    if (mode != kHiddenTile) paintAhead(picture);
    return picture;
}

}  // namespace

void addModeScreen(const MainMenu& menu) {
    CanvasManager& manager = menu.manager;
    const Builder tiles = row().named("Tiles").gap(22).at(kCenter, {0, 40});
    tiles.object().setLocalScale(Vec3(kTileScale));
    for (int mode = 0; const ModeCard& card : modeCards()) {
        const Builder widget =
            tiles.add(tile("tile" + std::to_string(mode), tilePicture(mode), card.name, card.detail));
        widget.paintsInSteps()
            .hidden(mode == kHiddenTile)
            .bind(manager.modes)
            .onClick(manager, &CanvasManager::OnModeClick, mode);
        widget.find("Detail").textSize(32);
        Builder(widget.object().child(0)).add(badge("TAP TO PLAY", kAccent).at(kTop, {0, -24}));
        ++mode;
    }

    const Builder hint = label("Tap a mode to choose it, and once more to play.", kBodyStyle).at(kBottom, {0, 50});
    hint.attach<TypeWriter>().speed = 0.005f;
    const Builder home = iconButton("btnHome", "home").onClick(manager, &CanvasManager::OnMain);
    const Builder classic = button("btnClassic", "CLASSIC", Style::Secondary, "history")
                                .onClick(*AdsManager::Instance, &AdsManager::LoadScene, std::string("MainMenu"));
    menu.add(CanvasManager::ScreenType::Mode,
             page("ModeScreen", "CHOOSE A MODE", menu.backFromModes(), {classic, home}).with({tiles, hint}));
}

}  // namespace umber::content
