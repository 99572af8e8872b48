/*
 * Tests checkpoint counting, finishing, ranking and the start countdown of the classic races
 * without driving a car. Racers are bare objects, and gates are handed straight to InfoItem's
 * trigger handler. The resulting count and the distance feed PositionManager, whose order gives
 * the place that RaceHud prints until the player finishes. Wrong-way and success flags are statics
 * in GlobalConstant, shared by all racers, so the order in which racers finish within a test
 * matters.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/graphics.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/classic/races.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using G = GlobalConstant;

class Races : public EngineTest {
protected:
    // GoogleTest constructs the fixture anew for each test, so flags left by the previous one are
    // cleared before any racer exists.
    Races() {
        G::Mode = 4;
        G::isWorngWay = G::isGameSuccess = false;
    }

    // Makes a new trigger object on every call, named from tag and number. Only "Node" gates carry
    // a NodeCounter; a finish gate is recognised by its tag and its number goes unused.
    Collider& gate(std::string tag, int number = 0) {
        Object& object = Object::create(tag + std::to_string(number));
        object.setTag(tag);
        if (tag == "Node") object.add<NodeCounter>().CheckPointNum = number;
        return object.add<BoxCollider>();
    }

    // Wires by hand the references InfoItem works on when a racer finishes, the body it slows and
    // the driver it may switch off. The player flag decides which checkpoint and finish rules
    // apply.
    InfoItem& racer(bool player) {
        Object& car = Object::create(player ? "Player" : "Rival");
        auto& info = car.add<InfoItem>();
        info.isPlayer = player;
        info.vehicleRigidbody = car.add<RigidBody>();
        info.aIVehicle = car.add<AIVehicle>();
        return info;
    }

    // Gates are crossed in the order listed, and the same number may be passed again because each
    // crossing gets its own gate.
    void pass(InfoItem& info, std::initializer_list<int> checkpoints) {
        for (const int n : checkpoints) info.onTriggerEnter(gate("Node", n));
    }
};

TEST_F(Races, ThePlayerCountsCheckpointsWithinTenAheadAndNoOthers) {
    struct Case {
        std::vector<int> passed;
        int count;
        bool wrongWay;
    };
    // Reach is measured from the last checkpoint counted, not the last one touched. After 3, gate
    // 20 is 17 ahead and refused, so the count stays 3; gate 13 is then exactly ten ahead and
    // counts.
    const Case cases[] = {
        {{3, 5}, 5, false},       // a gap of two counts
        {{3, 20}, 3, true},       // skipping more than ten does not
        {{3, 20, 13}, 13, false}, // and a checkpoint within reach clears the flag
        {{10, 20, 30, 25}, 30, true},  // nor does going back
        {{10, 20}, 20, false},    // a gap of exactly ten counts
    };
    for (const Case& c : cases) {
        InfoItem& info = racer(true);
        for (const int n : c.passed) pass(info, {n});
        EXPECT_EQ(info.crossCheckPointCounter, c.count);
        EXPECT_EQ(G::isWorngWay, c.wrongWay);
        // Cases such as {3, 20} end with the flag raised, and it is shared, so it is lowered
        // before the next racer starts.
        G::isWorngWay = false;
    }
}

TEST_F(Races, TheFinishCountsOnlyAfterCheckpointHundredAndOneTheRightWay) {
    // Steps of ten are the longest that still count, so ten gates bring the player to 100. The
    // flag is cleared first because the previous racer may have left it set.
    const auto climb = [&](InfoItem& info, std::initializer_list<int> last) {
        G::isWorngWay = false;
        for (int n = 10; n <= 100; n += 10) pass(info, {n});
        pass(info, last);
        info.onTriggerEnter(gate("finishPoint"));
    };
    InfoItem& early = racer(true);
    climb(early, {});
    EXPECT_EQ(early.crossCheckPointCounter, 100);
    EXPECT_FALSE(G::isGameSuccess);
    EXPECT_TRUE(early.aIVehicle->isEnabled());

    InfoItem& lost = racer(true);
    // Checkpoint 101 counts, but 130 is 29 ahead and raises the wrong-way flag, which blocks the
    // finish although the count is high enough.
    climb(lost, {101, 130});
    EXPECT_FALSE(G::isGameSuccess);

    // The winner has to come last: success is a shared flag, and once raised it would fail the
    // checks made for the other two.
    InfoItem& winner = racer(true);
    climb(winner, {101});
    EXPECT_TRUE(G::isGameSuccess);
    EXPECT_EQ(winner.vehicleRigidbody->drag, 1);
    EXPECT_FALSE(winner.aIVehicle->isEnabled());
}

TEST_F(Races, AFinishedRivalStopsAndKeepsItsCount) {
    InfoItem& rival = racer(false);
    Object& plate = Object::create("Plate");
    rival.ShowInfoText = plate.add<ui::Label>();
    pass(rival, {40, 60});  // rivals are never told they went the wrong way
    EXPECT_EQ(rival.crossCheckPointCounter, 60);
    // A rival may finish with a count of 60; the player's need for more than 100 does not apply to
    // it. Gate 70, passed afterwards, is ignored.
    rival.onTriggerEnter(gate("finishPoint"));
    pass(rival, {70});
    EXPECT_TRUE(rival.isFinishedCross);
    EXPECT_EQ(rival.crossCheckPointCounter, 60);
    // A finished rival is braked with drag 3, where the player gets 1.
    EXPECT_EQ(rival.vehicleRigidbody->drag, 3);
    EXPECT_FALSE(plate.isActive());
    EXPECT_FALSE(G::isGameSuccess);
}

TEST_F(Races, RacersRankByCheckpointThenByDistanceAndKeepTiesInOrder) {
    std::vector<Ref<InfoItem>> field;
    const std::pair<int, float> racers[] = {{7, 30}, {7, 12}, {8, 90}, {7, 12}};
    for (const auto& [count, distance] : racers) {
        InfoItem& info = racer(false);
        info.crossCheckPointCounter = count;
        info.distance = distance;
        field.emplace_back(info);
    }
    // rank() reorders the list in place, so the copy keeps the starting order to compare with.
    const std::vector<Ref<InfoItem>> before = field;
    PositionManager::rank(field);
    // Count 8 leads despite its distance of 90. Among the sevens the smaller distance goes first,
    // and the two at 12 keep their order, 1 before 3; the one at 30 is last.
    EXPECT_EQ(field, (std::vector<Ref<InfoItem>>{before[2], before[1], before[3], before[0]}));
    // The list still holds a reference to the destroyed leader; ranking again has to drop it,
    // leaving three of four.
    destroyNow(before[2]->object());
    PositionManager::rank(field);
    EXPECT_EQ(field.size(), 3);
}

TEST_F(Races, PlacesTakeTheirSuffixes) {
    const std::pair<int, const char*> places[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"},
                                                  {11, "11th"}, {12, "12th"}, {21, "21th"}, {22, "22th"}};
    for (const auto& [place, text] : places) EXPECT_EQ(InfoItem::placeText(place), text);
}

TEST_F(Races, TheCountdownShowsGoAsTheRivalsStartAndThenFreesThePlayer) {
    Object& hud = Object::create("Hud");
    auto& counter = hud.add<RaceStartCounter>();
    Object& label = hud.addChild("Counter");
    auto& text = label.add<ui::Label>();
    text.setText("3");
    counter.CounterText = text;
    InfoItem& rival = racer(false);
    // The rival's driver is off and the player's body kinematic beforehand, so that each release
    // can be seen happening.
    rival.aIVehicle->setEnabled(false);
    counter.aiCars = {rival.aIVehicle};
    InfoItem& player = racer(true);
    player.vehicleRigidbody->setKinematic(true);

    // The extra 0.05 s puts this and the following checks just after a change of number, at about
    // 1.05, 2.05 and 3.05 s.
    runFor(1.05f);
    EXPECT_EQ(text.text(), "2");
    runFor(1);
    EXPECT_EQ(text.text(), "1");
    runFor(1);
    EXPECT_EQ(text.text(), "GO");
    EXPECT_TRUE(rival.aIVehicle->isEnabled());
    // At GO the rivals are already moving while the player is still held; half a second later the
    // label is gone and the player is free.
    EXPECT_TRUE(player.vehicleRigidbody->isKinematic());
    runFor(0.5f);
    EXPECT_FALSE(label.isActive());
    EXPECT_FALSE(player.vehicleRigidbody->isKinematic());
}

// A rival home first rolls on past the mark it is measured from, and the ranking put it behind the player at the line.
TEST_F(Races, ThePlayerFinishesBehindEveryRivalAlreadyHome) {
    InfoItem& player = racer(true);
    InfoItem& first = racer(false);
    InfoItem& last = racer(false);
    // With equal counts distance alone decides, so the player at 9 ranks ahead of the finished
    // rival at 26.
    for (InfoItem* info : {&player, &first, &last}) info->crossCheckPointCounter = 110;
    first.isFinishedCross = true;
    first.distance = 26;
    player.distance = 9;
    last.distance = 40;
    Object::create("Ranking").add<PositionManager>().allBalls = {player, first, last};

    Object& hud = Object::create("Hud");
    auto& readOuts = hud.add<RaceHud>();
    readOuts.player = player;
    readOuts.rivals = {first, last};
    readOuts.racers = 3;
    readOuts.placeText = hud.addChild("Place").add<ui::Label>();
    readOuts.resultText = hud.addChild("Result").add<ui::Label>();
    readOuts.rivalsText = hud.addChild("Rivals").add<ui::Label>();
    runFrames(2);
    EXPECT_EQ(player.postionItem, 1);
    EXPECT_EQ(readOuts.placeText->text(), "1st / 3");

    G::isGameSuccess = true;
    runFrames();
    // After the finish the place comes from the rivals already home: one is, so the player is
    // second, although the ranking still said first.
    EXPECT_EQ(readOuts.resultText->text(), "You finished 2nd");
    EXPECT_EQ(readOuts.placeText->text(), "2nd / 3");
    EXPECT_EQ(readOuts.rivalsText->text(), "1 of 2 rivals home");
    // A rival coming home later raises the tally to 2 of 2 but must not push the player down to
    // third.
    last.isFinishedCross = true;
    runFrames();
    EXPECT_EQ(readOuts.resultText->text(), "You finished 2nd");
    EXPECT_EQ(readOuts.placeText->text(), "2nd / 3");
    EXPECT_EQ(readOuts.rivalsText->text(), "2 of 2 rivals home");
}

}  // namespace
}  // namespace umber
