/*
 * Reports the start of a match for modes that call the base OnStart.
 */
#include "game/core/host/mode.h"

#include "game/services/ads_manager.h"

namespace umber {

void Mode::OnStart() {
    AdsManager::Instance->DesignEvent("Start");
}

}  // namespace umber
