#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace umber {

class RigidBody;
namespace ui {
class Picture;
}

/// The nitro of a car on the gentle physics: while it is held the car is pushed on, the view widens and the
/// afterburners light. Pick-ups in the world fill the HUD's bar.
class VehicleNitro1 : public Component {
public:
    enum class Mode { Acceleration, Impulse };

    Mode mode = Mode::Acceleration;
    float value = 10;      ///< Metres per second squared, or per second for an impulse.
    float startLook = 60;  ///< Degrees of view without nitro; the camera's own.
    float EndLook = 75;    ///< Degrees at full nitro.
    bool NitroClicked = false;
    Ref<ui::Picture> nitrobar;
    bool nitrobarimage = false;  ///< The bar fills up.
    Ref<Object> Car1AfterBurner1, Car1AfterBurner2;
    Ref<Object> reactivenitro;   ///< The pick-up taken last.
    Ref<Object> nitroparticles;  ///< Its particles and its sound play at each pick-up.
    float nitroresttime = 0;
    bool isNitro = false;
    Key key = Key::N;

    void NitroButtonClickedDown1();
    void NitroButtonClickedUp1();
    /// Shows the last pick-up again.
    void Reactive();

    void onTriggerEnter(Collider& other) override;

private:
    void onWake() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onStep() override;

    void push();

    Ref<RigidBody> m_rigidbody;
};

}  // namespace umber
