#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace umber {

class ClipPlayer;

enum class MestoryType { Health, Cash, Ammo, Shield, Energy, Weapon };

/// Something that the player gets by walking into the trigger on its object, at once or for a video.
class Loot : public Component {
public:
    bool IsOnVideo = false;

protected:
    struct Offer {
        std::string_view title, text;
        const char* event;
    };

    /// Calls `take` now, or when the video has been watched.
    void touch(const Offer& offer, Callback<> take);

    float prevTrigger = 0;  ///< Game time before which no video is offered again.
};

class MestoryItem : public Loot {
public:
    MestoryType type = MestoryType::Health;
    int Count = 0;  ///< Packs, coins or rounds; of a weapon, its id.

    void OnTriggerAction();

private:
    void onEnable() override;
    void OnAction();
    void pay() const;
    Routine vanish();
};

/// Opens once, lays out one pick-up for each of its types, and goes.
class MestoryBox : public Loot {
public:
    std::vector<MestoryType> types;
    Ref<ClipPlayer> anim;                ///< With the clip "Open".
    Ref<Object> rootObject;              ///< Shown when the lid is up.
    std::vector<Ref<Object>> itemsView;  ///< A slot for each of the types.

    void OnTriggerAction();

private:
    Routine open();
};

/// Keeps the pick-ups, which are hidden until a box or a fallen bot needs one.
class MestoryHandler : public Component {
public:
    static inline Ref<MestoryHandler> Instance;

    std::vector<Ref<MestoryItem>> items;

    /// Health, cash, ammunition or a shield; nothing when the kind drawn has run out.
    void ShowRandomItem(Vec3 position);
    /// Null when all of that type are out.
    MestoryItem* GetItem(MestoryType type) const;

private:
    void onWake() override { Instance = this; }
};

}  // namespace umber
