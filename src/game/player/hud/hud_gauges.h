#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace umber {

/// Keeps the read-outs of the GameUI beside it in step with the world, once everything has moved.
class HudGauges : public Component {
public:
    ui::Sprite fistIcon;
    Ref<Object> gunShopButton;    ///< Up while the player stands at a gun shop.
    Ref<Object> aimMark;          ///< Up while he aims.
    Ref<Object> switchGunButton;  ///< Up while he mans a mount with guns to choose between.

    HudGauges() : Component(priority::kLate) {}

private:
    void onStart() override;
    void onLateFrame() override;
    void showWeaponInHand();

    std::optional<int> gunInHand_;
    std::optional<ui::Sprite> iconInHand_;  ///< Of that weapon.
};

}  // namespace umber
