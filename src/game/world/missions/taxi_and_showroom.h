#pragma once

#include "engine/scene/component.h"

namespace umber {

class Animator;
class NavAgent;
class RigidBody;
class SoundManger;

namespace ui {
class Label;
}

/// The taxi's passenger: walks to the car, gets in, rides, and gets out at the drop-off.
class AIPassenger : public Component {
public:
    enum class PlayerCarStatus { Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor };

    Ref<Animator> animator;
    Ref<Object> doorPoint;
    float moveSpeed = 10;
    Ref<RigidBody> rigidBody;
    Ref<NavAgent> navMeshAgent;
    Ref<Object> sitPoint;
    Ref<Object> triggerHandle;
    bool gettingOnCar = false;
    bool isStop = false;  ///< At the car.
    bool closeDoor = false;
    PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
    bool isRun = false;
    bool isDestroy = false;

    void GetinCar();
    void DestroyObject();

private:
    void onEnable() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    float stateTime() const;
    void resetState() const;
    bool moveTo(const Object& target) const;
    void turnDoor(float yaw) const;
    void holdCar(bool held, float clearing) const;
};

/// Shows for every car of the showroom either its way in (owned) or its buy marker.
class CarActivationController : public Component {
public:
    std::vector<Ref<Object>> triggerHandler;  ///< By car number.
    std::vector<Ref<Object>> ParticleBuy;     ///< By car number.
    std::vector<int> purchasedCarList;
    std::vector<Ref<Object>> AllCars;

    void ShowBuyPoint();
    void ActiveAllCar();

private:
    void onStart() override;
};

/// One car for sale: its price panel while the player stands by it, and its buy button.
class CarStoreManager : public Component {
public:
    Ref<Object> btnBuy, pricePanel;
    Ref<ui::Label> priceText;
    Ref<Object> triggerHandler;
    Ref<Object> standHardle;
    int price = 0;
    int carNum = 0;
    std::vector<int> purcaseCarindexList;
    Ref<SoundManger> soundmanager;

    void Buy();

private:
    void onStart() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void showPrice(bool shown) const;
};

}  // namespace umber
