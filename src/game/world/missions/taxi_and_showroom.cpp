/*
 * Moves a taxi passenger in and out of the car, and sells cars in the showroom. The nav agent
 * brings the passenger to the car, a trigger sets isStop, and GetinCar then advances state by
 * state with the progress of the animation. He rests in Sit with the component disabled until it
 * is enabled again with passengerInCar cleared, which starts the way out. In the showroom, Data
 * holds the list of owned cars, which CarActivationController reads to choose the markers and
 * CarStoreManager extends on a purchase.
 */
#include "game/world/missions/taxi_and_showroom.h"

#include "engine/animation/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/data.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/traffic/ai_contoller.h"

namespace umber {
namespace {

constexpr float kWalkIntoPlace = 3;  ///< Metres a second.
constexpr float kTurnIntoPlace = 250;  ///< Degrees a second.
constexpr float kDoorOpen = -45;     ///< Degrees about the door's hinge.
constexpr float kRideClearing = 50000;  ///< Metres: a taxi with a passenger is never put away.
constexpr float kParkedClearing = 150;

}  // namespace

// Serves both boarding and leaving. With passengerInCar set, the agent is turned on to walk him to
// the door; otherwise root motion is turned on instead.
void AIPassenger::onEnable() {
    if (rigidBody) rigidBody->setKinematic(false);
    if (GlobalConstant::passengerInCar) {
        if (navMeshAgent) navMeshAgent->setEnabled(true);
        if (animator) animator->setBool("walk", true);
    } else if (animator) {
        animator->applyRootMotion = true;
    }
}

void AIPassenger::onFrame() {
    if (!doorPoint) return;
    if (isStop) {
        // Body, agent and capsule are switched off so that none of them works against the
        // positions that moveTo writes.
        if (rigidBody) rigidBody->setKinematic(true);
        if (navMeshAgent) navMeshAgent->setEnabled(false);
        if (auto* capsule = get<CapsuleCollider>()) capsule->setEnabled(false);
        GetinCar();
    } else if (navMeshAgent && navMeshAgent->isEnabled()) {
        navMeshAgent->setDestination(doorPoint->position());
    }
}

void AIPassenger::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("passengerSitPoint")) return;
    isStop = true;
    if (animator) animator->setBool("walk", false);
}

float AIPassenger::stateTime() const {
    return animator ? animator->state(0).normalizedTime : 1;
}

// Goes with every change of state: with the old progress still at 1, the next state would count as
// finished at once.
void AIPassenger::resetState() const {
    if (animator) animator->restart(0);
}

bool AIPassenger::moveTo(const Object& target) const {
    Object& me = object();
    const float step = kWalkIntoPlace * time::delta();
    const Vec3 way = target.position() - me.position();
    const float distance = length(way);
    // At 3 metres a second, a frame of 0.02 seconds allows 0.06 metres. Anything nearer snaps to
    // the target, which makes the arrival exact and keeps a zero distance out of the division.
    me.setPosition(distance <= step ? target.position() : me.position() + way * (step / distance));
    me.setRotation(rotateTowards(me.rotation(), target.rotation(), kTurnIntoPlace * time::delta()));
    const Vec3 left = target.position() - me.position();
    // Opposite quaternions describe the same rotation, hence the absolute value.
    return dot(left, left) < 1e-10f && std::abs(dot(me.rotation(), target.rotation())) > 0.999999f;
}

void AIPassenger::turnDoor(float yaw) const {
    if (!doorPoint) return;
    const Quat wanted = euler(0, yaw, 0);
    doorPoint->setLocalRotation(rotateTowards(doorPoint->localRotation(), wanted, kTurnIntoPlace * time::delta()));
}

// Finds the car as the root above the passenger, so it relies on Idle having parented him to the
// seat.
void AIPassenger::holdCar(bool held, float clearing) const {
    Object& car = object().root();
    if (auto* body = car.get<RigidBody>()) body->setKinematic(held);
    if (auto* clearer = car.get<DestroySceneObject>()) clearer->clearDistance = clearing;
}

void AIPassenger::GetinCar() {
    using enum PlayerCarStatus;
    // Progress is read once per call, so one call makes at most one change of state.
    const float t = stateTime();
    switch (playerCarStatus) {
        case Idle:
            if (sitPoint && object().parent() != sitPoint.get()) object().setParent(sitPoint.get());
            if (animator) animator->setFloat("CarStatus", 1);
            if (triggerHandle && moveTo(*triggerHandle)) {
                resetState();
                playerCarStatus = OpenDoor;
            }
            break;
        case OpenDoor:
            if (t >= 1) {
                resetState();
                animator->setFloat("CarStatus", 2);
                playerCarStatus = inCar;
            } else if (t > 0.2f) {
                turnDoor(kDoorOpen);
            }
            break;
        case inCar:
            if (t >= 1) {
                resetState();
                animator->setFloat("CarStatus", 3);
                playerCarStatus = RollDoor;
            } else if (t > 0.3f && sitPoint) {
                moveTo(*sitPoint);
            }
            break;
        case RollDoor:
            if (t >= 1) {
                resetState();
                animator->setFloat("CarStatus", 4);
                playerCarStatus = Sit;
            } else if (t > 0.5f) {
                turnDoor(0);
            }
            break;
        case Sit:
            if (t >= 1) {
                // There are two ways on from the seat. With passengerInCar set, the component goes
                // to sleep and the car's body is freed; otherwise the exit begins, once, and the
                // car is held still for it.
                if (GlobalConstant::passengerInCar) {
                    setEnabled(false);
                    if (animator) animator->applyRootMotion = false;
                    holdCar(false, kRideClearing);
                }
                if (!GlobalConstant::passengerInCar && !isRun) {
                    isRun = true;
                    animator->setFloat("CarStatus", 5);
                    resetState();
                    holdCar(true, kParkedClearing);
                    playerCarStatus = OutCar;
                }
            }
            break;
        case OutCar:
            // The later threshold is tested first: up to 0.1 nothing moves, up to 0.3 the door
            // opens, and after that he slides to the handle point.
            if (t >= 1) {
                animator->setFloat("CarStatus", 6);
                resetState();
                playerCarStatus = CloseDoor;
            } else if (t > 0.3f && triggerHandle) {
                moveTo(*triggerHandle);
            } else if (t > 0.1f) {
                turnDoor(kDoorOpen);
            }
            break;
        case CloseDoor:
            if (t > 0.5f) {
                turnDoor(0);
                // The car is looked up before he is detached. On later frames he is his own root,
                // and the comparison keeps this block from acting on his own body.
                Object& car = object().root();
                if (auto* body = car.get<RigidBody>(); body && &car != &object()) {
                    body->setKinematic(false);
                    body->setVelocity({});
                }
                if (auto* capsule = get<CapsuleCollider>()) capsule->setEnabled(true);
                if (rigidBody) rigidBody->setKinematic(true);
                object().setParent(nullptr);
                // This state keeps running while the door swings shut, so the flag stops the
                // removal from being scheduled every frame.
                if (!std::exchange(isDestroy, true)) DestroyObject();
            }
            break;
    }
}

void AIPassenger::DestroyObject() {
    destroy(object(), 10);
}

void CarActivationController::onStart() {
    ShowBuyPoint();
    callLater("ActiveAllCar", 4, &CarActivationController::ActiveAllCar);
}

// An index is a car number in both lists. ParticleBuy may be shorter than triggerHandler, so its
// bound is checked separately.
void CarActivationController::ShowBuyPoint() {
    purchasedCarList = Data::Instance().GetPurchaseCarList();
    for (int i = 0; i < int(triggerHandler.size()); ++i) {
        const bool owned = std::ranges::count(purchasedCarList, i) > 0;
        if (triggerHandler[i]) triggerHandler[i]->setActive(owned);
        if (i < int(ParticleBuy.size()) && ParticleBuy[i]) ParticleBuy[i]->setActive(!owned);
    }
}

void CarActivationController::ActiveAllCar() {
    for (const Ref<Object>& car : AllCars)
        if (car) car->show();
}

void CarStoreManager::onStart() {
    soundmanager = SoundManger::instance;
}

void CarStoreManager::showPrice(bool shown) const {
    if (btnBuy) btnBuy->setActive(shown);
    if (pricePanel) pricePanel->setActive(shown);
}

void CarStoreManager::onTriggerStay(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    showPrice(true);
    if (priceText) priceText->setText(std::to_string(price));
}

void CarStoreManager::onTriggerExit(Collider& other) {
    if (other.object().hasTag("Player")) showPrice(false);
}

void CarStoreManager::Buy() {
    Data& data = Data::Instance();
    // A balance equal to the price is enough: 500 coins buy a car at 500. SetCoins is given the
    // change, not the new balance.
    if (data.GetCoins() >= price) {
        data.SetCoins(-price);
        showPrice(false);
        // The list is fetched again at the sale because it is written back whole, and an older
        // copy could lose cars bought since.
        purcaseCarindexList = data.GetPurchaseCarList();
        purcaseCarindexList.push_back(carNum);
        data.SetPurchasedCarList(purcaseCarindexList);
        if (triggerHandler) triggerHandler->show();
        if (standHardle) standHardle->hide();
        object().hide();
    }
    if (soundmanager) soundmanager->BtnClickSound();
}

}  // namespace umber
