#pragma once

#include "engine/scene/component.h"
#include "game/core/state/combat_records.h"

namespace umber {

namespace ui {
class Label;
class Picture;
}  // namespace ui

/// Follows the killer after the player's death, until the match ends or, in a deathmatch, the player comes back.
class SpectateUI : public Component {
public:
    Ref<ui::Label> watching;  ///< Whom the view follows: his killer, or whoever has felled the one watched since.
    Ref<ui::Label> killerName;
    Ref<ui::Label> killerRank;
    Ref<ui::Label> endTitle;
    Ref<ui::Picture> killerFlag;
    Ref<Object> killerView;  ///< What tells of the killer; hidden when there is none.
    bool isReset = false;    ///< A respawn is pending.

    /// A hit without an attacker leaves nobody to follow, and so acts like the end button; but in a deathmatch he
    /// comes back whatever killed him, the water or a fall as much as a bot. Called again for each death while he
    /// watches; in a deathmatch the view stays with the one watched until he falls, and then goes to his killer.
    void Show(const Bramoli::Damage& damage);
    /// The same for the player's own death, at which his body is taken away: with nobody who felled him to follow,
    /// the view stands back from where he lay. A bot's death without a killer, seen while he watches, is not his,
    /// and leaves the view on the one watched.
    void ShowHisDeath(const Bramoli::Damage& damage);
    /// The end button.
    void OnGameEnd();
    void ResetPlayer();

private:
    void awaitRespawn();
    void watchWhereHeFell();
    /// Whether the one watched has fallen, or been taken away to be placed again.
    bool watchedIsDown() const;

    Ref<Object> watched_;
    Ref<Object> fallSpot_;   ///< What the camera follows then, as it would follow someone standing there.
    bool hisDeath_ = false;  ///< What is being shown is the player's own death.
};

}  // namespace umber
