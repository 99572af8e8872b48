#pragma once

#include "engine/scene/component.h"

namespace umber {

class AIPassenger;
class Animator;
class ArrowManager;
class CarActivationController;
class CreateAI;
class FadeInFadeOut;
class RigidBody;
class SoundManger;
class SphereCollider;

namespace ui {
class Label;
class TouchLayout;
}  // namespace ui

/// The dialogue panel of the missions: types the lines of a point one after another.
class GuidController : public Component {
public:
    static inline Ref<GuidController> Instance;

    /// A line that starts with one of `speakers` and a colon ("Bartender: ...") is that person's; the rest are the
    /// guide's.
    std::vector<std::string> sentenceList;
    Ref<ui::Label> sentence;
    Ref<ui::Label> speakerName;  ///< Over the line: whose it is.
    Ref<Object> portrait;        ///< The guide's picture, shown with her own lines only.
    std::string guideName = "ROSA";
    std::vector<std::string> speakers;
    int turn = 0;  ///< The line shown.
    Ref<Object> guidPannel;
    Ref<Object> mainControl;  ///< The HUD's controls, put away while it talks.
    Ref<Object> player;
    Ref<Object> btnContinue, btnSkip;
    Ref<Object> adscallerpanel;
    bool isLastMission = false;
    bool isSkip = false;
    bool missionOver = false;  ///< The mission of these lines has ended already, so their end moves nothing on.

    void ShowText();
    void ContinueButton();
    void skipBtn() { isSkip = true; }
    void ExitButton();
    void MissionComplete();
    void MainMenuCall();
    void AdscallerFalse() {}

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    Routine typeLine();
    void finish();
    void listenForCompletion();

    RoutineId typing_{};
};

/// A mission point: a trigger in the world that plays its part of the mission when the player reaches it.
class GuideText : public Component {
public:
    int Id = 0;
    int pointIndex = 0;
    std::vector<std::string> sentenceList;
    int totalEnemyHaveToKill = 0;
    bool isMissionCompleted = false;
    bool isAmmoPurchasePoint = false;
    Ref<Object> areaClearDiaText;
    Ref<Object> particle;  ///< Its marker.
    Ref<GuidController> guidController;
    Ref<Object> continubtn;

    bool isDialoguePoint = true;
    bool isMoneyRecieve = false, isPassengerPoint = false, isPizzaShop = false, isPassengerDrop = false,
         isFadeScreen = false, isWeaoponPickUpPoint = false, isClubePoint = false, isMainControl = false,
         isExercisePoint = false, isDriveVehiclePoint = false, isShootingPoint = false, isBravoPoint = false;
    std::vector<Ref<Object>> nextPoint;
    int moneyGive = 200;

    Ref<AIPassenger> aiPassenger;
    Ref<FadeInFadeOut> fadeInOut;
    Ref<RigidBody> body;  ///< The car held at a weapon pick-up.
    bool isArrowHide = false;
    /// The car in which he is to come, at a point that only a car reaches: while he is on foot, the mission arrow
    /// shows him the way to it rather than to the point.
    Ref<Object> ride;
    Ref<ui::TouchLayout> touchControl;
    bool isBicep = false, isRunning = false, isWeight = false, isPushUp = false;
    std::vector<Ref<Object>> exercisePoint;
    Ref<Object> player;
    Ref<Animator> playerAnim;
    bool isGymDoor = false, isGymDoorExit = false;
    Ref<Object> GymInterior;
    Ref<Object> gameController, AIcontroller;
    Ref<CreateAI> creatAI;
    Ref<Object> clubInterior;
    bool isClubePointExit = false, isShowRoomPoint = false;
    Ref<CarActivationController> carActivationController;
    std::vector<Ref<RigidBody>> cars;
    Ref<SoundManger> soundManager;
    bool isDoorPoint = false, isExitDoor = false, isEnterDoor = false;
    Ref<Object> houseInetrior;
    std::vector<Ref<Object>> playerPosition;
    Ref<ArrowManager> arrowManager;
    Vec3 position;
    Ref<SphereCollider> colliderDia;
    Ref<Object> tankCollider;
    bool isLastMission = false;
    int LevelIndex = 0;  ///< Stored as the next mission when this point ends one.

    void FadeIn();
    void FadeOut();
    void NextPoint();
    void NextPointDrivetype();
    void NextPointtype();
    void MissionCompleteCall();
    void MainMenuCall();

private:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;

    void reachedOnFoot();
    void reachedByCar(Object& car);
    void showNext();
    void movePlayerTo(const std::vector<Ref<Object>>& nodes, bool withRotation = false) const;
    void holdCars(bool held, float lift = 0) const;
    void switchZones(std::initializer_list<int> zones, bool on) const;

    std::int64_t lastEntryFrame_ = -1;
    Ref<Object> lastEntryRoot_;
};

}  // namespace umber
