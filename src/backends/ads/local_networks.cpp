/*
 * Serves both ad networks from the AdStage on their object, through one kind of ad that turns
 * load, show and hide into calls on that stage. A full-screen ad counts in the stage's stock from
 * loading until it is shown or destroyed. LocalMobileAds hands each new ad to its caller, while
 * LocalMediation keeps its own and passes their notices on through its event.
 */
#include "backends/ads/local_networks.h"

#include <fmt/core.h>

#include "backends/later_frame.h"
#include "engine/device/device.h"

namespace umber {
namespace {

class HouseAd final : public Ad, public Referable {
public:
    HouseAd(AdStage& stage, AdFormat format, AdListener listener)
        : stage_(stage), format_(format), listener_(std::move(listener)) {}
    ~HouseAd() override {
        hide();
        if (stage_ && loaded_) stage_->unstocked(format_);
    }

    void load() override {
        inLaterFrame(*stage_, Callback<>(*this, [this] {
            // Two loads asked for before the first is answered add one to the stock and send one
            // notice.
            if (std::exchange(loaded_, true)) return;
            stage_->stocked(format_);
            listener_({format_, AdEvent::Loaded, "house ad"});
        }));
    }

    bool canShow() const override { return loaded_ && (isBanner() || stage_->canPlay(format_)); }

    void show() override {
        if (isBanner()) return stage_->showBanner(format_, listener_);
        // Cleared before playing, so the ad must be loaded again and the destructor does not take
        // it out of stock twice.
        loaded_ = false;
        stage_->unstocked(format_);
        stage_->play(format_, listener_);
    }

    void hide() override {
        if (stage_ && isBanner()) stage_->hideBanner(format_);
    }

private:
    // Leans on the order of AdFormat: a new banner format has to stand before Rectangle, a
    // full-screen one after it.
    bool isBanner() const { return format_ <= AdFormat::Rectangle; }

    Ref<AdStage> stage_;
    AdFormat format_;
    AdListener listener_;
    bool loaded_ = false;
};

}  // namespace

void LocalMobileAds::initialize(const std::vector<std::string>&, Callback<const Status&> done) {
    inLaterFrame(*this, [done] { done(Status::value_type{{"house ads", "Ready"}}); });
}

std::unique_ptr<Ad> LocalMobileAds::createAd(AdFormat format, const std::string&, AdListener listener) {
    ++adsCreated_;
    return std::make_unique<HouseAd>(require<AdStage>(), format, std::move(listener));
}

void LocalMobileAds::openInspector(Callback<const std::string&> done) {
    device::toast(fmt::format("House ads: {} requested in this run", adsCreated_));
    inLaterFrame(*this, [done] { done({}); });
}

void LocalMediation::initialize(const std::string&) {
    const AdListener relay(*this, [this](const AdNotice& notice) { notices(notice); });
    for (const AdFormat format : {AdFormat::TopBanner, AdFormat::Interstitial, AdFormat::Rewarded})
        ads_[format] = std::make_unique<HouseAd>(require<AdStage>(), format, relay);
    inLaterFrame(*this, [this] { initialized(); });
}

}  // namespace umber
