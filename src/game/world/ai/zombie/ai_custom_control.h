#pragma once

#include <optional>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

class Animator;
class NavAgent;

/// A zombie: it chases the player or paces between two points, and strikes with the triggers on its hands.
/// Three seconds after its death it is reset and hidden.
class AICustomControl : public Component {
public:
    Ref<Object> settings;  ///< What floats over it; hidden while it is dead.
    float maxHealth = 100;
    float Health = 100;
    bool isAlive = false;
    Ref<Object> mainTarget;
    Ref<Object> moveTarget;  ///< The far end of its patrol, if it has one.
    bool Alert = false;      ///< It chases the player.
    bool IsEnemy = false;    ///< Its death counts for the mode.
    float m_AnimSpeedMultiplier = 1;
    std::vector<Ref<Object>> FistDamage;
    Event<> wasReset;  ///< Raised once it is hidden and can be placed again.

    void OnDamage(float value);
    void FistOn() { showFists(true); }
    void FistOff() { showFists(false); }
    /// Anywhere on the navigation mesh; nothing when the point drawn is far from it.
    std::optional<Vec3> GetRandomTargetPoint() const;
    void Pool();

private:
    void onStart() override;
    void onFrame() override;
    void chase();
    void patrol();
    void Move(Vec3 move);
    void OnDeath();
    void setAlive(bool alive);
    void showFists(bool shown);

    Ref<NavAgent> agent;
    Ref<Animator> m_Animator;
    Vec3 startPos;
    float delyTime = 0;  ///< Seconds left to stand at this end of the patrol.
    int moveID = 0;      ///< 0 on the way out, 1 on the way back.
};

/// The trigger on a zombie's hand.
class FistDamage : public Component {
public:
    float damage = 10;  ///< The player loses a twentieth of it.
    Template hitEffect;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace umber
