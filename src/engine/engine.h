#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_device.h"

namespace umber {

class DeviceHost;

struct EngineOptions {
    std::uint64_t seed = 1;
    /// Where preferences and files are kept. Without one, a temporary folder serves.
    std::filesystem::path dataFolder;
    /// Frames wait for background work instead of racing it, so that a seed and an input give one run.
    bool lockstep = true;
    /// The window, if there is one. It must outlive the engine.
    DeviceHost* host = nullptr;
    AudioDevice audioDevice = AudioDevice::None;
};

/// Owns the world and every system, and runs them in the order of a frame. There is one at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    /// The first half of a frame: everything up to drawing.
    void update(float realSeconds);
    /// The second half: end-of-frame routines and destruction.
    void endFrame();
    /// A whole frame without drawing.
    void runFrame(float realSeconds) {
        update(realSeconds);
        endFrame();
    }

    /// Call between frames. Losing focus lets go of held controls and saves the preferences.
    void setFocused(bool focused);
    bool quitRequested() const;
    /// Frames a second that the game asks for.
    int frameRate() const;

private:
    struct Systems;
    std::unique_ptr<Systems> systems_;
};

}  // namespace umber
