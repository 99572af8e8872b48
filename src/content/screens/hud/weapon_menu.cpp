#include "content/screens/hud/hud_parts.h"
#include "content/sounds/sounds.h"
#include "game/core/profile/inventory.h"
#include "game/player/hud/hud_gauges.h"
#include "game/player/hud/inventery_button.h"

namespace umber::content {
using namespace theme;
namespace {

constexpr Shape kLockedSlot{.fill = kMuted.withAlpha(0.4f), .radius = 16};
constexpr float kCloseSize = 80;  ///< Canvas units: smaller than a panel's, on a corner that is close to the slots.

/// The owned guns in the order in which the HUD will fill the slots, and then the rest.
std::vector<const Weapon*> gunsInSlotOrder() {
    std::vector<const Weapon*> guns;
    for (const Weapon& weapon : InventoryManager::Instance->weapons)
        guns.insert(weapon.IsPurchased() ? guns.begin() : guns.end(), &weapon);
    return guns;
}

Builder slot(std::string name, Sprite sprite, std::string_view text, int number) {
    const Builder widget = box(kLockedSlot).named(std::move(name)).size(190, 132);
    widget.with({
        picture(std::move(sprite)).size(160, 80).at(kTop, {0, -10}),
        heading(text).textSize(30).at(kBottom, {0, 6}),
        caption(std::to_string(number)).textSize(24).at(kTopLeft, {10, -4}),
    });
    widget.key(Key(int(Key::Digit0) + number)).sound(sound(Sound::Select)).get<ui::Button>().pressedShape = kCardShape;
    widget.attach<InventeryButton>();
    return widget;
}

Builder weaponMenu(GameUI& ui) {
    const Builder slots = grid(4).gap(12);
    const Builder fists = slots.add(slot("btnFists", symbol(Symbol::Fist), "FISTS", 1).shape(kCardShape));
    fists.get<InventeryButton>().IsMeele = true;
    for (const Weapon* gun : gunsInSlotOrder()) {
        const int number = slots.object().childCount() + 1;
        const Builder widget = slots.add(slot("btnGun" + std::to_string(gun->Id), gun->Icon, gun->Name, number));
        InventeryButton& button = widget.bind(ui.ivButtons).get<InventeryButton>();
        button.index = gun->Id;
        button.lockMark = widget.add(adMark().at(kTopRight, {-8, -8}));
    }
    const Builder menu = panel("WeaponMenu", {slots}).padding(16).at(kBottom, {0, 214}).popsIn(0.94f).hidden();
    // A way out of its own, which Escape presses too: without one, Escape reached the pause button behind it.
    const Builder close = closeButton("btnCloseWeapons").size(kCloseSize).centeredAt(kTopRight, {20, 20});
    close.find("Icon").size(kCloseSize * 0.6f);
    menu.add(close.sound(sound(Sound::Click)).hides(menu));
    return menu;
}

}  // namespace

Builder weaponButton(const Hud& hud) {
    GameUI& ui = hud.ui;
    const Builder menu = hud.top.add(weaponMenu(ui));
    for (GameUI::UIPanel& set : ui.UIPanels) set.DeActive.push_back(menu);
    ui.require<HudGauges>().fistIcon = symbol(Symbol::Fist);

    // Blank until the first gun taken out loads and writes it: while it was still being drawn, a "0" there told the
    // player his clip was empty. The gun writes the slash after the count, so none is added here: two read "26//84".
    const Builder clip = hudText("", 56).bind(ui.panels.clipText);
    const Builder widget = actionButton("btnWeapons", symbol(Symbol::Fist)).size(306, kTouchSize);
    widget.get<ui::Picture>().shape->radius = widget.get<ui::Button>().pressedShape->radius = 24;
    widget.find("Icon").size(140, 72).at(kMiddleLeft, {12, 0}).bind(ui.ivCurrentIcon);
    widget
        .row({hud.showIn({PlayerControls::Weapon}, clip),
              hud.showIn({PlayerControls::Melee}, picture(symbol(Symbol::Ammo)).size(36)),
              hudText("0", 38).bind(ui.panels.AmmoText)})
        .gap(4)
        .width(140)
        .at(kMiddleRight, {-14, 0});
    hud.touch.zones[zones::kWeapons] = widget;
    // Put away while a gadget carries him, whose hands draw nothing.
    return hud.showIn({PlayerControls::Melee, PlayerControls::Weapon},
                      widget.key(Key::Q).key(Key::Tab).sound(sound(Sound::Click)).onClick(menu.object(), [menu] {
                          menu.hidden(menu.object().isActive());
                      }));
}

}  // namespace umber::content
