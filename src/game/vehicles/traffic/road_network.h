#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace umber {

/// A node's light: cars coming from the side it faces stop unless it is Go.
enum class TrafficMode { Go = 1, Wait, Stop };

/// One point of a road path. Its neighbours are nodes of the same path, or the junction at either end.
class Node : public Component {
public:
    Ref<Object> previousNode, nextNode;
    float widthDistance = 5;  ///< Metres from the middle of the road to the middle of a lane.
    TrafficMode trafficMode = TrafficMode::Go;
    std::string nodeState;        ///< "NextPoint" when the next node is a junction, else "PreviousPoint".
    std::string mode = "OneWay";  ///< "TwoWay", "OnWay" (a junction's one-way way) or the default.
    std::string parentPath;
    bool trafficNode = false;  ///< A junction's light sets `trafficMode`.

private:
    void onWake() override;
};

/// The parent of a run of nodes, in order. The whole path takes the road kind of its first node.
class VehiclePath : public Component {
public:
    Ref<Object> firstNode;

private:
    void onStart() override;
};

/// A junction: up to four ways out and a light cycle over them.
class WaysControl : public Component {
public:
    int ways = 1;
    bool TCActive = false;                   ///< The lights cycle only while the camera is within 300 m.
    bool isAutoMove = false;                 ///< The lights always cycle.
    int TrafficNumber = 1;                   ///< The phase that has green, from 1.
    std::array<int, 3> trafficNumbers{};     ///< Per phase, bit j lets way j + 1 through.
    float TrafficTime = 10;                  ///< Seconds of green in each phase.
    int TrafficWays = 2;                     ///< Phases in the cycle.
    std::array<Ref<Object>, 4> way;          ///< The first (or last) node of each way; its name is its number.
    std::array<int, 4> wayMode{0, 0, 0, 1};  ///< 1 is a two-way road.
    float TrafficTimer = 0;
    float TrafficWaitTimer = 3;  ///< Seconds of amber left; 3 while the green runs.
    std::array<Ref<Node>, 4> waysConnected;

    static constexpr float kAmberTime = 3;
    static constexpr float kActiveRange = 300;

    /// Advances the cycle by `deltaTime`.
    void cycle(float deltaTime);
    void applyLights();

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    /// What the ways' nodes were last told, so that they are written only when the cycle moves on; 0 before that.
    int appliedNumber_ = 0;
    bool appliedGreen_ = false;
};

/// A lamp post that shows one node's light.
class TrafficLight : public Component {
public:
    Ref<Object> currentNode;
    Ref<Object> redLight, yellowLight, greenLight;
    static constexpr float kShowRange = 200;

private:
    void onStart() override;
    void onFrame() override;

    Ref<Node> nodeComponent;
    /// What the lamps were last set to, so that they are touched only when that changes.
    bool shownLit_ = false;
    TrafficMode shownMode_{};
    /// Every frame, each post looked at its node's object and its node to learn what to show: two trips to memory
    /// each after a drawing of the screen, for answers that change every few seconds. Now a post looks again only
    /// when some junction has set its lights since it last looked, or when the viewer may have crossed its range.
    std::uint64_t seenChanges_ = ~std::uint64_t(0);
    const Object* litFor_ = nullptr;  ///< The viewer of the last look at the range, and where he stood then.
    Vec3 litFrom_;
    float litSlack_ = -1;  ///< Metres he may go from there without crossing the range.
    /// Junctions' settings of a node's mode that changed it, so far.
    static inline std::uint64_t modeChanges_ = 0;
    friend class WaysControl;
};

}  // namespace umber
