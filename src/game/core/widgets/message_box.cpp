/*
 * Fills the dialog for one question and passes the click to that question's callback.
 */
#include "game/core/widgets/message_box.h"

#include "engine/ui/button.h"
#include "engine/ui/graphics.h"

namespace umber {

void MessageBox::Show(std::string_view title, std::string_view detail, ui::Sprite icon, std::string_view yes,
                      Callback<bool> action, bool ads) {
    object().show();
    titleText->setText(title);
    detailText->setText(detail);
    // Tested before the move on the next line empties the parameter.
    iconImage->object().setActive(bool(icon));
    iconImage->sprite = std::move(icon);
    Ref<ui::Label>(yesButton->object().getInChildren<ui::Label>())->setText(yes);
    temp = std::move(action);

    // Buttons outlive each question, so without clearing, one click would run answer once for
    // every earlier Show.
    yesButton->clicked.clear();
    noButton->clicked.clear();
    yesButton->clicked.subscribe(*this, &MessageBox::OnYesClick);
    noButton->clicked.subscribe(*this, &MessageBox::OnNoClick);
    if (adsIcon) adsIcon->setActive(ads);
}

void MessageBox::answer(bool yes) {
    temp(yes);
    temp = {};
    object().hide();
}

}  // namespace umber
