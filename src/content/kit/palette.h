/*
 * Holds the shared colours as compile-time constants, each written as 0xRRGGBB. There is one
 * definition of each for the whole program, so changing a value recolours everything that uses the
 * name. The city's sources bring in the whole namespace with a using directive, so a new name here
 * can clash with one of theirs.
 */
#pragma once

#include "engine/math/color.h"

/// The colours that every model and map is made of. Vary one with `shaded` or `lerp` before adding another.
namespace umber::content::palette {

// Neutrals, from light to dark. Neither end is pure, so that light and shade still show on them.
inline constexpr Color kSnow = Color::hex(0xf4f2ec);
inline constexpr Color kCream = Color::hex(0xf1e3c3);
// From here down to kInk the greys lean to blue, with red the lowest channel and blue the highest,
// while kSnow and kCream lean the other way. A grey with equal channels would look warm among
// them.
inline constexpr Color kSilver = Color::hex(0xc5cbd2);
inline constexpr Color kSteel = Color::hex(0x8a95a3);
inline constexpr Color kSlate = Color::hex(0x566173);
inline constexpr Color kGunmetal = Color::hex(0x3a414d);
inline constexpr Color kCharcoal = Color::hex(0x2a2d35);
inline constexpr Color kInk = Color::hex(0x191b21);

// Paint and cloth.
inline constexpr Color kRed = Color::hex(0xdc3f36);
inline constexpr Color kMaroon = Color::hex(0x8e2b34);
inline constexpr Color kCoral = Color::hex(0xf0846a);
inline constexpr Color kOrange = Color::hex(0xf2852a);
inline constexpr Color kYellow = Color::hex(0xf9c631);
inline constexpr Color kGold = Color::hex(0xd9a636);
inline constexpr Color kLime = Color::hex(0xa4cf45);
inline constexpr Color kGreen = Color::hex(0x3aa35a);
inline constexpr Color kOlive = Color::hex(0x66733f);
inline constexpr Color kMint = Color::hex(0x9fd8bd);
inline constexpr Color kTeal = Color::hex(0x1fa3a3);
inline constexpr Color kSky = Color::hex(0x78bfea);
inline constexpr Color kBlue = Color::hex(0x2f74d0);
inline constexpr Color kDenim = Color::hex(0x41618f);
inline constexpr Color kNavy = Color::hex(0x22345c);
inline constexpr Color kPurple = Color::hex(0x7d4cc2);
inline constexpr Color kPink = Color::hex(0xee6ba3);
inline constexpr Color kKhaki = Color::hex(0xb9a574);
inline constexpr Color kBrown = Color::hex(0x6e4a32);

// Materials.
inline constexpr Color kAsphalt = Color::hex(0x7b7c84);
inline constexpr Color kConcrete = Color::hex(0xb8b5ae);
inline constexpr Color kPaving = Color::hex(0xd3c9b8);
inline constexpr Color kBrick = Color::hex(0xb45a42);
inline constexpr Color kTerracotta = Color::hex(0xcf6a3f);
inline constexpr Color kRust = Color::hex(0x9a5030);
inline constexpr Color kWood = Color::hex(0xb5834f);
inline constexpr Color kRubber = Color::hex(0x23252a);
inline constexpr Color kGlass = Color::hex(0x3f6c8f);
// Its red is already at the top of the range, 0xff, so in eight bits brightening can raise only
// green and blue, which washes out the warmth.
inline constexpr Color kLampLight = Color::hex(0xffe6a3);

// Nature.
inline constexpr Color kGrass = Color::hex(0x76b34a);
// Darker than kGrass in all three channels, which is what lets the suburb's bushes and trees in
// this colour show against its lawns.
inline constexpr Color kLeaf = Color::hex(0x55a044);
inline constexpr Color kPine = Color::hex(0x2f7550);
inline constexpr Color kBark = Color::hex(0x77553b);
inline constexpr Color kEarth = Color::hex(0xb08a5a);
inline constexpr Color kSand = Color::hex(0xecd9a0);
inline constexpr Color kRock = Color::hex(0x94908c);
inline constexpr Color kShallows = Color::hex(0x4fd0cf);
inline constexpr Color kSea = Color::hex(0x1f7fbd);

// People.
inline constexpr Color kSkinFair = Color::hex(0xf3c9a8);
inline constexpr Color kSkinTan = Color::hex(0xd9a074);
inline constexpr Color kSkinBrown = Color::hex(0xa86e48);
inline constexpr Color kSkinDark = Color::hex(0x6f452e);

}  // namespace umber::content::palette
