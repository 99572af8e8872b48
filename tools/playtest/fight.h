#pragma once

namespace umber::playtest {

class Session;

/// Plays for that long through the touch controls: closes on the nearest enemy, aims, fires and reloads. It stops
/// early once nothing is left on screen to fight with, such as at an end screen.
void fight(Session& session, double seconds);
/// Takes the videos that pick-ups and an empty gun offer, collects what they give and turns down a break. False when
/// nothing was on offer.
bool answerOffers(Session& session);

}  // namespace umber::playtest
