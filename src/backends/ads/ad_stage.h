#pragma once

#include "backends/ads/ad_networks.h"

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

private:
    void onLateFrame() override;
    Routine present(AdFormat format, AdListener listener);
    Routine runVideo();

    std::map<AdFormat, AdListener> listeners_;
    std::optional<AdFormat> playing_;
    bool closeAsked_ = false;
};

}  // namespace umber
