/*
 * Keeps the answer about personalised ads as one integer preference, whose mere presence tells
 * that the question was answered. Requests that need the form wait in one event until `answer`
 * stores the choice and calls them together.
 */
#include "backends/consent/consent_service.h"

#include "backends/later_frame.h"
#include "engine/storage/prefs.h"

namespace umber {
namespace {

constexpr std::string_view kAnswerKey = "PersonalisedAds";

}  // namespace

bool LocalConsent::canRequestAds() const {
    return prefs::has(kAnswerKey);
}
void LocalConsent::reset() {
    prefs::remove(kAnswerKey);
}

void LocalConsent::update(const std::vector<std::string>&, Done done) {
    inLaterFrame(*this, [done] { done({}); });
}

void LocalConsent::showFormIfRequired(Done done) {
    canRequestAds() ? update({}, std::move(done)) : showPrivacyOptions(std::move(done));
}

void LocalConsent::showPrivacyOptions(Done done) {
    waiting_.subscribe(std::move(done));
    const bool answered = prefs::has(kAnswerKey), allowed = prefs::getInt(kAnswerKey) != 0;
    if (allowedNote) allowedNote->setActive(answered && allowed);
    if (refusedNote) refusedNote->setActive(answered && !allowed);
    form->show();
}

void LocalConsent::answer(bool personalised) {
    prefs::setInt(kAnswerKey, personalised);
    form->hide();
    // Emptied before its callbacks run, so one that opens the form again waits for the next
    // answer.
    std::exchange(waiting_, {})({});
}

}  // namespace umber
