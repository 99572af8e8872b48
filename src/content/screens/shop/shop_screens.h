#pragma once

#include "content/scenes/menu/main_menu.h"

namespace umber::content {

struct Hud;
}  // namespace umber::content
namespace umber {
class WatchVideoStore;
}
namespace umber::content {

/// The armoury with its 3D preview, and the heroes screen.
void addArmoryScreens(MainMenu& menu);
/// The pack store, the spin wheel, the achievements and the reward calendars, with their openers on the home screen.
void addRewardScreens(const MainMenu& menu);
/// The four offers of the video store. Its no-internet panel is `videos.erroPanel`, for the caller to place.
ui::Builder videoDeals(WatchVideoStore& videos);
/// Fills the HUD's store and achievement panels.
void addHudStores(const Hud& hud);
/// The stall where the HUD offers the gun shop, standing at `at`.
Object& addGunShopStall(Vec3 at);

}  // namespace umber::content
