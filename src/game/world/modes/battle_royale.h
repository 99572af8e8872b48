#pragma once

#include "engine/scene/callback.h"
#include "game/core/host/mode.h"

namespace umber {

class AI;

/// Everyone against everyone until one is left. `Count1` is the contestants alive, those still to be placed included,
/// and `Count2` the player's kills.
class BattleRoyale : public Mode {
public:
    Ref<Object> playerTransform;   ///< Its children are the player's starts.
    Ref<Object> enemyTransform;    ///< Its children are the spawn points, one for each bot that the match admits.
    std::vector<Ref<AI>> Enemies;  ///< May be fewer than that, since the dead are placed again under new names.
    Ref<Object> opener;            ///< Shown until the jump.
    Ref<Object> shrinkZone;        ///< Shown from the landing.
    int spawnEnemies = 0;          ///< Bots placed so far.
    Event<> playerLanded;

    int maxEnemies() const { return enemyTransform->childCount(); }

    void OnStart() override;
    Ref<Object> getPlayerStart() override;
    void OnDeath(Team team) override;
    void OnPlayerDeath(const Bramoli::Damage& damage) override;
    /// The jump.
    void OnPlayerSpawn() override;

    /// Sends one bot a second out of the aeroplane.
    void DropAI(Ref<Object> from);
    /// Puts idle bots on the ground, as far as the match admits more.
    void ShowAI();
    void OnPlayerLand();
    /// Shows the counters and draws the current gun.
    void ActivePlayerControl();

private:
    Routine drop();
    Vec3 nextSpawnPoint() const;
    void enter(AI& bot);
    void decide(bool win);

    Ref<Object> ejectPoint;  ///< Set for the length of the drop.
    bool jumped_ = false;
    int earlyDeaths_ = 0;  ///< Bots that died before the jump.
};

/// The aeroplane ride that opens a battle royale. The animator beside it flies the aeroplane.
class PlaneEntryController : public Component {
public:
    static inline Ref<PlaneEntryController> instance;

    Ref<Object> target;            ///< For the camera; its parent is the aeroplane.
    Ref<Object> playerSpawnPoint;  ///< Where the player rides and the bots leave.
    Ref<Object> linePath;
    Ref<Object> jumpButton;
    float cameraFar = 500;  ///< Metres that the camera sees during the ride.

    PlaneEntryController() : Component(priority::kEarly) {}

    void OnStartAeroPlane();
    void OnEjectButton();
    void OnSpawnPlayer();
    void HidePlane();

private:
    void onWake() override;
    void onDestroy() override;
    Routine swingCamera();

    Ref<Object> player;
    bool aiDrop = false;
};

namespace ui {
class Label;
}

/// The safe-zone marker: alternates a visible countdown with a spell of shrinking until it reaches its final size.
/// It hurts nobody.
class ZoneShrinking : public Component {
public:
    float startScale = 0;
    float endScale = 0;
    float shrinkDelay = 0;       ///< Seconds of countdown before each spell.
    float shrinkDuration = 0;    ///< Seconds that a spell lasts.
    float shrinkMultiplier = 2;  ///< Scale units lost per second.
    Ref<Object> shrinkingHint;
    Ref<ui::Label> startShrinking;  ///< The countdown.

private:
    void onEnable() override { startRoutine(shrink()); }
    Routine shrink();
};

}  // namespace umber
