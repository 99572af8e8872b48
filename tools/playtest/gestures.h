#pragma once

#include <string>

#include "engine/math/math.h"

/// What a hand does on the screen. Offsets are pixels, with y up. Each runs the frames that it takes.
namespace umber::playtest {

class Session;

void press(Session& session, const std::string& target);
void release(Session& session, const std::string& target);
void tap(Session& session, const std::string& target);
void drag(Session& session, const std::string& target, Vec2 offset);
/// Moves a finger that is down, then lifts it.
void slideAndLift(Session& session, const std::string& holder, Vec2 offset);
/// Drags a part of the screen where no control lies.
void look(Session& session, Vec2 offset);

/// These two run no frame, so that a driver can work several fingers at once. They fail softly, giving false when the
/// control is not on screen.
bool holdStick(Session& session, Vec2 tilt);
bool nudgeLook(Session& session, Vec2 offset);

/// Seeded random taps, holds, drags and stick moves. It never confirms quitting.
/// Between moves it checks the world (see worldFault).
void monkey(Session& session, double seconds);
/// Finds the way back to the main menu with the buttons that lead there and the way-back key, within `seconds`.
void goHome(Session& session, double seconds);

}  // namespace umber::playtest
