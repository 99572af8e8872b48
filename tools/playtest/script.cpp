/*
 * Feeds a script to runCommand line by line, and puts the script's name, the line's number and its
 * text in front of whatever went wrong.
 */
#include "script.h"

#include <fstream>

#include "commands.h"
#include "session.h"
#include "words.h"

namespace umber::playtest {

void runScript(Session& session, std::istream& lines, const std::string& name) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            Words words(line);
            if (!words.empty()) runCommand(session, words);
            // Catches errors logged by a command that ran no frame, so that this line is blamed
            // and not a later one.
            session.failOnErrors();
        } catch (const std::exception& fault) {
            fail("{}:{}: {}\n{}", name, number, line, fault.what());
        }
    }
}

void runScriptFile(Session& session, const std::string& path) {
    constexpr int kDeepestInclude = 16;
    static int depth = 0;
    std::ifstream file(path);
    if (!file || std::filesystem::is_directory(path)) fail("{} cannot be read", path);
    if (++depth > kDeepestInclude) fail("{} includes itself", path);
    runScript(session, file, path);
    --depth;
}

}  // namespace umber::playtest
