#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/gl.h"

namespace umber {

class Camera;
class SurfacePass;
struct View;

/// Draws the running cameras at `screen::size()`. It makes no OpenGL call until it is asked for a picture.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();

    /// Draws into the window whose context is current, which must have 8-bit RGBA and a depth buffer. Without this call
    /// the first picture makes a context of its own, and pictures stay off screen.
    void useWindow();

    /// Draws one picture of everything; see `curtain`.
    void draw();
    /// Gets all that the running cameras could show ready to be drawn, in sight or not: paints and uploads textures
    /// and meshes, and has each shader variant built, so that nothing waits for that when it first shows. Then it draws
    /// each camera's picture and the overlay once, which leaves the lasting shadows drawn and the overlay's pictures
    /// painted. Returns false if it stopped at `deadline`
    /// with work left; the next call goes on from there.
    bool prepare(std::chrono::steady_clock::time_point deadline);
    /// Waits until the driver has finished what has been drawn.
    void finish();
    /// Deletes the driver's objects of the assets that have died since the last picture, which it otherwise does at
    /// the start of the next.
    void collectGarbage();
    /// A new scene has come in: the programs of the atmospheres that its first picture does not draw with are let go
    /// once it has been drawn, by `letUnusedProgramsGo`.
    void sceneChanged();
    /// Deletes the programs of the atmospheres that the first picture since `sceneChanged` did not draw with: the
    /// menu's, and those of the pictures of models painted behind the loading screen, which have them by then. Each
    /// atmosphere's came to some 5 MB with a software rasteriser, and the icons' two to 13 MB in the busy city.
    void letUnusedProgramsGo();
    /// Draws a picture and reads it back.
    Image screenshot();
    /// Reads back the picture drawn last.
    Image lastPicture();
    /// Of the last picture, over all passes.
    gl::DrawCounts counts() const { return counts_; }
    /// Pictures drawn so far that showed the cameras, rather than a curtain.
    std::uint64_t uncurtainedPictures() const { return uncurtainedPictures_; }

    /// Runs after each camera has drawn the world, with its target, viewport and depth in place.
    std::function<void(const Camera&, const View&)> worldCanvasPass;
    /// Runs last, with the whole screen as the viewport. It may leave out what a curtain hides unless told to draw the
    /// whole, as it is when getting everything ready.
    std::function<void(bool whole)> overlayPass;
    /// Whether something opaque, such as a loading screen, covers the whole screen. While it does the cameras are not
    /// drawn, nor the overlay beneath it, and each picture gives its time to `prepare` instead, which draws them once.
    std::function<bool()> curtain;
    /// Whether a curtain came down only in this frame. That frame is left to the curtain, which then comes in at once
    /// even over one that was down already, as a full-screen ad that begins a match comes over its loading screen.
    std::function<bool()> curtainIsNew;

    /// The passes, with a context current.
    SurfacePass& surfaces();
    /// As the driver gives it; empty without a window.
    const std::string& rendererName() const { return rendererName_; }
    /// 0 without a window and on a software rasteriser, which therefore both get the lowest quality level; see below.
    int graphicsMemoryMb() const { return graphicsMemoryMb_; }

private:
    struct Passes;

    Passes& passes();
    void fitFramebuffers();
    void drawCamera(const Camera& camera, const gl::Framebuffer& screen);
    /// Does a frame's piece of the painting asked for by `paintSoon`.
    void paintSoon();
    bool prepareRenderers(std::chrono::steady_clock::time_point deadline);
    bool prepareFor(const Camera& camera, std::chrono::steady_clock::time_point deadline);

    std::unique_ptr<Passes> passes_;
    bool windowed_ = false;
    std::string rendererName_;
    int graphicsMemoryMb_ = 0;
    gl::DrawCounts counts_;
    std::uint64_t uncurtainedPictures_ = 0;
    bool marksProgramsUnused_ = false;  ///< At the next picture that is not under a curtain.
};

/// The graphics memory to report for a driver, given what it says of its own memory, if anything: none for a software
/// rasteriser, and plenty for a chip that gives no figure.
int graphicsMemoryMbOf(std::string_view renderer, std::optional<int> reportedMb);

/// The engine's render system.
RenderSystem& graphics();

}  // namespace umber
