/*
 * Keeps an entry for each finger that is down, keyed by its holder, and passes presses, moves and
 * lifts on to the input.
 */
#include "fingers.h"

#include "words.h"

namespace umber::playtest {

void Fingers::press(const std::string& holder, Vec2 pixel) {
    if (!down_.try_emplace(holder, Finger{nextId_, pixel}).second) fail("a finger is already on {}", holder);
    // Ids only count up, so a holder pressed again after a release is a new finger to the input.
    input::fingerDown(nextId_++, pixel);
}

void Fingers::moveTo(const std::string& holder, Vec2 pixel) {
    Finger& finger = down_.at(holder);
    finger.pixel = pixel;
    input::fingerMove(finger.id, pixel);
}

void Fingers::release(const std::string& holder) {
    const auto lifted = down_.extract(holder);
    if (!lifted) fail("no finger is on {}", holder);
    input::fingerUp(lifted.mapped().id, lifted.mapped().pixel);
}

void Fingers::releaseAll() {
    while (!down_.empty()) release(down_.begin()->first);
}

}  // namespace umber::playtest
