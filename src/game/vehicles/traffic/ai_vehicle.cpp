/*
 * Turns what a vehicle senses, and the road node it has reached, into throttle, steering and
 * brake, and turns lost hit points into smoke, fire and a wreck. onFrame() deals with damage first
 * and then, while AIActive is set, runs drive(). There sense() feeds the reversing, throttle and
 * steering steps, AIControl() moves on from node to node, and aimAtNextNode() comes last, so its
 * angle is steered by one frame later. A collision only takes hit points off `status`; the next
 * showDamage() decides what follows.
 */
#include "game/vehicles/traffic/ai_vehicle.h"

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/vehicle_controller.h"
#include "game/core/host/game_controller.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/hud/game_ui.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/bike_control.h"
#include "game/vehicles/driving/vehicle_control.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/vehicles/traffic/road_network.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {
namespace {

constexpr float kBlastDamage = 105;
constexpr float kBlastPush = 30;      ///< Metres a second.
constexpr float kSmokeBelow = 30;     ///< Hit points.
constexpr float kFireBelow = 20;      ///< Hit points.
constexpr float kCrashDamage = 5;     ///< Hit points lost to a wall or another car.
constexpr float kRunOverDamage = 10;  ///< Hit points for each frame under the wheels.
constexpr float kRunOverSpeed = 2;    ///< Metres a second.
constexpr float kHardHitForward = 7, kHardHitBack = -5;
constexpr float kBrakeNearCamera = 5;  ///< Metres.
constexpr float kReverseAfter = 3;     ///< Seconds braked.
constexpr float kClearFlankTime = 1;   ///< Seconds.
constexpr float kMaxTargetAngle = 65;  ///< Degrees.
constexpr float kSideSpeedLimit = 10;  ///< In dial units, 2.7 to a metre per second.
constexpr float kDialUnits = 2.7f;

/// Blends a toward b by the smoothed factor t.
float smoothBlend(float a, float b, float t) {
    t = clamp01(t);
    return a + (b - a) * (3 * t * t - 2 * t * t * t);
}

/// The speed of the vehicle-physics controller; nothing when the vehicle drives by another physics.
std::optional<float> controllerSpeed(const Object& vehicle) {
    if (const auto* controller = vehicle.get<VehicleController>()) return controller->speed();
    return std::nullopt;
}

/// Metres a second of a car, whichever physics drives it; nothing for a bike, whose rider is thrown instead.
std::optional<float> carSpeed(const Object& vehicle) {
    // The sign is dropped so that reversing over someone counts as much as driving forward.
    if (const auto speed = controllerSpeed(vehicle)) return std::abs(*speed);
    if (const auto* gearbox = vehicle.get<VehicleControl>()) return gearbox->speed / kDialUnits;
    return std::nullopt;
}

// Reads the digits at the start of the name: "3b" gives 3. A name that begins otherwise leaves 0,
// which RandomWay() treats like way 1.
int wayNumber(const Object& way) {
    int number = 0;
    const std::string& name = way.name();
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

}  // namespace

void AIVehicle::onStart() {
    status = get<StatusInGame>();
    if (status) currentHealth = status->hp;
    currentFwdSpeed = forwardSpeed;
    if (vehicleStatus == VehicleStatus::AI) {
        AIActive = true;
        const Node* node = currentNode ? currentNode->get<Node>() : nullptr;
        if (node && node->mode == "OnWay") oneWay = true;
    } else if (vehicleStatus == VehicleStatus::ChasePlayer) {
        AIActive = true;
        oneWay = true;
    }
}

void AIVehicle::onDisable() {
    if (GameControl::manager && GameControl::manager->getInVehicle) GameControl::manager->getInVehicle->hide();
}

void AIVehicle::onFrame() {
    if (isPlayers()) {
        // The player's death empties his vehicle's hit points before showDamage() runs, so
        // anything but a bike is wrecked in the same frame, unless the game is already over.
        if (GlobalConstant::playerHealth <= 0 && status) status->hp = 0;
        if (GameController::Instance) GameController::Instance->IsVehicleSpeed = Speed;
    }
    showDamage();
    if (AIActive) drive();
}

void AIVehicle::showDamage() {
    if (!status) return;
    const float hp = status->hp;
    if (hp <= 0 && fire) fire->hide();
    if (isBike) return;
    // Smoke starts in the band above 20 and up to 30, and isSmoke latches it. A fall from 35 to 25
    // starts it, and it stays at 15, where fire joins it; a fall from 35 straight to 15 brings
    // fire alone.
    if (!isSmoke && hp <= kSmokeBelow && Smoke) {
        if (hp > kFireBelow) {
            Smoke->show();
            isSmoke = true;
        } else {
            Smoke->hide();
        }
    }
    // A wreck that is not taken away (a parked car, or any at the end of the game) keeps burning where it stands.
    if (hp < kFireBelow && fire) fire->show();
    if (hp <= 0 && !GlobalConstant::isGameOver && !isExplosion) {
        // Set before wreck(), which clears it for a vehicle that may be used again. A parked wreck
        // keeps it, so wreck() is not entered again each frame.
        isExplosion = true;
        wreck();
    }
}

void AIVehicle::wreck() {
    const Object* player = GameController::Instance ? GameController::Instance->MainPlayer.get() : nullptr;
    // He can be inside a vehicle whose vehicleStatus is not Player; hiding or destroying it would
    // take him along, so it is handled like his own.
    const bool carriesPlayer = player && player->isInside(object());
    if (isPlayers() || carriesPlayer) {
        wreckWithPlayer();
        return;
    }
    switch (vehicleStatus) {
        case VehicleStatus::EmptyOn:
        case VehicleStatus::AI:
            status->Renew(currentHealth);
            if (fire) fire->hide();
            isExplosion = false;
            isSmoke = false;
            object().hide();
            blowUp();
            break;
        case VehicleStatus::ChasePlayer:
            status->hp = currentHealth;
            if (fire) fire->hide();
            isExplosion = false;
            blowUp();
            destroy(object());
            break;
        default: break;  // A parked wreck stays where it is.
    }
}

void AIVehicle::wreckWithPlayer() {
    log::debug("coming here bike destroy");
    blowUp();
    status->Renew(currentHealth);
    isExplosion = false;
    isSmoke = false;
    if (fire) fire->hide();
    // Put him back on his feet first, so that a revive finds him whole and on foot.
    if (GameController* host = GameController::Instance.get(); host && host->MainPlayer) {
        Object& player = *host->MainPlayer;
        // Detached before the vehicle is hidden below: as its child he would vanish with it, even
        // in Mode 1, where nothing else here hides him.
        if (player.isInside(object())) player.setParent(nullptr);
        if (auto* drive = player.get<DriveVehicle>()) {
            drive->playerCarStatus = PlayerCarStatus::Idle;
            drive->playerBikeStatus = PlayerBikeStatus::Idle;
            drive->gettingOnCar = false;
            drive->gettingOnBike = false;
            drive->ComponentsStatus(true);
        }
        if (auto* animator = player.get<Animator>()) {
            animator->setBool("DriveCar", false);
            animator->setFloat("CarStatus", 0);
        }
        GlobalConstant::isOnVehicle = false;
        GameControl::driving = false;
        if (PlayerCamera::Instance && GameUI::Instance) host->MyControl(MainControls::Player, host->MainPlayer);
    }
    vehicleStatus = VehicleStatus::EmptyOn;
    object().setTag("Vehicle");
    object().hide();
    if (GameController* host = GameController::Instance.get(); host && host->MainPlayer && GlobalConstant::Mode != 1)
        host->MainPlayer->hide();
    callLater("GameOverCall", 2, &AIVehicle::GameOverCall);
}

void AIVehicle::blowUp() {
    if (explosion) instantiate(explosion, position());
}

void AIVehicle::GameOverCall() {
    GlobalConstant::isGameOver = true;
}

void AIVehicle::FireTimeOut() {
    if (status && status->hp > 5 && status->hp < 30) status->hp = 0;
}

void AIVehicle::AdForceVehicle() {
    if (status) status->hp -= kBlastDamage;
    auto* body = get<RigidBody>();
    const Object* player = GameController::Instance ? GameController::Instance->MainPlayer.get() : nullptr;
    if (!body || !player) return;
    // VelocityChange leaves mass out, so a heavy and a light vehicle both gain 30 m/s, directly
    // away from the player.
    body->addForce(normalized(position() - player->position()) * kBlastPush, ForceMode::VelocityChange);
}

void AIVehicle::drive() {
    const float dt = time::delta();
    // Cleared every frame, so a red light or an obstacle must be found again to hold the car; once
    // it is not, the car moves on by itself.
    AIBrake = 0;
    trafficStop = false;
    currentFwdSpeed = forwardSpeed;
    if (raycastSteer != 0) raycastSteer = smoothBlend(raycastSteer, 0, dt * 10);

    const Reading reading = sense();
    // Only the brake from sense() is new in this case: throttle, steering and node stay as the
    // last frame left them.
    if (reading.seesPlayer) return;

    const Object* viewer = isAutoCar ? nullptr : AIContoller::viewer();
    if (viewer && distance(viewer->position(), sensorMount().position()) < kBrakeNearCamera) AIBrake = 1;

    if (RearGear) reverse(reading.flankBlocked);
    setThrottle();
    // An obstacle 6 m off on the left gives a bias of 4 and a goal of 200 degrees; a frame of 0.02
    // s has t = 0.1 and covers 2.8 percent of that, 5.6 degrees from rest.
    raycastSteer = smoothBlend(raycastSteer, (reading.leftBias + reading.rightBias) * 50, dt * 5);
    steer(reading);
    AIControl();
    aimAtNextNode();
}

AIVehicle::Reading AIVehicle::sense() {
    struct Ray {
        float x;
        Vec3 direction;
        float length;
    };
    const float L = rayCastLentgh, A = rayCastAngle, B = rayCastBackLentgh;
    // With the scales at 1 the inner side rays lean 1 in 7, about 8 degrees, and the outer ones 3
    // in 6, about 27. A is not multiplied by L, so a longer reach also narrows the fan.
    const std::array<Ray, 6> rays{{{-1, {-A, 0, 7 * L}, 7 * L},
                                   {0, {0, 0, 10 * L}, 10 * L},
                                   {1, {A, 0, 7 * L}, 7 * L},
                                   {-1, {-3 * A, 0, 6 * L}, 6 * L},
                                   {0, {0, 0, -B * L}, -B * L},
                                   {1, {3 * A, 0, 6 * L}, 6 * L}}};
    const Object& mount = sensorMount();
    std::array<physics::RayQuery, 6> queries;
    for (int i = 0; i < 6; ++i)
        queries[i] = {mount.toWorldPoint({rays[i].x, 0, 0}), mount.toWorldDirection(rays[i].direction), rays[i].length};
    // All six at once: they fan out from the bonnet, and share the look-up of what stands round it.
    std::array<std::optional<RayHit>, 6> hits;
    physics::raycastAll(queries, hits, layerMask, Triggers::Ignore);
    Reading reading;
    for (int i = 0; i < 6; ++i) {
        const auto& hit = hits[i];
        if (!hit) continue;
        Object& struck = *hit->bodyObject;
        // Tested before the rest, for one ray on the player settles the frame: the remaining rays
        // go unread, and drive() uses nothing else of the reading.
        if (struck.root().hasTag("Player") || hit->object->hasTag("Player")) {
            AIBrake = 1;
            reading.seesPlayer = true;
            return reading;
        }
        if (&struck.root() == &object().root()) continue;
        const float d = hit->distance;
        switch (i) {
            case 0:
            case 3:
                // Positive steers right, and harder the nearer the obstacle: 4 m gives 6. The
                // right-hand rays mirror this with -6, so equal distances on both sides cancel
                // out. Ray 3 is read later and replaces what ray 0 gave.
                reading.rightBias = 10 - d;
                if (vehicleSpeed > kSideSpeedLimit) currentFwdSpeed -= 1;
                break;
            case 1:
                reading.rightBias = 5;
                if (d < 5) beginReversing();
                break;
            case 2:
            case 5:
                reading.leftBias = d - 10;
                if (vehicleSpeed > kSideSpeedLimit) currentFwdSpeed -= 1;
                break;
            case 4:
                if (vehicleSpeed > 0) AIBrake = 1;
                break;
        }
        if (i != 1 && i != 4 && d < 0.5f) beginReversing();
        if (i == 5) reading.flankBlocked = true;
        // Queues behind a car held at a light. For level cars the dot product is the cosine of
        // half the angle between them, so above 0.5 means under 120 degrees apart; an oncoming car
        // gives 0. abs() is there because q and -q are the same rotation.
        if (const auto* other = struck.root().get<AIVehicle>();
            other && other != this && other->trafficStop &&
            std::abs(glm::dot(other->object().rotation(), object().rotation())) > 0.5f)
            AIBrake = other->AIBrake;
    }
    return reading;
}

void AIVehicle::beginReversing() {
    // The rays call this every frame while the way is blocked; the test lets only the first call
    // draw the wait and sound the horn.
    if (waitingTime == 0 && !RearGear) {
        waitingTime = rng().range(0.5f, 1);
        if (horn) horn->play();
    }
    RearGear = true;
}

void AIVehicle::reverse(bool flankBlocked) {
    const float dt = time::delta();
    if (waitingTime > 0) {
        waitingTime = std::max(0.f, waitingTime - dt);
        return;
    }
    // A blocked flank is braked for 3 s, then the brake is let go and setThrottle() backs the car
    // away. That lasts until the flank has been clear for a whole second: after a gap of 0.5 s the
    // next blocked frame puts hittingTimer back to 0.
    if (flankBlocked) {
        stopTimer = std::min(kReverseAfter, stopTimer + dt);
        if (stopTimer < kReverseAfter) AIBrake = 1;
        hittingTimer = 0;
    } else {
        hittingTimer = std::min(kClearFlankTime, hittingTimer + dt);
        if (hittingTimer >= kClearFlankTime) {
            stopTimer = 0;
            RearGear = false;
        }
    }
}

void AIVehicle::setThrottle() {
    if (AIBrake != 0 || RearGear)
        AIAccel = stopTimer >= kReverseAfter ? (isBike ? -0.01f : -0.1f) : 0;
    else
        AIAccel = isBike ? 0.03f : 0.2f;
}

void AIVehicle::steer(const Reading&) {
    // Backing up needs the opposite lock to swing the nose the same way: 30 degrees give 0.5
    // normally and -0.75 while stopTimer is running. At a steerSpeed of 1 each frame closes about
    // 26 percent of the gap.
    const float wanted = stopTimer != 0 ? targetAngle / -40 : targetAngle / 60;
    AISteer = smoothBlend(AISteer, wanted, steerSpeed / 3);
}

void AIVehicle::AIControl() {
    if (nextNode && nextNode != currentNode &&
        distance(sensorMount().position(), nextNode->position()) < nextNodeDistance)
        currentNode = nextNode;
    if (!currentNode) return;
    if (const auto* junction = currentNode->get<WaysControl>()) {
        // The way is drawn once per junction; without waysActive it would be drawn again every
        // frame until the car reached the exit. followPath() clears the flag at the next ordinary
        // node.
        if (!waysActive) {
            nextNode = RandomWay(nextNode.get(), junction->ways);
            waysActive = true;
        }
        return;
    }
    const Node* node = currentNode->get<Node>();
    if (!node) return;  // The player, whom a chase car heads for.
    followPath(*node);
}

void AIVehicle::followPath(const Node& node) {
    widthDistanceRefrash(&node);
    const bool facesUs = (node.nodeState == "NextPoint" && myStatue == "PreviousPoint") ||
                         (node.nodeState == "PreviousPoint" && myStatue == "NextPoint");
    // A car with myStatue "PreviousPoint" heeds the light of a "NextPoint" node and ignores that
    // of a "PreviousPoint" one. Any mode but Go stops it.
    if (facesUs && node.trafficMode != TrafficMode::Go) {
        trafficStop = true;
        AIBrake = 1;
        currentFwdSpeed = -1;
    }
    if (wayMove == WayMove::Left) {
        // At a junction this is still the path node just left, which RandomWay() strikes from the
        // exits.
        lastNode = currentNode;
        if (node.previousNode) nextNode = node.previousNode;
    } else if (wayMove == WayMove::Right) {
        lastNode = currentNode;
        if (vehicleStatus != VehicleStatus::Player && vehicleStatus != VehicleStatus::ChasePlayer && node.nextNode)
            nextNode = node.nextNode;
    }
    waysActive = false;
}

void AIVehicle::aimAtNextNode() {
    if (vehicleStatus != VehicleStatus::EmptyOff && vehicleStatus != VehicleStatus::AI &&
        vehicleStatus != VehicleStatus::ChasePlayer)
        return;
    if (!nextNode) return;
    const Vec3 relative = object().toLocalPoint(nextNode->position());
    // A node 10 m straight ahead with a widthDistance of 3 gives atan2(3, 10), about 17 degrees to
    // the right, which draws the car to its side of the line. raycastSteer is added before the
    // limit applies.
    targetAngle = std::clamp(glm::degrees(std::atan2(relative.x + widthDistance, relative.z)) + raycastSteer,
                             -kMaxTargetAngle, kMaxTargetAngle);
}

Object* AIVehicle::RandomWay(Object* node, int maxWays) {
    WaysControl& junction = currentNode->require<WaysControl>();
    maxWays = std::clamp(maxWays, 1, 4);
    std::vector<int> choices;
    for (int k = 0; k < maxWays; ++k)
        if (junction.way[k] && junction.way[k] != lastNode) choices.push_back(k);
    // With nothing left to choose, way 0 is tried even if the car came by it; if that is empty
    // too, the node passed in is returned.
    int chosen = choices.empty() ? 0 : rng().pick(choices);
    if (maxWays == 1) chosen = 0;
    Object* result = node;
    if (Object* way = junction.way[chosen].get()) {
        oneWay = junction.wayMode[chosen] == 0;
        wayMove = wayNumber(*way) >= 2 ? WayMove::Left : WayMove::Right;
        if (const Node* wayNode = way->get<Node>()) myStatue = wayNode->nodeState;
        result = way;
    }
    // Forces a new offset even when the width has not changed: a kept 5 becomes 4.9, no longer
    // matches the node's 5, and widthDistanceRefrash() draws again. oneWay must be set before
    // this, as it decides the range.
    maxWidthDistance -= 0.1f;
    if (lastNode) widthDistanceRefrash(lastNode->get<Node>());
    return result;
}

void AIVehicle::widthDistanceRefrash(const Node* node) {
    if (!node) return;
    const float w = node->widthDistance;
    if (oneWay) {
        // followPath() calls this every frame, so only a changed width draws. On a one-way road
        // either side will do: a width of 4 draws from -4 to 4, while a two-way road draws from 1
        // to 4 and stays right of the line.
        if (maxWidthDistance != w) {
            maxWidthDistance = w;
            widthDistance = rng().range(-w, w);
        }
        return;
    }
    // The width kept is the node's clamped, and it is that which is compared: a node narrower than the least width
    // would otherwise draw the car a new side of its lane every frame, and it would weave.
    minWidthDistance = 1;
    const float kept = std::clamp(w, 3.f, 20.f);
    if (maxWidthDistance != kept) {
        maxWidthDistance = kept;
        widthDistance = rng().range(minWidthDistance, maxWidthDistance);
    }
}

void AIVehicle::onTriggerStay(Collider& other) {
    Object& touched = other.object();
    if (touched.hasTag("Player")) AIBrake = 0;
    if (touched.hasTag("Human")) {
        // Both kinds of car run people down: a gearbox car that only shoved them aside looked like a ghost.
        const auto speed = carSpeed(object());
        // A gearbox car needs a dial reading above 5.4 to do harm, since 5.4 / 2.7 is exactly 2.
        if (speed && *speed > kRunOverSpeed) runOver(touched);
    }
}

void AIVehicle::runOver(Object& person) {
    auto* victim = person.getInParents<StatusInGame>();
    if (!victim) return;
    victim->hp -= kRunOverDamage;
    // The last moving car to touch the victim decides isIaKill; one that is neither the player's,
    // traffic nor police leaves it as it was.
    if (auto* brain = victim->get<AICharacterControl>()) {
        // Traffic and the police themselves are nobody's crime.
        if (vehicleStatus == VehicleStatus::AI || vehicleStatus == VehicleStatus::ChasePlayer) brain->isIaKill = true;
        if (isPlayers()) brain->isIaKill = false;
    }
}

void AIVehicle::onTriggerEnter(Collider& other) {
    Object& touched = other.object();
    if (touched.hasTag("coin")) {
        destroy(touched);
    } else if (touched.hasTag("win") && isPlayers()) {
        GameUI* hud = GameUI::Instance.get();
        if (hud && hud->panels.mainPannel) {
            hud->panels.mainPannel->hide();
            callLater("StuntComplete", 4, [this] {
                // Looked up again, as the HUD may have gone in the 4 seconds between.
                if (GameUI::Instance && GameUI::Instance->panels.mainPannel)
                    GameUI::Instance->panels.mainPannel->show();
            });
        }
    }
}

void AIVehicle::onCollisionEnter(const Collision& collision) {
    if (!isPlayers()) return;
    if ((collision.object.hasTag("building") || collision.object.hasTag("Vehicle") ||
         collision.object.root().hasTag("Vehicle")) &&
        status)
        status->hp -= kCrashDamage;
    const auto speed = controllerSpeed(object());
    // Without a VehicleController there is no speed to test, so a gearbox car makes no sound here,
    // while a vehicle with BikeControl_Tov does at any speed.
    const bool hard = (speed && (*speed > kHardHitForward || *speed < kHardHitBack)) || get<BikeControl_Tov>();
    // The one-second pause holds back the sound alone; the damage above is taken at every hit.
    if (!hard || isCallAgain) return;
    if (SoundManger::instance) SoundManger::instance->HitHardSOund();
    isCallAgain = true;
    callLater("IsCallAgain", 1, &AIVehicle::IsCallAgain);
}

}  // namespace umber
