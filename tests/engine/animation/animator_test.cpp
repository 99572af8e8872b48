/*
 * Drives an animator frame by frame and reads the outcome from the positions of two child nodes.
 * Each test adds states to the graph, calls start to build it into a controller on the root, then
 * sets parameters and lets time run. Most clips either hold a node at a known X or slide it at a
 * known speed, so the position tells which state is playing, how far it has got and how strongly
 * it is mixed. A listener on the same object records events and can take over the root motion.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace umber {
namespace {

/// Slides the nodes "A" and "B" along X over one second.
std::shared_ptr<AnimationClip> slide(float from, float to, bool loops = true) {
    // Two keys over one second make the X at time t equal to from + (to - from) * t; a slide from
    // 0 to 4 stands at 2 after half a second.
    const std::vector<Vec3> path{kRight * from, kRight * to};
    return std::make_shared<AnimationClip>(AnimationClip{"Slide", 1, loops, {{"A", path}, {"B", path}}});
}

// Both keys are alike, so the pose does not depend on time and the X identifies the state or gives
// its share in a mix.
Motion holdAt(float x) {
    return Clip(slide(x, x));
}

struct Listener : Component {
    std::vector<int> heard;
    std::function<void()> move = [] {};

    void hear(int number) { heard.push_back(number); }
    void onAnimatorMove() override { move(); }
};

// The graph is declared before the base layer, which is a reference into it. The nodes are found
// by index, so "A" must be added before "B".
class AnimatorTest : public EngineTest {
protected:
    // The controller is built from the graph as it stands, so states and layers have to be added
    // before this call, or the controller set again.
    Animator& start() { return root.add<Animator>(graph.build()); }
    float a() const { return root.child(0).localPosition().x; }
    float b() const { return root.child(1).localPosition().x; }

    AnimatorGraph graph;
    AnimatorLayer& base = graph.addLayer("Base");
    Object& root = build("Root", [](Object& object) {
        object.addChild("A");
        object.addChild("B");
    });
    Listener& listener = root.add<Listener>();
};

TEST_F(AnimatorTest, EachKindOfConditionGatesItsTransition) {
    struct Case {
        std::function<void(Transition&)> condition;
        float refused, accepted;
    };
    const Case cases[] = {
        {[](Transition& t) { t.when("P"); }, 0, 1},        {[](Transition& t) { t.unless("P"); }, 1, 0},
        {[](Transition& t) { t.above("P", 2); }, 2, 2.1f}, {[](Transition& t) { t.below("P", 2); }, 2, 1.9f},
        {[](Transition& t) { t.equals("P", 5); }, 4, 5},   {[](Transition& t) { t.differs("P", 5); }, 5, 4},
    };
    AnimatorState& first = base.add("First");
    base.add("Second");
    Animator& animator = start();
    for (const Case& c : cases) {
        // Leaves the state with a single transition, so that the result depends on this case's
        // condition alone.
        first.transitions.clear();
        c.condition(first.to("Second").fade(0));
        animator.setController(graph.build());
        // The refused value must come first: once the accepted one has led to "Second" there is no
        // way back until the next controller is set.
        for (const float value : {c.refused, c.accepted}) {
            animator.setFloat("P", value);
            runFrames();
            EXPECT_EQ(animator.state().is("Second"), value == c.accepted) << "case " << &c - cases;
        }
    }
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsSpentByIt) {
    // The trigger alone is not enough: the transition also waits for half of the one-second clip.
    // At 0.4 s the trigger is still pending, and by 0.6 s it has been used and cleared.
    base.add("Wait", holdAt(0)).to("Go").on("Fire").after(0.5f).fade(0);
    base.add("Go", holdAt(1));
    Animator& animator = start();
    animator.setTrigger("Fire");
    runFor(0.4f);
    EXPECT_TRUE(animator.state().is("Wait") && animator.getBool("Fire"));
    runFor(0.2f);
    EXPECT_TRUE(animator.state().is("Go") && !animator.getBool("Fire"));
}

TEST_F(AnimatorTest, AFadeReportsTheOldStateAndCanBeTurnedBackWithoutAJump) {
    base.add("Here", holdAt(0));
    base.add("There", holdAt(10));
    Animator& animator = start();
    animator.crossFade("There", 1);
    runFor(0.5f);
    EXPECT_TRUE(animator.state().is("Here") && animator.state().fading);
    // Halfway through a one-second fade from 0 to 10.
    EXPECT_NEAR(a(), 5, 0.01f);

    animator.crossFade("Here", 1);
    runFrames();
    // The way back starts from the mixed pose at 5. Starting it from either state's own pose would
    // show 0 or 10 here; the tolerance leaves room for one frame of movement.
    EXPECT_NEAR(a(), 5, 0.3f);
    runFor(1.05f);
    EXPECT_EQ(a(), 0);
    EXPECT_FALSE(animator.state().fading);
}

TEST_F(AnimatorTest, BlendsMixTheirNeighboursAndClampAtTheEnds) {
    base.add("Mix", blend("X", {{0, holdAt(0)}, {1, choice("Y", {holdAt(10), holdAt(20)})}, {3, holdAt(30)}}));
    Animator& animator = start();
    // Each vector holds X, Y and the expected position. For X = 2 and Y = 1 the inner choice gives
    // 20, and halfway from there to 30 is 25. X = -4 and X = 9 lie outside the blend and give its
    // end poses.
    for (const Vec3 c : {Vec3(-4, 0, 0), Vec3(0.5f, 0, 5), Vec3(1, 0.5f, 15), Vec3(2, 1, 25), Vec3(9, 0, 30)}) {
        animator.setFloat("X", c.x);
        animator.setFloat("Y", c.y);
        runFrames();
        EXPECT_NEAR(a(), c.z, 1e-4f) << c.x << ", " << c.y;
    }
}

TEST_F(AnimatorTest, LayersOverrideWithinTheirMaskOrAddAndAnEmptyStateLetsTheBaseShow) {
    base.add("Base", holdAt(2));
    AnimatorLayer& upper = graph.addLayer("Upper");
    upper.mask = {"B"};
    upper.add("Empty");
    upper.add("Busy", holdAt(10));
    AnimatorLayer& extra = graph.addLayer("Extra");
    extra.additive = true;
    extra.weight = 0.5f;
    extra.add("Offset", holdAt(2));
    Animator& animator = start();
    runFrames();
    // The base gives 2 and the additive layer adds half of its 2, so both nodes stand at 3. The
    // upper layer's empty state leaves "B" alone.
    EXPECT_EQ(Vec2(a(), b()), Vec2(3, 3));

    animator.play("Busy", 1);
    animator.setLayerWeight(1, 0.5f);
    runFrames();
    // At half weight the upper layer draws "B" from 2 halfway to 10, which is 6, and the additive
    // layer makes it 7. "A" is outside the mask and stays at 3.
    EXPECT_EQ(Vec2(a(), b()), Vec2(3, 7));
}

TEST_F(AnimatorTest, TimeRunsPastTheEndAndRestartsAtOnce) {
    base.add("Once", Clip(slide(0, 1, false)));
    Animator& animator = start();
    runFor(1.5f);
    // The time goes on counting for a clip that does not loop, while the pose stays on the last
    // key.
    EXPECT_NEAR(animator.state().normalizedTime, 1.5f, 0.01f);
    EXPECT_EQ(a(), 1);
    animator.restart();
    EXPECT_EQ(animator.state().normalizedTime, 0);
}

TEST_F(AnimatorTest, HidingResetsButDisablingOnlyFreezes) {
    graph.startWith("Ready", true);
    base.add("Idle");
    base.addWhile("Run", "Running", Clip(slide(0, 1)), "Idle");
    Animator& animator = start();
    animator.setBool("Run", true);
    animator.setBool("Ready", false);
    runFor(0.5f);

    animator.setEnabled(false);
    const float frozen = a();
    runFor(0.2f);
    animator.setEnabled(true);
    EXPECT_EQ(a(), frozen);
    EXPECT_TRUE(animator.state().is("Running"));

    root.hide();
    root.show();
    // Hiding puts the parameters back to their starting values as well as the state, so "Ready" is
    // true again although it was cleared above.
    EXPECT_TRUE(animator.state().is("Idle") && animator.getBool("Ready") && !animator.getBool("Run"));
    animator.setBool("Run", true);
    runFor(0.3f);
    EXPECT_TRUE(animator.state().is("Running"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtEitherEndAndReachDisabledComponents) {
    Animator& animator = root.add<Animator>();
    listener.setEnabled(false);
    for (const bool loops : {false, true}) {
        Clip clip = slide(0, 1, loops);
        // The events are attached out of time order and lie at both ends of the clip as well as
        // inside it.
        for (const int tenth : {10, 0, 5}) clip = withEvent(clip, tenth / 10.f, &Listener::hear, tenth);
        // "Unset" stays at 0, halfway between the two entries, so the same clip plays twice at
        // once and each event must still be heard once per pass.
        animator.setController(controllerPlaying(blend("Unset", {{-1, clip}, {1, clip}})));
        listener.heard.clear();
        runFor(2.2f);
        // The order is left open because the end of one pass and the start of the next fall on the
        // same moment. In 2.2 seconds a loop makes two full passes and meets the event at 0 a
        // third time.
        EXPECT_THAT(listener.heard, testing::UnorderedElementsAreArray(loops ? std::vector{0, 5, 10, 0, 5, 10, 0}
                                                                             : std::vector{0, 5, 10}));
    }
}

TEST_F(AnimatorTest, AnEventMayHideTheObjectOrSwapTheController) {
    Animator& animator = root.add<Animator>();
    // Hiding comes last because nothing shows the root again.
    const std::function<void(Object&)> upsets[] = {
        [&](Object&) { animator.setController(controllerPlaying(holdAt(7))); }, [](Object& object) { object.hide(); }};
    for (const auto& upset : upsets) {
        animator.setController(
            controllerPlaying(withEvent(withEvent(slide(0, 1), 0.1f, upset), 0.1f, &Listener::hear, 1)));
        runFor(0.3f);
        EXPECT_TRUE(listener.heard.empty());
        EXPECT_TRUE(a() == 7 || !root.isActive());
    }
}

TEST_F(AnimatorTest, AClipsParameterReturnsExactlyToRest) {
    base.add("Idle", holdAt(0));
    base.addOnce("Reload", "Reloading", withParameter(slide(0, 1, false), "Busy", {1}), "Idle");
    Animator& animator = start();
    animator.setTrigger("Reload");
    runFor(0.5f);
    EXPECT_EQ(animator.getFloat("Busy"), 1);
    runFor(1);
    // The comparison is exact, so not even a small remainder of the fade may be left in the
    // parameter.
    EXPECT_EQ(animator.getFloat("Busy"), 0);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectUntilAComponentTakesIt) {
    const auto stride = slide(0, 0);
    stride->rootPath = {{}, kForward * 2.f};
    base.add("Walk", Clip(stride));
    Animator& animator = start();
    animator.applyRootMotion = true;
    root.setRotation(euler(0, 90, 0));
    runFor(2.5f);
    // The clip carries the object 2 forward per second, and the quarter turn makes forward point
    // along +X: 2.5 seconds give 5.
    EXPECT_NEAR(root.position().x, 5, 0.01f);

    Vec3 taken;
    listener.move = [&] { taken += animator.takeRootMotion(); };
    runFor(1);
    // The motion of this second is neither taken nor applied: taken stays at 2 and the object at
    // 5. Having been taken over once, the motion does not fall back to the object when the
    // component is disabled.
    listener.setEnabled(false);
    runFor(1);
    EXPECT_NEAR(taken.x, 2, 0.01f);
    EXPECT_NEAR(root.position().x, 5, 0.01f);
}

TEST_F(AnimatorTest, AFarFigureIsPosedLessOftenButKeepsTime) {
    base.add("Slide", Clip(slide(0, 1)));
    root.add<Avatar>();
    Object::create("Camera").add<Camera>();
    Animator& animator = start();
    for (const auto& [metres, expected] : {std::pair{5.f, 24}, {200.f, 6}}) {
        root.setPosition(kForward * metres);
        int poses = 0;
        for (int frame = 0; frame < 24; ++frame) {
            const float before = a();
            runFrames();
            // The slide changes at each pose, so an unchanged X means that the frame was not
            // posed. At 200 metres that leaves one frame in four.
            poses += a() != before;
        }
        EXPECT_EQ(poses, expected);
    }
    // The 48 frames make 0.8 seconds, including those that were not posed.
    EXPECT_NEAR(animator.state().normalizedTime, 0.8f, 0.01f);
}

TEST_F(AnimatorTest, AWayToAnUnknownStateIsRefusedWhenBuilding) {
    base.add("Idle").to("Nowhere");
    // The target is looked up when the graph is built, not when the transition is added, so a
    // state may lead to one that is added later.
    EXPECT_THROW(graph.build(), std::invalid_argument);
}

TEST_F(AnimatorTest, TheClipPlayerStartsOverWhenShownAndStopsOnItsLastPose) {
    const auto clip = slide(0, 4, false);
    clip->values.push_back({"B", [](Object& node, float value) { node.setLocalScale(Vec3(value)); }, {1, 3}});
    const ClipPlayer& player = root.add<ClipPlayer>(withEvent(clip, 1, &Listener::hear, 1));
    runFor(1.2f);
    EXPECT_FALSE(player.isPlaying());
    // Past its end the player holds the last key of the path, 4, and of the scale, 3.
    EXPECT_EQ(Vec2(a(), root.child(1).localScale().x), Vec2(4, 3));
    EXPECT_EQ(listener.heard.size(), 1u);

    root.hide();
    root.show();
    runFor(0.5f);
    EXPECT_NEAR(a(), 2, 0.01f);
}

}  // namespace
}  // namespace umber
