/*
 * Pins down the order in which components hear of changes to their objects, and what handles,
 * events and parenting do around destruction. Probes write their callbacks to one shared trace,
 * which the tests empty, act on and compare as text. The last case needs no probe: it drives two
 * trees through the same steps and compares what their pose watchers heard.
 */
#include <deque>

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
    // Disabling goes from the children up, but destroying from the parent down. Hooks placed in
    // "during" change the tree while such a pass is under way, which shows that the pass copes
    // with a child leaving it or a parent shown again.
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
             // The child leaves after it was disabled with its parent, so it is enabled again as a
             // root and outlives the parent: there is no b.destroy in the trace.
             a.during["disable"] = [child = Ref<Object>(b.object())] { child->setParent(nullptr); };
             destroyNow(a.object());
         },
         "b.disable a.disable b.enable a.destroy"},
        {"showing again from inside a disable",
         [](Probe& a, Probe& b) {
             // Showing the parent from its child's disable cancels the rest of the hiding, so a
             // hears nothing. The hook stays in place after the case, hence the check that the
             // parent is alive before it is shown.
             b.during["disable"] = [parent = Ref<Object>(a.object())] { parent->alive() ? parent->show() : void(); };
             a.object().hide();
         },
         "b.disable b.enable"},
    };
    for (const Case& c : cases) {
        Probe& a = Object::create("a").add<Probe>("a");
        Probe& b = a.object().addChild("b").add<Probe>("b");
        // Gets the wakes, enables and starts over with, so that the trace taken after the act
        // holds only what the act caused.
        runFrames();
        Probe::takeTrace();
        c.act(a, b);
        // Gives anything the act put off until a frame its chance to happen before the trace is
        // read.
        runFrames();
        EXPECT_EQ(Probe::takeTrace(), c.trace) << c.name;
    }
}

// Nothing wakes while the function passed to build() runs. Afterwards the early priority goes
// first, and each component is enabled right after its own wake. A disabled component still wakes,
// but one on a hidden object waits until it is shown.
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

    // On the root itself "off" was added before "early", so this finds "off".
    root.require<Probe>().setEnabled(true);
    root.findChild("hidden")->show();
    // Shown and hidden before a frame came, the object's probe is woken, enabled and disabled but
    // does not start.
    root.findChild("hidden")->hide();
    runFrames();
    EXPECT_EQ(Probe::takeTrace(), "off.enable hidden.wake hidden.enable hidden.disable off.start");
}

TEST_F(Lifecycle, AFrameRunsStartStepsFrameAndLateFrame) {
    Object::create("a").add<Probe>("a").tracesUpdates = true;
    // This time is enough for two fixed steps, and both come before the single frame callback. At
    // scale zero the steps stop, but the frame and late callbacks still come.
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
    // Made before the handle is checked: a handle that knew just its place in storage could take
    // this new object for the old one.
    Probe& user = Object::create("reuses the slot").add<Probe>("user");
    EXPECT_FALSE(doomed);

    // Using the empty handle ends this start callback with an error that names the component and
    // its object, and the next probe still starts.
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
    // The first call gives "ab", since b was in the snapshot when a unsubscribed it. The second
    // gives "a", and the third nothing, as a is destroyed.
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
    // Two units along x from the parent. The parent's quarter turn makes that its forward, and its
    // scale of 2 halves it, so the local position is one unit forward.
    kept.setPosition({12, 0, 0});
    kept.setParent(&parent);
    EXPECT_LT(distance(kept.localPosition(), kForward), 1e-5f);
    EXPECT_TRUE(nearlyEqual(kept.worldScale(), Vec3(1)));
    EXPECT_TRUE(nearlyEqual(kept.rotation(), Quat()));

    const auto version = kept.poseVersion();
    parent.moveBy(kUp);
    EXPECT_NE(kept.poseVersion(), version);
    // Without a parent the local position is the world position, so the object jumps from beside
    // the parent to one unit forward of the origin.
    kept.setParent(nullptr, Keep::LocalPose);
    EXPECT_LT(distance(kept.position(), kForward), 1e-5f);
    // An object put under its own child would close a loop, so this must throw.
    EXPECT_THROW(parent.setParent(&parent.addChild("child")), std::logic_error);
}

// A tree that is placed often marks its moves down a list of its objects. Two trees, one marked each way, go through
// the same moves, reads and changes of shape: their watchers must hear the same objects in the same order, and every
// object must stand in the same place.
TEST_F(Lifecycle, AListedTreeMarksItsMovesAsTheWalkDownTheChildrenDoes) {
    struct Recorder final : PoseWatcher {
        Recorder() : PoseWatcher(&name) {}
        std::string name;
        std::string* heard;
        void onMoved() override { *heard += name + ' '; }
    };
    // Objects and recorders are paired by index. The recorders point at this tree's own text, so a
    // tree must stay where it was built.
    struct Tree {
        std::string heard;
        // A deque, because growing it at the end leaves the recorders in place, and the objects
        // refer to them.
        std::deque<Recorder> recorders;
        std::vector<Object*> objects;
        Object* root;

        // The objects can outlive the tree, so its recorders are taken off those still alive
        // before they go.
        ~Tree() {
            for (std::size_t i = 0; i < objects.size(); ++i)
                if (objects[i] && objects[i]->alive()) objects[i]->removePoseWatcher(recorders[i]);
        }
        explicit Tree(bool listed) {
            root = &Object::create("root");
            if (listed) root->keepTreeListed();
            watch(*root);
            Object& hips = add(*root, "hips");
            Object& spine = add(hips, "spine");
            add(add(spine, "arm"), "hand");
            add(add(hips, "thigh"), "shin");
            add(*root, "boxes");
        }
        // The offset and the turn make each world position depend on the whole chain above it, so
        // a link left out of date shows up as a wrong place.
        Object& add(Object& parent, std::string name) {
            Object& child = parent.addChild(std::move(name), kForward);
            child.setLocalRotation(euler(0, 30, 0));
            watch(child);
            return child;
        }
        void watch(Object& object) {
            Recorder& recorder = recorders.emplace_back();
            recorder.name = object.name();
            recorder.heard = &heard;
            object.addPoseWatcher(recorder);
            objects.push_back(&object);
        }
        Object& find(std::string_view name) const { return *root->findDescendant(name); }
        void unwatch(std::string_view name) {
            const auto at = std::ranges::find(objects, &find(name)) - objects.begin();
            objects[at]->removePoseWatcher(recorders[at]);
            // Emptied rather than erased, which would shift later objects away from their
            // recorders.
            objects[at] = nullptr;
        }
        // Reads the poses before handing over the text, so that the next move starts from a tree
        // with nothing left unread.
        std::string take() {
            for (Object* object : objects)
                if (object && object->alive()) object->position();
            return std::exchange(heard, "");
        }
        std::vector<Vec3> positions() const {
            std::vector<Vec3> all;
            for (Object* object : objects)
                if (object && object->alive()) all.push_back(object->position());
            return all;
        }
    };
    // The steps build on each other, so their order matters. Those that change the tree's shape
    // call take() before the last move, which throws away what the change itself reported and
    // leaves the marks of the move over the new shape.
    const std::pair<const char*, std::function<void(Tree&)>> steps[] = {
        {"moving the root", [](Tree& t) { t.root->moveBy(kUp); }},
        {"moving it again unread", [](Tree& t) { t.root->setRotation(euler(0, 45, 0)), t.root->moveBy(kRight); }},
        {"reading one branch",
         [](Tree& t) { t.root->moveBy(kUp), t.find("hand").position(), t.root->moveBy(kUp); }},
        {"a new child", [](Tree& t) { t.add(t.find("shin"), "foot"), t.take(), t.root->moveBy(kUp); }},
        {"a child gone", [](Tree& t) { destroyNow(t.find("arm")), t.take(), t.root->moveBy(kUp); }},
        {"a watcher more and one fewer",
         [](Tree& t) { t.watch(t.find("shin")), t.unwatch("spine"), t.take(), t.root->moveBy(kUp); }},
        {"children reordered",
         [](Tree& t) { t.find("thigh").setSiblingIndex(0), t.take(), t.root->moveBy(kForward); }},
        {"a branch moved elsewhere",
         [](Tree& t) { t.find("thigh").setParent(&t.find("boxes")), t.take(), t.root->moveBy(kForward); }},
        {"a branch moved in from outside",
         [](Tree& t) {
             Object& outside = Object::create("outside");
             t.watch(outside);
             // The child is added before the move, so a whole branch joins the listed tree at
             // once.
             t.add(outside, "loose");
             outside.setParent(&t.find("spine"));
             t.take();
             t.root->moveBy(kForward);
         }},
    };
    Tree walked(false), listed(true);
    walked.take(), listed.take();
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step(walked), step(listed);
        const std::string heard = walked.heard;
        EXPECT_EQ(listed.take(), walked.take());
        // Two silent trees would compare equal, so the step must have been heard at all.
        EXPECT_NE(heard, "");
        const std::vector<Vec3> expected = walked.positions(), actual = listed.positions();
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(nearlyEqual(actual[i], expected[i])) << i;
    }
}

}  // namespace
}  // namespace umber
