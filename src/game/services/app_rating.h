#pragma once

#include "engine/scene/component.h"

namespace umber {

class ReviewService;

/// Asks for a review through the in-app flow, and opens the store page when that cannot run.
class AppRating : public Component {
public:
    static inline Ref<AppRating> Instance;

    void RateAndReview();
    /// Asks once for each install, whatever the outcome; the sheet waits until `shownOn`, the screen that asks, has gone.
    void OnTimeReview(Object* shownOn = nullptr);
    static bool IsReviewed();

private:
    void onStart() override;

    void request(bool force);
    void launch();
    static void DirectlyOpen();

    Ref<ReviewService> _reviewManager;
    bool hasReviewInfo_ = false;
};

}  // namespace umber
