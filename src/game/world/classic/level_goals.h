#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

// The goals of the classic single levels: a ball game, coins, finishes, sections and a countdown.
namespace umber {

class AIVehicle;
class Animator;
class AudioSource;
class GameUI;

/// On the player of the ball game: picks a ball up and throws it along the camera.
class BallThrowContoller : public Component {
public:
    Ref<Object> ball;
    float throwForce = 5;
    Ref<Object> playerCamera;
    Ref<Animator> anim;
    bool isBaseBAllController = false;
    Ref<Object> handsTransform;
    Ref<Object> initialPos;
    Ref<Object> baseBallBtn;  ///< Throws.
    Ref<Object> carDriveBtn;  ///< Drops the ball.

    void ThrowBall();
    void HoldingGetFalse();
    void BallDidNull() { ball = {}; }

    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override;
    Vec3 cameraForward() const;
};

/// A ring that pays when a ball goes through it.
class BaseBallGoalController : public Component {
public:
    void onTriggerEnter(Collider& other) override;

private:
    // A ball with several colliders enters a ring once.
    std::int64_t lastFrame = -1;
    Ref<Object> lastRing;
};

/// A coin that is collected by driving through it.
class CollectCoins : public Component {
public:
    Ref<Object> coinVfx;
    Ref<AudioSource> coisSound;
    Ref<GameUI> ui;

    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override;
    void onDestroy() override;
};

/// A finish trigger: shows its own camera and wins the level.
class GameSuccessPoint : public Component {
public:
    Ref<Object> MainCamera, PointCamera, successPartcile;
    std::string ObjTag = "vehicle_collider";

    void GameSuccessCall();
    void onTriggerEnter(Collider& other) override;
};

/// The finish of a ramp level, which counts once the vehicle has come to rest on it.
class MegaRampFinishedPoint : public Component {
public:
    std::string tagObj = "vehicle_collider";

    void GameSuccess();
    void onTriggerEnter(Collider& other) override;
};

/// Opens the next section of a level when the player, on foot or driving, comes through.
class SceneHandler : public Component {
public:
    Ref<Object> activePart, deactivePart, nextPoint;
    Ref<AIVehicle> aiVehicle;

    void onTriggerEnter(Collider& other) override;
};

/// The level's countdown; the level is lost when it runs out.
class TimerCountDown : public Component {
public:
    Ref<ui::Label> timerText;
    float totalTime = 0;
    bool timeOut = false;

    /// "01:00" for 59.6 seconds.
    static std::string clockText(float seconds);

private:
    void onStart() override;
    void onFrame() override;
};

/// The end panels of a level without the gameplay host: one for a win, one for a loss.
class LevelEndPanel : public Component {
public:
    Ref<Object> won, lost;

private:
    void onWake() override;
    void onFrame() override;
};

/// Gives a classic level its time and target once the host has cleared them, and draws the camera's aim line.
class ClassicLevelSetup : public Component {
public:
    float levelTime = 0;  ///< Seconds; 0 leaves the level untimed.
    int kills = 0;        ///< Targets to hit.
    bool aimLine = false;

    ClassicLevelSetup() : Component(priority::kEarly) {}

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace umber
