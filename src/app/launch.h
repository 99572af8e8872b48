#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/math/math.h"

namespace CLI {
class App;
}

namespace umber {

/// The options that the game and the playtest driver share.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    IVec2 size{1280, 720};

    void declare(CLI::App& parser);
};

/// Readies the process and reads the settings file. Throws std::runtime_error with a line for the user.
void prepareProcess(const LaunchOptions& options);

/// Defines the game's scenes in the running engine and asks for the first.
void bootGame();

/// How often the calling thread has used `operator new`; 0 under the address sanitizer, whose operators are its own.
/// The operators are in `umber_operators`, which each program links.
std::uint64_t blocksAskedForOnThisThread();

}  // namespace umber
