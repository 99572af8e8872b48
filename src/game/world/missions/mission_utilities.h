#pragma once

#include "engine/scene/component.h"

namespace umber {

class Animator;

namespace ui {
class Label;
class Picture;
}  // namespace ui

/// Lets the enemies of a fight out wave by wave, each once all before it are dead.
class EnemyWaves : public Component {
public:
    struct EnemiesWave {
        int waves = 0;  ///< Enemies that it adds.
    };

    std::vector<Ref<Object>> enemies;  ///< In wave order.
    std::vector<EnemiesWave> enemiesWaves;
    int WaveKillCount = 0;
    int waveCount = 0;  ///< Waves started.
    Ref<Object> guideText;
    int totalInUsedWaves = 0;  ///< Enemies released so far.

    void NextWave();

private:
    void onStart() override;
};

/// The reward panel at the end of a mission, which pays each time it is shown.
class MissionComplete : public Component {
public:
    Ref<ui::Label> ammoReward, cashReward;
    int tempRewardAmmo = 0, tempRewardcash = 0;
    /// The dialogue panel, whose last lines wait under this one rather than show through round it.
    Ref<Object> dialogue;

    void OnDoubleReward();

private:
    void onEnable() override;
    void onDisable() override;
    bool heldDialogue_ = false;
    void pay() const;
    void showAmounts();
};

/// The white screen that covers a move indoors or out.
class FadeInFadeOut : public Component {
public:
    Ref<ui::Picture> whiteScreen;
    Ref<Object> controller;

    void FadeIn();
    void FadeOut();

private:
    void onStart() override { FadeOut(); }
    void fadeTo(float alpha, float seconds);
};

/// A fade that swaps two sets of objects while the screen is white.
class ScreenManager : public Component {
public:
    Ref<FadeInFadeOut> fadeInOut;
    std::vector<Ref<Object>> ObjectOn, ObjectOf;

    void FadeIn();
    void FadeOut();
};

/// Holds where the mission's arrow points, and turns the arrow to it.
class ArrowManager : public Component {
public:
    static inline Ref<ArrowManager> Instance;

    Ref<Object> target;
    Ref<Object> arrow, bag;
    float speed = 200;  ///< Degrees a second at which the arrow turns.

    void BagOn() {}
    void BagOf() {}

private:
    void onWake() override;
    void onFrame() override;
};

/// Raises a hint while the player stands in its trigger.
class CheckForCompleteTask : public Component {
public:
    Ref<Object> textDia;
    Ref<Animator> textAnim;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override;
};

/// Types a closing story and then goes back to the menu.
class GameOvertTextType : public Component {
public:
    Ref<ui::Label> txt;
    std::string story;

    void LoadLevel();

private:
    void onWake() override;
    Routine PlayText();
};

/// Goes back to the menu after `time` seconds.
class SceneSwitch_GP : public Component {
public:
    int time = 5;
    int scene = 1;

    void Switch();

private:
    void onStart() override;
};

/// Where the player stands for each exercise of the gym.
class GymController : public Component {
public:
    Ref<Object> playerCurrentPosition;
    std::vector<Ref<Object>> exercisePositions;
    Ref<Animator> animator;
};

}  // namespace umber
