#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/scene/callback.h"

namespace umber {

enum class AppState { Background, Foreground };

/// What the game asks of the machine it runs on.
namespace device {

/// A software rasteriser counts as having little, and a GPU that gives no figure as having plenty.
int graphicsMemoryMb();
int systemMemoryMb();
/// The same on every run on one machine; it does not reveal the system's own machine id.
std::string uniqueId();
/// Whether any network interface but the loopback is up.
bool hasNetwork();

/// In units of gravity, in the screen's axes; zero without a sensor.
Vec3 acceleration();
void vibrate();
/// Hands an http or https address to the browser. False for any other address, or when nothing took it.
bool openUrl(const std::string& url);
void keepScreenAwake(bool awake);
void setCursorVisible(bool visible);
/// A wish: the frame rate is never raised above 60, because some of the game's rates are per frame.
void setTargetFrameRate(int framesPerSecond);
void quit();

/// A short notice over everything else, shown by whoever listens to toastRequested.
void toast(const std::string& text);
Event<const std::string&>& toastRequested();
Event<AppState>& appStateChanged();

}  // namespace device
}  // namespace umber
