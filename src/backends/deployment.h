#pragma once

#include <filesystem>
#include <string>

namespace umber {

/// What whoever ships the game sets in its settings file. Nothing here is built in, and every value may be empty.
struct Deployment {
    std::string applicationId = "org.umber.game";
    std::string remoteConfigUrl;
    std::string probeUrl;
    std::string moreGamesUrl;
    std::string worldClockUrl;
    std::string storeUrl;
    std::string developerUrl;
    std::string houseAdUrl;
    std::string privacyPolicyUrl;
    std::string mediationAppKey;
    std::string bannerId;
    std::string rectId;
    std::string interstitialId;
    std::string rewardedId;
    std::string appOpenId;
    std::string testDeviceId;
    bool debugPanels = false;

    /// Reads a JSON object whose keys are the names above. Throws std::runtime_error with a line for the user.
    static Deployment load(const std::filesystem::path& file);
};

/// The settings of this run.
Deployment& deployment();

}  // namespace umber
