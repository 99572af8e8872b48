/*
 * Shows one variant of each clothing part and hides the rest, in two separate components.
 * WardrobeSelection restores its choices from the preferences when enabled and writes a key again
 * with each valid choice. WardrobeCollection instead takes its indices from the Data profile, or
 * from the test fields, and SelectedItem applies them to entries matched by name.
 */
#include "game/shop/classic/wardrobe.h"

#include "engine/storage/prefs.h"
#include "game/core/profile/data.h"

namespace umber {
namespace {

/// False when there is no such variant, in which case every variant is hidden.
bool showOnly(const std::vector<Ref<Object>>& variants, int index) {
    for (int i = 0; i < int(variants.size()); ++i)
        if (variants[i]) variants[i]->setActive(i == index);
    // Only the range counts: an empty slot at a valid index still gives true. With 4 variants,
    // index 3 succeeds and index 4 fails.
    return index >= 0 && index < int(variants.size());
}

}  // namespace

void WardrobeSelection::onEnable() {
    // One key is enough for the pair, since ShoesSelection stores the same index under both.
    ShoesSelection(prefs::getInt("LeftShoes"));
    ShirtsSelection(prefs::getInt("Shirts"));
    PentsSelection(prefs::getInt("Pents"));
    HeadsSelection(prefs::getInt("Heads"));
    MasksSelection(prefs::getInt("Masks"));
}

void WardrobeSelection::ShoesSelection(int index) {
    // Both sides are updated before either result is tested, so a failure on the left cannot leave
    // an old right shoe on show. With 5 left and 4 right shoes, index 4 shows a left one, hides
    // all right ones and stores nothing.
    const bool left = showOnly(leftShoes, index);
    const bool right = showOnly(rightShoes, index);
    showOnly(shoesWorn, index);
    if (!left || !right) return;
    prefs::setInt("LeftShoes", index);
    prefs::setInt("RightShoes", index);
}

void WardrobeSelection::ShirtsSelection(int index) {
    showOnly(shirtsWorn, index);
    // An index without a shirt leaves the earlier stored choice in place, to be restored at the
    // next enable.
    if (showOnly(shirts, index)) prefs::setInt("Shirts", index);
}

void WardrobeSelection::PentsSelection(int index) {
    showOnly(pentsWorn, index);
    if (showOnly(pents, index)) prefs::setInt("Pents", index);
}

void WardrobeSelection::HeadsSelection(int index) {
    showOnly(headsWorn, index);
    if (showOnly(heads, index)) prefs::setInt("Heads", index);
}

void WardrobeSelection::MasksSelection(int index) {
    showOnly(masksWorn, index);
    if (showOnly(masks, index)) prefs::setInt("Masks", index);
}

void WardrobeCollection::onEnable() {
    if (isTest) {
        Shoes = testShoes, Shirts = testShirt, Pents = testPent, Heads = testHead, Masks = testMask, Caps = testCaps,
        Glasses = testGlasses;
    } else {
        readSaved();
    }
    SelectedItem();
}

void WardrobeCollection::readSaved() {
    const Data& data = Data::Instance();
    Shoes = data.GetSelectedShoes();
    Shirts = data.GetSelectedCharacter();  // The shirt follows the character.
    Pents = data.GetSelectedPent();
    Heads = data.GetSelectedHead();
    Masks = data.GetSelectedMask();
    Caps = data.GetSelectedCap();
    Glasses = data.GetSelectedGlasses();
}

// A pointer lets null mean an unknown name, as 0 is a valid index. SelectedItem leaves entries
// with such a name as they are.
const int* WardrobeCollection::indexOf(const std::string& name) const {
    if (name == "LeftShoes" || name == "RightShoes") return &Shoes;
    if (name == "Shirts") return &Shirts;
    if (name == "Pents") return &Pents;
    if (name == "Heads") return &Heads;
    if (name == "Masks") return &Masks;
    if (name == "Caps") return &Caps;
    if (name == "Glasses") return &Glasses;
    return nullptr;
}

void WardrobeCollection::SelectedItem() {
    for (const Items& entry : item)
        if (const int* index = indexOf(entry.name))
            for (int j = 0; j < int(entry.property.size()); ++j)
                if (entry.property[j]) entry.property[j]->setActive(j == *index);
}

void WardrobeCollection::PurchaseDoneForStoreBack() {
    // The saved selections are read here even when isTest is set.
    readSaved();
    SelectedItem();
}

}  // namespace umber
