/*
 * Carries the game from one scene to another behind a progress screen. SetScreen must be called
 * before the object starts, because onStart launches the routine that reads the names, the delay
 * and the choice of path. That routine waits, then either replaces every scene or swaps one for
 * another, and both paths report through showProgress.
 */
#include "game/core/flow/loading.h"

#include "backends/ads/ad_stage.h"
#include "engine/math/number_text.h"
#include "engine/scene/scenes.h"
#include "game/core/state/global_constant.h"
#include "game/services/ads_manager.h"

namespace umber::Bramoli {
namespace {

constexpr float kHeldProgress = 0.9f;
constexpr float kSecondsForFullBar = 3;

}  // namespace

void Loading::SetScreen(const std::string& target, float wait) {
    SetScreen({}, target, wait);
    // Set after the call, because the other overload clears it.
    isSingleScene = true;
}

void Loading::SetScreen(const std::string& current, const std::string& target, float wait) {
    this->current = current;
    this->target = target;
    startDelay = wait;
    isSingleScene = false;
}

void Loading::onEnable() {
    // The max keeps an empty list from dividing by zero, but at() then throws, so a screen with
    // modeBG needs at least one sprite.
    if (modeBG)
        modeBG->sprite =
            modeSprites.at(std::size_t(GlobalConstant::Mode) % std::max<std::size_t>(modeSprites.size(), 1));
}

void Loading::onStart() {
    if (!isDummy) startRoutine(run());
}

Routine Loading::run() {
    // The interstitial that begins the match comes in over this screen, and photographing its art stalled its first
    // frame; it is painted behind this screen instead.
    if (AdStage* stage = findFirst<AdStage>(); stage && showsInterstitial()) stage->getReady(AdFormat::Interstitial);
    co_await realSeconds(startDelay);
    if (isSingleScene)
        co_await loadSingleScene();
    else
        co_await swapScenes();
    if (object().parent()) destroy(*object().parent());
}

Routine Loading::loadSingleScene() {
    Operation load = scenes::load(target);
    load.setHeld(true);
    // The bar moves by at most a third of its length a second, so reaching 0.9 takes at least 2.7
    // seconds even when the scene is ready sooner.
    for (showProgress(0); Progress->value() < kHeldProgress;) {
        showProgress(moveTowards(Progress->value(), load.progress(), time::unscaledDelta() / kSecondsForFullBar));
        co_await endOfFrame();
    }
    // A match left while frozen would otherwise hand its time scale on to the next scene.
    time::setScale(1);
    load.setHeld(false);
    co_await load;
}

Routine Loading::swapScenes() {
    std::array<Operation, 2> sceneToLoad;
    sceneToLoad[0] = scenes::unload(current);
    sceneToLoad[1] = scenes::load(target, LoadMode::Additive);
    // The target's own setup hangs on its load finishing, not on the bar, which may still be
    // waiting or closing in.
    sceneToLoad[1].onDone({*this, &Loading::enterTarget});

    // The total is not reset between frames, so the bar runs ahead; the fuller it is, the faster it closes in.
    float total = 0;
    for (const Operation& operation : sceneToLoad) {
        while (!operation.done()) {
            total += operation.progress();
            // For a frame of 0.02 seconds the step is 0.02 of the way with the bar at 0.5, and 0.1
            // of the way at 0.9. A full bar has nothing left to divide by, so the factor is then
            // 1.
            const float left = 1 - Progress->value();
            showProgress(lerp(Progress->value(), total / sceneToLoad.size(),
                              left > 0 ? time::unscaledDelta() * 0.5f / left : 1));
            co_await nextFrame();
        }
    }
    showProgress(1);
    co_await realSeconds(0.1f);
}

bool Loading::showsInterstitial() const {
    // Matches any scene whose name contains "Gameplay", not just that exact name.
    return target.find("Gameplay") != target.npos;
}

void Loading::enterTarget() {
    if (!showsInterstitial()) return;
    scenes::setActive(*Ref<Scene>(scenes::find(target)));
    AdsManager::Instance->Intersitial();
}

void Loading::showProgress(float value) {
    Progress->setValue(value);
    // Reads the value back from the slider, so the text agrees with what the bar holds.
    Percentage->setText(numberText(Progress->value() * 100, 2, 2));
}

}  // namespace umber::Bramoli
