/*
 * Checks how people in the city are hurt, die, get counted and fight back. The fixture sets up a
 * tagged player, a hidden host for the GameController and a money bag that counts how often it is
 * dropped. Most tests build a person or a gang, call the trigger or collision handlers directly
 * with a tagged collider, and then read health, role and flags. Time is run only where frames or
 * delays matter, as with death, clearing away the body and gunfire. The player's health and attack
 * state are globals, so the constructor resets them for each test.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/player/launchers/weapon_system.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/city/creatures.h"
#include "game/world/ai/city/gangs.h"
#include "game/world/ai/city/status_in_game.h"
#include "game/world/missions/guide_text.h"
#include "game/world/missions/mission_events.h"
#include "game/world/missions/mission_utilities.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using G = GlobalConstant;

struct CityPeople : EngineTest {
    Object& player = Object::create("Player");
    int bags = 0;
    // Each bag made from this template adds one to bags, so the tests can count drops without
    // searching the scene. The callback holds this, so the template must not be used after the
    // fixture is gone.
    Template moneyBag{"MoneyBag", [this](Object&) { ++bags; }};

    CityPeople() {
        Object& hostObject = Object::create("Host");
        hostObject.hide();
        GameController::Instance = hostObject.add<GameController>();
        GameController::Instance->MainPlayer = player;
        player.setTag("Player");
        G::isAttack = G::isGameOver = false;
        G::playerHealth = 100;
    }
    // With pooled set, a dead person is hidden and restored for another life. Without it the
    // object is destroyed, and references to it must not be used after that.
    Object& addPerson(CharacterAction role, bool pooled) {
        return build("Person", [&](Object& root) {
            root.add<RigidBody>(70);
            root.add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f);
            root.add<StatusInGame>();
            auto& brain = root.add<AICharacterControl>();
            brain.charaterAction = role;
            brain.moneyBag = moneyBag;
            brain.playerRoot = root.addChild("Figure");
            if (pooled) root.add<DestroySceneObject>().human = true;
        });
    }
    // The tag is what tells a kick from a punch, so one small trigger sphere can stand for every
    // kind of blow.
    static Object& addFist(std::string tag) {
        return build("Fist", [&](Object& root) {
            root.setTag(tag);
            root.add<SphereCollider>(0.2f).setTrigger(true);
        });
    }
};

TEST_F(CityPeople, ABeatenPasserByDiesOnceAndComesBackWhole) {
    Object& person = addPerson(CharacterAction::Runner, true);
    auto& brain = person.require<AICharacterControl>();
    auto& status = person.require<StatusInGame>();
    Object& fist = addFist("fightingOrgan");
    G::isAttack = true;
    // A punch costs 5 points: nineteen take 100 down to 5, and the twentieth, below, kills.
    for (int punch = 0; punch < 19; ++punch) brain.onTriggerEnter(fist.require<Collider>());
    EXPECT_EQ(status.hp, 5);
    EXPECT_TRUE(brain.isAttack);  // A runner who is hit runs.
    brain.onTriggerEnter(fist.require<Collider>());
    runFrames();
    EXPECT_EQ(bags, 1);
    EXPECT_FALSE(brain.isEnabled());

    // More punches on the body neither drop more money nor kill him again, and a pending calm-down does nothing.
    for (int punch = 0; punch < 5; ++punch) brain.onTriggerEnter(fist.require<Collider>());
    brain.MoveControlAfterAttack();
    runFor(1);
    EXPECT_EQ(bags, 1);
    EXPECT_TRUE(brain.isAttack);

    // With the second already run, this makes 5.1 s since the death, just past the time a body is
    // left lying.
    runFor(4.1f);
    EXPECT_FALSE(person.isActive());  // Back in the pool.
    EXPECT_EQ(status.hp, 100);
    EXPECT_EQ(brain.charaterAction, CharacterAction::Runner);
    person.show();
    // Setting the health directly is enough, since death is noticed while frames run and needs no
    // blow. The second bag shows that the guard against dying twice was lifted when he came back.
    status.hp = 0;
    runFrames();
    EXPECT_EQ(bags, 2);  // A new life, a new death.
}

TEST_F(CityPeople, MissionGangstersAreCountedByTheirWavesAndPointAndThenGone) {
    Object& point = build("Point", [](Object& root) { root.add<GuideText>().setEnabled(false); });
    // The point asks for two kills but the gang has three members, so the third tests what happens
    // once the count is used up.
    point.require<GuideText>().totalEnemyHaveToKill = 2;
    int tasksDone = 0;
    DelegatesHandler::TaskDone.add(point.require<GuideText>(), [&] { ++tasksDone; });
    Object& gang = point.addChild("Waves");
    auto& waves = gang.add<EnemyWaves>();
    waves.guideText = point;
    std::vector<Ref<Object>> gangsters;
    for (int i = 0; i < 3; ++i) {
        Object& gangster = addPerson(CharacterAction::Fighter, false);
        gangster.setParent(&gang);
        gangster.require<AICharacterControl>().isBatGangster = true;
        gangsters.emplace_back(gangster);
    }
    waves.enemies = gangsters;
    waves.enemiesWaves = {{1}, {2}};
    runFrames();

    // Zero health kills in the first frames, and the kick then lands on the body. The exact counts
    // below therefore also show that hitting a dead gangster does not count him again.
    const auto kill = [&](Object& gangster) {
        gangster.require<StatusInGame>().hp = 0;
        runFrames();
        gangster.require<AICharacterControl>().onTriggerEnter(addFist("Kick").require<Collider>());
        runFrames();
    };
    kill(*gangsters[0]);
    EXPECT_EQ(waves.WaveKillCount, 1);
    EXPECT_EQ(point.require<GuideText>().totalEnemyHaveToKill, 1);
    EXPECT_EQ(tasksDone, 0);
    // The dead gangster is taken out of the gang's object at once, though the body itself stays
    // for some seconds. This has to be read before the body is destroyed.
    EXPECT_EQ(gangsters[0]->parent(), nullptr);
    kill(*gangsters[1]);
    EXPECT_EQ(tasksDone, 1) << "the point's last kill ends its task";
    kill(*gangsters[2]);
    EXPECT_EQ(waves.WaveKillCount, 3);
    EXPECT_EQ(tasksDone, 1) << "a kill beyond the count ends nothing again";
    runFor(5.1f);
    // These people were built without the pool, so their bodies are destroyed and not merely
    // hidden. The three bags match the three deaths.
    EXPECT_EQ(findByName("Person"), nullptr);
    EXPECT_EQ(bags, 3);
}

TEST_F(CityPeople, ACarHitIsBigOnlyWithBloodAndTheWeaponPool) {
    Object& car = build("Car", [](Object& root) {
        root.setTag("Vehicle");
        root.add<BoxCollider>(Vec3(2));
        root.add<AIVehicle>().vehicleStatus = VehicleStatus::AI;
    });
    Object& pools = build("WeaponSystem", [](Object& root) { root.add<ObjectPoolManager>(); });
    // Builds a fresh person for each case, so a hit from one case cannot carry over into the next.
    // The collision is passed straight to the handler, and no physics has to run.
    const auto bumped = [&](bool withBlood, bool withPool) {
        Object& person = addPerson(CharacterAction::Runner, false);
        auto& brain = person.require<AICharacterControl>();
        // Any template will do for the blood, as the test only needs one to be set. The money bag
        // is at hand, and bags is not checked here.
        if (withBlood) brain.blood = moneyBag;
        WeaponSystem::Pool = withPool ? pools.get<ObjectPoolManager>() : nullptr;
        brain.onCollisionEnter({car.require<Collider>(), car, nullptr, person.require<Collider>(), {}, {}, {}});
        // The flag is copied out first because brain refers to a component of the person destroyed
        // on the next line.
        const bool big = brain.isBigHit;
        destroyNow(person);
        return big;
    };
    EXPECT_TRUE(bumped(true, true));
    EXPECT_FALSE(bumped(false, true));
    EXPECT_FALSE(bumped(true, false));
    // Pool is static and would outlast this test, so it is cleared before the object it was taken
    // from goes.
    WeaponSystem::Pool = nullptr;
}

TEST_F(CityPeople, KicksAndFistsHurtByTheirKind) {
    Object& person = addPerson(CharacterAction::Dancer, false);
    auto& brain = person.require<AICharacterControl>();
    auto& status = person.require<StatusInGame>();
    brain.onTriggerEnter(addFist("Kick").require<Collider>());
    // A kick costs 40, from 100 to 60, and a random kick 15, from 60 to 45.
    EXPECT_EQ(status.hp, 60);
    EXPECT_TRUE(brain.isBigHit);
    brain.onTriggerEnter(addFist("RandomKick").require<Collider>());
    EXPECT_EQ(status.hp, 45);
    brain.onTriggerEnter(addFist("fightingOrgan").require<Collider>());
    EXPECT_EQ(status.hp, 45);  // A fist counts only while the player is attacking.
    G::isAttack = true;
    brain.onTriggerEnter(addFist("fightingOrgan").require<Collider>());
    EXPECT_EQ(brain.charaterAction, CharacterAction::Fighter);  // A dancer who is hit fights back.
    EXPECT_TRUE(G::isEnemyFight);
}

TEST_F(CityPeople, AnActivatorWakesTheGangThatIsStillThere) {
    Object& yard = build("Yard", [](Object& root) {
        root.add<SphereCollider>(10).setTrigger(true);
        root.add<EnemyActivater>();
    });
    auto& activator = yard.require<EnemyActivater>();
    Object& survivor = addPerson(CharacterAction::Fighter, false);
    Object& beaten = addPerson(CharacterAction::Fighter, false);
    survivor.hide();
    activator.nearObjController = {survivor.require<AICharacterControl>(), beaten.require<AICharacterControl>()};
    // He is destroyed after being listed, so the activator holds an entry whose object is gone. It
    // has to pass over that entry and still wake the survivor.
    destroyNow(beaten);

    Object& car = build("Car", [](Object& root) {
        root.setTag("Vehicle");
        root.add<BoxCollider>(Vec3(2));
        root.add<AIVehicle>().vehicleStatus = VehicleStatus::Player;
    });
    // The same gang is entered twice, first by car and then on foot. The first visit sets
    // activeEnemy without showing anyone, and that must not stop the second from bringing them out
    // and changing their role.
    activator.onTriggerEnter(car.require<Collider>());
    auto& gangster = survivor.require<AICharacterControl>();
    EXPECT_TRUE(gangster.activeEnemy);
    EXPECT_FALSE(survivor.isActive());  // Driving in wakes them where they are.
    EXPECT_EQ(gangster.charaterAction, CharacterAction::Fighter);

    // The fixture's player is a bare object with a tag, so he needs a collider before he can enter
    // a trigger.
    player.add<BoxCollider>(Vec3(1));
    activator.onTriggerEnter(player.require<Collider>());
    EXPECT_TRUE(survivor.isActive());
    EXPECT_EQ(gangster.charaterAction, CharacterAction::PoliceManStatic);
}

TEST_F(CityPeople, GunnersShootInSpellsAndTheLaserAlwaysLands) {
    Object& gangster = addPerson(CharacterAction::PoliceManStatic, false);
    auto& brain = gangster.require<AICharacterControl>();
    auto& laser = build("Laser", [&](Object& root) {
                      auto& gun = root.add<GunShotAndLaserContoller>();
                      gun.parent = brain;
                      gun.fireRate = 0.5f;
                      // The long reloadTime keeps the laser firing for the whole test, so no pause
                      // upsets the count of hits.
                      gun.reloadTime = 100;
                      gun.startPos = root;
                  }).require<GunShotAndLaserContoller>();
    runFor(2);
    EXPECT_EQ(G::playerHealth, 100);  // Not woken yet.
    brain.activeEnemy = true;
    // Four intervals of 0.5 s make 2 s. The extra 0.05 s keeps the fourth shot from depending on
    // the very last frame.
    runFor(2.05f);
    EXPECT_NEAR(G::playerHealth, 100 - 4 * laser.demage, 1e-3f);  // No wall or miss saves him.

    int shots = 0;
    auto& minigun = build("Minigun", [&](Object& root) {
                        auto& gun = root.add<MiniGunController>();
                        gun.parent = brain;
                        gun.bullet = Template("Bullet", [&](Object& bullet) { bullet.add<SphereCollider>(0.1f); });
                        gun.spawnPoint = root;
                        gun.fireRate = 0.1f;
                        gun.reloadTime = 1;
                    }).require<MiniGunController>();
    // The laser would otherwise go on hurting the player while the minigun is tested.
    laser.setEnabled(false);
    runFrames();
    const auto countShots = [&] {
        shots = 0;
        // A bullet in flight is an active object, so counting active ones gives the shots fired so
        // far, as long as none has been put away yet.
        for (const Ref<Object>& bullet : minigun.genBullets) shots += bullet->isActive();
    };
    runFor(0.95f);
    countShots();
    // At 0.1 s a shot, nine intervals fit into 0.95 s. Asking for eight leaves room for frames
    // that do not fall exactly on the interval.
    EXPECT_GE(shots, 8);
    EXPECT_TRUE(minigun.genBullets.size() == std::size_t(MiniGunController::kBulletCount));
    runFor(0.2f);
    // With reloadTime at 1, the gun is still in its first spell at 0.95 s and reloading by 1.15 s.
    // The 2.1 s that follow are enough for the reload to end.
    EXPECT_TRUE(minigun.isReloading);
    runFor(2.1f);
    EXPECT_FALSE(minigun.isReloading);
}

TEST_F(CityPeople, ADogWithNoRoundStaysPut) {
    Object& dog = build("Dog", [](Object& root) {
        root.setPosition({3, 0, 4});
        root.add<CompanianDogController>();
    });
    runFor(1);
    // The dog starts away from the origin, so a jump to a zero position would show as well. The
    // comparison is exact because he must not move at all.
    EXPECT_EQ(dog.position(), Vec3(3, 0, 4));
}

}  // namespace
}  // namespace umber
