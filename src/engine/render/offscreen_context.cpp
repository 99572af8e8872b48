/*
 * Opens an EGL display without a window system, creates an OpenGL ES context on it and makes that
 * current without a surface. There is no default framebuffer, so drawing has to go to framebuffer
 * objects.
 */
#include "engine/render/offscreen_context.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/driver_threads.h"

namespace umber {

namespace {

EGLDisplay surfacelessDisplay() {
    leaveTheGameACore();
    return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

OffscreenContext::OffscreenContext() : display_(surfacelessDisplay()) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // A failure at any step leaves `context_` null, so the one check below covers them all.
    if (display_ && eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    }
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        throw std::runtime_error("cannot draw without a window: install libegl-mesa0 and libgl1-mesa-dri");
    }
}

// The display stays initialised: terminating it unloads the driver, which is slow to come back.
OffscreenContext::~OffscreenContext() {
    // Released first, since EGL puts off destroying a context while it is current. This acts on
    // the calling thread only.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace umber
