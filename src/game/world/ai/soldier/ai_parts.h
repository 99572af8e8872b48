#pragma once

#include "engine/audio/audio_clip_ptr.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/core/state/combat_records.h"

// The components that a soldier bot carries about with it.
namespace umber {

class AI;
class Animator;

namespace ui {
class Label;
class Picture;
}  // namespace ui

/// One of a bot's guns. It keeps itself on target and reloads; the bot pulls the trigger.
class AIWeapon : public Component {
public:
    Ref<AI> GunUser;
    float Damage = 0;           ///< A bot loses all of it, and the player a twentieth.
    Ref<Object> bulletspawn;    ///< Where shots start; the spray turns it.
    Ref<Object> BulletSpawner;  ///< Its parent, which is turned to the target.
    int AmmoLeft = 30;
    int Totalammo = 30;  ///< Rounds in a full magazine.
    int megazine = 0;    ///< Magazines left; the last one brings seven more.
    AudioClipPtr gunShot, EmptyShot;
    float nextFire = 0;                  ///< Game time of the earliest next shot.
    float fireRate = 0.7f;               ///< Seconds between shots.
    bool IsHeavy = true;                 ///< A rifle rather than a pistol.
    float MaxSpray = 0;                  ///< Each shot moves the aim by up to 2.5 times this many degrees.
    float XRotation = 0, YRotation = 0;  ///< Degrees that the aim has strayed during this burst.
    Ref<Object> handPosition;

    void BulletSpray();
    void AIReload();

private:
    void onStep() override;
    void reloadWhenEmpty();

    bool Setreload = false;  ///< No reload has begun since it last held a round.
};

/// The trigger sphere in which a bot notices enemies.
class AILookAt : public Component {
public:
    float radius = 20;  ///< Metres.
    Ref<AI> aiScript;
    Ref<Object> player;                ///< The enemy chosen.
    std::vector<Ref<Object>> targets;  ///< Those who have come in; only the chosen one is forgotten on leaving.

    /// Chooses again every ten seconds, and as soon as the chosen enemy has fallen.
    void RefreshTarget();
    /// Chooses the nearest. With nobody listed it stays after the present one.
    void SetTarget();
    void SetTarget(Object* target);
    void SetTarget(Object& tempTarget, bool isAdd);
    bool IsEnemy(Team team) const;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onStart() override;

    float refTimer = 0;
};

/// A bot's name plate.
class AIFlag : public Component {
public:
    Ref<ui::Picture> Icon;
    Ref<ui::Picture> healthFiller;
    Ref<ui::Label> Name;

    void SetInfo(ui::Sprite flag, std::string_view name);
    /// The plate shows only while there is health left.
    void UpdateHealthBar(float max, float health);
};

/// Brings a bot down from the aeroplane, with its brain and its agent switched off.
class AIFeature : public Component {
public:
    enum class Type { Parachute, Skateboard, Glider };

    Ref<Object> Main;  ///< The bot's root.
    Vec3 TargetPoint;
    float moveSpeed = 10;  ///< Thousandths of the way down covered in a second.
    Type control = Type::Parachute;
    std::vector<Ref<Object>> ControlList;  ///< The models, by type.
    bool isSet = false;                    ///< A drop is pending or under way.

    /// The drop begins when the bot is next shown.
    void OnSet(Vec3 target, int type);
    /// Hands the bot back to its brain, wherever it is. Does nothing without a drop.
    void endDrop();

private:
    void onEnable() override;
    void MainControls(bool active);
    Routine Move();
};

}  // namespace umber
