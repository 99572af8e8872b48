#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphics.h"

namespace umber {

class MapMarker;

/// The loaded map as seen from straight above, north (+Z) up.
class MapPicture : public Component {
public:
    static inline Ref<MapPicture> Instance;

    MapPicture(TexturePtr picture, Rect area) : picture(std::move(picture)), area(area) {}

    TexturePtr picture;
    Rect area;  ///< The square of the world (X, Z) that it shows.

private:
    /// The picture of a whole map takes long to paint, so it is painted behind the loading screen, even if the HUD
    /// shows no map until some seconds into play.
    void onEnable() override {
        Instance = this;
        paintAhead(picture);
    }
};

/// Draws a part of the map's picture, and every MapMarker on it, in a square element that its parent clips.
class MapView : public ui::Graphic {
public:
    /// A round view goes wherever it is sent; a square one stops at the picture's edges.
    enum class Frame { Round, Square };

    MapView(Frame frame, float reach) : frame_(frame), reach_(reach) {}

    Ref<Object> target;  ///< It is centred on this while this is active, and otherwise on `center`.
    Vec3 center;
    float heading = 0;      ///< Degrees: the bearing that points up.
    float markerScale = 1;  ///< Multiplies the markers' sizes.

    /// Metres from the middle to the edge; never more than there is map.
    float reach() const;
    void setReach(float metres) { reach_ = std::max(metres, kLeastReach); }
    /// Where a point of the world lies in the view, as -1..1 from edge to edge.
    Vec2 placeOf(Vec3 point) const;
    /// Whether a round view looks at a place that the map's picture does not cover, such as a room built off the map:
    /// it then shows a plain floor round that place instead of the picture's edge drawn out, and the markers there.
    /// A square one goes on showing the map, up to its edges.
    bool offMap() const;

    void draw(DrawList& list, const Rect& rect, Color tint) override;

private:
    static constexpr float kLeastReach = 30;

    Vec2 looksAt() const;
    Vec2 middle() const;
    void drawCircle(DrawList& list, const MapMarker& marker, float halfSide, Color tint) const;
    void drawMarker(DrawList& list, const Mat4& base, const MapMarker& marker, float halfSide, Color tint) const;

    Frame frame_;
    float reach_;
};

}  // namespace umber
