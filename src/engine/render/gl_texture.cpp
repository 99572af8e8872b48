#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/gl.h"

namespace umber::gl {
namespace {

struct UploadedTexture : GpuResource {
    bool current() const override { return handle.valid(); }

    Handle handle{Kind::Texture};
    std::optional<Framebuffer> framebuffer;
};

UploadedTexture& uploadedOf(const Texture& texture) {
    return static_cast<UploadedTexture&>(*texture.gpuSlot().resource);
}

void setSampling(Sampling sampling) {
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint magnify = sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Blending two mip levels doubles the cost of every textured pixel on a software rasteriser.
    const GLint minify = sampling.filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
}

/// The alpha of `count` rows of the image from `first` on, a byte a texel.
std::vector<std::uint8_t> alphaOf(const Image& image, int first, int count) {
    std::vector<std::uint8_t> alpha(std::size_t(image.width()) * count);
    const Rgba8* texel = image.data() + std::size_t(first) * image.width();
    for (std::uint8_t& byte : alpha) byte = (texel++)->a;
    return alpha;
}

/// Sends rows of the image from `first` on, to a level already made if `whole` is false.
void send(const Image& image, int level, TexelFormat texels, bool whole, int first = 0, int count = -1) {
    if (count < 0) count = image.height();
    const bool alphaOnly = texels == TexelFormat::Alpha;
    std::vector<std::uint8_t> alpha;
    const void* rows = image.data() + std::size_t(first) * image.width();
    if (alphaOnly) {
        alpha = alphaOf(image, first, count);
        rows = alpha.data();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }
    const GLenum format = alphaOnly ? GL_ALPHA : GL_RGBA;
    if (whole)
        glTexImage2D(GL_TEXTURE_2D, level, alphaOnly ? GL_ALPHA : GL_RGBA8, image.width(), count, 0, format,
                     GL_UNSIGNED_BYTE, rows);
    else
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, image.width(), count, format, GL_UNSIGNED_BYTE, rows);
    if (alphaOnly) glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void upload(const Image& image, Sampling sampling) {
    send(image, 0, sampling.texels, true);
    setSampling(sampling);
    if (sampling.filter != TextureFilter::Mipmapped || image.empty()) return;
    // The driver's own mipmaps are drawn by a shader that a software rasteriser compiles for each new size, which made
    // the first sight of a texture cost up to a quarter of a second; averaging on the processor takes a few ms.
    Image smaller;
    const Image* level = &image;
    for (int index = 1; level->width() > 1 || level->height() > 1; ++index) {
        smaller = level->halved();
        level = &smaller;
        send(*level, index, sampling.texels, true);
    }
}

Handle attachStorage(GLenum attachment, GLenum format, IVec2 size, int samples) {
    Handle storage(Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.id());
    return storage;
}

void copy(const Framebuffer& source, const Framebuffer& target, IVec2 corner, IVec2 size, GLbitfield what) {
    const IVec2 end = corner + size;
    target.bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.id());
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, corner.x, corner.y, end.x, end.y, what, GL_NEAREST);
}

}  // namespace

void bind(const Texture& texture, int unit) {
    GpuSlot& slot = texture.gpuSlot();
    bool whole = false;
    if (!slot.resource || !uploadedOf(texture).handle.valid()) {
        slot.resource = std::make_unique<UploadedTexture>();
        slot.stale = whole = true;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, uploadedOf(texture).handle.id());
    if (!std::exchange(slot.stale, false)) return;
    // A glyph added to a page of the font atlas sent the whole page again, 4 MB, which took up to 9 ms of a frame
    // on a busy machine; only the rows that changed go now. Mipmaps would have to be made again whole.
    const auto part = texture.changedPart();
    if (whole || !part || texture.sampling().filter == TextureFilter::Mipmapped) {
        upload(texture.image(), texture.sampling());
    } else {
        const auto [lower, upper] = *part;
        send(texture.image(), 0, texture.sampling().texels, false, lower.y, upper.y - lower.y);
    }
    texture.uploaded();
}

Framebuffer::Framebuffer(IVec2 size, int samples) : framebuffer_(Kind::Framebuffer), size_(size) {
    bind();
    color_ = attachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    depth_ = attachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

Framebuffer::Framebuffer(const Texture& texture) : framebuffer_(Kind::Framebuffer), size_(texture.size()) {
    gl::bind(texture);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, uploadedOf(texture).handle.id(), 0);
    depth_ = attachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_, 1);
}

Framebuffer Framebuffer::shadowMap(IVec2 size) {
    Framebuffer map;
    map.size_ = size;
    map.framebuffer_ = Handle(Kind::Framebuffer);
    map.depth_ = Handle(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, map.depth_.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
    setSampling({TextureWrap::Clamp, TextureFilter::Linear});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    map.bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.depth_.id(), 0);
    return map;
}

const Framebuffer& Framebuffer::of(const Texture& texture) {
    gl::bind(texture);
    std::optional<Framebuffer>& framebuffer = uploadedOf(texture).framebuffer;
    if (!framebuffer || framebuffer->size() != texture.size()) framebuffer.emplace(texture);
    return *framebuffer;
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id());
}

void Framebuffer::bindShadowMap(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depth_.id());
}

void Framebuffer::copyColorTo(const Framebuffer& target, IVec2 corner, IVec2 size) const {
    copy(*this, target, corner, size, GL_COLOR_BUFFER_BIT);
}

void Framebuffer::copyDepthTo(const Framebuffer& target, IVec2 corner, IVec2 size) const {
    copy(*this, target, corner, size, GL_DEPTH_BUFFER_BIT);
}

Image Framebuffer::read(IVec2 size) const {
    Image image(size.x, size.y);
    bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    return image;
}

void Framebuffer::read(Image& into, int rows) const {
    bind();
    glReadPixels(0, 0, into.width(), std::min(rows, into.height()), GL_RGBA, GL_UNSIGNED_BYTE, into.data());
}

}  // namespace umber::gl
