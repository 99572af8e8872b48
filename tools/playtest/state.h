#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace umber::playtest {

class Session;

/// Everything that `dump` prints.
nlohmann::json dumpState(const Session& session);
/// The value at a dotted path into the dump, working out only the part it needs. Null where there is none.
nlohmann::json stateAt(const Session& session, const std::string& path);
/// Writes a "global." or "prefs." value.
void setState(const std::string& path, const std::string& value);
/// One line, also for texts that are not valid UTF-8.
std::string lineOf(const nlohmann::json& value);

}  // namespace umber::playtest
