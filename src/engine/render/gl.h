#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

// Thin owners of OpenGL objects, for the passes of this module only. Everything here needs a current context, except
// the destructors: assets die on any thread and may outlive the context, so their objects are only queued for deletion.
namespace umber::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Owns one OpenGL object.
class Handle {
public:
    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    unsigned id() const { return id_; }
    /// False when empty, or made in a context that has since gone.
    bool valid() const;

private:
    Kind kind_ = Kind::Buffer;
    unsigned id_ = 0;
    int context_ = 0;
};

/// Deletes the objects whose handles have died.
void collectGarbage();
/// Hands what has been drawn so far to the driver's rasteriser threads, waiting first if they are still some parts
/// behind.
void flushPart();
/// Call when the context goes: every handle made so far becomes invalid.
void forgetContext();

class Program {
public:
    /// Both sources are GLSL ES 3.00 without the version and precision lines. Throws if they do not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void use() const;
    unsigned id() const { return handle_.id(); }
    /// The location of a uniform, or -1.
    int uniform(const char* name) const;
    /// Makes the sampler of that name read a texture unit. Leaves the program in use.
    void setSampler(const char* name, int unit) const;

private:
    Handle handle_;
};

/// These set a uniform of the program in use.
void set(int location, int value);
void set(int location, float value);
void set(int location, Vec2 value);
void set(int location, Vec4 value);
void set(int location, Color value);
void set(int location, const Mat4& value);
void set(int location, std::span<const Vec4> values);

/// The vertex attribute locations at which `draw` supplies a mesh's lists.
enum Attribute : unsigned { kPosition, kNormal, kUv, kColor };

/// Uploads the texture if need be, which may run its painter, and binds it to a unit.
void bind(const Texture& texture, int unit = 0);
/// Uploads the mesh if need be and draws it with the program in use.
void draw(const Mesh& mesh);
/// Draws only `triangleCount` triangles, from `firstTriangle` on.
void draw(const Mesh& mesh, int firstTriangle, int triangleCount);
/// Draws one triangle that covers the viewport; the vertex shader makes its corners from `gl_VertexID`.
void drawFullScreen();

struct DrawCounts {
    long drawCalls = 0;
    long triangles = 0;
};

/// Running totals; a pass that draws by itself adds to them.
DrawCounts& counts();

enum class Cull { None, Back };

/// How triangles are written. Blending expects straight alpha from the shader.
struct State {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool mirrored = false;  ///< The transform turns the winding round.
    bool depthTest = true;
    bool depthWrite = true;
    float depthBias = 0;  ///< Pushes surfaces away from the eye, in about a pixel's worth of their slope.

    friend bool operator==(const State&, const State&) = default;
};

void apply(const State& state);

/// Something to draw into.
class Framebuffer {
public:
    /// The window.
    Framebuffer() = default;
    /// Colour and depth of its own, multisampled if `samples` is above 1.
    explicit Framebuffer(IVec2 size, int samples = 1);
    /// Draws into the texture, with depth of its own.
    explicit Framebuffer(const Texture& texture);
    /// Depth only, in a texture that shaders can compare against.
    static Framebuffer shadowMap(IVec2 size);
    /// The framebuffer that draws into `texture`; it is made once and kept with the texture.
    static const Framebuffer& of(const Texture& texture);

    unsigned id() const { return framebuffer_.id(); }
    /// False for the window, and once the context that it was made in has gone.
    bool valid() const { return framebuffer_.valid(); }
    IVec2 size() const { return size_; }
    void bind() const;
    void bindShadowMap(int unit) const;
    /// Copies a rectangle of pixels to the same place in `target`, which is left bound.
    void copyColorTo(const Framebuffer& target, IVec2 corner, IVec2 size) const;
    void copyDepthTo(const Framebuffer& target, IVec2 corner, IVec2 size) const;
    Image read(IVec2 size) const;
    /// Reads the lowest rows, as many as fit, into a picture as wide as this.
    void read(Image& into, int rows) const;

private:
    Handle framebuffer_, color_, depth_;
    IVec2 size_{0};
};

/// Limits drawing and clearing to a rectangle of the bound framebuffer.
void setViewport(IVec2 corner, IVec2 size);
void clear(Color color);
void clearDepth();

/// Puts back the bindings and state that it found, so that a picture can be painted in the middle of another pass.
class SavedState {
public:
    SavedState();
    SavedState(const SavedState&) = delete;
    ~SavedState();

private:
    State state_;
    int framebuffer_ = 0, program_ = 0, vertexArray_ = 0, arrayBuffer_ = 0, activeUnit_ = 0;
    std::array<int, 3> textures_{};
    std::array<int, 4> viewport_{}, scissor_{};
    bool scissored_ = false;
};

}  // namespace umber::gl
