#include "engine/engine.h"

#include <atomic>
#include <optional>
#include <thread>

#include <malloc.h>

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/device/device_system.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/memory/small_heap.h"
#include "engine/nav/nav_system.h"
#include "engine/net/web_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh.h"
#include "engine/render/render_system.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/world.h"
#include "engine/storage/storage_system.h"
#include "engine/ui/ui_system.h"

namespace umber {
namespace {

/// Bytes of lists let go by static meshes after which the heaps are trimmed.
constexpr std::size_t kTrimAfterListBytes = 1 << 20;
/// Whether a trim of the heaps is under way on a thread of its own.
std::atomic<bool> trimming = false;

}  // namespace

struct Engine::Systems {
    explicit Systems(const EngineOptions& options)
        : storage(options.dataFolder),
          device(options.host),
          audio(options.audioDevice),
          world(options.lockstep ? LoadPacing::Lockstep : LoadPacing::Background) {}
    /// Components leave their systems while those still exist.
    ~Systems() { world.clear(); }

    RenderSystem render;
    PhysicsSystem physics;
    NavSystem navigation;
    bool focused = true;
    /// Set at a change of scene to the count of pictures drawn by then; the heap is trimmed after the next one.
    std::optional<std::uint64_t> trimAfterPicture;
    /// What static meshes have let go since the heaps were last trimmed.
    std::size_t listBytesLetGo = 0;
    StorageSystem storage;
    DeviceSystem device;
    WebSystem web;
    AnimationSystem animation;
    InputSystem input;
    UiSystem ui{render};
    AudioSystem audio;
    World world;
};

Engine::Engine(const EngineOptions& options) : systems_(std::make_unique<Systems>(options)) {
    rng() = Random(options.seed);
}

Engine::~Engine() = default;

void Engine::update(float realSeconds) {
    World& world = systems_->world;
    frameClock().beginFrame(realSeconds);

    systems_->web.deliverAnswers();
    if (world.loader().update()) {
        // The heaps keep what the old scenes held and what their successors' preparation used on the worker; a change
        // of scene is when that is worth handing back, the driver's copies of the old meshes and textures included.
        systems_->render.collectGarbage();
        systems_->render.sceneChanged();
        small_heap::trim();
        malloc_trim(0);
        systems_->trimAfterPicture = systems_->render.uncurtainedPictures();
    }
    world.runStarts();

    systems_->input.beginFrame();
    systems_->ui.beginFrame();
    if (time::delta() == 0) systems_->input.dropLatchedPresses();

    world.runStarts();
    while (frameClock().nextStep()) {
        systems_->physics.beginStep();
        systems_->input.beginStep();
        world.runSteps();
        systems_->input.endStep();
        systems_->physics.step(time::delta());
    }
    systems_->physics.interpolate(time::stepFraction());

    world.runStarts();
    world.runFrames();
    world.scheduler().runCalls();
    world.scheduler().runRoutines(RoutinePhase::Frame);
    world.scheduler().runTweens();

    systems_->navigation.update(time::delta());

    systems_->animation.update();

    world.runStarts();
    world.runLateFrames();

    systems_->ui.layOut();
    systems_->audio.update(time::unscaledDelta());
}

void Engine::endFrame() {
    systems_->world.scheduler().runRoutines(RoutinePhase::EndOfFrame);
    systems_->world.runDestructions();
    // What was destroyed this frame gives its driver objects back now, not at the next picture, which may be far off
    // while nothing is drawn: the meshes of a finished match stayed with the driver all through such a stretch.
    systems_->render.collectGarbage();
    systems_->storage.endFrame(time::unscaledDelta());
    // The driver lets go of the old scene's memory, and of what getting the new one ready took, only once it has
    // drawn again; the heap keeps those pages unless it is trimmed once more. Tens of megabytes were kept that way,
    // growing with every scene change until the heap had room for the worst of them.
    if (systems_->trimAfterPicture && systems_->render.uncurtainedPictures() > *systems_->trimAfterPicture) {
        systems_->render.letUnusedProgramsGo();
        small_heap::trim();
        malloc_trim(0);
        systems_->trimAfterPicture.reset();
        systems_->listBytesLetGo = 0;
    }
    // The lists that static meshes let go as they reach the driver are large blocks among live ones, whose pages the
    // heaps keep until they are trimmed. The city's scenery reaches the driver a stretch at a time as it comes into
    // sight, some 12 MB of it in a few minutes of play. A trim takes a few milliseconds, which play need not wait for.
    systems_->listBytesLetGo += takeListBytesLetGo();
    if (systems_->listBytesLetGo >= kTrimAfterListBytes && !trimming.exchange(true)) {
        std::thread([] {
            malloc_trim(0);
            trimming = false;
        }).detach();
        systems_->listBytesLetGo = 0;
    }
}

void Engine::setFocused(bool focused) {
    if (std::exchange(systems_->focused, focused) == focused) return;
    if (!focused) input::releaseAll();
    for (const Ref<Component>& component : findAll<Component>())
        if (component) guarded(*component, [&] { component->onAppFocus(focused); });
    systems_->device.appStateChanged(focused ? AppState::Foreground : AppState::Background);
    systems_->storage.commit();
}

bool Engine::quitRequested() const {
    return systems_->device.quitRequested;
}
int Engine::frameRate() const {
    return systems_->device.frameRate;
}

}  // namespace umber
