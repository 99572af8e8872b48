#pragma once

#include <chrono>
#include <map>

#include "engine/device/wall_clock.h"
#include "engine/scene/component.h"

namespace umber {

class Analytics : public Component {
public:
    using Parameters = std::map<std::string, std::string>;

    bool collects = false;
    std::string userId;
    Parameters userProperties;
    std::chrono::minutes sessionTimeout{30};  ///< A longer silence begins a new session.

    virtual void logEvent(const std::string& name, const Parameters& parameters = {}) = 0;
};

/// Appends one line of JSON for each event to a file in the data folder, and sends nothing anywhere.
class AnalyticsFile final : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Past this the file becomes "<name>.1", replacing the one before.
    std::uintmax_t maxBytes = 256 << 10;
    /// Raised with the name of each event that is collected.
    static inline Event<const std::string&> collected;

    void logEvent(const std::string& name, const Parameters& parameters) override;

private:
    DateTime lastEvent_;
    DateTime sessionStart_;
};

}  // namespace umber
