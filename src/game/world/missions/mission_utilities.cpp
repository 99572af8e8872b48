/*
 * Supports missions with enemy waves, a reward panel, screen fades, a guiding arrow, trigger hints
 * and a closing story. The components work separately, driven by their own scene callbacks, and
 * share state through singletons such as LevelManager::Instance and the static fields of
 * GlobalConstant. Steps that must wait go through callLater: a fade starts first and its object
 * swap follows two seconds later, and the story is typed out before the menu loads.
 */
#include "game/world/missions/mission_utilities.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/message.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/graphics.h"
#include "game/core/flow/scene_handler.h"
#include "game/core/profile/data.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"
#include "game/services/app_rating.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/missions/guide_text.h"
#include "game/world/modes/level_manager.h"

namespace umber {

void EnemyWaves::onStart() {
    // The first wave needs no kills, so it is let out here. The level's goal below is the whole
    // list of enemies, including those still hidden.
    NextWave();
    if (LevelManager::Instance && LevelManager::Instance->currentLevel)
        LevelManager::Instance->currentLevel->totalEnemiesHaveToKill = int(enemies.size());
}

// Totals are cumulative. With waves of 3 and 4, the first call releases indices 0 to 2; a call at
// WaveKillCount 3 sets the total to 3 + 4 = 7 and releases through index 6. Any other kill count
// changes nothing, and a call after the last wave, or with no waves at all, returns before the
// list is read.
void EnemyWaves::NextWave() {
    if (waveCount >= int(enemiesWaves.size())) return;
    if (waveCount == 0) {
        totalInUsedWaves += enemiesWaves.front().waves;
        waveCount = 1;
    } else {
        if (WaveKillCount != totalInUsedWaves) return;
        totalInUsedWaves = WaveKillCount + enemiesWaves.at(waveCount).waves;
        ++waveCount;
    }
    // Never more than the fight holds, however the waves add up.
    const int released = std::min(totalInUsedWaves, int(enemies.size()));
    // A wave that comes out comes for the player: the gangsters are awake, not standing about.
    for (int i = 0; i < released; ++i) {
        if (!enemies[i]) continue;
        enemies[i]->show();
        if (auto* brain = enemies[i]->get<AICharacterControl>()) brain->activeEnemy = true;
    }
}

void MissionComplete::onEnable() {
    tempRewardcash = rng().intThrough(300, 499);
    tempRewardAmmo = rng().intThrough(50, 69);
    pay();
    showAmounts();
    if (AppRating::Instance) AppRating::Instance->OnTimeReview(&object());
    heldDialogue_ = dialogue && dialogue->isActive();
    if (heldDialogue_) dialogue->hide();
}

void MissionComplete::onDisable() {
    // The exchange clears the flag as it reads it, so the dialogue comes back only if this panel
    // hid it.
    if (std::exchange(heldDialogue_, false) && dialogue) dialogue->show();
}

void MissionComplete::pay() const {
    Data::Instance().SetCoins(tempRewardcash);
    GlobalConstant::ammoCount = saturatedSum(GlobalConstant::ammoCount, tempRewardAmmo);
}

void MissionComplete::showAmounts() {
    if (cashReward) cashReward->setText("Cash +" + std::to_string(tempRewardcash));
    if (ammoReward) ammoReward->setText("Ammo +" + std::to_string(tempRewardAmmo));
}

// The amount on show is paid before it is doubled, so the total paid matches the panel. With 400
// already paid, the first video pays 400 more and shows 800; a second pays 800 and shows 1600.
void MissionComplete::OnDoubleReward() {
    AdsManager::Instance->Rewarded(Callback<>(*this, [this] {
        if (GameUI::Instance)
            GameUI::Instance->Video->Show("CONGRATULATION", "YOU HAVE SUCCESFULLY COMPLETED DOUBLE REWARD", {},
                                          "COLLECT", {}, false);
        pay();
        // Each video may double it again, and a count that wrapped round would be paid as a debt.
        tempRewardcash = saturatedSum(tempRewardcash, tempRewardcash);
        tempRewardAmmo = saturatedSum(tempRewardAmmo, tempRewardAmmo);
        showAmounts();
        AdsManager::Instance->RewardedEvent("Double");
    }));
}

void FadeInFadeOut::fadeTo(float alpha, float seconds) {
    if (!whiteScreen) return;
    ui::Picture& screen = *whiteScreen;
    const float from = screen.color.a;
    Ref<ui::Picture> target = whiteScreen;
    tween(
        screen.object(), {.duration = std::max(seconds, 1e-3f)},
        [target, from, alpha](float t) {
            // The picture may be destroyed while the tween still runs, so the ref is checked at
            // every step.
            if (target) target->color.a = from + (alpha - from) * t;
        },
        "fade");
}

void FadeInFadeOut::FadeOut() {
    fadeTo(0, 5);
}

void FadeInFadeOut::FadeIn() {
    fadeTo(0, 30 * time::delta());
    callLater("FadeOut", 3, &FadeInFadeOut::FadeOut);
}

void ScreenManager::FadeIn() {
    if (fadeInOut) fadeInOut->FadeIn();
    callLater("FadeOut", 2, &ScreenManager::FadeOut);
}

void ScreenManager::FadeOut() {
    if (fadeInOut) fadeInOut->FadeOut();
    // Showing comes before hiding, so an object listed in both sets ends up hidden.
    for (const Ref<Object>& on : ObjectOn)
        if (on) on->show();
    for (const Ref<Object>& off : ObjectOf)
        if (off) off->hide();
}

void ArrowManager::onWake() {
    Instance = this;
}

void ArrowManager::onFrame() {
    if (GlobalConstant::Mode == 3) {
        setEnabled(false);
        return;
    }
    if (!arrow || !target) return;
    arrow->setActive(target->isActiveInScene());
    const GuideText* point = target->get<GuideText>();
    // On foot, the arrow leads to the point's ride if that is active in the scene; once the player
    // is on a vehicle it leads to the target itself.
    const bool walking = point && point->ride && point->ride->isActiveInScene() && !GlobalConstant::isOnVehicle;
    const Object& goal = walking ? *point->ride : *target;
    Vec3 way = goal.position() - arrow->position();
    way.y = 0;
    // Directly above or below the goal, nothing is left of the flattened way to normalize.
    if (length(way) < 1e-3f) return;
    const Quat wanted = lookRotation(normalized(way));
    arrow->setRotation(rotateTowards(arrow->rotation(), wanted, speed * time::delta()));
}

void CheckForCompleteTask::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Player") && textAnim) textAnim->setBool("PopUp", true);
}

void CheckForCompleteTask::onTriggerExit(Collider& other) {
    if (other.object().hasTag("Player") && textAnim) textAnim->setBool("PopUp", false);
}

void CheckForCompleteTask::onDisable() {
    // Hiding the zone sends no exit, and the hint would stay up over whatever comes next.
    if (textAnim) textAnim->setBool("PopUp", false);
}

void GameOvertTextType::onWake() {
    if (txt) {
        // The label's own text becomes the story, so it has to be taken before the label is
        // blanked.
        story = std::string(txt->text());
        txt->setText("");
    }
    startRoutine(PlayText());
}

Routine GameOvertTextType::PlayText() {
    std::string shown;
    // A story of 50 characters takes 50 * 0.2 = 10 seconds to type, and the menu is loaded 2
    // seconds after that.
    for (const char letter : story) {
        shown += letter;
        if (txt) txt->setText(shown);
        co_await seconds(0.2f);
    }
    callLater("LoadLevel", 2, &GameOvertTextType::LoadLevel);
}

void GameOvertTextType::LoadLevel() {
    // The story is over: the menu opens where a new game is chosen, as it does after the last point.
    if (StatsManager::Instance) StatsManager::Instance->menuStart = 7;
    Bramoli::SceneHandler::Instance->LoadLevel("Mainmenu", 0.2f);
}

void SceneSwitch_GP::onStart() {
    // Here `time` is the component's own field, which hides the namespace of that name.
    callLater("Switch", float(time), &SceneSwitch_GP::Switch);
}

void SceneSwitch_GP::Switch() {
    scenes::load(1);
}

}  // namespace umber
