#pragma once

#include <span>
#include <string_view>
#include <vector>

/// How flags and lists are kept in the preference store.
namespace umber::stored {

/// True only for a stored 1.
bool getBool(std::string_view key, bool fallback = false);
void setBool(std::string_view key, bool value);

/// A list is the Base64 text of a type byte and then four bytes an element, least significant first.
/// A missing key gives `fallback`; a damaged value is logged and gives an empty list.
std::vector<int> getList(std::string_view key, std::vector<int> fallback);
void setList(std::string_view key, std::span<const int> list);

}  // namespace umber::stored
