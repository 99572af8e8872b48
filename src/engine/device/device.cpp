/*
 * Answers the game's questions about the machine and passes on its wishes. Memory, network and
 * machine id are read straight from the system or the graphics module, while whatever needs a
 * window goes to the host of the current DeviceSystem. Frame rate, quitting and the two events are
 * just state in that system, for others to act on, so it must exist before they are used.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "engine/device/device_system.h"
#include "engine/log/log.h"
#include "engine/net/web.h"
#include "engine/render/render_system.h"
#include "engine/storage/files.h"

namespace umber::device {
namespace {

DeviceSystem& state() {
    return DeviceSystem::current();
}

}  // namespace

int graphicsMemoryMb() {
    return graphics().graphicsMemoryMb();
}
int systemMemoryMb() {
    // Pages times page size gives bytes, and the shift turns them into mebibytes: 4194304 pages of
    // 4096 bytes make 16384.
    return int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

std::string uniqueId() {
    const std::string machine = files::read("/etc/machine-id").value_or("");
    return fmt::format("{:016x}", std::hash<std::string>()("umber " + machine));
}

bool hasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    // Masking both flags and comparing with one demands that running is set and loopback is clear.
    // The loop has no early return, so the list is always freed.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        found |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return found;
}

Vec3 acceleration() {
    return state().host.acceleration();
}
void vibrate() {
    state().host.vibrate();
}

bool openUrl(const std::string& url) {
    // The address is checked first, so the host is never handed anything but a web address.
    const bool opened = web::isWebAddress(url) && state().host.openUrl(url);
    log::write(opened ? log::Level::Debug : log::Level::Warning, (opened ? "Opened " : "Could not open ") + url);
    return opened;
}

void keepScreenAwake(bool awake) {
    state().host.keepScreenAwake(awake);
}
void setCursorVisible(bool visible) {
    state().host.setCursorVisible(visible);
}

void setTargetFrameRate(int framesPerSecond) {
    // A wish of 144 becomes 60, and 0 becomes 1.
    state().frameRate = std::clamp(framesPerSecond, 1, DeviceSystem::kFullFrameRate);
}

void quit() {
    state().quitRequested = true;
}
void toast(const std::string& text) {
    state().toastRequested(text);
}
Event<const std::string&>& toastRequested() {
    return state().toastRequested;
}
Event<AppState>& appStateChanged() {
    return state().appStateChanged;
}

}  // namespace umber::device
