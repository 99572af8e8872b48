/*
 * Brings up a map and the Gameplay scene for the world tests and hands them the running
 * controller, its mode and the analytics events. A test calls startMatch before host() or mode(),
 * which dereference what it waits for.
 */
#pragma once

#include "backends/analytics/analytics.h"
#include "content/scenes/scene_list.h"
#include "game/core/host/game_controller.h"
#include "game/core/host/mode.h"
#include "game/core/state/global_constant.h"
#include "support/services_test.h"

namespace umber {

/// A real gameplay scene, built for a mode of the menu beside its map, with the analytics events it raised.
class MatchTest : public ServicesTest {
protected:
    MatchTest() { content::defineScenes(); }

    void startMatch(int modeNumber, std::string_view map) {
        startServices();
        listener = Object::create("EventListener");
        AnalyticsFile::collected.subscribe(*listener, [this](const std::string& name) { events.push_back(name); });
        // Set before either scene loads, so that whatever reads the mode while they are built
        // finds this one.
        GlobalConstant::Mode = modeNumber;
        scenes::load(map, LoadMode::Additive);
        // A failed ASSERT leaves just this function; the caller's next line still runs.
        ASSERT_TRUE(runUntil([&] { return scenes::find(map) != nullptr; }, 20));
        scenes::load("Gameplay", LoadMode::Additive);
        ASSERT_TRUE(runUntil([] { return GameController::Instance && GameController::Instance->currentMode; }, 20));
        runFor(0.5f);
    }

    GameController& host() const { return *GameController::Instance; }
    template <class M>
    M& mode() const {
        return host().currentMode->require<M>();
    }
    int count(std::string_view event) const { return int(std::ranges::count(events, event)); }

    std::vector<std::string> events;

private:
    Ref<Object> listener;
};

}  // namespace umber
