#pragma once

#include <map>
#include <optional>

#include "engine/scene/component.h"

namespace umber {

enum class AdFormat { TopBanner, BottomBanner, Rectangle, Interstitial, Rewarded, AppOpen };

/// A full-screen ad reports Opened, Reward (if one was earned) and Closed, in that order.
enum class AdEvent { Loaded, LoadFailed, Opened, FailedToOpen, Impression, Paid, Clicked, Reward, Closed };

struct AdNotice {
    AdFormat format;
    AdEvent event;
    std::string detail;  ///< The response, the error, the currency or the kind of reward.
    int amount = 0;      ///< Paid or rewarded.
};

using AdListener = Callback<const AdNotice&>;

/// One ad of a network. Dropping it takes a banner down; a full-screen ad that is up plays to its end.
class Ad {
public:
    virtual ~Ad() = default;
    /// Loading shows nothing.
    virtual void load() = 0;
    /// A full-screen ad can be shown once for each load.
    virtual bool canShow() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// A network that hands out ads by unit id. Its notices come on the main thread, in a later frame.
class MobileAdsNetwork : public Component {
public:
    /// The state of each adapter by name; nothing when the network could not start.
    using Status = std::optional<std::map<std::string, std::string>>;

    virtual void initialize(const std::vector<std::string>& testDevices, Callback<const Status&> done) = 0;
    virtual std::unique_ptr<Ad> createAd(AdFormat format, const std::string& unitId, AdListener listener) = 0;
    /// Answers with an error, or an empty text.
    virtual void openInspector(Callback<const std::string&> done) = 0;
};

/// A network that keeps one ad of each format itself: the top banner, an interstitial and a rewarded video.
class MediationNetwork : public Component {
public:
    Event<> initialized;
    Event<const AdNotice&> notices;

    virtual void validateIntegration() = 0;
    virtual std::string version() const = 0;
    virtual void initialize(const std::string& appKey) = 0;
    /// Only after initialize.
    virtual Ad& ad(AdFormat format) = 0;
};

}  // namespace umber
