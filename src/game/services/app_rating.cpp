/*
 * Fetches review information ahead of time and spends it when a review is asked for. onStart
 * requests it quietly; RateAndReview launches the sheet if it is ready, or else requests it again
 * with force set, and a failure then opens the store page.
 */
#include "game/services/app_rating.h"

#include "backends/review/review_service.h"
#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "game/core/profile/stored_values.h"
#include "game/services/links.h"

namespace umber {

void AppRating::onStart() {
    Instance = this;
    request(false);
}

bool AppRating::IsReviewed() {
    return stored::getBool("IsReviewed");
}
void AppRating::RateAndReview() {
    hasReviewInfo_ ? launch() : request(true);
}
void AppRating::DirectlyOpen() {
    links::openOwnStorePage();
}

void AppRating::OnTimeReview(Object* shownOn) {
    if (IsReviewed()) return;
    // Stored before the request, so a failed attempt also counts as the one time.
    stored::setBool("IsReviewed", true);
    if (!_reviewManager) _reviewManager = findFirst<ReviewService>();
    if (_reviewManager && shownOn) _reviewManager->keepClearOf(*shownOn);
    RateAndReview();
}

void AppRating::request(bool force) {
    if (!_reviewManager) _reviewManager = findFirst<ReviewService>();
    const auto take = [this, force](bool succeeded) {
        hasReviewInfo_ = succeeded;
        if (succeeded) log::debug("Init Review");
        if (force) succeeded ? launch() : DirectlyOpen();
    };
    _reviewManager ? _reviewManager->request({*this, take}) : take(false);
}

void AppRating::launch() {
    log::debug("Launch Review");
    hasReviewInfo_ = false;
    // _reviewManager needs no test here: launch() is reached only after a request succeeded, and
    // that takes a manager.
    _reviewManager->launch({*this, [](bool succeeded) {
                                if (!succeeded) DirectlyOpen();
                            }});
}

}  // namespace umber
