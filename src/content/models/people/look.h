#pragma once

#include "content/kit/palette.h"

namespace umber::content {

/// The colours of a person. They reach the mesh through a tiny texture, so swapping that texture re-dresses the model.
struct Dyes {
    Color skin = palette::kSkinTan;
    Color hair = palette::kBrown;
    Color eyes = palette::kBrown;
    Color top = palette::kBlue;
    Color shirt = palette::kSnow;  ///< What shows under an open top.
    Color trim = palette::kSnow;   ///< Stripes, cuffs, ties and masks.
    Color legs = palette::kDenim;
    Color shoes = palette::kCharcoal;
    Color gear = palette::kGunmetal;  ///< Belts, vests, packs, pads and gloves.
    Color hat = palette::kRed;
};

enum class Build { Man, Woman, Heavy };
enum class Hair { Bald, Cropped, Quiff, Spiky, Afro, Bob, Ponytail, Bun };
enum class Hat { None, Cap, BackwardCap, Beanie, Helmet, PeakedCap, Brimmed, Headband };
enum class Top { Tank, Tee, Shirt, Jacket, Hoodie, Suit, Rags };
enum class Bottom { Trousers, Cargo, Shorts, Skirt, Rags };
enum class Shoes { Trainers, Boots, Plain };
enum class Mood { Friendly, Stern, Undead };

struct Extras {
    bool beard = false, sunglasses = false, mask = false, chain = false, badge = false;
    bool vest = false, backpack = false, belt = false, gloves = false, kneePads = false;
};

/// Everything that tells one person from another.
struct Look {
    Build build = Build::Man;
    Mood mood = Mood::Friendly;
    Hair hair = Hair::Cropped;
    Hat hat = Hat::None;
    Top top = Top::Tee;
    Bottom bottom = Bottom::Trousers;
    Shoes shoes = Shoes::Trainers;
    Extras extras;
    Dyes dyes;
};

}  // namespace umber::content
