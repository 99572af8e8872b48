/*
 * Moves the small animals of the city and spreads alarm among its people. The creature and the dog
 * both steer through a NavAgent and hand a speed to the Animator: the creature picks spots in
 * onFrame until a blow stops its wandering, while the dog follows a routine that runs once a
 * frame. The scanner meets the people only through global flags, which it reads after gathering
 * who is near and lowers once it has passed the alarm on.
 */
#include "game/world/ai/city/creatures.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/nav/nav.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/world/ai/city/ai_character_control.h"

namespace umber {
namespace {

constexpr float kFirstWalk = 10;       ///< Metres.
constexpr float kRoam = 20;            ///< Metres round where it stands that a creature wanders to.
constexpr float kMinRest = 3, kMaxRest = 7;  ///< Seconds.
constexpr float kResend = 2;           ///< Seconds between the dog's new paths.
constexpr float kHurryBeyond = 8;      ///< Metres from its point at which the dog speeds up.
constexpr float kScanInterval = 0.2f;  ///< Seconds.

}  // namespace

void NavmeshController::onStart() {
    h_animator = get<Animator>();
    agent = get<NavAgent>();
    home_ = position();
    // An agent that already wants to move keeps its own course, and only an idle one is given a
    // first walk.
    if (!agent || length(agent->desiredVelocity()) >= 0.1f) return;
    const Vec3 drawn = position() + rng().insideUnitSphere() * kFirstWalk;
    agent->setDestination(nav::sample(drawn, kFirstWalk).value_or(Vec3{}));
}

void NavmeshController::onFrame() {
    if (!agent || !agent->isEnabled()) return;
    // Its paces go by the speed it really makes, so that it never glides.
    if (h_animator) h_animator->setFloat("Speed", length(agent->velocity()), 0.1f, time::delta());
    // The distance left means little until the path is worked out, so arrival is not judged before
    // then. A punched creature stops here too, and picks no more spots.
    if (isAttack || agent->isPathPending() || agent->remainingDistance() > agent->stoppingDistance) return;
    restLeft_ -= time::delta();
    if (restLeft_ > 0) return;
    // The rest is drawn before the search for a spot, so a search that finds nothing is tried
    // again after 3 to 7 seconds, not on the next frame.
    restLeft_ = rng().range(kMinRest, kMaxRest);
    if (const auto spot = nav::sample(home_ + rng().insideUnitSphere() * kRoam, kRoam)) agent->setDestination(*spot);
}

void NavmeshController::onTriggerEnter(Collider& other) {
    // Touching a fist is not enough: the global attack flag must be up at that moment.
    if (!other.object().hasTag("fightingOrgan") || !GlobalConstant::isAttack) return;
    if (agent && player) agent->setDestination(player->position());
    isAttack = true;
    if (h_animator) {
        h_animator->setBool("isAttack", true);
        h_animator->setBool("isRun", false);
    }
}

void CompanianDogController::onStart() {
    agent = get<NavAgent>();
    anim = get<Animator>();
    IsAlive = true;
    startRoutine(walk());
}

Routine CompanianDogController::walk() {
    // With no round to walk it stays where it was put.
    if (randomPath.empty() || !agent) co_return;
    currentPath = randomPath.front();
    prevPosition = position();
    // Starts full, so the first path goes out on the first pass that finds the dog on the mesh.
    float sinceResend = kResend;
    while (IsAlive) {
        // Real time gives the pace as seen on screen: at half time scale, a dog running at 4
        // metres a second is animated at 2.
        const float dt = time::unscaledDelta();
        tempTime += time::delta();
        // The round goes by the clock and not by arrival. With three points pathID runs 0, 1, 2,
        // 0, reached or not.
        if (tempTime >= changeTime) {
            tempTime = 0;
            pathID = (pathID + 1) % int(randomPath.size());
            currentPath = randomPath[std::size_t(pathID)];
        }
        currentPosition = position();
        if (dt > 0) {
            const float moved = distance(currentPosition, prevPosition) / dt;
            animationSpeed = smoothDamp(animationSpeed, moved, speedVelocity_, 0.1f, dt);
            if (anim) anim->setFloat("Speed", animationSpeed);
        }
        prevPosition = currentPosition;
        sinceResend += time::delta();
        if (sinceResend >= kResend && agent->isOnMesh() && currentPath) {
            sinceResend = 0;
            agent->setDestination(currentPath->position());
        }
        if (agent->isOnMesh()) {
            // Far off it gains 1 metre a second each second, and near its point it loses 3, so
            // going from 1 to 8 takes 7 seconds and slowing back about 2.3.
            const float change = agent->remainingDistance() > kHurryBeyond ? dt : -3 * dt;
            agent->speed = std::clamp(agent->speed + change, kMinSpeed, kMaxSpeed);
        }
        co_await nextFrame();
    }
}

void NearObjectController::onStart() {
    // The flag is global, so one left up from before would frighten people at the first scan.
    GlobalConstant::runOnFire = false;
    startRoutine(scan());
}

Routine NearObjectController::scan() {
    while (true) {
        nearObjects.clear();
        if (areaCenterPoint) {
            physics::overlapSphere(objects_, areaCenterPoint->position(), radius);
            for (Collider* collider : objects_) {
                AICharacterControl* person = collider->object().getInParents<AICharacterControl>();
                // Several colliders can lead to the same person, who must be listed once.
                if (person && std::find(nearObjects.begin(), nearObjects.end(), person) == nearObjects.end())
                    nearObjects.emplace_back(person);
            }
        }
        // With nobody near, the flags stay up and the alarm waits for somebody to come within the
        // radius.
        if (!nearObjects.empty()) {
            if (GlobalConstant::runOnFire) IsFire();
            if (GlobalConstant::policeManActive) PoliceManFire();
        }
        co_await seconds(kScanInterval);
    }
}

void NearObjectController::IsFire() {
    alarmNearPeople();
    GlobalConstant::runOnFire = false;
}

void NearObjectController::PoliceManFire() {
    alarmNearPeople();
    GlobalConstant::policeManActive = false;
}

void NearObjectController::alarmNearPeople() {
    // A person is alarmed once a scan: those running are dropped from the list, and those switched off kept.
    bool panic = false;
    std::erase_if(nearObjects, [&](const Ref<AICharacterControl>& person) {
        if (!person || !person->isEnabled()) return false;
        panic |= person->RunOnFire();
        return true;
    });
    // One cry for the street, when somebody new takes fright.
    if (panic && SoundManger::instance) SoundManger::instance->OnFireSoundPeople();
}

}  // namespace umber
