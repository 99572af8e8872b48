/*
 * Pushes a car forward on nitro and moves the camera's view, the afterburners and the HUD bar
 * along with it. In Acceleration mode the physics step reads the key or the touch button and
 * pushes steadily; in Impulse mode onFrame spends NitroClicked on a single jolt. Touching a tagged
 * pick-up sets nitrobarimage, which lets the bar fill where it was held empty before.
 */
#include "game/vehicles/driving/vehicle_nitro.h"

#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphics.h"
#include "game/player/hud/game_ui.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {
namespace {

/// Seconds before a pick-up that was taken shows again.
constexpr float kPickUpReturn = 3;

}  // namespace

void VehicleNitro1::onWake() {
    device::setTargetFrameRate(300);
}

void VehicleNitro1::onEnable() {
    m_rigidbody = get<RigidBody>();
}

void VehicleNitro1::onStart() {
    NitroClicked = false;
    nitroresttime = 0;
    // Without a HUD the bar may stay unset, so each later use tests it.
    if (GameUI::Instance) nitrobar = GameUI::Instance->vehicleUI.barShiftGUI;
}

void VehicleNitro1::onFrame() {
    // Played by touch: an impulse waits for the nitro button.
    if (mode == Mode::Impulse && NitroClicked && m_rigidbody) {
        // A velocity change acts at once and ignores mass. Clearing the flag right after it makes
        // one press give one jolt.
        m_rigidbody->addRelativeForce(kForward * value, ForceMode::VelocityChange);
        NitroClicked = false;
    }
    if (nitrobarimage && nitrobar && nitrobar->fill() < 1) nitrobar->setFill(nitrobar->fill() + 35 * time::delta());
    // The bar is the HUD's one vehicle bar: while this car is driven and has taken no can, it stands empty.
    const auto* brain = get<AIVehicle>();
    if (!nitrobarimage && nitrobar && brain && brain->vehicleStatus == VehicleStatus::Player) nitrobar->setFill(0);
}

void VehicleNitro1::onStep() {
    if (!GameControl::isTouch()) {
        if (mode != Mode::Acceleration) return;
        isNitro = input::keyHeld(key);
        if (isNitro) {
            NitroButtonClickedDown1();
            push();
        } else
            NitroButtonClickedUp1();
        return;
    }
    const auto* brain = get<AIVehicle>();
    if (mode != Mode::Acceleration || !brain || brain->vehicleStatus != VehicleStatus::Player) return;
    NitroClicked = GameControl::shift;
    if (NitroClicked) {
        NitroButtonClickedDown1();
        push();
    } else {
        // Must be cleared before the call, because NitroButtonClickedUp1 narrows the view only
        // while isNitro is false.
        isNitro = false;
        NitroButtonClickedUp1();
    }
}

void VehicleNitro1::push() {
    // This force mode ignores mass: a value of 10 adds 10 metres per second for each second held,
    // in a light or a heavy car.
    if (m_rigidbody) m_rigidbody->addRelativeForce(kForward * value, ForceMode::Acceleration);
}

void VehicleNitro1::NitroButtonClickedDown1() {
    NitroClicked = true;
    // Widening from 60 to 75 degrees takes one second at this rate, and the minimum stops it from
    // overshooting.
    if (Camera* camera = Camera::main().get(); camera && camera->fieldOfView < EndLook)
        camera->fieldOfView = std::min(camera->fieldOfView + 15 * time::delta(), EndLook);
    for (Object* burner : {Car1AfterBurner1.get(), Car1AfterBurner2.get()})
        if (burner) burner->show();
}

void VehicleNitro1::NitroButtonClickedUp1() {
    if (!isNitro)
        if (Camera* camera = Camera::main().get()) {
            // Narrowing is faster, 0.75 seconds for the same 15 degrees. The next line catches the
            // overshoot, and also lifts any view below startLook up to it.
            if (camera->fieldOfView > startLook) camera->fieldOfView -= 20 * time::delta();
            if (camera->fieldOfView < startLook) camera->fieldOfView = startLook;
        }
    NitroClicked = false;
    for (Object* burner : {Car1AfterBurner1.get(), Car1AfterBurner2.get()})
        if (burner) burner->hide();
}

void VehicleNitro1::Reactive() {
    if (reactivenitro) reactivenitro->show();
}

void VehicleNitro1::onTriggerEnter(Collider& other) {
    Object& pickUp = other.object();
    if (!pickUp.hasTag("Nitor") && !pickUp.hasTag("AutoNitro")) return;
    nitrobarimage = true;
    if (nitrobar) nitrobar->object().show();
    if (Object* effect = nitroparticles.get()) {
        effect->show();
        if (auto* particles = effect->getInChildren<ParticleSystem>()) particles->play();
        if (auto* sound = effect->get<AudioSource>()) sound->play();
    }
    pickUp.hide();
    // Holds only the latest pick-up, for Reactive; the timer below keeps its own handle.
    reactivenitro = pickUp;
    // Each pick-up comes back in its own time, however many are taken at once.
    const Ref<Object> taken = pickUp;
    // The handle is tested again when the time is up, since the pick-up may be gone by then.
    callLater("Reactive", kPickUpReturn, [taken] {
        if (taken) taken->show();
    });
}

}  // namespace umber
