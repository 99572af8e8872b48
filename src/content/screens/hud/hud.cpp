/*
 * Makes the HUD's canvases and layers, and then has each feature add its part. For every state
 * GameUI keeps a set with two lists, the parts to show and the parts to hide, and `showIn` files a
 * part in one or the other of each set. `Hud::set` reads the state's own layer back out of the
 * first list. So emptyHud comes first, addSets second, and the features after them, since a part
 * enlisted before the sets exist would land in no list.
 */
#include "content/screens/dialogs.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/shop/shop_screens.h"
#include "content/screens/hud_layout.h"
#include "game/core/widgets/message_box.h"
#include "game/core/widgets/widgets.h"
#include "game/player/hud/hud_gauges.h"

namespace umber::content {
using namespace theme;
namespace {

using enum MainControls;

constexpr std::pair<MainControls, const char*> kMainSets[] = {
    {None, "NoneSet"},       {Player, "PlayerSet"},   {Car, "CarSet"},           {Bike, "BikeSet"},
    {Boat, "BoatSet"},       {Heli, "HeliSet"},       {Spectate, "SpectateSet"}, {GameEnd, "GameEndSet"},
    {AeroPlane, "PlaneSet"}, {SkyDive, "SkyDiveSet"},
};
constexpr std::pair<PlayerControls, const char*> kFootSets[] = {
    {PlayerControls::Melee, "MeleeSet"},      {PlayerControls::Weapon, "WeaponSet"},
    {PlayerControls::Skateboard, "SkateSet"}, {PlayerControls::Glider, "GliderSet"},
    {PlayerControls::Animal, "AnimalSet"},
};

template <class Kind>
Builder enlist(std::vector<GameUI::PanelSet<Kind>>& sets, std::initializer_list<Kind> controls, Builder part) {
    // Each set gets the part exactly once. One shown in Melee and Weapon goes into Active of those
    // two and into DeActive of Skateboard, Glider and Animal. It starts hidden and waits for a
    // state to bring it up.
    for (auto& set : sets) (std::ranges::count(controls, set.Control) > 0 ? set.Active : set.DeActive).push_back(part);
    return part.hidden();
}

/// A set's own layer is the first thing that it shows.
template <class Kind>
Builder layerOf(const std::vector<GameUI::PanelSet<Kind>>& sets, Kind control) {
    // For a state without a set, `find` gives the end, the index equals the size and `at` throws
    // instead of reading past the vector.
    return *sets.at(std::ranges::find(sets, control, &GameUI::PanelSet<Kind>::Control) - sets.begin()).Active.at(0);
}

void addSets(const Hud& hud) {
    // All the sets are listed before the first layer is enlisted, because `enlist` goes through
    // just those that are there: a set added later would never hide the earlier layers.
    for (const auto& [control, name] : kMainSets) hud.ui.UIPanels.push_back({control});
    for (const auto& [control, name] : kFootSets) hud.ui.PlayerPanels.push_back({control});
    for (const auto& [control, name] : kMainSets)
        hud.showIn({control}, (control == GameEnd ? hud.screens : hud.main).add(layer(name)));
    // The on-foot layers go inside the player's layer, so the main ones must be made first.
    // Leaving the Player state then takes them down as well, whichever of them was up.
    for (const auto& [control, name] : kFootSets) hud.showIn({control}, hud.set(Player).add(layer(name)));
}

void addEdges(const Hud& hud) {
    const auto inPlay = {Player, Car, Bike, Boat, Heli, Spectate, AeroPlane, SkyDive};
    const Builder pause =
        sendsName(hud, hudButton("btnPause", "pause")).wayBack().key(Key::P).bind(hud.ui.panels.pauseButton);
    // Not behind the end panels, which bring their own ways on: there it only showed through their shade.
    hud.showIn({None, Player, Car, Bike, Boat, Heli, Spectate, AeroPlane, SkyDive}, pause);
    // Like the mini-map and the counters, the buttons in the corner keep the fighters' name plates from printing
    // under them, where a name showed in pieces round the cash and the stores.
    hud.main.row({hud.showIn({Player, Car, Bike, Boat, Heli}, hud.cornerButtons.gap(16)), pause})
        .named("CornerRow")
        .gap(16)
        .at(kTopRight, {-kEdge, -28})
        .attach<ui::KeepClear>();
    hud.cornerButtons.add(cashChip("0").bind(hud.ui.panels.money));
    hud.set(Player).add(hud.sideButtons.gap(16).at(kTopRight, {-kEdge, -150}));
    hud.showIn(inPlay, hud.main.add(hud.objective.gap(10).at(kTop, {0, -28})));
    // The mini-map starts at the same edge and is 280 wide, so an offset of 300 leaves 20 between
    // the two.
    hud.showIn(inPlay, hud.main.add(hud.status.gap(10).gravity(kTopLeft).at(kTopLeft, {kEdge + 300, -kEdge})));
    // An ad break counts only playing time, so that it never comes up over the end of a match.
    hud.showIn(inPlay, Builder(*hud.main.object().findChild("AdCountdown")));
}

Hud emptyHud() {
    const Builder root = canvas("Hud", kHudOrder);
    auto& ui = root.attach<GameUI>();
    root.attach<HudGauges>();
    // Added first, so that every layer lies over the look area and it is left with the touches
    // that no control takes.
    root.add(lookArea());
    // The initialisers run in the order of the fields, so the layers are stacked as main, screens
    // and top. The columns and rows have no parent yet; addEdges puts them in place.
    Hud hud{.ui = ui,
            .layout = root.attach<CustomUIRef>(),
            .touch = root.attach<ui::TouchLayout>(),
            .main = root.add(layer("MainPanel")).bind(ui.panels.mainPannel),
            .screens = root.add(layer("Screens")),
            .top = root.add(layer("Panels")),
            .objective = column().named("Objective"),
            .status = column().named("Status"),
            .cornerButtons = row().named("CornerButtons"),
            .sideButtons = row().named("SideButtons")};
    // Controls index these by zone number. The last zone is 10, so kCount is 11 and every number
    // from 0 to 10 has an entry.
    hud.touch.zones.resize(zones::kCount);
    hud.touch.sharing.resize(zones::kCount);
    const Builder dialogs = canvas("HudDialogs", kDialogOrder);
    // This layer is made before the message boxes so that they cover the offer, though the offer
    // itself has to wait until ui.Message is set.
    const Builder adBreak = dialogs.add(layer("AdBreakLayer"));
    ui.Video = addMessageBox(dialogs, "VideoBox");
    ui.Message = addMessageBox(dialogs, "MessageBox");
    // The sets don't exist yet, so the countdown can't be enlisted here; addEdges finds it later
    // by the name "AdCountdown".
    addAdBreak(adBreak, *ui.Message, hud.main.add(layer("AdCountdown")));
    return hud;
}

}  // namespace

Builder Hud::set(MainControls control) const {
    return layerOf(ui.UIPanels, control);
}
Builder Hud::set(PlayerControls control) const {
    return layerOf(ui.PlayerPanels, control);
}
Builder Hud::showIn(std::initializer_list<MainControls> controls, Builder part) const {
    return enlist(ui.UIPanels, controls, part);
}
Builder Hud::showIn(std::initializer_list<PlayerControls> controls, Builder part) const {
    return enlist(ui.PlayerPanels, controls, part);
}

Builder pulsing(Builder widget, float scale) {
    auto& pulse = widget.attach<TweenUI>();
    pulse.ActionType = TweenUI::Type::Scale;
    pulse.TweenType = Ease::InOut;
    // The tween runs between 1 and `scale`, so the widget never gets smaller than it was laid out.
    pulse.StartPoint = Vec3(1);
    pulse.EndPoint = Vec3(scale);
    pulse.CompleteTime = 0.45f;
    pulse.pingPong = true;
    return widget;
}

// The order matters beyond the first two calls. The foot controls make the prompt row that the
// vehicle controls join, and within a shared layer what is added later lies on top, so the pause
// panels cover the end panels.
Hud buildHud(Object& camera) {
    const Hud hud = emptyHud();
    addSets(hud);
    addEdges(hud);
    addMaps(hud);
    addMatchReadOuts(hud);
    addCrosshair(hud);
    addHitArrows(hud, camera);
    addFeed(hud);
    addFootControls(hud);
    addVehicleGauges(hud);
    addVehicleControls(hud);
    addTutorial(hud);
    addVitals(hud);
    addStorePanels(hud);
    addEndPanels(hud);
    addPausePanels(hud);
    addHudStores(hud);
    return hud;
}

ui::Builder Hud::underZone(zones::Zone zone, ui::Builder button) const {
    return button.bind(touch.sharing.at(zone));
}

}  // namespace umber::content
