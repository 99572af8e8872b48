#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics.h"

namespace umber {

class Animator;
class AudioSource;
class Material;
class ParticleSystem;
class Renderer;

/// A place where the player can pick up a gun: entering it records which gun and shows the pick-up panel.
class WeaponPickUpsSystem : public Component {
public:
    int index = 0;
    Ref<Object> panel;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// A test gun fired by the F key from the main camera.
class ShootingController : public Component {
public:
    Template bulletTemplate;
    Ref<Object> bulletSpawn;
    float speed = 10;

private:
    void onStart() override;
    void onFrame() override;
};

/// Swaps between first-person weapons on Tab.
class WeaponControl : public Component {
public:
    std::vector<Ref<Object>> weapons;
    int cur = 0;

private:
    void onStart() override;
    void onFrame() override;
    Routine swap();
    bool swapping = false;
};

/// A first-person weapon driven by the desktop's keys and mouse.
class WeaponScript : public Component {
public:
    enum class ReloadType { Held, UntilFull };

    Ref<Animator> a;
    Ref<AudioSource> au;
    AudioClipPtr au_shot;
    int magSize = 7;
    int mag = 7;
    ReloadType loadType = ReloadType::Held;
    float rof = 0.1f;
    float shotTimer = 0;
    bool automatic = false, aiming = false, jumping = false, reloading = false;
    float curSpeed = 0;
    float acceleration = 4;
    Template casing;
    Ref<Object> casingSpawn;
    Vec3 casingForce{1, 1, 0};
    std::vector<Ref<ParticleSystem>> ps;

    void Shoot();
    // Animation events.
    void LoadMag();
    void LoadSingle() { ++mag; }
    void NoAmmo(bool empty);
    void Eject();

private:
    void onStart() override;
    void onFrame() override;
};

/// Hit marks painted into a model's material arrays, which cool off over time.
class DamageFX : public Component {
public:
    static inline int TotalPoints = 200;
    float DecayTickRate = 0.25f;
    float DecayPerTick = 1;
    std::vector<Vec4> _points, _data;
    int _counter = 0;
    bool _dataDirty = false;

    void AddPoint(Vec3 point, float hitRadius, float dirt, float burn, float heat, float clip);
    void Hit(Vec3 point, float hitRadius, float dirt, float burn, float heat, float clip);
    void Clear();

private:
    void onWake() override;
    void write(bool points);
    Routine decay();

    std::vector<Ref<Renderer>> renderers;
};

/// The test driver of DamageFX: keys set the next hit, the mouse paints it.
class ApplyDamage : public Component {
public:
    bool DebugMode = false;
    bool ShowOnGuiInfo = true;
    float HitRadius = 0.1f, Dirt = 1, Burn = 1, Heat = 1, Clip = 0.7f;
    Template ImpactFX;
    float ImpactSize = 0.3f;
    Ref<ui::Label> info;  ///< Where the values are listed.

private:
    void onFrame() override;
};

}  // namespace umber
