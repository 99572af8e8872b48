/*
 * Builds the sounds of weapons, hits and gear by layering short voices on a Track, and lists them
 * in one constant table. Layers start at times in seconds from the beginning of the sound, and
 * many values pass through t.vary(), so two runs of a recipe can differ. shoot() and blow() are
 * shared bodies, which table rows call through small lambdas holding the numbers for one weapon or
 * hit. combatRecipes() is the way out, since the rest sits in an unnamed namespace.
 */
#include "content/sounds/recipes.h"

namespace umber::content {
namespace {

using namespace layers;

// The four numbers from which shoot() derives its layers, so a new weapon needs a new set and no
// new function.
struct Gun {
    float crack;  ///< Hz of the snap at the muzzle.
    float body;   ///< Hz of the blow that is felt.
    float blast;  ///< Seconds.
    float tail;   ///< Seconds for which the street answers.
};

void shoot(Track& t, const Gun& gun) {
    t.add(hiss(0, t.vary(gun.crack), 0.05f, 1.4f));
    t.add(rumble(0, {gun.crack * 2, t.vary(gun.body * 5), gun.blast * 0.5f}, gun.blast, 1.1f));
    t.add(thump(0, t.vary(gun.body, 0.05f), gun.blast * 0.8f, 1.1f));
    t.overdrive(2.2f);
    t.add(rumble(0.02f, {1400, 260, gun.tail}, gun.tail, 0.22f));
    clack(t, gun.blast * 0.3f, gun.crack * 0.5f, 0.1f);
    t.reverb(gun.tail, 0.3f);
}

void rocketLaunch(Track& t) {
    t.add(thump(0, 55, 0.4f));
    t.add(rumble(0, {5000, 500, 0.15f}, 0.3f));
    t.overdrive(2);
    t.add(whoosh(0.02f, {2600, 500, 1.1f}, 1.3f, 0.8f));
    t.reverb(0.9f, 0.3f);
}

void explosion(Track& t) {
    t.add(thump(0, t.vary(40), 1.1f, 1.2f));
    t.add(rumble(0, {6000, t.vary(240), 0.45f}, 1.8f, 1.6f));
    // Nine smaller bursts at random moments break up the one smooth roar, so the blast rolls on
    // unevenly.
    for (int i = 0; i < 9; ++i) t.add(rumble(t.random().range(0.05f, 0.8f), {1500, 200, 0.2f}, 0.5f, 0.3f));
    t.overdrive(2.2f);
    debris(t, 14, 1.5f, 1700, 0.03f);
    t.reverb(1.6f, 0.4f);
}

void laser(Track& t) {
    t.add({.wave = Wave::Saw, .pitch = {2600, 240, 0.2f}, .decay = 0.35f, .filter = Filter::LowPass, .cutoff = 4500});
    t.add({.pitch = {1900, 160, 0.25f}, .decay = 0.35f, .bellRatio = 0.5f});
    t.echo(0.07f, 0.3f);
}

// Two clacks frame a pair of swishes, one falling and one rising, and two more close the action.
// The last starts at 1.26 s, close to the 1.45 in the table row, so moving it later means looking
// at that number too.
void reload(Track& t) {
    clack(t, 0.02f, 1500, 0.7f);
    t.add(whoosh(0.08f, {2600, 1300, 0.2f}, 0.25f, 0.25f));
    t.add(whoosh(0.55f, {1200, 2400, 0.2f}, 0.25f, 0.25f));
    clack(t, 0.72f, 850);
    clack(t, 1.1f, 1300, 0.7f);
    clack(t, 1.26f, 1050);
}

void rackSlide(Track& t) {
    clack(t, 0, 1350, 0.7f);
    t.add(whoosh(0.02f, {1800, 3200, 0.1f}, 0.14f, 0.3f));
    clack(t, 0.14f, 1000);
}

void weaponDraw(Track& t) {
    t.add(whoosh(0, {700, 2000, 0.2f}, 0.3f, 0.5f));
    clack(t, 0.2f, 1150, 0.8f);
}

void shellDrop(Track& t) {
    // One pitch is drawn for the shell and the bounces stray only slightly from it, so they sound
    // like the same piece of metal.
    const float pitch = t.vary(3900);
    // The gaps shrink from 0.12 s to 0.08 s and 0.05 s like a settling bounce, while the last
    // argument falls through 1, 0.64, 0.4 and 0.25. It would turn negative for a bounce later than
    // a third of a second.
    for (float at : {0.f, 0.12f, 0.2f, 0.25f}) t.add(clang(at, t.vary(pitch, 0.03f), 0.13f, 1 - at * 3));
}

void ricochet(Track& t) {
    t.add(hiss(0, 3000, 0.05f));
    t.add(rumble(0, 900, 0.1f));
    t.add({.pitch = {t.vary(3600, 0.2f), 1300, 0.4f},
           .attack = 0.015f,
           .decay = 0.4f,
           .gain = 0.22f,
           .vibrato = {70, 0.03f}});
}

void plateBreak(Track& t) {
    t.add(hiss(0, 4200, 0.16f));
    debris(t, 22, 0.45f, 3300, 0.35f);
}

// The weight is the length of the thump in seconds, and the pitch also places the slap 15 times
// higher. A punch of 100 and 0.16 gets a slap near 1500 Hz and a rumble of 0.128 s.
void blow(Track& t, float pitch, float weight) {
    t.add(thump(0, t.vary(pitch), weight));
    t.add(hiss(0, t.vary(pitch * 15, 0.2f), 0.06f, 0.9f));
    t.add(rumble(0.005f, {2200, 400, 0.06f}, weight * 0.8f, 0.7f));
    t.overdrive(2);
}

void ropeThrow(Track& t) {
    Voice line = whoosh(0, {900, 3800, 0.3f}, 0.55f);
    // The whoosh() helper takes no tremolo, so the voice is kept in a variable and given its
    // flutter before it is added.
    line.tremolo = {34, 0.7f};
    t.add(line);
}

void parachuteOpen(Track& t) {
    Voice cloth = whoosh(0, {1800, 600, 0.6f}, 0.9f, 0.6f);
    cloth.tremolo = {21, 0.8f};
    t.add(cloth);
    // The canopy filling: rumble and thump share the start 0.36 s, inside the flutter of the
    // cloth, and must move together to stay one jolt.
    t.add(rumble(0.36f, {1800, 200, 0.15f}, 0.5f, 1.5f));
    t.add(thump(0.36f, 60, 0.3f, 0.7f));
}

void buildPiece(Track& t) {
    for (float at : {0.f, 0.1f}) {
        t.add(thump(at, t.vary(170), 0.14f));
        t.add(hiss(at, t.vary(800), 0.08f));
    }
}

constexpr SoundRecipe kRecipes[] = {
    {Sound::PistolShot, "pistol shot", 0.6f, kLoud,
     [](Track& t) {
         shoot(t, {2900, 135, 0.15f, 0.5f});
     },
     2},
    {Sound::RifleShot, "rifle shot", 0.7f, kLoud,
     [](Track& t) {
         shoot(t, {2100, 92, 0.2f, 0.65f});
     },
     3},
    {Sound::SmgShot, "smg shot", 0.4f, kLoud - 2,
     [](Track& t) {
         shoot(t, {3800, 170, 0.1f, 0.35f});
     },
     2},
    {Sound::HeavyRifleShot, "heavy rifle shot", 0.9f, kLoud,
     [](Track& t) {
         shoot(t, {1400, 70, 0.3f, 0.8f});
     },
     2},
    {Sound::SniperShot, "sniper shot", 1.6f, kLoud,
     [](Track& t) {
         shoot(t, {3300, 56, 0.45f, 1.7f});
     }},
    {Sound::MinigunShot, "minigun shot", 0.3f, kLoud - 2,
     [](Track& t) {
         shoot(t, {1650, 78, 0.11f, 0.28f});
     },
     3},
    {Sound::CannonShot, "cannon shot", 1.8f, kLoud,
     [](Track& t) {
         // The lowest crack and body and the longest blast and tail of the table: the thump lasts
         // 0.64 s and the clack waits until 0.24 s.
         shoot(t, {900, 42, 0.8f, 1.8f});
     }},
    {Sound::RocketLaunch, "rocket launch", 1.4f, kLoud, rocketLaunch},
    {Sound::Laser, "laser", 0.45f, kNormal, laser},
    {Sound::Reload, "reload", 1.45f, kSoft, reload},
    {Sound::ReloadDone, "reload done", 0.28f, kSoft, rackSlide},
    {Sound::DryFire, "dry fire", 0.1f, kFaint, [](Track& t) { clack(t, 0, 1900); }},
    {Sound::ShellDrop, "shell drop", 0.42f, kFaint, shellDrop, 2},
    {Sound::WeaponDraw, "weapon draw", 0.35f, kSoft, weaponDraw},
    {Sound::Explosion, "explosion", 2.4f, kLoud + 2, explosion, 3},
    {Sound::Ricochet, "ricochet", 0.42f, kSoft, ricochet, 3},
    {Sound::BulletHitFlesh, "bullet hit", 0.15f, kSoft, [](Track& t) { blow(t, 150, 0.09f); }, 3},
    {Sound::PlateBreak, "plate break", 0.65f, kNormal, plateBreak, 2},
    {Sound::Swing, "swing", 0.3f, kSoft,
     [](Track& t) {
         t.add(whoosh(0, {t.vary(1700), 450, 0.25f}, 0.3f));
     },
     3},
    {Sound::Punch, "punch", 0.22f, kNormal + 2, [](Track& t) { blow(t, 100, 0.16f); }, 3},
    {Sound::Kick, "kick", 0.32f, kNormal + 3, [](Track& t) { blow(t, 68, 0.26f); }, 3},
    {Sound::RopeThrow, "rope throw", 0.55f, kSoft, ropeThrow},
    {Sound::ParachuteOpen, "parachute open", 1, kNormal, parachuteOpen},
    {Sound::BuildPiece, "build piece", 0.3f, kNormal, buildPiece},
};

}  // namespace

// The table is constexpr at namespace scope, so the returned span stays valid for the whole run.
std::span<const SoundRecipe> combatRecipes() {
    return kRecipes;
}

}  // namespace umber::content
