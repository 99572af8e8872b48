#pragma once

namespace umber {

/// An OpenGL ES 3.0 context that needs no display. It is current on this thread for as long as it lives.
class OffscreenContext {
public:
    /// Throws if the system cannot provide one.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace umber
