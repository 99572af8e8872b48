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

// Photographing it takes a tenth of a second on a software rasteriser: the match in which a player first asked for a
// video stalled for it.
TEST_F(HouseAds, TheRewardedVideosArtIsPaintedWhileTheLoadingScreenIsUp) {
    auto& stage = root.object().add<AdStage>();
    addHouseAds(root, stage);
    EXPECT_TRUE(graphics().prepare(std::chrono::steady_clock::time_point::max()));
    const TexturePtr art = artOf(*stage.views.at(AdFormat::Rewarded));
    ASSERT_NE(art, nullptr);
    EXPECT_TRUE(art->isPainted());
}

}  // namespace
}  // namespace umber::content
