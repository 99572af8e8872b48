#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

class AICharacterControl;
class Animator;
class AudioSource;
class LineRenderer;
class NavAgent;

/// A gangster's minigun: pooled bullets at a steady rate, with a pause to reload after each spell of fire.
class MiniGunController : public Component {
public:
    static constexpr int kBulletCount = 40;

    Template bullet;  ///< Carries the bullet damage, whose hurt to the player becomes `demage`.
    Ref<Object> muzzleFlash;
    std::vector<Ref<Object>> genBullets;
    Ref<Object> spawnPoint;
    float fireRate = 0.15f;  ///< Seconds between shots.
    float reloadTime = 3;    ///< Seconds of fire before a reload.
    float demage = 0.1f;     ///< Health that a bullet takes from the player.
    Ref<AICharacterControl> parent;
    Ref<AudioSource> fireSound, reloadSound;
    int index = 0;
    float delay = 0, delayReload = 0;
    bool isReloading = false;
    Ref<Animator> anim;

    void IsReloadingFalse();

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onStep() override;
    void aimAtPlayer();
};

/// A gangster's laser rifle, whose every shot lands.
class GunShotAndLaserContoller : public Component {
public:
    Ref<LineRenderer> lr;
    bool isFire = false, isReloading = false;
    float delay = 0, delayReload = 0;
    Ref<Animator> anim;
    Vec3 hitPoint;
    Ref<Object> startPos;
    float demage = 0.5f;  ///< Health taken from the player per shot.
    float fireRate = 0.5f, reloadTime = 4;
    LayerMask layer = LayerMask::all();
    Ref<Object> hitParticle;
    Ref<AICharacterControl> parent;

    static constexpr float kReach = 500;  ///< Metres of a laser that hits nothing.

    void IsReloadingFalse();
    void IsFireFalse();

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void drawLaser();
};

/// Wakes its gangsters when the player comes in.
class EnemyActivater : public Component {
public:
    std::vector<Ref<AICharacterControl>> nearObjController;
    std::vector<int> enemiesPerWave;
    int currentWave = 1;
    int totalActivedEnemy = 0, currentActivatedEnemy = 0, total = 0;

    void EnemyWaveCaller();
    int TotalWavesKilledEnemy();

    void onTriggerEnter(Collider& other) override;
};

/// Wakes its parent gangster when the player walks in.
class ActiveParentEnemy : public Component {
public:
    Ref<AICharacterControl> parent;

    void onTriggerEnter(Collider& other) override;
};

/// A hub for news of enemy deaths.
class EventsManager : public Component {
public:
    static inline Ref<EventsManager> instance;
    static inline Event<> enemyDeath;

    void IsEnemyDeath() { enemyDeath(); }

private:
    void onStart() override {
        if (!instance) instance = this;
    }
};

}  // namespace umber
