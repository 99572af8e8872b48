#include "content/templates/pick_ups.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/widgets/message_box.h"
#include "game/player/camera/player_camera.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/core/layers.h"
#include "game/player/gadgets/glider_controller.h"
#include "game/player/gadgets/rope_throw_controller.h"
#include "game/player/gadgets/stealth_and_swimming.h"
#include "game/player/health/going_to_die.h"
#include "game/player/health/health_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/inventery_button.h"
#include "game/player/hud/screen_indicator.h"
#include "game/vehicles/boarding/bike_components.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/bike_control.h"
#include "game/vehicles/driving/helicopter.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/status_in_game.h"
#include "game/world/match_test.h"

namespace umber {
namespace {

/// The story's open city, with its vehicles and the player's gadgets.
class InTheCity : public MatchTest {
protected:
    void SetUp() override { startMatch(0, "City"); }
    Object& player() const { return *host().MainPlayer; }
};

TEST_F(InTheCity, DyingAboardTheHelicopterDropsHimOutOfItAndTheRevivedPlayerIsOnFoot) {
    auto& heli = *findFirst<HelicopterController>();
    HelicopterController::Instance = heli;
    player().require<DriveVehicle>().OnHelicopter();
    ASSERT_TRUE(runUntil([&] { return GlobalConstant::isOnVehicle && !heli.IsOnGround(); }, 15));

    GlobalConstant::playerHealth = 0;
    runFor(2);
    EXPECT_FALSE(player().isInside(heli.object()));
    EXPECT_FALSE(heli.IsControl) << "with nobody at the controls it comes down by itself";
    EXPECT_EQ(host().currentControl, MainControls::Player);
    EXPECT_FALSE(GlobalConstant::isOnVehicle);

    player().require<HealthController>().RecoverPlayer();
    runFor(1);
    EXPECT_FALSE(player().isInside(heli.object()));
    EXPECT_EQ(player().require<DriveVehicle>().Control, TriggerType::None);
}

TEST_F(InTheCity, DyingOnABikeDropsHimOffIt) {
    Object& handle = *findByName("SportsBikeHandle");
    Object& bike = handle.root();
    auto& drive = player().require<DriveVehicle>();
    GameControl::driving = true;
    drive.OnTrigger(handle.require<Collider>());
    ASSERT_TRUE(runUntil([&] { return drive.playerBikeStatus == PlayerBikeStatus::Sit; }, 10));

    GlobalConstant::playerHealth = 0;
    runFor(2);
    EXPECT_FALSE(player().isInside(bike));
    EXPECT_EQ(drive.playerBikeStatus, PlayerBikeStatus::Idle);
    EXPECT_EQ(host().currentControl, MainControls::Player);
    EXPECT_FALSE(GlobalConstant::isOnVehicle || GlobalConstant::isOnBike);

    player().require<HealthController>().RecoverPlayer();
    runFor(1);
    EXPECT_FALSE(player().isInside(bike));
    EXPECT_FALSE(player().require<RigidBody>().isKinematic()) << "on his own feet again";
}

TEST_F(InTheCity, DyingOnTheWayIntoACarCallsTheBoardingOff) {
    Object& handle = *findByName("SedanHandle");
    Object& car = handle.root();
    auto& drive = player().require<DriveVehicle>();
    GameControl::driving = true;
    drive.OnTrigger(handle.require<Collider>());
    ASSERT_TRUE(runUntil([&] { return drive.playerCarStatus == PlayerCarStatus::inCar; }, 10));

    GlobalConstant::playerHealth = 0;
    runFor(2);
    EXPECT_FALSE(player().isInside(car));
    EXPECT_FALSE(drive.gettingOnCar);
    EXPECT_EQ(host().currentControl, MainControls::Player);

    player().require<HealthController>().RecoverPlayer();
    runFor(1);
    EXPECT_FALSE(player().isInside(car));
    EXPECT_EQ(drive.playerCarStatus, PlayerCarStatus::Idle);
}

TEST_F(InTheCity, EveryPowerThatTheBreakOffersIsSpentByAGadgetButton) {
    const std::vector<GliderController::ControlItems>& buttons = GliderController::Instance->controls;
    for (const Power& power : InventoryManager::Instance->data.Powers)
        EXPECT_TRUE(std::ranges::any_of(buttons, [&](const auto& item) { return item.Power == power.Type; }))
            << power.Name << " would be paid and never used";
}

TEST_F(InTheCity, TheGetInButtonLooksLockedUntilAPressWouldWork) {
    GameControl& input = *GameControl::manager;
    input.GetOutVehicle();
    player().setPosition(findByName("SedanHandle")->position());
    runFor(0.5f);
    const auto& button = findByName("btnGetIn")->require<ui::Button>();
    ASSERT_TRUE(input.getInVehicle->isActiveInScene());
    EXPECT_FALSE(button.isInteractable()) << "just out, a press is still ignored";
    runFor(3);
    EXPECT_TRUE(button.isInteractable());
    input.GetInVehicle();
    EXPECT_TRUE(GameControl::driving);
}

// The sea ends the match for the car that he drives without killing him, so the revive finds him in his seat: he
// stays in it as a driver, with his own legs, body and capsule off, rather than shoving the car from inside.
TEST_F(InTheCity, RevivedInTheCarThatWentIntoTheSeaHeKeepsHisSeat) {
    Object& handle = *findByName("SedanHandle");
    Object& car = handle.root();
    auto& drive = player().require<DriveVehicle>();
    GameControl::driving = true;
    drive.OnTrigger(handle.require<Collider>());
    ASSERT_TRUE(runUntil([&] { return drive.playerCarStatus == PlayerCarStatus::Sit; }, 10));
    GlobalConstant::isGameOver = true;
    ASSERT_TRUE(runUntil([] { return GameUI::Instance->panels.revive->isActiveInScene(); }, 3));
    GameUI::Instance->panels.revive->require<Velmora::GoingToDie>().ResetPlayer();
    runFor(1);
    EXPECT_TRUE(player().isInside(car));
    EXPECT_EQ(host().currentControl, MainControls::Car);
    EXPECT_FALSE(player().require<ThirdPersonUserControl>().isEnabled());
    EXPECT_FALSE(player().require<ThirdPersonCharacter>().isEnabled());
    EXPECT_FALSE(player().require<CapsuleCollider>().isEnabled());
    EXPECT_TRUE(player().require<RigidBody>().isKinematic());

    GameControl::driving = false;
    ASSERT_TRUE(runUntil([&] { return drive.playerCarStatus == PlayerCarStatus::Idle; }, 10));
    EXPECT_TRUE(player().require<ThirdPersonUserControl>().isEnabled()) << "out of the car he walks again";
    EXPECT_TRUE(player().require<CapsuleCollider>().isEnabled());
}

TEST_F(InTheCity, TakingACarFromASkateboardPutsTheBoardAway) {
    GliderController::Instance->ActiveControl(1);
    ASSERT_TRUE(runUntil([] { return GlobalConstant::isSkating; }, 3));
    Object& handle = *findByName("SedanHandle");
    auto& drive = player().require<DriveVehicle>();
    GameControl::driving = true;
    drive.OnTrigger(handle.require<Collider>());
    ASSERT_TRUE(runUntil([&] { return drive.playerCarStatus == PlayerCarStatus::Sit; }, 10));
    EXPECT_FALSE(GlobalConstant::isSkating);

    GameControl::driving = false;
    ASSERT_TRUE(runUntil([&] { return drive.playerCarStatus == PlayerCarStatus::Idle; }, 10));
    EXPECT_TRUE(player().require<ThirdPersonUserControl>().isEnabled());
    EXPECT_FALSE(GliderController::Instance->isControlActive) << "nothing but his own legs move him";
}

TEST_F(InTheCity, TheWeaponIconShowsWhatIsInHandWhenASwitchComesTooSoon) {
    const auto slot = [](bool fists) -> InventeryButton& {
        for (const Ref<InventeryButton>& button : findAll<InventeryButton>(Search::WithInactive))
            if (button->IsMeele == fists && (fists || button->index == 0)) return *button;
        throw std::runtime_error("no such slot");
    };
    runFor(2.1f);
    const ui::Sprite& icon = GameUI::Instance->ivCurrentIcon->sprite;
    const ui::Sprite fists = icon;
    slot(false).OnClick();
    runFor(0.5f);
    const ui::Sprite rifle(InventoryManager::Instance->weaponWithId(0)->Icon);
    ASSERT_TRUE(icon == rifle);

    slot(true).OnClick();
    runFor(0.1f);
    EXPECT_TRUE(GlobalConstant::isShootControlOn) << "the guard on switching has not run out";
    EXPECT_TRUE(icon == rifle);

    runFor(2);
    slot(true).OnClick();
    runFor(1);
    EXPECT_FALSE(GlobalConstant::isShootControlOn);
    EXPECT_TRUE(icon == fists);
}

// The gun writes its clip with the slash after it, and the counter reads as one: "30/84", not "30//84".
TEST_F(InTheCity, TheAmmoCounterReadsTheClipOverTheReserve) {
    for (const Ref<InventeryButton>& button : findAll<InventeryButton>(Search::WithInactive))
        if (!button->IsMeele && button->index == 0) button->OnClick();
    runFor(2.5f);
    std::string shown;
    for (const Ref<ui::Label>& label : findByName("btnWeapons")->getAllInChildren<ui::Label>()) shown += label->text();
    EXPECT_EQ(shown, GameUI::Instance->panels.clipText->text() + GameUI::Instance->panels.AmmoText->text());
    EXPECT_THAT(shown, testing::MatchesRegex("[0-9]+/[0-9]+"));
}

TEST_F(InTheCity, AHitShowsTheArrowOfItsSideForThreeSeconds) {
    runFor(1);
    const Object& view = PlayerCamera::Instance->object();
    Object& gunman = Object::create("Gunman");
    const auto shown = [] {
        std::vector<std::string> names;
        for (const auto& side : Bramoli::ScreenIndicator::Instance->indicators)
            if (side.screenImage->isActiveInScene()) names.push_back(side.name);
        return names;
    };
    const auto hitFrom = [&](Vec3 direction) {
        gunman.setPosition(view.position() + view.rotation() * direction * 10.f);
        player().require<HealthController>().TakeDamage({.value = 20, .enemy = gunman});
        runFrames();
    };
    hitFrom(normalized(Vec3(1, 0, 0.6f)));
    EXPECT_EQ(shown(), std::vector<std::string>{"Right"});
    runFor(1.5f);
    hitFrom(normalized(Vec3(-0.3f, 0, -1)));
    EXPECT_EQ(shown(), std::vector<std::string>{"Back"}) << "the later hit takes the place of the first";
    runFor(2);
    hitFrom(Vec3(0, 0, 1));
    EXPECT_EQ(shown(), std::vector<std::string>{"Back"}) << "a hit from ahead needs no arrow";
    runFor(1.2f);
    EXPECT_TRUE(shown().empty());
}

TEST_F(InTheCity, TheCameraLooksDownOnHimWhereHeFallsAndNotThroughTheScope) {
    runFor(1);
    PlayerCamera::Instance->weaponFOV = 14;
    GlobalConstant::isAim = true;
    runFor(1);
    ASSERT_TRUE(PlayerCamera::Instance->scope->isActiveInScene());
    GlobalConstant::playerHealth = 0;
    runFor(1.4f);
    const Object& model = *player().require<ThirdPersonUserControl>().currentPlayer;
    const Camera& camera = *Camera::main();
    for (const char* bone : {"mixamorig:Head", "mixamorig:Hips", "mixamorig:LeftFoot"}) {
        const Vec3 seen = camera.worldToViewport(model.findDescendant(bone)->position());
        EXPECT_GT(seen.z, 0) << bone;
        // Above the row of packs and gauges along the foot of the screen.
        EXPECT_GT(seen.y, 0.25f) << bone;
        EXPECT_LT(seen.y, 0.9f) << bone;
        EXPECT_GT(seen.x, 0.2f) << bone;
        EXPECT_LT(seen.x, 0.8f) << bone;
    }
    EXPECT_FALSE(PlayerCamera::Instance->scope->isActiveInScene());
    GlobalConstant::isAim = false;
}

TEST_F(InTheCity, ADeadPlayerNeitherFightsNorDrawsAGun) {
    runFor(1);
    GlobalConstant::playerHealth = 0;
    runFor(0.5f);
    const Quat lying = player().rotation();
    for (const char* blow : {"punch", "kick"}) {
        input::holdButton(blow);
        runFor(0.3f);
        input::releaseButton(blow);
        EXPECT_FALSE(GlobalConstant::isAttack) << blow;
    }
    EXPECT_TRUE(player().rotation() == lying) << "his body stays as it fell";
    runFor(2);
    player().require<ThirdPersonUserControl>().SwitchInventory(0, false);
    runFor(1);
    EXPECT_FALSE(GlobalConstant::isShootControlOn);
}

// A revived player who then drowns or is punched down has no killer: the one who shot him the time before must not be
// credited again, named in the feed, or followed by the camera.
TEST_F(InTheCity, ADeathAfterARevivePutsNoBlameOnTheLastLifesKiller) {
    runFor(1);
    auto& health = player().require<HealthController>();
    Object& gunman = Object::create("Gunman");
    const auto raider = std::make_shared<Info>(Info{.name = "Raider"});
    health.TakeDamage({.value = 2000, .info = raider, .enemy = gunman});
    runFor(2);
    ASSERT_EQ(raider->Kill, 1);
    health.RecoverPlayer();
    runFor(1);

    GlobalConstant::playerHealth = 0;
    runFor(0.5f);
    EXPECT_TRUE(health.isDead);
    EXPECT_EQ(raider->Kill, 1);
    EXPECT_FALSE(health.Hit.has_value());
}

TEST_F(InTheCity, PacksAreNeitherSpentOnNorOfferedToADeadPlayer) {
    GameUI& hud = *GameUI::Instance;
    StatsManager::SetHealthPack(1);
    GlobalConstant::playerHealth = 10;
    hud.OnHealthPack();
    runFrames();
    ASSERT_EQ(StatsManager::HealthPack(), 0);
    GlobalConstant::playerHealth = 0;  // a fist that the heal's shield does not stop
    runFor(0.5f);
    EXPECT_LE(GlobalConstant::playerHealth, 0) << "the heal under way does not raise the dead";

    StatsManager::SetHealthPack(2);
    StatsManager::SetShieldPack(2);
    StatsManager::SetEnergyPack(2);
    runFor(3);
    hud.OnHealthPack();
    hud.OnShieldPack();
    hud.OnEnergyPack();
    runFrames();
    EXPECT_EQ(StatsManager::HealthPack(), 2);
    EXPECT_EQ(StatsManager::ShieldPack(), 2);
    EXPECT_EQ(StatsManager::EnergyPack(), 2);
    EXPECT_FALSE(hud.Message->object().isActiveInScene()) << "no offer of more";
    EXPECT_FALSE(hud.healthBtnPopuper->isActiveInScene());
    EXPECT_FALSE(hud.shieldBtnPopuper->isActiveInScene());
}

// The walker's velocity is written every step, which pushes as hard as it takes: walking into a parked car slid it
// along the kerb ten metres in twenty seconds, whichever of the two kinds of car physics it had.
TEST_F(InTheCity, WalkingIntoAParkedCarDoesNotShoveIt) {
    for (const char* name : {"SedanHandle", "HatchbackHandle"}) {
        SCOPED_TRACE(name);
        Object& car = findByName(name)->root();
        const Vec3 forward = Camera::main()->object().forward();
        const Vec3 ahead = normalized(Vec3(forward.x, 0, forward.z));
        player().setPosition(car.position() - ahead * 3.5f + kUp * 0.1f);
        runFor(1);
        const Vec3 before = car.position();
        input::setAxis("Vertical", 1);
        runFor(20);
        input::setAxis("Vertical", 0);
        EXPECT_LT(length(car.position() - before), 0.05f);
        EXPECT_LT(length(player().position() - car.position()), 3.f) << "he should have walked up to it";
    }
}

// The flight is a straight line, set through whatever is on it: a wall that the camera sees over a rise would have had
// him carried through the ground, and a pause on the way left him under it.
TEST_F(InTheCity, TheRopeGoesOnlyToAWallWithNothingOnTheWayToIt) {
    auto& rope = player().require<RopeThrowController>();
    ASSERT_TRUE(rope.cam);
    const Vec3 high{0, 400, 0};
    Object& wall = Object::create("TestWall");
    wall.setLayer(layers::kBuilding);
    wall.setPosition(high + Vec3(0, 0, 20));
    wall.add<BoxCollider>(Vec3(30, 30, 1));
    for (const bool risen : {true, false}) {
        SCOPED_TRACE(risen ? "a rise on the way" : "nothing on the way");
        Object& rise = Object::create("TestRise");
        rise.setPosition(high + Vec3(0, risen ? 0 : -50, 10));
        rise.add<BoxCollider>(Vec3(6, 4, 1));
        runFor(0.1f);
        // He stands below the top of the rise; the camera looks over it at the wall.
        player().setPosition(high);
        if (auto* body = player().get<RigidBody>()) body->setVelocity({});
        rope.cam->setPose(high + Vec3(0, 5, -3), lookRotation(normalized(Vec3(0, 3, 20) - Vec3(0, 5, -3))));
        rope.ThrowRope();
        runFor(0.5f);
        EXPECT_EQ(GlobalConstant::isFlying || GlobalConstant::onThaWall, !risen);
        rope.JumpToGround();
        destroy(rise);
        runFor(0.1f);
    }
}

// The beam goes where the middle of the view is, as a shot would, and stops there on whatever it meets, its flare on
// the surface and not 30 m on inside it; through open air it runs its whole reach, with no flare hanging at the end.
TEST_F(InTheCity, TheMagicBeamEndsOnWhatItMeetsAndItsFlareWithIt) {
    auto& rope = player().require<RopeThrowController>();
    ASSERT_TRUE(rope.cam);
    const Vec3 high{0, 400, 0};
    struct Case {
        const char* what;
        int layer;
        float wallAt;  ///< Metres ahead of him; 0 for none.
    };
    for (const Case& c : {Case{"a building", layers::kBuilding, 12}, Case{"a person", layers::kPeople, 6},
                          Case{"nothing", layers::kDefault, 0}, Case{"a trigger", layers::kTrigger, 9}}) {
        SCOPED_TRACE(c.what);
        Object& wall = Object::create("TestWall");
        wall.setLayer(c.layer);
        wall.setPosition(high + Vec3(0, 1.5f, c.wallAt > 0 ? c.wallAt : -200));
        wall.add<BoxCollider>(Vec3(30, 30, 0.4f)).setTrigger(c.layer == layers::kTrigger);
        player().setPose(high, Quat());
        if (auto* body = player().get<RigidBody>()) body->setVelocity({});
        runFor(0.1f);
        // From behind and above him, and a little to his right, as the camera frames him.
        const Vec3 eye = high + Vec3(0.35f, 2.1f, -3.9f), aim = high + Vec3(0.35f, 1.5f, 10);
        rope.cam->setPose(eye, lookRotation(normalized(aim - eye)));
        MagicBeam* beam = nullptr;
        for (int tries = 0; tries < 30 && !beam; ++tries) {
            rope.LaserOrBallThrow();
            beam = findFirst<MagicBeam>();
        }
        ASSERT_NE(beam, nullptr);
        runFor(0.1f);
        const Object& flare = *beam->flare;
        if (c.wallAt > 0 && c.layer != layers::kTrigger) {
            const float surface = high.z + c.wallAt - 0.2f;
            const Vec3 end = beam->object().toWorldPoint({0, 0, beam->length()});
            // Where the view's ray meets the wall.
            const Vec3 sighted = eye + normalized(aim - eye) * ((surface - eye.z) / normalized(aim - eye).z);
            EXPECT_LT(distance(end, sighted), 0.03f);
            ASSERT_TRUE(flare.isActiveInScene());
            EXPECT_LT(distance(flare.position(), end), beam->flareGap + 0.01f);
        } else {
            EXPECT_FLOAT_EQ(beam->length(), beam->reach);
            EXPECT_FALSE(flare.isActiveInScene());
        }
        for (const Ref<MagicBeam>& each : findAll<MagicBeam>()) destroyNow(each->object());
        destroyNow(wall);
        runFor(0.1f);
    }
}

// The wall holds only the living: shot dead there, or on the way up, he falls, and once revived he dies again as
// anyone would, since nothing keeps his health switched off any more.
TEST_F(InTheCity, ADeadPlayerLetsGoOfTheWall) {
    auto& rope = player().require<RopeThrowController>();
    auto& health = player().require<HealthController>();
    const Vec3 high{0, 400, 0};
    Object& wall = Object::create("TestWall");
    wall.setLayer(layers::kBuilding);
    wall.setPosition(high + Vec3(0, 0, 20));
    wall.add<BoxCollider>(Vec3(30, 30, 1));
    for (const bool clinging : {true, false}) {
        SCOPED_TRACE(clinging ? "on the wall" : "on the way to it");
        runFor(0.1f);
        player().setPosition(high);
        if (auto* body = player().get<RigidBody>()) body->setVelocity({});
        rope.cam->setPose(high + Vec3(0, 5, -3), lookRotation(normalized(Vec3(0, 3, 20) - Vec3(0, 5, -3))));
        rope.currentTransform = nullptr;
        rope.ThrowRope();
        if (clinging) {
            ASSERT_TRUE(runUntil([] { return GlobalConstant::onThaWall; }, 3));
        } else {
            ASSERT_TRUE(runUntil([] { return GlobalConstant::isFlying; }, 1));
        }
        const float before = player().position().y;
        GlobalConstant::playerHealth = 0;
        runFor(1);
        EXPECT_TRUE(health.isDead);
        EXPECT_FALSE(GlobalConstant::onThaWall || GlobalConstant::isFlying);
        EXPECT_LT(player().position().y, before - 1) << "he falls";

        health.RecoverPlayer();
        runFor(1);
        GlobalConstant::playerHealth = 0;
        runFor(0.5f);
        EXPECT_TRUE(health.isDead) << "a later death is seen";
        health.RecoverPlayer();
        runFor(0.5f);
    }
}

// Killed in the middle of a takedown, he lets go: the end of the clip, which would have, never comes once he falls.
// The one held dies as he would have, and the revived player carries nobody and can take the next one down.
TEST_F(InTheCity, ADeadPlayerLetsGoOfTheOneHeTakesDown) {
    runFor(1);
    auto& stealth = player().require<StealthControler>();
    Object& victim = Object::create("Victim");
    victim.setPosition(player().position() + player().forward() * 0.6f);
    auto& status = victim.add<StatusInGame>();
    Object& back = victim.addChild("Back", {0, 1, 0});
    back.setTag("StealthBack");
    back.setLayer(layers::kTrigger);
    back.add<BoxCollider>(Vec3(1, 2, 1)).setTrigger(true);
    ASSERT_TRUE(runUntil([&] { return stealth.victam == &victim; }, 1));
    stealth.StealthBtnClick();
    runFor(0.3f);
    ASSERT_TRUE(stealth.isStealthStarted);

    GlobalConstant::playerHealth = 0;
    runFor(0.5f);
    EXPECT_FALSE(stealth.isStealthStarted);
    EXPECT_FALSE(victim.isInside(player()));
    EXPECT_LE(status.hp, 0);
    player().require<HealthController>().RecoverPlayer();
    runFor(1);
    EXPECT_FALSE(victim.isInside(player()));
    EXPECT_FALSE(stealth.isStealthStarted);
}

// What a fallen player's body comes to rest on is not picked up: a health bag under him filled his bar while the
// countdown to his end ran.
TEST_F(InTheCity, ADeadPlayerPicksNothingUp) {
    runFor(1);
    GlobalConstant::playerHealth = 0;
    runFor(0.5f);
    const int ammo = GlobalConstant::ammoCount;
    Object& bag = instantiate(content::healthBagTemplate(), player().position());
    Object& box = instantiate(content::ammoTemplate(), player().position());
    runFor(0.5f);
    EXPECT_LE(GlobalConstant::playerHealth, 0);
    EXPECT_EQ(GlobalConstant::ammoCount, ammo);
    EXPECT_TRUE(bag.isActiveInScene());
    EXPECT_TRUE(box.isActiveInScene());
}

// No gun is drawn on a board: the hands are on the board, and the switch to the gun's controls took its stop button
// away while it went on carrying him.
TEST_F(InTheCity, NoGunIsDrawnWhileAGadgetCarriesHim) {
    runFor(2.5f);
    GliderController::Instance->ActiveControl(1);
    ASSERT_TRUE(runUntil([] { return GlobalConstant::isSkating; }, 3));
    host().SwitchInventory(0, false);
    runFor(2);
    EXPECT_FALSE(GlobalConstant::isShootControlOn);
    EXPECT_TRUE(GlobalConstant::isSkating);
    const Object* stop = findByName("btnStopGadget");
    EXPECT_TRUE(stop && stop->isActiveInScene());

    GliderController::Instance->DeActiveControl();
    runFor(0.5f);
    host().SwitchInventory(0, false);
    ASSERT_TRUE(runUntil([] { return GlobalConstant::isShootControlOn; }, 2)) << "off the board he draws at once";
}

// Carried by a board, a horse or the rope, his hands are taken: no takedown is offered, which would have switched his
// legs back on under the gadget at its end.
TEST_F(InTheCity, NoTakedownIsOfferedFromABoard) {
    runFor(1);
    auto& stealth = player().require<StealthControler>();
    GliderController::Instance->ActiveControl(1);
    ASSERT_TRUE(runUntil([] { return GlobalConstant::isSkating; }, 3));
    Object& victim = Object::create("Victim");
    victim.setPosition(player().position());
    victim.add<StatusInGame>();
    Object& back = victim.addChild("Back", {0, 1, 0});
    back.setTag("StealthBack");
    back.setLayer(layers::kTrigger);
    back.add<BoxCollider>(Vec3(3, 3, 3)).setTrigger(true);
    runFor(0.3f);
    EXPECT_FALSE(stealth.stealthBtn->isActiveInScene());
    stealth.StealthBtnClick();
    runFor(0.3f);
    EXPECT_FALSE(stealth.isStealthStarted);
}

}  // namespace
}  // namespace umber
