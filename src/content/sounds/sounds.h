#pragma once

#include <vector>

#include "engine/audio/audio_clip_ptr.h"

namespace umber::content {

/// Every sound of the game. They are mixed against each other, so a source's volume can stay at 1.
// clang-format off
enum class Sound {
    // Weapons and what they hit.
    PistolShot, RifleShot, SmgShot, HeavyRifleShot, SniperShot, MinigunShot, RocketLaunch, CannonShot, Laser,
    Reload, ReloadDone, DryFire, ShellDrop, WeaponDraw, Explosion, Ricochet, BulletHitFlesh, PlateBreak,
    // Bodies.
    Footstep, WaterStep, Jump, Land, Splash, Swing, Punch, Kick, RopeThrow, ParachuteOpen, BuildPiece,
    // Voices.
    ManHurt, WomanHurt, ManDeath, WomanDeath, CrowdScream, Shout, ZombieGroan, ZombieAttack, ZombieDeath, Bark, Neigh,
    Screech,
    // Vehicles.
    Horn, DoorOpen, DoorClose, GearShift, Brake, SmallCrash, BigCrash,
    // Loops. Engines are heard at a pitch of about 0.7 when idling and 2 at full revs.
    CarEngine, BikeEngine, BikeEngineHigh, HeavyEngine, BoatEngine, BicycleChain, Skid, Rolling, Nitro, Siren, Rotor,
    Aeroplane, Wind, Swimming, Fire, Breathing,
    // Screens, pick-ups and jingles.
    Click, Select, Toggle, Tick, Purchase, Coin, PickUp, PowerUp, LootBox, JumpPad, PhoneRing, CountdownBeep, Go,
    Reward, Victory, Defeat,
    // Music, all of it looping.
    MenuMusic, GameplayMusic, RaceMusic, ClubMusic, RadioSynthwave, RadioHipHop, RadioFunk,
    Count
};
// clang-format on

/// Costs nothing until the clip is heard. It can be asked for on any thread.
AudioClipPtr sound(Sound which);
/// All the takes of a sound, for components that pick one at random. Steps, blows, voices and clicks have several.
const std::vector<AudioClipPtr>& soundTakes(Sound which);

}  // namespace umber::content
