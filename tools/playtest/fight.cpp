#include "fight.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/layers.h"
#include "game/player/camera/player_camera.h"
#include "game/player/hud/game_ui.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/city/status_in_game.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/ai/zombie/ai_custom_control.h"
#include "gestures.h"
#include "on_screen.h"
#include "route.h"
#include "session.h"

namespace umber::playtest {
namespace {

constexpr float kChest = 1.25f;      ///< Metres above an enemy's feet that the player aims at.
constexpr float kFiringRange = 42;   ///< Metres.
constexpr float kHoldRange = 11;     ///< Metres within which the player stops closing in and strafes.
constexpr float kPunchRange = 1.8f;  ///< Metres.
constexpr float kOnTarget = 5;       ///< Degrees of aim within which the trigger is pulled.
constexpr int kStepFrames = 2;       ///< Frames between two looks at the battle.
constexpr float kRouteAge = 0.5f;    ///< Seconds for which a route to the enemy is followed before it is planned again.
constexpr float kGiveUp = 7;  ///< Seconds without a control to fight with (a respawn takes 5), after which it is over.
const std::string kTrigger = "the fire button";

struct Foe {
    Ref<Object> body;
    Vec3 chest;
    float distance = kInfinity;
};

bool isStanding(const AI& bot) {
    return bot.IsAlive && bot.team != Team::Player && bot.object().isActiveInScene() && bot.isEnabled();
}

/// A gangster of a mission's gang, or a guard of the city who has been woken and is armed; passers-by are spared.
bool isHostile(const AICharacterControl& man) {
    if (!man.isEnabled() || !man.object().isActiveInScene() || (man.status && man.status->hp <= 0)) return false;
    return man.isBatGangster || (man.activeEnemy && man.weapon);
}

std::optional<Foe> nearestFoe(Vec3 from) {
    std::optional<Foe> best;
    const auto consider = [&](Object& body) {
        const Vec3 chest = body.position() + kUp * kChest;
        const float gap = distance(from, chest);
        if (!best || gap < best->distance) best = Foe{body, chest, gap};
    };
    for (const Ref<AI>& bot : findAll<AI>())
        if (isStanding(*bot)) consider(bot->object());
    for (const Ref<AICustomControl>& zombie : findAll<AICustomControl>())
        if (zombie->isAlive && zombie->object().isActiveInScene()) consider(zombie->object());
    for (const Ref<AICharacterControl>& man : findAll<AICharacterControl>())
        if (isHostile(*man)) consider(man->object());
    return best;
}

bool inSight(Vec3 eye, Vec3 chest) {
    const Vec3 way = chest - eye;
    const auto hit = physics::raycast(eye, normalized(way), length(way) - 0.5f, layers::kScenery, Triggers::Ignore);
    return !hit;
}

/// Degrees to turn right, and to look up, for the view to fall on the point.
Vec2 aimError(const Object& view, Vec3 point) {
    const Vec3 way = point - view.position(), look = view.forward();
    const float yaw = signedAngle(flattened(look), flattened(way), kUp);
    const auto elevation = [](Vec3 v) { return degrees(std::atan2(v.y, length(flattened(v)))); };
    return {yaw, elevation(way) - elevation(look)};
}

const char* const kYeses[] = {"btnYes", "COLLECT", "btnCloseBreak"};

bool isOfferUp() {
    return (isVisible("AmmoOutPanel") && findReachable("btnWatchVideo")) ||
           std::ranges::any_of(kYeses, [](const char* yes) { return findReachable(yes).has_value(); });
}

/// Plays as a person would: one thumb on the stick, the other dragging the view onto the nearest enemy, and the fire
/// button under it whenever the enemy is in the sights.
class Fighter {
public:
    explicit Fighter(Session& session) : session_(session) {}

    /// False once there is nothing left to fight with.
    bool act() {
        const bool decided = GameController::Instance && GameController::Instance->hasEnded;
        if (decided || findReachable("btnEndNext") || findReachable("btnWaveContinue")) return false;
        // An advert or a dialog in the way is waited out, however long it takes.
        if (answerDialogs() || findReachable("btnCloseAd")) {
            idle_ = 0;
            return true;
        }
        const Ref<Object> player = GameController::Instance ? GameController::Instance->MainPlayer : nullptr;
        const auto fire = findReachable("Fire");
        const auto punch = findReachable("Punch");
        if (!player || !PlayerCamera::Instance || (!fire && !punch)) {
            letGo();
            idle_ += kStepFrames * Session::kFrame;
            return idle_ < kGiveUp;
        }
        idle_ = 0;
        const Object& view = PlayerCamera::Instance->cam->object();
        const auto foe = nearestFoe(player->position());
        if (!foe) {
            letGo();
            return true;
        }
        const bool seen = inSight(view.position(), foe->chest);
        const Vec2 error = aimError(view, foe->chest);
        turnView(error);
        move(*player, view, *foe, seen);
        if (fire)
            pullTrigger(*fire, seen && foe->distance < kFiringRange && std::abs(error.x) < kOnTarget &&
                                   std::abs(error.y) < kOnTarget * 1.5f);
        else if (punch && foe->distance < kPunchRange && ++punches_ % 8 == 0)
            tap(session_, "Punch");
        reloadWhenEmpty();
        return true;
    }

    void letGo() {
        holdStick(session_, Vec2(0));
        if (session_.fingers.holds(kTrigger)) session_.fingers.release(kTrigger);
    }

private:
    void turnView(Vec2 error) {
        // A drag turns the view by an amount that depends on the settings, so the gain is learnt as it goes.
        const float yawNow = PlayerCamera::Instance->x;
        if (std::abs(lastDrag_.x) > 4) {
            const float turned = deltaAngle(lastYaw_, yawNow);
            if (std::abs(turned) > 0.2f)
                degreesPerPixel_ = lerp(degreesPerPixel_, std::clamp(turned / lastDrag_.x, 0.02f, 2.f), 0.3f);
        }
        lastYaw_ = yawNow;
        const float reach = float(screen::size().y) * 0.25f;
        lastDrag_ = {std::clamp(error.x / degreesPerPixel_ * 0.6f, -reach, reach),
                     std::clamp(error.y / degreesPerPixel_ * 0.6f, -reach, reach)};
        if (std::abs(error.x) < 0.4f) lastDrag_.x = 0;
        if (std::abs(error.y) < 0.4f) lastDrag_.y = 0;
        if (lastDrag_ != Vec2(0)) nudgeLook(session_, lastDrag_);
    }

    void move(const Object& player, const Object& view, const Foe& foe, bool seen) {
        strafeClock_ += kStepFrames * Session::kFrame;
        if (strafeClock_ > 1.6f) {
            strafeClock_ = 0;
            strafeSide_ = -strafeSide_;
        }
        Vec3 way;
        if (seen && foe.distance < kHoldRange) {
            way = {};
        } else {
            way = flattened(route_.next(player.position(), foe.body->position(), kStepFrames * Session::kFrame) -
                            player.position());
        }
        Vec2 tilt = tiltToward(view, way);
        // Side steps while the shooting goes on make the player harder to hit, as a person would do.
        if (seen && foe.distance < kFiringRange) tilt += Vec2(0.55f * strafeSide_, 0);
        unstick(player, tilt);
        holdStick(session_, length(tilt) > 1 ? normalized(tilt) : tilt);
    }

    /// A player who has not moved for a while though pushing on, turns aside.
    void unstick(const Object& player, Vec2& tilt) {
        stuckClock_ += kStepFrames * Session::kFrame;
        if (stuckClock_ < 1) return;
        const bool pushing = length(tilt) > 0.5f;
        if (pushing && distance(player.position(), lastPlace_) < 0.4f) detour_ = 1.2f;
        lastPlace_ = player.position();
        stuckClock_ = 0;
        if (detour_ > 0) {
            detour_ -= 1;
            tilt = Vec2(strafeSide_, 0.3f);
        }
    }

    void pullTrigger(const Element& fire, bool onTarget) {
        // Short bursts: the finger lifts now and then, which every gun takes as a new press.
        ++burst_;
        const bool down = onTarget && burst_ % 12 < 9;
        if (down && !session_.fingers.holds(kTrigger)) session_.fingers.press(kTrigger, fire.area.center());
        if (!down && session_.fingers.holds(kTrigger)) session_.fingers.release(kTrigger);
    }

    void reloadWhenEmpty() {
        const GameUI* hud = GameUI::Instance.get();
        if (!hud || !hud->panels.clipText) return;
        const std::string& clip = hud->panels.clipText->text();
        if (clip.empty() || clip.front() != '0' || !findReachable("Reload")) return;
        if (session_.fingers.holds(kTrigger)) session_.fingers.release(kTrigger);
        tap(session_, "Reload");
    }

    /// Says yes to the videos that pick-ups and the empty gun offer, collects what they give, and turns down a break.
    bool answerDialogs() {
        const bool answering = isOfferUp();
        if (answering) letGo();
        return answering && answerOffers(session_);
    }

    Session& session_;
    float idle_ = 0;
    int punches_ = 0, burst_ = 0;
    float degreesPerPixel_ = 0.2f;
    float lastYaw_ = 0;
    Vec2 lastDrag_;
    float strafeClock_ = 0, strafeSide_ = 1;
    float stuckClock_ = 0, detour_ = 0;
    Vec3 lastPlace_;
    Route route_{kRouteAge};
};

}  // namespace

bool answerOffers(Session& session) {
    if (isVisible("AmmoOutPanel") && findReachable("btnWatchVideo")) return tap(session, "btnWatchVideo"), true;
    for (const char* yes : kYeses)
        if (findReachable(yes)) return tap(session, yes), true;
    return false;
}

void fight(Session& session, double seconds) {
    const auto lastFrame = time::frameCount() + std::llround(seconds / Session::kFrame);
    Fighter fighter(session);
    while (time::frameCount() < lastFrame && fighter.act()) session.runFor(kStepFrames * Session::kFrame);
    fighter.letGo();
    session.runFrame();
}

}  // namespace umber::playtest
