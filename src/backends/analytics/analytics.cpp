#include "backends/analytics/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace umber {

void AnalyticsFile::logEvent(const std::string& name, const Parameters& parameters) {
    if (!collects) return;
    const DateTime now = wall_clock::utcNow();
    if (now - std::exchange(lastEvent_, now) > sessionTimeout) sessionStart_ = now;
    const nlohmann::json line{{"event", name},  {"time", now.text() + 'Z'},     {"session", sessionStart_.text() + 'Z'},
                              {"user", userId}, {"properties", userProperties}, {"parameters", parameters}};

    // A disk that cannot be written to is reported by the saves; lost statistics are not worth a second warning.
    const std::filesystem::path file = files::dataFolder() / kFileName;
    std::error_code error;
    if (const auto size = std::filesystem::file_size(file, error); !error && size >= maxBytes)
        std::filesystem::rename(file, file.string() + ".1", error);
    std::ofstream(file, std::ios::app) << line.dump() << '\n';
    collected(name);
}

}  // namespace umber
