#include "game/player/camera/orbit.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/canopies.h"
#include "game/vehicles/input/game_control.h"

namespace umber {
namespace {

constexpr float kDistanceSmoothTime = 0.2f;  ///< Seconds.
constexpr float kPitchPerMetre = 30;         ///< Degrees of looking up that bring the camera a metre closer.
constexpr float kHeightSmoothTime = 0.09f;   ///< Seconds over which a kerb is spread.
constexpr float kMaxHeightLag = 0.4f;        ///< Metres.
constexpr float kCloseUp = 1.6f;             ///< Metres behind the shoulder below which the camera rises.
constexpr float kRisePerMetre = 0.6f;        ///< Metres of rise for each metre of room that the wall takes,
/// up to this: enough to look over his shoulder, and no more. Risen over his head, with a wall at his back, it looked
/// down on his crown and the ground at his feet, and he could see nothing of where he was going.
constexpr float kMaxRise = 0.3f;
constexpr float kHeadBelowCentre = 12;  ///< Degrees below the middle of the view at which a risen camera sees him,
constexpr float kMostTilt = 10;         ///< looking down on him by no more than this.
/// Metres from his middle, across the ground, within which the lens shows too little of him to be worth showing, and
/// the inside of his head, and beyond which he is shown whole. In between he is faded, so that he thins out as a wall
/// at his back brings the camera in, and comes back as gradually, rather than vanishing and popping back at a line.
/// He is whole only from about where a wall starts to bring the camera in over his shoulder: in a corner, a metre
/// off, he filled the lower third of the picture, cut off at the chest, with a wall beside him.
constexpr float kGoneWithin = 0.55f, kWholeBeyond = 1.6f;
/// Shares of him faded in and out in a second, at most: the camera leaves a wall faster than the eye follows. Within
/// kGoneWithin he goes at once, though, lest the lens look into his head.
constexpr float kFadeInSpeed = 4, kFadeOutSpeed = 8;

/// The share of him shown with the lens `across` metres from him over the ground.
float shownAcross(float across) {
    return std::clamp((across - kGoneWithin) / (kWholeBeyond - kGoneWithin), 0.f, 1.f);
}
constexpr float kTiltSmoothTime = 0.12f;  ///< Seconds over which the view tilts down on him,
constexpr float kLiftSmoothTime = 0.04f;  ///< and over which it lifts to look where he shoots.
constexpr float kAimHold = 1.5f;          ///< Seconds after the last shot for which the view still looks ahead.
/// Degrees of extra pitch, smallest first, by which the camera may swing up over something low behind him.
constexpr float kLifts[] = {8, 16, 24};
constexpr float kBlockedShare = 0.8f;         ///< Of the distance, below which the way back counts as blocked,
constexpr float kClearShare = 0.9f;           ///< and above which a lifted way counts as clear.
constexpr float kLiftOverSmoothTime = 0.15f;  ///< Seconds.
constexpr float kSideSmoothTime = 0.15f;      ///< Seconds over which the view moves to the other shoulder,
constexpr float kBackToRight = 1.5f;          ///< and those for which the right must be clear to move back.
/// Seconds after a move to the other shoulder before the next. Cars passing in a crowded lane block one side and then
/// the other, and the view swung across at each, a few times a second, through his head on the way.
constexpr float kShoulderHold = 0.75f;

}  // namespace

float ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, std::max(min, max));
}

float CameraMotion(float speed, float angle) {
    return pingPong(time::now() * speed, angle) - angle / 2;
}

Vec2 OrbitCamera::lookInput(float horizontalSpeed, float verticalSpeed) {
    return Vec2(input::axis("Mouse X") * horizontalSpeed, input::axis("Mouse Y") * verticalSpeed) * 0.02f;
}

void OrbitCamera::takeAnglesFrom(const Object& view) {
    x = xSmooth = view.eulerAngles().y;
    y = ySmooth = deltaAngle(0, view.eulerAngles().x);
}

void OrbitCamera::easeToward(const Framing& framing, float deltaTime) {
    const float share = deltaTime * lerpSpeed;
    cameraDistance = lerp(cameraDistance, framing.distance, share);
    targetOffset = lerp(targetOffset, framing.offset, share);
    yMinLimit = lerp(yMinLimit, framing.yMinLimit, share);
    yMaxLimit = lerp(yMaxLimit, framing.yMaxLimit, share);
}

void OrbitCamera::orbit(Object& view) {
    const float deltaTime = time::delta();
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    const float wanted = cameraDistance + std::min(y / kPitchPerMetre, 0.f);
    distance = smoothDamp(distance, wanted, distanceVelocity, kDistanceSmoothTime, deltaTime);
    xSmooth = smoothDampAngle(xSmooth, x, xVelocity, smoothTime, deltaTime);
    ySmooth = smoothDamp(ySmooth, y, yVelocity, smoothTime, deltaTime);
    view.setRotation(euler(ySmooth, xSmooth, 0));

    const Vec3 lead = view.right() * std::clamp(xSmooth2, -0.4f, 0.4f) - kUp * std::clamp(ySmooth2, -0.2f, 0.2f);
    targetPos = smoothDamp(targetPos, kUp * targetOffset.y + lead, posVelocity, smoothRotate, deltaTime);

    const Vec3 steadied = steadiedTarget();
    const Vec3 focus = steadied + targetPos + focusShift;
    const auto shoulderAt = [&](Vec3 point, float side) {
        return clearOfWalls(point, point + view.right() * (targetOffset.x * side) + view.forward() * 0.1f, 1.2f);
    };
    const auto back = [&](Vec3 from, float lift, float reach) {
        const Vec3 way = euler(ySmooth + lift, xSmooth, 0) * kForward;
        return clearOfStanding(from, clearOfWalls(from, from - way * reach, 1.1f), 1.1f);
    };

    // Along a wall on his right the way back from the right shoulder grazes it, which would bring the camera into
    // his head, so it looks over the other shoulder while that one has the room, and back over the right once the
    // wall is behind, or at once if the left is blocked and the right is not. With both blocked it stays put: the
    // way across passes through him.
    const Vec3 settledFocus = steadied + kUp * targetOffset.y + focusShift;
    // The room straight back from each settled shoulder, cast once a frame: it decides the shoulder, and again
    // whether to swing up over something low.
    struct Way {
        Vec3 from;
        float room = -1;
    };
    Way ways[2];  // Left, right.
    const auto wayFrom = [&](float side) -> const Way& {
        Way& way = ways[side > 0];
        if (way.room < 0) {
            way.from = shoulderAt(settledFocus, side);
            way.room = length(back(way.from, 0, wanted) - way.from);
        }
        return way;
    };
    const auto roomFrom = [&](float side) { return wayFrom(side).room; };
    if (targetOffset.x != 0) {
        const float now = time::now(), roomRight = roomFrom(1);
        if (roomRight < wanted * kClearShare) rightBlockedAt_ = now;
        const bool held = now < shoulderSwitchedAt_ + kShoulderHold;
        const auto moveTo = [&](float side) {
            sideWanted_ = side;
            shoulderSwitchedAt_ = now;
            backOnTrial_ = false;
        };
        if (held) {
            // It has only just moved across, and stays; but back over his right shoulder only because that side had
            // been open for a while, it turns round as soon as it meets a wall there. Walking along a row of
            // containers, it went back at a gap, met the next container, and sat in his head for the rest of the hold.
            if (backOnTrial_ && roomRight < wanted * kBlockedShare && roomFrom(-1) >= wanted * kClearShare) {
                moveTo(-1);
                sideVelocity_ = 0;
            }
        } else if (sideWanted_ > 0) {
            if (roomRight < wanted * kBlockedShare && roomFrom(-1) >= wanted * kClearShare) moveTo(-1);
        } else if (now >= rightBlockedAt_ + kBackToRight) {
            moveTo(1);
            backOnTrial_ = true;
        } else if (roomFrom(-1) < wanted * kBlockedShare && roomRight >= wanted * kClearShare) {
            moveTo(1);
        }
    }
    side_ = smoothDamp(side_, sideWanted_, sideVelocity_, kSideSmoothTime, deltaTime);
    const auto shoulderOf = [&](Vec3 point) { return shoulderAt(point, side_); };
    const Vec3 shoulder = shoulderOf(focus);
    Vec3 place = back(shoulder, 0, distance);

    // Something low behind him, a parked car, a crate or sandbags, would bring the camera into his back and look
    // down on his head; rather it swings up over it and looks down on him from the full distance, when a little
    // more pitch finds the room. A wall too tall for that still brings it in. The way is judged from where he is
    // framed once the smoothing has settled, and a lift is kept while it clears, so that it does not hunt.
    // Settled on a shoulder, the way straight back is the one just cast for it.
    constexpr float kOnAShoulder = 1e-3f;
    const bool onAShoulder = targetOffset.x != 0 && std::abs(std::abs(side_) - 1) < kOnAShoulder;
    const Vec3 settled = onAShoulder ? wayFrom(side_).from : shoulderOf(settledFocus);
    const auto roomAt = [&](float lift) {
        return lift == 0 && onAShoulder ? wayFrom(side_).room : length(back(settled, lift, wanted) - settled);
    };
    float wantedLift = 0;
    if (roomAt(0) < wanted * kBlockedShare) {
        if (liftWanted_ > 0 && roomAt(liftWanted_) >= wanted * kBlockedShare)
            wantedLift = liftWanted_;
        else
            for (const float lift : kLifts)
                if (roomAt(lift) >= wanted * kClearShare) {
                    wantedLift = lift;
                    break;
                }
    }
    liftWanted_ = wantedLift;
    lift_ = smoothDamp(lift_, wantedLift, liftVelocity_, kLiftOverSmoothTime, deltaTime);
    if (lift_ > 0.01f) place = back(settled, lift_, distance);
    const float room = length(place - (lift_ > 0.01f ? settled : shoulder));
    // A wall pushes the camera in at once, and the smoothing of the distance lets it out again. On the way up over
    // something low, the camera keeps its distance in mind.
    if (wantedLift == 0) distance = room;
    const Vec3 forward = euler(ySmooth + lift_, xSmooth, 0) * kForward;

    // With a wall at his back there is little room behind him: the camera comes in over his shoulder, rising a
    // little to look over it, as far as a ceiling lets it, and still looks the way he does. Right against the wall
    // there is no seeing him from behind at all, and he is taken out of the picture (below).
    const float pinned = 1 - std::min(room / kCloseUp, 1.f);
    const Vec3 anchor = shoulder;
    Vec3 from = anchor;
    if (pinned > 0) {
        from = clearOfWalls(anchor, anchor + kUp * std::min(pinned * kCloseUp * kRisePerMetre, kMaxRise), 1.1f);
        place = clearOfStanding(from, clearOfWalls(from, from - forward * room, 1.1f), 1.1f);
    }
    // Someone standing where it would be brings it in front of him, though he does not shorten the view for later.
    passedBodies_.clear();
    place = clearOfBodies(from, place);
    const float reach = length(place - anchor);

    // The lag of the smoothing may swing the camera sideways, but never nearer to him than the framing allows.
    Vec3 eye = smoothDamp(view.position(), place, posVelocity, smoothTime, deltaTime);
    if (const Vec3 out = eye - anchor; length(out) < reach)
        eye = anchor + normalized(length(out) > 0.01f ? out : place - anchor) * reach;
    eye = clearOfBodies(from, Canopies::keepOut(from, clearOfWalls(from, eye)));
    view.setPosition(eye);
    clearTheView(eye, focus);
    const float shown = shownAcross(length(flattened(eye - target->position())));
    fadeHim(shown == 0 ? 0
                       : moveTowards(himShown_, shown, (shown > himShown_ ? kFadeInSpeed : kFadeOutSpeed) * deltaTime));

    // Risen a little, the view tips down a few degrees to keep him in the lower part of the picture, and no more: it
    // looks the way he does once he is out of the picture. While he aims or shoots, and for a moment after, it does
    // not tip at all: a shot from a wall's foot must still go ahead rather than into the ground, and a burst should
    // not bob the view.
    if (GlobalConstant::isAim || GlobalConstant::isFireing || input::buttonHeld("Fire1")) lastAimed_ = time::now();
    float wantedTilt = 0;
    if (pinned > 0 && time::now() >= lastAimed_ + kAimHold) {
        const Vec3 down = focus - eye;
        const float ahead = std::max(dot(down, euler(0, xSmooth, 0) * kForward), 0.01f);
        wantedTilt = std::clamp(degrees(std::atan2(-down.y, ahead)) - kHeadBelowCentre - ySmooth, 0.f, kMostTilt);
    }
    if (himShown_ < 0.5f) wantedTilt = 0;
    // Swung up over something, the view looks down on him as much, except while he aims, when it looks where he does.
    if (lift_ > 0.01f && time::now() >= lastAimed_ + kAimHold) wantedTilt = std::max(wantedTilt, lift_);
    tilt_ =
        smoothDamp(tilt_, wantedTilt, tiltVelocity_, wantedTilt < tilt_ ? kLiftSmoothTime : kTiltSmoothTime, deltaTime);
    if (tilt_ > 0.01f) view.setRotation(euler(ySmooth + tilt_, xSmooth, 0));
}

void OrbitCamera::clearTheView(Vec3 eye, Vec3 focus) {
    constexpr float kWayRadius = 0.55f;  ///< Metres round the line from the lens to him.
    constexpr float kLensRadius = 1.6f;  ///< Metres round the lens itself.
    constexpr float kStaysOut = 0.4f;    ///< Seconds for which one who leaves the way stays out, so as not to flicker.
    const float now = time::now();
    const auto takeOut = [&](Object& body) {
        const auto known =
            std::ranges::find_if(screened_, [&](const Screened& each) { return each.body.get() == &body; });
        if (known != screened_.end()) {
            known->lastInTheWay = now;
            screen(*known);
            return;
        }
        screen(screened_.emplace_back(Screened{body, now}));
    };
    for (const Ref<Object>& body : passedBodies_)
        if (body) takeOut(*body);
    const auto inTheWay = [&](Vec3 center, float radius) {
        physics::overlapSphere(nearBodies_, center, radius, givesWayMask, Triggers::Ignore);
        for (Collider* collider : nearBodies_)
            if (!isHis(*collider)) takeOut(collider->object());
    };
    if (givesWayMask != LayerMask{}) {
        inTheWay(eye, kLensRadius);
        // Spheres along the way, short of him so that someone standing at his side keeps his place in the picture.
        const float length = umber::length(focus - eye);
        for (float along = kLensRadius + kWayRadius; along < length - 2 * kWayRadius; along += kWayRadius)
            inTheWay(moveTowards(eye, focus, along), kWayRadius);
    }
    if (propsMask != LayerMask{}) {
        // Their triggers are wider than they are, so the drawn shapes decide. A crate switches its trigger off as it
        // opens and a pick-up as it is taken, while the lid, the pick-ups and the one taken still move: so those
        // found are kept, and tested as long as they are shown near the way.
        constexpr float kKept = 3;  ///< Metres beyond the way's sphere within which props are looked for and kept.
        const Vec3 middle = (eye + focus) * 0.5f;
        const float reach = umber::length(focus - eye) * 0.5f + 0.5f + kKept;
        physics::overlapSphere(nearBodies_, middle, reach, propsMask, Triggers::Hit);
        for (Collider* collider : nearBodies_) {
            Object& prop = collider->object();
            if (std::ranges::none_of(nearProps_, [&](const Ref<Object>& known) { return known.get() == &prop; }))
                nearProps_.push_back(prop);
        }
        std::erase_if(nearProps_, [&](const Ref<Object>& prop) {
            return !prop || !prop->isActiveInScene() || umber::distance(prop->position(), middle) > reach + kKept;
        });
        for (const Ref<Object>& prop : nearProps_)
            if (inTheWayOf(*prop, eye, focus)) takeOut(*prop);
    }
    std::erase_if(screened_, [&](Screened& each) {
        if (each.body && now < each.lastInTheWay + kStaysOut) return false;
        letBack(each);
        return true;
    });
}

bool OrbitCamera::inTheWayOf(Object& prop, Vec3 eye, Vec3 focus) {
    constexpr float kNear = 1.f;    ///< Metres from the lens within which a prop fills a corner of the picture.
    constexpr float kStep = 0.2f;   ///< Metres between the points tested along the way.
    constexpr float kShort = 0.8f;  ///< Metres short of the point looked at, so that what he stands at stays seen.
    Bounds drawn;
    // Walked rather than gathered into a list, so that a prop near the way costs nothing on the heap every frame.
    prop.visitTree(Search::ActiveOnly, [&](Object& part) {
        for (Component* component : part.components())
            if (auto* renderer = componentCast<Renderer>(component); renderer && renderer->isEnabled())
                drawn.include(renderer->bounds());
    });
    if (drawn.empty()) return false;
    if (drawn.grown(kNear).contains(eye)) return true;
    const float length = umber::length(focus - eye) - kShort;
    for (float along = kNear; along < length; along += kStep)
        if (drawn.contains(moveTowards(eye, focus, along))) return true;
    return false;
}

void OrbitCamera::letEveryoneBack() {
    for (Screened& each : screened_) letBack(each);
    screened_.clear();
    nearProps_.clear();
    fadeHim(1);
}

void OrbitCamera::fadeHimFor(Vec3 eye) {
    if (!target) return;
    fadeHim(shownAcross(length(flattened(eye - target->position()))));
}

void OrbitCamera::fadeHim(float shown) {
    constexpr float kStep = 1 / 32.f;  ///< Finer than the pattern of the fade, which has sixteen steps.
    if (faded_ && faded_ != target) {
        fade(*faded_, 1);
        faded_ = nullptr;
        shown = drawnShown_ = 1;
    }
    himShown_ = shown;
    // Set again only when it has changed by a step, or reached either end, so a still camera costs nothing.
    const bool atAnEnd = shown == 0 || shown == 1;
    if (!target || shown == drawnShown_ || (!atAnEnd && std::abs(shown - drawnShown_) < kStep)) return;
    drawnShown_ = shown;
    fade(*target, shown);
    faded_ = shown < 1 ? target : nullptr;
}

void OrbitCamera::fade(Object& body, float shown) {
    for (const Ref<Renderer>& renderer : body.getAllInChildren<Renderer>(Search::WithInactive)) renderer->fade = shown;
}

void OrbitCamera::screen(Screened& entry) {
    entry.body->visitTree(Search::WithInactive, [&](Object& part) {
        for (Component* component : part.components())
            if (auto* renderer = componentCast<Renderer>(component); renderer && !renderer->outOfPicture) {
                renderer->outOfPicture = true;
                entry.renderers.emplace_back(renderer);
            }
    });
}

void OrbitCamera::letBack(Screened& entry) {
    for (const Ref<Renderer>& renderer : entry.renderers)
        if (renderer) renderer->outOfPicture = false;
    entry.renderers.clear();
}

Vec3 OrbitCamera::steadiedTarget() {
    const Vec3 feet = target->position();
    height_ = smoothDamp(height_, feet.y, heightVelocity_, kHeightSmoothTime, time::delta());
    height_ = std::clamp(height_, feet.y - kMaxHeightLag, feet.y + kMaxHeightLag);
    return {feet.x, height_, feet.z};
}

Vec3 OrbitCamera::clearOfWalls(Vec3 from, Vec3 to, float margin) const {
    if (nearlyEqual(from, to)) return to;
    const auto hit =
        physics::sphereCast(from, clearance * margin, to - from, length(to - from), lineOfSightMask, Triggers::Ignore);
    return hit ? moveTowards(from, to, hit->distance) : to;
}

// A body where the camera would stand brings it in to the near side of him, along a cast that passes over the followed
// one's own limbs and gear, as a fighter watched after the player's death has them in the mask. It never brings the
// camera nearer than kNearestForABody, though: a stranger at his back would put the lens in his head, so one standing
// that close is passed over as well, and left out of the picture while the lens is in him or just behind him.
Vec3 OrbitCamera::clearOfBodies(Vec3 from, Vec3 to) {
    constexpr float kNearestForABody = 1.2f;  ///< Metres from where the way out starts.
    constexpr int kMostPassed = 3;
    constexpr float kIntoABody = 0.02f;  ///< Metres.
    if (bodyMask == LayerMask{} || nearlyEqual(from, to)) return to;
    physics::overlapSphere(nearBodies_, to, clearance, bodyMask, Triggers::Ignore);
    std::erase_if(nearBodies_, [&](const Collider* collider) { return isHis(*collider); });
    if (nearBodies_.empty()) return to;
    const float nearest = std::min(kNearestForABody, length(to - from));
    float along = 0;
    for (int passed = 0; passed <= kMostPassed; ++passed) {
        const Vec3 start = moveTowards(from, to, along);
        const auto hit = physics::sphereCastPast(*target, start, clearance, to - start, length(to - start), bodyMask,
                                                 Triggers::Ignore);
        if (!hit) return to;
        along += hit->distance;
        if (along >= nearest) return moveTowards(from, to, along);
        // A cast from a little inside the body passes over it. What is left out of the picture is the whole of a
        // body, or a loose collider's own object, never the group that it may hang under.
        Object& body = *hit->bodyObject;
        if (std::ranges::none_of(passedBodies_, [&](const Ref<Object>& each) { return each.get() == &body; }))
            passedBodies_.push_back(body);
        along += kIntoABody;
    }
    return to;
}

bool OrbitCamera::isHis(const Collider& collider) const {
    for (const Object* at = &collider.object(); at; at = at->parent())
        if (at == target.get()) return true;
    return false;
}

Vec3 OrbitCamera::clearOfStanding(Vec3 from, Vec3 to, float margin) const {
    constexpr float kStill = 0.5f;  ///< Metres a second.
    if (standingMask == LayerMask{} || nearlyEqual(from, to)) return to;
    const auto hit =
        physics::sphereCast(from, clearance * margin, to - from, length(to - from), standingMask, Triggers::Ignore);
    if (!hit || (hit->body && length(hit->body->velocity()) > kStill)) return to;
    return moveTowards(from, to, hit->distance);
}

void CameraRotationControl::onStart() {
    GlobalConstant::isPause = false;
    home_ = {cameraDistance, targetOffset, yMinLimit, yMaxLimit};
    target = findByTag("Player");
    takeAnglesFrom(object());
}

void CameraRotationControl::onLateFrame() {
    if (GlobalConstant::isGameOver || GlobalConstant::isPause || GlobalConstant::isCameraShake || !target) return;
    easeToward(home_, time::delta());
    readInput();
    orbit(object());
}

void CameraRotationControl::readInput() {
    const Vec2 look = lookInput(xSpeed, ySpeed);
    x += look.x;
    y -= look.y;
    if (GameControl::isTouch()) return;
    xSmooth2 = smoothDamp(xSmooth2, input::axis("Mouse X") / 5, leadVelocity_.x, 0.1f, time::delta());
    ySmooth2 = smoothDamp(ySmooth2, input::axis("Mouse Y") / 5, leadVelocity_.y, 0.1f, time::delta());
}

}  // namespace umber
