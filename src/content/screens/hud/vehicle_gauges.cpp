/*
 * Builds the gauges shown while driving, a tachometer with speed and gear and a nitro bar, and the
 * radio buttons. Their parts are bound to the one GameUI::VehicleUI, which game code writes to, so
 * car, bike and boat share a single set of gauges.
 */
#include "content/screens/hud/hud_parts.h"

namespace umber::content {
using namespace theme;
namespace {

constexpr float kDialSize = 200;
constexpr int kTicks = 10;

/// The needle rests pointing down and sweeps three quarters of a turn; the dial is turned to centre that sweep.
Builder tachometer(GameUI::VehicleUI& gauges) {
    const Builder dial = node("Dial").turned(-45);
    for (int i = 0; i < kTicks; ++i) {
        const Builder tick = node("Tick").shape({.fill = i < kTicks - 2 ? kWhite : kBad, .radius = 2}).size(5, 15);
        // Ticks stand 270 / 9 = 30 degrees apart, from 180 down to -90. With the dial's own -45
        // the first lands at 135, lower left, and the last at -135, lower right. Their centres lie
        // 83 from the middle, inside the rim at 100.
        dial.add(node("Arm").turned(180 - 270.f * i / (kTicks - 1)).with({tick.at(kCenter, {0, kDialSize / 2 - 17})}));
    }
    const Builder needle = dial.add(node("Needle").shape(glossy(kAccent)).size(8, 36)).bind(gauges.tachometerNeedle);
    // The pivot lies 1.55 * 36, about 56, below the needle's lower end, so the needle circles
    // outside the digits instead of crossing them.
    needle.element().setPivot({0.5f, -1.55f});
    const Shape face{
        .fill = kNight.withAlpha(0.6f), .radius = kFullyRound, .border = 3, .borderColor = kWhite.withAlpha(0.6f)};
    return node("Tachometer")
        .shape(face)
        .size(kDialSize)
        .with({dial, hudText("0", 68).at(kCenter, {0, 6}).bind(gauges.speedText),
               hudText("N", 40).at(kBottom, {0, 14}).bind(gauges.gearText)});
}

Builder nitro(GameUI::VehicleUI& gauges) {
    const Builder level = bar("NitroBar", kInfo).size(190, 24).bind(gauges.barShiftGUI);
    // With the pivot at the left end, the bar shrinks towards the left. The reference is filled by
    // the bind() just above.
    gauges.barShiftGUI->element().setPivot(kMiddleLeft);
    return column({hudText("NITRO", 30), level}).gap(0);
}

Builder radio(const Hud& hud) {
    GameUI::VehicleUI& gauges = hud.ui.vehicleUI;
    const Builder next = sendsName(hud, hudButton("btnChangeMusic", "radio")).key(Key::N).bind(gauges.musicOnbtn);
    const Builder off = sendsName(hud, hudButton("btnChangeMusicOff", "volume-off")).bind(gauges.musicOffbtn);
    return row({next, off}).named("Radio").gap(16).at(kTopRight, {-kEdge, -150}).hidden().bind(gauges.musicPannel);
}

}  // namespace

void addVehicleGauges(const Hud& hud) {
    using enum MainControls;
    GameUI::VehicleUI& gauges = hud.ui.vehicleUI;
    hud.showIn({Car, Bike, Boat}, hud.main.add(layer("VehicleGauges")))
        // The dial stands over the steering, clear of the vehicle: beside the vitals it lay across the car's back.
        .with({tachometer(gauges).centeredAt(kBottomLeft, {265, 400}), nitro(gauges).at(kBottom, {220, 92})});
    // showIn takes lists of MainControls or of PlayerControls, and bare braces would not say
    // which, so the type is spelled out.
    hud.showIn(std::initializer_list<MainControls>{}, hud.main.add(radio(hud)));
}

}  // namespace umber::content
