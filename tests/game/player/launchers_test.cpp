/*
 * Runs the weapon and pooling code on simulated time: a fixture builds one object with the pool,
 * the tag finder and the weapon manager, and the tests spawn templates through WeaponSystem, step
 * frames and read back health, flags and pool size. Two derived fixtures add a bullet template
 * with a way to fire it, and a turret of three guns with a way to hold its trigger. The guns take
 * their mode, reserve and first-shot delay from the globals in GlobalConstant, so tests set these
 * before they press fire. A round that needs an owner gets it between its spawn and the next
 * frame.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "game/core/layers.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/player/launchers/camera_effects.h"
#include "game/player/launchers/damage.h"
#include "game/player/launchers/projectiles.h"
#include "game/player/launchers/weapon_controller.h"
#include "game/player/launchers/weapon_launcher.h"
#include "game/player/launchers/weapon_system.h"
#include "game/world/ai/city/status_in_game.h"
#include "support/physics_test.h"

namespace umber {
namespace {

using G = GlobalConstant;

/// Counts the deaths that a target reports.
class Obituary : public Component {
public:
    int deaths = 0;
    // The comparison adds 1 for a death message and 0 for any other, so unrelated messages leave
    // the count alone.
    void onMessage(const Message& message) override { deaths += message.name == "OnDead"; }
};

/// Spawns a brood of pooled copies whenever it is shown, as a chain's link sends the next.
class Brood : public Component {
public:
    Template child;
    void onEnable() override {
        // These spawns run inside the spawn that shows this object, so the pool grows while that
        // outer call is still under way.
        for (int i = 0; i < 20; ++i) WeaponSystem::spawn(child, {}, {});
    }
};

struct Launchers : PhysicsTest {
    /// These are globals of the game's: what a test sets must not reach the next test run in the same process, and what
    /// an earlier one left (a lost match, a dead player, a shield) must not stop these guns.
    Launchers() {
        G::isGameOver = G::isGameSuccess = G::isPause = G::isguide = G::isShiledActive = false;
        G::playerHealth = 100;
    }
    ~Launchers() override {
        G::Mode = modeBefore;
        G::ammoCount = ammoBefore;
        G::isAmmoOut = false;
        G::firtFireTime = firstFireBefore;
    }
    // Member initialisers run before the constructor's body, so these hold the values from before
    // the test, and the destructor puts them back.
    const int modeBefore = G::Mode, ammoBefore = G::ammoCount;
    const float firstFireBefore = G::firtFireTime;
    Object& system = build("Weapon system", [](Object& root) {
        root.add<ObjectPoolManager>();
        root.add<FinderPool>();
        root.add<WeaponSystemManager>();
    });

    // The lambda captures by value because the template is built from later, after this call's
    // arguments are gone. The scale of 2 is there to be told apart from the default when a reused
    // copy is checked.
    static Template pooled(std::string name, float lifeTime, std::function<void(Object&)> extra = {}) {
        return {std::move(name), [=](Object& root) {
                    root.setLocalScale(Vec3(2));
                    root.add<ObjectPool>().LifeTime = lifeTime;
                    // Most callers that want a bare copy pass no extra step, and calling an empty
                    // std::function would throw.
                    if (extra) extra(root);
                }};
    }
};

TEST_F(Launchers, ThePoolMakesASecondCopyWhileTheFirstLivesAndReusesItAfterwards) {
    const Template spark = pooled("Spark", 0.5f);
    Object& first = WeaponSystem::spawn(spark, {1, 0, 0}, {});
    // Spoils the scale on purpose: the reused copy must come back at the template's 2, not at this
    // 5.
    first.setLocalScale(Vec3(5));
    Object& second = WeaponSystem::spawn(spark, {2, 0, 0}, {});
    EXPECT_NE(&first, &second);
    runFor(0.6f);
    EXPECT_FALSE(first.isActive());
    EXPECT_FALSE(first.require<ObjectPool>().Active);

    // The last argument replaces the template's life of 0.5 s for this one use, so the copy must
    // still be there after the 1 s run below.
    Object& again = WeaponSystem::spawn(spark, {3, 0, 0}, {}, 2);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.localScale(), Vec3(2));
    EXPECT_EQ(again.position(), Vec3(3, 0, 0));
    runFor(1);
    EXPECT_TRUE(again.isActive()) << "the new life of 2 s holds";
    // Three spawns but two copies: the third took the first one back instead of adding to the
    // list.
    EXPECT_EQ(system.require<ObjectPoolManager>().usedObject.size(), 2u);
}

// Reusing the nest sets off twenty more spawns before the outer call returns, so that call must
// keep hold of its copy while the list grows under it.
TEST_F(Launchers, ACopyThatSpawnsMoreAsItComesBackIsTheOneReturned) {
    const Template spark = pooled("Spark", 5);
    const Template nest = pooled("Nest", 0.1f, [&](Object& root) { root.add<Brood>().child = spark; });
    Object& first = WeaponSystem::spawn(nest, {1, 0, 0}, {});
    runFor(0.2f);
    ASSERT_FALSE(first.isActive());
    EXPECT_EQ(&WeaponSystem::spawn(nest, {2, 0, 0}, {}), &first);
    // The sparks live 5 s, so none of the first twenty is free at 0.2 s: 1 nest + 20 + 20 sparks
    // make 41.
    EXPECT_EQ(system.require<ObjectPoolManager>().usedObject.size(), 41u);
}

TEST_F(Launchers, AReturnedCopyFliesAgainAsItsTemplateMadeIt) {
    const Template debris = pooled("Debris", 0.2f, [](Object& root) {
        root.add<BoxCollider>(Vec3(0.2f));
        root.add<RigidBody>();
    });
    Object& piece = WeaponSystem::spawn(debris, {0, 10, 0}, {});
    runFor(0.3f);
    // A copy waiting in the pool has its body held kinematic. Reuse has to undo that, or the piece
    // would hang at 10 m instead of falling.
    EXPECT_TRUE(piece.require<RigidBody>().isKinematic());
    EXPECT_EQ(&WeaponSystem::spawn(debris, {0, 10, 0}, {}), &piece);
    EXPECT_FALSE(piece.require<RigidBody>().isKinematic());
    runFor(0.1f);
    EXPECT_LT(piece.position().y, 10);
}

TEST_F(Launchers, TheFinderListsATagFromTheFrameAfterItWasFirstAskedFor) {
    build("Tank", [](Object& root) { root.setTag("Enemy"); });
    // The first question about a tag gets an empty list and has the finder collect it, so callers
    // must be ready for nothing on the first frame.
    EXPECT_TRUE(WeaponSystem::targets("Enemy").empty());
    runFrames();
    EXPECT_EQ(WeaponSystem::targets("Enemy").size(), 1u);
    // With the finder gone the question still has to give an empty list, as may happen while a
    // scene is torn down.
    destroyNow(system);
    EXPECT_TRUE(WeaponSystem::targets("Enemy").empty());
}

TEST_F(Launchers, ATargetDiesOnceAndAPooledOneComesBackWhole) {
    const Template target = pooled("Target", 0, [](Object& root) {
        root.add<DamageManager>().HP = 40;
        root.add<Obituary>();
    });
    Object& barrel = WeaponSystem::spawn(target, {}, {});
    // Damage equal to the hit points is enough to kill: 40 - 40 leaves 0. The pack also carries
    // the owner, which ends up in LatestHit.
    barrel.send(Message("ApplyDamage", DamagePack{.Damage = 40, .Owner = system}));
    EXPECT_EQ(barrel.require<Obituary>().deaths, 1);
    EXPECT_EQ(barrel.require<DamageManager>().LatestHit, &system);
    EXPECT_FALSE(barrel.isActive());
    // A hit on the target already dead must not report a second death.
    barrel.require<DamageManager>().ApplyDamage(10);
    EXPECT_EQ(barrel.require<Obituary>().deaths, 1);

    EXPECT_EQ(&WeaponSystem::spawn(target, {}, {}), &barrel);
    EXPECT_EQ(barrel.require<DamageManager>().HP, 40);
}

TEST_F(Launchers, AJoltShakesTheLensNearItAndDiesAway) {
    CameraEffects::Shake({0, 5, 0}, {});  // nobody to feel it yet
    Object& lens = build("Lens", [](Object& root) { root.add<CameraShaker>(); });
    runFrames();
    auto& shaker = lens.require<CameraShaker>();
    float strongest = 0;
    CameraEffects::Shake({0, 5, 0}, {0, 0, 10});
    // The lens swings back and forth, so a single reading could catch it near its rest; the
    // largest of ten frames is what counts.
    for (int frame = 0; frame < 10; ++frame, runFrames()) strongest = std::max(strongest, length(lens.localPosition()));
    EXPECT_GT(strongest, 0.1f);
    runFor(2);
    EXPECT_LT(length(lens.localPosition()), 0.01f);

    // One metre past the shaker's reach, the same jolt must leave the lens still.
    CameraEffects::Shake({0, 5, 0}, {0, 0, shaker.MaxDistance + 1});
    for (int frame = 0; frame < 10; ++frame, runFrames()) EXPECT_LT(length(lens.localPosition()), 1e-4f);
}

TEST_F(Launchers, ABeamPassesOverItsShooterAndStrikesWhatIsBeyond) {
    Object& shooter = block("Shooter", {0, 1, 1}, Vec3(1));
    Object& drum = block("Drum", {0, 1, 10}, Vec3(1));
    drum.add<DamageManager>();
    const Template spark = pooled("Spark", 1);
    const Template beam{"Beam", [&](Object& root) {
                            root.add<ObjectPool>().LifeTime = 0.2f;
                            auto& ray = root.add<RayShoot>();
                            ray.Damage = 30;
                            ray.Explosion = spark;
                            ray.Trail = root.add<LineRenderer>();
                        }};
    const Ref<Object> fired = WeaponSystem::spawn(beam, {0, 1, 0}, {});
    auto& ray = fired->require<RayShoot>();
    // Set before the first frame, since the beam fires as it starts. The shooter's block spans z
    // 0.5 to 1.5, right across the line, and would stop the beam if it were not known as the
    // owner.
    ray.Owner = shooter;
    runFrames();  // it fires when it starts, once its owner is known
    EXPECT_EQ(drum.require<DamageManager>().HP, 70);
    // The drum is 1 m deep and centred on z = 10, so its near face is at 9.5.
    EXPECT_NEAR(ray.AimPoint.z, 9.5f, 0.01f);
    EXPECT_EQ(fired->require<LineRenderer>().points.back(), ray.AimPoint);
    EXPECT_NE(findByName("Spark"), nullptr);
    runFor(0.3f);
    EXPECT_FALSE(fired->isActive());
}

TEST_F(Launchers, AChainSendsALinkAtEachTargetInFrontUpToItsCount) {
    for (const float x : {-2.f, 0.f, 2.f, 4.f})
        build("Drum", [x](Object& root) {
            root.setTag("Enemy");
            root.setPosition({x, 0, 10});
        });
    build("Behind", [](Object& root) {
        root.setTag("Enemy");
        root.setPosition({0, 0, -10});
    });
    // Asks for the tag a frame ahead, so that the finder's list is filled by the time the chain
    // looks for targets.
    WeaponSystem::targets("Enemy");
    runFrames();
    int links = 0;
    const Template link{"Link", [&links](Object&) { ++links; }};
    build("Chain", [&](Object& root) {
        auto& chain = root.add<ChainDamage>();
        chain.ChainObject = link;
        // All four drums in front are within the 20 m reach, the farthest at about 10.8 m (4
        // across, 10 ahead), so it is this count that holds the links to three.
        chain.NumberChain = 3;
        chain.Distance = 20;
        chain.Direction = 0.5f;
    });
    runFrames();
    EXPECT_EQ(links, 3);
}

struct Bullets : Launchers {
    Template bullet{"Bullet", [](Object& root) {
                        root.setLayer(layers::kProjectile);
                        root.add<SphereCollider>(0.1f);
                        root.add<RigidBody>().setUseGravity(false);
                        // Far longer than the runs in these tests, so a bullet found back in the
                        // pool got there by hitting something and not by running out of time.
                        root.add<ObjectPool>().LifeTime = 5;
                        auto& flight = root.add<MoverBullet>();
                        flight.Speed = flight.SpeedMax = 30;
                        root.add<Kestrel::Damage>().demageToPlayer = 10;
                    }};

    /// From 3 m short of it, flying along +Z.
    Object& fireAt(const Object& victim) { return WeaponSystem::spawn(bullet, victim.position() + Vec3(0, 0, -3), {}); }
};

TEST_F(Bullets, ABulletThatHitsGoesBackToThePoolAndIsReused) {
    Object& wall = block("Wall", {0, 1, 5}, {4, 4, 0.5f});
    wall.setTag("Human");
    Object& shot = fireAt(wall);
    runFor(0.5f);
    EXPECT_FALSE(shot.require<ObjectPool>().Active) << "no StatusInGame on the wall, and the rest of the hit runs";
    EXPECT_EQ(&fireAt(wall), &shot);
}

TEST_F(Bullets, TheShieldKeepsThePlayerWholeAndTheBulletLive) {
    Object& player = block("Player", {0, 1, 5}, {1, 2, 1});
    player.setTag("Player");
    G::isShiledActive = true;
    Object& shot = fireAt(player);
    runFor(0.3f);
    EXPECT_EQ(G::playerHealth, 100);
    EXPECT_TRUE(shot.require<ObjectPool>().Active);

    // The shielded bullet is still live beside the player. Left there, it could strike once the
    // shield is down and spoil the count of 90.
    WeaponSystem::retire(shot);
    G::isShiledActive = false;
    Object& next = fireAt(player);
    runFor(0.3f);
    EXPECT_EQ(G::playerHealth, 90);
    EXPECT_FALSE(next.require<ObjectPool>().Active);
}

TEST_F(Bullets, PeopleAndVehiclesLoseHitPointsByWhatTheyAre) {
    struct Case {
        const char* tag;
        float hp;
    };
    // The full 100 is what an untagged target keeps. A person loses half a point, and a vehicle
    // loses everything to one bullet.
    for (const Case& struck : {Case{"Human", 99.5f}, Case{"Vehicle", 0}, Case{"Untagged", 100}}) {
        Object& target = block(struck.tag, {0, 1, 5}, {2, 2, 0.5f});
        target.setTag(struck.tag);
        auto& status = target.add<StatusInGame>();
        fireAt(target);
        runFor(0.3f);
        EXPECT_EQ(status.hp, struck.hp) << struck.tag;
        // The next target stands on the same spot, so this one has to be gone before the next
        // shot.
        destroyNow(target);
    }
}

TEST_F(Bullets, AnExplosiveRoundHurtsTheTargetsRoundItButNotItsOwner) {
    block("Wall", {0, 1, 5}, {4, 4, 0.5f});
    Object& near = build("Near", [](Object& root) {
        root.add<SphereCollider>(0.3f);
        root.add<DamageManager>();
    });
    near.setPosition({1, 1, 4});
    Object& owner = build("Owner", [](Object& root) {
        root.add<SphereCollider>(0.3f);
        root.add<DamageManager>();
    });
    // The owner mirrors the near target, 1 m to the other side of the flight line and equally far
    // from the blast, so nothing but ownership can spare him. The bullet passes between the two
    // without touching either.
    owner.setPosition({-1, 1, 4});
    Object& far = build("Far", [](Object& root) {
        root.add<SphereCollider>(0.3f);
        root.add<DamageManager>();
    });
    far.setPosition({0, 1, 40});

    Object& shot = fireAt(*findByName("Wall"));
    auto& round = shot.require<Kestrel::Damage>();
    round.Explosive = true;
    round.DamageRadius = 3;
    round.Owner = owner;
    runFor(0.3f);
    // Nothing here sets the round's blast damage, so the 20 points lost are its default.
    EXPECT_EQ(near.require<DamageManager>().HP, 80);
    EXPECT_EQ(near.require<DamageManager>().LatestHit, &owner);
    EXPECT_EQ(owner.require<DamageManager>().HP, 100);
    EXPECT_EQ(far.require<DamageManager>().HP, 100);
}

struct Guns : Launchers {
    Object& turret = build("Turret", [](Object& root) {
        root.add<WeaponController>();
        for (int id = 0; id < 3; ++id) {
            auto& gun = root.addChild("Gun " + std::to_string(id)).add<WeaponLauncher>();
            gun.FireRate = 0.1f;
            // Shells are counted by the growth of the pool's list, and a reused shell would not
            // add to it. A test's holds must therefore end before its first shell is 3 s old.
            gun.Missile = Template("Shell", [](Object& shell) { shell.add<ObjectPool>().LifeTime = 3; });
        }
    });
    WeaponController& slots = turret.require<WeaponController>();
    // Members are set up in the order they are declared, so the turret and its controller come
    // first. The controller must have gathered its launchers by then, or at(0) throws.
    WeaponLauncher& gun = *slots.WeaponLists.at(0);

    /// Holds fire for that long and counts the shells.
    int hold(float seconds) {
        const std::size_t before = system.require<ObjectPoolManager>().usedObject.size();
        // Presses first and steps a frame after, so hold(kFrame) is exactly one press.
        for (float held = 0; held < seconds; held += kFrame) {
            slots.LaunchWeapon();
            runFrames();
        }
        return int(system.require<ObjectPoolManager>().usedObject.size() - before);
    }
};

TEST_F(Guns, APlayerGunFiresAfterItsDelayAndThenEveryTwoFireRates) {
    G::ammoCount = 100;
    runFrames();
    EXPECT_EQ(hold(0.78f), 0);
    // This hold spans 0.78 s to 1.68 s. Shots fall at 0.8 and then at 1.0, 1.2, 1.4 and 1.6 s,
    // each later by one more frame, which makes five.
    EXPECT_EQ(hold(0.9f), 5);  // 0.8 s, then a shot every 0.2 s and a frame
    EXPECT_EQ(G::ammoCount, 95);
    G::firtFireTime = 0.8f;
    EXPECT_EQ(hold(0.7f), 0);

    G::Mode = 3;
    // The delay is wound back to its full length, yet in this mode the first press fires.
    G::firtFireTime = 0.8f;
    EXPECT_EQ(hold(kFrame), 1);
}

TEST_F(Guns, TheLastRoundOfTheReserveGoesAndThenTheHudIsAskedForMore) {
    G::ammoCount = 1;
    G::Mode = 3;
    runFor(0.2f);
    EXPECT_EQ(hold(kFrame), 1);
    EXPECT_EQ(G::ammoCount, 0);
    // The shot that empties the reserve does not raise the flag; the next press, which finds
    // nothing to fire, does.
    EXPECT_FALSE(G::isAmmoOut);
    EXPECT_EQ(hold(kFrame), 0);
    EXPECT_TRUE(G::isAmmoOut);
}

TEST_F(Guns, AnEmptyClipReloadsInItsOwnTime) {
    G::ammoCount = 100;
    G::Mode = 3;
    gun.AmmoMax = gun.Ammo = 2;
    runFor(0.2f);
    // At a shot every 0.2 s a full second would give about five shells. The clip of 2 stops it,
    // and the reload is still running when the hold ends.
    EXPECT_EQ(hold(1), 2);
    EXPECT_TRUE(gun.Reloading);
    EXPECT_TRUE(G::isReloadingTime);
    runFor(0.3f);
    EXPECT_FALSE(gun.Reloading);
    EXPECT_EQ(gun.Ammo, 2);
}

TEST_F(Guns, ASwitchedOffGunStaysSilent) {
    G::ammoCount = 100;
    G::Mode = 3;
    runFor(0.2f);
    gun.setEnabled(false);
    // The trigger is pulled through the controller, which still has this gun selected, so a
    // disabled gun must refuse the press itself.
    EXPECT_EQ(hold(0.5f), 0);
    gun.setEnabled(true);
    EXPECT_EQ(hold(kFrame), 1);
}

TEST_F(Guns, SwitchingCyclesTheOwnedGunsAndSkipsWhatIsMissing) {
    Data::Instance().SetPurchaseGunsList({2, 5, 7});
    // The turret starts on slot 0, which is not owned, and the first switch lands on 5, the second
    // entry, rather than on 2. From there it goes to 7 and wraps round to 2.
    const std::vector<int> expected{5, 7, 2, 5};
    for (const int id : expected) {
        slots.SwitchWeapon();
        EXPECT_EQ(slots.CurrentWeapon, id);
        EXPECT_EQ(G::CurrrentGun, id);
    }
    runFrames();  // ids 5 and 7 have no launcher
    EXPECT_EQ(slots.GetCurrentWeapon(), nullptr);
    slots.LaunchWeapon(9);
    EXPECT_EQ(slots.CurrentWeapon, 9);

    // With no guns owned there is nothing to cycle through, and the selection stays as it was.
    Data::Instance().SetPurchaseGunsList({});
    slots.SwitchWeapon();
    runFrames();
    EXPECT_EQ(slots.CurrentWeapon, 9);
}

TEST_F(Guns, AnAiGunHurtsThePlayerOnFootOrOnABikeButNotInACarNorBehindHisShield) {
    Object& player = build("Player", [](Object& root) { root.addChild("Chest"); });
    gun.isAIWeapon = true;
    gun.AITargetFinder = player;
    runFrames();
    struct Case {
        bool onVehicle, onBike, shielded;
        float health;
    };
    // Riding a bike sets both flags, while a car sets onVehicle alone. That is why the second case
    // keeps its 100 and the third loses half a point.
    for (const Case& ride : {Case{false, false, false, 99.5f}, Case{true, false, false, 100},
                             Case{true, true, false, 99.5f}, Case{false, false, true, 100}}) {
        G::playerHealth = 100;
        G::isOnVehicle = ride.onVehicle;
        G::isOnBike = ride.onBike;
        G::isShiledActive = ride.shielded;
        // Outlasts the 0.2 s between shots, so the gun is ready again for each case.
        runFor(0.3f);
        slots.LaunchWeapon(0);
        // Read straight after the shot with no frame run: an AI gun takes the health at once,
        // without waiting for a shell to arrive.
        EXPECT_EQ(G::playerHealth, ride.health) << ride.onVehicle << ride.onBike << ride.shielded;
    }
    G::isShiledActive = false;
}

}  // namespace
}  // namespace umber
