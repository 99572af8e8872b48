#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

class PlayerCamera;

/// The city's population: its pools, its limits and how many are about. `CreateAI` does the placing.
class AIContoller : public Component {
public:
    static inline Ref<AIContoller> manager;

    bool showStatus = true;  ///< A readout for tuning.
    int maxChaseVehicles = 8, maxVehicles = 8, maxHumans = 8, maxPoliceMan = 1;
    Ref<PlayerCamera> playerCamera;
    std::vector<Template> vehiclesTemplates, vehiclesChaseTemplates, humansTemplates, policeManTemplate;

    int currentVehicles = 0, currentCahseVehicles = 0, currentHumans = 0, currentPoliceMan = 0;
    Ref<Object> player;  ///< The camera, to which the population measures its distances.
    std::vector<Ref<Object>> cars, civilians, policeman;

    AIContoller() : Component(priority::kEarly) {}

    /// The manager's `player`; null while a map runs without a match, or a match without a population.
    static Object* viewer() { return manager ? manager->player.get() : nullptr; }

    /// One hidden copy of each template.
    void CreatePool();

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void measureFrameRate();

    int frameCount = 0;
    float dt = 0, fps = 0;
    float updateRate = 10;  ///< Readings a second.
};

/// Puts its object away once the camera has left it behind, and keeps the population's counts.
class DestroySceneObject : public Component {
public:
    float clearDistance = 150;                 ///< Metres.
    bool isStaticMan = false, isAuto = false;  ///< Either keeps it however far away it is.
    bool human = false, vehicle = false, PoliceChase = false, PoliceMan = false;

    bool isPooled() const { return human || vehicle || PoliceMan; }
    /// Hides an object that was never counted.
    void withdraw();

private:
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;

    bool withdrawing_ = false;
};

}  // namespace umber
