/*
 * Fills the pools with hidden copies and lowers the population's counts as its objects go. The two
 * classes meet in the static `manager`: each despawner takes the camera from it and writes the
 * counts back, and does without when it is null. Hiding leads to onDisable() and destroying to
 * onDestroy(), and the counting down happens there.
 */
#include "game/vehicles/traffic/ai_contoller.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "engine/ui/sketch.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"

namespace umber {

void AIContoller::onWake() {
    if (playerCamera) player = &playerCamera->object();
    manager = this;
}

void AIContoller::onStart() {
    if (GameController::Instance && GameController::Instance->IsTraffic()) CreatePool();
}

void AIContoller::CreatePool() {
    const auto fill = [this](const std::vector<Template>& templates, std::vector<Ref<Object>>& pool) {
        for (const Template& recipe : templates) {
            Object& copy = instantiate(recipe);
            // A copy with a despawner goes through withdraw(), as a plain hide() would reach
            // onDisable() and take one off counts that this copy never raised.
            if (auto* despawner = copy.get<DestroySceneObject>())
                despawner->withdraw();
            else
                copy.hide();
            pool.emplace_back(copy);
        }
    };
    fill(vehiclesTemplates, cars);
    fill(humansTemplates, civilians);
    fill(policeManTemplate, policeman);
}

void AIContoller::onFrame() {
    if (!showStatus) return;
    measureFrameRate();
    log::debug("currentCahseVehicles {}", currentCahseVehicles);
    const float top = float(screen::size().y);
    const ui::TextStyle style{.size = 20, .color = kBlack};
    const Vec2 left{0, 0.5f};
    ui::sketch::text(fmt::format("Max Vehicles: {}/{}", currentVehicles, maxVehicles), {10, top - 30}, style, left);
    ui::sketch::text(fmt::format("Max Humans: {}/{}", currentHumans, maxHumans), {10, top - 60}, style, left);
    ui::sketch::text(fmt::format("FPS: {:.1f}", fps), {10, top - 100}, style, left);
}

void AIContoller::measureFrameRate() {
    ++frameCount;
    dt += time::delta();
    if (dt > 1 / updateRate) {
        fps = float(frameCount) / dt;
        frameCount = 0;
        dt -= 1 / updateRate;
    }
}

void DestroySceneObject::withdraw() {
    // The flag covers only the hide() call, so onDisable() has to run inside that call to see it.
    withdrawing_ = true;
    object().hide();
    withdrawing_ = false;
}

void DestroySceneObject::onFrame() {
    if (isAuto || isStaticMan) return;
    const Object* viewer = AIContoller::viewer();
    if (!viewer || distance(viewer->position(), position()) <= clearDistance) return;
    // A chase car is not pooled: it is destroyed, and onDestroy() takes it off its count. The
    // others are only hidden.
    if (PoliceChase)
        destroy(object());
    else
        object().hide();
}

void DestroySceneObject::onDisable() {
    AIContoller* population = AIContoller::manager.get();
    if (withdrawing_ || !population) return;
    const auto lower = [](int& count) { count = std::max(0, count - 1); };
    if (human) lower(population->currentHumans);
    if (vehicle) lower(population->currentVehicles);
    if (PoliceMan) lower(population->currentPoliceMan);
}

void DestroySceneObject::onDestroy() {
    AIContoller* population = AIContoller::manager.get();
    // At a count of 0 both lines below are skipped, so the count cannot go negative.
    if (!PoliceChase || !population || population->currentCahseVehicles <= 0) return;
    --population->currentCahseVehicles;
    ++GlobalConstant::policeCarKillCount;
}

}  // namespace umber
