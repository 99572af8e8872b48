#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphics.h"

namespace umber {

/// A prompt spawned by the ads facade. The name given to its object says what its buttons do.
class DialogBox : public Component {
public:
    Ref<ui::Label> headingText;
    Ref<ui::Label> instructionText;
    Ref<ui::Label> bottomLineText;
    Ref<ui::Picture> displayImage;
    Ref<ui::Button> positiveButton;
    Ref<ui::Button> negativeButton;
    bool autoDestroy = false;  ///< Goes after 2 s whatever the player does.
    bool hasBottomLine = false;

    /// Its layout closes up round whatever a form leaves out.
    void SetPopUpDetails(const std::string& name, const std::string& heading, const std::string& positive,
                         const std::string& negative, const std::string& instruction, TexturePtr picture,
                         const std::string& bottomLine);
    void SetPopUpDetails(const std::string& name, const std::string& heading, const std::string& positive,
                         const std::string& instruction, TexturePtr picture);
    void SetPopUpDetails(const std::string& name, const std::string& heading, const std::string& positive,
                         TexturePtr picture);

    void PositiveButtonCallBack();
    void NegativeButtonCallBack() { destroy(object()); }

private:
    void onStart() override;
};

}  // namespace umber
