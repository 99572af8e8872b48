#include "backends/ads/ad_stage.h"

#include "backends/later_frame.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace umber {
namespace {

/// How long a full-screen ad may wait for its art, in frames; a band of it is painted in each frame drawn.
constexpr int kMostFramesBeforeArt = 30;

void reportImpression(AdFormat format, const AdListener& listener) {
    listener({format, AdEvent::Impression, "house ad"});
    listener({format, AdEvent::Paid, "USD", 0});
}

float heightIfShown(const Object& banner) {
    return banner.isActive() ? banner.require<ui::Element>().pixelRect().size().y : 0;
}

}  // namespace

bool AdStage::canPlay(AdFormat format) const {
    return !playing_ && (format != AdFormat::Rewarded || videoStock != VideoStock::Empty);
}

void AdStage::play(AdFormat format, AdListener listener) {
    if (!canPlay(format) || (format == AdFormat::Rewarded && videoStock == VideoStock::Broken))
        return inLaterFrame(*this, [=] { listener({format, AdEvent::FailedToOpen, "the ad could not be played"}); });
    listeners_[format] = listener;
    startRoutine(present(format, std::move(listener)));
}

Routine AdStage::present(AdFormat format, AdListener listener) {
    playing_ = format;
    closeAsked_ = false;
    {
        const time::Hold stillness;
        // Art whose painting is under way is finished before the ad comes in: shown at once, the ad stood as its
        // backdrop and slogan until its picture faded in over them.
        const auto picture = art.find(format);
        for (int frame = 0; frame < kMostFramesBeforeArt && picture != art.end() && picture->second->isHalfPainted();
             ++frame)
            co_await nextFrame();
        views.at(format)->show();
        co_await nextFrame();
        listener({format, AdEvent::Opened});
        reportImpression(format, listener);
        if (format == AdFormat::Rewarded)
            co_await runVideo();
        else
            co_await until([this] { return closeAsked_; });
    }
    views.at(format)->hide();
    if (const auto picture = art.find(format); picture != art.end()) {
        // Art begun is finished over the next frames, which lets go of all that its painting holds, and the next ad
        // has it. Art shown goes back to its painter: a screen of it held 3.5 MB with the driver all through the
        // match that followed, and it is painted again before the next ad of its kind can come in.
        if (!picture->second->isHalfPainted()) forgetPaintAhead(*picture->second);
        picture->second->unload();
    }
    // Reported while this ad still counts as playing, so that the return to the game cannot set off another.
    device::appStateChanged()(AppState::Foreground);
    playing_.reset();
    if (!closeAsked_) listener({format, AdEvent::Reward, "reward", 1});
    listener({format, AdEvent::Closed});
}

Routine AdStage::runVideo() {
    for (float left = videoLength; left > 0 && !closeAsked_; left -= time::unscaledDelta()) {
        countdown->setText(std::to_string(int(std::ceil(left))));
        progress->setFill(1 - left / videoLength);
        co_await nextFrame();
    }
}

void AdStage::showBanner(AdFormat format, AdListener listener) {
    if (views.at(format)->isActive()) return;
    views.at(format)->show();
    listeners_[format] = listener;
    inLaterFrame(*this, [=] { reportImpression(format, listener); });
}

void AdStage::hideBanner(AdFormat format) {
    if (const Ref<Object>& view = views.at(format)) view->hide();
}

void AdStage::onWake() {
    device::appStateChanged().subscribe(*this, &AdStage::appStateChanged);
}

void AdStage::stocked(AdFormat format) {
    ++stock_[format];
    const auto picture = art.find(format);
    if (format == AdFormat::Rewarded && picture != art.end()) paintAhead(picture->second);
}

void AdStage::unstocked(AdFormat format) {
    --stock_[format];
}

void AdStage::getReady(AdFormat format) {
    const auto picture = art.find(format);
    if (stock_[format] > 0 && picture != art.end()) paintSoon(picture->second);
}

void AdStage::appStateChanged(AppState state) {
    const auto picture = art.find(AdFormat::AppOpen);
    if (state == AppState::Background && stock_[AdFormat::AppOpen] > 0 && picture != art.end()) picture->second->paint();
}

void AdStage::onLateFrame() {
    ui::reserveForBanner(
        {0, heightIfShown(*views.at(AdFormat::TopBanner)), 0, heightIfShown(*views.at(AdFormat::BottomBanner))});
}

}  // namespace umber
