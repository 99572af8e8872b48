/*
 * Builds one animation graph for soldiers and one for zombies, each on first use and then shared
 * by later callers. The soldier's base layer moves the whole body, while two upper-body layers aim
 * the gun and fire or reload it. The layers stay in step only because their transitions test the
 * same parameters, such as "Slot" and "Dead". "TurnY" serves twice: as the target's height while
 * aiming, and as the drop's number while "Feature" is on.
 */
#include "content/templates/fighters/soldier_graph.h"

#include "content/clips/fight_clips.h"
#include "content/clips/gun_clips.h"
#include "content/clips/locomotion.h"
#include "content/clips/movement_clips.h"
#include "content/clips/riding_clips.h"
#include "game/world/ai/zombie/ai_custom_control.h"

namespace umber::content {
namespace {

/// "TurnY" is the height of the target in degrees, up positive, while the bot aims.
Motion onTarget(Hold hold, Clip (*clip)(Hold, float pitch)) {
    // The clips count pitch downward, hence the minus: the point at 45 holds the clip for pitch
    // -45, and a "TurnY" of 22.5 falls midway between it and the level one.
    std::vector<Motion::Point> points;
    for (const float up : {-45.f, 0.f, 45.f}) points.push_back({up, clip(hold, -up)});
    return blend("TurnY", std::move(points));
}

void addBase(AnimatorGraph& graph) {
    AnimatorLayer& base = graph.addLayer("Base");
    // "Speed" weighs idle, walk and run, and "Angle" picks the heading within the last two.
    // addSoldier takes the bot's speeds from the same constants, so at either speed that gait
    // plays unmixed.
    base.add("Move", blend("Speed", {{0, clips::idle()},
                                     {clips::kWalkSpeed, byHeading("Angle", clips::walk)},
                                     {clips::kRunSpeed, byHeading("Angle", clips::run)}}));
    base.add("Crouch",
             blend("Speed", {{0, clips::crouch()}, {clips::kCrouchSpeed, byHeading("Angle", clips::crouchWalk)}}));
    base.state("Move").to("Crouch").when("Crouch").fade(0.25f);
    base.state("Crouch").to("Move").unless("Crouch").fade(0.25f);
    base.addOnce("Pick", "Pick", clips::pickUp(), "Move");

    // The drop's number stands in "TurnY" while it lasts: parachute, skateboard, glider.
    base.add("Feature", choice("TurnY", {clips::parachute(), clips::idle(), clips::skydive()}));
    // Without the "Dead" test, a bot killed on its way down would meet both any-state transitions
    // and could leave its death for the drop.
    base.fromAnyTo("Feature").when("Feature").unless("Dead").fade(0.2f);
    base.state("Feature").to("Move").unless("Feature").fade(0.3f);

    base.add("Dead", clips::death());
    base.fromAnyTo("Dead").when("Dead").fade(0.1f);
    // Clearing "Dead" stands the soldier up again; the zombie's "Death" has no such way out.
    base.state("Dead").to("Move").unless("Dead").fade(0.1f);
}

void addAiming(AnimatorGraph& graph) {
    AnimatorLayer& aim = addUpperBodyLayer(graph, "Aim");
    aim.add("Lowered");
    aim.add("Rifle", onTarget(Hold::Rifle, clips::aim));
    aim.add("Pistol", onTarget(Hold::Pistol, clips::aim));
    aim.state("Lowered").to("Rifle").when("Aim").above("Slot", 0.5f).unless("Dead").unless("Feature").fade(0.2f);
    aim.state("Lowered").to("Pistol").when("Aim").below("Slot", 0.5f).unless("Dead").unless("Feature").fade(0.2f);
    for (const char* held : {"Rifle", "Pistol"}) {
        // Conditions chained on one transition must all hold, so each reason to lower the gun
        // needs its own. "Feature" is one because the aim would read the drop's number as degrees.
        aim.state(held).to("Lowered").when("Dead").fade(0.1f);
        aim.state(held).to("Lowered").when("Feature");
        aim.state(held).to("Lowered").unless("Aim").fade(0.3f);
    }
    aim.state("Rifle").to("Pistol").below("Slot", 0.5f);
    aim.state("Pistol").to("Rifle").above("Slot", 0.5f);
}

/// The bot fires only while this layer plays "Shoot Rifle" or "Shoot Pistol".
void addFiring(AnimatorGraph& graph) {
    AnimatorLayer& fire = addUpperBodyLayer(graph, "Shoot");
    fire.add("Ready");
    // `heavy` must agree with the hold, since it decides on which side of 0.5 "Slot" has to lie: 0
    // leads to the pistol row, 1 to the rifle row.
    const struct {
        const char* state;
        const char* reload;
        Hold hold;
        bool heavy;
    } guns[] = {{"Shoot Rifle", "Reload Rifle", Hold::Rifle, true},
                {"Shoot Pistol", "Reload Pistol", Hold::Pistol, false}};
    for (const auto& gun : guns) {
        Transition& in = fire.state("Ready").to(gun.state).when("Fire").unless("Dead").fade(0.08f);
        gun.heavy ? in.above("Slot", 0.5f) : in.below("Slot", 0.5f);
        AnimatorState& shooting = fire.add(gun.state, onTarget(gun.hold, clips::fire));
        shooting.to("Ready").unless("Fire").fade(0.2f);
        shooting.to("Ready").when("Dead").fade(0.1f);
        shooting.to(gun.reload).on("Reload").fade(0.1f);
        // A reload ends in "Ready" rather than in the shot; with "Fire" still on, the path runs
        // "Reload Rifle", "Ready", "Shoot Rifle".
        fire.add(gun.reload, clips::reload(gun.hold)).to("Ready").after(0.95f).fade(0.15f);
    }
    fire.state("Ready").to("Reload Rifle").on("Reload").above("Slot", 0.5f).fade(0.1f);
    fire.state("Ready").to("Reload Pistol").on("Reload").below("Slot", 0.5f).fade(0.1f);
}

Controller buildSoldier() {
    AnimatorGraph graph;
    addBase(graph);
    addAiming(graph);
    addFiring(graph);
    return graph.build();
}

Controller buildZombie() {
    AnimatorGraph graph;
    AnimatorLayer& base = graph.addLayer("Base");
    base.add("Move", blend("Forward", {{0, clips::zombieIdle()},
                                       {clips::kZombieWalkSpeed / 2, clips::zombieWalk()},
                                       {1, clips::zombieChase()}}));
    // Each call adds one event to the clip that the last one returned, so `swipes` must be passed
    // on. The result is two strikes, from 0.15 to 0.35 and from 0.65 to 0.85.
    Clip swipes = withEvent(clips::zombieAttack(), 0.15f, &AICustomControl::FistOn);
    swipes = withEvent(swipes, 0.35f, &AICustomControl::FistOff);
    swipes = withEvent(swipes, 0.65f, &AICustomControl::FistOn);
    swipes = withEvent(swipes, 0.85f, &AICustomControl::FistOff);
    base.add("Attack", swipes).to("Move").unless("Attack").fade(0.2f);
    base.state("Move").to("Attack").when("Attack").fade(0.15f);
    base.add("Hit", clips::hitFromFront()).to("Move").after(0.8f).fade(0.15f);
    // "Hit" and "Death" are left out, so a further blow neither restarts the flinch nor rouses a
    // dead zombie.
    for (const char* from : {"Move", "Attack"}) base.state(from).to("Hit").on("Hit").fade(0.05f);
    base.add("Death", clips::death());
    base.fromAnyTo("Death").on("Death").fade(0.1f);
    return graph.build();
}

}  // namespace

Controller soldierController() {
    static const Controller controller = buildSoldier();
    return controller;
}

Controller zombieController() {
    static const Controller controller = buildZombie();
    return controller;
}

}  // namespace umber::content
