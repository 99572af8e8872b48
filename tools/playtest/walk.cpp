#include "walk.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "fight.h"
#include "game/core/host/game_controller.h"
#include "game/player/camera/player_camera.h"
#include "gestures.h"
#include "on_screen.h"
#include "route.h"
#include "session.h"
#include "words.h"

namespace umber::playtest {
namespace {

constexpr float kReach = 1.2f;      ///< Metres, across the ground, at which he has arrived.
constexpr float kReplan = 1;        ///< Seconds between plans of the route.
constexpr int kStepFrames = 2;      ///< Frames between two looks at the way.
constexpr float kStuckTime = 1.5f;  ///< Seconds of pushing without getting on, after which he steps aside.

}  // namespace

void walkTo(Session& session, const std::string& name, double seconds) {
    if (!GameController::Instance || !GameController::Instance->MainPlayer) fail("no match is running");
    const Ref<Object> goal = findByName(name);
    if (!goal) fail("no active object is named {}", name);
    const auto lastFrame = time::frameCount() + std::llround(seconds / Session::kFrame);
    Route route(kReplan);
    float stuckClock = 0, side = 1;
    Vec3 lastPlace;
    while (time::frameCount() < lastFrame) {
        const Ref<Object> player = GameController::Instance ? GameController::Instance->MainPlayer : nullptr;
        if (!goal || !goal->isActiveInScene() || !player) break;
        const Vec3 from = player->position(), to = goal->position();
        if (length(flattened(to - from)) < kReach) break;
        const Vec3 way = flattened(route.next(from, to, kStepFrames * Session::kFrame) - from);
        Vec2 tilt = tiltToward(PlayerCamera::Instance->cam->object(), way);
        stuckClock += kStepFrames * Session::kFrame;
        if (stuckClock > kStuckTime) {
            if (distance(from, lastPlace) < 0.5f) {
                tilt = Vec2(side, 0.2f);
                side = -side;
                route.replan();
            }
            lastPlace = from;
            stuckClock = 0;
        }
        // An offer on the way is answered as in a fight and an advert waited out; any other panel that takes the
        // controls away, such as the guide's lines at the point, ends the walk.
        if (!holdStick(session, tilt)) {
            if (!answerOffers(session) && !findReachable("btnCloseAd")) return session.runFrame();
            session.runFor(kStepFrames * Session::kFrame);  // An advert is waited out.
            continue;
        }
        session.runFor(kStepFrames * Session::kFrame);
    }
    const bool controlled = holdStick(session, Vec2(0));
    session.runFrame();
    if (controlled && goal && goal->isActiveInScene() && GameController::Instance &&
        GameController::Instance->MainPlayer) {
        const float left = length(flattened(goal->position() - GameController::Instance->MainPlayer->position()));
        if (left >= kReach) fail("{} is still {:.1f} m away after {} s", name, left, seconds);
    }
}

}  // namespace umber::playtest
