#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

/// What a player can see and touch at this moment.
namespace umber::playtest {

struct Element {
    Ref<Object> object;
    std::string name;
    std::string text;
    Rect area;  ///< Pixels from the lower left.
};

std::vector<std::string> visibleTexts();
std::vector<Element> touchableElements();
/// Of a UI element, that it shows; of any other object, that it is active in the scene.
bool isVisible(const std::string& name);
/// Whether a finger at its centre would land on it.
bool isReachable(const Element& element);
/// The reachable element with that object name or text.
std::optional<Element> findReachable(const std::string& target);
/// Like findReachable, but fails, saying whether the element is absent, off screen or covered.
Element requireReachable(const std::string& target);

}  // namespace umber::playtest
