#include "backends/review/review_service.h"

#include "backends/later_frame.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"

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
    std::exchange(done_, {})(true);
}

}  // namespace umber
