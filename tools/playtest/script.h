#pragma once

#include <istream>
#include <string>

namespace umber::playtest {

class Session;

/// Runs every line. Throws a Failure that names the file and the line.
void runScript(Session& session, std::istream& lines, const std::string& name);
void runScriptFile(Session& session, const std::string& path);

}  // namespace umber::playtest
