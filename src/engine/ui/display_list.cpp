/*
 * Flattens trees of elements into one list of items from back to front, then reads it forwards to
 * draw and backwards to find what a pixel meets. Each element gets its own copy of the tint,
 * distortion, mask and touchability gathered from those above it, so an item can be drawn without
 * visiting its parents. Places are not stored but read from the element whenever the list is used.
 */
#include "engine/ui/display_list.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphics.h"

namespace umber::ui {
namespace {

constexpr float kFadedOut = Group::kFadedOut;

Rect overlapOf(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

template <class T>
T* enabledOn(const Object& object) {
    T* component = object.get<T>();
    return component && component->isEnabled() ? component : nullptr;
}

Mat4 scalingAbout(Vec3 center, float scale) {
    return composeMatrix(center * (1 - scale), {}, Vec3(scale));
}

Mask maskOf(const Element& element, const DisplayList::Context& context) {
    const Rect own = element.pixelRect();
    Rect rect{context.distortion * Vec4(own.min, 0, 1), context.distortion * Vec4(own.max, 0, 1)};
    if (context.mask) rect = overlapOf(rect, context.mask->rect);
    return {rect,
            std::min({element.clipRadius * element.object().worldScale().x, rect.size().x / 2, rect.size().y / 2})};
}

// An item has a control, a graphic or both, so without a control the graphic is not null. A
// control decides alone: if it refuses touches, its own graphic does not block them.
bool catchesTouches(const DisplayList::Item& item) {
    if (!item.context.touchable) return false;
    if (item.control) return item.control->takesTouches();
    return item.graphic->blocksTouches && item.graphic->color.a > kFadedOut;
}

/// What lies well inside a mask is drawn without it, which is cheaper.
std::optional<Mask> neededMask(const DisplayList::Item& item) {
    const std::optional<Mask>& mask = item.context.mask;
    if (!mask) return mask;
    const Rect reach = item.element->pixelRect().grown(mask->radius + 30 * item.element->object().worldScale().x);
    return mask->rect.contains(reach.min) && mask->rect.contains(reach.max) ? std::nullopt : mask;
}

}  // namespace

std::span<Canvas* const> canvasesInOrder() {
    static std::vector<Canvas*> canvases;
    canvases.assign(Roster<Canvas>::all().begin(), Roster<Canvas>::all().end());
    // False sorts before true, so an overlay of order -5 still lies in front of a world canvas of
    // order 10.
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
        return std::tuple(canvas->isOverlay(), canvas->order, canvas->object().serial());
    });
    return canvases;
}

Rect DisplayList::Item::visibleRect() const {
    const Rect onScreen = overlapOf(element->pixelRect(), {{0, 0}, screen::size()});
    return context.mask ? overlapOf(onScreen, context.mask->rect) : onScreen;
}

void DisplayList::add(Canvas& canvas, const Context& context) {
    addTree(canvas, context);
}

void DisplayList::gatherScreen() {
    updateScreenLayout();
    clear();
    for (Canvas* canvas : canvasesInOrder()) {
        if (canvas->space == Canvas::Space::Screen) add(*canvas, {});
    }
}

void DisplayList::addTree(Element& element, Context context) {
    const Object& object = element.object();
    const Group* group = enabledOn<Group>(object);
    if (element.concealed || (group && group->fadesOut())) return;
    if (group) {
        context.tint.a *= clamp01(group->opacity);
        context.touchable &= group->takesTouches;
    }
    context.tint = context.tint * element.flourish.tint;
    if (element.flourish.scale != 1) {
        // The new scaling goes on the right, so it acts before those of the ancestors, while its
        // centre is still where the object's own matrix puts it.
        context.distortion *=
            scalingAbout(object.toWorldPoint({element.localRect().center(), 0}), element.flourish.scale);
    }

    const Item item{&element, enabledOn<Graphic>(object), enabledOn<Control>(object), context};
    // Drops just this element's item: its children are still visited, since they may lie outside
    // its box.
    const bool clippedAway = context.mask && !context.mask->rect.overlaps(element.pixelRect());
    if ((item.graphic || item.control) && !clippedAway) items_.push_back(item);

    // Set after the item is stored, so that an element's mask clips its children but not itself.
    if (element.clips && context.worldPixel == 0) context.mask = maskOf(element, context);
    for (const Object* child : object.children()) {
        if (Element* below = shownElement(*child)) addTree(*below, context);
    }
}

Object* DisplayList::hit(Vec2 pixel) const {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (!catchesTouches(*item) || !item->visibleRect().contains(pixel)) continue;
        // The visible part is cut from the upright box. For a square of 100 turned by 45 degrees
        // that box is about 141 wide, and this test rejects its empty corners.
        if (item->element->localRect().contains(item->element->toLocal(pixel))) return &item->element->object();
    }
    return nullptr;
}

// A blocking graphic with no control at or above it gives null, even if a control lies behind it.
Control* DisplayList::controlAt(Vec2 pixel) const {
    for (const Object* object = hit(pixel); object; object = object->parent()) {
        if (Control* control = enabledOn<Control>(*object); control && control->takesTouches()) return control;
    }
    return nullptr;
}

void DisplayList::draw(DrawList& list) const {
    for (const Item& item : items_) {
        if (!item.graphic || item.graphic->color.a * item.context.tint.a < 1 / 255.f) continue;
        const Mat4 matrix = item.context.distortion * item.element->object().worldMatrix();
        const float scale = std::max(length(Vec3(matrix[0])), length(Vec3(matrix[1])));
        // The scale is divided by below: at 2 pixels to the unit, a pixel is 0.5 units.
        if (scale == 0) continue;
        list.setPlacement(matrix, item.context.worldPixel > 0 ? item.context.worldPixel : 1 / scale);
        list.setMask(neededMask(item));
        item.graphic->draw(list, item.element->localRect(), item.context.tint);
    }
    list.setMask(std::nullopt);
}

}  // namespace umber::ui
