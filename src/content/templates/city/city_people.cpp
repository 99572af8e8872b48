#include "content/templates/city/city_people.h"

#include <optional>

#include "content/clips/animal_clips.h"
#include "content/clips/dance_clips.h"
#include "content/clips/fight_clips.h"
#include "content/clips/gun_clips.h"
#include "content/clips/locomotion.h"
#include "content/clips/movement_clips.h"
#include "content/effects/effects.h"
#include "content/models/animals/animal.h"
#include "content/models/people/cast.h"
#include "content/models/weapons/weapon_models.h"
#include "content/sounds/sounds.h"
#include "content/templates/pick_ups.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "game/core/effects/combat_effects.h"
#include "game/core/layers.h"
#include "game/player/launchers/damage.h"
#include "game/player/launchers/projectiles.h"
#include "game/player/launchers/weapon_controller.h"
#include "game/player/launchers/weapon_launcher.h"
#include "game/player/launchers/weapon_system.h"
#include "game/player/melee/contacts.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/city/creatures.h"
#include "game/world/ai/city/gangs.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber::content {
namespace {

using namespace locomotion;

constexpr float kHeight = 1.8f, kRadius = 0.33f;  ///< Metres.
constexpr float kMass = 70;                       ///< Kilograms.
constexpr float kFistReach = 0.3f;                ///< Metres.
/// The player's blows meet these, one before and one behind the trunk, from the hips to the shoulders. Between them
/// is a gap, so that the fist that is already in the one nearer the striker when a blow begins is in that alone.
constexpr Vec3 kHitBoxSize{0.56f, 0.8f, 0.34f};  ///< Metres.
constexpr float kHitBoxHeight = 1.2f;            ///< Metres, of their middles.
constexpr float kHitBoxGap = 0.1f;               ///< Metres.

/// Raises the gun in `hold` to the shoulder while "weaponOn" is set, which the brain does when it stands and shoots;
/// a fist fight, or the player's defeat, lowers it.
void addArms(AnimatorGraph& graph, Hold hold) {
    AnimatorLayer& arms = addUpperBodyLayer(graph, "Arms");
    arms.add("Lowered");
    arms.add("Aim", clips::aim(hold));
    arms.state("Lowered").to("Aim").when("weaponOn").unless("StartFight").unless("onGameOver").fade(0.2f);
    arms.state("Aim").to("Lowered").unless("weaponOn").fade(0.25f);
    arms.state("Aim").to("Lowered").when("StartFight").fade(0.15f);
    arms.state("Aim").to("Lowered").when("onGameOver").fade(0.3f);
}

/// Everybody's moves: walking and running by root motion, fists, a dance, and a proud stand for when the player has
/// lost; and for those who carry a gun, the gun raised to shoot.
Controller cityPersonController(std::optional<Hold> gun) {
    static std::array<Controller, kHolds.size() + 1> controllers;
    Controller& controller = controllers[gun ? std::size_t(*gun) + 1 : 0];
    if (controller) return controller;
    controller = [gun] {
        AnimatorGraph graph;
        AnimatorLayer& base = addLocomotion(graph, Footwork::Turning);
        base.addWhile("isDance", "Dance", clips::dance(2), kGrounded);
        base.addWhile("onGameOver", "Gloat", clips::idleProud(), kGrounded);
        // Fists fly when he has closed in: a fighter once he has stopped walking, anybody else at arm's length.
        base.state(kGrounded).to("Fight").when("StartFight").fade(0.15f);
        base.state(kGrounded).to("Fight").when("isAttack").unless("walkInAttack").fade(0.15f);
        AnimatorState& fight = base.add("Fight", clips::punch());
        fight.to("Fight").after().fade(0.1f);
        fight.to(kGrounded).unless("StartFight").unless("isAttack").fade(0.2f);
        fight.to(kGrounded).when("walkInAttack").unless("StartFight").fade(0.2f);
        // A blow from behind staggers him forward, whatever he was doing; the brain lets the clip carry him.
        base.fromAnyTo("BackHit").on("BackHit").fade(0.06f);
        base.add("BackHit", clips::hitFromBehind()).to(kGrounded).after(0.9f).fade(0.3f);
        if (gun) addArms(graph, *gun);
        return graph.build();
    }();
    return controller;
}

/// What a beaten person leaves behind: cash that the player picks up.
Template moneyBagTemplate() {
    static const Template cash = cashTemplate();
    // Cash that nobody picks up shrinks away after a while, so that a long brawl does not litter the street.
    static const Controller linger = [] {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Linger";
        clip->duration = 45;
        std::vector<Vec3> scales(30, Vec3(1));
        scales.back() = Vec3(0.01f);
        clip->nodes.push_back({.node = "Spinner", .scales = std::move(scales)});
        return controllerPlaying(withEvent(clip, 0.999f, &DestroyMoneyItem::DestroyItem));
    }();
    return {"MoneyBag", [](Object& root) {
                cash.build(root);
                root.add<DestroyMoneyItem>();
                root.add<Animator>(linger);
            }};
}

struct Built {
    Object& root;
    Person person;
    AICharacterControl& brain;
    NavAgent& agent;
};

struct Voice {
    Sound hurt, death;
};

Voice voiceOf(const PersonModel& model) {
    if (model.build == Build::Woman) return {Sound::WomanHurt, Sound::WomanDeath};
    return {Sound::ManHurt, Sound::ManDeath};
}

/// On a body of their own, so that the person's contacts never hear of a blow twice.
void addHitBoxes(Object& root, Sound hurt) {
    Object& holder = root.addChild("HitBoxes");
    holder.setLayer(layers::kHitBox);
    holder.add<RigidBody>().setKinematic(true);
    auto& boxes = holder.add<HitBoxes>();
    boxes.voice = soundTakes(hurt);
    for (const auto& [tag, side] : {std::pair{"BackHit", -1.f}, std::pair{"FrontHit", 1.f}}) {
        Object& box = holder.addChild(tag, {0, kHitBoxHeight, side * (kHitBoxGap + kHitBoxSize.z) / 2});
        box.setTag(tag);
        box.setLayer(layers::kHitBox);
        auto& collider = box.add<BoxCollider>(kHitBoxSize);
        collider.setTrigger(true);
        boxes.boxes.emplace_back(collider);
    }
}

Built buildPerson(Object& root, const PersonModel& model, CharacterAction role, std::optional<Hold> gun = {}) {
    root.setTag("Human");
    root.setLayer(layers::kPeople);
    auto& body = root.add<RigidBody>(kMass);
    body.interpolate = true;
    body.setFrozenRotation(kAllAxes);
    root.add<CapsuleCollider>(kRadius, kHeight, kUp * kHeight / 2.f);
    auto& mouth = root.add<AudioSource>();
    mouth.spatial = true;
    root.add<Animator>(cityPersonController(gun));
    auto& agent = root.add<NavAgent>();
    agent.speed = 1.5f;
    agent.stoppingDistance = 0.6f;
    agent.radius = kRadius;
    root.add<StatusInGame>();

    const Person person = addPerson(root, model);
    addRagdoll(person, layers::kRagdoll);
    const Voice voice = voiceOf(model);
    addHitBoxes(root, voice.hurt);
    auto& brain = root.add<AICharacterControl>();
    brain.charaterAction = brain.currentCharAction = role;
    brain.playerRoot = person.root;
    brain.moneyBag = moneyBagTemplate();
    // A run-over person bleeds; only its presence is asked for, to tell a heavy blow from a light one.
    brain.blood = {"PersonBlood", [](Object& root) { effects::addBlood(root); }};
    brain.audioSource = mouth;
    brain.deathSoundClips = soundTakes(voice.death);
    brain.walkBlend = 0;
    return {root, person, brain, agent};
}

void addFists(const Built& built) {
    for (const Side side : kSides) {
        Object& fist = built.person.limb(side, bone::kHand).addChild("Fist");
        fist.setTag("EnemyfightingOrgan");
        fist.setLayer(layers::kPeopleFist);
        fist.add<SphereCollider>(kFistReach).setTrigger(true);
    }
}

void poolAs(Object& root, bool human, bool policeMan) {
    auto& despawner = root.add<DestroySceneObject>();
    despawner.human = human;
    despawner.PoliceMan = policeMan;
    // Asleep until the population puts it somewhere.
    root.hide();
}

/// A pistol that the brain fires with LaunchWeapon(0): it wounds the player itself, and its bullet is only seen.
Template policeBulletTemplate() {
    return {"PoliceBullet", [](Object& root) {
                auto& mover = root.add<MoverBullet>();
                mover.Speed = mover.SpeedMax = 90;
                root.add<ObjectPool>().LifeTime = 0.6f;
                effects::addTracer(root);
            }};
}

void addPistol(const Built& built) {
    Object& hand = built.person.limb(kRightSide, bone::kHand);
    Object& gun = hand.addChild("Gun");
    gun.setLocalPose(handGrip(kRightSide).position, handGrip(kRightSide).rotation);
    addWeapon(gun, WeaponModel::Pistol);
    auto& controller = gun.add<WeaponController>();
    controller.TargetTag = {"Player"};
    Object& barrel = gun.addChild("Barrel", {0, 0.08f, 0.2f});
    auto& launcher = barrel.add<WeaponLauncher>();
    launcher.isAIWeapon = true;
    launcher.InfinityAmmo = true;
    launcher.FireRate = 0.6f;
    launcher.Missile = policeBulletTemplate();
    launcher.SoundGun = {sound(Sound::PistolShot)};
    launcher.ShowHUD = launcher.ShowCrosshair = false;
    launcher.Muzzle = effects::addMuzzleFlash(barrel);
    built.brain.weapon = controller;
    built.brain.WeaponObj = gun;
    gun.hide();
}

void buildPedestrian(Object& root, int look) {
    const Built built = buildPerson(root, cast::pedestrian(look % cast::kPedestrianCount), CharacterAction::Runner);
    built.agent.areas = nav::areaMask("Road");
    poolAs(root, true, false);
}

}  // namespace

Template pedestrianTemplate(int look) {
    return {fmt::format("Pedestrian{}", look), [look](Object& root) { buildPedestrian(root, look); }};
}

Template policemanTemplate(int look, bool pooled) {
    return {std::string(pooled ? "Policeman" : "PatrolOfficer") + std::to_string(look), [look, pooled](Object& root) {
                const Built built = buildPerson(root, cast::police(look % cast::kPoliceCount),
                                                CharacterAction::PoliceMan, Hold::Pistol);
                built.agent.stoppingDistance = 7;
                built.brain.isAttack = true;  // He is sent for the player, and needs no punch to start.
                built.brain.activeSound = soundTakes(Sound::Shout);
                root.require<StatusInGame>().isPoliceman = true;
                addFists(built);
                addPistol(built);
                if (pooled) poolAs(root, false, true);
            }};
}

Template fighterTemplate(int look) {
    return {fmt::format("StreetFighter{}", look), [look](Object& root) {
                const Built built =
                    buildPerson(root, cast::gangster(look % cast::kGangsterCount), CharacterAction::Fighter);
                built.agent.stoppingDistance = 0.9f;
                built.brain.fightrangeDistance = 1.2f;
                addFists(built);
                root.add<DestroySceneObject>().isStaticMan = true;
            }};
}

Template gangsterTemplate(int look, GangGun gun) {
    return {std::string(gun == GangGun::Minigun ? "MinigunGangster" : "LaserGangster") + std::to_string(look),
            [look, gun](Object& root) {
                const Built built =
                    buildPerson(root, cast::gangster(look % cast::kGangsterCount), CharacterAction::PoliceManStatic,
                                gun == GangGun::Minigun ? Hold::Minigun : Hold::Rifle);
                built.agent.stoppingDistance = 9;
                built.brain.activeSound = soundTakes(Sound::Shout);
                addFists(built);
                Object& hand = built.person.limb(kRightSide, bone::kHand);
                Object& weapon = hand.addChild("Weapon");
                weapon.setLocalPose(handGrip(kRightSide).position, handGrip(kRightSide).rotation);
                built.brain.WeaponObj = weapon;
                Object& muzzle = weapon.addChild("Muzzle", {0, 0.05f, 0.6f});
                if (gun == GangGun::Minigun) {
                    addWeapon(weapon, WeaponModel::Minigun);
                    auto& minigun = weapon.add<MiniGunController>();
                    minigun.parent = built.brain;
                    minigun.spawnPoint = muzzle;
                    minigun.bullet = Template("GangBullet", [](Object& bullet) {
                        auto& mover = bullet.add<MoverBullet>();
                        mover.Speed = mover.SpeedMax = 60;
                        bullet.add<SphereCollider>(0.1f).setTrigger(true);
                        bullet.setLayer(layers::kProjectile);
                        bullet.add<RigidBody>(0.05f).setUseGravity(false);
                        bullet.add<ObjectPool>();
                        auto& damage = bullet.add<Kestrel::Damage>();
                        damage.TargetTag = {"Player"};
                        effects::addTracer(bullet);
                    });
                    minigun.muzzleFlash = effects::addMuzzleFlash(muzzle);
                    minigun.fireSound = weapon.add<AudioSource>();
                    minigun.reloadSound = weapon.add<AudioSource>();
                    minigun.reloadSound->setClip(sound(Sound::Reload));
                } else {
                    addWeapon(weapon, WeaponModel::SniperRifle);
                    auto& laser = weapon.add<GunShotAndLaserContoller>();
                    laser.parent = built.brain;
                    laser.startPos = muzzle;
                    laser.layer = layers::kShootable;
                    Object& beam = effects::addLaserBeam(root);
                    laser.lr = beam.getInChildren<LineRenderer>();
                    laser.hitParticle = effects::addImpact(root);
                    laser.hitParticle->hide();
                }
                root.add<DestroySceneObject>().isStaticMan = true;
            }};
}

Template strayDogTemplate() {
    return {"StrayDog", [](Object& root) {
                root.setLayer(layers::kPeople);
                root.add<RigidBody>(20).setKinematic(true);
                root.add<SphereCollider>(0.45f, Vec3{0, 0.45f, 0}).setTrigger(true);
                addAnimal(root, Animal::Dog);
                AnimatorGraph graph;
                AnimatorLayer& base = graph.addLayer("Base");
                base.add("Pace", clips::animalPaces(Animal::Dog, "Speed"));
                auto& animator = root.add<Animator>(graph.build());
                animator.applyRootMotion = false;
                auto& agent = root.add<NavAgent>();
                agent.speed = 4;
                agent.radius = 0.3f;
                auto& creature = root.add<NavmeshController>();
                creature.h_animator = animator;
            }};
}

}  // namespace umber::content
