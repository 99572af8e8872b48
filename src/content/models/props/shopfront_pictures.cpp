/*
 * Paints the ground-floor pictures in metres on a front 10 wide and 4.2 high. A table row, found
 * by casting the enum value to an index, supplies the colours, the wording and what stands in the
 * windows. Painting runs from back to front: the wall, two windows, the door between them, then
 * the name board, so later shapes cover earlier ones. A row with an empty name gives a plain
 * entrance without a board.
 */
#include "content/kit/noise.h"
#include "content/kit/palette.h"
#include "content/models/props/scenery_atlas.h"

namespace umber::content::atlas {
namespace {

using namespace palette;

enum class Display { Shelves, Tables, Emblems, Blinds };

// The icon serves both the name board and the `Emblems` windows. `ink` is what is drawn on top of
// `brand`.
struct Shop {
    std::string_view name, icon;
    Color brand, ink;
    Display display;
};

// Rows follow the order of `Shopfront`, since they are looked up by its numeric value. A shop
// moved there has to move here too.
constexpr Shop kShops[kShopfrontCount] = {
    {"PRONTO PIZZA", "pizza", kRed, kSnow, Display::Tables},
    {"GUNS & AMMO", "target", kOlive, kYellow, Display::Emblems},
    {"IRON GYM", "dumbbell", kGunmetal, kOrange, Display::Emblems},
    {"CLUB NEON", "music-note", Color::hex(0x3a2266), kPink, Display::Emblems},
    {"APEX MOTORS", "car", kNavy, kSnow, Display::Emblems},
    {"", "", Color::hex(0x3f6f60), kSnow, Display::Blinds},
    {"", "", kSlate, kSnow, Display::Blinds},
    {"CORNER CAFE", "coffee", kBrown, kCream, Display::Tables},
    {"BELLA BAKERY", "cake", kCoral, kSnow, Display::Shelves},
    {"PHARMACY", "hospital", kGreen, kSnow, Display::Shelves},
    {"OWL BOOKS", "book-open-variant", kDenim, kCream, Display::Shelves},
    {"FRESH MARKET", "food-apple", kOrange, kSnow, Display::Shelves},
    {"NOODLE BAR", "bowl", kMaroon, kYellow, Display::Tables},
    {"SHARP CUTS", "content-cut", kBlue, kSnow, Display::Emblems},
    {"PETAL & STEM", "flower", kTeal, kSnow, Display::Shelves},
    {"THREADS", "tshirt-crew", kPurple, kSnow, Display::Emblems},
};

// The second emblem in a window picks from the first four only, so their order matters as well.
constexpr Color kGoods[] = {kRed, kYellow, kSky, kLime, kSnow, kOrange, kPink};
constexpr float kGlow = 0.45f;  ///< Low enough that what is in the window still shows at dusk.

void paintShelves(Painter& window, std::uint32_t seed) {
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.2f + shelf * 0.62f;
        window.rect({{0.15f, y - 0.07f}, {3.25f, y}}, kWood);
        // Halving `i` gives neighbours the same colour and height, so goods stand in pairs with
        // the ninth alone. The hash has to stay below 1, or the index would run past `kGoods`.
        for (int i = 0; i < 9; ++i) {
            const Vec2 corner(0.25f + i * 0.33f, y);
            const Color color = kGoods[int(noise::hash(i / 2, shelf, seed) * std::size(kGoods))];
            window.roundedRect({corner, corner + Vec2(0.25f, 0.24f + 0.2f * noise::hash(i / 2, shelf, seed + 1))},
                               0.05f, color.shaded(0.9f));
        }
    }
}

void paintTables(Painter& window) {
    for (const float x : {0.9f, 2.5f}) {
        window.glow({x, 1.5f}, 0.8f, kLampLight.withAlpha(0.55f)).line({x, 1.8f}, {x, 2.4f}, 0.03f, kInk);
        window.polygon({{x - 0.22f, 1.6f}, {x + 0.22f, 1.6f}, {x, 1.85f}}, kYellow);
        window.rect({{x - 0.42f, 0.42f}, {x + 0.42f, 0.52f}}, kSnow).rect({{x - 0.04f, 0}, {x + 0.04f, 0.42f}}, kInk);
        for (const float side : {-0.6f, 0.6f}) window.line({x + side, 0}, {x + side * 1.08f, 0.7f}, 0.09f, kWood);
    }
}

// Works in the window's own metres, 3.4 by 2.35, with the origin at its lower corner.
void paintDisplay(Painter window, const Shop& shop, std::uint32_t seed) {
    const Color room = shop.display == Display::Tables ? kBrown : lerp(kGlass, shop.brand, 0.2f);
    window.gradient(window.area(), room.shaded(0.6f), room.shaded(1.1f));
    if (shop.display == Display::Shelves) paintShelves(window, seed);
    if (shop.display == Display::Tables) paintTables(window);
    if (shop.display == Display::Emblems) {
        // The emblem at 0.9 takes the ink colour and the one at 2.5 a colour chosen by the seed. A
        // seed of 14 gives 14 % 4 = 2, which is `kSky`.
        for (const float x : {0.9f, 2.5f})
            window.glow({x, 1.1f}, 1, kLampLight.withAlpha(0.35f))
                .rect({{x - 0.55f, 0}, {x + 0.55f, 0.35f}}, kSilver)
                .icon(shop.icon, {x, 1.05f}, 1.3f, x < 1 ? shop.ink : kGoods[seed % 4]);
    }
    if (shop.display == Display::Blinds) {
        for (float y = 1.5f; y < 2.4f; y += 0.14f) window.rect({{0, y}, {3.4f, y + 0.09f}}, kCream.withAlpha(0.7f));
    }
    // The pale slanting streak comes last because it is a reflection on the glass, in front of the
    // goods.
    window.polygon({{0.3f, 0}, {0.9f, 0}, {2.3f, 2.4f}, {1.7f, 2.4f}}, kWhite.withAlpha(0.1f));
}

// Centred on x = 5, in the gap between the two windows, whose surrounds end at 3.83 and begin
// again at 6.17.
void paintDoor(Painter& front, Color frame) {
    front.rect({{4.1f, 0}, {5.9f, 2.95f}}, frame);
    for (const float x : {4.22f, 5.05f}) front.glazing(0.7f).gradient({{x, 0.35f}, {x + 0.73f, 2.3f}}, kNavy, kGlass);
    front.glazing(0.7f).rect({{4.22f, 2.45f}, {5.78f, 2.85f}}, kGlass);
    for (const float x : {4.86f, 5.14f}) front.line({x, 0.95f}, {x, 1.35f}, 0.05f, kSnow);
}

}  // namespace

// Lets modelled awnings and canopies match the colour of the painted board.
Color brandColor(Shopfront shop) {
    return kShops[int(shop)].brand;
}

void paintShopfront(Painter front, Shopfront kind) {
    const Shop& shop = kShops[int(kind)];
    const bool plain = shop.name.empty();
    front.fill(plain ? kPaving : shop.brand.shaded(0.85f))
        .rect({{0, 0}, {kShopSize.x, 0.16f}}, kBlack.withAlpha(0.25f));
    if (plain) {
        for (float y = 0.55f; y < kShopSize.y; y += 0.55f)
            front.rect({{0, y}, {kShopSize.x, y + 0.04f}}, kBlack.withAlpha(0.15f));
    }
    for (const float x : {0.35f, 6.25f}) {
        const Rect window{{x, 0.55f}, {x + 3.4f, 2.9f}};
        front.rect(window.grown(0.08f), plain ? shop.brand : kCream);
        // The seed differs for each window: `int(x)` is 0 or 6, and steps of 7 between shops leave
        // room for both. Shop 8 uses 56 and 62.
        paintDisplay(front.part(window, window.size()).glazing(kGlow), shop, int(kind) * 7 + int(x));
        if (plain) front.rect({{x + 1.66f, 0.55f}, {x + 1.74f, 2.9f}}, shop.brand);
    }
    paintDoor(front, plain ? shop.brand : kCream);
    if (plain) return;
    // The board starts above the door and window surrounds. The text stays between 1.8 and 8.2 to
    // leave its ends to the icons.
    const Rect board{{0.2f, 3.16f}, {9.8f, 4.12f}};
    front.rect(board, shop.brand)
        .frame(board, 0.04f, shop.ink)
        .text(shop.name, {{1.8f, 3.33f}, {8.2f, 3.95f}}, shop.ink);
    for (const float x : {1.1f, 8.9f}) front.icon(shop.icon, {x, 3.64f}, 0.76f, shop.ink);
}

}  // namespace umber::content::atlas
