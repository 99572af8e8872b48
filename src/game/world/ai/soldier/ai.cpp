/*
 * Carries a bot through life after life on one object. The first showing fetches its components,
 * fixes its health and picks a gun, while a new name, flag and roaming centre are drawn whenever
 * IsStart is set. Hits arrive through TakeDamage, which sends a survivor for a pick-up or cover
 * and hands a fatal hit to die. After the body has lain a while, Pool hides it, restores it and
 * raises wasReset.
 */
#include "game/world/ai/soldier/ai.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/core/host/game_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/map_marker.h"
#include "game/player/hud/message_handler.h"
#include "game/shop/loot/mestory.h"
#include "game/world/ai/soldier/ai_parts.h"
#include "game/world/modes/spectate_ui.h"

namespace umber {
namespace {

constexpr float kAllyHealthShare = 0.75f;
constexpr float kHurtShare = 0.3f;  ///< Of its health, below which it looks for a pick-up.
constexpr float kLyingTime = 3;     ///< Seconds.

AIFeature& dropOf(Object& bot) {
    return *Ref<AIFeature>(bot.getInChildren<AIFeature>(Search::WithInactive));
}

}  // namespace

void AI::onEnable() {
    // Not left to the start, which a drop puts off until the bot has landed.
    if (!anim) setUp();
    // This must follow setUp, which assigns hitDamage afresh with a null info and would wipe the
    // identity.
    if (std::exchange(IsStart, false)) drawIdentity();
    // Speed is measured from last_pos, so a bot placed 50 metres away would otherwise seem to move
    // at 2500 metres a second over a frame of 0.02 seconds.
    last_pos = position();
    showHold();  // Hiding has reset the animator.
}

void AI::setUp() {
    anim = require<Animator>();
    Agent = require<NavAgent>();
    CC = require<CapsuleCollider>();
    aiLookAt = object().getInChildren<AILookAt>(Search::WithInactive);

    const bool ally = team == Team::Player;
    // Scaled before maxHealth is taken, so an ally with 100 has a full bar at 75 and looks for a
    // pick-up below 22.5.
    if (ally) Health *= kAllyHealthShare;
    maxHealth = Health;
    weaponIndex = rng().intThrough(1, 5);
    Agent->setEnabled(true);
    // Comes before hitDamage is filled, since that reads the damage of the gun chosen here.
    SwitchWeapon(weaponIndex);
    hitDamage = {MyWeapon ? MyWeapon->Damage : 0, nullptr, weaponIndex, object()};
    mapIcon->sprite.tint = ally ? Color{0, 1, 0} : Color{1, 0, 0};
    object().setTag(ally ? "Untagged" : "Enemy");
}

void AI::drawIdentity() {
    myInfo = hitDamage.info = GameController::Instance->Info();
    myInfo->team = team;
    aiFlag->SetInfo(myInfo->flag, myInfo->name);
    rangeTarget = GameController::Instance->TargetPoint(team);
}

void AI::OnSet(Vec3 landingPoint) {
    dropOf(object()).OnSet(landingPoint, rng().intThrough(0, 2));
}

void AI::SwitchWeapon(int index) {
    if (index == currentIndex || weapons.empty()) return;
    weapons.at(currentIndex)->object().hide();
    // An index outside the list falls back to the first gun: with three guns, 4 gives 0.
    currentIndex = index >= 0 && index < int(weapons.size()) ? index : 0;
    MyWeapon = weapons.at(currentIndex);
    MyWeapon->object().show();
    MyWeapon->GunUser = this;
    HandPosition = MyWeapon->handPosition;
    showHold();
}

void AI::showHold() {
    require<Animator>().setFloat("Slot", MyWeapon && MyWeapon->IsHeavy ? 1 : 0);
}

void AI::TakeDamage(const Bramoli::Damage& damage) {
    Health -= damage.value;
    aiFlag->UpdateHealthBar(maxHealth, Health);
    // A body still loses health, but it cannot die a second time.
    if (!IsAlive) return;
    if (Health <= 0) return die(damage);

    aiLookAt->SetTarget();
    // Follows SetTarget, which clears the waypoint when it finds no enemy. A pick-up found here
    // sets IsCustomTarget, so SetCover then leaves it alone.
    if (!IsCustomTarget && Health < maxHealth * kHurtShare) headForNearest(pickLayer, ShootingRange);
    if (!damage.info) return;
    SetCover(damage.info->name);
    wasWounded(damage.info->name);
}

void AI::die(const Bramoli::Damage& damage) {
    IsAlive = fireMode = false;
    Agent->isStopped = true;
    CC->setEnabled(false);
    anim->setBool("Dead", true);
    settings->hide();
    callLater("Pool", kLyingTime, &AI::Pool);

    MessageHandler::Instance->ShowKill(damage.info, myInfo, damage.weaponID);
    GameController::Instance->OnDeath(team);
    if (GameController::Instance->IsSpectate) GameUI::Instance->spectateUI->Show(damage);

    // A killer that is a bot drops its goal at once; for any other death, an item is left where
    // the body lies.
    if (AI* killer = damage.enemy ? damage.enemy->get<AI>() : nullptr) {
        killer->Target = killer->waypoint = nullptr;
        aiLookAt->object().hide();
    } else {
        MestoryHandler::Instance->ShowRandomItem(position());
    }
}

void AI::Pool() {
    IsStart = GameController::Instance->gameMode != GameMode::DeathMatch;
    object().hide();
    // If it died on the way down, the drop is still set and the next showing would begin it again.
    dropOf(object()).endDrop();
    IsAlive = true;
    anim->setBool("Dead", false);
    CC->setEnabled(true);
    IsCustomTarget = false;
    aiLookAt->targets.clear();
    aiLookAt->SetTarget(nullptr);
    aiLookAt->object().show();
    // Taken from maxHealth, which already holds the ally's share, so the cut is not made twice.
    Health = maxHealth;
    aiFlag->UpdateHealthBar(maxHealth, Health);
    settings->show();
    // Raised last, because a listener may place the bot again at once.
    wasReset();
}

}  // namespace umber
