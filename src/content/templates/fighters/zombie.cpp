/*
 * Assembles a zombie under its parent: first the physical body, the agent and the animated figure,
 * then the brain, which is handed its settings object and both fists. The fists are triggers on
 * the figure's hands, and the attack clip of the zombie graph calls the brain's FistOn and FistOff
 * as it plays.
 */
#include "content/templates/fighters/zombie.h"

#include "content/effects/effects.h"
#include "content/models/people/cast.h"
#include "content/templates/fighters/soldier_graph.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/core/effects/combat_effects.h"
#include "game/core/layers.h"
#include "game/player/hud/map_marker.h"
#include "game/world/ai/zombie/ai_custom_control.h"

namespace umber::content {
using namespace theme;
namespace {

constexpr float kHeight = 1.8f;       ///< Metres.
constexpr float kBodyRadius = 0.35f;  ///< Metres.
constexpr float kFistReach = 0.3f;    ///< Metres.
// At a twentieth, a blow of 60 costs the player 3.
constexpr float kFistDamage = 60;     ///< The player loses a twentieth of it.

Template scratch() {
    return {"ZombieScratch", [](Object& root) {
                effects::addBlood(root);
                root.add<waitAndDestroy>(1.2f);
            }};
}

}  // namespace

AICustomControl& addZombie(Object& parent, int model, std::string name) {
    Object& root = parent.addChild(std::move(name));
    root.setTag("Enemy");
    root.setLayer(layers::kEnemy);
    auto& body = root.add<RigidBody>(70.f);
    // This body is not kinematic like the soldier's, so a push could otherwise tip the capsule
    // over.
    body.setFrozenRotation(kAllAxes);
    root.add<CapsuleCollider>(kBodyRadius, kHeight, kUp * kHeight / 2.f);
    auto& agent = root.add<NavAgent>();
    agent.radius = kBodyRadius;
    agent.angularSpeed = 0;  // It turns itself toward its way.
    root.add<Animator>(zombieController());
    // An index past the last model wraps round: with four models, 5 gives model 1. It must not be
    // negative, as the remainder would be too.
    const Person person = addPerson(root, cast::zombie(model % cast::kZombieCount));

    auto& zombie = root.add<AICustomControl>();
    zombie.Alert = zombie.IsEnemy = true;
    Object& settings = root.addChild("Settings");
    settings.add<MapMarker>(Sprite::icon("checkbox-blank-circle", kBad), 22);
    zombie.settings = settings;
    for (const Side side : kSides) {
        Object& fist = addHandSocket(person, side, side == kLeftSide ? "LeftFist" : "RightFist");
        fist.setLayer(layers::kEnemy);
        fist.add<SphereCollider>(kFistReach).setTrigger(true);
        auto& damage = fist.add<FistDamage>();
        damage.damage = kFistDamage;
        // Static, so that both fists of all zombies share one template.
        static const Template kScratch = scratch();
        damage.hitEffect = kScratch;
        zombie.FistDamage.push_back(fist);
    }
    return zombie;
}

}  // namespace umber::content
