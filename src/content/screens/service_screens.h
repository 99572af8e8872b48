#pragma once

#include "engine/ui/builder.h"

namespace umber {
class AdStage;
class LocalConsent;
class LocalReview;
}  // namespace umber

// What the local services show. All of it starts hidden.
namespace umber::content {

void addHouseAds(ui::Builder canvas, AdStage& stage);
void addConsentForm(ui::Builder canvas, LocalConsent& consent);
void addRatingSheet(ui::Builder canvas, LocalReview& review);
void addToast(ui::Builder canvas);

}  // namespace umber::content
