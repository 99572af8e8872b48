#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace umber {

/// A fresh engine with no window, no sound device and no data folder. An error in the log fails the test unless the
/// test takes it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    explicit EngineTest(const EngineOptions& options = {}) : engine(options) {}
    void TearDown() override { EXPECT_THAT(errors_, testing::IsEmpty()); }

    void runFrames(int count = 1) {
        while (count-- > 0) engine.runFrame(kFrame);
    }
    void runFor(float seconds) { runFrames(int(std::lround(seconds / kFrame))); }
    /// False when the time ran out first.
    template <class Predicate>
    [[nodiscard]] bool runUntil(Predicate holds, float seconds = 30) {
        for (; !holds() && seconds > 0; seconds -= kFrame) runFrames();
        return holds();
    }

    /// An object that `wire` sets up completely before it wakes.
    static Object& build(std::string name, std::function<void(Object&)> wire) {
        return instantiate(Template(std::move(name), std::move(wire)));
    }

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    log::Listener listener_{[this](log::Level level, std::string_view text) {
        if (level == log::Level::Error) errors_.emplace_back(text);
        if (level == log::Level::Warning) warnings_.emplace_back(text);
    }};

protected:
    Engine engine;
};

}  // namespace umber
