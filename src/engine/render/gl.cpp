#include "engine/render/gl.h"

#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

namespace umber::gl {
namespace {

struct Garbage {
    std::mutex mutex;
    std::vector<std::pair<Kind, unsigned>> objects;
};

// Constant-initialised, so that it outlives the assets that content keeps in statics.
constinit Garbage garbage;
std::atomic<int> currentContext = 1;
State appliedState;
bool stateKnown = false;  ///< Whether `appliedState` is what the current context has.

void destroy(Kind kind, unsigned id) {
    switch (kind) {
        case Kind::Buffer: return glDeleteBuffers(1, &id);
        case Kind::VertexArray: return glDeleteVertexArrays(1, &id);
        case Kind::Texture: return glDeleteTextures(1, &id);
        case Kind::Framebuffer: return glDeleteFramebuffers(1, &id);
        case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &id);
        case Kind::Program: return glDeleteProgram(id);
    }
}

void attachShader(unsigned program, GLenum stage, std::string_view defines, std::string_view body) {
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    source.append(defines).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

void enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

Handle::Handle(Kind kind) : kind_(kind), context_(currentContext) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
    }
}

Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(id_, other.id_);
    std::swap(context_, other.context_);
    return *this;
}

Handle::~Handle() {
    if (!valid()) return;
    const std::scoped_lock lock(garbage.mutex);
    garbage.objects.emplace_back(kind_, id_);
}

bool Handle::valid() const {
    return context_ == currentContext;
}

void collectGarbage() {
    const std::scoped_lock lock(garbage.mutex);
    for (auto [kind, id] : garbage.objects) destroy(kind, id);
    garbage.objects.clear();
}

namespace {

/// A software rasteriser builds each part that it is handed in a store of its own, which it makes when none is free
/// and keeps for good, with whatever the last part drawn there held (its binned triangles and the textures those
/// read) until the store is used again. Left to run ahead, this thread could hand over a dozen parts before the
/// first was drawn, so how many stores there were, and how much the unused ones kept, hung on how busy the machine
/// had been: after a match, from one reading to the next, the driver held 5 to 15 MB more or less. Waiting for the
/// part before last keeps the count of stores to a few, which every match with drawing reaches.
constexpr int kPartsAhead = 2;

struct Parts {
    std::array<GLsync, kPartsAhead> fences{};
    int next = 0;
    int context = 0;  ///< The fences were made in this context; they went with it otherwise.
};
Parts parts;

}  // namespace

void flushPart() {
    if (parts.context != currentContext) parts = {.context = currentContext};
    GLsync& fence = parts.fences[std::size_t(parts.next)];
    parts.next = (parts.next + 1) % kPartsAhead;
    if (fence) {
        constexpr GLuint64 kSecond = 1'000'000'000;
        glClientWaitSync(fence, 0, kSecond);
        glDeleteSync(fence);
    }
    // Making the fence hands the part over.
    fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void forgetContext() {
    const std::scoped_lock lock(garbage.mutex);
    garbage.objects.clear();
    ++currentContext;
    stateKnown = false;
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : handle_(Kind::Program) {
    attachShader(id(), GL_VERTEX_SHADER, defines, vertexSource);
    attachShader(id(), GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id());
    GLint linked = 0;
    glGetProgramiv(id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 2048> message{};
    glGetProgramInfoLog(id(), message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("a shader program does not link: ") + message.data());
}

void Program::use() const {
    glUseProgram(id());
}
int Program::uniform(const char* name) const {
    return glGetUniformLocation(id(), name);
}

void Program::setSampler(const char* name, int unit) const {
    use();
    set(uniform(name), unit);
}

void set(int location, int value) {
    glUniform1i(location, value);
}
void set(int location, float value) {
    glUniform1f(location, value);
}
void set(int location, Vec2 value) {
    glUniform2f(location, value.x, value.y);
}
void set(int location, Vec4 value) {
    glUniform4fv(location, 1, &value.x);
}
void set(int location, Color value) {
    glUniform4f(location, value.r, value.g, value.b, value.a);
}
void set(int location, const Mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

void set(int location, std::span<const Vec4> values) {
    if (!values.empty()) glUniform4fv(location, GLsizei(values.size()), &values.front().x);
}

DrawCounts& counts() {
    static DrawCounts totals;
    return totals;
}

void apply(const State& state) {
    // Most draws share their state with the one before, and each call costs the driver a check at least.
    const bool all = !stateKnown;
    const State was = std::exchange(appliedState, state);
    stateKnown = true;
    if (all || state.blend != was.blend) {
        const bool additive = state.blend == Blend::Additive;
        enable(GL_BLEND, additive || state.blend == Blend::Alpha);
        glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (all || state.cull != was.cull) enable(GL_CULL_FACE, state.cull != Cull::None);
    if (all || state.mirrored != was.mirrored) glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    if (all || state.depthTest != was.depthTest) enable(GL_DEPTH_TEST, state.depthTest);
    if (all) glDepthFunc(GL_LEQUAL);
    if (all || state.depthWrite != was.depthWrite) glDepthMask(state.depthWrite);
    if (all || state.depthBias != was.depthBias) {
        enable(GL_POLYGON_OFFSET_FILL, state.depthBias != 0);
        glPolygonOffset(state.depthBias, 2 * state.depthBias);
    }
}

void setViewport(IVec2 corner, IVec2 size) {
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
}

void clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void clearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthMask(appliedState.depthWrite);
}

SavedState::SavedState() : state_(appliedState), scissored_(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit_);
    glGetIntegerv(GL_VIEWPORT, viewport_.data());
    glGetIntegerv(GL_SCISSOR_BOX, scissor_.data());
    for (unsigned unit = 0; unit < textures_.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &textures_[unit]);
    }
}

SavedState::~SavedState() {
    for (unsigned unit = 0; unit < textures_.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures_[unit]);
    }
    glActiveTexture(activeUnit_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    enable(GL_SCISSOR_TEST, scissored_);
    apply(state_);
}

}  // namespace umber::gl
