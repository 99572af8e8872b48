#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace umber {

namespace ui {
class Button;
class Label;
class Picture;
}  // namespace ui

/// The game's one dialog, with a single pending yes-or-no answer. It does not pause play.
/// The answer runs before the box hides, so a Show from inside it is undone.
class MessageBox : public Component {
public:
    Ref<ui::Label> titleText;
    Ref<ui::Label> detailText;
    Ref<ui::Picture> iconImage;
    Ref<ui::Button> yesButton;
    Ref<ui::Button> noButton;
    Ref<Object> adsIcon;  ///< Says that yes plays a video; optional.

    /// An answer that was still pending is dropped.
    void Show(std::string_view title, std::string_view detail, ui::Sprite icon, std::string_view yes,
              Callback<bool> action, bool ads);
    void Show(std::string_view title, std::string_view detail, ui::Sprite icon, Callback<bool> action = {}) {
        Show(title, detail, std::move(icon), "OK", std::move(action), false);
    }
    /// No picture. Without this, a null would be taken for the yes-button's text.
    void Show(std::string_view title, std::string_view detail, std::nullptr_t, Callback<bool> action = {}) {
        Show(title, detail, ui::Sprite(), std::move(action));
    }
    /// With the ad mark.
    void Show(std::string_view title, std::string_view detail, const char* yes, Callback<bool> action) {
        Show(title, detail, {}, yes, std::move(action), true);
    }

    void OnYesClick() { answer(true); }
    void OnNoClick() { answer(false); }

private:
    void answer(bool yes);

    Callback<bool> temp;
};

}  // namespace umber
