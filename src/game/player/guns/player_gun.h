#pragma once

#include "engine/audio/audio_clip_ptr.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

class Animator;
class AudioSource;
class ThirdPersonUserControl;
struct RayHit;

/// What the guns in the player's hands have in common. Each is on an entry of ThirdPersonUserControl::GunsObjects,
/// and so runs only while it is drawn.
class PlayerGun : public Component {
public:
    Ref<ThirdPersonUserControl> parent;
    Ref<Object> mainCamera;   ///< Shots start here and go the way it looks; its animator gives the kick.
    Ref<Object> muzzleFlash;  ///< Hides itself.
    Ref<Object> spawnPoint;   ///< The muzzle.
    Ref<Object> leftIk, rightIk;
    Ref<AudioSource> Sound;
    AudioClipPtr fireSound, reloadSound;
    Template robotHitEffect, humanHitEffect, defualtHitEffect;
    LayerMask layer;
    float fireRate = 0;       ///< Seconds between shots.
    float inaccuracy = 0.1f;  ///< Metres that a shot may stray for each metre flown. Rifles never stray.
    float FOV = 50;           ///< Degrees of view while aiming.
    int clipSize = 0;

    int clipBullet = 0;
    bool isFire = false;

protected:
    void onEnable() override;

    /// Alive and on foot.
    static bool canShoot();
    /// Walking or sprinting.
    static bool isOnTheMove();
    /// The police and the people nearby get to hear of it.
    static void raiseAlarms();
    /// Whether a time that was added up step by step has reached `fireRate`.
    bool hasWaited(float seconds) const { return seconds >= fireRate - 1e-4f; }

    /// Loads as many rounds as the reserve holds, without taking them from it.
    void loadClip();
    void showClip() const;
    /// Opens the offer of more ammunition.
    void runDry(std::string_view fireFlag);
    Vec3 strayingDirection() const;
    /// The flash at the muzzle and the jolt in the arms and the camera.
    void kick() const;
    /// Puts the hands back on the grips, unless the gun has been put away meanwhile.
    void regrip() const;

    Ref<Animator> anim;  ///< The player's.
};

/// Whether it is a soldier or a zombie.
bool isCombatant(const Object& object);
/// Hurts a soldier or a zombie in the player's name and shows by how much. Anything else is left alone.
void hurtCombatant(Object& victim, float value);
/// A city person who was fighting runs instead.
void scare(Object& victim);

}  // namespace umber
