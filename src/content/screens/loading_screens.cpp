/*
 * Builds the logo and two loading overlays, one around Bramoli::Loading with a picture for the
 * chosen mode, the other around the plainer Loading. The templates build their trees when run on a
 * root, and bind the bar and the percentage to the component that updates them.
 */
#include "content/screens/loading_screens.h"

#include "content/screens/mode_art.h"
#include "content/theme/theme.h"
#include "game/core/flow/classic_loading.h"
#include "game/core/flow/loading.h"
#include "game/core/props/prop_motions.h"

namespace umber::content {
using namespace theme;
namespace {

/// Each screen's own, photographed only if shown and gone with it: kept for the run, the ones seen held 3.5 MB each
/// with the driver through every match after.
std::vector<Sprite> backgrounds() {
    std::vector<Sprite> made;
    // One sprite per mode card in card order, so a mode's number is also its index in modeSprites.
    for (int mode = 0; mode < std::ssize(modeCards()); ++mode) made.emplace_back(screenModeArt(mode));
    return made;
}

Builder spinner() {
    const Builder wheel = icon("autorenew", 56, kAccent);
    wheel.attach<Fesk_rotate>(Vec3(0, 0, -280));
    return wheel;
}

}  // namespace

Builder logo(float size) {
    // The parts scale with the text: size 150 gives an underline 285 wide and 10.5 high.
    const Builder underline = box(glossy(kAccent)).size(size * 1.9f, size * 0.07f);
    return column({hudText("UMBER", size).height(size * 0.9f), underline}).named("Logo").gap(0);
}

Builder loadingScreen(std::string name) {
    const Builder screen = layer(std::move(name)).opacity();
    screen.attach<ui::Curtain>();
    auto& loading = screen.attach<Bramoli::Loading>();
    loading.modeSprites = backgrounds();

    const Builder track = bar("Progress", kAccent, 0).fillWidth().height(22);
    loading.Progress = track.attach<ui::Slider>();
    // The slider sits on the same node that it fills.
    loading.Progress->fill = track;
    // Switched off as a control, since the bar shows progress and is not for the player to drag.
    loading.Progress->setEnabled(false);

    // Children paint in this order, so the dark fade lies over the picture and under the text,
    // which stays readable on a bright image. The percentage has a fixed width and is aligned to
    // its end, so changing digits do not push the % sign about.
    return screen.with({
        backdrop(),
        picture()
            .named("Background")
            .fullScreen()
            .fit(ui::Picture::Fit::Cover)
            .paintsInSteps()
            .blocksTouches()
            .bind(loading.modeBG),
        box({.fill = kNight.withAlpha(0), .fadeTo = kNight.withAlpha(0.95f)}).fullScreen().at(kBottom).height(420),
        logo(150).at(kTopLeft, {2 * kEdge, -kEdge}),
        column({row({spinner(), hudText("LOADING", 60), spacer(),
                     hudText("00.00", 60).width(130).align(Align::End).bind(loading.Percentage), hudText("%", 60)})
                    .fillWidth()
                    .gap(14),
                track})
            .at(kBottom)
            .fillWidth()
            .padding(2 * kEdge)
            .gap(14),
    });
}

Template loadingTemplate() {
    return {"Loading", [](Object& root) {
                // Hidden before anything is added, so the screen does not show until it is asked
                // for.
                root.hide();
                root.add<ui::Canvas>(kLoadingOrder);
                Builder(root).add(loadingScreen("LoadingScreen"));
            }};
}

Template classicLoadingTemplate() {
    return {"ClassicLoading", [](Object& root) {
                // Unlike loadingTemplate this adds no Canvas, so the overlay needs one above it.
                // Here the bar itself is bound as the filler, with no slider between.
                auto& loading = root.add<Loading>();
                Builder(root).attach<ui::Curtain>();
                Builder(root).fill().with({
                    backdrop(),
                    column({logo(200), bar("Progress", kAccent, 0).size(900, 22).bind(loading.LoadingFiller),
                            heading("0 %").bind(loading.LoadingPercentage)})
                        .at(kCenter),
                });
            }};
}

}  // namespace umber::content
