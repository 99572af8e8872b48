#pragma once

#include <optional>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/template.h"
#include "game/core/state/combat_records.h"

namespace umber {

class AIFlag;
class AILookAt;
class AIWeapon;
class Animator;
class AudioSource;
class MapMarker;
class NavAgent;
class ParticleSystem;

struct RayHit;

/// A soldier bot. It roams about a point that the mode gives it, chases the nearest enemy, and strafes between bursts.
/// Three seconds after its death it is reset and hidden, for the mode to place again.
class AI : public Component {
public:
    Ref<Object> settings;  ///< What floats over it; hidden while it is dead.
    Team team = Team::AI;
    Ref<Object> waypoint;  ///< The enemy, pick-up or cover that it heads for; none while it wanders.
    Ref<Object> Target;
    InfoPtr myInfo;
    std::vector<Ref<AIWeapon>> weapons;
    Ref<AIWeapon> MyWeapon;
    Ref<ParticleSystem> dummyBullet;  ///< The tracer.
    Ref<Object> muzzel;
    Template defualtHitEffect;
    Template humanHitEffect;
    Ref<AudioSource> audioSource;
    float wanderRadius = 20;       ///< Metres about the roaming centre.
    float wanderTimer = 2;         ///< Seconds between wander goals.
    float DistanceToTarget = 10;   ///< Metres short of an enemy at which it stops.
    float DistanceToWaypoint = 2;  ///< Metres short of any other goal.
    float walkSpeed = 2;           ///< Metres a second.
    float RunSpeed = 5;            ///< Metres a second.
    float turnSpeed = 5;           ///< Share of the remaining turn made in a second.
    /// Degrees between the rig's aim and the body's facing, standing and crouched.
    float OffsetX = 0, OffsetY = 0, OffsetXcrouch = 0, OffsetYcrouch = 0;
    float OffsetXAngle = 0;    ///< Degrees taken off `Turn`; with any other value than 0 the bot never fires.
    float ShootingRange = 40;  ///< Metres.
    float RunningRange = 20;   ///< Metres from its goal beyond which it runs.
    bool aimMode = false, crouchMode = false, fireMode = false, hasTarget = false;
    LayerMask hitMask;
    Ref<MapMarker> mapIcon;
    bool IsAlive = true;
    float Health = 100;
    Ref<AIFlag> aiFlag;
    float maxHealth = 0;
    bool IsCustomTarget = false;  ///< The waypoint is a pick-up or cover of its own choosing.
    LayerMask pickLayer, coverLayer;
    Event<> wasReset;                      ///< Raised once it is hidden and can be placed again.
    Event<const std::string&> wasWounded;  ///< With the name of the attacker, for each hit that it survives.

    /// Has it come down at `landingPoint` when it is next shown.
    void OnSet(Vec3 landingPoint);
    void TakeDamage(const Bramoli::Damage& damage);
    void Pool();
    void SwitchWeapon(int index);
    /// Makes for cover when a second attacker joins in.
    void SetCover(const std::string& killer);
    /// A random place on the navigation mesh, if there is one within `dist` metres of the point drawn.
    static std::optional<Vec3> RandomNavSphere(Vec3 origin, float dist, AreaMask layermask);

private:
    void onEnable() override;
    void onFrame() override;

    void setUp();
    void drawIdentity();
    void showHold();
    void die(const Bramoli::Damage& damage);

    void think();
    void followWaypoint();
    void strafe();
    void wander();
    void checkArrival();
    void dropCustomGoal();
    void measureAngles();
    void turnBody();
    void measureSpeed();
    void feedAnimator();
    void headForNearest(LayerMask layer, float radius);
    Object* nearestItem(LayerMask layer, float radius) const;

    void aimAndFire();
    void pullTrigger();
    void shoot();
    void strike(const RayHit& hit);
    void strikePedestrian(const RayHit& hit);

    Ref<Animator> anim;
    Ref<NavAgent> Agent;
    Ref<Collider> CC;
    Ref<AILookAt> aiLookAt;
    Ref<Object> HandPosition;
    Ref<Object> rangeTarget;  ///< The roaming centre.
    Bramoli::Damage hitDamage;
    int weaponIndex = 0;
    int currentIndex = 0;
    float instantaneousSpeed = 0;
    float Angle = 0, AngleY = 0;  ///< Degrees from the facing to the target, across and up.
    float Turn = 0;               ///< Degrees from the facing to the way of travel.
    float timer = 0;              ///< Seconds; the wander and the strafe share it.
    Vec3 newPos;                  ///< Where it will be in a second.
    Vec3 last_pos;
    Vec3 MoveTarget;
    Vec3 randomPos;       ///< The strafe point.
    bool IsStart = true;  ///< The next showing draws a new identity.
    std::string prevHitMan;
};

}  // namespace umber
