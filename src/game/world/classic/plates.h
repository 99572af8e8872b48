#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics.h"

namespace umber {

class Animator;
class AudioSource;

enum class PlateType { Brown, Silver, Gold };

/// A plate of the cash range. It moves by its animation, and pays when it is hit.
class PlateMovementController : public Component {
public:
    PlateType plateType = PlateType::Brown;
    Template particleGold, particleSilver;
    Ref<Animator> anim;
    float blendIndex = 0;  ///< The movement drawn when it last came up.

    static int value(PlateType type) { return type == PlateType::Gold ? 50 : type == PlateType::Silver ? 20 : 5; }

    /// A shot has met the plate.
    void GetHitted();

private:
    void onWake() override;
    void onEnable() override;
};

/// The pool of plates, which keeps a few up at a time, and the run's clock.
class PlatesSpawnController : public Component {
public:
    Template plate;
    int TotalInPool = 10;
    int nbrOfActiveAtATime = 2;
    MaterialPtr gold, silver, brown;
    Ref<Object> cashIcon;
    Ref<Object> PlatesPt;
    float totalTime = 60;
    Ref<ui::Label> timeText;
    Ref<Object> levelComplete;
    Ref<Object> pauseButton;  ///< Put away when that panel comes up, as its shade covers it.
    Ref<ui::Label> cashText;
    Ref<Object> Envo;
    std::vector<Ref<Object>> elements;
    float timeLeft = 0;
    bool once = false;
    int minutes = 0, seconds = 0;

    static inline int currentActiveElements = 0;
    static inline Ref<PlatesSpawnController> instance;

    /// "2:05".
    static std::string clockText(float timeLeft);

    void ActiveElement();
    void LevelComplete();
    void CashIconCoroCall();
    void showCash();

private:
    friend class PlateMovementController;
    void onWake() override;
    void onFrame() override;
    Routine CashIconActivater();
};

/// The range's gun, seen from the shooter's eyes: it fires along the view on "Fire1" and hits what it meets.
class RangeGun : public Component {
public:
    Ref<Object> eye;  ///< The camera.
    Ref<Object> muzzleFlash;
    Template impact;
    Ref<AudioSource> shot;
    float rof = 0.18f;  ///< Seconds between shots.
    float lookSpeed = 1;
    Vec2 yawRange{-40, 40}, pitchRange{-20, 25};  ///< Degrees from the way it first faces.
    int shotsFired = 0;

    void Shoot();

private:
    void onStart() override;
    void onFrame() override;

    float cooldown = 0;
    Vec2 look;  ///< Yaw and pitch, degrees.
    Quat rest;
};

/// The range's pause menu. Pausing only shows the dialogue; the clock runs on.
class UIController : public Component {
public:
    Ref<Object> pauseDialogue;

    void Paused();
    void Resume();
    void ReStart();
    void Home();

private:
    void onFrame() override;
};

}  // namespace umber
