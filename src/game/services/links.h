#pragma once

#include <string>

/// Pages outside the game. An address that the settings file does not give shows a short notice instead.
namespace umber::links {

void open(const std::string& url);
void openStorePage(const std::string& packageName);
void openOwnStorePage();

}  // namespace umber::links
