#pragma once

#include "backends/ads/ad_networks.h"
#include "engine/device/device.h"
#include "engine/render/texture.h"

namespace umber {

namespace ui {
class Label;
class Picture;
}  // namespace ui

/// Puts our own house ads on the screen, for both local networks. Content builds their looks and binds their buttons.
class AdStage : public Component {
public:
    /// What the networks have to offer in rewarded videos; real ones are not always so obliging.
    enum class VideoStock { Playable, Broken, Empty };

    std::map<AdFormat, Ref<Object>> views;
    /// The picture that each full-screen ad covers the screen with. Painting one whole stalls a frame for a tenth of a
    /// second, so it is painted a piece at a time before its ad can come in; see `stocked` and `getReady`.
    std::map<AdFormat, TexturePtr> art;
    Ref<ui::Label> countdown;
    Ref<ui::Picture> progress;
    float videoLength = 5;  ///< Real seconds.
    VideoStock videoStock = VideoStock::Playable;

    /// The full-screen ad that is up.
    std::optional<AdFormat> playing() const { return playing_; }
    bool canPlay(AdFormat format) const;
    void play(AdFormat format, AdListener listener);
    /// Ends the full-screen ad now; a video earns nothing.
    void close() { closeAsked_ = true; }

    void showBanner(AdFormat format, AdListener listener);
    void hideBanner(AdFormat format);
    void click(AdFormat format) { listeners_[format]({format, AdEvent::Clicked}); }

    /// A house ad of that format has loaded, or has gone without being shown. A video has its art painted behind the
    /// next curtain, since one may be asked for at any moment. An app-open ad comes in only on the return from the
    /// background, so its art is painted on the way there, where no one sees the frame.
    void stocked(AdFormat format);
    void unstocked(AdFormat format);
    /// An ad of that format, if one is in stock, may be about to come in: its art is painted over the next frames, a
    /// band of it in each. For the interstitial that begins a match, from its loading screen, and for the one that a
    /// break in the match offers, while the break is up; painted at the start of the run instead, it was held all
    /// through the menu. An ad that has come and gone without being drawn is taken off the list.
    void getReady(AdFormat format);

private:
    void onWake() override;
    void onLateFrame() override;
    void appStateChanged(AppState state);
    Routine present(AdFormat format, AdListener listener);
    Routine runVideo();

    std::map<AdFormat, AdListener> listeners_;
    std::optional<AdFormat> playing_;
    bool closeAsked_ = false;
    std::map<AdFormat, int> stock_;
};

}  // namespace umber
