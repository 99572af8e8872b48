#include "game/player/camera/player_camera.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/core/settings/settings.h"
#include "game/core/state/global_constant.h"

namespace umber {
namespace {

using DetailType = PlayerCamera::DetailType;

constexpr float kScopeBelow = 25;  ///< Degrees of a gun's field of view.
// He falls back toward the lens and would lie under the controls at the foot of the screen, so the camera looks
// down on where he lies.
constexpr float kFallenHeight = 0.3f;    ///< Metres above his feet that the camera looks at, `kFallenReach` back.
constexpr float kFallenPitch = 40;       ///< Degrees down.
constexpr float kFallenPitchSpeed = 40;  ///< Degrees a second.
/// Degrees round him, from behind, in the order in which a view put down at rest tries them,
constexpr float kTurnsToRoom[] = {0, 45, -45, 90, -90, 135, -135, 180};
constexpr float kRoomEnough = 0.8f;  ///< until one has this share of the distance wanted.

std::optional<DetailType> presetOf(MainControls control) {
    switch (control) {
        case MainControls::Player: return DetailType::Idle;
        case MainControls::Car: return DetailType::Car;
        case MainControls::Bike:
        case MainControls::Cycle: return DetailType::Bike;
        case MainControls::Tank: return DetailType::Tank;
        case MainControls::Heli: return DetailType::Heli;
        case MainControls::Boat: return DetailType::Boat;
        case MainControls::AeroPlane: return DetailType::AeroPlane;
        case MainControls::SkyDive: return DetailType::SkyDive;
        case MainControls::Parachute: return DetailType::Parachute;
        default: return {};
    }
}

bool isWater(const Collider& collider) {
    return collider.object().hasTag("water") || collider.object().hasTag("pool");
}

}  // namespace

void PlayerCamera::onStart() {
    loadPreset();
    GlobalConstant::isPause = false;
    takeAnglesFrom(object());
    if (Settings::wereEverSaved()) applySensitivity();
    Settings::EventUpdate.subscribe(*this, &PlayerCamera::applySensitivity);
}

void PlayerCamera::onDisable() {
    Settings::EventUpdate.unsubscribe(*this);
    letEveryoneBack();
}

void PlayerCamera::applySensitivity() {
    xSpeed = Settings::xSensitivity * 150;
    ySpeed = Settings::ySensitivity * 100;
}

void PlayerCamera::SetTarget(MainControls control, Ref<Object> followed) {
    hasNewTarget_ = hasNewTarget_ || followed != target || !IsPlayer;
    target = followed;
    playerRigid = bodyAbove(*target);
    IsPlayer =
        control == MainControls::Player || control == MainControls::Parachute || control == MainControls::SkyDive;
    assistSpeed = 1;
    if (const auto preset = presetOf(control)) switchPreset(*preset);
    if (!IsPlayer) {
        takePresetAtOnce();
        direction = lastDirection = -1;
    }

    if (!tempTransform) {
        myTransform = object();
        object().setName("Camera Controller");
        tempTransform = Object::create("Camera Controller");
        return;
    }
    stopRoutine(glide_);
    myTransform = tempTransform;
    tempTransform->setPose(object().pose());
    glide_ = startRoutine(glide());
}

Routine PlayerCamera::glide() {
    co_await endOfFrame();
    const Pose from = object().pose();
    // Over to someone else on foot, a killer to watch, it keeps out of him: he had faced the player, and the straight
    // way to the place behind him passed through his head, which filled the picture.
    const bool keepOut = IsPlayer && target && !target->hasTag("Player");
    const float startAcross = keepOut ? length(flattened(from.position - target->position())) : 0;
    for (float t = 0; t < 1;) {
        co_await endOfFrame();
        t += time::delta();
        // Through a wall, a stack of containers or a hill between the two, the picture was of its inside, or of the
        // island from under its ground: where the way over is not clear, the view cuts instead.
        if (const Vec3 to = tempTransform->position(); clearOfWalls(from.position, to) != to) {
            object().setPose(tempTransform->pose());
            break;
        }
        Vec3 position = lerp(from.position, tempTransform->position(), t);
        if (keepOut && target) {
            const Vec3 middle = target->position() + kUp * targetOffset.y;
            position = keptOutOfHim(position, middle,
                                    std::min(startAcross, length(flattened(tempTransform->position() - middle))));
        }
        object().setPose(position, slerp(from.rotation, tempTransform->rotation(), t));
    }
    myTransform = object();
}

Vec3 PlayerCamera::keptOutOfHim(Vec3 position, Vec3 middle, float reach) const {
    const Vec3 out = flattened(position - middle);
    const float across = length(out);
    if (across >= reach) return position;
    const Vec3 way = across > 0.01f ? out / across : -flattened(tempTransform->forward());
    return clearOfWalls(middle, middle + way * reach + kUp * (position.y - middle.y));
}

void PlayerCamera::FrameAtRest(float fartherBy, float lookOver) {
    if (!target || !IsPlayer || !target->isActiveInScene()) return;
    stopRoutine(glide_);
    myTransform = object();
    DetailIndex = DetailType::Idle;
    loadPreset();
    takePresetAtOnce();
    if (scope) scope->hide();
    cam->fieldOfView = defaultFOV;
    y = ySmooth = std::clamp(restingPitch, yMinLimit, yMaxLimit);
    xSmooth = x;
    distance = cameraDistance * fartherBy;
    targetPos = kUp * (targetOffset.y + lookOver);
    const Vec3 focus = target->position() + targetPos;
    // Behind him if there is the room, else from round his side: running along a container at the end of a match,
    // the wall behind brought the lens into him, and the end screen stood over a picture in which he had faded out.
    struct Place {
        float yaw = 0, room = -1;
        Vec3 eye;
    } best;
    for (const float turn : kTurnsToRoom) {
        const float yaw = x + turn;
        const Quat rotation = euler(y, yaw, 0);
        const Vec3 shoulder = clearOfWalls(focus, focus + rotation * kRight * targetOffset.x, 1.2f);
        const Vec3 eye = clearOfWalls(shoulder, shoulder - rotation * kForward * distance, 1.1f);
        if (const float room = length(eye - shoulder); room > best.room) best = {yaw, room, eye};
        if (best.room >= kRoomEnough * distance) break;
    }
    x = xSmooth = best.yaw;
    object().setPose(best.eye, euler(y, x, 0));
    fadeHimFor(best.eye);
}

void PlayerCamera::OnSetFar(float value) {
    cam->farClip = value;
}

void PlayerCamera::switchPreset(DetailType type, float hold) {
    if (type == DetailIndex || time::now() < NextTimeSwitching) return;
    DetailIndex = type;
    NextTimeSwitching = time::now() + hold;
    loadPreset();
}

void PlayerCamera::loadPreset() {
    const Detail& preset = Details.at(std::size_t(DetailIndex));
    pending_ = {preset.Distance, Vec3(preset.Offset, 0), preset.yMinLimit, preset.yMaxLimit};
}

void PlayerCamera::takePresetAtOnce() {
    cameraDistance = pending_.distance;
    targetOffset = pending_.offset;
    yMinLimit = pending_.yMinLimit;
    yMaxLimit = pending_.yMaxLimit;
}

void PlayerCamera::onLateFrame() {
    if (!target || time::scale() != 1 || GlobalConstant::isCameraShake || GlobalConstant::isPause) return;
    if (!IsPlayer) letEveryoneBack();
    IsPlayer ? followOnFoot() : chase();
    hasNewTarget_ = false;
}

void PlayerCamera::followOnFoot() {
    choosePreset();
    if (hasNewTarget_) getBehindTarget();
    // Only the player himself is framed where he lies: a killer watched after the death is on his feet.
    const bool fallen = GlobalConstant::playerHealth <= 0 && target->hasTag("Player");
    easeToward(fallen ? lookingOnTheFallen() : pending_, time::unscaledDelta());
    if (fallen) y = moveTowards(y, std::max(y, kFallenPitch), kFallenPitchSpeed * time::delta());
    const Vec3 shift = fallen ? -flattened(target->forward()) * kFallenReach : Vec3();
    focusShift = lerp(focusShift, shift, time::unscaledDelta() * lerpSpeed);

    // A drag covers the same share of the picture however far the view is zoomed in.
    Vec2 look = lookInput(xSpeed, ySpeed) * std::min(cam->fieldOfView / defaultFOV, 1.f);
    if (isAimAssist && GlobalConstant::isShootControlOn) assistAim();
    if (assistSpeed != 1) look /= Vec2(1.5f, 3);
    x = ClampAngle(x + look.x, -kInfinity, kInfinity);
    y -= look.y;
    orbit(*myTransform);
    // Nor does a dead player look through his scope.
    zoom(!fallen && GlobalConstant::isAim && !GlobalConstant::isReloading && !GlobalConstant::isMoving &&
         !GlobalConstant::isFastRunnig);
}

// A vehicle leaves its own orbit in the angles, and they mean nothing to whoever is followed next.
void PlayerCamera::getBehindTarget() {
    takePresetAtOnce();
    x = xSmooth = target->eulerAngles().y;
    y = ySmooth = std::clamp(restingPitch, yMinLimit, yMaxLimit);
    distance = cameraDistance;
    targetPos = kUp * targetOffset.y;
    const Quat rotation = euler(y, x, 0);
    myTransform->setPose(target->position() + targetPos + rotation * Vec3(targetOffset.x, 0, -distance), rotation);
}

PlayerCamera::Framing PlayerCamera::lookingOnTheFallen() const {
    Framing framing = pending_;
    framing.offset = {0, kFallenHeight, 0};
    framing.yMaxLimit = std::max(framing.yMaxLimit, kFallenPitch);
    return framing;
}

void PlayerCamera::choosePreset() {
    using enum DetailType;
    using State = GlobalConstant;
    const bool armed = State::isShootControlOn;
    const struct {
        bool applies;
        DetailType preset;
        float hold = 0;  ///< Seconds.
    } rules[] = {
        {armed && State::isMoving, Run},
        {armed && State::isAim && !State::isReloading, Aim},
        {armed, Shoot},
        {State::isFlying, Fly, 1.3f},
        {State::isGlider, Glider, 1.3f},
        {State::isSkating, Skateboard, 1.3f},
        {State::isAnimal, Animal, 1.3f},
        {State::isJumpingToGround && !State::isParachute, FlyJump, 1.3f},
        {State::isLongJump, Jump, 2},
        {State::isSkyDiving, SkyDive, 1},
        {State::isParachute, Parachute, 1},
        {State::isFastRunnig, FastRun},
        {State::isAttack, Melee},
        {true, Idle},
    };
    for (const auto& rule : rules)
        if (rule.applies) return switchPreset(rule.preset, rule.hold);
}

void PlayerCamera::assistAim() {
    const auto hit = physics::raycast(cam->viewportRay({0.5f, 0.5f}), kInfinity, aimAssistLayerMask, Triggers::Ignore);
    if (!hit || hit->object->layer() != layers::kEnemy) {
        assistSpeed = 1;
        return;
    }
    assistSpeed = lerp(assistSpeed, 5, time::unscaledDelta() * 3);
    x = lerpAngle(x, yawOf(hit->object->position() - myTransform->position()), assistSpeed * time::unscaledDelta());
}

void PlayerCamera::zoom(bool isZoom) {
    if (scope && (!isZoom || weaponFOV < kScopeBelow)) scope->setActive(isZoom);
    cam->fieldOfView = lerp(cam->fieldOfView, isZoom ? weaponFOV : defaultFOV, time::delta() * 10);
}

void PlayerCamera::onTriggerEnter(Collider& other) {
    if (isWater(other)) waterImage->show();
}

void PlayerCamera::onTriggerExit(Collider& other) {
    if (isWater(other)) waterImage->hide();
}

}  // namespace umber
