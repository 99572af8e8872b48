#pragma once

#include "engine/audio/audio_clip_ptr.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/player/launchers/weapon_base.h"

namespace umber {

class AudioSource;
class Camera;

/// One gun of a `WeaponController`, with its clip, its outlets and its lock-on.
class WeaponLauncher : public WeaponBase {
public:
    bool isAIWeapon = false;  ///< A city person's: it aims at the player and hurts him without having to hit.
    bool ispistol = false;
    Template Missile;
    std::vector<Ref<Object>> MissileOuter;  ///< Used in turn.
    float FireRate = 0.1f;                  ///< Half of the seconds between shots.
    int NumBullet = 1;
    int Ammo = 10, AmmoMax = 10;
    bool InfinityAmmo = false;
    float ReloadTime = 1;  ///< Seconds.

    bool Seeker = false;
    float AimDirection = 0.8f;  ///< Cosine of the lock-on cone.
    float DistanceLock = 200;   ///< Metres.
    float TimeToLock = 2;       ///< Seconds.
    bool OnScreenAiming = false;
    bool SnapCrosshair = true;
    int MaxAimRange = 10000;  ///< Metres.
    bool ShowHUD = true, ShowCrosshair = true;
    ui::Sprite CrosshairTexture, TargetLockOnTexture, TargetLockedTexture, Icon;
    Template CrosshairObject;
    Ref<Camera> CurrentCamera;

    Ref<Object> Muzzle;
    Template boolParticle;  ///< The player's blood.
    Vec3 ShakeForce{0, 1, 0};
    std::vector<AudioClipPtr> SoundGun;
    AudioClipPtr SoundReloading, SoundReloaded;

    bool OnActive = false;  ///< The controller's current gun.
    bool Reloading = false;
    float ReloadingProcess = 0;  ///< Falls from 1 to 0.
    Ref<Object> target;          ///< What it has locked on to.
    Vec3 AimPoint;
    Ref<Object> AimObject;
    Ref<Object> AITargetFinder;
    std::vector<Ref<Object>> nearObject;

    /// Call it for as long as the trigger is held.
    void Shoot();
    void Unlock();
    void rayAiming();
    /// Sorts `nearObject`, nearest first.
    void DistanceToTarget();

private:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    void spinBarrel();
    void seek(std::string_view tag);
    bool isLockable(const Object& candidate) const;
    void updateReload();
    void setReloading(bool reloading);
    bool pullTrigger();
    Pose nextOutlet();
    void launch(Vec3 from);
    void woundPlayer();
    void drawMark(const ui::Sprite& picture, Vec3 point, bool withDistance) const;

    float timetolockcount = 0, nextFireTime = 0, reloadTimeTemp = 0;
    Vec3 torqueTemp;
    int currentOuter = 0;
    Ref<AudioSource> audioSource;
    Ref<Object> crosshair;
    std::string missileTag_;  ///< Of the copies that the projectile template makes; aiming passes over them.
};

}  // namespace umber
