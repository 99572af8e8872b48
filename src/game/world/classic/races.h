#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

namespace umber {

class AIVehicle;
class AudioSource;
class Node;
class RigidBody;

/// A checkpoint of a race track, numbered along it.
class NodeCounter : public Component {
public:
    int CheckPointNum = 0;
    Ref<Node> node;  ///< The road node at this checkpoint.
};

/// Pairs each checkpoint of a track with its road node, by index.
class NodeAssigneHandler : public Component {
public:
    std::vector<Ref<Node>> nodes;
    std::vector<Ref<NodeCounter>> nodeCounters;

private:
    void onStart() override;
};

/// One racer: the player's car or an opponent.
class InfoItem : public Component {
public:
    Ref<Object> target;  ///< Where it heads; the distance to it ranks racers on the same checkpoint.
    int postionItem = 0;  ///< Its place, from 1.
    Ref<ui::Label> ShowInfoText;  ///< An opponent's place, over its roof.
    int tempPostionItem = 0;
    bool isPlayer = false;
    Ref<Object> nextNode;  ///< When set, each checkpoint moves the target on to the next road node.
    std::string tagNode = "Node";
    std::string tagFinishPoint = "finishPoint";
    int crossCheckPointCounter = 0;
    Ref<NodeCounter> nodeCounter;
    Ref<AIVehicle> aIVehicle;
    Ref<RigidBody> vehicleRigidbody;
    bool isFinishedCross = false;
    float distance = 0;

    /// "1st", "2nd", "3rd", "4th"...
    static std::string placeText(int place);

    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override;
    void onFrame() override;
    void passCheckpoint(NodeCounter& checkpoint);
    void crossFinish();
};

/// Ranks the racers every frame.
class PositionManager : public Component {
public:
    std::vector<Ref<InfoItem>> allBalls;
    std::vector<int> indexList;

    /// The ranking rule: more checkpoints first, then nearer its target; ties keep their order.
    static void rank(std::vector<Ref<InfoItem>>& racers);

private:
    void onFrame() override;
};

/// Counts down from 3, then lets the opponents and the player go.
class RaceStartCounter : public Component {
public:
    Ref<ui::Label> CounterText;
    std::vector<Ref<AIVehicle>> aiCars;
    float timeCounter = 3;
    Ref<AudioSource> goSound;

    void Go();

private:
    void onStart() override;
    Routine countDown();
};

/// The race's read-outs for the player: place, wrong way and the result; and the pedals, which reach the car as the
/// touch controls' throttle and brake.
class RaceHud : public Component {
public:
    Ref<InfoItem> player;
    Ref<ui::Label> placeText;
    Ref<Object> wrongWay;
    Ref<Object> resultPanel;
    Ref<ui::Label> resultText;
    std::vector<Ref<InfoItem>> rivals;
    Ref<ui::Label> rivalsText;  ///< How many of them are home.
    int racers = 4;

private:
    void onWake() override;
    void onFrame() override;
    void onDisable() override;
    std::size_t rivalsHome() const;

    bool finished = false;
};

/// Marks the end of a track.
class RaceEndPoint : public Component {};

}  // namespace umber
