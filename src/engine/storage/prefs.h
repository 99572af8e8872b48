#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The preference store. A missing key, or one of another kind, reads as the default.
/// Nobody flushes it: the engine saves whole frames at a time.
namespace umber::prefs {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
bool has(std::string_view key);
void remove(std::string_view key);
const Values& all();

}  // namespace umber::prefs
