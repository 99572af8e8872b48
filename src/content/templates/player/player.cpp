/*
 * Assembles the player under one root: physics body, legs, aim, input control, a model for each
 * hero, guns, fists and gym props. The control comes before the guns, melee and dumbbells, because
 * it creates the two hand objects that they hang on. All the heroes are built up front and just
 * the selected one is active, so changing hero need not build a model. The root is moved to its
 * start pose last, when everything is already attached to it.
 */
#include "content/templates/player/player.h"

#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/people/cast.h"
#include "content/models/weapons/small_model.h"
#include "content/sounds/sounds.h"
#include "content/templates/player/player_graph.h"
#include "engine/animation/animator.h"
#include "engine/animation/head_look_at.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/core/effects/combat_effects.h"
#include "game/core/layers.h"
#include "game/core/profile/inventory.h"
#include "game/player/control/character_info.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/guns/gun_aim.h"
#include "game/player/melee/contacts.h"
#include "game/player/melee/fight_controller.h"

namespace umber::content {
namespace {

constexpr float kHeight = 1.8f;   ///< Metres.
constexpr float kRadius = 0.35f;  ///< Metres.
constexpr float kMass = 70;       ///< Kilograms.
/// Metres. Far larger than a fist or a foot, because a blow that looks close should land.
constexpr float kFistReach = 0.35f, kKickReach = 0.45f;

// Rotation is frozen on all axes so that collisions cannot tip him over. The capsule's centre is
// raised by half the height, 0.9 m, which puts the root's origin at his feet.
void addBody(Object& root) {
    auto& body = root.add<RigidBody>(kMass);
    body.interpolate = true;
    body.setFrozenRotation(kAllAxes);
    root.add<CapsuleCollider>(kRadius, kHeight, kUp * kHeight / 2.f);
    root.add<AudioSource>();
    root.add<Animator>(playerController());
}

void addLegs(Object& root) {
    auto& legs = root.add<ThirdPersonCharacter>();
    legs.m_StationaryTurnSpeed = 320;
    legs.m_JumpPower = 14;
    legs.m_GroundCheckDistance = 0.42f;  // Still on the ground with the middle of the body over the edge of a step.
    legs.groundMask = layers::kGround;
    legs.footsSoundActive = true;
    legs.m_FootstepSounds = soundTakes(Sound::Footstep);
    legs.m_FootStepWater = soundTakes(Sound::WaterStep);
    root.add<FootStepController>();
}

// Makes a child with its own tag and layer, so the limb keeps its own. The sphere is a trigger and
// starts disabled: it registers nothing until a blow switches it on.
SphereCollider& addStrikingPart(Object& limb, std::string name, float reach) {
    Object& part = limb.addChild(std::move(name));
    part.setTag("fightingOrgan");
    part.setLayer(layers::kBlow);
    auto& sphere = part.add<SphereCollider>(reach);
    sphere.setTrigger(true);
    sphere.setEnabled(false);
    return sphere;
}

// Writes the saved skin into the hero's own material, which the model is then built from. The
// inventory's Instance must exist before the player is created.
void wearChosenSkin(int hero) {
    const Character& character = InventoryManager::Instance->characters.at(hero);
    cast::hero(hero).material->texture = character.Skins.at(character.SelectedSkin()).texture;
}

Object& addCharacter(Object& root, int hero) {
    wearChosenSkin(hero);
    const Person person = addPerson(root, cast::hero(hero), std::string(cast::heroName(hero)));
    auto& info = person.root.add<CharacterInfo>();
    info.SetPositon();
    info.weaponsPositions->setLocalPose(handGrip(kRightSide).position, handGrip(kRightSide).rotation);
    info.weaponPositionLeft->setLocalPose(handGrip(kLeftSide).position, handGrip(kLeftSide).rotation);
    // The kick sphere belongs to this hero's toes, so there is one per hero, unlike the fists,
    // which all heroes share.
    info.kickCollider = addStrikingPart(person.limb(kRightSide, bone::kToes), "Kick", kKickReach);
    // Despite its name, isSelectedCharacter is compared as a hero's index. If it matched none, no
    // model would be visible.
    person.root.setActive(hero == InventoryManager::Instance->isSelectedCharacter());
    return person.root;
}

ThirdPersonUserControl& addControl(Object& root) {
    auto& control = root.add<ThirdPersonUserControl>();
    // Pushed in hero order, so that the position in the list is the hero's index.
    for (int hero = 0; hero < cast::kHeroCount; ++hero) control.characters.push_back(addCharacter(root, hero));
    control.Attechment = root.addChild("Attachment");
    // The hand object and the gun root of a hand start out as one and the same object.
    control.rightHandObj = control.rightHandGuns = root.addChild("RightHandGuns");
    control.leftHandObj = control.leftHandGuns = root.addChild("LeftHandGuns");
    control.hitGroundEffect = effects::addDustPuff(root);
    control.hitGroundEffect->hide();
    return control;
}

// Needs the hand objects from addControl, which it dereferences. The fists sit on those objects
// rather than on a hero's bones, so they serve whichever hero is active.
void addMelee(ThirdPersonUserControl& control) {
    auto& fight = control.object().add<FightController>();
    fight.punchSound = soundTakes(Sound::Punch);
    fight.kickSound = soundTakes(Sound::Kick);
    fight.fists = {addStrikingPart(*control.leftHandGuns, "LeftFist", kFistReach),
                   addStrikingPart(*control.rightHandGuns, "RightFist", kFistReach)};

    auto& contacts = control.object().add<TriggerContoller>();
    contacts.clips = contacts.frontClips = soundTakes(Sound::ManHurt);
    // The star goes back to its pool after 0.6 seconds instead of being destroyed, as blows can
    // follow quickly.
    contacts.hitEffect = {"BlowStar", [](Object& root) {
                              effects::addMeleeHit(root);
                              root.add<waitAndDestroy>(0.6f, true);
                          }};
}

void modelDumbbell(MeshBuilder& m) {
    m.color(palette::kSteel).cylinder({0, -0.13f, 0}, {0, 0.13f, 0}, 0.018f, 8);
    m.color(palette::kCharcoal);
    // The sign mirrors one weight to both ends. Each runs from 0.09 to 0.16 along the bar, so it
    // overlaps the last 0.04 of the handle, which ends at 0.13.
    for (const float end : {-1.f, 1.f}) m.cylinder({0, end * 0.09f, 0}, {0, end * 0.16f, 0}, 0.065f, 12);
}

/// A dumbbell in each fist, out of sight until the gym's curls or presses begin.
void addGymEquipment(ThirdPersonUserControl& control) {
    for (Object* hand : {&*control.rightHandGuns, &*control.leftHandGuns}) {
        Object& bell = addSmallModel(*hand, "Dumbbell", modelDumbbell);
        bell.hide();
        // The right hand's bell is first in the list and the left hand's second.
        control.gymEquipment.emplace_back(bell);
    }
}

}  // namespace

Object& addPlayer(const Pose& start) {
    Object& root = Object::create("Player");
    root.setTag("Player");
    root.setLayer(layers::kPlayer);
    addBody(root);
    addLegs(root);
    root.add<GunAim>().targets = layers::kShootable;
    ThirdPersonUserControl& control = addControl(root);
    // After the control, which asks for no look at all while the hands are empty.
    root.add<HeadLookAt>().weight = 0.5f;
    // The guns, like the dumbbells below, must be in place before the loop over the renderers.
    // That search includes inactive objects, since otherwise the hidden guns, bells and unselected
    // heroes would never be marked to fade.
    addPlayerGuns(control);
    addMelee(control);
    addGymEquipment(control);
    // The camera fades him out as it comes in to him.
    for (const Ref<Renderer>& renderer : root.getAllInChildren<Renderer>(Search::WithInactive))
        renderer->mayFade = true;
    root.setPose(start);
    return root;
}

}  // namespace umber::content
