/*
 * Builds the player's one animator controller by laying features over a base of locomotion.
 * Locomotion must come first, because the later steps look up its states by name to add sounds and
 * ways out. The gun layers go on last, over the finished base layer.
 */
#include "content/templates/player/player_graph.h"

#include "content/clips/dance_clips.h"
#include "content/clips/fight_clips.h"
#include "content/clips/locomotion.h"
#include "content/clips/movement_clips.h"
#include "content/gadgets/gadget_states.h"
#include "content/sounds/sounds.h"
#include "content/templates/vehicles/rider_states.h"
#include "engine/audio/audio_source.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/health/health_controller.h"

namespace umber::content {
namespace {

using namespace locomotion;

// Plays through the AudioSource on the animated object, which must have one; addBody gives it to
// the player's root beside the Animator.
Clip withSound(const Clip& clip, float progress, Sound which) {
    return withEvent(clip, progress,
                     [which](Object& player) { player.require<AudioSource>().playOneShot(sound(which)); });
}

void addLandingEffects(AnimatorLayer& base) {
    Motion& landing = base.state(kLanding).motion;
    // The landing must be a single clip here, as its motion is replaced by that clip with two
    // events at a tenth of the way: the sound and OnHitGround.
    landing = withEvent(withSound(landing.clip, 0.1f, Sound::Land), 0.1f, &ThirdPersonUserControl::OnHitGround);
    // The airborne state is a blend, so the sound goes on the clip at each of its points.
    for (Motion::Point& leap : base.state(kAirborne).motion.points)
        leap.motion = withSound(leap.motion.clip, 0, Sound::Jump);
}

void addBlows(AnimatorLayer& base) {
    const struct {
        std::string state;
        AnimationName flag;
        Clip clip;
    } blows[] = {{"Punch", "isPunch", withSound(clips::punch(), 0.08f, Sound::Swing)},
                 {"Kick", "isKick", withSound(clips::frontKick(), 0.15f, Sound::Swing)},
                 {"Kick2", "isKick2", withSound(clips::roundKick(), 0.15f, Sound::Swing)}};
    for (const auto& [state, flag, clip] : blows) {
        // The airborne state is not in this list, so no blow starts from a jump here.
        for (const std::string& from : {kGrounded, kSprint, kCrouching, kLanding})
            base.state(from).to(state).when(flag).fade(0.08f);
        AnimatorState& blow = base.add(state, clip);
        blow.to(kGrounded).unless(flag).fade(0.2f);
        // A held button starts the next blow before the flag has been seen clear.
        blow.to(state).after().fade(0.08f);
    }
}

void addPastimes(AnimatorLayer& base) {
    base.addWhile("Dancing", "Club dance", clips::dance(0), kGrounded);
    base.addWhile("isDance", "Dance", clips::dance(1), kGrounded);
    base.state(kGrounded).to("Pick").on("Pick");
    AnimatorState& pick = base.add("Pick", clips::pickUp());
    pick.to(kGrounded).after(0.85f);
    // A player who is already moving, with Pace above 0.5, leaves the pick-up at 0.35 of the clip
    // instead of 0.85 and so does not slide along bent over.
    pick.to(kGrounded).above("Pace", 0.5f).after(0.35f);
}

void addDeath(AnimatorLayer& base) {
    base.fromAnyTo("Dead").when("isDead").fade(0.15f);
    // The event at the very end of the clip tells HealthController that the fall is over. Clearing
    // isDead then brings him back to the ground state.
    AnimatorState& dead = base.add("Dead", withEvent(clips::death(), 1, &HealthController::DeathClipEnded));
    dead.to(kGrounded).unless("isDead").fade(0.3f);
}

Controller buildController() {
    AnimatorGraph graph;
    AnimatorLayer& base = addLocomotion(graph, Footwork::Strafing);
    addLandingEffects(base);
    addBlows(base);
    addPastimes(base);
    addGadgetStates(base);
    addRiderStates(base);
    addDeath(base);
    addGunLayers(graph);
    return graph.build();
}

}  // namespace

Controller playerController() {
    // Built on the first call and handed out again on later ones.
    static const Controller controller = buildController();
    return controller;
}

}  // namespace umber::content
