/*
 * Keeps the screen's size, raising to 1 any side below it.
 */
#include "engine/render/screen.h"

namespace umber::screen {
namespace {

IVec2 currentSize{1280, 720};

}  // namespace

IVec2 size() {
    return currentSize;
}
void setSize(IVec2 size) {
    currentSize = glm::max(size, 1);
}

}  // namespace umber::screen
