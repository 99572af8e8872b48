/*
 * Covers gun pick-up places, a simple bullet shooter, first-person weapons and hit marks on
 * models. A weapon reads input each frame, fires when its timer allows and hands its state to the
 * animator, whose events call back to refill the magazine and throw out casings. Hit marks live in
 * two parallel arrays that DamageFX copies into the materials, while a routine cools them and ends
 * once nothing is left to cool.
 */
#include "game/player/pickups/weapon_pickups.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/core/state/global_constant.h"

namespace umber {

void WeaponPickUpsSystem::onTriggerEnter(Collider& other) {
    // The collider may belong to a part of the player, so the root's tag counts as well.
    if (!other.object().hasTag("Player") && !other.object().root().hasTag("Player")) return;
    GlobalConstant::GunPickIndex = index;
    if (panel) panel->show();
}

// Leaving any trigger hides the panel, even one nested inside the pick-up place.
void WeaponPickUpsSystem::onTriggerExit(Collider&) {
    if (panel) panel->hide();
}

void ShootingController::onStart() {
    // A main camera replaces whatever was assigned to bulletSpawn; without one the assigned object
    // stays.
    if (const Ref<Camera> camera = Camera::main()) bulletSpawn = camera->object();
}

void ShootingController::onFrame() {
    if (!input::keyPressed(Key::F) || !bulletTemplate || !bulletSpawn) return;
    Object& bullet = instantiate(bulletTemplate, bulletSpawn->position(), bulletSpawn->rotation());
    if (auto* body = bullet.get<RigidBody>()) body->setVelocity(bullet.toWorldDirection({0, 0, speed}));
    destroy(bullet, 2);
}

void WeaponControl::onStart() {
    // Only the weapon at cur may start shown, because swap() hides no other.
    for (int i = 0; i < int(weapons.size()); ++i)
        if (weapons[i]) weapons[i]->setActive(i == cur);
}

void WeaponControl::onFrame() {
    // The swapping flag bars a second swap during the wait, and an empty list would make swap()
    // take a remainder by zero.
    if (input::keyPressed(Key::Tab) && !swapping && !weapons.empty()) startRoutine(swap());
}

Routine WeaponControl::swap() {
    swapping = true;
    if (auto* animator = weapons[cur] ? weapons[cur]->getInChildren<Animator>() : nullptr)
        animator->crossFade("Lower", 0.15f);
    // Leaves the lowering animation half a second to play before the weapon disappears.
    co_await seconds(0.5f);
    if (weapons[cur]) weapons[cur]->hide();
    // Wraps round: with three weapons, 2 is followed by 0. An empty slot is not skipped, so it
    // takes its turn with no weapon shown.
    cur = (cur + 1) % int(weapons.size());
    if (weapons[cur]) {
        weapons[cur]->show();
        if (auto* animator = weapons[cur]->getInChildren<Animator>()) animator->crossFade("Raise", 0);
    }
    swapping = false;
}

void WeaponScript::onStart() {
    if (!a) a = object().getInChildren<Animator>();
    if (ps.empty()) ps = object().getAllInChildren<ParticleSystem>();
}

void WeaponScript::onFrame() {
    const float dt = time::delta();
    if (shotTimer > 0) shotTimer -= dt;
    const bool moving = input::axis("Horizontal") != 0 || input::axis("Vertical") != 0;
    const bool sprinting = moving && input::keyHeld(Key::LeftShift);
    const float target = moving ? (sprinting ? 2.f : 1.f) : 0.f;
    // Sprinting rules out both aiming and firing.
    if (sprinting) {
        aiming = false;
    } else {
        aiming = input::keyHeld(Key::MouseRight);
        const bool fire = automatic ? input::buttonHeld("Fire1") : input::buttonPressed("Fire1");
        // rof is the wait in seconds between shots, so 0.1 allows about ten a second at most while
        // an automatic weapon's button is held.
        if (mag > 0 && fire && shotTimer <= 0) {
            Shoot();
            shotTimer = rof;
        }
    }
    jumping = input::keyHeld(Key::Space);
    // Held reloads only while R is down. UntilFull is latched by one press and released by a full
    // magazine, the fire button or aiming. The flag itself adds no rounds; LoadMag and LoadSingle
    // do that.
    if (loadType == ReloadType::Held) {
        reloading = input::keyHeld(Key::R);
    } else {
        if (input::keyPressed(Key::R)) reloading = true;
        if (mag >= magSize || input::buttonHeld("Fire1") || aiming) reloading = false;
    }
    // Eases towards 0 at rest, 1 walking or 2 sprinting. With an acceleration of 4, a frame of
    // 0.05 s closes a fifth of the gap.
    curSpeed += (target - curSpeed) * std::clamp(dt * acceleration, 0.f, 1.f);
    if (!a) return;
    a->setBool("aiming", aiming);
    a->setBool("jumping", jumping);
    a->setBool("reloading", reloading);
    a->setBool("grounded", true);
    a->setFloat("curSpeed", curSpeed);
}

void WeaponScript::Shoot() {
    if (a) a->crossFade(aiming ? "AimShoot" : "Shoot", 0.02f);
    // onFrame checks this already, but Shoot is public, and a direct call on an empty magazine
    // must not take the count below zero.
    if (mag > 0) --mag;
    if (au && au_shot) au->playOneShot(au_shot);
    for (const Ref<ParticleSystem>& system : ps)
        if (system) system->emit(10);
}

void WeaponScript::LoadMag() {
    mag = magSize;
    NoAmmo(false);
}

void WeaponScript::NoAmmo(bool empty) {
    if (a) a->setLayerWeight(1, empty ? 1.f : 0.f);
}

void WeaponScript::Eject() {
    // Shoot has already taken the round by now, so the casing of the last one brings in the
    // empty-magazine layer.
    if (mag == 0) NoAmmo(true);
    if (!casing || !casingSpawn) return;
    Object& shell = instantiate(casing, casingSpawn->position(), casingSpawn->rotation());
    // The impulse is given in the spawn point's own axes and varied by up to a tenth either way,
    // so that casings do not all fly alike.
    if (auto* body = shell.get<RigidBody>())
        body->addForce(casingSpawn->toWorldDirection(casingForce * rng().range(0.9f, 1.1f)), ForceMode::Impulse);
    shell.setParent(&object());
}

void DamageFX::onWake() {
    // Slot i of both arrays describes the same mark. TotalPoints must not change after this, since
    // it bounds the indexing and is passed on as the count.
    _points.assign(std::size_t(TotalPoints), Vec4(0));
    _data.assign(std::size_t(TotalPoints), Vec4(0));
    // Parts that are hidden now are included, so they carry the marks if they are shown later.
    renderers = object().getAllInChildren<Renderer>(Search::WithInactive);
}

void DamageFX::write(bool points) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) continue;
        Material& material = renderer->ownMaterial();
        // Cooling alters only _data, so decay() passes false and the positions are not copied
        // again.
        if (points) material.vectorArrays["_Points"] = _points;
        material.vectorArrays["_Data"] = _data;
        material.integers["_PointsCount"] = TotalPoints;
    }
}

void DamageFX::AddPoint(Vec3 point, float hitRadius, float dirt, float burn, float heat, float clip) {
    // Local coordinates keep the mark in place as the model moves. The radius is stored inverted:
    // 0.1 becomes 0.9.
    _points[std::size_t(_counter)] = Vec4(object().toLocalPoint(point), 1 - hitRadius);
    // Heat comes before burn here, unlike in the parameters; decay() relies on finding them in y
    // and z.
    _data[std::size_t(_counter)] = Vec4(dirt, heat, burn, clip);
    // The flag keeps a single cooling routine running, however many hits arrive.
    if (!_dataDirty) {
        _dataDirty = true;
        startRoutine(decay());
    }
}

void DamageFX::Hit(Vec3 point, float hitRadius, float dirt, float burn, float heat, float clip) {
    AddPoint(point, hitRadius, dirt, burn, heat, clip);
    // The slots form a ring: with 200 of them, 199 is followed by 0 and the oldest mark is
    // overwritten. AddPoint alone neither advances the counter nor updates the materials.
    _counter = (_counter + 1) % TotalPoints;
    write(true);
}

void DamageFX::Clear() {
    // A cooling routine that is still running finds only zeros at its next tick and ends by
    // itself.
    std::ranges::fill(_points, Vec4(0));
    std::ranges::fill(_data, Vec4(0));
    write(true);
}

Routine DamageFX::decay() {
    for (;;) {
        co_await seconds(DecayTickRate);
        bool changed = false;
        for (Vec4& slot : _data) {
            // Slots without heat or burn are skipped. Dirt and clip do not fade, so those parts of
            // a mark last until it is overwritten or cleared.
            if (slot.y < std::numeric_limits<float>::min() && slot.z < std::numeric_limits<float>::min()) continue;
            slot.y = std::max(0.f, slot.y - DecayPerTick * time::delta());
            slot.z = std::max(0.f, slot.z - DecayPerTick * time::delta());
            changed = true;
        }
        if (!changed) break;
        write(false);
    }
    // Lets the next AddPoint start a new routine.
    _dataDirty = false;
}

void ApplyDamage::onFrame() {
    const float step = 0.01f;
    // The radius has only a lower bound of 0, while the other four values are held between 0 and
    // 1.
    const auto nudge = [&](float& value, Key up, Key down, bool capped) {
        if (input::keyHeld(up)) value += step;
        if (input::keyHeld(down)) value -= step;
        value = capped ? std::clamp(value, 0.f, 1.f) : std::max(value, 0.f);
    };
    nudge(HitRadius, Key::W, Key::S, false);
    nudge(Dirt, Key::E, Key::Q, true);
    nudge(Heat, Key::D, Key::A, true);
    nudge(Burn, Key::X, Key::Z, true);
    nudge(Clip, Key::Digit2, Key::Digit1, true);
    if (ShowOnGuiInfo && info)
        info->setText(fmt::format("Radius {:.2f}  Dirt {:.2f}  Burn {:.2f}  Heat {:.2f}  Clip {:.2f}", HitRadius, Dirt, Burn,
                                  Heat, Clip));
    if (DebugMode) {
        // Debug mode paints from this object's own position, with its world scale along x as the
        // reach, and ignores the pointer.
        const float reach = object().worldScale().x;
        for (const Ref<DamageFX>& target : object().root().getAllInChildren<DamageFX>())
            if (glm::distance(target->position(), position()) <= reach) target->Hit(position(), HitRadius, Dirt, Burn, Heat, Clip);
        return;
    }
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const auto hit = physics::raycast(camera->screenRay(input::pointerPosition()), 1000, LayerMask::all(), Triggers::Ignore);
    if (!hit) return;
    if (input::keyPressed(Key::Space))
        for (const Ref<DamageFX>& target : hit->object->root().getAllInChildren<DamageFX>()) target->Clear();
    // A pointer press paints once, while the right button paints every frame it is held.
    if (!input::pointerPressed() && !input::keyHeld(Key::MouseRight)) return;
    // The ray may hit a child part, so the component is looked for up the hierarchy. The impact
    // effect below appears even where none is found.
    if (auto* target = hit->object->getInParents<DamageFX>()) target->Hit(hit->point, HitRadius, Dirt, Burn, Heat, Clip);
    if (ImpactFX) {
        Object& mark = instantiate(ImpactFX, hit->point, lookRotation(hit->normal));
        mark.setLocalScale(Vec3(HitRadius + ImpactSize));
    }
}

}  // namespace umber
