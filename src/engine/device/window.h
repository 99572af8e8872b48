#pragma once

#include <memory>

#include "engine/device/device_system.h"

namespace umber {

class Engine;

/// The game's window with its OpenGL ES 3.0 context, and the machine around it.
class Window final : public DeviceHost {
public:
    /// Throws std::runtime_error, with a line for the player, when there is no display or no OpenGL ES 3.0.
    Window(const std::string& title, IVec2 size, bool fullscreen);
    ~Window() override;

    /// Passes touches, the mouse, keys and focus on to the engine. False once the window is closed.
    bool pumpEvents(Engine& engine);
    IVec2 pixelSize() const;
    bool isMinimized() const;
    void present();

    Vec3 acceleration() const override;
    void vibrate() override;
    bool openUrl(const std::string& url) override;
    void keepScreenAwake(bool awake) override;
    void setCursorVisible(bool visible) override;

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace umber
