#include "engine/render/render_system.h"
#include "game/player/hud/map_marker.h"
#include "game/player/hud/map_view.h"
#include "support/ui_test.h"

namespace umber {
namespace {

constexpr Color kGrass{0.2f, 0.8f, 0.2f, 1};
constexpr Rect kCity{{-100, -100}, {100, 100}};

/// A green map 200 m across, with a player and a marker two metres ahead of him.
struct MapViewTest : UiTest {
    MapViewTest() { screen::setSize({192, 108}); }

    Object& map = []() -> Object& {
        Object& root = Object::create("Map");
        root.add<MapPicture>(makeTexture(Image(8, 8, kGrass)), kCity);
        return root;
    }();
    Object& player = Object::create("Player");
    Object& goal = [this]() -> Object& {
        Object& point = player.addChild("Goal");
        point.setLocalPosition({0, 0, 2});
        point.add<MapMarker>(ui::Sprite{}, 30);
        return point;
    }();

    MapView& view(MapView::Frame frame, float reach) {
        MapView& shown = root.add(ui::node("View").size(800)).attach<MapView>(frame, reach);
        shown.target = player;
        return shown;
    }
    /// The colour at the middle of the screen, where the views stand.
    Color middle() {
        ui::updateLayout();
        return graphics().screenshot().at(96, 54).color();
    }
};

// In a room built off the map (the gym, the club, the flat), the mini-map drew the picture's edge stretched out, a
// field of grass and road. It shows a floor round him, with the room's goal where it stands; the big map goes on
// showing the city.
TEST_F(MapViewTest, OffTheMapTheMiniMapShowsAFloorRoundThePlayerWithTheMarkersNearHim) {
    MapView& mini = view(MapView::Frame::Round, 60);
    player.setPosition({20, 150, -30});
    EXPECT_FALSE(mini.offMap());
    EXPECT_GT(middle().g, 0.7f) << "the map is not drawn";

    player.setPosition({420, 150, 0});
    EXPECT_TRUE(mini.offMap());
    const Color floor = middle();
    EXPECT_LT(floor.g, 0.6f) << "the map's edge is drawn out";
    EXPECT_NEAR(floor.g, floor.r, 0.1f) << "the floor is not a neutral tone";
    EXPECT_LT(length(mini.placeOf(player.position())), 1e-4f);
    EXPECT_LT(length(mini.placeOf(goal.position())), 0.1f);
    destroyNow(mini.object());

    const MapView& big = view(MapView::Frame::Square, kInfinity);
    EXPECT_FALSE(big.offMap());
    EXPECT_GT(middle().g, 0.7f) << "the big map lost the city";
}

}  // namespace
}  // namespace umber
