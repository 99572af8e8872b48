#pragma once

#include <memory>

namespace umber {

/// What the graphics driver holds for an asset.
class GpuResource {
public:
    virtual ~GpuResource() = default;
    /// False once the context that it was made in has gone.
    virtual bool current() const { return true; }
};

/// Where an asset keeps its uploaded form. It is empty until the asset is first drawn, and a copy starts empty again.
struct GpuSlot {
    std::unique_ptr<GpuResource> resource;
    bool stale = true;  ///< The asset has changed since it was uploaded.

    GpuSlot() = default;
    GpuSlot(const GpuSlot&) noexcept {}
    GpuSlot& operator=(const GpuSlot&) noexcept {
        stale = true;
        return *this;
    }
};

}  // namespace umber
