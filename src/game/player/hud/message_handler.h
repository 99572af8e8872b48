#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/core/state/combat_records.h"

namespace umber {

namespace ui {
class Label;
class Picture;
}  // namespace ui

namespace Bramoli {

/// The row of the kill feed.
class pvpKilled : public Component {
public:
    struct Data {
        std::string killer;
        ui::Sprite killerFlag;
        ui::Sprite weapon;
        std::string killed;
        ui::Sprite killedFlag;
    };

    Ref<ui::Label> killer, killed;
    Ref<ui::Picture> killerFlag, killedFlag, weapon;

    void Show(const Data& data);
};

}  // namespace Bramoli

/// The HUD's feed of short activity lines and of kills.
class MessageHandler : public Component {
public:
    static inline Ref<MessageHandler> Instance;

    Template activityTemplate;  ///< A label with a MessageEvent.
    Ref<Object> activityViewContainer;
    Ref<Bramoli::pvpKilled> pvpKilled;
    std::vector<TexturePtr> soldierWeaponIcons;  ///< By the weapon index of a soldier bot.
    ui::Sprite fistIcon;                         ///< For a player who kills with his bare hands.

    void ShowActivity(std::string_view msg);
    /// Marks the victim dead. If there is a killer, it also counts his kill and shows the row.
    void ShowKill(const InfoPtr& killer, const InfoPtr& killed, int weaponID);
    void HideKilled();

private:
    void onWake() override { Instance = this; }
};

namespace Bramoli {

/// One activity line, which takes a new colour each time it is used.
class MessageEvent : public Component {
public:
    std::vector<Color> textColors;

    /// The end of the line's animation.
    void OnTrigger();

private:
    void onEnable() override;
};

}  // namespace Bramoli
}  // namespace umber
