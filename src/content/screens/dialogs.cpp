/*
 * Builds the message box, the offer of an ad break and the prompt, all in one way: a modal gets or
 * is given a component, whose fields are then bound to the widgets. The first two are added hidden
 * to a parent at once. The prompt is a template instead, whose function fills whatever root it is
 * handed.
 */
#include "content/screens/dialogs.h"

#include "content/theme/theme.h"
#include "game/core/widgets/message_box.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/ads/ads_break_popup.h"
#include "game/services/prompts/dialog_box.h"

namespace umber::content {
using namespace theme;
namespace {

// The whole card is the button, so callers put their click on what this returns. Text and sprite
// may be empty, as for the two power offers.
Builder offerCard(std::string name, std::string_view text, Sprite sprite, std::string_view amount) {
    return box(kCardShape)
        .named(std::move(name))
        .size(300, 360)
        .with({
            heading(text).textSize(44).at(kTop, {0, -24}).size(270, 50),
            picture(std::move(sprite)).paintsInSteps().at(kCenter, {0, 20}).size(230, 160),
            row({adMark(), title(amount).textSize(60).color(kAccent)}).at(kBottom, {0, 26}).gap(16),
        });
}

}  // namespace

// The box returned lives on the dialog that `parent` now holds, so the reference is good for as
// long as that dialog is.
MessageBox& addMessageBox(Builder parent, std::string name) {
    const Builder no = closeButton("btnNo");
    const Builder dialog = parent.add(modal(std::move(name), "", no).hidden());
    MessageBox& box = dialog.attach<MessageBox>();
    const Builder yes = videoButton("btnYes", "OK");
    dialog.bind(box.titleText)
        .with({picture().size(300, 200).bind(box.iconImage), paragraph("").bind(box.detailText),
               yes.bind(box.yesButton)});
    box.noButton = no;
    // The mark is found by its name inside the button that videoButton made, so the theme has to
    // keep calling it "AdMark".
    box.adsIcon = yes.find("AdMark");
    return box;
}

void addAdBreak(Builder hud, MessageBox& message, Builder countdown) {
    const Builder close = closeButton("btnCloseBreak");
    const Builder panel = hud.add(modal("AdBreak", "TAKE A BREAK", close, 1100).hidden());
    auto& offer = panel.attach<AdsBreakPopup>();
    offer.message = message;
    close.onClick(offer, &AdsBreakPopup::OnCloseButton);

    const std::string uses = "+" + std::to_string(AdsBreakPopup::kPowerUses);
    // The first two cards go into Items in the same order as the indices 0 and 1 that their clicks
    // pass to OnItemClick; keep the two in step. The cash card has a handler of its own and no
    // index.
    panel.with({
        paragraph("Watch a short video and pick your reward."),
        row({
            offerCard("btnBreakOffer0", "", {}, uses).bind(offer.Items).onClick(offer, &AdsBreakPopup::OnItemClick, 0),
            offerCard("btnBreakOffer1", "", {}, uses).bind(offer.Items).onClick(offer, &AdsBreakPopup::OnItemClick, 1),
            offerCard("btnBreakCash", "CASH", cashSprite(), "+" + std::to_string(AdsBreakPopup::kCash))
                .onClick(offer, &AdsBreakPopup::OnCoins),
        }),
    });
    // The timer goes on the countdown and not on the panel, which starts hidden: it has to run
    // while the offer is out of sight.
    countdown.attach<AdTimer>().AdsCaller = panel;
}

Template promptTemplate() {
    return {"Prompt", [](Object& root) {
                DialogBox& box = root.add<DialogBox>();
                Builder(root)
                    .fill()
                    .add(modal("Dialog", ""))
                    .bind(box.headingText)
                    .with({
                        picture().bind(box.displayImage),
                        paragraph("").bind(box.instructionText),
                        row({button("btnNegative", "").wayBack().bind(box.negativeButton),
                             button("btnPositive", "", Style::Primary).bind(box.positiveButton)}),
                        caption("").hidden().bind(box.bottomLineText),
                    });
            }};
}

}  // namespace umber::content
