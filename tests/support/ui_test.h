/*
 * Fixture that lets a test touch a canvas through the input module: each gesture posts its events
 * and then runs frames, so the outcome can be checked as soon as the call returns. The screen size
 * is shared state, taken over for one test and put back afterwards.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/builder.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

namespace umber {

/// A canvas on a screen where a unit is a pixel, and fingers to touch it with.
class UiTest : public EngineTest {
protected:
    UiTest() { screen::setSize({1920, 1080}); }
    ~UiTest() override { screen::setSize(sizeBefore_); }

    static Rect pixelsOf(const ui::Builder& widget) {
        ui::updateLayout();
        return widget.element().pixelRect();
    }
    static Vec2 centerOf(const ui::Builder& widget) { return pixelsOf(widget).center(); }

    void press(Vec2 pixel, FingerId finger = 0) {
        input::fingerDown(finger, pixel);
        runFrames();
    }
    void moveTo(Vec2 pixel, FingerId finger = 0) {
        input::fingerMove(finger, pixel);
        runFrames();
    }
    void lift(Vec2 pixel, FingerId finger = 0) {
        input::fingerUp(finger, pixel);
        runFrames();
    }
    void tap(Vec2 pixel) {
        press(pixel);
        lift(pixel);
    }
    // Both edges arrive before a frame runs, unlike tap, which runs frames between press and lift.
    void tapKey(std::string_view name) {
        input::key(name, true);
        input::key(name, false);
        runFrames(2);
    }

    ui::Builder root = ui::canvas("Canvas");

private:
    // Members are initialised before the constructor body runs, so this reads the size before
    // setSize changes it.
    IVec2 sizeBefore_ = screen::size();
};

}  // namespace umber
