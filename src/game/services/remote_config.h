#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace umber {

class RemoteValues;

/// The switches that steer the ads. The operator can replace them whole through the remote value "All_Config_Data".
struct AdSwitches {
    bool blockAllAds = false;
    bool blockAdmob = false;      ///< The mobile-ads network's interstitials and app-open ads.
    bool blockMediation = false;  ///< The mediation network's interstitials.
    bool blockBanner = false;
    bool blockRect = false;
    bool blockInGameAd = false;
    bool blockAppOpen = false;
    int autoAdTime = 75;  ///< Seconds between ad breaks.
    std::string bannerID;
    std::string rectID;
    std::string interstitialID;
    std::string rewardedID;
    bool mediationBanner = false;

    /// A missing key keeps its default. Nothing for an empty text; nothing, with a warning, for a faulty one.
    static std::optional<AdSwitches> fromJson(const std::string& text);
    std::string toJson() const;
};

/// Fetches and activates the remote values, then hands over the text of "All_Config_Data".
void fetchConfigData(RemoteValues& service, Callback<const std::string&> done);

/// A second reader of the same value, with a smaller set of keys of its own.
class RemoteConfig : public Component {
public:
    struct RemoteConfigData {
        bool isAllAdsRun = false;
        bool isAdmobRun = false;
        bool isMediationRun = false;
        bool isBannerRun = false;
        bool isRectRun = false;
        bool isInGameAdRun = false;
    };

    static inline Ref<RemoteConfig> instance;

    Ref<RemoteValues> service;
    std::string jsonString;
    RemoteConfigData ConfigData;

    bool HasRect() const { return ConfigData.isRectRun; }
    bool HasInGameAds() const { return ConfigData.isInGameAdRun; }
    bool HasMobileAds() const { return ConfigData.isAdmobRun; }
    void CheckRemoteConfigValues();
    void GenerateJason();

private:
    void onWake() override;
    void FetchComplete(const std::string& text);
};

}  // namespace umber
