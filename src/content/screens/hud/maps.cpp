/*
 * Builds the round mini-map, the big map and the marker for the player. Both maps come from one
 * helper, which attaches a MapView, hands it to GameUI through the given field and frames it. A
 * click on the mini-map or M asks GameUI to show the big one, and the big map's close button takes
 * the same key to put it away.
 */
#include "content/screens/hud/hud_parts.h"
#include "game/player/hud/map_marker.h"
#include "game/player/hud/map_view.h"

namespace umber::content {
using namespace theme;
namespace {

constexpr float kMiniMapSize = 280;
constexpr float kMiniMapReach = 60;  ///< Metres.
constexpr float kZoomStep = 70;      ///< Metres.

// `field` is set before this returns, so a caller can adjust the view at once, as bigMap does with
// markerScale. The rim is clear inside and comes after the window, so it covers the clipped edge
// of the picture.
Builder framedView(float size, float radius, MapView::Frame frame, float reach, Ref<MapView>& field) {
    const Builder view = node("View").fill();
    field = view.attach<MapView>(frame, reach);
    const Shape rim{.fill = kClear, .radius = radius, .border = 5, .borderColor = kWhite.withAlpha(0.9f)};
    return box({.fill = kNight, .radius = radius, .shadow = 16})
        .size(size)
        .with({layer("Window", {view}).margin(2).clipped(radius), node("Rim").shape(rim).fill()});
}

Builder miniMap(GameUI& ui) {
    const Builder map = framedView(kMiniMapSize, kFullyRound, MapView::Frame::Round, kMiniMapReach, ui.mapUI.miniMapView);
    map.attach<ui::KeepClear>();
    return map
        .named("btnMap")
        .at(kTopLeft, {kEdge, -28})
        .key(Key::M)
        .onClick(ui, &GameUI::ShowBigMap, true);
}

Builder bigMap(GameUI& ui) {
    const Builder map = framedView(980, 28, MapView::Frame::Square, kInfinity, ui.mapUI.bigMapView).popsIn();
    ui.mapUI.bigMapView->markerScale = 1.3f;
    map.with({
        hudText("N", 60).at(kTop, {0, -14}),
        closeButton("btnCloseMap").key(Key::M).centeredAt(kTopRight, {80, -52}).onClick(ui, &GameUI::ShowBigMap, false),
        column({iconButton("btnZoomIn", "plus").onClick(ui, &GameUI::MapSize, -kZoomStep),
                iconButton("btnZoomOut", "minus").onClick(ui, &GameUI::MapSize, kZoomStep)})
            .centeredAt(kBottomRight, {80, 120}),
    });
    return layer("BigMap", {scrim().popsIn(1), map}).hidden();
}

}  // namespace

void addMaps(const Hud& hud) {
    using enum MainControls;
    GameUI& ui = hud.ui;
    // The state switches the outer layer, while GameUI has the map inside it as a panel, so hiding
    // the one doesn't disturb the other.
    hud.showIn({Player, Car, Bike, Boat, Heli, AeroPlane, SkyDive}, hud.main.add(layer("MiniMap")))
        .add(miniMap(ui).bind(ui.panels.miniMap));
    hud.top.add(bigMap(ui).bind(ui.panels.bigMap));

    // The marker is an object of its own, outside the HUD's canvases.
    ui.mapUI.playerIcon = Object::create("PlayerIcon");
    auto& arrow = ui.mapUI.playerIcon->add<MapMarker>(Sprite::icon("navigation", kAccent), 40);
    arrow.turns = arrow.pinned = true;
    arrow.order = 100;
}

}  // namespace umber::content
