#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace umber {

/// Shows its object on the mini-map and the big map for as long as it runs.
///
///     goal.add<MapMarker>(Sprite::icon("flag", kAccent), 40).pinned = true;
class MapMarker : public Component {
public:
    explicit MapMarker(ui::Sprite sprite = {}, float size = 30) : sprite(std::move(sprite)), size(size) {}

    ui::Sprite sprite;
    float size;           ///< Canvas units.
    bool pinned = false;  ///< Waits at the map's rim while it is out of range.
    bool turns = false;   ///< Points the way that its object faces.
    /// Metres, times the object's scale. Above 0 it is a circle on the ground in the sprite's tint, such as a zone.
    float radius = 0;
    int order = 0;  ///< Higher lies on top. Set it before the marker wakes.

    /// The running markers, lowest first.
    static const std::vector<Ref<MapMarker>>& all() { return all_; }

private:
    void onEnable() override {
        all_.insert(std::ranges::upper_bound(all_, order, {}, [](const auto& other) { return other->order; }), this);
    }
    void onDisable() override { std::erase(all_, this); }

    static inline std::vector<Ref<MapMarker>> all_;
};

}  // namespace umber
