#pragma once

#include "backends/ads/ad_stage.h"

// Networks that need no account and no connection: both serve house ads through the AdStage on their object.
namespace umber {

class LocalMobileAds final : public MobileAdsNetwork {
public:
    void initialize(const std::vector<std::string>& testDevices, Callback<const Status&> done) override;
    std::unique_ptr<Ad> createAd(AdFormat format, const std::string& unitId, AdListener listener) override;
    void openInspector(Callback<const std::string&> done) override;

private:
    int adsCreated_ = 0;
};

class LocalMediation final : public MediationNetwork {
public:
    void validateIntegration() override { require<AdStage>(); }
    std::string version() const override { return "house ads 1"; }
    void initialize(const std::string& appKey) override;
    Ad& ad(AdFormat format) override { return *ads_.at(format); }

private:
    std::map<AdFormat, std::unique_ptr<Ad>> ads_;
};

}  // namespace umber
