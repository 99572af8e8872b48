#pragma once

#include "engine/ui/control.h"

namespace umber::ui {

/// Lets a finger slide content that is longer than its element, and lets it coast.
class ScrollView : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Vertical;
    Ref<Element> content;  ///< A child anchored at the top left; its anchored position is how far it has slid.
    Ref<Element> thumb;    ///< Optional: a child that is sized and placed to show which part is in view.

    ScrollView() : Control(priority::kEngine) {}

    /// 0 at the top or the left, 1 at the far end.
    float progress() const;
    void setProgress(float progress);
    /// Whether a finger that has moved by that much means to scroll this view.
    bool follows(Vec2 movement) const;

    void onPress(const Touch&) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    void onLateFrame() override;
    int axis() const { return int(direction); }
    /// Content moves up, but to the left.
    float forwards() const { return direction == Direction::Vertical ? 1 : -1; }
    float range() const;
    float offset() const;
    void setOffset(float offset);
    void placeThumb();

    bool held_ = false;
    float dragged_ = 0;  ///< Units, this frame.
    float speed_ = 0;    ///< Units per second.
};

}  // namespace umber::ui
