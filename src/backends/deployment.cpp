/*
 * Fills the run's settings from a JSON file and refuses the whole file at the first bad entry.
 * `load` starts from the defaults and passes each entry to `apply`, whose fault it throws with the
 * file's name and the key. The object that `deployment` shares changes only when a caller assigns
 * to it.
 */
#include "backends/deployment.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/net/web.h"
#include "engine/storage/files.h"

namespace umber {
namespace {

struct TextSetting {
    std::string_view key;
    std::string Deployment::*field;
};

// A text setting needs a row here besides its field; without one its key is refused as not a
// setting.
constexpr TextSetting kTextSettings[] = {
    {"applicationId", &Deployment::applicationId},
    {"remoteConfigUrl", &Deployment::remoteConfigUrl},
    {"probeUrl", &Deployment::probeUrl},
    {"moreGamesUrl", &Deployment::moreGamesUrl},
    {"worldClockUrl", &Deployment::worldClockUrl},
    {"storeUrl", &Deployment::storeUrl},
    {"developerUrl", &Deployment::developerUrl},
    {"houseAdUrl", &Deployment::houseAdUrl},
    {"privacyPolicyUrl", &Deployment::privacyPolicyUrl},
    {"mediationAppKey", &Deployment::mediationAppKey},
    {"bannerId", &Deployment::bannerId},
    {"rectId", &Deployment::rectId},
    {"interstitialId", &Deployment::interstitialId},
    {"rewardedId", &Deployment::rewardedId},
    {"appOpenId", &Deployment::appOpenId},
    {"testDeviceId", &Deployment::testDeviceId},
};

/// Gives what is wrong with the entry, or nothing.
std::string_view apply(Deployment& settings, std::string_view key, const nlohmann::json& value) {
    if (key == "debugPanels") {
        if (!value.is_boolean()) return "must be true or false";
        settings.debugPanels = value;
        return {};
    }
    const auto* setting = std::ranges::find(kTextSettings, key, &TextSetting::key);
    if (setting == std::end(kTextSettings)) return "is not a setting";
    if (!value.is_string()) return "must be a text";
    const std::string& text = settings.*setting->field = value;
    // Goes by the key's ending, so storeUrl is checked and bannerId is not. The field is already
    // set by now, but on a fault `load` throws and its half-filled object is dropped.
    if (key.ends_with("Url") && !text.empty() && !web::isWebAddress(text)) return "must be an http or https address";
    return {};
}

}  // namespace

Deployment Deployment::load(const std::filesystem::path& file) {
    const auto refuse = [&](std::string_view reason) {
        throw std::runtime_error(fmt::format("Settings file {}: {}", file.string(), reason));
    };
    const auto text = files::read(file);
    if (!text) refuse("it cannot be read");
    // With exceptions turned off, a syntax error gives a discarded value, which is no object and
    // so is refused below.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) refuse("it is not a JSON object");

    Deployment settings;
    for (const auto& [key, value] : json.items())
        if (const auto fault = apply(settings, key, value); !fault.empty())
            refuse(fmt::format("\"{}\" {}", key, fault));
    return settings;
}

Deployment& deployment() {
    static Deployment settings;
    return settings;
}

}  // namespace umber
