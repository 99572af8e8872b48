#pragma once

#include "engine/device/device.h"

namespace umber {

/// The part of the device that needs a window. As it stands it is a machine without one.
class DeviceHost {
public:
    virtual ~DeviceHost() = default;
    virtual Vec3 acceleration() const { return {}; }
    virtual void vibrate() {}
    virtual bool openUrl(const std::string& /*url*/) { return true; }
    virtual void keepScreenAwake(bool /*awake*/) {}
    virtual void setCursorVisible(bool /*visible*/) {}
};

/// The state behind the `device` functions.
class DeviceSystem {
public:
    static constexpr int kFullFrameRate = 60;

    explicit DeviceSystem(DeviceHost* host) : host(host ? *host : noHost_) { current_ = this; }
    ~DeviceSystem() { current_ = nullptr; }
    static DeviceSystem& current() { return *current_; }

private:
    static inline DeviceSystem* current_ = nullptr;
    DeviceHost noHost_;

public:
    DeviceHost& host;
    int frameRate = kFullFrameRate;
    bool quitRequested = false;
    Event<const std::string&> toastRequested;
    Event<AppState> appStateChanged;
};

}  // namespace umber
