#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/gpu_slot.h"
#include "engine/render/image.h"

namespace umber {

enum class TextureWrap { Repeat, Clamp };

enum class TextureFilter {
    Nearest,
    Linear,
    Mipmapped,  ///< For anything that is seen much smaller than it was painted.
};

/// What the driver keeps of each texel.
enum class TexelFormat {
    Rgba,
    Alpha,  ///< A quarter of the memory, for a picture that is read only for its alpha, such as the letters' fields.
};

struct Sampling {
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Mipmapped;
    TexelFormat texels = TexelFormat::Rgba;
};

/// A painting done a piece at a time, so that no one frame need pay for all of it.
class PaintingInSteps {
public:
    virtual ~PaintingInSteps() = default;
    /// Does the next piece. True once the picture is finished.
    virtual bool step() = 0;
    /// The finished picture.
    virtual Image take() = 0;
    /// Does what is left at once, and gives the picture.
    virtual Image finish() {
        while (!step()) {
        }
        return take();
    }
};

/// A picture that can be drawn with. It can be made on any thread and reaches the graphics driver when first drawn.
///
/// A texture with a painter lets its pixels go once the driver has them, and paints them again should anybody ask for
/// them later, or a new context need them; one without keeps them for as long as it lives.
class Texture {
public:
    using Painter = std::function<Image()>;
    /// Starts a painting in pieces.
    using StepPainter = std::function<std::unique_ptr<PaintingInSteps>()>;

    explicit Texture(Image image, Sampling sampling = {});
    /// A texture whose picture is painted only when somebody first looks at it, so it is free if nobody does.
    Texture(IVec2 size, Painter painter, Sampling sampling = {});
    /// A lazy texture whose picture can also be painted a piece at a time; see `paintStep`.
    Texture(IVec2 size, StepPainter painter, Sampling sampling = {});
    /// A texture whose pixels `painter` has just painted, and can paint again.
    Texture(Image image, Painter painter, Sampling sampling = {});

    IVec2 size() const { return size_; }
    Sampling sampling() const { return sampling_; }
    /// The pixels, painted first if need be.
    const Image& image() const;
    /// False for a lazy texture whose pixels are neither in memory nor with the driver.
    bool isPainted() const;
    /// For changing pixels; the size must stay. The texture is uploaded again when next drawn, and keeps its pixels
    /// from then on, since its painter would no longer give them.
    Image& edit();
    /// As `edit`, for changing only the pixels from `corner` to `corner + size`, which is all that the next upload then
    /// sends unless more is changed by then.
    Image& edit(IVec2 corner, IVec2 size);
    /// For a texture with a painter, which would now paint the pixels from `corner` to `corner + size` otherwise: they
    /// are painted again when next wanted, and only they are sent at the next upload unless more is changed by then.
    void repainted(IVec2 corner, IVec2 size);
    void setImage(Image image);
    /// The pixels changed since the last upload, when that is not the whole picture: the lower corner and the upper.
    std::optional<std::pair<IVec2, IVec2>> changedPart() const { return changedPart_; }

    /// Paints the picture now unless the driver, or memory, has it already, so that uploading it needs no painting.
    void paint() const;
    /// As `paint`, but does only the next piece of the painting, which is all of it for a painter of the whole
    /// picture. True once the picture is painted. A painting left unfinished is finished by whatever next needs the
    /// pixels.
    bool paintStep() const;
    /// Whether a painting in pieces has been begun and not finished.
    bool isHalfPainted() const { return painting_ != nullptr; }
    /// The driver has the pixels: those that can be painted again are let go.
    void uploaded() const;

    GpuSlot& gpuSlot() const { return gpu_; }

private:
    void markChanged(IVec2 corner, IVec2 size);

    IVec2 size_;
    Sampling sampling_;
    mutable Image image_;
    mutable std::optional<std::pair<IVec2, IVec2>> changedPart_;
    /// What paints the pixels again, a piece at a time; a painter of the whole picture paints it in one piece.
    StepPainter painter_;
    mutable std::unique_ptr<PaintingInSteps> painting_;
    mutable GpuSlot gpu_;
};

using TexturePtr = std::shared_ptr<Texture>;

TexturePtr makeTexture(Image image, Sampling sampling = {});
TexturePtr makeLazyTexture(IVec2 size, Texture::Painter painter, Sampling sampling = {});
TexturePtr makeLazyTexture(IVec2 size, Texture::StepPainter painter, Sampling sampling = {});
/// Paints now, on the calling thread, and keeps the painter in case the pixels are needed again; for large pictures
/// that should be ready before they are first drawn.
TexturePtr makePaintedTexture(Texture::Painter painter, Sampling sampling = {});
/// A blank texture for a camera to draw into.
TexturePtr makeRenderTexture(IVec2 size);

/// Has a lazy texture painted while the loading curtain is down rather than when it is first drawn, where painting a
/// picture of a model stalls that frame of play. For what is likely to be seen soon, such as the HUD's weapon icons.
/// Textures that have gone by then are passed over. Any thread may ask.
void paintAhead(TexturePtr texture);
/// Has a lazy texture painted over the coming frames, one piece in each, curtain or none: for a large picture that is
/// about to come in, such as a full-screen advert's. Any thread may ask.
void paintSoon(TexturePtr texture);
/// Takes a texture off both lists: what it was wanted for has come and gone without drawing it.
void forgetPaintAhead(const Texture& texture);
/// Empties both lists, for an engine that goes: a picture half painted in pieces would go on in the next one's frames.
void forgetAllPaintAhead();
/// Paints what `paintAhead` was asked for, a piece at a time until the deadline, and hands each picture finished to
/// `painted`. True when nothing is left to paint.
bool paintAheadUntil(std::chrono::steady_clock::time_point deadline,
                     const std::function<void(const Texture&)>& painted = {});
/// Paints the next piece of what `paintSoon` was asked for before the last call, and so not in the frame under way;
/// once a frame. Gives the texture that this finished.
TexturePtr paintSoonStep();

}  // namespace umber
