/*
 * Gives a bot its gun handling, its choice of enemy, its name plate and its descent. The trigger
 * sphere lists hostile contestants and writes the nearest one standing into the bot's Target,
 * which the gun then reads on each step to aim itself. A descent is only recorded by OnSet;
 * showing the object starts the routine, which keeps the brain and agent off until endDrop gives
 * control back.
 */
#include "game/world/ai/soldier/ai_parts.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "game/player/health/health_controller.h"
#include "game/world/ai/soldier/ai.h"

namespace umber {
namespace {

constexpr float kAimHeight = 1.3f;   ///< Metres above the target's feet.
constexpr float kReloadTime = 2.5f;  ///< Seconds.
constexpr int kSpareMagazines = 7;
constexpr float kRefreshTime = 10;  ///< Seconds.

/// The dead lie about for a while and are then hidden, and neither is reported as leaving the sphere.
bool isStanding(const Ref<Object>& contestant) {
    // One that is gone or hidden does not stand; one with neither a brain nor a health component
    // does.
    if (!contestant || !contestant->isActiveInScene()) return false;
    if (const AI* bot = contestant->get<AI>()) return bot->IsAlive;
    const auto* health = contestant->get<HealthController>();
    return !health || !health->isDead;
}

}  // namespace

void AIWeapon::BulletSpray() {
    // With a MaxSpray of 0.4 a bot's spray is 2, so each call shifts either angle by up to 1
    // degree. The shifts add up from call to call.
    const float spray = GunUser ? 5 * MaxSpray : MaxSpray;
    XRotation += (rng().value() - 0.5f) * spray;
    YRotation += (rng().value() - 0.5f) * spray;
}

void AIWeapon::AIReload() {
    AmmoLeft = Totalammo;
    // Counts 3, 2, 1 and then 7 again, so reloading never brings the count down to 0.
    megazine = megazine > 1 ? megazine - 1 : kSpareMagazines;
}

void AIWeapon::onStep() {
    if (!GunUser) return;
    // The spray turns the child and the aim turns its parent, so aiming afresh on each step does
    // not undo the spray.
    bulletspawn->setLocalRotation(euler(XRotation, YRotation, 0));
    reloadWhenEmpty();
    if (GunUser->Target) BulletSpawner->lookAt(GunUser->Target->position() + kUp * kAimHeight);
}

void AIWeapon::reloadWhenEmpty() {
    if (AmmoLeft > 0) {
        Setreload = true;
        return;
    }
    auto& animator = GunUser->require<Animator>();
    // Setreload lets one reload through per empty magazine. It goes false as the reload starts, so
    // the steps during the 2.5 second wait start no other, and holding a round sets it again.
    if (!Setreload || megazine <= 0 || AmmoLeft == Totalammo || animator.getFloat("BZWep") >= 0.05f) return;
    animator.setTrigger("Reload");
    Setreload = false;
    callLater("AIReload", kReloadTime, &AIWeapon::AIReload);
}

void AILookAt::onStart() {
    require<SphereCollider>().setRadius(radius);
}

void AILookAt::onTriggerEnter(Collider& other) {
    const AI* bot = other.get<AI>();
    // Without a brain, a contestant with a health component counts as the player's side, so only
    // bots of other teams go for it.
    const bool hostile = bot ? IsEnemy(bot->team) : other.get<HealthController>() && aiScript->team != Team::Player;
    if (hostile) SetTarget(other.object(), true);
}

void AILookAt::onTriggerExit(Collider& other) {
    // If the chosen enemy leaves and nobody else is listed, SetTarget keeps it while it stands, so
    // the bot goes on chasing it.
    if (player == &other.object()) SetTarget(other.object(), false);
}

bool AILookAt::IsEnemy(Team team) const {
    return team == Team::Free || team != aiScript->team;
}

void AILookAt::RefreshTarget() {
    refTimer += time::delta();
    if (refTimer <= kRefreshTime && isStanding(player)) return;
    refTimer = 0;
    SetTarget();
}

void AILookAt::SetTarget() {
    if (targets.empty() && isStanding(player)) return;
    // Empty references go first, since the loop below reads the position of each entry.
    std::erase(targets, Ref<Object>());
    Object* nearest = nullptr;
    float least = kInfinity;
    for (const Ref<Object>& target : targets) {
        const float gap = distance(position(), target->position());
        // The fallen are passed over but stay listed, so one that stands again can be chosen
        // later.
        if (gap >= least || !isStanding(target)) continue;
        least = gap;
        nearest = target.get();
    }
    SetTarget(nearest);
}

void AILookAt::SetTarget(Object* target) {
    player = target;
    aiScript->hasTarget = target != nullptr;
    aiScript->Target = target;
    // This also drops a pick-up or cover goal; the bot's think then sees a custom goal without a
    // waypoint and ends it. With an enemy, the waypoint is left for think to set.
    if (!target) aiScript->waypoint = nullptr;
}

void AILookAt::SetTarget(Object& tempTarget, bool isAdd) {
    const Ref<Object> target = tempTarget;
    if (!isAdd)
        std::erase(targets, target);
    else if (std::ranges::find(targets, target) == targets.end())
        targets.push_back(target);
    SetTarget();
}

void AIFlag::SetInfo(ui::Sprite flag, std::string_view name) {
    Icon->sprite = std::move(flag);
    Name->setText(name);
    healthFiller->setFill(1);
}

void AIFlag::UpdateHealthBar(float max, float health) {
    healthFiller->setFill(health / max);
    object().setActive(health > 0);
}

void AIFeature::OnSet(Vec3 target, int type) {
    // Only stores the drop. The type must be 0 to 2, as it also picks the model from ControlList.
    TargetPoint = target;
    control = Type(type);
    Main->setRotation(lookRotation(flattened(target - position())));
    isSet = true;
}

void AIFeature::onEnable() {
    if (isSet) startRoutine(Move());
}

void AIFeature::MainControls(bool active) {
    // Brain and agent go off together while Move sets the position; the animator flag and the
    // model take the opposite state.
    Main->require<AI>().setEnabled(active);
    Main->require<NavAgent>().setEnabled(active);
    auto& anim = Main->require<Animator>();
    anim.setBool("Feature", !active);
    anim.setInt("TurnY", int(control));
    ControlList.at(std::size_t(control))->setActive(!active);
}

Routine AIFeature::Move() {
    MainControls(false);
    const Vec3 start = Main->position();
    for (float t = 0; t < 1;) {
        // A moveSpeed of 10 adds 0.01 a second, so the descent takes about 100 seconds from any
        // height.
        t += time::delta() * moveSpeed / 1000;
        Main->setPosition(lerp(start, TargetPoint, t));
        co_await endOfFrame();
    }
    endDrop();
}

void AIFeature::endDrop() {
    // Landing and Pool both call this; the exchange lets only the first one hand back control.
    if (std::exchange(isSet, false)) MainControls(true);
}

}  // namespace umber
