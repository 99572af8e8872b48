#include "probe.h"

namespace umber {
namespace {

using Lifecycle = ProbeTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Lifecycle, CallbacksFollowTheFlags) {
    struct Case {
        const char* name;
        std::function<void(Probe& parent, Probe& child)> act;
        const char* trace;
    };
    const Case cases[] = {
        {"showing what is shown", [](Probe& a, Probe&) { a.object().show(); }, ""},
        {"hiding an ancestor", [](Probe& a, Probe&) { a.object().hide(); }, "b.disable a.disable"},
        {"switching one off and on", [](Probe& a, Probe&) { a.setEnabled(false), a.setEnabled(true); },
         "a.disable a.enable"},
        {"destroying a tree", [](Probe& a, Probe&) { destroy(a.object()); }, "b.disable a.disable a.destroy b.destroy"},
        {"destroying one component twice", [](Probe& a, Probe&) { destroy(a), destroy(a); }, "a.disable a.destroy"},
        {"moving under a hidden parent",
         [](Probe&, Probe& b) {
             Object& hidden = Object::create("hidden");
             hidden.hide();
             b.object().setParent(&hidden);
         },
         "b.disable"},
        {"a child that escapes while its parent goes",
         [](Probe& a, Probe& b) {
             a.during["disable"] = [child = Ref<Object>(b.object())] { child->setParent(nullptr); };
             destroyNow(a.object());
         },
         "b.disable a.disable b.enable a.destroy"},
        {"showing again from inside a disable",
         [](Probe& a, Probe& b) {
             b.during["disable"] = [parent = Ref<Object>(a.object())] { parent->alive() ? parent->show() : void(); };
             a.object().hide();
         },
         "b.disable b.enable"},
    };
    for (const Case& c : cases) {
        Probe& a = Object::create("a").add<Probe>("a");
        Probe& b = a.object().addChild("b").add<Probe>("b");
        runFrames();
        Probe::takeTrace();
        c.act(a, b);
        runFrames();
        EXPECT_EQ(Probe::takeTrace(), c.trace) << c.name;
    }
}

TEST_F(Lifecycle, ATemplateWakesWhenWiredInOrderOfPriorityAndStartsLater) {
    Object& root = build("root", [](Object& root) {
        root.addChild("child").add<Probe>("first");
        root.add<Probe>("off").setEnabled(false);
        root.add<Probe>("early", priority::kEarly);
        Object& hidden = root.addChild("hidden");
        hidden.add<Probe>("hidden");
        hidden.hide();
        EXPECT_EQ(Probe::takeTrace(), "");
    });
    EXPECT_EQ(Probe::takeTrace(), "early.wake early.enable first.wake first.enable off.wake");
    runFrames();
    EXPECT_EQ(Probe::takeTrace(), "early.start first.start");

    root.require<Probe>().setEnabled(true);
    root.findChild("hidden")->show();
    root.findChild("hidden")->hide();
    runFrames();
    EXPECT_EQ(Probe::takeTrace(), "off.enable hidden.wake hidden.enable hidden.disable off.start");
}

TEST_F(Lifecycle, AFrameRunsStartStepsFrameAndLateFrame) {
    Object::create("a").add<Probe>("a").tracesUpdates = true;
    engine.runFrame(0.045f);
    EXPECT_EQ(Probe::takeTrace(), "a.wake a.enable a.start a.step a.step a.frame a.late");
    time::setScale(0);
    engine.runFrame(0.045f);
    EXPECT_EQ(Probe::takeTrace(), "a.frame a.late");
}

TEST_F(Lifecycle, AHandleEmptiesAtDestructionAndUsingItAbortsOnlyThatCallback) {
    const Ref<Object> doomed = Object::create("doomed");
    destroy(*doomed, 0.5f);
    runFor(0.4f);
    EXPECT_TRUE(doomed);
    runFor(0.2f);
    Probe& user = Object::create("reuses the slot").add<Probe>("user");
    EXPECT_FALSE(doomed);

    user.during["start"] = [&] { doomed->hide(); };
    Object::create("next").add<Probe>("next");
    runFrames();
    EXPECT_THAT(Probe::takeTrace(), HasSubstr("next.start"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Probe on reuses the slot")));
}

TEST_F(Lifecycle, AnEventCallsASnapshotAndForgetsDeadOwners) {
    Event<int> event;
    std::string heard;
    Object& a = Object::create("a");
    Object& b = Object::create("b");
    event.subscribe(a, [&](int) { heard += 'a', event.unsubscribe(b); });
    event.subscribe(b, [&](int) { heard += 'b'; });
    event(0);
    event(0);
    destroyNow(a);
    event(0);
    EXPECT_EQ(heard, "aba");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldOrTheLocalPose) {
    Object& parent = Object::create("parent");
    parent.setPose({10, 0, 0}, euler(0, 90, 0));
    parent.setLocalScale(Vec3(2));
    Object& kept = Object::create("kept");
    kept.setPosition({12, 0, 0});
    kept.setParent(&parent);
    EXPECT_LT(distance(kept.localPosition(), kForward), 1e-5f);
    EXPECT_TRUE(nearlyEqual(kept.worldScale(), Vec3(1)));
    EXPECT_TRUE(nearlyEqual(kept.rotation(), Quat()));

    const auto version = kept.poseVersion();
    parent.moveBy(kUp);
    EXPECT_NE(kept.poseVersion(), version);
    kept.setParent(nullptr, Keep::LocalPose);
    EXPECT_LT(distance(kept.position(), kForward), 1e-5f);
    EXPECT_THROW(parent.setParent(&parent.addChild("child")), std::logic_error);
}

}  // namespace
}  // namespace umber
