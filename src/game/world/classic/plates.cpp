/*
 * Runs a timed shooting range on a pool of plates. PlatesSpawnController builds the pool once and
 * keeps a set number of plates on show, RangeGun finds a plate with a ray, and the plate's
 * GetHitted() pays out and asks the spawner for the next one. The static count
 * currentActiveElements is shared by plates and spawner, so it has to change whenever a plate is
 * shown or hit. When time runs out, the end panel opens.
 */
#include "game/world/classic/plates.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"

namespace umber {

void PlateMovementController::onWake() {
    // Inactive children are searched as well, since the animator may sit on a part that is hidden
    // at this moment.
    anim = object().getInChildren<Animator>(Search::WithInactive);
}

void PlateMovementController::onEnable() {
    blendIndex = float(rng().intThrough(0, 5));
    if (anim) anim->setFloat("Blend", blendIndex);
    if (PlatesSpawnController::instance) PlatesSpawnController::instance->showCash();
}

void PlateMovementController::GetHitted() {
    Data& data = Data::Instance();
    data.SetCoins(value(plateType));
    GlobalConstant::money = data.GetCoins();
    const Template& effect = plateType == PlateType::Gold     ? particleGold
                             : plateType == PlateType::Silver ? particleSilver
                                                              : Template();
    // Gold and silver have an effect; brown leaves the template empty and shows none.
    if (effect) instantiate(effect, position(), object().rotation());
    PlatesSpawnController* spawner = PlatesSpawnController::instance.get();
    // Lowered before ActiveElement(), which would otherwise see a full range and show nothing.
    // This plate is still active during that call, so a different one is chosen, and only then
    // does this one hide.
    --PlatesSpawnController::currentActiveElements;
    if (spawner) {
        spawner->ActiveElement();
        spawner->CashIconCoroCall();
        spawner->showCash();
    }
    object().hide();
}

std::string PlatesSpawnController::clockText(float timeLeft) {
    const int minutes = int(std::floor(timeLeft / 60));
    // Rounds down, so 75.9 seconds reads "1:15" and the rest never reaches 60.
    const int seconds = int(std::floor(timeLeft - float(minutes) * 60));
    return fmt::format("{}:{:02}", minutes, seconds);
}

void PlatesSpawnController::onWake() {
    // The first controller stays. A second one leaves before it can reset the shared count or
    // build another pool.
    if (instance && instance.get() != this) return destroy(*this);
    instance = *this;
    currentActiveElements = 0;
    Object* parent = PlatesPt ? PlatesPt.get() : &object();
    for (int i = 1; i <= TotalInPool; ++i) {
        Object& element = instantiate(plate, parent);
        element.hide();
        if (i <= 10) {
            // The first ten plates take turns: 1, 4, 7 and 10 are gold, 2, 5 and 8 silver, 3, 6
            // and 9 brown. Later ones keep the type and look of the template.
            const PlateType type = i % 3 == 1 ? PlateType::Gold : i % 3 == 2 ? PlateType::Silver : PlateType::Brown;
            if (auto* controller = element.get<PlateMovementController>()) controller->plateType = type;
            const MaterialPtr& look = type == PlateType::Gold ? gold : type == PlateType::Silver ? silver : brown;
            if (look)
                for (const Ref<MeshRenderer>& renderer : element.getAllInChildren<MeshRenderer>(Search::WithInactive))
                    if (renderer->object().hasTag("PlateFace")) renderer->material = look;
        }
        elements.emplace_back(element);
    }
    ActiveElement();
    if (Envo) Envo->show();
    once = false;
    timeLeft = totalTime;
}

// Fills the range up to nbrOfActiveAtATime in the order of the pool. With a limit of 3 and 2 on
// show, the first hidden plate appears and the loop stops. If the pool runs out first, fewer are
// shown.
void PlatesSpawnController::ActiveElement() {
    for (const Ref<Object>& element : elements) {
        if (!element || element->isActive()) continue;
        if (currentActiveElements == nbrOfActiveAtATime) return;
        ++currentActiveElements;
        element->show();
        if (currentActiveElements >= nbrOfActiveAtATime) return;
    }
}

void PlatesSpawnController::onFrame() {
    timeLeft -= time::delta();
    minutes = int(std::floor(timeLeft / 60));
    seconds = int(std::floor(timeLeft - float(minutes) * 60));
    if (timeLeft >= 0 && !once && timeText) timeText->setText(fmt::format("{}:{:02}", minutes, seconds));
    // The round ends on the first frame below zero, and once keeps it from ending again.
    if (timeLeft < 0 && !once) {
        LevelComplete();
        once = true;
    }
}

void PlatesSpawnController::LevelComplete() {
    if (pauseButton) pauseButton->hide();
    if (levelComplete) levelComplete->show();
}

void PlatesSpawnController::showCash() {
    if (cashText) cashText->setText(std::to_string(Data::Instance().GetCoins()));
}

void PlatesSpawnController::CashIconCoroCall() {
    startRoutine(CashIconActivater());
}

Routine PlatesSpawnController::CashIconActivater() {
    if (!cashIcon) co_return;
    cashIcon->show();
    // The namespace is spelled out because the member called seconds hides the function of that
    // name.
    co_await umber::seconds(0.5f);
    cashIcon->hide();
}

void RangeGun::onStart() {
    // The starting rotation is kept, as each frame builds the aim anew from it and the clamped
    // angles. Errors do not add up, and the limits are relative to this pose.
    rest = object().localRotation();
}

void RangeGun::onFrame() {
    look.x = std::clamp(look.x + input::axis("Mouse X") * lookSpeed, yawRange.x, yawRange.y);
    look.y = std::clamp(look.y - input::axis("Mouse Y") * lookSpeed, pitchRange.x, pitchRange.y);
    object().setLocalRotation(rest * euler(look.y, look.x, 0));
    cooldown -= time::delta();
    // The flash lasts about 0.06 seconds: with rof at 0.2, it goes once cooldown drops below 0.14.
    if (muzzleFlash && cooldown < rof - 0.06f) muzzleFlash->hide();
    if (input::buttonHeld("Fire1") && cooldown <= 0) Shoot();
}

void RangeGun::Shoot() {
    cooldown = rof;
    ++shotsFired;
    if (muzzleFlash) muzzleFlash->show();
    if (shot) shot->play();
    const Object& view = eye ? *eye : object();
    const auto hit = physics::raycast(view.position(), view.forward(), 200, LayerMask::all(), Triggers::Ignore);
    if (!hit) return;
    if (impact) instantiate(impact, hit->point, lookRotation(hit->normal));
    // The ray may hit a child such as the face, so the plate is looked for upwards. The test for
    // active keeps a plate that is already hidden from paying again.
    if (auto* plate = hit->object->getInParents<PlateMovementController>(); plate && plate->object().isActive())
        plate->GetHitted();
}

void UIController::onFrame() {
    if (input::buttonHeld("Pause")) Paused();
    if (input::buttonHeld("Resume")) Resume();
    if (input::buttonHeld("Restart")) ReStart();
    if (input::buttonHeld("Home")) Home();
}

void UIController::Paused() {
    if (pauseDialogue) pauseDialogue->show();
}

void UIController::Resume() {
    if (pauseDialogue) pauseDialogue->hide();
}

void UIController::ReStart() {
    // This scene is loaded by name and the one in Home() by number, so renaming the first or
    // reordering the scenes affects these calls.
    scenes::load("FreeCashMode");
}

void UIController::Home() {
    scenes::load(1);
}

}  // namespace umber
