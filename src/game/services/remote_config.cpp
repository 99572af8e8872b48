/*
 * Turns the one JSON text fetched from the remote service into typed switch records, and records
 * back into text. A table for each record pairs keys with members, and the read and write
 * templates walk that table, so both directions use the same keys. fetchConfigData chains fetch,
 * activation and hand-over; RemoteConfig runs it on waking and keeps the record it gets, or its
 * present one when the text gives none.
 */
#include "game/services/remote_config.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "backends/remote/remote_values.h"
#include "engine/log/log.h"

namespace umber {
namespace {

using nlohmann::json;

// A variant of member pointers lets one table hold members of three types; std::visit then picks
// the matching overload of fits and the right conversion.
template <class Record>
struct Field {
    const char* key;
    std::variant<bool Record::*, int Record::*, std::string Record::*> member;
};

constexpr Field<AdSwitches> kAdSwitchFields[] = {
    {"blockAllAds", &AdSwitches::blockAllAds},
    {"blockAdmob", &AdSwitches::blockAdmob},
    {"blockMediation", &AdSwitches::blockMediation},
    {"blockBanner", &AdSwitches::blockBanner},
    {"blockRect", &AdSwitches::blockRect},
    {"blockInGameAd", &AdSwitches::blockInGameAd},
    {"blockAppOpen", &AdSwitches::blockAppOpen},
    {"autoAdTime", &AdSwitches::autoAdTime},
    {"bannerID", &AdSwitches::bannerID},
    {"rectID", &AdSwitches::rectID},
    {"interstitialID", &AdSwitches::interstitialID},
    {"rewardedID", &AdSwitches::rewardedID},
    {"mediationBanner", &AdSwitches::mediationBanner},
};

using RunSwitches = RemoteConfig::RemoteConfigData;
constexpr Field<RunSwitches> kRunSwitchFields[] = {
    {"isAllAdsRun", &RunSwitches::isAllAdsRun},       {"isAdmobRun", &RunSwitches::isAdmobRun},
    {"isMediationRun", &RunSwitches::isMediationRun}, {"isBannerRun", &RunSwitches::isBannerRun},
    {"isRectRun", &RunSwitches::isRectRun},           {"isInGameAdRun", &RunSwitches::isInGameAdRun},
};

bool fits(const json& value, bool) {
    return value.is_boolean();
}
bool fits(const json& value, const std::string&) {
    return value.is_string();
}
// The bound keeps the later conversion to int in range: 999999999 passes and 1000000000 is
// refused. 75.0 is refused too, since the parser holds it as a floating-point number.
bool fits(const json& value, int) {
    return value.is_number_integer() && std::abs(value.get<double>()) < 1e9;
}

template <class Record, std::size_t count>
std::optional<Record> read(const std::string& text, const Field<Record> (&fields)[count], log::Level faultLevel) {
    const auto refuse = [&](const std::string& reason) {
        log::write(faultLevel, "The remote switches are ignored: " + reason);
        return std::nullopt;
    };
    if (text.empty()) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so is refused below.
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return refuse("All_Config_Data is not a JSON object");

    Record record;
    for (const Field<Record>& field : fields) {
        if (!object.contains(field.key)) continue;
        const json& value = object[field.key];
        // One wrong type rejects the whole text: the record is a local, so fields already filled
        // from earlier keys are dropped with it.
        if (!std::visit([&](auto member) { return fits(value, record.*member); }, field.member))
            return refuse(fmt::format("\"{}\" has the wrong type", field.key));
        std::visit([&](auto member) { value.get_to(record.*member); }, field.member);
    }
    return record;
}

template <class Record, std::size_t count>
std::string write(const Record& record, const Field<Record> (&fields)[count]) {
    json object;
    for (const Field<Record>& field : fields)
        std::visit([&](auto member) { object[field.key] = record.*member; }, field.member);
    return object.dump();
}

}  // namespace

std::optional<AdSwitches> AdSwitches::fromJson(const std::string& text) {
    return read(text, kAdSwitchFields, log::Level::Warning);
}
std::string AdSwitches::toJson() const {
    return write(*this, kAdSwitchFields);
}

void fetchConfigData(RemoteValues& service, Callback<const std::string&> done) {
    log::debug("Fatching Data");
    const Callback<> handOver(service, [&service, done] {
        log::debug("Remote Data is Loaded and Ready for use. Last Fetch time : {}.", service.lastFetchTime().text());
        done(service.value("All_Config_Data"));
    });
    service.fetch({service, &RemoteValues::activate, handOver});
}

void RemoteConfig::onWake() {
    if (!instance) instance = this;
    object().makePersistent();
    CheckRemoteConfigValues();
}

void RemoteConfig::CheckRemoteConfigValues() {
    fetchConfigData(*service, {*this, &RemoteConfig::FetchComplete});
}

// The ads facade reads the same text, and has warned if it is faulty.
void RemoteConfig::FetchComplete(const std::string& text) {
    // A text that is read fills a fresh record, so a key it leaves out goes back to false rather
    // than keeping its present value; an empty or faulty text leaves ConfigData as it was.
    ConfigData = read(text, kRunSwitchFields, log::Level::Debug).value_or(ConfigData);
}

void RemoteConfig::GenerateJason() {
    jsonString = write(ConfigData, kRunSwitchFields);
}

}  // namespace umber
