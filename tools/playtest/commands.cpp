/*
 * Runs the commands of playtest scripts. runCommand takes the first word, finds it in kCommands
 * and hands the rest to that entry's function, which takes its arguments from Words in order and
 * acts on the Session, the engine or the game's state. Bad arguments and expectations that are not
 * met end in fail(). Several commands that change input, size or focus also run a frame, so the
 * next command meets a game that has seen the change.
 */
#include "commands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/format.h>
#include <malloc.h>

#include "condition.h"
#include "engine/device/wall_clock.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "fight.h"
#include "game_state.h"
#include "gestures.h"
#include "script.h"
#include "session.h"
#include "state.h"
#include "walk.h"
#include "words.h"

namespace umber::playtest {
namespace {

constexpr double kDefaultPatience = 30;  ///< Seconds.

// The braces matter: they evaluate left to right, so the first word becomes x. Function arguments
// in parentheses have no such guarantee.
Vec2 takePair(Words& words) {
    return {float(words.number()), float(words.number())};
}

bool takeSwitch(Words& words) {
    if (words.accept("on")) return true;
    if (words.accept("off")) return false;
    fail("expected on or off");
}

void expect(Session& session, Words& words) {
    const Condition condition = parseCondition(session, words);
    if (!condition.holds()) fail("it does not hold{}", condition.found());
}

// The condition takes its own words first and what is left is the patience: in `until mode.cash >=
// 100 5` the 5 is seconds.
void until(Session& session, Words& words) {
    const Condition condition = parseCondition(session, words);
    const double seconds = words.empty() ? kDefaultPatience : words.number();
    if (!session.runUntil(condition.holds, seconds)) fail("it did not hold within {} s{}", seconds, condition.found());
}

/// Like `until`, with the hands off the game but for the offers that come up on the way, which it answers as `fight`
/// does.
void await(Session& session, Words& words) {
    const Condition condition = parseCondition(session, words);
    const double seconds = words.empty() ? kDefaultPatience : words.number();
    // The comma makes a failed test answer the offers and still yield false; once the condition
    // holds, no offer is answered.
    const auto holds = [&] { return condition.holds() || (answerOffers(session), false); };
    if (!session.runUntil(holds, seconds)) fail("it did not hold within {} s{}", seconds, condition.found());
}

void dragTarget(Session& session, Words& words) {
    const std::string target = words.text();
    drag(session, target, takePair(words));
}

void stick(Session& session, Words& words) {
    if (!holdStick(session, takePair(words))) fail("there is no stick to reach");
    session.runFrame();
}

void holdKey(Session& session, Words& words) {
    const std::string name = words.text();
    if (!input::key(name, true)) fail("there is no key named {}", name);
    // At least one frame's time passes with the key down, even for a time of 0, and a frame
    // follows its release, so the game can see both changes.
    session.runFor(std::max<double>(words.number(), Session::kFrame));
    input::key(name, false);
    session.runFrame();
}

void set(Session&, Words& words) {
    // Taken in a statement of its own, because the order in which a call evaluates its arguments
    // is not fixed, and the path must be read before the value.
    const std::string path = words.text();
    setState(path, words.text());
}

/// Keeps the number at a path of the dump, for a later comparison such as `expect mode.cash == @cash+10`.
void note(Session& session, Words& words) {
    const std::string name = words.text(), path = words.text();
    const nlohmann::json value = stateAt(session, path);
    // true and false do not count as numbers here. Noting a name again replaces its value.
    if (!value.is_number()) fail("{} is {}, not a number", path, lineOf(value));
    session.notes[name] = value.get<double>();
}

void moveClock(Session&, Words& words) {
    // The unit is 3600 seconds, so 0.5 moves the clock on by 1800. The UTC offset is handed back
    // unchanged.
    const std::chrono::duration<double, std::ratio<3600>> hours(words.number());
    wall_clock::set(wall_clock::utcNow() + std::chrono::round<Ticks>(hours), wall_clock::utcOffset());
}

/// As a window dragged to another shape or a device turned: the screen takes the new size from the next frame on.
void resize(Session& session, Words& words) {
    const std::string text = words.text();
    IVec2 size;
    char rest = 0;
    // Exactly two conversions make a size. Something after the height fills the third, so
    // "1280x720p" gives 3, while a six-digit width stops at its last digit and gives 1. The limit
    // of five characters also keeps the numbers within int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || size.x < 200 || size.y < 200)
        fail("size takes WxH with sides of 200 pixels or more, not \"{}\"", text);
    screen::setSize(size);
    session.runFrame();
}

void setFocus(Session& session, bool focused) {
    session.engine.setFocused(focused);
    session.runFrame();
}

void screenshot(Session&, Words& words) {
    Session::saveScreenshot(words.text());
}

/// With PLAYTEST_SMAPS set to a folder, each `stats` also leaves a copy of the process's memory map there, numbered in
/// order, so that two readings can be compared mapping by mapping, and the heaps' own account of what they hold free
/// (`malloc_info`), for telling live memory from holes.
void stats(Session& session, Words&) {
    std::cout << lineOf(session.stats.takeReport()) << std::endl;
    static int readings = 0;
    if (const char* folder = std::getenv("PLAYTEST_SMAPS")) {
        // Counts only the readings taken with the folder set, so the files start at 01; both files
        // of a reading share the number.
        ++readings;
        std::ifstream map("/proc/self/smaps");
        std::ofstream(fmt::format("{}/{:02}.smaps", folder, readings)) << map.rdbuf();
        if (std::FILE* heaps = std::fopen(fmt::format("{}/{:02}.heaps.xml", folder, readings).c_str(), "w")) {
            malloc_info(0, heaps);
            std::fclose(heaps);
        }
    }
}

struct Command {
    std::string_view name;
    void (*run)(Session&, Words&);
};

// Entries are plain function pointers, so the lambdas here cannot capture. An entry has to take
// its arguments completely, as words.finish() follows directly. Where a last number is optional,
// w.empty() is asked first.
constexpr Command kCommands[] = {
    {"include", [](Session& s, Words& w) { runScriptFile(s, w.text()); }},
    {"wait", [](Session& s, Words& w) { s.runFor(w.number()); }},
    {"expect", expect},
    {"until", until},
    {"await", await},
    {"allow", [](Session& s, Words& w) { s.allow(w.text()); }},

    {"tap", [](Session& s, Words& w) { tap(s, w.text()); }},
    {"press", [](Session& s, Words& w) { press(s, w.text()); }},
    {"release", [](Session& s, Words& w) { release(s, w.text()); }},
    {"drag", dragTarget},
    {"stick", stick},
    {"look", [](Session& s, Words& w) { look(s, takePair(w)); }},
    {"key", holdKey},
    {"monkey", [](Session& s, Words& w) { monkey(s, w.number()); }},
    {"home", [](Session& s, Words& w) { goHome(s, w.empty() ? kDefaultPatience : w.number()); }},
    {"fight", [](Session& s, Words& w) { fight(s, w.number()); }},
    {"walk", [](Session& s, Words& w) {
         const std::string name = w.text();
         walkTo(s, name, w.empty() ? 60 : w.number());
     }},

    {"goto",
     [](Session& s, Words& w) {
         const std::string name = w.text();
         // A missing number goes on as nullopt, which goTo can tell from 0.
         goTo(name, w.empty() ? std::nullopt : std::optional(float(w.number())));
         s.runFrame();
     }},
    {"face", [](Session& s, Words& w) { face(w.text()), s.runFrame(); }},
    {"set", set},
    {"thin", [](Session& s, Words& w) {
         const std::string name = w.text();
         thin(name, int(w.number()));
         s.runFrame();
     }},
    {"step", [](Session&, Words& w) { time::setStep(float(w.number())); }},
    {"ads", [](Session& s, Words& w) { s.adViewer.setHabit(w.text()); }},
    {"clock", moveClock},
    {"background", [](Session& s, Words&) { setFocus(s, false); }},
    {"foreground", [](Session& s, Words&) { setFocus(s, true); }},

    {"render",
     [](Session& s, Words& w) {
         // preparesPictures is set when drawing goes from off to on and is not cleared here;
         // `render on` while already on leaves it alone.
         const bool was = std::exchange(s.drawsEveryFrame, takeSwitch(w));
         s.preparesPictures = s.preparesPictures || (s.drawsEveryFrame && !was);
     }},
    {"caches",
     [](Session& s, Words& w) {
         const std::string state = w.text();
         if (state != "cold" && state != "warm") fail("caches are \"cold\" or \"warm\", not \"{}\"", state);
         s.coldCaches = state == "cold";
     }},
    {"size", resize},
    {"quality", [](Session&, Words& w) { quality::setLevel(int(w.number())); }},
    {"shot", screenshot},
    {"film",
     [](Session& s, Words& w) {
         if (w.accept("off")) return void(s.filmEvery = 0);
         s.filmFolder = w.text();
         // The period is given in seconds and kept as a count at 60 to the second, not less than
         // 1: 0.5 gives 30, and 0 gives 1.
         s.filmEvery = std::max(1, int(std::lround(w.number() * 60)));
     }},
    {"dump", [](Session& s, Words&) { std::cout << lineOf(dumpState(s)) << std::endl; }},
    {"print", [](Session& s, Words& w) { std::cout << lineOf(stateAt(s, w.text())) << std::endl; }},
    {"note", note},
    {"stats", stats},
};

}  // namespace

void runCommand(Session& session, Words& words) {
    const std::string name = words.text();
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) fail("there is no command \"{}\"", name);
    command->run(session, words);
    words.finish();
}

}  // namespace umber::playtest
