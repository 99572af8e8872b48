#pragma once

#include <vector>

#include "engine/input/key.h"
#include "engine/ui/element.h"

namespace umber::ui {

/// One finger, as the control that owns it sees it. All in pixels.
struct Touch {
    Vec2 position;
    Vec2 start;
    Vec2 delta;              ///< Since the last call.
    bool cancelled = false;  ///< It was taken away rather than lifted, so it must not count as a click.
};

/// Takes the touches on its element, and on any graphic below it that blocks them. It owns one finger at a time from
/// press to release, and gets its release however that ends: hidden, disabled, or with the window's focus lost.
class Control : public Component {
public:
    using Component::Component;

    std::vector<Key> keys;  ///< Each works as a finger at its centre, so only while it shows and is not covered.

    Element& element() const { return require<Element>(); }
    /// One that does not lets touches through.
    virtual bool takesTouches() const { return true; }
    /// Whether a scroll view around it may take over a finger that starts to move.
    virtual bool yieldsToScrolling() const { return false; }

    virtual void onPress(const Touch&) {}
    virtual void onDrag(const Touch&) {}
    virtual void onRelease(const Touch&) {}
};

}  // namespace umber::ui
