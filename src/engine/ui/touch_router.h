#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/display_list.h"

namespace umber::ui {

/// Gives each finger, and each key that stands in for one, to a control and keeps it there until it is released.
class TouchRouter {
public:
    /// Delivers this frame's input.
    void update();

private:
    struct Grip {
        FingerId finger;
        std::optional<Key> key;
        Ref<Control> owner;
        Touch touch;
    };

    void route(const FingerEvent& event);
    void pressKey(Key key);
    void press(Grip grip);
    void drag(Grip& grip, Vec2 pixel);
    void handOverToScrolling(Grip& grip);
    /// Leaves the grip without an owner, to be swept up.
    static void release(Grip& grip, bool cancelled);
    bool isHeld(const Control& control) const;

    std::vector<Grip> grips_;
    DisplayList display_;
};

}  // namespace umber::ui
