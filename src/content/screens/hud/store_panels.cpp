/*
 * Builds the panels for ammunition, cash, guns and achievements, and the corner buttons for the
 * two stores. Panels start hidden in hud.top and are bound to GameUI's panel references, through
 * which game code shows them. Buttons wrapped in sendsName report by name, so their names are part
 * of the contract with the code that receives them.
 */
#include "content/models/weapons/pickup_models.h"
#include "content/screens/hud/hud_parts.h"

namespace umber::content {
using namespace theme;
namespace {

Builder ammoPicture() {
    return picture(pickupIcon(PickupModel::Ammunition)).size(220);
}

void addAmmoOut(const Hud& hud) {
    // The 30 rounds in the text and on the button are plain captions and have to agree with what
    // the game gives.
    hud.top.add(modal("AmmoOutPanel", "OUT OF AMMO").hidden())
        .bind(hud.ui.panels.AmmoOutPannel)
        .with({ammoPicture(), paragraph("Watch a video for 30 rounds, or fight on with your fists."),
               row({sendsName(hud, button("btnCancel", "NOT NOW").wayBack()),
                    sendsName(hud, videoButton("btnWatchVideo", "+30 AMMO"))})});
}

void addCashStore(const Hud& hud) {
    hud.cornerButtons.add(sendsName(hud, hudButton("btnInGamePannel", "cart")).key(Key::B).sound(nullptr));
    const Builder video = videoButton("btnWatchVideoCash", "+1000 CASH").sound(nullptr);
    // The video button also passes the close button's name to btnClick, so one press closes the
    // store too. That handler is registered before sendsName adds the button's own.
    hud.top.add(modal("GameplayStore", "STORE", sendsName(hud, closeButton("btnCloseStore")).sound(nullptr)).hidden())
        .bind(hud.ui.panels.gameplayStore)
        .with({sendsName(hud, video.onClick(hud.ui, &GameUI::btnClick, "btnCloseStore"))});
}

void addAmmoStore(const Hud& hud) {
    GameUI& ui = hud.ui;
    const Builder open = sendsName(hud, hudButton("btnAmmoStorePannel", "plus")).sound(nullptr);
    // hudButton takes an icon's name and the ammo symbol is a sprite, so it replaces the plus
    // afterwards.
    open.find("Icon").get<ui::Picture>().sprite = symbol(Symbol::Ammo);
    open.add(pulsing(highlight(kFullyRound))).hidden().bind(ui.panels.ammoStoreHighlighter);
    hud.cornerButtons.add(open);

    const Builder close = closeButton("btnCloseAmmoStore");
    hud.top.add(modal("AmmoStore", "AMMO", close).hidden()).bind(ui.panels.AmmoStorePanel);
}

void addGunShop(const Hud& hud) {
    const Builder close = closeButton("btnCloseGunShop");
    // The modal needs the button first, and the button can be told what to hide once the panel
    // exists.
    close.hides(hud.top.add(modal("GunShop", "GUN SHOP", close).hidden()).bind(hud.ui.panels.GunShopPannel));
}

void addAchievements(const Hud& hud) {
    const Builder close = sendsName(hud, closeButton("btnAchivementClose")).sound(nullptr);
    hud.top.add(modal("AchievementPanel", "ACHIEVEMENTS", close).hidden()).bind(hud.ui.panels.AchivementPannel);
}

}  // namespace

void addStorePanels(const Hud& hud) {
    // The ammo button joins the corner buttons before the cart; swapping these calls swaps the
    // two.
    addAmmoOut(hud);
    addAmmoStore(hud);
    addCashStore(hud);
    addGunShop(hud);
    addAchievements(hud);
}

}  // namespace umber::content
