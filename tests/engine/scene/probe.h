/*
 * Gives the scene tests a component that records its callbacks as "name.callback" in one trace
 * shared by its kind, so the order between objects can be compared as a single string.
 */
#pragma once

#include "support/engine_test.h"

namespace umber {

/// Writes its callbacks into a shared trace, and can act inside one of them.
class Probe : public Component {
public:
    explicit Probe(std::string name, int priority = priority::kNormal) : Component(priority), name_(std::move(name)) {}

    static std::string takeTrace() { return std::exchange(trace_, {}); }

    // Hooks by callback name, such as "disable"; they run even when the callback is not traced.
    std::map<std::string, std::function<void()>> during;
    bool tracesUpdates = false;

private:
    void onWake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onStep() override { note("step", tracesUpdates); }
    void onFrame() override { note("frame", tracesUpdates); }
    void onLateFrame() override { note("late", tracesUpdates); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void note(const std::string& callback, bool traced = true) {
        // Written before the hook runs, so callbacks the hook sets off come after this one in the
        // trace.
        if (traced) trace_ += (trace_.empty() ? "" : " ") + name_ + '.' + callback;
        // Looked up first, as indexing a missing name would add an empty function, and calling
        // that throws.
        if (during.contains(callback)) during[callback]();
    }

    static inline std::string trace_;
    std::string name_;
};

struct ProbeTest : EngineTest {
    // The trace is static and may still hold the end of the previous test.
    ProbeTest() { Probe::takeTrace(); }
};

}  // namespace umber
