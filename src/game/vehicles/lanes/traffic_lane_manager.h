#pragma once

#include <deque>
#include <vector>

#include "engine/audio/audio_clip_ptr.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

class AICarHandler;
class AudioSource;
class LaneBezierHandler;
class ParticleSystem;
class RigidBody;

/// One spawned lane car and what it is made of.
struct CarData {
    Ref<Object> VehicleObj;
    Ref<RigidBody> VehicleRigidbody;
    std::vector<Ref<Object>> Wheels;
    Ref<AudioSource> HornAudio;
    Ref<AICarHandler> CarHandler;
    float Speed = 0;
    float TimeSinceLastValidRaycast = 0;  ///< Seconds.
    Vec3 RaycastUpVector = kUp;
    float LastYPoint = 0, RaycastYPoint = 0, LastYBezierPos = 0;
    Vec3 LastTargetPosition;
    Vec3 LaneChangePositionOffset;
    bool IsOnRoad = true;  ///< False while the player has knocked it loose.
    bool IsChangingLane = false;
    bool IsAllowedOffRoadMovement = false;
};

/// The lane traffic of a map: cars as records moving along lane curves, placed on the road only near the player.
class TrafficLaneManager : public Component {
public:
    /// Why a car cannot go on.
    enum class BlockageType { Player, AI, PlayerSiren, None };
    enum class ActionWhenHit { NothingIgnoreCollisions, StopBecomePhysical };

    struct JointLaneData {
        int RoadID = 0, LaneID = 0;
    };
    /// A car's place on a lane: which car, how far along (0 at the start, 1 at the end) and how fast.
    struct AIVehicleLaneData {
        int VehicleID = 0;
        float VehicleProgress = 0;
        float VehicleSpeed = 1;   ///< The car covers 15 times this in metres a second.
        int CalculationMode = 4;  ///< The distance band, 0 (near) to 3 (far); 4 until first measured.
        float TimeUntilNextProgressCheck = 0, TimeUntilNextDistanceCheck = 0, TimeUntilHornCanBeUsedAgain = 0;
        BlockageType LastBlockageReason = BlockageType::None;
    };
    struct Lane {
        Ref<LaneBezierHandler> Bezier;
        int JointLaneCount = 0;
        int RoadID = 0;
        bool WaitForClearIntersection = false, DontWaitForThisLane = false;
        std::vector<JointLaneData> JointLanes;
        int TotalActiveAIVehicles = 0, TotalInactiveAIVehicles = 0;
        std::vector<AIVehicleLaneData> ActiveAIVehicles;  ///< In the order that they joined.
    };
    struct Road {
        int LaneCount = 0;
        int IntersectionID = -1;  ///< Pieces of one crossing share an id; -1 is an ordinary road.
        bool RoadClosed = false;
        std::vector<Lane> Lanes;
    };
    struct MapTrafficData {
        int RoadCount = 0;
        std::vector<Road> RoadData;
    };
    struct SparkData {
        Ref<Object> Obj;
        Ref<ParticleSystem> Particle;
    };

    static inline Ref<TrafficLaneManager> Instance;

    ActionWhenHit TrafficActionWhenHit = ActionWhenHit::StopBecomePhysical;
    float DistanceBetweenVehicles = 10;  ///< Metres of free lane kept ahead of a car.
    bool ShortRoadOptimization = false;
    bool OnlyRaycastWhenActivated = false;
    bool NeverRaycast = false;
    std::vector<MapTrafficData> TrafficData;
    std::vector<Template> CarTemplates;
    std::deque<CarData> CarObjects;  ///< By VehicleID; a deque, so that the handlers' pointers stay good.
    int TotalAIVehicles = 0;
    LayerMask RoadLayer, PlayerLayer, AILayer;
    Template HitParticle;
    Ref<AudioSource> HitSource;
    AudioClipPtr BigHitSound, SmallHitSound;
    std::vector<SparkData> SparkPool;
    int SparkID = 0;
    int CachedGraphicsTier = 1;
    float replacedStep = 0.02f;  ///< The physics step before this manager set its own; it is put back when it goes.
    Vec3 DespawnCarPosition{0, -10000, 0};
    int CachedActiveMap = -1;
    std::vector<Ref<Object>> TrafficMonitoredTransforms;
    int CachedTrafficMonitoredTransformCount = 0;
    int RaycastsThisFrame = 0;
    int MaxRaycastsPerFrame = 0;
    float LaneWidth = 2;  ///< Half a lane's width, in metres.

    MapTrafficData* ActiveMapTrafficData() {
        return CachedActiveMap < 0 ? nullptr : &TrafficData.at(std::size_t(CachedActiveMap));
    }

    void SetActiveMap(int MapID);
    void AddMonitoredTransform(Object& transform);
    void RemoveMonitoredTransform(Object& transform);
    void ClearMonitoredTransforms();
    Lane& GetLane(const JointLaneData& joint);
    static Vec2 GetVector2NoY(Vec3 v) { return {v.x, v.z}; }
    static Vec3 GetVector3CustomY(Vec2 v, float y) { return {v.x, y, v.y}; }

    void UpdateAIMovement(Road& CurRoad, float DeltaTime);
    float UpdateAICalculationMode(AIVehicleLaneData& record, Lane& lane, Vec3 Position);
    void AlignToRoad(CarData& car, Lane& lane, AIVehicleLaneData& record, Vec3 WantedVehiclePosition, float DeltaTime,
                     bool ForceRaycast);
    /// The physics step's pass that moves the bodies toward their targets.
    void PlaceBodies(float step);

    // Who holds up whom.
    BlockageType GetTrafficBlockState(Lane& SelectedLane, float MinProgress, float MaxProgress);
    BlockageType IsVehicleInProgress(Lane& SelectedLane, float MinProgress, int CalculationMode,
                                     float DistanceMultiplier);
    bool CanJoinLane(Lane& NewLane, const AIVehicleLaneData& CurAIVehicleLaneData, float CarDistance,
                     bool IsRoadChange);
    void CloseRoad(int RoadID);
    void CloseIntersection(int IntersectionID);
    void ResetAllClosedRoads();

    // Filling and emptying.
    void SpawnRandomTrafficVehicle(int ForceRoad, int ForceLane);
    void DespawnAllTraffic();
    void CreateSparkPool();
    void ActivateSparkAt(Vec3 InPos);

    bool isRunning() const {
        return TotalAIVehicles > 0 && CachedTrafficMonitoredTransformCount > 0 && CachedActiveMap >= 0;
    }

private:
    void onWake() override;
    void onFrame() override;
    void onStep() override;
    void onDestroy() override;

    Routine DoDespawnAllTraffic();
    float laneLength(Lane& lane);
    /// Shows or hides the car's body to the solver for its distance band.
    static void setBodyMode(CarData& car, bool kinematic, bool collides);
    void moveToJointLane(Lane& lane, int index);
};

/// One map of a lane-traffic scene.
struct MapSettings {
    Ref<umber::Object> Object;  ///< Shown when the map is chosen.
    int TotalTrafficVehicles = 50;
};

/// Chooses the map whose lane traffic runs, and fills it.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    std::vector<MapSettings> Maps;
    int SelectedMapId = 0;
    Ref<Object> PlayerTransform;

    Routine SpawnTrafficVehicles(int MapId);

private:
    void onWake() override;
    void onStart() override;
};

}  // namespace umber
