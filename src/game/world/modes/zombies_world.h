#pragma once

#include "game/core/host/mode.h"

namespace umber {

namespace ui {
class Label;
}

/// One wave. Its object has a trigger collider, and its first child marks that.
class ZombiesWave : public Component {
public:
    int Count = 1;
    bool Trigger = false;             ///< It waits for the player to walk in.
    std::vector<Ref<Object>> Points;  ///< As many zombies as these are alive at once.

    void OnSet();
    void OnTriggerAction();
    void ShowWave();

private:
    void arm(bool armed);
};

/// Wave after wave of zombies. `Count1` is those of this wave that are alive, and `Count2` those killed.
class ZombiesWorld : public Mode {
public:
    Ref<Object> playerTransform;
    Ref<Object> Zombies;   ///< Its children serve every wave.
    Ref<Object> levelEnd;  ///< The panel between waves.
    std::vector<Ref<ZombiesWave>> Waves;
    int current = 0;  ///< Waves started so far; the list wraps round.

    void OnStart() override;
    Ref<Object> getPlayerStart() override { return playerTransform; }
    void OnDeath(Team team) override;
    void NextLevel() override { OnNextWave(); }
    Ref<Object> TargetPoint(Team) override { return playerTransform; }

    void OnNextWave();
    void ShowWave(int total, std::vector<Ref<Object>> points);
    void ShowZombies();
    /// Every zombie of the wave has come out.
    bool IsWaveCompleted() const { return Count1 + Count2 >= totalSpwan; }
    void OnEnd();

private:
    void showCounters() const;

    std::vector<Ref<Object>> SpwanPoints;
    int totalSpwan = 0;
};

/// The panel between two waves, which pays each time it is shown.
class LevelEnd : public Component {
public:
    Ref<ui::Label> ammoReward, cashReward;

    /// Pays what is shown once more, and then shows twice as much.
    void OnDoubleReward();
    void OnContinueButton();
    void OnHomeButton();

private:
    void onEnable() override;
    void grantDouble();
    void pay() const;
    void showAmounts();

    int tempRewardAmmo = 0, tempRewardcash = 0;
};

}  // namespace umber
