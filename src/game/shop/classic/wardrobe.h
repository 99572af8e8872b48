#pragma once

#include "engine/scene/component.h"

namespace umber {

/// An outfit chooser: one variant of each part is shown, and each choice is kept under its own key.
class WardrobeSelection : public Component {
public:
    std::vector<Ref<Object>> leftShoes, rightShoes, shirts, pents, heads, masks;
    /// The marks on the choosing buttons, one for each variant, of which only the worn one shows.
    std::vector<Ref<Object>> shoesWorn, shirtsWorn, pentsWorn, headsWorn, masksWorn;

    void ShoesSelection(int index);
    void ShirtsSelection(int index);
    void PentsSelection(int index);
    void HeadsSelection(int index);
    void MasksSelection(int index);

private:
    void onEnable() override;
};

/// Dresses a model from the saved selections, or from fixed values for a test.
class WardrobeCollection : public Component {
public:
    struct Items {
        std::string name;  ///< "LeftShoes", "RightShoes", "Shirts", "Pents", "Heads", "Masks", "Caps" or "Glasses".
        std::vector<Ref<Object>> property;
    };

    bool isTest = false;
    int testShoes = 0, testShirt = 0, testPent = 0, testHead = 0, testMask = 0, testCaps = 0, testGlasses = 0;
    std::vector<Items> item;
    int Shoes = 0, Shirts = 0, Pents = 0, Heads = 0, Masks = 0, Caps = 0, Glasses = 0;

    void SelectedItem();
    void PurchaseDoneForStoreBack();

private:
    void onEnable() override;
    void readSaved();
    const int* indexOf(const std::string& name) const;
};

}  // namespace umber
