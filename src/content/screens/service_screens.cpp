/*
 * Builds the widgets of the local services and hands each service references to its own. `AdStage`
 * gets one view per ad format, while the consent, review and toast objects have theirs bound to
 * their fields. Taps travel the other way, from the buttons into methods of the same service
 * objects. The house ads take their pictures and mode names from the mode art, by mode number.
 */
#include "content/screens/service_screens.h"

#include "backends/ads/ad_stage.h"
#include "backends/consent/consent_service.h"
#include "backends/review/review_service.h"
#include "content/screens/loading_screens.h"
#include "content/screens/mode_art.h"
#include "content/theme/theme.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/prompts/prompts.h"

namespace umber::content {
using namespace theme;
namespace {

/// Each house ad praises one of the game's own modes.
struct Advert {
    // The key under which `AdStage` keeps the view, so each format can have one advert; a second
    // would replace the first one's view.
    AdFormat format;
    // Mode number, as in `modeCards`: 0 is the story, 3 the playground, 5 zombies and 6 the arena.
    int mode;
    const char* name;
    const char* slogan;
};

constexpr Advert kBanners[] = {
    {AdFormat::TopBanner, 5, "TopBannerAd", "THE DEAD ARE WALKING. TRY ZOMBIES"},
    {AdFormat::BottomBanner, 6, "BottomBannerAd", "TOP THE TABLE IN THE ARENA"},
};
constexpr Advert kRectangle{AdFormat::Rectangle, 0, "RectangleAd", "THE CITY NEEDS YOU"};
constexpr Advert kFullScreens[] = {
    {AdFormat::Interstitial, 3, "InterstitialAd", "RIDE IT. FLY IT. CRASH IT."},
    {AdFormat::AppOpen, 0, "AppOpenAd", "THE CITY MISSED YOU"},
    {AdFormat::Rewarded, 5, "RewardedAd", "HOW LONG WILL YOU LAST?"},
};

Builder adBadge() {
    return badge("AD", kSteel);
}

Builder artOf(const Advert& advert, IVec2 size) {
    return picture(modeArt(advert.mode, size)).fit(ui::Picture::Fit::Cover);
}

// One tap has two listeners: the stage, which is told the format, and an `AdHandler` attached to
// the widget itself. Full-screen ads don't pass through here.
Builder clickable(Builder widget, const Advert& advert, AdStage& stage) {
    return widget.onClick(stage, &AdStage::click, advert.format)
        .onClick(widget.attach<AdHandler>(), &AdHandler::OnClickAd);
}

Builder banner(const Advert& advert) {
    return box({.fill = kDusk, .fadeTo = kNight, .border = 2, .borderColor = kSteel})
        .size(900, kTouchSize)
        .asRow()
        .padding({2, 2, 24, 2})
        .at(advert.format == AdFormat::TopBanner ? kTop : kBottom)
        .with({artOf(advert, {200, 112}).size(178, 100), heading(advert.slogan).textSize(44), spacer(), adBadge()});
}

Builder rectangle(const Advert& advert) {
    return box(kCardShape)
        .size(420, 350)
        .at(kBottomLeft, {kEdge, kEdge})
        .clipped(kRadius)
        .with({artOf(advert, {420, 350}).fill(), hudText(advert.slogan).at(kBottom, {0, 18}),
               adBadge().at(kTopLeft, {14, -14})});
}

Builder fullScreen(const Advert& advert, AdStage& stage) {
    const TexturePtr picture = screenModeArt(advert.mode);
    // The stage holds the same texture as the widget, so the picture is not made twice.
    stage.art[advert.format] = picture;
    // The negative margin lets the picture overrun the screen by 40 on every side. It also stops
    // touches from reaching what lies under the ad.
    const Builder art =
        ui::picture(picture).fit(ui::Picture::Fit::Cover).paintsInSteps().fullScreen().margin(-40).blocksTouches();
    auto& drift = art.attach<ui::Entrance>(1.3f);
    const Builder pitch =
        column({logo(90), hudText(advert.slogan, 110),
                hudText(std::string("Play ") + modeCards()[advert.mode].name + " now", 52).color(kAccent)})
            .gap(6);
    // The layer's name is left empty because `addHouseAds` names each view. The box fades from
    // clear to nearly opaque towards the slogan, so that the text stays readable over the picture.
    const Builder screen = layer(
        "",
        {
            backdrop(),
            art,
            box({.fill = kNight.withAlpha(0), .fadeTo = kNight.withAlpha(0.92f)}).fullScreen().at(kBottom).height(520),
            pitch.at(kBottom, {0, 90}).popsIn(0.5f),
            adBadge().at(kTopLeft, {kEdge, -kEdge}),
            closeButton("btnCloseAd").at(kTopRight, {-kEdge, -kEdge}).onClick(stage, &AdStage::close),
        });
    screen.attach<ui::Curtain>();
    // Interstitial and app-open ads end here. What follows belongs to the rewarded ad alone, so
    // `countdown` and `progress` are bound just once.
    if (advert.format != AdFormat::Rewarded) return screen;
    // Replaces the 1.3 given above, so that the picture's entrance lasts as long as the video. The
    // length is read while the view is built, so it has to be set by then.
    drift.duration = stage.videoLength;
    return screen.with({
        hudPlate("Countdown", {hudText("REWARD IN"), hudText("").width(30).color(kAccent).bind(stage.countdown)})
            .at(kTop, {0, -kEdge}),
        bar("AdProgress", kAccent, 0).at(kBottom).fillWidth().height(18).margin(kEdge).bind(stage.progress),
    });
}

}  // namespace

void addHouseAds(Builder canvas, AdStage& stage) {
    const auto add = [&](const Advert& advert, Builder view) {
        stage.views[advert.format] = canvas.add(view.named(advert.name).hidden());
    };
    for (const Advert& advert : kBanners) add(advert, clickable(banner(advert), advert, stage));
    add(kRectangle, clickable(rectangle(kRectangle), kRectangle, stage));
    for (const Advert& advert : kFullScreens) add(advert, fullScreen(advert, stage));
}

// The refusing button is the one marked as the way back, so backing out counts as `answer(false)`
// and never as consent. Both notes start hidden, and `LocalConsent` holds a reference to each.
void addConsentForm(Builder canvas, LocalConsent& consent) {
    canvas.add(modal("ConsentForm", "YOUR CHOICE OF ADS", 1100))
        .hidden()
        .bind(consent.form)
        .with({
            paragraph("Umber is free because it shows ads. May they be chosen to suit how you play? You will see as "
                      "many either way, and you can change your mind under Settings."),
            caption("YOUR CHOICE NOW: ALLOW").color(kAccent).hidden().bind(consent.allowedNote),
            caption("YOUR CHOICE NOW: NO THANKS").color(kAccent).hidden().bind(consent.refusedNote),
            row({button("btnConsentRefuse", "NO THANKS").wayBack().onClick(consent, &LocalConsent::answer, false),
                 button("btnConsentAllow", "ALLOW").onClick(consent, &LocalConsent::answer, true)}),
        });
}

void addRatingSheet(Builder canvas, LocalReview& review) {
    const Builder stars = row().gap(8);
    // Each star is a grey icon with a hidden coloured one over it, and the coloured ones are bound
    // in order. Star 3 passes 3 to `choose`, while its lit icon is at index 2 of `litStars`.
    for (int count = 1; count <= 5; ++count)
        stars.add(node("btnStar" + std::to_string(count)).size(130).onClick(review, &LocalReview::choose, count))
            .with({icon("star", 120, kSteel), icon("star", 120, kAccent).hidden().popsIn(0.4f).bind(review.litStars)});
    canvas.add(modal("RatingSheet", "ENJOYING UMBER?"))
        .hidden()
        .bind(review.sheet)
        .with({
            stars,
            row({button("btnRateLater", "NOT NOW").wayBack().onClick(review, &LocalReview::finish, false),
                 button("btnRateSubmit", "SUBMIT", Style::Primary).onClick(review, &LocalReview::finish, true)}),
        });
}

void addToast(Builder canvas) {
    // The view sits on the canvas and not on the plate, so it is not hidden along with the plate
    // it controls.
    auto& toast = canvas.attach<ToastView>();
    canvas.add(hudPlate("Toast", {label("", kBodyStyle).bind(toast.text)}))
        .shape(kPanelShape)
        .padding({44, 26})
        .at(kBottom, {0, 170})
        .popsIn()
        .hidden()
        .bind(toast.plate);
}

}  // namespace umber::content
