#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/state/combat_records.h"

namespace umber {

class Animator;
class ThirdPersonUserControl;

namespace ui {
class Label;
}

/// The player's health, death and revival, and whatever he runs into. The hit points themselves are
/// GlobalConstant::playerHealth, which others lower directly too.
class HealthController : public Component {
public:
    float HP = 100;  ///< The health to start with; afterwards a mirror of it.
    Ref<Animator> animator;
    Ref<ThirdPersonUserControl> controler;
    Template bloodparticle;  ///< For an enemy's fist.
    Ref<Object> particlePos;
    Ref<ui::Label> animationText;           ///< Says what was picked up; it plays each time it is shown.
    std::vector<int> coins{200, 300, 400};  ///< What a cash pick-up may hold.
    std::vector<int> ammo{20, 30, 50};      ///< What an ammunition pick-up may hold.
    Vec3 centre, size{1};                   ///< Of the box of a bike whose rider has died.
    bool isDead = false;
    std::optional<Bramoli::Damage> Hit;  ///< The fatal hit of this life, if one killed him.

    /// Costs a twentieth of the hit's value. It is for the attacker to honour the shield.
    void TakeDamage(const Bramoli::Damage& damage);
    void RecoverPlayer();
    /// Hands the death to the mode.
    void OnFinalDeath();
    /// At the end of the fall. Where a mode does nothing more with a dead player, the match ends here.
    void DeathClipEnded();

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onStart() override;
    void onFrame() override;

    void OnDeath();
    void PlayerDead();
    void GameOverDalayCall();

    void takePunch();
    void collectHealth(Object& bag);
    void collectCash(Object& cash);
    void collectAmmo(Object& box);
    void consume(Object& pickUp, const std::string& text);
};

}  // namespace umber
