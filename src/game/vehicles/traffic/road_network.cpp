/*
 * Runs the junction lights and passes the kind of road on to the nodes. WaysControl steps through
 * its phases and writes the resulting mode into the nodes of its ways; TrafficLight reads the mode
 * of one node and switches its lamps. The two share a counter of mode changes, which lets a post
 * skip its look while nothing has changed.
 */
#include "game/vehicles/traffic/road_network.h"

#include "engine/log/log.h"
#include "engine/scene/time.h"
#include "game/vehicles/traffic/ai_contoller.h"

namespace umber {

void Node::onWake() {
    if (!previousNode) log::error("previousNode is missing on : {} Node {}", parentPath, object().name());
    if (!nextNode) {
        log::error("NextNode is missing on : {} Node {}", parentPath, object().name());
        return;
    }
    nodeState = nextNode->get<WaysControl>() ? "NextPoint" : "PreviousPoint";
}

void VehiclePath::onStart() {
    if (object().childCount() == 0) return;
    firstNode = &object().child(0);
    const Node* first = firstNode->get<Node>();
    if (!first) return;
    for (Object* child : object().children())
        if (auto* node = child->get<Node>()) node->mode = first->mode;
}

void WaysControl::onWake() {
    // The modes are written on waking, because VehiclePath::onStart copies its first node's mode
    // to the rest of the path.
    for (int k = 0; k < std::min(ways, 4); ++k)
        if (way[k])
            if (auto* node = way[k]->get<Node>()) node->mode = wayMode[k] == 1 ? "TwoWay" : "OnWay";
}

void WaysControl::onStart() {
    for (int k = 0; k < std::min(ways, 4); ++k)
        if (way[k]) waysConnected[k] = way[k]->get<Node>();
    TrafficWaitTimer = kAmberTime;
    if (TCActive) {
        TrafficTimer = TrafficTime;
        applyLights();
    }
}

void WaysControl::onFrame() {
    if (!isAutoMove) {
        if (!TCActive) return;
        // Before a match the map runs with no population, and then every junction cycles.
        if (const Object* viewer = AIContoller::viewer();
            viewer && distance(viewer->position(), position()) > kActiveRange)
            return;
    }
    cycle(time::delta());
}

void WaysControl::cycle(float deltaTime) {
    // Clamping at 0 is what makes the exact comparisons below work. With 10 seconds of green, 3 of
    // amber and 2 phases, a full round takes 26 seconds. However long deltaTime is, one call moves
    // on by one phase at most.
    TrafficTimer = std::max(0.f, TrafficTimer - deltaTime);
    if (TrafficTimer == 0) TrafficWaitTimer = std::max(0.f, TrafficWaitTimer - deltaTime);
    if (TrafficTimer == 0 && TrafficWaitTimer == 0) {
        TrafficNumber = TrafficNumber >= TrafficWays ? 1 : TrafficNumber + 1;
        TrafficTimer = TrafficTime;
        TrafficWaitTimer = kAmberTime;
    }
    if (TrafficNumber != appliedNumber_ || (TrafficWaitTimer == kAmberTime) != appliedGreen_) applyLights();
}

void WaysControl::applyLights() {
    const bool green = TrafficWaitTimer == kAmberTime;
    appliedNumber_ = TrafficNumber;
    appliedGreen_ = green;
    for (int i = 0; i < int(trafficNumbers.size()); ++i)
        for (int j = 0; j < 4; ++j) {
            // A value of 5 has bits 0 and 2 set, so that phase governs ways 1 and 3. Phases are
            // written in order, so a way listed in two of them ends with the later one's mode.
            if (!(trafficNumbers[i] & (1 << j)) || !waysConnected[j]) continue;
            Node& node = *waysConnected[j];
            const TrafficMode mode = !green                   ? TrafficMode::Wait
                                     : i + 1 == TrafficNumber ? TrafficMode::Go
                                                              : TrafficMode::Stop;
            if (node.trafficMode != mode) ++TrafficLight::modeChanges_;
            node.trafficMode = mode;
            node.trafficNode = true;
        }
}

void TrafficLight::onStart() {
    if (currentNode) nodeComponent = currentNode->get<Node>();
}

void TrafficLight::onFrame() {
    // Nodes stand still, so whether the post is lit changes only when the viewer has gone further than its slack;
    // 5 cm of that are kept back for the rounding of the distances.
    const Object* viewer = AIContoller::viewer();
    const bool sameLook = viewer && viewer == litFor_ && distance(viewer->position(), litFrom_) < litSlack_;
    if (sameLook && seenChanges_ == modeChanges_) return;
    if (!nodeComponent) return;
    bool lit = shownLit_;
    if (!sameLook) {
        lit = true;
        litFor_ = viewer;
        litSlack_ = -1;
        if (viewer) {
            const float away = distance(viewer->position(), currentNode->position());
            lit = away <= kShowRange;
            litFrom_ = viewer->position();
            // At 150 metres the slack is 49.95, so the range is not measured again until he has
            // moved that far. Within 5 cm of the border it is negative, and every frame measures
            // again.
            litSlack_ = std::abs(away - kShowRange) - 0.05f;
        }
    }
    seenChanges_ = modeChanges_;
    const TrafficMode shown = nodeComponent->trafficMode;
    // shownMode_ starts at 0, which is no TrafficMode, so the first look always sets the lamps.
    if (lit == shownLit_ && shown == shownMode_) return;
    shownLit_ = lit;
    shownMode_ = shown;
    if (redLight) redLight->setActive(lit && shown == TrafficMode::Stop);
    if (yellowLight) yellowLight->setActive(lit && shown == TrafficMode::Wait);
    if (greenLight) greenLight->setActive(lit && shown == TrafficMode::Go);
}

}  // namespace umber
