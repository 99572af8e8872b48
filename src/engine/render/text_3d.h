#pragma once

#include <string>

#include "engine/render/roster.h"
#include "engine/render/text_layout.h"
#include "engine/scene/component.h"

namespace umber {

class DrawList;
struct View;

/// Unlit text in its object's XY plane, centred on it, the right way round when seen along +Z.
class Text3D : public Component {
public:
    explicit Text3D(std::string_view text = {}, float size = 1)
        : Component(priority::kEngine), size(size), text_(text) {}

    float size;  ///< Metres to the em, before the object's scale.
    Color color = kWhite;
    Font font = Font::Display;
    TextEffect effect{.outline = 0.06f};
    bool facesCamera = false;  ///< Ignores the object's rotation and stands square to each camera.

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }
    void draw(DrawList& list, const View& view);

private:
    void onEnable() override { roster_.join(*this); }
    void onDisable() override { roster_.leave(); }

    std::string text_;
    TextLayout layout_;
    Roster<Text3D> roster_;
};

/// What one pixel of the view covers at the object's distance, in the object's own units.
float pixelSizeAt(const Object& object, const View& view);
/// Turns the world about the object's position so that the object stands square to the view.
Mat4 turnToFace(const Object& object, const View& view);

}  // namespace umber
