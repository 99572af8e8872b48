/*
 * Keeps what the layout reads and decides when a canvas must be laid out again. Setters mark the
 * canvas above the element as stale, while changes that cannot be traced to one canvas raise a
 * counter that every canvas compares with the value it last saw. The rest finds elements' places,
 * and animates them through their setters or their flourish.
 */
#include "engine/ui/element.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace umber::ui {

// Keeps both what was asked and where it led, so that later moves of the object can be told apart:
// with origin 100 and position 20 the object goes to 120, and if it is then moved to 125,
// anchoredPosition() gives 25.
void Element::setAnchoredPosition(Vec2 position) {
    anchored_ = position;
    placedAt_ = origin_ + position;
    object().setLocalPosition({placedAt_, object().localPosition().z});
}

void Element::setOrigin(int axis, float origin) {
    if (origin_[axis] == origin) return;
    origin_[axis] = origin;
    // The offset read back includes moves made through the object, so they outlast the change: an
    // offset of 25 lands at 225 once the origin is 200.
    setAnchoredPosition(anchoredPosition());
}

Vec2 Element::size() const {
    return glm::max(size_, resolved_);
}

void Element::setSize(Vec2 size) {
    for (int axis : {0, 1}) setExtent(axis, Sizing::Fixed, size[axis]);
}

void Element::setExtent(int axis, Sizing how, float length) {
    if (sizing_.at(axis) == how && size_[axis] == length && resolved_[axis] == length) return;
    sizing_.at(axis) = how;
    size_[axis] = resolved_[axis] = length;
    relayout();
}

namespace {

/// Writes a field that the layout reads, and marks the layout when it changed.
template <class T>
void change(Element& element, T& field, const T& value) {
    if (field == value) return;
    field = value;
    element.relayout();
}

/// Counts up whenever something changes that may move elements of any canvas, such as an element's new parent.
std::uint64_t everything = 0;
// Shared by all canvases: the first to notice a new count raises `everything`, through which the
// others learn of it.
std::uint64_t reorderingsSeen = 0;

}  // namespace

void Element::setAnchor(Vec2 anchor) {
    change(*this, anchor_, anchor);
}

void Element::setPivot(Vec2 pivot) {
    change(*this, pivot_, pivot);
}

void Element::setMargin(const Insets& margin) {
    change(*this, margin_.low, margin.low);
    change(*this, margin_.high, margin.high);
}

void Element::setLayout(const Layout& layout) {
    layout_ = layout;
    relayout();
}

void Element::setFloats(bool floats) {
    change(*this, floats_, floats);
}

void Element::setBleeds(bool bleeds) {
    change(*this, bleeds_, bleeds);
}

void Element::relayout() {
    if (Canvas* canvas = object().getInParents<Canvas>()) canvas->stale_ = true;
}

// The canvas that it left is not known any more, so every canvas is laid out again.
void Element::onParentChanged() {
    ++everything;
}

bool Canvas::needsLayout() {
    // Reordering children is a change of the scene's, which tells only that it happened somewhere.
    if (const std::uint64_t reorderings = Object::reorderings(); reorderings != reorderingsSeen) {
        reorderingsSeen = reorderings;
        ++everything;
    }
    if (stale_ || everythingSeen_ != everything) return true;
    for (std::size_t i = 0; i < bleedingInside_.size(); ++i) {
        const Element* parent = bleedingInside_[i].get();
        if (!parent || screenCornerAround(*parent) != screenCorners_[i]) return true;
    }
    return false;
}

void Canvas::layOutIfNeeded() {
    fitScreen();
    if (!needsLayout()) return;
    // Cleared before arranging, so that a mark made during the pass is kept for the next call.
    stale_ = false;
    everythingSeen_ = everything;
    bleedingInside_.clear();
    arrange(&bleedingInside_);
    // Measured after arranging, which may move these parents, and in the same order as
    // bleedingInside_, since needsLayout() pairs them by index.
    screenCorners_.clear();
    for (const Ref<Element>& parent : bleedingInside_) screenCorners_.push_back(screenCornerAround(*parent));
}

Rect Element::pixelRect() const {
    const Rect local = localRect();
    const Bounds box = Bounds{{local.min, 0}, {local.max, 0}}.transformed(object().worldMatrix());
    return {box.min, box.max};
}

// A canvas nested in another gives null because canvasesInOrder() lists it in its own right;
// otherwise it would be drawn twice.
Element* shownElement(const Object& child) {
    Element* element = child.isActive() ? child.get<Element>() : nullptr;
    return element && !element->isCanvas() ? element : nullptr;
}

namespace {

std::int64_t curtainFrame = -1;  ///< The frame in which a curtain last came down.

}  // namespace

bool Curtain::isNew() {
    // The frame alone is not enough: a curtain may have come down and gone again within it.
    return isDown() && curtainFrame == time::frameCount();
}

void Curtain::onEnable() {
    roster_.join(*this);
    curtainFrame = time::frameCount();
}

void tweenAnchoredPosition(Element& element, Vec2 to, Tween how) {
    const auto move = [target = Ref<Element>(element), from = element.anchoredPosition(), to](float t) {
        target->setAnchoredPosition(glm::mix(from, to, t));
    };
    tween(element.object(), std::move(how), move, "position");
}

// Each step goes through setSize(), so an element that hugged or filled is fixed on both axes from
// the first step on.
void tweenSize(Element& element, Vec2 to, Tween how) {
    const auto grow = [target = Ref<Element>(element), from = element.size(), to](float t) {
        target->setSize(glm::mix(from, to, t));
    };
    tween(element.object(), std::move(how), grow, "size");
}

void Entrance::onEnable() {
    const auto appear = [element = Ref<Element>(require<Element>()), from = startScale](float t) {
        element->flourish = {glm::mix(from, 1.f, eased(Ease::OutBack, t)), kWhite.withAlpha(clamp01(t * 2))};
    };
    // Applies the start at once: no opacity, at startScale. The tint is fully opaque from t = 0.5,
    // while the scale overshoots 1 before it settles.
    appear(0);
    tween(object(), {.duration = duration, .unscaled = true}, appear, "entrance");
}

}  // namespace umber::ui
