#pragma once

#include "content/kit/palette.h"
#include "engine/render/material.h"

namespace umber {
class Object;
}

/// Each function makes an effect as a child of `parent` and returns that child, which carries the effect's main
/// particle system or renderer. An effect plays whenever it is shown, and grows with its object's scale.
/// None hides or destroys itself: a one-shot is over when `ParticleSystem::isAlive` turns false.
namespace umber::content::effects {

// Gunfire. These point along +Z.

/// A one-shot of 0.07 s with a flash of light.
Object& addMuzzleFlash(Object& parent);
/// One streak that flies about 70 m at each `play()`; it does not play when shown.
Object& addTracer(Object& parent);
/// A streak that stays behind an object which flies by itself.
Object& addBulletStreak(Object& parent);
/// A line renderer with two world points to set.
Object& addLaserBeam(Object& parent, Color color = palette::kRed);
/// Flame and smoke for the tail of a rocket, until stopped.
Object& addRocketTrail(Object& parent);

// Hits: one-shots of less than a second that read well however they are turned.

/// Dust and chips from a wall or the ground.
Object& addImpact(Object& parent);
Object& addSparks(Object& parent);
Object& addBlood(Object& parent, Color color = palette::kRed);
/// The star of a punch or a kick.
Object& addMeleeHit(Object& parent);
/// The pieces of a bottle or a plate.
Object& addShatter(Object& parent, Color color);
/// A lasting mark that lies in the XZ plane.
Object& addBulletHole(Object& parent);

// Fire and smoke. These rise along +Y.

/// A one-shot of 2.5 s, about 9 m across.
Object& addExplosion(Object& parent);
Object& addSmoke(Object& parent, Color color = palette::kSteel);
/// As large as a burning bonnet.
Object& addFire(Object& parent);
/// A one-shot ring of dust that races out to 6 m, for a ground slam.
Object& addShockwave(Object& parent);
/// A one-shot puff at the feet, for a landing.
Object& addDustPuff(Object& parent);
/// A one-shot cloud that covers the moment when something the size of a person appears.
Object& addPoof(Object& parent);

// Movement.

/// Tyre smoke or dust from a single system; colour it with its `tint` and switch it with `setEmitting`.
Object& addWheelDust(Object& parent);
/// A jet along -Z from a single system, at full strength at its `style.rate` of 50.
Object& addNitroFlame(Object& parent);
/// Dust blown outward along the ground.
Object& addRotorWash(Object& parent);
/// A one-shot for something that falls into water.
Object& addSplash(Object& parent);
/// Foam left on the water by a boat or a swimmer.
Object& addWake(Object& parent);
/// A trail of vapour from a hand, a foot or a wing tip.
Object& addVapourTrail(Object& parent);
/// Streaks of air that rush up past someone who is falling.
Object& addFallingWind(Object& parent);
/// For a camera's child. Its children are the streaks, in a ring 10 m ahead of it: they lie outside the view while the
/// effect is at z = -8 and frame it at z = -4.
Object& addSpeedLines(Object& parent);
/// For tyre marks whose vertex alpha is their strength and whose texture x runs across the tyre.
MaterialPtr skidMarkMaterial();

// Signals. These stand on their origin.

/// A ring on the ground with rising sparkles, for under a pick-up.
Object& addPickupGlow(Object& parent, Color color = palette::kYellow);
/// A column of light that says "come here". Lengths are metres.
Object& addMarkerColumn(Object& parent, Color color = palette::kYellow, float radius = 1.2f, float height = 3);
/// The wall of the safe zone, one unit across and one high at scale 1.
Object& addZoneWall(Object& parent);
/// These three surround a standing person for as long as they are shown.
Object& addHealing(Object& parent);
Object& addShieldBubble(Object& parent);
Object& addEnergyRush(Object& parent);
/// A one-shot of stars, for something collected, bought or chosen.
Object& addSparkleBurst(Object& parent, Color color = palette::kYellow);
/// A one-shot of 3 s.
Object& addConfetti(Object& parent);
/// A ball of energy with a tail, for as long as it is shown.
Object& addEnergyBall(Object& parent, Color color = palette::kSky);
/// The thrown ball of magic: the ball, a stream of light that it leaves behind, and a flash where it leaves the hand.
Object& addMagicBolt(Object& parent, Color color);
/// The beam of magic, along +Z for `length` metres: a hot core ("Core") in a glow ("Glow"), light gathered at the
/// hand, and a flare with sparks ("Flare") at the far end, which whoever shortens the beam moves with its end.
Object& addMagicLaser(Object& parent, Color color, float length);
/// A spell cast on the ground round a point: waves running out over it, sparks thrown up and a column of light.
Object& addMagicStorm(Object& parent, Color color);

}  // namespace umber::content::effects
