#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace umber {

/// The store's in-app review flow. Both calls answer in a later frame, with whether they succeeded.
class ReviewService : public Component {
public:
    /// Each launch needs a request of its own before it.
    virtual void request(Callback<bool> done) = 0;
    virtual void launch(Callback<bool> done) = 0;
    /// The next launch may not cover `screen`: what it asks comes once that screen has gone. A flow that the store
    /// presents in its own time has no need of it.
    virtual void keepClearOf(Object& screen) { (void)screen; }
};

/// Our own rating sheet. The rating stays on the device, and the game stands still while the sheet is up.
class LocalReview final : public ReviewService {
public:
    Ref<Object> sheet;
    std::vector<Ref<Object>> litStars;

    /// For the sheet's buttons.
    void choose(int stars);
    void finish(bool submitted);

    void request(Callback<bool> done) override;
    void launch(Callback<bool> done) override;
    void keepClearOf(Object& screen) override { keepClear_ = screen; }

private:
    void onFrame() override;
    bool isClear() const;

    int stars_ = 0;
    Callback<bool> done_;
    Ref<Object> keepClear_;   ///< Asked of the next launch.
    Ref<Object> waitingFor_;  ///< The screen that the sheet waits for.
    bool waiting_ = false;
    std::optional<time::Hold> stillness_;  ///< While the sheet is up: the match under it waits for the answer.
};

}  // namespace umber
