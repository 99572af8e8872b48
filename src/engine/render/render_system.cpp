#include "engine/render/render_system.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <GLES3/gl3.h>

#include "engine/render/edge_smoothing.h"
#include "engine/render/font.h"
#include "engine/render/light.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/shadow_atlas.h"
#include "engine/render/surface_pass.h"
#include "engine/render/texture.h"

namespace umber {
namespace {

/// Pixels of a picture painted ahead that goes to the driver at once.
constexpr int kLargePicture = 512 * 512;

constexpr int kSamples = 4;
/// What a frame under a curtain may spend on getting things ready, counted from the start of its drawing, give or
/// take one variant or one piece of a picture.
constexpr auto kCurtainPreparing = std::chrono::milliseconds(40);
/// Frames in a row that drawing all beneath a curtain may wait for one with the time for it.
constexpr int kPicturesPutOff = 30;

const Material kPlainMaterial;

RenderSystem* instance = nullptr;

/// What a chip that says nothing of its memory is taken to have: enough for the highest level.
constexpr int kUnreportedGraphicsMemoryMb = 8192;

std::string driverText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int measureGraphicsMemoryMb(const std::string& renderer) {
    const std::string extensions = driverText(GL_EXTENSIONS);
    std::optional<int> kilobytes;
    if (extensions.find("GL_NVX_gpu_memory_info") != std::string::npos) {
        constexpr GLenum kDedicatedKilobytes = 0x9047;
        GLint value = 0;
        glGetIntegerv(kDedicatedKilobytes, &value);
        kilobytes = value;
    } else if (extensions.find("GL_ATI_meminfo") != std::string::npos) {
        constexpr GLenum kFreeTextureMemory = 0x87FC;
        GLint free[4] = {};
        glGetIntegerv(kFreeTextureMemory, free);
        kilobytes = free[0];
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    return graphicsMemoryMbOf(renderer, kilobytes && *kilobytes > 0 ? std::optional(*kilobytes / 1024) : std::nullopt);
}

}  // namespace

int graphicsMemoryMbOf(std::string_view renderer, std::optional<int> reportedMb) {
    // A rasteriser on the processor shares the processor's memory, but every pixel costs it dearly.
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (renderer.find(software) != renderer.npos) return 0;
    return reportedMb.value_or(kUnreportedGraphicsMemoryMb);
}

struct RenderSystem::Passes {
    explicit Passes(bool windowed) : context(windowed ? nullptr : std::make_unique<OffscreenContext>()) {}

    const gl::Framebuffer& worldTarget() const {
        return smoothing ? smoothing->input() : multisampled ? *multisampled : screen;
    }

    std::unique_ptr<OffscreenContext> context;
    SurfacePass surfaces;
    ScenePainter painter{surfaces};
    gl::Framebuffer screen;
    std::optional<gl::Framebuffer> multisampled;
    std::optional<EdgeSmoothing> smoothing;
    IVec2 size{0};
    int level = -1;
    std::vector<const Camera*> cameras;
    /// The renderers that `prepare` has been through for one camera. Held by handle as well as by address: a camera or
    /// renderer made where a destroyed one had been is not the one prepared, which an address alone took it for, so
    /// that whether a new match's bots and player were got ready depended on where the heap put them.
    struct Prepared {
        Ref<const Camera> camera;
        std::unordered_map<const Renderer*, Ref<const Renderer>> renderers;

        bool has(const Renderer* renderer) const {
            const auto found = renderers.find(renderer);
            return found != renderers.end() && found->second.get() == renderer;
        }
    };
    std::unordered_map<const Camera*, Prepared> prepared;
    bool pictured = true;  ///< Whether `prepare` has drawn each camera since it last prepared a renderer.
    /// What drawing every camera and the overlay took of this thread, the last time that it was done.
    std::chrono::steady_clock::duration wholePicture{};
    int picturesPutOff = 0;  ///< Frames in a row in which `prepare` had no time left for that.
    /// The shadow maps of the running cameras that cast shadows, and one left by a camera that has stopped.
    std::unordered_map<const Camera*, std::unique_ptr<ShadowAtlas>> shadows;
    std::unique_ptr<ShadowAtlas> spareShadows;

    ShadowAtlas* aimedShadowsOf(const Camera& camera, const View& view, const Atmosphere& atmosphere);
    void forgetStoppedCameras();
};

ShadowAtlas* RenderSystem::Passes::aimedShadowsOf(const Camera& camera, const View& view,
                                                  const Atmosphere& atmosphere) {
    if (camera.shadowRange <= 0 || camera.orthographic) return nullptr;
    const Quality& settings = quality::current();
    std::unique_ptr<ShadowAtlas>& atlas = shadows[&camera];
    if (atlas && atlas->cascadeSize() != settings.shadowMapSize) atlas.reset();
    if (!atlas && spareShadows && spareShadows->cascadeSize() == settings.shadowMapSize)
        atlas = std::move(spareShadows);
    if (!atlas) atlas = std::make_unique<ShadowAtlas>(settings.shadowMapSize);
    atlas->follow(view, atmosphere.towardSun(), camera.shadowRange * settings.shadowReach);
    return atlas.get();
}

/// Drops what was kept for cameras that have stopped. Each match left its camera's list of prepared renderers behind,
/// and a new camera made where an old one had been took that list for its own. A stopped camera hands its shadow maps
/// on to the next that needs them: deleted, they stayed with the driver for as long as nothing was drawn, and often
/// after, so that the menu after a match held one, two or three pairs. The maps held are those of the running cameras
/// and at most one more.
void RenderSystem::Passes::forgetStoppedCameras() {
    const auto running = Roster<Camera>::all();
    const auto stopped = [&](const Camera* camera) { return std::ranges::find(running, camera) == running.end(); };
    std::erase_if(prepared, [&](const auto& entry) { return stopped(entry.first) || !entry.second.camera; });
    for (auto entry = shadows.begin(); entry != shadows.end();) {
        if (!stopped(entry->first)) {
            ++entry;
            continue;
        }
        if (entry->second) spareShadows = std::move(entry->second);
        entry = shadows.erase(entry);
    }
}

RenderSystem::RenderSystem() {
    instance = this;
    quality::setLevel(0);
}

RenderSystem::~RenderSystem() {
    forgetAllPaintAhead();
    gl::forgetContext();
    instance = nullptr;
}

void RenderSystem::useWindow() {
    windowed_ = true;
    rendererName_ = driverText(GL_RENDERER);
    graphicsMemoryMb_ = measureGraphicsMemoryMb(rendererName_);
}

RenderSystem::Passes& RenderSystem::passes() {
    if (!passes_) passes_ = std::make_unique<Passes>(windowed_);
    return *passes_;
}

SurfacePass& RenderSystem::surfaces() {
    return passes().surfaces;
}

void RenderSystem::fitFramebuffers() {
    Passes& own = passes();
    if (own.size == screen::size() && own.level == quality::level()) return;
    own.size = screen::size();
    own.level = quality::level();
    if (!windowed_) own.screen = gl::Framebuffer(own.size);
    own.multisampled.reset();
    own.smoothing.reset();
    if (quality::current().antiAliasing == AntiAliasing::Multisampling) own.multisampled.emplace(own.size, kSamples);
    if (quality::current().antiAliasing == AntiAliasing::EdgeSmoothing) own.smoothing.emplace(own.size);
}

void RenderSystem::draw() {
    const auto began = std::chrono::steady_clock::now();
    fitFramebuffers();
    gl::collectGarbage();
    gl::counts() = {};
    Passes& own = passes();
    own.forgetStoppedCameras();
    own.cameras.assign(Roster<Camera>::all().begin(), Roster<Camera>::all().end());
    std::ranges::sort(own.cameras, {}, [](const Camera* camera) {
        return std::tuple(!camera->target, camera->order, camera->object().serial());
    });

    // The first picture of a new scene: the pictures of models painted behind its curtain are with the driver by
    // now, and their programs are wanted again only by the next picture taken, which builds them a renderer a frame.
    // Counted before this frame's piece of a picture painted in steps, which goes on with its own.
    if (marksProgramsUnused_ && !own.cameras.empty() && !(curtain && curtain())) {
        marksProgramsUnused_ = false;
        own.surfaces.markUnused();
    }
    // First, while the driver has nothing of this frame to finish before a piece's band can be read, or before a
    // page of letters can change.
    paintSoon();
    fonts::sendNewGlyphs();

    const gl::Framebuffer& world = own.worldTarget();
    // Building a variant can take a tenth of a second on a software rasteriser, so it is done ahead only where it
    // cannot be seen to stall anything.
    if (curtain && curtain()) {
        // What lies beneath is left out of each picture, so it is drawn once whole while the curtain is down, which
        // has its pictures painted and its text laid out by the time the curtain lifts.
        if (curtainIsNew && curtainIsNew())
            own.pictured = false;
        else
            prepare(began + kCurtainPreparing);
        own.cameras.clear();
    }
    const auto picturing = std::chrono::steady_clock::now();
    const auto fillsScreen = [&](const Camera* camera) {
        return !camera->target && camera->backdrop != Backdrop::Keep && camera->view().size == own.size;
    };
    if (std::ranges::none_of(own.cameras, fillsScreen)) {
        world.bind();
        gl::setViewport({0, 0}, own.size);
        gl::clear(kBlack);
    }
    for (const Camera* camera : own.cameras) drawCamera(*camera, world);
    if (own.multisampled) world.copyColorTo(own.screen, {0, 0}, own.size);

    own.screen.bind();
    gl::setViewport({0, 0}, own.size);
    if (own.smoothing) own.smoothing->draw();
    if (overlayPass) overlayPass(false);
    counts_ = gl::counts();
    if (!own.cameras.empty()) {
        ++uncurtainedPictures_;
        own.wholePicture = std::chrono::steady_clock::now() - picturing;
    }
}

void RenderSystem::drawCamera(const Camera& camera, const gl::Framebuffer& screen) {
    const View view = camera.view();
    const Atmosphere& atmosphere = camera.atmosphere ? *camera.atmosphere : Environment::current();
    const Shot shot{
        .view = view,
        .target = camera.target ? gl::Framebuffer::of(*camera.target) : screen,
        .corner = camera.pixelRect().min,
        .atmosphere = atmosphere,
        .layers = camera.layers,
        .backdrop = camera.backdrop,
        .backdropColor = camera.backdropColor,
        .shadows = passes().aimedShadowsOf(camera, view, atmosphere),
        .softShadows = quality::current().softShadows,
        .detailReach = quality::current().detailReach,
        .lights = Roster<Light>::all(),
    };
    passes().painter.paint(Roster<Renderer>::all(), shot);
    if (worldCanvasPass) worldCanvasPass(camera, view);
}

void RenderSystem::paintSoon() {
    const gl::DrawCounts counted = gl::counts();
    if (const TexturePtr painted = paintSoonStep()) {
        // Sent to the driver at once, which lets the pixels go, rather than in the frame that first shows them.
        const gl::SavedState saved;
        gl::bind(*painted);
    }
    gl::counts() = counted;
}

bool RenderSystem::prepare(std::chrono::steady_clock::time_point deadline) {
    fitFramebuffers();
    Passes& own = passes();
    const gl::DrawCounts counted = gl::counts();
    // What is painted ahead goes to the driver at once, as what is painted soon does, and lets its pixels go. Kept
    // until first drawn, a picture was held in memory or by the driver depending on whether a match had shown it:
    // the mini-map, painted behind each match's loading screen, stayed in memory through a first match whose HUD
    // never showed it, and went to the driver with mipmaps in the next.
    const bool painted = paintAheadUntil(deadline, [](const Texture& texture) {
        if (texture.size().x * texture.size().y < kLargePicture) return;
        const gl::SavedState saved;
        gl::bind(texture);
    });
    gl::counts() = counted;
    if (!painted) return false;
    const bool done = prepareRenderers(deadline);
    if (!done) return false;
    // Drawing it all is a piece that cannot be split, so it waits for a frame with the time for it; but not for ever.
    const auto began = std::chrono::steady_clock::now();
    if (!own.pictured && began + own.wholePicture >= deadline && ++own.picturesPutOff < kPicturesPutOff)
        return false;
    if (!std::exchange(own.pictured, true)) {
        for (const Camera* camera : Roster<Camera>::all()) drawCamera(*camera, own.worldTarget());
        own.screen.bind();
        gl::setViewport({0, 0}, own.size);
        if (overlayPass) overlayPass(true);
        own.wholePicture = std::chrono::steady_clock::now() - began;
        own.picturesPutOff = 0;
    }
    gl::counts() = counted;
    return done;
}

bool RenderSystem::prepareRenderers(std::chrono::steady_clock::time_point deadline) {
    Passes& own = passes();
    own.forgetStoppedCameras();
    const gl::DrawCounts counted = gl::counts();
    bool done = true;
    for (const Camera* camera : Roster<Camera>::all()) done = done && prepareFor(*camera, deadline);
    // Keep the lists from growing for ever on renderers that have gone.
    for (auto& [camera, prepared] : own.prepared)
        if (prepared.renderers.size() > 2 * Roster<Renderer>::all().size() + 1024)
            std::erase_if(prepared.renderers, [](const auto& entry) { return !entry.second; });
    gl::counts() = counted;
    return done;
}

bool RenderSystem::prepareFor(const Camera& camera, std::chrono::steady_clock::time_point deadline) {
    Passes& own = passes();
    Passes::Prepared& prepared = own.prepared[&camera];
    if (prepared.camera.get() != &camera) prepared = {.camera = &camera};
    const auto renderers = Roster<Renderer>::all();
    if (prepared.renderers.size() >= renderers.size() &&
        std::ranges::all_of(renderers, [&](const Renderer* renderer) { return prepared.has(renderer); }))
        return true;

    const View view = camera.view();
    const Atmosphere& atmosphere = camera.atmosphere ? *camera.atmosphere : Environment::current();
    const gl::Framebuffer& target = camera.target ? gl::Framebuffer::of(*camera.target) : own.worldTarget();
    const Lighting lighting{
        view,       atmosphere, own.aimedShadowsOf(camera, view, atmosphere), {}, quality::current().softShadows,
        time::now()};
    const auto aim = [&] {
        target.bind();
        gl::setViewport(camera.pixelRect().min, {1, 1});
    };
    aim();
    if (camera.backdrop == Backdrop::Sky) own.surfaces.prepareSky(lighting);
    for (Renderer* renderer : renderers) {
        if (prepared.has(renderer)) continue;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        prepared.renderers.insert_or_assign(renderer, renderer);
        own.pictured = false;
        if (!camera.layers.contains(renderer->object().layer())) continue;
        guarded(*renderer, [&] {
            const Material& material = renderer->material ? *renderer->material : kPlainMaterial;
            // Painting a texture may take a picture of its own.
            if (material.texture) material.texture->paint();
            const PlacedMesh geometry = renderer->geometry(view);
            if (!geometry.mesh || geometry.mesh->triangleCount() == 0) return;
            aim();
            own.surfaces.prepare(
                {geometry, &material, renderer->tint, renderer->bounds(), renderer->fade, renderer->mayFade}, lighting);
        });
    }
    return true;
}

void RenderSystem::finish() {
    if (passes_) glFinish();
}

void RenderSystem::collectGarbage() {
    if (passes_) gl::collectGarbage();
}

void RenderSystem::sceneChanged() {
    marksProgramsUnused_ = true;
}

void RenderSystem::letUnusedProgramsGo() {
    if (!passes_) return;
    passes_->surfaces.letUnusedGo();
    gl::collectGarbage();
}

Image RenderSystem::screenshot() {
    draw();
    return lastPicture();
}

Image RenderSystem::lastPicture() {
    Image image = passes().screen.read(passes().size);
    for (Rgba8& pixel : std::span(image.data(), image.width() * image.height())) pixel.a = 255;
    return image;
}

RenderSystem& graphics() {
    if (!instance) throw std::logic_error("there is no engine to draw with");
    return *instance;
}

}  // namespace umber
