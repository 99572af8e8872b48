/*
 * Turns the command line into Options, plays one script in a newly started session and gives the
 * outcome as the exit code. run() prepares the process and sets the screen size before it builds
 * the Session, then loads the yard or the game, and only after a first frame reads commands. A
 * Failure is reported inside run(), other runtime errors in main(), and both end in 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "engine/render/screen.h"
#include "engine/scene/type_name.h"
#include "on_screen.h"
#include "script.h"
#include "session.h"
#include "words.h"
#include "yard.h"

namespace umber::playtest {
namespace {

struct Options : LaunchOptions {
    std::string script;
    std::uint64_t seed = 1;
    bool inYard = false;
    bool verbose = false;
    std::filesystem::path wokenFile;
};

/// One type name a line, for the check that every component is woken by some playthrough.
void writeWokenTypes(const Session& session, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path);
    for (const std::type_index type : session.wokenTypes()) file << typeName(type) << '\n';
    if (!file) throw std::runtime_error(fmt::format("{} cannot be written", path.string()));
}

// A covered control can show up in the first list at most, through its label, since the second
// keeps only what isReachable accepts.
void printScreen() {
    std::cerr << "Texts on screen:";
    for (const std::string& text : visibleTexts()) std::cerr << ' ' << std::quoted(text);
    std::cerr << "\nWithin reach:";
    for (const Element& element : touchableElements())
        if (isReachable(element)) std::cerr << ' ' << element.name;
    std::cerr << '\n';
}

bool run(const Options& options) {
    prepareProcess(options);
    if (options.verbose) log::setPrintLevel(log::Level::Debug);
    screen::setSize(options.size);
    Session session({.seed = options.seed, .dataFolder = options.dataFolder});
    options.inYard ? loadYard() : bootGame();
    try {
        // Inside the try, as an error logged in this first frame already makes runFrame fail; the
        // catch then prints the screen while the session still lives.
        session.runFrame();
        options.script == "-" ? runScript(session, std::cin, "input") : runScriptFile(session, options.script);
        // Reached only if no line of the script failed; an empty path means that no list was asked
        // for.
        if (!options.wokenFile.empty()) writeWokenTypes(session, options.wokenFile);
        return true;
    } catch (const Failure& failure) {
        std::cerr << failure.what() << '\n';
        printScreen();
        return false;
    }
}

}  // namespace
}  // namespace umber::playtest

int main(int argc, char** argv) {
    CLI::App parser("Plays Umber from a script; docs/playtest.md lists the commands.", "playtest");
    umber::playtest::Options options;
    options.declare(parser);
    parser.add_option("--seed", options.seed, "The seed of the run (1)")->option_text("N");
    parser.add_flag("--yard", options.inYard, "Begin in the engine's test yard instead of the game");
    parser.add_flag("--verbose", options.verbose, "Print the game's debug log");
    parser.add_option("--woken", options.wokenFile, "After a run that held, write the component types that woke")
        ->option_text("FILE");
    parser.add_option("SCRIPT", options.script, "A script file, or - for standard input")->required();
    // Returns from main by itself on a bad argument or --help, with the parser's own exit code.
    CLI11_PARSE(parser, argc, argv);

    try {
        return umber::playtest::run(options) ? 0 : 1;
    } catch (const std::runtime_error& error) {
        umber::log::error("{}", error.what());
        return 1;
    }
}
