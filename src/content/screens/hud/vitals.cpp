/*
 * Builds the bottom of the HUD: health and stamina bars, and above them the weapon button and the
 * three packs. The bars are listed for vehicles too, while the row above belongs to the Player
 * set. Labels, markers and bars are bound to GameUI, which also handles the pack clicks.
 */
#include "content/models/weapons/pickup_models.h"
#include "content/screens/hud/hud_parts.h"

namespace umber::content {
using namespace theme;
namespace {

// Shared by the bars and the row above them, so their edges line up.
constexpr float kWidth = 660;

// count and marker are outputs: bind() points them at the badge and the highlight made here.
Builder packButton(std::string name, const Sprite& sprite, Ref<ui::Label>& count, Ref<Object>& marker) {
    const Builder widget = hudButton(std::move(name), "plus");
    widget.find("Icon").size(78).get<ui::Picture>().sprite = sprite;
    return widget.with({
        pulsing(highlight(kFullyRound), 1.07f).hidden().bind(marker),
        badge("0", kSteel).centeredAt(kBottomRight, {-14, 16}).bind(count),
    });
}

Builder packs(GameUI& ui) {
    // Set before the row is built, because packButton takes its sprites from these fields.
    ui.healthIcon = pickupIcon(PickupModel::Health);
    ui.shieldIcon = pickupIcon(PickupModel::Shield);
    ui.steminaIcon = pickupIcon(PickupModel::Energy);
    return row({
                   packButton("btnHealthPack", ui.healthIcon, ui.healthPack, ui.healthBtnPopuper)
                       .key(Key::H)
                       .onClick(ui, &GameUI::OnHealthPack),
                   packButton("btnShieldPack", ui.shieldIcon, ui.shieldPack, ui.shieldBtnPopuper)
                       .key(Key::J)
                       .onClick(ui, &GameUI::OnShieldPack),
                   packButton("btnEnergyPack", ui.steminaIcon, ui.energyPack, ui.staminaBtnPopuper)
                       .key(Key::K)
                       .onClick(ui, &GameUI::OnEnergyPack),
               })
        .gap(14);
}

Builder gauge(std::string_view iconName, Color color, Builder level) {
    const Builder mark = icon(iconName, 32, color);
    mark.get<ui::Picture>().iconEffect = kOutlined;
    // The 42 is the icon's 32 plus the gap of 10, so icon and bar together fill kWidth; change
    // them together.
    return row({mark, level.width(kWidth - 42)}).gap(10);
}

}  // namespace

void addVitals(const Hud& hud) {
    using enum MainControls;
    GameUI& ui = hud.ui;
    const Builder bars = column({
        gauge("heart", kBad, bar("HealthBar", kGood).height(30).bind(ui.healthBar)),
        gauge("flash", kAccent, bar("StaminaBar", kAccent).height(18).bind(ui.staminaBar))
            .bind(ui.panels.Staminapannel),
    });
    // Two rows as tall as their icons reach 16 + 64 = 80, just under the row at 92.
    hud.showIn({Player, Car, Bike, Boat, Heli}, hud.main.add(bars.named("Vitals").gap(0).at(kBottom, {0, 16})));
    hud.set(Player).row({weaponButton(hud), spacer(), packs(ui)}).gap(0).width(kWidth).at(kBottom, {0, 92});
}

}  // namespace umber::content
