#pragma once

#include "engine/scene/template.h"

// The people of the city's streets, built with the people kit. Each stands on its origin, facing +Z.
namespace umber::content {

/// A passer-by who strolls the pavements and runs from a punch; pooled by the population.
Template pedestrianTemplate(int look);
/// A policeman who comes for the player with a pistol. Pooled ones are the population's; the chase cars bring others.
Template policemanTemplate(int look, bool pooled);
/// A street fighter, who punches back.
Template fighterTemplate(int look);
enum class GangGun { Minigun, Laser };
/// A gangster who waits where he is put until something wakes him, and then shoots.
Template gangsterTemplate(int look, GangGun gun);
/// The small creature of the park, which bites when punched.
Template strayDogTemplate();

}  // namespace umber::content
