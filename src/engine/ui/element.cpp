#include "engine/ui/element.h"

#include "engine/scene/time.h"

namespace umber::ui {

void Element::setAnchoredPosition(Vec2 position) {
    anchored_ = position;
    placedAt_ = origin_ + position;
    object().setLocalPosition({placedAt_, object().localPosition().z});
}

void Element::setOrigin(int axis, float origin) {
    if (origin_[axis] == origin) return;
    origin_[axis] = origin;
    setAnchoredPosition(anchoredPosition());
}

Vec2 Element::size() const {
    return glm::max(size_, resolved_);
}

void Element::setSize(Vec2 size) {
    for (int axis : {0, 1}) setExtent(axis, Sizing::Fixed, size[axis]);
}

void Element::setExtent(int axis, Sizing how, float length) {
    sizing.at(axis) = how;
    size_[axis] = resolved_[axis] = length;
}

Rect Element::pixelRect() const {
    const Rect local = localRect();
    const Bounds box = Bounds{{local.min, 0}, {local.max, 0}}.transformed(object().worldMatrix());
    return {box.min, box.max};
}

Element* shownElement(const Object& child) {
    Element* element = child.isActive() ? child.get<Element>() : nullptr;
    return element && !element->isCanvas() ? element : nullptr;
}

namespace {

std::int64_t curtainFrame = -1;  ///< The frame in which a curtain last came down.

}  // namespace

bool Curtain::isNew() {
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
    appear(0);
    tween(object(), {.duration = duration, .unscaled = true}, appear, "entrance");
}

}  // namespace umber::ui
