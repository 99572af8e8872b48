#include "backends/review/review_service.h"

#include "backends/later_frame.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/element.h"

namespace umber {
namespace {

constexpr std::string_view kRatingKey = "Rating";

}  // namespace

void LocalReview::request(Callback<bool> done) {
    inLaterFrame(*this, [done] { done(true); });
}

void LocalReview::launch(Callback<bool> done) {
    done_ = std::move(done);
    choose(prefs::getInt(kRatingKey));
    waitingFor_ = std::exchange(keepClear_, {});
    waiting_ = true;
    onFrame();
}

// A match's pay or a mission's reward stays in view until the player leaves it, and the sheet comes after that,
// once the loading screen that may follow has gone too.
bool LocalReview::isClear() const {
    return !(waitingFor_ && waitingFor_->isActiveInScene()) && !ui::Curtain::isDown();
}

void LocalReview::onFrame() {
    if (!waiting_ || !isClear()) return;
    waiting_ = false;
    waitingFor_ = {};
    stillness_.emplace();
    sheet->show();
}

void LocalReview::choose(int stars) {
    stars_ = stars;
    for (int star = 0; star < std::ssize(litStars); ++star) litStars[star]->setActive(star < stars);
}

void LocalReview::finish(bool submitted) {
    if (submitted && stars_ == 0) return device::toast("Tap a star first");
    if (submitted) {
        prefs::setInt(kRatingKey, stars_);
        device::toast("Thank you!");
    }
    sheet->hide();
    stillness_.reset();
    std::exchange(done_, {})(true);
}

}  // namespace umber
