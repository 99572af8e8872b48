/*
 * Puts together drivable cars, bikes, a boat and a helicopter from a model, its tuning and the
 * game's components. Each build makes the model first, because the later steps hang colliders,
 * lamps, sounds and scripts on its nodes. Tag and layer, hull, brain and driving script follow;
 * the hull has to come early, since later steps look up its rigid body or box on the root. The
 * finished vehicle lives in the root, and the returned model gives callers its nodes to add to.
 * The template functions wrap the same builds, to run later on whatever root they are given.
 */
#include "content/templates/vehicles/vehicle_templates.h"

#include "content/clips/riding_clips.h"
#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/models/people/cast.h"
#include "content/models/people/person.h"
#include "content/models/weapons/small_model.h"
#include "content/sounds/sounds.h"
#include "content/templates/vehicles/vehicle_tuning.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/vehicle_controller.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/core/layers.h"
#include "game/core/props/prop_motions.h"
#include "game/player/control/character_info.h"
#include "game/player/launchers/damage.h"
#include "game/player/launchers/explosions.h"
#include "game/player/launchers/projectiles.h"
#include "game/player/launchers/weapon_controller.h"
#include "game/player/launchers/weapon_launcher.h"
#include "game/player/launchers/weapon_system.h"
#include "game/vehicles/boarding/bike_animation.h"
#include "game/vehicles/boarding/bike_components.h"
#include "game/vehicles/boarding/car_components.h"
#include "game/vehicles/boarding/player_trigger.h"
#include "game/vehicles/driving/bike_control.h"
#include "game/vehicles/driving/helicopter.h"
#include "game/vehicles/driving/vehicle_control.h"
#include "game/vehicles/driving/vehicle_nitro.h"
#include "game/vehicles/input/car_input_controller.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber::content {
namespace {

/// Degrees: the player camera's own view, which the nitro widens.
constexpr float kCameraFieldOfView = 55;
/// Metres: where one stands to get in, and the space round it that counts as at the door.
constexpr Vec3 kHandleSize{1.3f, 2, 1.6f};

// The colliders go on the root itself and not on children, so that buildBike can fetch a hull box
// with root.get<BoxCollider>(). A model without hull boxes still gets its body, but no collider
// from here.
void addHull(Object& root, const VehicleModel& model, float mass) {
    auto& body = root.add<RigidBody>(mass);
    body.interpolate = true;
    body.setCenterOfMass(model.centerOfMass);
    for (const Bounds& box : model.hull) root.add<BoxCollider>(box.size(), box.center());
}

/// A trigger just round the hull, on the layer that shots pass through, by which set pieces such as the garage's
/// shutter know that a vehicle has come up to them.
void addVehicleMarker(Object& root, const VehicleModel& model) {
    Bounds hull;
    // One box has to stand for the whole hull: parts reaching from -2 to 0 and from -0.5 to 2
    // along Z become a single extent from -2 to 2.
    for (const Bounds& box : model.hull) hull.include(box);
    if (hull.empty()) return;
    // The marker stands at the centre of the hull, so its box needs a size but no offset.
    Object& marker = root.addChild("vehicle_collider", hull.center());
    marker.setTag("vehicle_collider");
    marker.setLayer(layers::kTrigger);
    marker.add<BoxCollider>(hull.grown(0.1f).size()).setTrigger(true);
}

/// A trigger at the door, on the layer that shots pass through, tagged so that the player's boarding sees it.
void addHandle(Object& entry, std::string_view vehicle) {
    entry.setName(std::string(vehicle) + "Handle");
    entry.setTag("HandleTrigger");
    entry.setLayer(layers::kTrigger);
    // Raising the centre by half the height stands the box on the entry node: with a height of 2
    // the centre is at 1, and the trigger reaches from 0 to 2 m above the node.
    entry.add<BoxCollider>(kHandleSize, kUp * (kHandleSize.y / 2)).setTrigger(true);
}

// Records what the vehicle is and whether it starts out driving itself. The types that count as
// isBike are the three that buildBike hands in, so a boat is one, while cars, tanks and the
// helicopter are not. Status AI starts the brain active; with any other status, such as EmptyOff,
// it starts inactive.
AIVehicle& addBrain(Object& root, VehicleStatus status, VehicleType type) {
    auto& brain = root.add<AIVehicle>();
    brain.vehicleStatus = status;
    brain.vehicleType = type;
    brain.isBike = type == VehicleType::Bike || type == VehicleType::Bicycle || type == VehicleType::Boat;
    brain.AIActive = status == VehicleStatus::AI;
    root.add<StatusInGame>();
    return brain;
}

// Sets up a source without playing it. Every call adds another source, so one object can carry
// several, and the returned reference is what tells them apart. A volume of 0, as the nitro loops
// get, keeps a source silent until something raises it.
Ref<AudioSource> addSound(Object& on, Sound which, bool loops, float volume = 1) {
    auto& source = on.add<AudioSource>();
    source.setClip(sound(which));
    source.loops = loops;
    source.volume = volume;
    source.spatial = true;
    return source;
}

// Gives one light per node, in the order of the nodes and switched off, for the driving script to
// work. An empty list gives an empty result. The nodes in the list must exist, since each is used
// without a check.
std::vector<Ref<Light>> addLamps(const std::vector<Ref<Object>>& nodes, Color color) {
    std::vector<Ref<Light>> lamps;
    for (const Ref<Object>& node : nodes) {
        auto& lamp = node->add<Light>(color, 2.5f, 0);
        lamp.setEnabled(false);
        lamps.emplace_back(lamp);
    }
    return lamps;
}

/// A nitro flame out of an exhaust. The exhaust faces backwards and the flame's jet runs along its own -Z, so it
/// hangs from a node turned to face forwards.
Object& addFlameAt(Object& exhaust) {
    return effects::addNitroFlame(exhaust.addChild("FlameHolder", {}, euler(0, 180, 0)));
}

/// The two nitro flames, at the exhausts.
std::array<Ref<ParticleSystem>, 2> addFlames(const WheeledModel& model) {
    // Slots keep the index of their exhaust. If a model has the second exhaust and not the first,
    // flames[0] stays empty and flames[1] is filled, so users of the pair must allow for an empty
    // reference.
    std::array<Ref<ParticleSystem>, 2> flames;
    for (int i = 0; i < 2; ++i)
        if (Object* exhaust = model.exhausts[i].get()) {
            Object& flame = addFlameAt(*exhaust);
            flames[i] = flame.get<ParticleSystem>();
            // Stopped at once, so that a new vehicle does not stand there with its nitro burning.
            if (flames[i]) flames[i]->stop();
        }
    return flames;
}

// The kinds of ground that a bike tells apart, by tag. "street" and "Stone" share the skid and the
// concrete colour; "ground" has its own sound and sand colour, and is the one entry that sets
// grounded.
std::vector<HitGround> groundKinds() {
    return {{.tag = "street", .brakeSound = sound(Sound::Skid), .brakeColor = palette::kConcrete},
            {.tag = "ground", .grounded = true, .brakeSound = sound(Sound::Brake), .brakeColor = palette::kSand},
            {.tag = "Stone", .brakeSound = sound(Sound::Skid), .brakeColor = palette::kConcrete}};
}

void modelShell(MeshBuilder& m) {
    m.color(palette::kGunmetal).capsule({0, 0, -0.2f}, {0, 0, 0.2f}, 0.09f, 8);
}

// The burst that shellTemplate names as the effect of its damage. Its push (900 within 7) is
// separate from the force that the shell's own damage component carries (700 within 6), so look at
// both when tuning a hit.
Template shellBlastTemplate() {
    return {"TankBlast", [](Object& root) {
                root.add<ObjectPool>().LifeTime = 3;
                effects::addExplosion(root);
                effects::addShockwave(root);
                auto& push = root.add<Explosion>();
                push.Force = 900;
                push.Radius = 7;
                push.Sounds = {sound(Sound::Explosion)};
            }};
}

/// The tank's shell: straight and fast, and it bursts where it lands.
Template shellTemplate() {
    return {"TankShell", [](Object& root) {
                root.setLayer(layers::kProjectile);
                root.add<ObjectPool>();
                addSmallModel(root, "Shell", modelShell);
                effects::addRocketTrail(root);
                root.add<SphereCollider>(0.15f);
                // Without gravity the shell keeps a straight line instead of dropping on its way.
                root.add<RigidBody>(8).setUseGravity(false);
                auto& flight = root.add<MoverMissile>();
                // Taken per step: about 70 m/s.
                flight.Speed = flight.SpeedMax = 3500;
                // At about 70 m/s, three seconds let a shell that hits nothing cover some 210 m.
                flight.LifeTime = 3;
                auto& blast = root.add<Kestrel::Damage>();
                blast.Explosive = true;
                // The base has to be named: inside Kestrel::Damage the plain name Damage means the
                // class itself, which hides the inherited field.
                blast.DamageBase::Damage = 90;
                blast.DamageRadius = 5;
                blast.ExplosionRadius = 6;
                blast.ExplosionForce = 700;
                blast.Effect = {shellBlastTemplate()};
            }};
}

/// The tank's cannon, which the HUD's fire button works while the player drives it.
Ref<WeaponController> addCannon(Object& root, const CarModel& model) {
    // The launcher sits on a child of the muzzle node, while its controller goes on the root. The
    // muzzle is used unchecked, so call this just for a model that has one, as fillCar does.
    Object& barrel = model.muzzle->addChild("Cannon");
    barrel.add<AudioSource>().spatial = true;
    auto& cannon = barrel.add<WeaponLauncher>();
    cannon.Missile = shellTemplate();
    cannon.FireRate = 0.6f;
    cannon.InfinityAmmo = true;
    cannon.SoundGun = {sound(Sound::CannonShot)};
    cannon.ShakeForce = {0, 1.2f, 0};
    cannon.Muzzle = effects::addMuzzleFlash(barrel);
    auto& guns = root.add<WeaponController>();
    guns.WeaponLists = {cannon};
    // The list has one weapon, at index 0, so -1 points at none of them to begin with.
    guns.CurrentWeapon = -1;
    guns.TargetTag = {"Enemy", "Vehicle", "People"};
    return guns;
}

/// The wheel nodes rest half way down their travel, as the colliders expect.
void fillCar(Object& root, const CarModel& model, const CarTuning& tuning, bool tank) {
    auto& car = root.add<VehicleControl>();
    // A tank drives all four wheels, a car the back pair.
    car.carWheels.wheels = {.frontWheelDrive = tank,
                            .frontRight = model.frontRight,
                            .frontLeft = model.frontLeft,
                            .backWheelDrive = true,
                            .backRight = model.backRight,
                            .backLeft = model.backLeft};
    car.carWheels.setting = {.Radius = model.wheelRadius, .Weight = tuning.wheelWeight, .Distance = tuning.travel};
    // Copies just the DriveSetting part, leaving the other fields of carSetting alone. It brings a
    // shiftCentre with it, so the line that works out the real one has to come after.
    static_cast<DriveSetting&>(car.carSetting) = tuning.drive;
    // The 0.35 taken off is the height that carDrive puts into shiftCentre, so the two cancel and
    // the model's own centre is left: 0.5 + 0.35 - 0.35 = 0.5. A drive with 0.45 there would raise
    // the centre by 0.1. Change the number in carDrive without this one and the centre of every
    // car built here shifts.
    car.carSetting.shiftCentre = model.centerOfMass + tuning.drive.shiftCentre - Vec3(0, 0.35f, 0);
    car.carSetting.carPower = tuning.power;
    // Needs the body that addHull put on the root, so the hull must be there before this runs.
    root.get<RigidBody>()->drag = tuning.drag;
    car.carSetting.carSteer = model.steeringWheel;
    car.carLights.brakeLights = addLamps(model.brakeLights, palette::kRed);
    car.carLights.reverseLights = addLamps(model.reverseLights, kWhite);
    car.carSounds.IdleEngine = addSound(root, tank ? Sound::HeavyEngine : Sound::CarEngine, true, 0.5f);
    car.carSounds.crash = addSound(root, Sound::SmallCrash, false);
    car.carSounds.horn = addSound(root, Sound::Horn, false);
    car.carSounds.nitro = addSound(root, Sound::Nitro, true, 0);
    car.carSounds.breakSound = addSound(root, Sound::Skid, true, 0.6f);
    const auto flames = addFlames(model);
    car.carParticles = {flames[0], flames[1]};
    if (tank && model.muzzle) car.launcher = addCannon(root, model);
}

void fillControllerCar(Object& root, const CarModel& model, const CarTuning& tuning, bool withNitro) {
    auto& controller = root.add<VehicleController>();
    for (const Ref<Object>& wheel : {model.frontRight, model.frontLeft, model.backRight, model.backLeft}) {
        // The collider gets a holder of its own under the root, so that the visible wheel can turn
        // and move without taking its collider along.
        Object& holder = root.addChild(wheel->name() + "WheelCollider");
        // The wheel node rests half way down its travel, so the holder goes up by that half to the
        // top of it: a travel of 0.3 lifts it 0.15 m. The lift follows the root's own up, and so
        // holds for a vehicle that is made on a slope.
        holder.setPosition(wheel->position() + root.up() * (tuning.travel * 0.5f));
        auto& collider = holder.add<WheelCollider>();
        collider.radius = model.wheelRadius;
        collider.suspensionDistance = tuning.travel;
        collider.spring = tuning.drive.springs;
        collider.damper = tuning.drive.dampers;
        // The last value is true for the front pair and false for the back pair.
        controller.wheels.push_back({collider, wheel, wheel == model.frontRight || wheel == model.frontLeft});
    }
    root.add<CarInputController>();
    root.add<AudioSource>();
    if (!withNitro) return;

    auto& nitro = root.add<VehicleNitro1>();
    nitro.startLook = kCameraFieldOfView;
    // The view widens from 55 to 70 degrees.
    nitro.EndLook = kCameraFieldOfView + 15;
    for (int i = 0; i < 2; ++i)
        if (Object* exhaust = model.exhausts[i].get()) {
            Object& burner = addFlameAt(*exhaust);
            // The nitro script is given the flame's object and not its particle system, so here
            // the whole object is hidden, where addFlames stops the particles.
            burner.hide();
            (i == 0 ? nitro.Car1AfterBurner1 : nitro.Car1AfterBurner2) = burner;
        }
    Object& burst = root.addChild("NitroBurst", kUp * 1.2f);
    effects::addSparkleBurst(burst, palette::kSky);
    addSound(burst, Sound::PowerUp, false);
    nitro.nitroparticles = burst;
}

// Three cylinders stacked end to end, body, neck and cap, from -0.35 to 0.5 round the origin. Move
// one joint and the part above must move with it.
void modelNitroCan(MeshBuilder& m) {
    m.color(palette::kSky).cylinder({0, -0.35f, 0}, {0, 0.3f, 0}, 0.2f, 12);
    m.color(palette::kSnow).cylinder({0, 0.3f, 0}, {0, 0.42f, 0}, 0.08f, 8);
    m.color(palette::kRed).cylinder({0, 0.42f, 0}, {0, 0.5f, 0}, 0.12f, 8);
}

}  // namespace

CarModel buildCar(Object& root, CarKind kind, const CarOptions& options) {
    const bool tank = kind == CarKind::Tank;
    const CarModel model = addCar(root, kind, options.paint);
    const CarTuning& tuning = carTuning(kind);
    root.setTag("Vehicle");
    // Has to come before the marker and the door handle are set up. Those put themselves on the
    // trigger layer, and a later sweep over the tree would pull them back onto the vehicle layer.
    root.setLayerOfTree(layers::kVehicle);
    // A mass above zero in the tuning wins over the model's own.
    addHull(root, model, tuning.mass > 0 ? tuning.mass : model.mass);
    addVehicleMarker(root, model);
    addBrain(root, options.status, tank ? VehicleType::Tank : VehicleType::Car);

    auto& parts = root.add<CarComponents>();
    parts.handleTrigger = model.entry;
    parts.handleTrigger2 = model.secondEntry;
    parts.door = model.door;
    parts.door2nd = model.secondDoor;
    parts.sitPoint = model.seat;
    parts.sitPoint2 = model.secondSeat;
    parts.cameraViewSetting.distance = tank ? 9.5f : 6.8f;
    // Of the two entries, the first alone gets a trigger here; the second is just passed on to the
    // parts.
    addHandle(*model.entry, nameOf(kind));

    // A tank gets the gearbox physics even when the options ask for Direct.
    if (options.physics == CarPhysics::Direct && !tank)
        // Traffic goes without: nitro is for the cars that stand waiting for the player.
        fillControllerCar(root, model, tuning, options.status != VehicleStatus::AI);
    else
        fillCar(root, model, tuning, tank);
    return model;
}

BikeModel buildBike(Object& root, BikeKind kind, const BikeOptions& options) {
    const BikeModel model = addBike(root, kind, options.paint);
    const BikeTuning& tuning = bikeTuning(kind);
    // What is neither boat nor motor is a bicycle. Flames and wheel dust go to the motorbikes
    // alone.
    const bool boat = kind == BikeKind::Boat, motor = kind == BikeKind::SportsBike || kind == BikeKind::Cruiser;
    root.setTag("Vehicle");
    root.setLayerOfTree(layers::kVehicle);
    addHull(root, model, tuning.mass > 0 ? tuning.mass : model.mass);
    // Not the boat: a vehicle marked so that is lost in water.
    if (!boat) addVehicleMarker(root, model);
    const VehicleType type = boat ? VehicleType::Boat : motor ? VehicleType::Bike : VehicleType::Bicycle;
    addBrain(root, options.status, type);

    auto& bike = root.add<BikeControl_Tov>();
    bike.isMotorBike = motor;
    bike.isBoat = boat;
    bike.bikeWheels.wheels = {model.frontWheel, model.backWheel, model.frontAxle, model.backAxle};
    bike.bikeWheels.setting = {.Radius = model.wheelRadius, .Weight = tuning.wheelWeight, .Distance = tuning.travel};
    static_cast<DriveSetting&>(bike.bikeSetting) = tuning.drive;
    bike.bikeSetting.bikePower = tuning.power;
    bike.bikeSetting.maxTurn = tuning.lean;
    // A quarter more than the normal power: 140 becomes 175, and 60 becomes 75.
    bike.bikeSetting.shiftPower = tuning.power * 1.25f;
    bike.bikeSetting.shiftCenterAccel = bike.bikeSetting.shiftCenterBreak = tuning.drive.shiftCentre;
    bike.bikeSetting.hitGround = groundKinds();
    bike.bikeSetting.MainBody = model.body;
    bike.bikeSetting.bikeSteer = model.handlebar;
    bike.DragTemp = tuning.angularDrag;
    bike.bikeLights.brakeLights = addLamps(model.brakeLights, palette::kRed);
    const Sound engine = boat ? Sound::BoatEngine : motor ? Sound::BikeEngine : Sound::BicycleChain;
    bike.bikeSounds.IdleEngine = addSound(root, engine, true, 0.5f);
    bike.bikeSounds.lowCrash = addSound(root, Sound::SmallCrash, false);
    bike.bikeSounds.nitro = addSound(root, Sound::Nitro, true, 0);
    bike.bikeSounds.switchGear = addSound(root, Sound::GearShift, false, 0.5f);
    bike.bikeSounds.breakSound = addSound(root, Sound::Brake, true, 0.6f);
    if (motor) {
        const auto flames = addFlames(model);
        bike.bikeParticles.shiftParticle1 = flames[0];
        bike.bikeParticles.shiftParticle2 = flames[1];
        bike.bikeParticles.brakeParticleTemplate = {"WheelParticle", [](Object& dust) {
                                                        effects::addWheelDust(dust);
                                                        dust.add<AudioSource>();
                                                    }};
    }
    // What the wheels hit the ground with once the bike has crashed and tumbles.
    for (const Ref<Object>& wheel : {model.frontWheel, model.backWheel})
        wheel->add<SphereCollider>(model.wheelRadius).setEnabled(false);
    // Crank and swing arm are optional, and a model without them goes without their scripts.
    if (model.crank) {
        auto& crank = model.crank->add<Padel>();
        crank.linkToBike = bike;
        crank.pedalLeft = model.leftPedal;
        crank.pedalRight = model.rightPedal;
    }
    if (model.swingArm) {
        auto& arm = model.swingArm->add<RearLookAt_Tev>();
        arm.target = model.backAxle;
        // The arm's offset from the back axle at rest. Both positions are local, so the difference
        // holds good as long as the two nodes share a parent.
        arm.position = model.swingArm->localPosition() - model.backAxle->localPosition();
    }

    auto& parts = root.add<BikeComponents>();
    parts.handleTrigger = model.entry;
    parts.sitPoint = model.seat;
    // This finds a box of the hull. The marker's box is on a child, so it is not among those on
    // the root.
    parts.boxCollider = root.get<BoxCollider>();
    parts.IKPoints = {model.rightHand, model.leftHand, model.rightFoot, model.leftFoot};
    // Numbered like the clips under "BikePose" in addRiderStates: 0 sits astride, 1 sits as at a
    // wheel. The AI's rider below makes the same choice by clip.
    parts.riderPose = boat ? 1 : 0;
    addHandle(*model.entry, nameOf(kind));
    if (options.status == VehicleStatus::AI) {
        Object& driver = model.seat->addChild("Driver");
        Object& figure = driver.addChild("Rider");
        addPerson(figure, cast::pedestrian(3));
        const Seating seating = seatingOf(model);
        figure.add<Animator>(controllerPlaying(boat ? clips::sitAtWheel(0, seating) : clips::sitAstride(seating)));
        // The clip holds the bars straight ahead; the grip turns with them.
        figure.add<LeftHandIkController>().leftIk = model.leftHand;
        // The figure is hidden, but parts.driver holds its parent, so whoever wants to show the
        // rider has to reach the child.
        figure.hide();
        parts.driver = driver;
    }
    return model;
}

HelicopterModel buildHelicopter(Object& root) {
    const HelicopterModel model = addHelicopter(root);
    root.setTag("Vehicle");
    root.setLayerOfTree(layers::kVehicle);
    addHull(root, model, kHelicopterMass);
    root.get<RigidBody>()->angularDrag = 2;
    root.get<RigidBody>()->drag = 0.4f;
    addBrain(root, VehicleStatus::EmptyOff, VehicleType::Heli);

    auto& heli = root.add<HelicopterController>();
    heli.HelicopterModel = root.get<RigidBody>();
    heli.HelicopterSound = addSound(root, Sound::Rotor, true, 0.8f);
    auto& mainRotor = model.mainRotor->add<HeliRotorController>();
    // The main rotor turns about its upright axis, the tail rotor about the sideways one.
    mainRotor.RotateAxis = HeliRotorController::Axis::Y;
    auto& tailRotor = model.tailRotor->add<HeliRotorController>();
    tailRotor.RotateAxis = HeliRotorController::Axis::X;
    heli.MainRotorController = mainRotor;
    heli.SubRotorController = tailRotor;
    heli.sitPoint = model.seat;
    heli.door = model.door;
    heli.otherExits = model.exits;
    heli.BarrelEnds = {model.barrels.begin(), model.barrels.end()};
    heli.layer = layers::kShootable;
    // It may come down on any solid ground of the maps, roads and roofs included.
    heli.groundTags = {"Dirt", "Stone", "Water", "ground", "street", "building"};
    heli.Bullet = {"HeliBullet", [](Object& bullet) {
                       bullet.setTag("HeliBullet");
                       bullet.setLayer(layers::kProjectile);
                       auto& body = bullet.add<RigidBody>(0.05f);
                       body.setUseGravity(false);
                       bullet.add<SphereCollider>(0.08f);
                       effects::addBulletStreak(bullet);
                   }};

    // The boarding point stands beside the door; the player's trigger dispatch finds it there. Its trigger takes in
    // every place that he may get out at (the model's exits, all round the cabin), so that he can get back in from
    // where he stands: set down with the door over a roof's edge, he got out on the far side and could not.
    Object& point = *model.entry;
    point.setName("HelicopterHandle");
    point.setLayer(layers::kTrigger);
    // Measured from the entry node, the box spans -2.9 to 3.3 in X, 0 to 2.4 in Y and -1.4 to 4.8
    // in Z. If the model's exits move, check that they still fall inside.
    point.add<BoxCollider>(Vec3(6.2f, 2.4f, 6.2f), Vec3(0.2f, 1.2f, 1.7f)).setTrigger(true);
    point.add<PlayerTrigger>().Type = TriggerType::Heli;
    heli.triggerPoint = point;
    return model;
}

// Kind and options are captured by value because the function runs after this call has returned,
// when a reference to the default options would already dangle.
Template carTemplate(CarKind kind, const CarOptions& options) {
    return {std::string(nameOf(kind)), [kind, options](Object& root) { buildCar(root, kind, options); }};
}

Template bikeTemplate(BikeKind kind, const BikeOptions& options) {
    return {std::string(nameOf(kind)), [kind, options](Object& root) { buildBike(root, kind, options); }};
}

Template nitroTemplate(bool automatic) {
    return {
        automatic ? "AutoNitro" : "Nitor", [automatic](Object& root) {
            root.setTag(automatic ? "AutoNitro" : "Nitor");
            root.setLayer(layers::kTrigger);
            // The ball reaches 2.6 m above the root and 1 m below it.
            root.add<SphereCollider>(1.8f, kUp * 0.8f).setTrigger(true);
            // The rotator goes on the can's model, so the root with its trigger and glow stays
            // still.
            addSmallModel(root.addChild("Can", kUp * 0.8f), "NitroCan", modelNitroCan).add<Fesk_rotate>(Vec3(0, 90, 0));
            effects::addPickupGlow(root, palette::kSky);
        }};
}

Template helicopterTemplate() {
    return {"Helicopter", [](Object& root) { buildHelicopter(root); }};
}

}  // namespace umber::content
