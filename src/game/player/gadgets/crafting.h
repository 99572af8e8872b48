#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/template.h"

namespace umber {

/// On each building piece: how far it stands off the aimed point.
class Crafted : public Component {
public:
    Vec3 offset;
};

/// A wall slot, tagged "WallData": the pose that a piece takes in it.
class DataHolder : public Component {
public:
    Ref<Object> data;
};

/// Places building pieces where the camera looks, from a stock of wood.
class CraftingSys : public Component {
public:
    int woodsCount = 200;
    bool crafting = false;
    float distance = 12;  ///< Metres of reach.
    Ref<Object> maincamera;
    LayerMask detectionlayer = LayerMask::all();
    std::vector<LayerMask> allmasks;    ///< By piece.
    std::vector<Ref<Object>> dummymodel;  ///< The ghosts, by piece.
    std::vector<Template> pieces;         ///< By piece.
    Vec3 offset;
    Vec3 point;
    int current = 0;
    Ref<DataHolder> holder;
    std::string tagname = "Null";
    Ref<Object> hitobject;
    Ref<Object> instpt;  ///< Where the pieces go.
    static constexpr int kCost = 15;

    void SwitchCraftModel(int x);
    void SwitchCraft();
    void SwitchCraft(bool on);
    void CreateModel();

private:
    void onStart() override { SwitchCraftModel(0); }
    void onFrame() override;
    void hideGhosts() const;
};

}  // namespace umber
