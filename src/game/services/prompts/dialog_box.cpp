/*
 * Fills in a pop-up and answers its buttons. The SetPopUpDetails overloads build on one another:
 * the shortest sets the basics and hides the optional parts, and the longer ones then fill and
 * show what they add. The object's name also tells PositiveButtonCallBack which dialog it is.
 */
#include "game/services/prompts/dialog_box.h"

#include "engine/storage/prefs.h"
#include "game/services/links.h"

namespace umber {
namespace {

// The search includes inactive objects because the negative button is still hidden when its
// caption is set.
void setCaption(const ui::Button& button, const std::string& text) {
    Ref<ui::Label>(button.object().getInChildren<ui::Label>(Search::WithInactive))->setText(text);
}

}  // namespace

void DialogBox::onStart() {
    positiveButton->clicked.subscribe(*this, &DialogBox::PositiveButtonCallBack);
    negativeButton->clicked.subscribe(*this, &DialogBox::NegativeButtonCallBack);
    if (autoDestroy) destroy(object(), 2);
}

void DialogBox::SetPopUpDetails(const std::string& name, const std::string& heading, const std::string& positive,
                                const std::string& negative, const std::string& instruction, TexturePtr picture,
                                const std::string& bottomLine) {
    // Must come first: the shortest overload, reached through this call, hides the instruction and
    // the negative button, and would undo the steps below.
    SetPopUpDetails(name, heading, positive, instruction, std::move(picture));
    bottomLineText->setText(bottomLine);
    bottomLineText->object().setActive(hasBottomLine);
    setCaption(*negativeButton, negative);
    negativeButton->object().show();
}

void DialogBox::SetPopUpDetails(const std::string& name, const std::string& heading, const std::string& positive,
                                const std::string& instruction, TexturePtr picture) {
    SetPopUpDetails(name, heading, positive, std::move(picture));
    instructionText->setText(instruction);
    instructionText->object().show();
}

void DialogBox::SetPopUpDetails(const std::string& name, const std::string& heading, const std::string& positive,
                                TexturePtr picture) {
    object().setName(name);
    headingText->setText(heading);
    displayImage->sprite = picture;
    // Without a picture the image is hidden and keeps its old size, as there is none to read.
    displayImage->object().setActive(picture != nullptr);
    if (picture) displayImage->element().setSize(picture->size());
    instructionText->object().hide();
    negativeButton->object().hide();
    setCaption(*positiveButton, positive);
}

void DialogBox::PositiveButtonCallBack() {
    // ShowRateUsPopUp gives this name. A positive press opens the store page and stops later
    // prompts; under any other name it only closes the dialog.
    if (object().name() == "RateUsPopUp") {
        links::openOwnStorePage();
        prefs::setString("RateUsClicked", "true");
    }
    destroy(object());
}

}  // namespace umber
