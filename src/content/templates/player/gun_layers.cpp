/*
 * Builds two upper-body animator layers from one table of gun families: the first holds the pose
 * for carrying a gun, the second draws, aims, fires, reloads and puts it away. States are named
 * after their family plus an action, and transitions refer to their targets by those names,
 * sometimes before the target has been added. Both layers need their bare-hands state before the
 * loop over the families, because the helpers look it up to hang the ways in on it.
 */
#include "content/clips/gun_clips.h"
#include "content/clips/locomotion.h"
#include "content/templates/player/player_graph.h"

namespace umber::content {
namespace {

const std::string kBareHands = "Bare hands";

/// The guns that share a pose flag. The pistol goes with the rifles, and is told from them by its id.
struct Family {
    std::string name;
    AnimationName held;
    Hold hold;
    // A list, because one family can answer to several triggers: the rifles' covers the pistol's
    // reload as well.
    std::vector<AnimationName> reloads;
    std::vector<AnimationName> firesOnTheMove;  ///< Flags that raise the gun while it is being carried.

    template <class F>
    Motion motion(F make) const {
        // The choice is made by gun id, so the order of the list matters: id 2 takes the pistol's
        // motion, and ids 0, 1 and 3 the rifle's. The other families have one hold and need no
        // choice.
        if (hold != Hold::Rifle) return make(hold);
        const Motion rifle = make(hold);
        return choice("Gun", {rifle, rifle, make(Hold::Pistol), rifle});
    }
};

const Family kFamilies[] = {
    {"Rifle", "IsMiniGunShooting", Hold::Rifle, {"IsMiniGunReload", "IsPistolReload"}, {"RunAndShoot", "IsPistolFire"}},
    {"Minigun", "IsMiniGunShooting_2", Hold::Minigun, {"IsMiniGunReload_2"}},
    {"Launcher", "IsRPGShooting", Hold::Launcher, {"ISReloadRPG"}},
};

// Samples the clip at five pitches and blends between them by the live pitch; at 15, for instance,
// the pose lies between the 0 and 30 samples. For the rifle family this whole blend is made twice,
// once per hold, inside the choice by gun id.
Motion onTarget(const Family& family, Clip (*clip)(Hold, float pitch)) {
    return family.motion([clip](Hold hold) {
        std::vector<Motion::Point> points;
        for (const float pitch : {-50.f, -25.f, 0.f, 30.f, 60.f})
            points.push_back({pitch, withParameter(clip(hold, pitch), "Aiming", {1})});
        return blend("AimPitch", std::move(points));
    });
}

/// It comes on before the gun layer lets go and stays until that has taken over, so the arms never drop in between.
void addCarry(AnimatorLayer& layer, const Family& family) {
    layer.state(kBareHands).to(family.name).when(family.held).when("Carrying").unless("isDead").fade(0.04f);
    AnimatorState& carry = layer.add(family.name, family.motion(clips::carry));
    // Three separate exits, so that losing the flag, dying or ceasing to carry is enough by
    // itself.
    carry.to(kBareHands).unless(family.held).fade(0.2f);
    carry.to(kBareHands).when("isDead");
    carry.to(kBareHands).unless("Carrying").fade(0.6f);
}

void addWaysIn(AnimatorLayer& layer, const Family& family) {
    const std::string draw = family.name + " draw";
    if (family.hold == Hold::Rifle) layer.fromAnyTo(draw).on("PickBackRifle").when(family.held).restarting();
    // The rifle family normally comes up straight in its aim and plays the draw on the trigger
    // above, while the others always come in through their draw.
    const std::string first = family.hold == Hold::Rifle ? family.name + " aim" : draw;
    layer.state(kBareHands).to(first).when(family.held).unless("isDead");
}

void addHandling(AnimatorLayer& layer, const Family& family) {
    const auto add = [&](const char* action, Motion motion) -> AnimatorState& {
        // The references returned here are kept while more states are added, so this relies on the
        // layer leaving its earlier states in place.
        AnimatorState& state = layer.add(family.name + action, std::move(motion));
        state.to(family.name + " put back").on("PutBackRifle");
        state.to(kBareHands).unless(family.held);
        state.to(kBareHands).when("isDead");
        return state;
    };
    AnimatorState& draw = add(" draw", family.motion(clips::draw));
    AnimatorState& aim = add(" aim", onTarget(family, clips::aim));
    AnimatorState& fire = add(" fire", onTarget(family, clips::fire));
    AnimatorState& reload = add(" reload", family.motion(clips::reload));
    // With no motion of its own, this state leaves the arms to the Carry layer.
    AnimatorState& carry = add(" carry", {});
    // Added without the helper, so the cleared flag does not cut it short.
    layer.add(family.name + " put back", family.motion(clips::putBack)).to(kBareHands).after(0.8f).fade(0.2f);

    // Reload is left out, so a recoil or a second reload trigger does not break into one that is
    // running.
    for (AnimatorState* ready : {&draw, &aim, &fire, &carry}) {
        for (const AnimationName trigger : family.reloads) ready->to(reload.name).on(trigger);
        ready->to(fire.name).on("Recoil").fade(ready == &aim || ready == &fire ? 0.02f : 0.06f);
    }
    aim.to(reload.name).when("isReloading");
    draw.to(aim.name).after(0.85f);
    fire.to(aim.name).after(0.9f).fade(0.05f);
    reload.to(aim.name).after(0.95f);

    // The gun stays up for a moment after the last shot.
    Transition& lower = aim.to(carry.name).when("Carrying").after(0.3f).fade(0.25f);
    carry.to(aim.name).unless("Carrying").fade(0.15f);
    for (const AnimationName firing : family.firesOnTheMove) {
        // The same flags block the lowering and force the raising; with just one of the two, the
        // gun would swing between aim and carry while it fired.
        lower.unless(firing);
        carry.to(aim.name).when(firing).fade(0.06f);
    }
}

}  // namespace

void addGunLayers(AnimatorGraph& graph) {
    AnimatorLayer& carrying = addUpperBodyLayer(graph, "Carry", 0.3f);
    AnimatorLayer& handling = addUpperBodyLayer(graph, "Gun");
    carrying.add(kBareHands);
    handling.add(kBareHands);
    for (const Family& family : kFamilies) {
        addCarry(carrying, family);
        addWaysIn(handling, family);
        addHandling(handling, family);
    }
}

}  // namespace umber::content
