#pragma once

#include <string>

namespace umber::playtest {

class Session;

/// Walks the player by the movement stick to the active object of that name, along the navigation mesh, as a person
/// would who follows the guide's arrow. Done once he stands within reach of it, once it is gone (a point that hides
/// itself once reached) or once a panel takes the stick away; it answers offers as `fight` does and waits adverts out.
/// Fails when none of them comes within `seconds`.
void walkTo(Session& session, const std::string& name, double seconds);

}  // namespace umber::playtest
