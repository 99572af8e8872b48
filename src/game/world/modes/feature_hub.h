#pragma once

#include "engine/ui/sprite.h"
#include "game/core/host/mode.h"
#include "game/player/camera/player_camera.h"

namespace umber {

namespace ui {
class Label;
class Picture;
}  // namespace ui

/// The panel that closes a task of the hub, with the task's picture.
class TaskEnd : public Component {
public:
    struct Reward {
        ui::Sprite Icon;
        int CashReward = 0;  ///< Paid into the wallet when the task ends.
    };

    Ref<ui::Picture> icon;
    Ref<ui::Label> cashText;  ///< Says what the task paid.
    Ref<ui::Label> nextText;  ///< Points to the next task, or says that there is none.
    std::string nextTask = "On to the next flag.";
    std::string noTaskLeft = "That was the last one. The resort is yours.";

    /// `last`: no task follows this one.
    void Show(const Reward& reward, bool last = false);
};

/// One end of a task: touching a start point boards its vehicle or starts its gadget; the matching end point ends it.
class FeaturePoint : public Component {
public:
    PlayerCamera::DetailType type = PlayerCamera::DetailType::Idle;
    Ref<Object> component;     ///< The task's vehicle.
    bool IsCompleted = false;  ///< An end point.
    TaskEnd::Reward reward;

    void OnTriggerAction();
};

/// A run of small tasks that each let the player try one vehicle or gadget, one point at a time.
class FeatureHub : public Mode {
public:
    Ref<Object> playerTransform;
    std::vector<Ref<Object>> deActiveObject;  ///< Hidden when the mode starts.
    std::vector<Ref<FeaturePoint>> features;
    Ref<TaskEnd> End;
    int currentFeature = 0;  ///< Points shown so far.

    void OnStart() override;
    Ref<Object> getPlayerStart() override { return playerTransform; }
    void OnDeath(Team team) override;
    void OnPlayerDeath(const Bramoli::Damage&) override {}
    void NextLevel() override;
    Ref<Object> TargetPoint(Team) override { return nullptr; }
    void OnPlayerSpawn() override {}
};

}  // namespace umber
