#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace umber {

class Animator;
struct Character;
namespace ui {
class Button;
class Label;
class Picture;
}  // namespace ui

/// The heroes screen: browse the characters, buy one for cash and choose it, and unlock and choose its skins.
class SkinsUI : public Component {
public:
    Ref<ui::Label> Name, price;
    Ref<ui::Picture> Icon;
    Ref<Object> purchaseButton, selectButton, selectedButton;
    Ref<Object> purchaseCharButton, selectCharButton, selectedCharButton;
    ui::Sprite normalSprite, selectedSprite, lockedSprite;
    std::vector<MaterialPtr> playerMaterial;   ///< By character id.
    std::vector<Ref<ui::Button>> skinsButton;  ///< Child 0 of each is the skin's icon.
    std::vector<Ref<ui::Button>> charactersButton;
    std::vector<Ref<Object>> characterModels;
    Ref<Object> SkinBuyer, characterBuyer;
    Ref<Object> weaponsObj;
    int currentIndex = 0, selectedIndex = 0;
    int currentCharIndex = 0, selectedCharIndex = 0;
    const Character* currentPlayer = nullptr;
    bool isStart = false, isSelect = false;
    int lastIndex = 0;
    bool isOnCharSelecting = false;

    void OnSet();
    void OnClicked(int index);
    void OnPurchase();
    void OnSelect();
    void OnCharSet();
    void OnCharSelect();
    void OnClickCharacter(int index);
    void OnPurchaseCharacter();

    /// Puts the stored hero on the stand, before the screen is first opened.
    void presetPreview();

private:
    void onStart() override;
    void onDisable() override;
    void slotLook(int slot) const;
    void showCharacterButtons() const;
    void unlockShownSkin();

    bool started_ = false;
};

/// The emote buttons under the hero. Child 1 of each button is its lock, which is the unlock button itself.
class Emotes : public Component {
public:
    static inline Ref<Emotes> instance;

    Ref<Animator> currentAnimator;
    std::vector<Ref<Object>> EmotesBtns;

    void OnEmotePlay(int index);
    void UnlockOnRewardedVideo(int index);

private:
    void onWake() override {
        if (!instance) instance = this;
    }
    void onStart() override;
};

}  // namespace umber
