#include "game/core/host/game_controller.h"
#include "game/core/host/mode.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "support/services_test.h"

namespace umber {
namespace {

using G = GlobalConstant;
using Host = ServicesTest;

TEST_F(Host, ANewMatchForgetsWhatTheLastOneWasDoingWhenItWasLeft) {
    startServices();
    G::isguide = G::isReloading = G::isCameraShake = G::isShiledActive = G::isFlying = G::onThaWall = true;
    G::isSkyDiving = G::isParachute = G::isAttack = true;
    StatsManager::Instance->playerInfo->IsDied = true;

    build("Host", [](Object& root) {
        auto& host = root.add<GameController>();
        host.setEnabled(false);  // only its waking matters here
        host.modes = {root.addChild("Mode").add<Mode>()};
        host.player = {root.addChild("Player")};
        host.questPoints = root.addChild("QuestPoints");
    });
    for (const bool flag : {G::isguide, G::isReloading, G::isCameraShake, G::isShiledActive, G::isFlying,
                            G::onThaWall, G::isSkyDiving, G::isParachute, G::isAttack})
        EXPECT_FALSE(flag);
    EXPECT_FALSE(StatsManager::Instance->playerInfo->IsDied);
}

}  // namespace
}  // namespace umber
