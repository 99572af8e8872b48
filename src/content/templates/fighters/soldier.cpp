#include "content/templates/fighters/soldier.h"

#include "content/clips/movement_clips.h"
#include "content/effects/effects.h"
#include "content/models/gadgets/gadget_models.h"
#include "content/models/weapons/weapon_models.h"
#include "content/sounds/sounds.h"
#include "content/templates/fighters/soldier_graph.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "game/core/effects/combat_effects.h"
#include "game/core/layers.h"
#include "game/core/props/prop_motions.h"
#include "game/player/hud/map_marker.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/ai/soldier/ai_parts.h"

namespace umber::content {
using namespace theme;
namespace {

constexpr float kHeight = 1.8f;       ///< Metres.
constexpr float kBodyRadius = 0.35f;  ///< Metres.
constexpr float kPersonalSpace = 2.5f;  ///< Metres between two bots' middles, kept where there is room.
constexpr float kSight = 30;          ///< Metres: the sphere in which a bot notices enemies.
constexpr float kRange = 26;          ///< Metres within which it opens fire; it closes in from farther.
constexpr float kPlateHeight = 2.25f;
constexpr float kPlateStep = 0.4f;           ///< Metres between the three heights of plates.
constexpr float kPlateMinUnitPixels = 0.5f;  ///< The name then stands about 19 pixels high.
constexpr float kPlateMaxUnitPixels = 0.9f;  ///< And never more than about 34, however close the bot comes.
constexpr float kPlateNearDistance = 3;      ///< Metres: closer than this the plate would only hide the view.
constexpr float kPlateDistance = 45;         ///< Metres: a little beyond a bot's firing range.

/// A bot's guns by index. The first is never drawn at the start, but is what an index beyond the list gives.
struct BotGun {
    WeaponModel model;
    float damage;    ///< A bot loses all of it, the player a twentieth.
    float fireRate;  ///< Seconds between shots.
    int magazine;
    float spray;  ///< Degrees; a bot's aim strays by up to 2.5 times this a shot.
    Sound shot;
};

const BotGun kGuns[] = {
    {WeaponModel::Pistol, 40, 0.55f, 12, 0.5f, Sound::PistolShot},
    {WeaponModel::AssaultRifle, 36, 0.32f, 30, 0.45f, Sound::RifleShot},
    {WeaponModel::Carbine, 30, 0.26f, 30, 0.5f, Sound::SmgShot},
    {WeaponModel::Bullpup, 42, 0.4f, 24, 0.4f, Sound::HeavyRifleShot},
    {WeaponModel::Pistol, 44, 0.5f, 12, 0.45f, Sound::PistolShot},
    {WeaponModel::SniperRifle, 90, 1.2f, 5, 0.2f, Sound::SniperShot},
};

Template sparks() {
    return {"BotHitSparks", [](Object& root) {
                effects::addImpact(root);
                root.add<waitAndDestroy>(1.5f, true);
            }};
}

Template blood() {
    return {"BotHitBlood", [](Object& root) {
                effects::addBlood(root);
                root.add<waitAndDestroy>(1.5f);
            }};
}

Person addBody(Object& root, const cast::Squad squad, const Team team) {
    root.setTag(team == Team::Player ? "Untagged" : "Enemy");
    root.setLayer(team == Team::Player ? layers::kAlly : layers::kEnemy);
    root.add<RigidBody>(70.f).setKinematic(true);
    root.add<CapsuleCollider>(kBodyRadius, kHeight, kUp * kHeight / 2.f);
    auto& agent = root.add<NavAgent>();
    agent.radius = kBodyRadius;
    // Twenty that chase one foe or roam about one point would otherwise close up into a single rank.
    agent.personalSpace = kPersonalSpace;
    agent.angularSpeed = 0;  // The brain turns the body itself.
    agent.acceleration = 14;
    root.add<Animator>(soldierController());
    root.add<AudioSource>().spatial = true;
    return addPerson(root, cast::soldier(squad));
}

void addGuns(AI& bot, const Person& person) {
    Object& hand = addHandSocket(person, kRightSide, "GunHand");
    Object& rack = bot.object().addChild("Guns");
    for (const BotGun& row : kGuns) {
        Object& model = addWeapon(rack, row.model);
        Object& spawner = *model.findChild("Muzzle");
        auto& gun = model.add<AIWeapon>();
        gun.Damage = row.damage;
        gun.fireRate = row.fireRate;
        gun.AmmoLeft = gun.Totalammo = row.magazine;
        gun.megazine = 7;
        gun.MaxSpray = row.spray;
        gun.IsHeavy = row.model != WeaponModel::Pistol;
        gun.gunShot = sound(row.shot);
        gun.EmptyShot = sound(Sound::DryFire);
        gun.BulletSpawner = spawner;
        gun.bulletspawn = spawner.addChild("Spray");
        gun.handPosition = hand;
        model.hide();
        bot.weapons.push_back(gun);
    }
    bot.weapons.front()->object().show();
}

void addEffects(AI& bot) {
    Object& flash = effects::addMuzzleFlash(bot.object());
    flash.add<ObjectGetFalseWithTime>(0.08f);
    flash.hide();
    bot.muzzel = flash;
    bot.dummyBullet = effects::addTracer(bot.object()).require<ParticleSystem>();
    // One template each, so that all bots share one pool of marks.
    static const Template kSparks = sparks(), kBlood = blood();
    bot.defualtHitEffect = kSparks;
    bot.humanHitEffect = kBlood;
    bot.audioSource = bot.require<AudioSource>();
}

/// A sight sphere meets only the layers on which its foes can stand. The player's side sees the enemy layer; the enemy
/// side sees the player and his side; a bot for whom all are foes sees all three. (Bots of that kind stand on the enemy
/// layer, and never share a match with the two sides.)
int sightLayer(Team team) {
    switch (team) {
        case Team::Player: return layers::kAllySight;
        case Team::AI: return layers::kEnemySight;
        case Team::Free: return layers::kSensor;
    }
    return layers::kSensor;
}

void addSight(AI& bot) {
    Object& sight = bot.object().addChild("Sight", kUp * 1.2f);
    sight.setLayer(sightLayer(bot.team));
    sight.add<SphereCollider>(kSight).setTrigger(true);
    auto& look = sight.add<AILookAt>();
    look.radius = kSight;
    look.aiScript = bot;
}

void addPlate(AI& bot, Color color) {
    Object& settings = bot.object().addChild("Settings");
    bot.settings = settings;
    // Neighbours in the list float at three heights, so that more of a group standing shoulder to shoulder keep their
    // names; a plate that would still print over a nearer one gives way to it.
    const float tier = float(bot.object().siblingIndex() % 3);
    const Builder plate = worldCanvas(settings, "NamePlate", kUp * (kPlateHeight + tier * kPlateStep), 0.0075f);
    // Held at a readable size out to firing range, and left out beyond it.
    auto& canvas = plate.get<ui::Canvas>();
    canvas.minUnitPixels = kPlateMinUnitPixels;
    canvas.maxUnitPixels = kPlateMaxUnitPixels;
    canvas.nearDistance = kPlateNearDistance;
    canvas.drawDistance = kPlateDistance;
    canvas.givesWay = true;
    canvas.staysOnScreen = true;
    auto& flag = plate.attach<AIFlag>();
    bot.aiFlag = flag;
    plate.add(
        node("Card")
            .shape(theme::kHudShape)
            .hug()
            .asColumn(4)
            .padding({12, 6})
            .with({
                row({theme::flag().size(42, 28).bind(flag.Icon), hudText("", 38).color(color).bind(flag.Name)}).gap(8),
                bar("Health", color).size(170, 12).bind(flag.healthFiller),
            }));
    auto& marker = settings.add<MapMarker>(ui::Sprite::icon("checkbox-blank-circle", color), 22);
    bot.mapIcon = marker;
}

void addDrop(AI& bot) {
    Object& drop = bot.object().addChild("Drop");
    auto& feature = drop.add<AIFeature>();
    feature.Main = bot.object();
    feature.moveSpeed = 100;
    const GadgetModel parachute = addParachute(drop);
    if (parachute.canopy) parachute.canopy->setLocalScale(Vec3(1));
    for (const GadgetModel& model : {parachute, addSkateboard(drop), addGlider(drop)}) {
        model.root->hide();
        feature.ControlList.push_back(model.root);
    }
}

}  // namespace

AI& addSoldier(Object& parent, const cast::Squad squad, const Team team, std::string name) {
    Object& root = parent.addChild(std::move(name));
    const Person person = addBody(root, squad, team);
    auto& bot = root.add<AI>();
    bot.team = team;
    bot.walkSpeed = clips::kWalkSpeed;
    bot.RunSpeed = clips::kRunSpeed;
    bot.ShootingRange = kRange;
    bot.OffsetY = 90;  // "TurnY" then holds the height of the target in degrees.
    bot.hitMask = layers::kGround | layers::kCharacters;
    bot.pickLayer = LayerMask::of({layers::kPickUp});
    bot.coverLayer = LayerMask::of({layers::kCover});
    addGuns(bot, person);
    addEffects(bot);
    addSight(bot);
    addPlate(bot, team == Team::Player ? kInfo : kBad);
    addDrop(bot);
    return bot;
}

std::vector<WeaponModel> soldierGunModels() {
    std::vector<WeaponModel> models;
    for (const BotGun& row : kGuns) models.push_back(row.model);
    return models;
}

}  // namespace umber::content
