#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "game/core/state/controls.h"

namespace umber {

class Animator;
class ThirdPersonCharacter;

/// Carries the player from the aeroplane to the ground: free fall, a halt for the choice of a way down, and the
/// descent.
class SkyDivingController : public Component {
public:
    struct SpeedValues {
        MainControls type = MainControls::None;
        float downSpeed = 0;     ///< Metres a second.
        float forwardSpeed = 0;  ///< Metres a second at full stick.
    };

    static inline Ref<SkyDivingController> instance;

    Controller ParaAnimator;          ///< Moves the player for the length of the dive.
    Ref<Animator> parachuteAnimator;  ///< On the parachute's object.
    bool isStartDiving = false;
    std::vector<SpeedValues> speed;
    std::vector<Ref<Object>> trailsCharacter;  ///< Left hand, right hand, left foot, right foot.
    Ref<Animator> dustAnimator;
    Ref<Object> openInventry;  ///< The choice panel.
    float defaultFar = 250;    ///< Metres that the camera sees after the landing.
    Ref<Object> leftHandIk, rightHandIk;
    Ref<Object> leftHandparaObj, rightHandparaObj;  ///< The parachute's grips.
    Event<int> gadgetChosen;                        ///< The gadget of that number is to start.
    Event<> landed;                                 ///< A gadget chosen in the air is to stop.

    SkyDivingController() : Component(priority::kEarly) {}

    void OnStartDiving();
    void OnOpenParachute();
    /// Offers a gadget, by its number, for a video.
    void ActiveControl(int index);
    void TrailsChar(bool enable);

private:
    void onWake() override;
    void onStep() override;
    void onLateFrame() override;
    void OnControlSelect(int index);
    void beginDescent();
    void takeSpeeds(MainControls type);
    void land();
    void Delay();

    Controller currentAnimator;
    Ref<Animator> mainAnimator;
    Ref<ThirdPersonCharacter> myThirdPerson;
    float DownSpeed = 0, forwardSpeed = 0;
    bool ikActive = false;
};

}  // namespace umber
