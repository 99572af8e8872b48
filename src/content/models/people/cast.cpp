/*
 * Turns fixed tables of looks into finished person models, one table for each kind of figure. The
 * public functions pass a table and a number to modelOf, which builds the model from its Look on
 * the first request and keeps it in a locked map, so later requests get a reference to the same
 * object. Names and dyes of heroes are read straight from constant tables and need no lock. A
 * number outside its table throws std::out_of_range from at().
 */
#include "content/models/people/cast.h"

#include <map>
#include <mutex>

namespace umber::content::cast {
namespace {

using namespace palette;
using enum Build;
using enum Mood;

constexpr Color kBlond = Color::hex(0xe2b95c);
constexpr Color kAuburn = Color::hex(0xa8431f);
constexpr Color kDarkHair = Color::hex(0x3a2a24);
// The two undead skin colours, used in kZombies alone.
constexpr Color kRotten = Color::hex(0x8fae78);
constexpr Color kAshen = Color::hex(0x9db3a8);

// Dyes are listed as skin, hair, eyes, top, shirt, trim, legs, shoes, gear and hat.
constexpr std::array<std::array<HeroSkin, kSkinsPerHero>, kHeroCount> kHeroSkins{{
    {{{"Street", {kSkinTan, kDarkHair, kGreen, kOrange, kSnow, kCharcoal, kDenim, kRed, kBrown}},
      {"Midnight", {kSkinTan, kSilver, kSky, kCharcoal, kSlate, kTeal, kGunmetal, kTeal, kInk}},
      {"Champion", {kSkinTan, kBlond, kBlue, kSnow, kInk, kGold, kMaroon, kGold, kCharcoal}}}},
    {{{"Scout", {kSkinFair, kAuburn, kGreen, kTeal, kSnow, kYellow, kGunmetal, kBrown, kBrown}},
      {"Neon", {kSkinFair, kPink, kPurple, kPurple, kInk, kLime, kCharcoal, kSnow, kNavy}},
      {"Arctic", {kSkinFair, kCream, kBlue, kSnow, kSky, kBlue, kSteel, kNavy, kNavy}}}},
    {{{"Ranger", {kSkinBrown, kInk, kBrown, kKhaki, kSnow, kOrange, kOlive, kBrown, kGunmetal, kRed}},
      {"Inferno", {kSkinBrown, kInk, kBrown, kRed, kSnow, kYellow, kCharcoal, kMaroon, kInk, kYellow}},
      {"Marine", {kSkinBrown, kSilver, kBrown, kSky, kSnow, kSnow, kNavy, kCharcoal, kBlue, kSnow}}}},
}};

// Same order as kHeroSkins and kHeroes, since one hero number indexes all three.
constexpr std::array<std::string_view, kHeroCount> kHeroNames{"Jax", "Nova", "Brick"};

// Each hero takes the dyes of skin 0, so editing that row of kHeroSkins changes the model and the
// listed skin together. A skin alters colours and never the shape, so its dyes must suit what is
// worn here: Brick's headband is why his rows go on to a tenth dye, the hat's, where the other two
// heroes stop at nine.
constexpr std::array<Look, kHeroCount> kHeroes{{
    {Man,
     Friendly,
     Hair::Quiff,
     Hat::None,
     Top::Jacket,
     Bottom::Cargo,
     Shoes::Trainers,
     {.gloves = true},
     kHeroSkins[0][0].dyes},
    {Woman,
     Friendly,
     Hair::Ponytail,
     Hat::None,
     Top::Jacket,
     Bottom::Trousers,
     Shoes::Boots,
     {.gloves = true, .kneePads = true},
     kHeroSkins[1][0].dyes},
    {Heavy,
     Stern,
     Hair::Cropped,
     Hat::Headband,
     Top::Tank,
     Bottom::Cargo,
     Shoes::Boots,
     {.beard = true, .vest = true, .belt = true, .gloves = true},
     kHeroSkins[2][0].dyes},
}};

constexpr Extras kCombatGear{.vest = true, .belt = true, .gloves = true, .kneePads = true};
// Adds the mask to kCombatGear, which is the one difference in shape between the two squads.
constexpr Extras kMaskedGear{.mask = true, .vest = true, .belt = true, .gloves = true, .kneePads = true};
// Indexed by Squad cast to int, so blue stays first and red second. The helmet keeps the hair from
// being made, but the hair dye still colours the brows.
constexpr std::array<Look, 2> kSoldiers{{
    {Man,
     Stern,
     Hair::Cropped,
     Hat::Helmet,
     Top::Shirt,
     Bottom::Cargo,
     Shoes::Boots,
     kCombatGear,
     {kSkinTan, kDarkHair, kBrown, kBlue, kSnow, kSky, kDenim, kCharcoal, kNavy, kBlue}},
    {Man,
     Stern,
     Hair::Cropped,
     Hat::Helmet,
     Top::Shirt,
     Bottom::Cargo,
     Shoes::Boots,
     kMaskedGear,
     {kSkinFair, kBrown, kSlate, kRed, kSnow, kOrange, kMaroon, kCharcoal, kCharcoal, kRed}},
}};

// Dyes go by position, so a row may stop early but cannot skip one. The man in the suit ends with
// the shoes at eight, the one with the backpack needs a ninth for gear, and the one in the cap has
// to name a gear dye to reach the tenth, the hat's. A row beyond the count in the header does not
// compile, so raise that first.
constexpr std::array<Look, kPedestrianCount> kPedestrians{{
    {Man,
     Friendly,
     Hair::Cropped,
     Hat::None,
     Top::Suit,
     Bottom::Trousers,
     Shoes::Plain,
     {},
     {kSkinFair, kBrown, kBlue, kSlate, kSnow, kRed, kSlate, kBrown}},
    {Woman,
     Friendly,
     Hair::Bob,
     Hat::None,
     Top::Tank,
     Bottom::Skirt,
     Shoes::Plain,
     {},
     {kSkinFair, kBlond, kBlue, kCoral, kSnow, kSnow, kCream, kRed}},
    {Man,
     Friendly,
     Hair::Cropped,
     Hat::Cap,
     Top::Hoodie,
     Bottom::Trousers,
     Shoes::Trainers,
     {},
     {kSkinBrown, kInk, kBrown, kGreen, kSnow, kSnow, kGunmetal, kYellow, kGunmetal, kNavy}},
    {Woman,
     Friendly,
     Hair::Afro,
     Hat::None,
     Top::Tee,
     Bottom::Trousers,
     Shoes::Trainers,
     {},
     {kSkinDark, kInk, kBrown, kYellow, kSnow, kSnow, kDenim, kPink}},
    {Heavy,
     Friendly,
     Hair::Cropped,
     Hat::Brimmed,
     Top::Shirt,
     Bottom::Shorts,
     Shoes::Plain,
     {.sunglasses = true},
     {kSkinFair, kSilver, kBlue, kPink, kSnow, kBrown, kKhaki, kBrown, kBrown, kCream}},
    {Woman,
     Friendly,
     Hair::Bun,
     Hat::None,
     Top::Suit,
     Bottom::Skirt,
     Shoes::Plain,
     {},
     {kSkinTan, kDarkHair, kBrown, kPurple, kSnow, kSnow, kCharcoal, kInk}},
    {Man,
     Friendly,
     Hair::Spiky,
     Hat::None,
     Top::Tee,
     Bottom::Shorts,
     Shoes::Trainers,
     {.backpack = true},
     {kSkinFair, kAuburn, kGreen, kSnow, kSnow, kBlue, kOlive, kBlue, kOrange}},
    {Man,
     Friendly,
     Hair::Bald,
     Hat::None,
     Top::Shirt,
     Bottom::Trousers,
     Shoes::Plain,
     {.beard = true, .belt = true},
     {kSkinDark, kSilver, kBrown, kMint, kSnow, kSnow, kBrown, kCharcoal, kCharcoal}},
}};

// Both rows share all dyes but skin and hair, which keeps the uniform alike on either build.
constexpr std::array<Look, kPoliceCount> kPolice{{
    {Man,
     Stern,
     Hair::Cropped,
     Hat::PeakedCap,
     Top::Shirt,
     Bottom::Trousers,
     Shoes::Plain,
     {.sunglasses = true, .badge = true, .belt = true},
     {kSkinTan, kDarkHair, kBrown, kSky, kSnow, kNavy, kNavy, kInk, kInk, kNavy}},
    {Woman,
     Stern,
     Hair::Ponytail,
     Hat::PeakedCap,
     Top::Shirt,
     Bottom::Trousers,
     Shoes::Boots,
     {.badge = true, .belt = true},
     {kSkinBrown, kInk, kBrown, kSky, kSnow, kNavy, kNavy, kInk, kInk, kNavy}},
}};

// Purple marks each row, though in different places: trim and gear, then top and shoes, then trim
// and hat.
constexpr std::array<Look, kGangsterCount> kGangsters{{
    {Heavy,
     Stern,
     Hair::Bald,
     Hat::None,
     Top::Tank,
     Bottom::Cargo,
     Shoes::Boots,
     {.beard = true, .sunglasses = true, .chain = true, .belt = true},
     {kSkinFair, kDarkHair, kBrown, kSnow, kSnow, kPurple, kCharcoal, kBrown, kPurple}},
    {Man,
     Stern,
     Hair::Cropped,
     Hat::BackwardCap,
     Top::Hoodie,
     Bottom::Trousers,
     Shoes::Trainers,
     {.mask = true},
     {kSkinTan, kInk, kBrown, kPurple, kSnow, kCharcoal, kGunmetal, kPurple, kInk, kInk}},
    {Man,
     Stern,
     Hair::Cropped,
     Hat::Beanie,
     Top::Jacket,
     Bottom::Trousers,
     Shoes::Boots,
     {.chain = true, .gloves = true},
     {kSkinBrown, kInk, kBrown, kCharcoal, kSteel, kPurple, kDenim, kInk, kInk, kPurple}},
}};

// An undead eye is filled with the eye dye alone, without white or pupil, so that dye has to stand
// out against the skin by itself.
constexpr std::array<Look, kZombieCount> kZombies{{
    {Man,
     Undead,
     Hair::Spiky,
     Hat::None,
     Top::Rags,
     Bottom::Rags,
     Shoes::Plain,
     {},
     {kRotten, kCharcoal, kYellow, kSteel, kSnow, kSnow, kBrown, kCharcoal}},
    {Woman,
     Undead,
     Hair::Bob,
     Hat::None,
     Top::Rags,
     Bottom::Skirt,
     Shoes::Plain,
     {},
     {kAshen, kInk, kCream, kKhaki, kSnow, kSnow, kMaroon, kBrown}},
    {Heavy,
     Undead,
     Hair::Bald,
     Hat::None,
     Top::Rags,
     Bottom::Rags,
     Shoes::Boots,
     {},
     {kRotten, kCharcoal, kOrange, kConcrete, kSnow, kSnow, kDenim, kBrown}},
    {Man,
     Undead,
     Hair::Cropped,
     Hat::None,
     Top::Suit,
     Bottom::Rags,
     Shoes::Plain,
     {},
     {kAshen, kSlate, kYellow, kBrown, kConcrete, kMaroon, kGunmetal, kInk}},
}};

// Each table length makes its own instance of this function, with its own mutex and map, and
// tables of equal length share one: kHeroes with kGangsters at three rows, kSoldiers with kPolice
// at two. The key is therefore the address of the Look and not the number, or gangster 0 could
// come back as hero 0.
template <std::size_t kCount>
const PersonModel& modelOf(const std::array<Look, kCount>& looks, int number) {
    static std::mutex mutex;
    static std::map<const Look*, PersonModel> models;
    // Held while a model is built too, so a second thread that asks for the same figure waits and
    // then finds it in the map.
    const std::scoped_lock lock(mutex);
    // A bad number throws before the map is touched. The model is built only if its key is absent.
    // Map nodes stay where they are when others are added, so the reference remains good after the
    // lock is released, as long as nothing is ever erased.
    return models.try_emplace(&looks.at(number), looks.at(number)).first->second;
}

}  // namespace

const PersonModel& hero(int number) {
    return modelOf(kHeroes, number);
}

std::string_view heroName(int number) {
    return kHeroNames.at(number);
}

const HeroSkin& heroSkin(int number, int skin) {
    return kHeroSkins.at(number).at(skin);
}

// Works on a copy, so the new material leaves the cached model from hero() with its own. A bad
// hero number throws at once, a bad skin number only after the hero has been built.
PersonModel heroIn(int number, int skin) {
    PersonModel model = hero(number);
    model.material = makeMaterial({.texture = skinTexture(heroSkin(number, skin).dyes)});
    return model;
}

const PersonModel& soldier(Squad squad) {
    return modelOf(kSoldiers, int(squad));
}

const PersonModel& pedestrian(int number) {
    return modelOf(kPedestrians, number);
}

const PersonModel& police(int number) {
    return modelOf(kPolice, number);
}

const PersonModel& gangster(int number) {
    return modelOf(kGangsters, number);
}

const PersonModel& zombie(int number) {
    return modelOf(kZombies, number);
}

}  // namespace umber::content::cast
