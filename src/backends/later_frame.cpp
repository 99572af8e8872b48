/*
 * Wraps a callback in a routine on the service that waits one frame, then calls it.
 */
#include "backends/later_frame.h"

namespace umber {
namespace {

Routine answerNextFrame(std::function<void()> answer) {
    co_await nextFrame();
    answer();
}

}  // namespace

void inLaterFrame(Component& service, std::function<void()> answer) {
    service.startRoutine(answerNextFrame(std::move(answer)));
}

}  // namespace umber
