/*
 * Draws a text as one flat block under its object's matrix, from a layout measured in ems that is
 * scaled by `size` and shifted to centre on the origin.
 */
#include "engine/render/text_3d.h"

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace umber {

void Text3D::draw(DrawList& list, const View& view) {
    layout_.set(text_, font, Align::Center);
    const Mat4 turn = facesCamera ? turnToFace(object(), view) : Mat4(1);
    list.setPlacement(turn * object().worldMatrix(), pixelSizeAt(object(), view));
    list.addText(layout_, layout_.size() * Vec2(-0.5f, 0.5f) * size, size, color, effect);
}

float pixelSizeAt(const Object& object, const View& view) {
    const float metres = 2 * view.halfExtent(distance(object.position(), view.pose.position)).y / view.size.y;
    // The floor keeps an object scaled flat from dividing by zero.
    return metres / std::max(std::abs(object.worldScale().y), 1e-6f);
}

Mat4 turnToFace(const Object& object, const View& view) {
    // Read from the right: pivot to the origin, the object's rotation swapped for the view's,
    // pivot back.
    return composeMatrix(object.position(), view.pose.rotation * inverse(object.rotation())) *
           composeMatrix(-object.position(), {});
}

}  // namespace umber
