#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

// The intro film's players: the hero's phone call and drive, the others' poses, fades, and the loaders that end it.
namespace umber {

class Animator;
class AudioSource;
class Timeline;

/// Runs the hero's part, the car, the camera cuts and the fades.
class CutSceneController : public Component {
public:
    Ref<Object> currentCamera, nextCamera;
    float cameraActiveTimer = 0, faderTimer = 0;
    Ref<Object> FaderPanel;
    Ref<Animator> playerAnim, otherAnim;
    Ref<Object> doorPoint, doorPoint2, DrivePos, car, gun;
    Ref<AudioSource> ring;  ///< The phone.

    Routine GetPhoneCall(float delay);
    Routine GetDriveCar(float delay);
    Routine NextCameraActive(float time);
    Routine Fader(float time);
    Routine LoadGameplay();
    Routine SkipBtn();
    void NextCameraActiveter() { startRoutine(NextCameraActive(cameraActiveTimer)); }
    void fadeInOut() { startRoutine(Fader(faderTimer)); }

private:
    void onStart() override;
    void lookAt(const Ref<Object>& point);
};

/// The other people of the film, and its fades.
class CutSceneCharacterController : public Component {
public:
    Ref<Animator> anim;
    float blend = 0;
    Ref<Object> skipBtn, RoofEnterCharacter, doorAnim, sittingPersonone, SittingPersontwo, handShake1, handShake2,
        fadeIn, fadeOut;

    void SkipBtn();
    void LoadGamePlay();
    void SittingOnChairs();
    void HandShake();
    void FadeIn();
    void FadeOut();
    void EntertoRoof() {}

private:
    void onStart() override;
};

/// Takes the animation events of a stunt double.
class CharacterStuntControl : public Component {
public:
    Ref<Animator> anim;
    std::vector<Ref<Object>> other;
    Ref<Object> particle;

    void RightTurn();
    void RightTurnOff();
    void Idle();
    void Run();
    void Land();
    void ActiveOther();
};

/// The loading bar at the end of the film: it fills by a step each frame, then the open city loads.
class LevelLoader : public Component {
public:
    bool isLoading = false;
    Ref<ui::Picture> loagingBar;
    Ref<Object> loadingPannel, SkipButton;
    Ref<Timeline> timeline;

    void LoadScene();

protected:
    void onEnable() override;
    void onFrame() override;
};

/// The skip button, offered once the film has been seen to its end.
class SkipButtonControl : public LevelLoader {
public:
    void LoadScene();

private:
    void onEnable() override {}
    void onStart() override;
};

/// Detaches its object from its parent when it is shown.
class StartVideoController : public Component {
private:
    void onEnable() override;
};

}  // namespace umber
