/*
 * Answers by object name or text what is on the screen and what a finger would hit, reading the UI
 * afresh on each call. touchableElements() lists the controls, covered or not; candidatesFor()
 * narrows them to a target and adds labels; isReachable() then tests the centre of each.
 * findReachable() picks the topmost that passes, and requireReachable() explains why none did.
 */
#include "on_screen.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "words.h"

namespace umber::playtest {
namespace {

bool isOnScreen(Vec2 pixel) {
    return Rect{{}, screen::size()}.contains(pixel);
}

// Looks up through the parents, so one concealed or fully transparent ancestor hides everything
// below it. An object with neither part, nor such an ancestor, is not concealed.
bool isConcealed(const Object& object) {
    const auto* element = object.get<ui::Element>();
    const auto* group = object.get<ui::Group>();
    return (element && element->concealed) || (group && group->opacity <= 0) ||
           (object.parent() && isConcealed(*object.parent()));
}

/// Controls, and for a label that is not a control's caption, the label: a finger on it may still find a control.
std::vector<Element> candidatesFor(const std::string& target) {
    std::vector<Element> matches = touchableElements();
    std::erase_if(matches, [&](const Element& each) { return each.name != target && each.text != target; });
    // Labels go in at the front because findReachable searches from the back: a control called
    // "Play" is tried before a label "Play" inside another control. The entry pairs the control
    // with the label's own area, so the finger aims at the label.
    for (const auto& [label, pixels] : ui::visibleLabels())
        if (const auto* control = label->object().getInParents<ui::Control>(); control && label->text() == target)
            matches.insert(matches.begin(), {control->object(), control->object().name(), target, pixels});
    return matches;
}

}  // namespace

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const auto& label : ui::visibleLabels()) texts.push_back(label.part->text());
    return texts;
}

std::vector<Element> touchableElements() {
    std::vector<Element> elements;
    for (const auto& [control, pixels] : ui::visibleControls())
        elements.push_back({control->object(), control->object().name(), ui::captionOf(*control), pixels});
    return elements;
}

bool isVisible(const std::string& name) {
    bool visible = false;
    // One showing object is enough when several share the name.
    scenes::visitObjects(Search::ActiveOnly,
                         [&](const Object& object) { visible |= object.name() == name && !isConcealed(object); });
    return visible;
}

bool isReachable(const Element& element) {
    const ui::Control* control = isOnScreen(element.area.center()) ? ui::controlAt(element.area.center()) : nullptr;
    // Being on top is not enough by name: it must be the very same object, as names may repeat.
    return control && element.object == &control->object();
}

std::optional<Element> findReachable(const std::string& target) {
    const std::vector<Element> matches = candidatesFor(target);
    const auto topmost = std::find_if(matches.rbegin(), matches.rend(), isReachable);
    return topmost != matches.rend() ? std::optional(*topmost) : std::nullopt;
}

Element requireReachable(const std::string& target) {
    if (const auto element = findReachable(target)) return *element;
    const std::vector<Element> matches = candidatesFor(target);
    if (matches.empty()) fail("nothing touchable on screen is called \"{}\"", target);
    // The last match is the one that findReachable tried first, so the message is about the
    // topmost candidate.
    const Vec2 center = matches.back().area.center();
    // Asks for any object, not just a control, since a plain picture can cover a button too.
    const Object* cover = isOnScreen(center) ? ui::objectAt(center) : nullptr;
    if (!cover) fail("\"{}\" is off screen", target);
    fail("\"{}\" is covered by {}", target, cover->describe());
}

}  // namespace umber::playtest
