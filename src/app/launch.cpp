#include "app/launch.h"

#include <csignal>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "backends/deployment.h"
#include "content/scenes/scene_list.h"
#include "engine/log/log.h"
#include "engine/scene/scenes.h"

namespace umber {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

IVec2 parseSize(const std::string& text) {
    IVec2 size;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        glm::clamp(size, kSmallestSide, kLargestSide) != size)
        throw CLI::ValidationError(fmt::format("--size takes WxH with sides of {} to {}", kSmallestSide, kLargestSide));
    return size;
}

}  // namespace

void LaunchOptions::declare(CLI::App& parser) {
    parser.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("{}; see --help\n", error.what()); });
    parser.add_option("--data", dataFolder, "The folder for saves")->option_text("DIR");
    parser.add_option("--config", settingsFile, "A JSON settings file")->option_text("FILE");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = parseSize(text); }, "The size in pixels (1280x720)")
        ->option_text("WxH");
}

void prepareProcess(const LaunchOptions& options) {
    // The software rasteriser frees and takes back large blocks each frame; returning them to the system every time
    // can double the frame's cost. Blocks of a megabyte and more (textures, buffers) are mapped on their own instead,
    // so that freeing one gives its memory back rather than leaving a hole in the heap that only grows.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Each of the rasteriser's threads would otherwise get a heap of its own, and each keeps what it has freed: some
    // ten megabytes in all that nobody uses. Two heaps are shared without any cost to a frame that could be measured.
    mallopt(M_ARENA_MAX, 2);
    // A file-size limit should fail the save, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!options.settingsFile.empty()) deployment() = Deployment::load(options.settingsFile);
}

void bootGame() {
    content::defineScenes();
    scenes::load(0);
}

}  // namespace umber
