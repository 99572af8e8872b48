/*
 * Answers what is on the screen from a display list gathered afresh on each call, so no answer
 * outlives a change and each repeated question costs another gathering. The two list queries run
 * the items through a pick function; the queries for a pixel leave the search to the display list.
 */
#include "engine/ui/inspection.h"

#include "engine/ui/display_list.h"

namespace umber::ui {
namespace {

DisplayList screenNow() {
    DisplayList display;
    display.gatherScreen();
    return display;
}

template <class T, class Pick>
std::vector<OnScreen<T>> visible(Pick pick) {
    std::vector<OnScreen<T>> found;
    const DisplayList display = screenNow();
    for (const DisplayList::Item& item : display.items()) {
        const Rect rect = item.visibleRect();
        // The pick returns null to turn an item down. A rect with no extent in either direction,
        // say 0 wide and 50 high, is dropped too.
        if (T* part = pick(item); part && rect.size().x > 0 && rect.size().y > 0) found.push_back({part, rect});
    }
    return found;
}

}  // namespace

std::vector<OnScreen<Label>> visibleLabels() {
    return visible<Label>([](const DisplayList::Item& item) {
        auto* label = dynamic_cast<Label*>(item.graphic);
        return label && !label->text().empty() && label->color.a > 0 ? label : nullptr;
    });
}

std::vector<OnScreen<Control>> visibleControls() {
    return visible<Control>([](const DisplayList::Item& item) {
        return item.control && item.context.touchable && item.control->takesTouches() ? item.control : nullptr;
    });
}

std::string captionOf(const Control& control) {
    const Label* label = control.object().getInChildren<Label>();
    return label ? label->text() : "";
}

Object* objectAt(Vec2 pixel) {
    return screenNow().hit(pixel);
}

Control* controlAt(Vec2 pixel) {
    return screenNow().controlAt(pixel);
}

}  // namespace umber::ui
