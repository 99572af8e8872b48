#include "backends/ads/ad_stage.h"
#include "content/screens/service_screens.h"
#include "engine/render/render_system.h"
#include "engine/ui/graphics.h"
#include "support/ui_test.h"

namespace umber::content {
namespace {

using HouseAds = UiTest;

/// The screen-sized picture of a full-screen ad.
TexturePtr artOf(Object& view) {
    for (const Ref<ui::Picture>& picture : view.getAllInChildren<ui::Picture>(Search::WithInactive))
        if (const TexturePtr& texture = picture->sprite.texture; texture && texture->size().x >= 1280) return texture;
    return nullptr;
}

TexturePtr fresh() {
    return makeLazyTexture({1280, 720}, [] { return Image(1280, 720); });
}

// Shown and gone while nothing was drawn, an ad leaves no picture to be painted later for nobody.
TEST_F(HouseAds, AnAdThatCameAndWentUndrawnLeavesItsArtUnpainted) {
    auto& stage = root.object().add<AdStage>();
    addHouseAds(root, stage);
    stage.art[AdFormat::Interstitial] = fresh();
    stage.stocked(AdFormat::Interstitial);
    stage.getReady(AdFormat::Interstitial);
    stage.play(AdFormat::Interstitial, AdListener(stage, [](const AdNotice&) {}));
    runFrames(2);
    stage.close();
    runFrames(2);
    EXPECT_FALSE(stage.playing());
    EXPECT_TRUE(graphics().prepare(std::chrono::steady_clock::time_point::max()));
    EXPECT_FALSE(stage.art.at(AdFormat::Interstitial)->isPainted());
}

// Photographing one takes a tenth of a second on a software rasteriser, which stalled the frame in which the ad came
// in.
TEST_F(HouseAds, AFullScreenAdsArtIsPaintedBeforeItCanComeIn) {
    auto& stage = root.object().add<AdStage>();
    addHouseAds(root, stage);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        ASSERT_EQ(stage.art.at(format), artOf(*stage.views.at(format)));
        stage.art[format] = fresh();
    }
    const auto art = [&](AdFormat format) { return stage.art.at(format); };
    const auto getReady = [] { EXPECT_TRUE(graphics().prepare(std::chrono::steady_clock::time_point::max())); };

    // Nothing is painted for an ad that is not in stock.
    getReady();
    device::appStateChanged()(AppState::Background);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        EXPECT_FALSE(art(format)->isPainted()) << int(format);

    // A video, which may be asked for at any moment, gets its art behind the next curtain; an interstitial over the
    // next frames, curtain or none, once the loading screen of the match that it begins, or a break in the match that
    // may end in one, asks for it.
    stage.stocked(AdFormat::Interstitial);
    stage.stocked(AdFormat::Rewarded);
    getReady();
    EXPECT_FALSE(art(AdFormat::Interstitial)->isPainted());
    EXPECT_TRUE(art(AdFormat::Rewarded)->isPainted());
    stage.getReady(AdFormat::Interstitial);
    graphics().draw();
    EXPECT_FALSE(art(AdFormat::Interstitial)->isPainted()) << "the frame that asks for it is spared";
    graphics().draw();
    EXPECT_TRUE(art(AdFormat::Interstitial)->isPainted());

    // An app-open ad shows only on coming back, so its art is painted on leaving, and only with one in stock.
    stage.stocked(AdFormat::AppOpen);
    stage.unstocked(AdFormat::AppOpen);
    device::appStateChanged()(AppState::Background);
    EXPECT_FALSE(art(AdFormat::AppOpen)->isPainted());
    stage.stocked(AdFormat::AppOpen);
    getReady();
    EXPECT_FALSE(art(AdFormat::AppOpen)->isPainted());
    device::appStateChanged()(AppState::Background);
    EXPECT_TRUE(art(AdFormat::AppOpen)->isPainted());
}

/// Art that takes `pieces` frames to paint.
TexturePtr paintedInPieces(int pieces) {
    struct Pieces final : PaintingInSteps {
        int left;
        explicit Pieces(int pieces) : left(pieces) {}
        bool step() override { return --left <= 0; }
        Image take() override { return Image(1280, 720); }
    };
    return makeLazyTexture(IVec2{1280, 720},
                           Texture::StepPainter([pieces] { return std::make_unique<Pieces>(pieces); }));
}

// Declining a break at once asks for the interstitial while its art is still being painted; shown at once, it stood
// as its backdrop and slogan until the picture faded in over them.
TEST_F(HouseAds, AnAdWhoseArtIsStillBeingPaintedComesInWithItWhole) {
    auto& stage = root.object().add<AdStage>();
    addHouseAds(root, stage);
    const TexturePtr art = stage.art[AdFormat::Interstitial] = paintedInPieces(6);
    stage.stocked(AdFormat::Interstitial);
    stage.getReady(AdFormat::Interstitial);
    const auto frame = [&] {
        runFrames();
        graphics().draw();
    };
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_TRUE(art->isHalfPainted());

    bool opened = false;
    stage.play(AdFormat::Interstitial,
               AdListener(stage, [&](const AdNotice& notice) { opened = opened || notice.event == AdEvent::Opened; }));
    const Object& view = *stage.views.at(AdFormat::Interstitial);
    for (int i = 0; i < 10 && !art->isPainted(); ++i) {
        frame();
        EXPECT_FALSE(view.isActive()) << "shown before its art, at frame " << i;
        EXPECT_EQ(time::delta(), 0.f) << "the game runs on while the ad waits";
    }
    ASSERT_TRUE(art->isPainted());
    runFrames(2);
    EXPECT_TRUE(view.isActive());
    EXPECT_TRUE(opened);

    // Once the ad has gone its art goes back to its painter, and is painted again for the next.
    frame();
    stage.close();
    runFrames(2);
    EXPECT_FALSE(art->isPainted());

    // Art that nobody has begun to paint, as when nothing is drawn, keeps no ad waiting.
    stage.art[AdFormat::Interstitial] = paintedInPieces(6);
    stage.play(AdFormat::Interstitial, AdListener(stage, [](const AdNotice&) {}));
    runFrames();
    EXPECT_TRUE(view.isActive());
}

}  // namespace
}  // namespace umber::content
