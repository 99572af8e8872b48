/*
 * Runs a checkpoint race from countdown to result. Track triggers update a racer's checkpoint
 * count and move its target on, the ranking turns counts and distances into places each frame, and
 * the HUD shows the player's place until he finishes. The outcome travels through shared
 * GlobalConstant flags: the trigger code sets success and wrong way, and the HUD clears them on
 * waking and reads them each frame. Checkpoints must be paired with their road nodes before a
 * racer meets them, or its target stays where it was.
 */
#include "game/world/classic/races.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/vehicles/traffic/road_network.h"

namespace umber {

void NodeAssigneHandler::onStart() {
    for (std::size_t i = 0; i < nodes.size() && i < nodeCounters.size(); ++i)
        if (nodeCounters[i]) nodeCounters[i]->node = nodes[i];
}

std::string InfoItem::placeText(int place) {
    const char* suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
    return std::to_string(place) + suffix;
}

void InfoItem::onStart() {
    if (GlobalConstant::Mode != 4) setEnabled(false);
}

void InfoItem::onTriggerEnter(Collider& other) {
    Object& trigger = other.object();
    if (trigger.hasTag(tagNode))
        if (auto* checkpoint = trigger.get<NodeCounter>()) passCheckpoint(*checkpoint);
    if (trigger.hasTag(tagFinishPoint)) crossFinish();
}

// The player's count moves only to a mark from its present value up to ten above it: at 12, marks
// 12 to 22 are taken, while 11 or 23 raises the wrong-way flag and leaves 12 standing until he
// reaches a mark in that range. An opponent takes any number until it finishes, which freezes its
// count for the ranking.
void InfoItem::passCheckpoint(NodeCounter& checkpoint) {
    nodeCounter = checkpoint;
    const int n = checkpoint.CheckPointNum;
    if (isPlayer) {
        const bool wrongWay = n < crossCheckPointCounter || n - crossCheckPointCounter > 10;
        GlobalConstant::isWorngWay = wrongWay;
        if (!wrongWay) crossCheckPointCounter = n;
    } else if (!isFinishedCross) {
        crossCheckPointCounter = n;
    }
    if (nextNode && checkpoint.node)
        if (Object* following = checkpoint.node->nextNode.get()) target = *following;
}

// The player finishes only with a count of 101 or more and no wrong way, so crossing the line
// early on ends nothing. Success is only flagged here; the HUD turns it into a result in its own
// frame.
void InfoItem::crossFinish() {
    if (isPlayer) {
        if (GlobalConstant::isWorngWay || crossCheckPointCounter <= 100) return;
        GlobalConstant::isGameSuccess = true;
        if (vehicleRigidbody) vehicleRigidbody->drag = 1;
    } else {
        isFinishedCross = true;
        if (ShowInfoText) ShowInfoText->object().hide();
        if (vehicleRigidbody) vehicleRigidbody->drag = 3;
    }
    if (aIVehicle) aIVehicle->setEnabled(false);
}

void InfoItem::onFrame() {
    if (GlobalConstant::Mode != 4) return;
    if (!isPlayer && postionItem != tempPostionItem) {
        tempPostionItem = postionItem;
        if (ShowInfoText) ShowInfoText->setText(placeText(postionItem));
    }
    if (target) distance = glm::distance(position(), target->position());
}

void PositionManager::rank(std::vector<Ref<InfoItem>>& racers) {
    std::erase_if(racers, [](const Ref<InfoItem>& racer) { return !racer; });
    // The lesser key is sorted first, and the second stable sort keeps that order among equal
    // counts. With A at count 12 and distance 30, B at 12 and 10, and C at 13 and 50, the order
    // becomes B, A, C and then C, B, A.
    std::ranges::stable_sort(racers, {}, [](const Ref<InfoItem>& racer) { return racer->distance; });
    std::ranges::stable_sort(racers, std::greater{}, [](const Ref<InfoItem>& racer) { return racer->crossCheckPointCounter; });
}

void PositionManager::onFrame() {
    rank(allBalls);
    indexList.clear();
    for (std::size_t i = 0; i < allBalls.size(); ++i) {
        allBalls[i]->postionItem = int(i) + 1;
        indexList.push_back(int(i) + 1);
    }
}

void RaceStartCounter::onStart() {
    startRoutine(countDown());
}

// The label shows 2 and then 1, a second apart; the 0 gives way to GO in the same step. Opponents
// start after three seconds, and the player's body is released half a second later in Go.
Routine RaceStartCounter::countDown() {
    timeCounter = 3;
    while (timeCounter > 0) {
        co_await seconds(1);
        timeCounter -= 1;
        if (CounterText) CounterText->setText(std::to_string(int(timeCounter)));
    }
    for (const Ref<AIVehicle>& car : aiCars)
        if (car) car->setEnabled(true);
    if (CounterText) CounterText->setText("GO");
    callLater("Go", 0.5f, &RaceStartCounter::Go);
}

void RaceStartCounter::Go() {
    if (goSound) goSound->play();
    if (CounterText) CounterText->object().hide();
    RigidBody* body = nullptr;
    if (GameController::Instance && GameController::Instance->MainPlayer)
        body = GameController::Instance->MainPlayer->get<RigidBody>();
    // A race without the gameplay host holds the player's own racer instead.
    if (!body)
        for (const Ref<InfoItem>& racer : findAll<InfoItem>(Search::WithInactive))
            if (racer->isPlayer) body = racer->vehicleRigidbody.get();
    if (body) body->setKinematic(false);
}

// A race has no gameplay host to clear the last level's outcome.
void RaceHud::onWake() {
    GlobalConstant::isGameSuccess = GlobalConstant::isGameOver = GlobalConstant::isWorngWay = false;
}

void RaceHud::onFrame() {
    const float vertical = input::axis("Vertical");
    GameControl::accelFwd = input::buttonHeld("Gas") ? 1 : std::max(vertical, 0.f);
    GameControl::accelBack = input::buttonHeld("Brake") ? -1 : std::min(vertical, 0.f);
    GameControl::brake = input::buttonHeld("Jump");
    if (!player) return;
    // The place shown is frozen once the player is home.
    if (placeText && player->postionItem > 0 && !finished)
        placeText->setText(InfoItem::placeText(player->postionItem) + " / " + std::to_string(racers));
    if (wrongWay) wrongWay->setActive(GlobalConstant::isWorngWay && !finished);
    // The exchange is reached only once success is set, so the result is worked out a single time
    // and replaces the ranked place written above. With two rivals home the player is 3rd.
    if (GlobalConstant::isGameSuccess && !std::exchange(finished, true)) {
        // The ranking measures a finished rival from the mark after the last checkpoint, which it rolls on past, so
        // it can put a rival who crossed the line first behind the player; at the line, every rival home is ahead.
        const std::string place = InfoItem::placeText(int(rivalsHome()) + 1);
        if (placeText) placeText->setText(place + " / " + std::to_string(racers));
        if (resultText) resultText->setText("You finished " + place);
        if (resultPanel) resultPanel->show();
    }
    if (finished && rivalsText) rivalsText->setText(fmt::format("{} of {} rivals home", rivalsHome(), rivals.size()));
}

std::size_t RaceHud::rivalsHome() const {
    return std::size_t(
        std::ranges::count_if(rivals, [](const Ref<InfoItem>& rival) { return rival && rival->isFinishedCross; }));
}

// The pedal values are static and outlive the HUD, so a throttle still held would stay on without
// this reset.
void RaceHud::onDisable() {
    GameControl::accelFwd = GameControl::accelBack = 0;
    GameControl::brake = false;
}

}  // namespace umber
