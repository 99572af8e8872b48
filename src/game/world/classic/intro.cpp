/*
 * Plays the steps of the intro film and then loads the game. The hero's part runs as routines that
 * wait fixed times between steps, while the other characters react to single calls. Each reference
 * is tested before use, so a scene may leave some unset and the timing stays the same. Two stored
 * values, "IsSkip" and the first-run mark, decide at the next start whether a skip button is
 * offered.
 */
#include "game/world/classic/intro.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/core/profile/data.h"

namespace umber {

void CutSceneController::onStart() {
    if (playerAnim) playerAnim->setFloat("Blend", 5);
}

void CutSceneController::lookAt(const Ref<Object>& point) {
    if (!point || !playerAnim) return;
    Object& hero = playerAnim->object();
    const Vec3 target = point->position();
    // The hero's own height replaces the target's, so he turns on the spot without tilting up or
    // down.
    hero.lookAt({target.x, hero.position().y, target.z});
}

// The waits add up from the delay. With a delay of 2, the phone rings at 2 seconds, is answered at
// 7, the hero runs to the door at 20, comes back with the gun at 23, and the other person reacts
// at 26.
Routine CutSceneController::GetPhoneCall(float delay) {
    co_await seconds(delay);
    if (ring) ring->play();
    co_await seconds(5);
    if (ring) ring->stop();
    if (playerAnim) playerAnim->setTrigger("GetCall");
    if (otherAnim) otherAnim->setFloat("Blend", 5);
    co_await seconds(12);
    if (playerAnim) playerAnim->setTrigger("JustOneMint");
    co_await seconds(1);
    lookAt(doorPoint);
    if (playerAnim) playerAnim->setTrigger("Run");
    co_await seconds(3);
    if (playerAnim) playerAnim->setTrigger("RunBack");
    if (gun) gun->show();
    lookAt(doorPoint2);
    co_await seconds(3);
    if (otherAnim) otherAnim->setTrigger("Whatever");
}

Routine CutSceneController::GetDriveCar(float delay) {
    co_await seconds(delay);
    if (playerAnim) playerAnim->setTrigger("DriveCar");
    co_await seconds(1.5f);
    if (playerAnim && car && DrivePos) {
        Object& hero = playerAnim->object();
        // As a child of the car the hero rides along with it. His animator is switched off after
        // he is seated, so it no longer moves him.
        hero.setParent(car.get());
        hero.setPose(DrivePos->pose());
        playerAnim->setEnabled(false);
    }
    co_await seconds(0.5f);
    if (currentCamera)
        if (auto* camera = currentCamera->get<Animator>()) camera->setTrigger("SecClip");
}

Routine CutSceneController::NextCameraActive(float wait) {
    co_await seconds(wait);
    // Started and not awaited, so the fade runs beside this routine for the same faderTimer. With
    // a wait of 4 and a timer of 1, the panel shows at 4 and the cameras change at 5, about when
    // it goes.
    startRoutine(Fader(faderTimer));
    co_await seconds(faderTimer);
    if (currentCamera) currentCamera->hide();
    if (nextCamera) nextCamera->show();
    if (car) car->show();
}

Routine CutSceneController::Fader(float wait) {
    if (FaderPanel) FaderPanel->show();
    co_await seconds(wait);
    if (FaderPanel) FaderPanel->hide();
}

// The panel covers the picture for the last 2 of 3.5 seconds. Unlike SkipBtn(), this ending also
// stores "IsSkip".
Routine CutSceneController::LoadGameplay() {
    co_await seconds(1.5f);
    if (FaderPanel) FaderPanel->show();
    co_await seconds(2);
    scenes::load(2);
    prefs::setString("IsSkip", "yes");
}

Routine CutSceneController::SkipBtn() {
    if (FaderPanel) FaderPanel->show();
    co_await seconds(2);
    scenes::load(2);
}

void CutSceneCharacterController::onStart() {
    blend = float(rng().intThrough(0, 4));
    if (anim) anim->setFloat("Blend", blend);
    // Without a stored value the default "no" keeps the button hidden.
    if (skipBtn) skipBtn->setActive(prefs::getString("IsSkip", "no") == "yes");
}

void CutSceneCharacterController::SkipBtn() {
    scenes::load(2);
}

void CutSceneCharacterController::LoadGamePlay() {
    scenes::load(2);
    prefs::setString("IsSkip", "yes");
}

void CutSceneCharacterController::SittingOnChairs() {
    if (sittingPersonone) sittingPersonone->show();
    if (SittingPersontwo) SittingPersontwo->show();
    if (RoofEnterCharacter) RoofEnterCharacter->hide();
}

// Takes over from SittingOnChairs(): the seated pair is hidden as the pair shaking hands appears,
// so the same people are not seen twice.
void CutSceneCharacterController::HandShake() {
    if (handShake1) handShake1->show();
    if (handShake2) handShake2->show();
    if (sittingPersonone) sittingPersonone->hide();
    if (SittingPersontwo) SittingPersontwo->hide();
}

void CutSceneCharacterController::FadeIn() {
    if (fadeIn) fadeIn->show();
    if (fadeOut) fadeOut->hide();
}

void CutSceneCharacterController::FadeOut() {
    if (fadeOut) fadeOut->show();
    if (fadeIn) fadeIn->hide();
}

void CharacterStuntControl::RightTurn() {
    if (anim) anim->setTrigger("RightTurn");
}
void CharacterStuntControl::RightTurnOff() {
    if (anim) anim->setTrigger("RightTurnOff");
}
void CharacterStuntControl::Idle() {
    if (anim) anim->setTrigger("Idle");
}
void CharacterStuntControl::Run() {
    if (anim) anim->setTrigger("Run");
}

void CharacterStuntControl::Land() {
    if (particle) particle->hide();
    if (anim) anim->setTrigger("Land");
}

void CharacterStuntControl::ActiveOther() {
    for (const Ref<Object>& object : other)
        if (object) object->show();
    // Hides itself last, once its replacements are on show.
    object().hide();
}

void LevelLoader::onEnable() {
    if (timeline) timeline->pause();
}

void LevelLoader::LoadScene() {
    if (loadingPannel) loadingPannel->show();
    if (SkipButton) SkipButton->hide();
    isLoading = true;
}

void LevelLoader::onFrame() {
    if (!isLoading || !loagingBar) return;
    // The step is per frame, not per second, so the time depends on the frame rate: from empty, 80
    // frames reach 0.8. The small margin below absorbs rounding in the repeated sums of 0.01.
    loagingBar->setFill(loagingBar->fill() + 0.01f);
    if (loagingBar->fill() < 0.8f - 1e-4f) return;
    // Cleared before the load is asked for, so later frames do not ask again.
    isLoading = false;
    scenes::load("GamePlay");
    Data::Instance().SetFirstTimeRun(1);
}

void SkipButtonControl::onStart() {
    if (SkipButton) SkipButton->setActive(Data::Instance().GetFirestTimeRun() != 0);
}

// Hides the base method rather than overriding it, so a call through a LevelLoader reference would
// not pause the timeline. The pause is needed here because this class's onEnable() does nothing.
void SkipButtonControl::LoadScene() {
    LevelLoader::LoadScene();
    if (timeline) timeline->pause();
}

void StartVideoController::onEnable() {
    // Once detached, the object stays visible when its former parent is hidden.
    object().setParent(nullptr);
}

}  // namespace umber
