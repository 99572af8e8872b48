/*
 * Slides content inside a shorter view. While a finger holds it, drags move the content at once
 * and their sum in each frame feeds a smoothed speed; after the release that speed carries it on
 * in the late frames until friction stops it. Offsets grow from 0 towards the far end on both
 * axes, and forwards() converts them to and from anchored positions.
 */
#include "engine/ui/scroll_view.h"

namespace umber::ui {
namespace {

constexpr float kFriction = 4;    ///< Per second.
constexpr float kRestSpeed = 12;  ///< Units per second.

}  // namespace

float ScrollView::range() const {
    return std::max(content->size()[axis()] - element().size()[axis()], 0.f);
}

float ScrollView::offset() const {
    return content->anchoredPosition()[axis()] * forwards();
}

void ScrollView::setOffset(float offset) {
    Vec2 position = content->anchoredPosition();
    // Content of 900 in a view of 600 has a range of 300, so the position stays within 0..300
    // vertically and -300..0 horizontally.
    position[axis()] = std::clamp(offset, 0.f, range()) * forwards();
    if (position != content->anchoredPosition()) content->setAnchoredPosition(position);
}

float ScrollView::progress() const {
    return inverseLerp(0, range(), offset());
}

void ScrollView::setProgress(float progress) {
    speed_ = 0;
    setOffset(progress * range());
}

bool ScrollView::follows(Vec2 movement) const {
    return range() > 0 && std::abs(movement[axis()]) >= std::abs(movement[1 - axis()]);
}

void ScrollView::onPress(const Touch&) {
    held_ = true;
    speed_ = 0;
}

void ScrollView::onDrag(const Touch& touch) {
    const float units = touch.delta[axis()] / object().worldScale()[axis()] * forwards();
    dragged_ += units;
    setOffset(offset() + units);
}

void ScrollView::onRelease(const Touch& touch) {
    held_ = false;
    if (touch.cancelled) speed_ = 0;
}

void ScrollView::onLateFrame() {
    const float seconds = time::unscaledDelta();
    // At 60 frames a second the speed moves about 42% of the way to this frame's. A finger that
    // rests before it lifts therefore brings the speed down, and the content hardly coasts.
    if (held_ && seconds > 0) speed_ = lerp(speed_, dragged_ / seconds, seconds * 25);
    dragged_ = 0;
    if (!held_) {
        speed_ = std::abs(speed_) < kRestSpeed ? 0 : speed_ * std::exp(-kFriction * seconds);
        setOffset(offset() + speed_ * seconds);
    }
    if (thumb) placeThumb();
}

void ScrollView::placeThumb() {
    const float view = element().size()[axis()];
    thumb->concealed = range() < 1;
    if (thumb->concealed) return;
    // The thumb takes the share of the view that the view has of the content: 600 * 600 / 900 =
    // 400.
    thumb->setExtent(axis(), Sizing::Fixed, view * view / (view + range()));
    Vec2 place = thumb->anchor();
    place[axis()] = direction == Direction::Vertical ? 1 - progress() : progress();
    Vec2 pivot = thumb->pivot();
    // With the pivot equal to the anchor, the thumb meets the view's edge at both ends and never
    // passes it.
    pivot[axis()] = place[axis()];
    thumb->setAnchor(place);
    thumb->setPivot(pivot);
}

}  // namespace umber::ui
