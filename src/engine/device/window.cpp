#include "engine/device/window.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/driver_threads.h"

namespace umber {
namespace {

constexpr FingerId kMouseFinger = -1;
constexpr IVec2 kSmallestSize{480, 270};
constexpr Uint32 kVibrationMs = 250;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

struct Library {
    Library() {
        // Touches and the mouse are both fingers already; SDL must not report either twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Every screen is laid out for landscape, 1920 units across at the least; a phone turns the picture between
        // its two landscape ways and never stands it upright, where everything would shrink to fit that width.
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        // Wayland cannot work without this folder, and its library complains aloud when it is tried.
        if (!std::getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
        SDL_InitSubSystem(SDL_INIT_SENSOR);
    }
    ~Library() { SDL_Quit(); }
};

/// Without a display SDL falls back on drivers that show nothing.
void requireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        throw std::runtime_error("There is no display to open a window on; set DISPLAY or WAYLAND_DISPLAY");
}

void askForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // A multisampled picture only resolves into a buffer of its own format.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

SDL_Sensor* openAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    return nullptr;
}

SDL_Haptic* openVibrator() {
    SDL_Haptic* vibrator = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_HapticOpen(0) : nullptr;
    if (vibrator) SDL_HapticRumbleInit(vibrator);
    return vibrator;
}

}  // namespace

struct Window::Native {
    /// From a fraction of the window, counted from its top left corner.
    Vec2 pixelAt(Vec2 fraction) const {
        IVec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return Vec2(fraction.x, 1 - fraction.y) * Vec2(size);
    }

    Vec2 mousePixel(int x, int y) const {
        IVec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return pixelAt(Vec2(x, y) / Vec2(size));
    }

    void passOn(const SDL_MouseButtonEvent& event) const {
        const bool down = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_RIGHT) input::key("Mouse Right", down);
        if (event.button == SDL_BUTTON_LEFT)
            (down ? input::fingerDown : input::fingerUp)(kMouseFinger, mousePixel(event.x, event.y));
    }

    void passOn(const SDL_Event& event) const {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        switch (event.type) {
            case SDL_FINGERDOWN: return input::fingerDown(touch.fingerId, pixelAt({touch.x, touch.y}));
            case SDL_FINGERMOTION: return input::fingerMove(touch.fingerId, pixelAt({touch.x, touch.y}));
            case SDL_FINGERUP: return input::fingerUp(touch.fingerId, pixelAt({touch.x, touch.y}));
            case SDL_MOUSEMOTION: return input::fingerMove(kMouseFinger, mousePixel(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return passOn(event.button);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // By position, so that W, A, S and D sit together on every layout.
                if (!event.key.repeat) input::key(SDL_GetScancodeName(event.key.keysym.scancode), event.key.state);
        }
    }

    Library library;
    Owned<SDL_Window> window{nullptr, SDL_DestroyWindow};
    Owned<void> context{nullptr, SDL_GL_DeleteContext};
    Owned<SDL_Sensor> accelerometer{openAccelerometer(), SDL_SensorClose};
    Owned<SDL_Haptic> vibrator{nullptr, SDL_HapticClose};
    bool lookedForVibrator = false;
};

Window::Window(const std::string& title, IVec2 size, bool fullscreen) : native_(std::make_unique<Native>()) {
    requireDisplay();
    askForGles3();
    leaveTheGameACore();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    native_->window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (native_->window) native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    if (!native_->context) fail("The graphics driver does not offer OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(native_->window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() = default;

bool Window::pumpEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type != SDL_WINDOWEVENT)
            native_->passOn(event);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            engine.setFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    return true;
}

IVec2 Window::pixelSize() const {
    return IVec2(native_->pixelAt({1, 0}));
}
bool Window::isMinimized() const {
    return SDL_GetWindowFlags(native_->window.get()) & SDL_WINDOW_MINIMIZED;
}
void Window::present() {
    SDL_GL_SwapWindow(native_->window.get());
}

Vec3 Window::acceleration() const {
    Vec3 push;
    if (native_->accelerometer) SDL_SensorGetData(native_->accelerometer.get(), &push.x, 3);
    return -push / SDL_STANDARD_GRAVITY;
}

void Window::vibrate() {
    // Looking for one is slow enough to keep out of start-up.
    if (!std::exchange(native_->lookedForVibrator, true)) native_->vibrator.reset(openVibrator());
    if (native_->vibrator) SDL_HapticRumblePlay(native_->vibrator.get(), 1, kVibrationMs);
}

bool Window::openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}
void Window::keepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}
void Window::setCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace umber
