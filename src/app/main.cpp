/*
 * Runs the game as a program: `main` turns the command line into options, and `play` readies the
 * process, opens the window, builds the engine and boots the first scene, in that order. The loop
 * then updates, draws unless minimised, and ends the frame, after which the pacer waits and hands
 * the measured length to the next update. A std::runtime_error thrown out of `play` becomes one
 * logged line and exit code 1.
 */
#include <chrono>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace umber {
namespace {

std::filesystem::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "umber";
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("HOME is not set; name a folder for saves with --data");
    return std::filesystem::path(home) / ".local/share/umber";
}

/// Holds the frame rate where the display does not, and measures each frame.
class FramePacer {
public:
    /// Waits out the frame and gives its length in seconds.
    float finishFrame(int frameRate) {
        // The division is of integers: 60 frames a second give 16,666,666 ns, and a rate of 0 must
        // never get here.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / frameRate;
        // Keeping to a schedule evens out oversleeping; a schedule that has fallen behind is dropped.
        due_ = std::max(due_ + period, Clock::now() - period);
        // Returns at once if due_ has passed. With a period of 16 ms, a frame 50 ms late sets due_
        // to 16 ms ago, so the next is due now and not 34 ms ago.
        std::this_thread::sleep_until(due_);
        const Clock::time_point began = std::exchange(began_, Clock::now());
        return std::chrono::duration<float>(began_ - began).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point began_ = Clock::now();
    // Members are initialised in the order declared, so began_ has to stay above due_.
    Clock::time_point due_ = began_;
};

void play(const LaunchOptions& options, bool fullscreen) {
    const auto launched = std::chrono::steady_clock::now();
    prepareProcess(options);
    // Declared before the engine, which is given its address, so that it is destroyed after it.
    Window window("Umber", options.size, fullscreen);
    Engine engine({.seed = std::random_device()(),
                   .dataFolder = options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder,
                   .lockstep = false,
                   .host = &window,
                   .audioDevice = AudioDevice::Speakers});
    graphics().useWindow();
    bootGame();

    FramePacer pacer;
    bool shown = false;
    for (float frame = 0; window.pumpEvents(engine) && !engine.quitRequested();
         frame = pacer.finishFrame(engine.frameRate())) {
        screen::setSize(window.pixelSize());
        engine.update(frame);
        if (!window.isMinimized()) {
            graphics().draw();
            window.present();
            if (!std::exchange(shown, true)) {
                const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - launched;
                log::debug("the first frame is on the screen {:.0f} ms after launch", waited.count());
            }
        }
        engine.endFrame();
    }
}

}  // namespace
}  // namespace umber

int main(int argc, char** argv) {
    CLI::App parser("Umber, an open-world action game played by touch.", "umber");
    umber::LaunchOptions options;
    bool fullscreen = false, verbose = false;
    options.declare(parser);
    parser.add_flag("--fullscreen", fullscreen, "Fill the screen");
    parser.add_flag("--verbose", verbose, "Print the debug log, with the times of the start and of each scene load");
    parser.set_version_flag("--version", "umber " UMBER_VERSION);
    // The macro returns from `main` on a bad option, and for --help and --version too, so no
    // window opens then.
    CLI11_PARSE(parser, argc, argv);

    if (verbose) umber::log::setPrintLevel(umber::log::Level::Debug);
    try {
        umber::play(options, fullscreen);
    } catch (const std::runtime_error& error) {
        umber::log::error("{}", error.what());
        return 1;
    }
}
