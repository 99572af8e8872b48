#pragma once

#include "engine/scene/component.h"

// Small components that bring the classic menu's set to life. Each runs by itself.
namespace umber {

class Animator;
namespace ui {
class Element;
}

/// Turns steadily about its up axis, or follows the pointer while it is held.
class CamRotate : public Component {
public:
    float speed = 10;  ///< Degrees a second.
    Vec2 prevPos;

private:
    void onFrame() override;
};

/// Has a model change between robot and car every five seconds.
class RobotAnimationDummyControl : public Component {
public:
    Ref<Animator> anim;
    float delay = 1;  ///< Seconds before the first change.

private:
    void onEnable() override;
    void onDisable() override;
    Routine loop();
};

/// Swings a wheel left and right once, then holds it straight.
class RotateWheel : public Component {
public:
    bool firstRotate = false, secRotate = false;

private:
    void onStart() override;
    void onFrame() override;
    Routine swing();
};

/// Snaps a scroll list's content to the nearest snap height below it, after each release.
class ScrollController : public Component {
public:
    Ref<ui::Element> scrollContant;
    std::vector<float> itemScroll_Posy;
    bool isValueChange = false;

    void onTriggerEnter(Collider& other) override;

private:
    void onFrame() override;
};

/// Stretches a sprite to fill the view of the orthographic main camera.
class SpriteResize : public Component {
public:
    /// The scale that fills a view of half-height `halfHeight` and `aspect` with a sprite of `spriteSize` metres.
    static Vec2 fillScale(float halfHeight, float aspect, Vec2 spriteSize);

private:
    void onStart() override;
};

}  // namespace umber
