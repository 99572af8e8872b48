/*
 * Runs the hero and skin shop and the emote list. SkinsUI keeps what is browsed (currentCharIndex,
 * currentIndex) apart from what is chosen (selectedCharIndex, selectedIndex), and the buttons
 * follow from comparing the two. OnClickCharacter switches the hero model and hands over to OnSet,
 * which fills the skin slots and ends in OnClicked for the hero's stored skin. The flags isStart
 * and isSelect are set just before a call to OnClickCharacter, which uses them up. Emotes plays on
 * the animator that OnClickCharacter gives it.
 */
#include "game/shop/skins_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/core/menu/canvas_manager.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/control/character_info.h"
#include "game/services/ads_manager.h"
#include "game/shop/menu_shop.h"
#include "game/shop/shop_common.h"

namespace umber {
namespace {

// An index outside the list throws through at(), a negative one included, since the cast makes it
// huge.
const Character& characterAt(int index) {
    return InventoryManager::Instance->characters.at(std::size_t(index));
}

CanvasManager::ScreenType constexpr kStore = CanvasManager::ScreenType::Store;

}  // namespace

void SkinsUI::onStart() {
    started_ = true;
    // Has to be set before OnSet, which reads the skins through it.
    currentPlayer = &characterAt(InventoryManager::Instance->isSelectedCharacter());
    OnSet();
    OnCharSet();
}

void SkinsUI::presetPreview() {
    const int chosen = InventoryManager::Instance->isSelectedCharacter();
    currentPlayer = &characterAt(chosen);
    currentCharIndex = selectedCharIndex = lastIndex = chosen;
    // Without this, OnClickCharacter would drop the call, because lastIndex has just been set to
    // the same hero.
    isStart = true;
    OnClickCharacter(chosen);
    isStart = false;
}

void SkinsUI::onDisable() {
    if (!started_) return;
    // Back to what is chosen, whatever was browsed.
    currentPlayer = &characterAt(selectedCharIndex);
    selectedIndex = currentPlayer->SelectedSkin();
    OnClicked(selectedIndex);
    // Forces a full redraw even if the chosen hero is the one already on show.
    isStart = true;
    OnClickCharacter(selectedCharIndex);
}

// Gives a slot its resting look, owned or locked and without highlight. OnClicked adds the marks
// of the skin on show on top of it.
void SkinsUI::slotLook(int slot) const {
    if (slot < 0 || slot >= std::ssize(skinsButton) || slot >= std::ssize(currentPlayer->Skins)) return;
    const bool owned = currentPlayer->Skins[std::size_t(slot)].IsPurchased(currentPlayer->Name);
    skinsButton[std::size_t(slot)]->object().require<ui::Picture>().sprite = owned ? normalSprite : lockedSprite;
    if (Object* mark = skinsButton[std::size_t(slot)]->object().findDescendant("Lock")) mark->setActive(!owned);
    if (Object* mark = skinsButton[std::size_t(slot)]->object().findDescendant("Highlight")) mark->hide();
}

void SkinsUI::OnSet() {
    // Here selectedIndex becomes the stored skin of the browsed hero, who need not be the chosen
    // one.
    currentIndex = selectedIndex = currentPlayer->SelectedSkin();
    for (std::size_t slot = 0; slot < skinsButton.size(); ++slot) {
        Object& button = skinsButton[slot]->object();
        button.setActive(slot < currentPlayer->Skins.size());
        if (slot >= currentPlayer->Skins.size()) continue;
        slotLook(int(slot));
        button.child(0).require<ui::Picture>().sprite = currentPlayer->Skins[slot].Icon;
    }
    OnClicked(currentIndex);
}

void SkinsUI::OnClicked(int index) {
    if (index < 0 || index >= std::ssize(currentPlayer->Skins) || index >= std::ssize(skinsButton)) return;
    // The old slot is reset before the new one is marked; the other way round, clicking the same
    // slot twice would wipe its marks.
    slotLook(currentIndex);
    currentIndex = index;
    skinsButton[std::size_t(index)]->object().require<ui::Picture>().sprite = selectedSprite;
    if (Object* mark = skinsButton[std::size_t(index)]->object().findDescendant("Highlight")) mark->show();
    const Skins& skin = currentPlayer->Skins[std::size_t(index)];
    const bool owned = skin.IsPurchased(currentPlayer->Name);
    // The hero has to match too, because selectedIndex belongs to whichever hero is browsed: his
    // stored skin is not in use until he is chosen himself.
    const bool chosen = owned && currentIndex == selectedIndex && currentCharIndex == selectedCharIndex;
    // Exactly one of the three shows: buy when not owned, "selected" when in use, "select"
    // otherwise.
    purchaseButton->setActive(!owned);
    selectedButton->setActive(chosen);
    selectButton->setActive(owned && !chosen);
    Icon->sprite = skin.Icon;
    Name->setText(skin.Name);
    const auto id = std::size_t(currentPlayer->Id);
    // This happens for skins not owned as well, so they can be seen on the model first; onDisable
    // puts the stored skin back.
    if (id < playerMaterial.size() && playerMaterial[id]) playerMaterial[id]->texture = skin.texture;
    SkinBuyer->show();
    characterBuyer->hide();
    shop::clickSound();
}

// Only skins marked for a video can be had here. The reward is handed over when the dialog is
// answered, or at once when there is no dialog to show.
void SkinsUI::OnPurchase() {
    const Skins& skin = currentPlayer->Skins.at(std::size_t(currentIndex));
    if (!skin.IsOnWatchVideo) return;
    shop::clickSound();
    AdsManager::Instance->Rewarded(Callback<bool>(*this, [this](bool watched) {
        if (!watched) return;
        MessageBox* box = shop::dialog();
        if (!box) return unlockShownSkin();
        box->Show("CONGRATULATION", "COLLECT YOUR VIDEO REWARD", nullptr, "COLLECT",
                  Callback<bool>(*this, [this](bool) { unlockShownSkin(); }), false);
    }));
}

// Gives the hero along with the skin and chooses both. Ownership and selection are written before
// OnClicked and showCharacterButtons, which read them to decide on the buttons.
void SkinsUI::unlockShownSkin() {
    selectedIndex = currentIndex;
    selectedCharIndex = currentCharIndex;
    InventoryManager::Instance->SetSelectedCharacter(currentCharIndex);
    currentPlayer->SetPurchased(true);
    currentPlayer->Skins.at(std::size_t(currentIndex)).Purchased(currentPlayer->Name, true);
    currentPlayer->SetSelectedSkin(selectedIndex);
    OnClicked(currentIndex);
    showCharacterButtons();
    if (CanvasManager::Instance) CanvasManager::Instance->OnMain();
    shop::rewardEvent("Skin");
}

void SkinsUI::OnSelect() {
    const Skins& skin = currentPlayer->Skins.at(std::size_t(currentIndex));
    if (!skin.IsPurchased(currentPlayer->Name)) return;
    selectedIndex = currentIndex;
    // Stored before OnCharSelect, which reaches OnSet and reads the skin back from the hero;
    // otherwise the old skin would return.
    currentPlayer->SetSelectedSkin(currentIndex);
    // The skin of a hero not yet bought is kept for later, but does not give the hero away.
    if (currentPlayer->IsPurchased()) return OnCharSelect();
    OnClicked(currentIndex);
}

void SkinsUI::OnCharSet() {
    isStart = true;
    currentCharIndex = selectedCharIndex = InventoryManager::Instance->isSelectedCharacter();
    OnClickCharacter(currentCharIndex);
}

void SkinsUI::OnCharSelect() {
    if (!characterAt(currentCharIndex).IsPurchased()) return;
    // Lets OnClickCharacter run for the hero already on show, without replaying his entry or
    // resetting his pose.
    isSelect = true;
    selectedCharIndex = currentCharIndex;
    OnClickCharacter(currentCharIndex);
    InventoryManager::Instance->SetSelectedCharacter(selectedCharIndex);
    showCharacterButtons();
    // OnClickCharacter ends with the hero's buying panel up; this brings the skin's panel back.
    OnClicked(currentIndex);
    shop::clickSound();
}

void SkinsUI::OnClickCharacter(int index) {
    if (index < 0 || index >= std::ssize(InventoryManager::Instance->characters)) return;
    isOnCharSelecting = true;
    // Another click on the hero on show does nothing unless one of the flags asks for a redraw.
    if (index == lastIndex && !isSelect && !isStart) return;
    isStart = false;
    lastIndex = index;

    for (int model = 0; model < std::ssize(characterModels); ++model)
        characterModels[std::size_t(model)]->setActive(model == index);
    if (index < std::ssize(characterModels)) {
        Object& model = *characterModels[std::size_t(index)];
        if (auto* animator = model.getInChildren<Animator>()) {
            if (Emotes::instance) Emotes::instance->currentAnimator = animator;
            // The preview sends the gun's grip to the new animator and takes that hero's parent as
            // its stand.
            if (InventoryModel::Instance) InventoryModel::Instance->CurrentCharacter(*animator);
            if (!isSelect) {
                animator->setTrigger("Entry");
                animator->setFloat("Idle_ID", float(index));
            }
        }
        if (const auto* info = model.getInChildren<CharacterInfo>(); info && weaponsObj && info->rightHand) {
            weaponsObj->show();
            // The one weapon object moves from hand to hand. It keeps its local pose unless the
            // hero has a position of his own for it, which is applied next.
            weaponsObj->setParent(info->rightHand.get(), Keep::LocalPose);
            if (info->weaponsPositions)
                weaponsObj->setLocalPose(info->weaponsPositions->localPosition(),
                                         info->weaponsPositions->localRotation());
        }
        if (!isSelect) model.setLocalPose({0, 0, -0.44f}, Quat{});
    }
    // Cleared only now, as the entry animation and the pose above depend on it.
    isSelect = false;

    currentCharIndex = index;
    currentPlayer = &characterAt(index);
    showCharacterButtons();
    price->setText(std::to_string(currentPlayer->CashPrice));
    for (int button = 0; button < std::ssize(charactersButton); ++button) {
        Object& look = charactersButton[std::size_t(button)]->object();
        if (look.childCount() > 0) look.child(0).setActive(button == index);
    }
    OnSet();
    // Must follow OnSet, whose OnClicked shows the skin panel and hides this one.
    SkinBuyer->hide();
    characterBuyer->show();
    shop::clickSound();
}

// Follows the same rule as the skin buttons, with one of the three showing, but judges the hero
// alone.
void SkinsUI::showCharacterButtons() const {
    const bool owned = characterAt(currentCharIndex).IsPurchased();
    purchaseCharButton->setActive(!owned);
    selectedCharButton->setActive(owned && currentCharIndex == selectedCharIndex);
    selectCharButton->setActive(owned && currentCharIndex != selectedCharIndex);
}

void SkinsUI::OnPurchaseCharacter() {
    const Character& hero = characterAt(currentCharIndex);
    if (hero.IsPurchased()) return;
    // Cash equal to the price is enough. With less, nothing changes and the dialog's answer leads
    // to the store.
    if (StatsManager::Cash() < hero.CashPrice) {
        if (MessageBox* box = shop::dialog())
            box->Show("CASH ALERT", "NOT ENOUGH CASH", nullptr, "GO TO STORE",
                      Callback<bool>(*this,
                                     [](bool) {
                                         if (CanvasManager::Instance) CanvasManager::Instance->ShowScreen(kStore);
                                     }),
                      false);
        return;
    }
    StatsManager::SetCash(StatsManager::Cash() - hero.CashPrice);
    hero.SetPurchased(true);
    shop::buySound();
    // The purchase does not choose the hero, so the "select" button normally takes the place of
    // the buying one.
    showCharacterButtons();
}

void Emotes::onStart() {
    // The first two emotes are free. They are set before the loop reads the flags, which shows
    // child 1 on each emote whose value is not 1.
    StatsManager::EmotesIdSet(0);
    StatsManager::EmotesIdSet(1);
    for (std::size_t emote = 0; emote < EmotesBtns.size(); ++emote)
        EmotesBtns[emote]->child(1).setActive(StatsManager::EmotesIdGet(int(emote)) != 1);
}

void Emotes::OnEmotePlay(int index) {
    if (!currentAnimator) return;
    currentAnimator->setTrigger("SetEmote");
    currentAnimator->setFloat("Emotes", float(index));
}

void Emotes::UnlockOnRewardedVideo(int index) {
    MessageBox* box = shop::dialog();
    if (!box) return;
    box->Show("FREE EMOTE", "WATCH VIDEO TO GET TO FREE THIS EMOTE ?", "BUY",
              Callback<bool>(*this, [this, index](bool yes) {
                  // Cleared for yes and no alike, before the answer is looked at.
                  GlobalConstant::isPause = false;
                  if (!yes) return;
                  AdsManager::Instance->Rewarded(Callback<bool>(*this, [this, index](bool watched) {
                      if (!watched) return;
                      StatsManager::EmotesIdSet(index);
                      // The emote is stored first; the range check guards only the button, which
                      // may not exist for this index.
                      if (index >= 0 && index < std::ssize(EmotesBtns)) EmotesBtns[std::size_t(index)]->child(1).hide();
                  }));
              }));
}

}  // namespace umber
