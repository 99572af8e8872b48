/*
 * Paints panels, signs, adverts, facades and shopfronts into one image and tells where each
 * picture lies in it. A Shelf gives the cells for one kind of picture; paintAtlas draws through it
 * and the `region` overloads read texture coordinates from it, so the two agree as long as both
 * use the same shelf. The enum value is the cell index throughout. sceneryMaterial wraps the image
 * in a material that its callers share.
 */
#include "content/models/props/scenery_atlas.h"

#include <future>

#include "content/kit/noise.h"
#include "content/kit/palette.h"

namespace umber::content {
namespace {

using namespace palette;

/// A band of equal cells across the atlas.
struct Shelf {
    int bottom, height, columns;
    int gutter;  ///< Pixels round each cell that keep its neighbours out of the smaller copies.

    // Cells fill a row and then go on in the next one, `height` further on. On kSigns, index 5 is
    // column 1 of row 1, so its y starts at 256 + 64 = 320.
    Rect cell(int index) const {
        const Vec2 size(atlas::kSize / columns, height);
        const Vec2 corner = Vec2(index % columns, index / columns) * size + Vec2(0, bottom);
        return {corner, corner + size};
    }
    // Leaves the gutter out, so a mesh shows just the picture itself.
    Rect uv(int index) const {
        const Rect inner = cell(index).grown(float(-gutter));
        return {inner.min / float(atlas::kSize), inner.max / float(atlas::kSize)};
    }
    /// Paints a cell in its own units, and smears its edges over the gutter.
    void paint(Image& image, int index, Vec2 size, const std::function<void(Painter)>& picture) const {
        // The picture goes into the inner rectangle, then each pixel of the cell copies the
        // nearest inner one. With a gutter of 8, the outer 8 pixels on a side repeat the ninth.
        // The maximum is exclusive, hence the -1. Inner pixels copy themselves, so the order of
        // the loop doesn't matter.
        const Rect outer = cell(index), inner = outer.grown(float(-gutter));
        picture(Painter(image).part(inner, size));
        for (int y = int(outer.min.y); y < outer.max.y; ++y) {
            for (int x = int(outer.min.x); x < outer.max.x; ++x) {
                const IVec2 source = glm::clamp(IVec2(x, y), IVec2(inner.min), IVec2(inner.max) - 1);
                image.at(x, y) = image.at(source.x, source.y);
            }
        }
    }
};

// The shelves are stacked by hand, each starting where the rows before it end. Signs have two rows
// of 64 from 256 to 384, and facades two rows of 336 from 544 to 1216, which is room for 12. One
// more row means moving the shelves after it.
constexpr Shelf kPanels{0, 256, 8, 8}, kSigns{256, 64, 4, 3}, kAdverts{384, 160, 6, 4}, kFacades{544, 336, 6, 9},
    kShops{1216, 208, 4, 4};

// Only darkens what is already there, so the ground colour has to be painted first. The second,
// narrower strip falls on the start of the first and makes that edge the darkest.
void paintRibs(Painter& p, Rect area, int count) {
    const float pitch = area.size().x / count;
    for (int i = 0; i < count; ++i) {
        const float x = area.min.x + i * pitch;
        p.rect({{x + pitch * 0.5f, area.min.y}, {x + pitch * 0.85f, area.max.y}}, kBlack.withAlpha(0.1f));
        p.rect({{x + pitch * 0.5f, area.min.y}, {x + pitch * 0.62f, area.max.y}}, kBlack.withAlpha(0.14f));
    }
}

void paintCrate(Painter& p) {
    for (int i = 0; i < 5; ++i)
        p.rect({{0, i * 0.2f}, {1, i * 0.2f + 0.2f}}, kBlack.withAlpha(0.14f + 0.08f * noise::hash(i, 0)))
            .rect({{0, i * 0.2f}, {1, i * 0.2f + 0.012f}}, kBlack.withAlpha(0.4f));
    // Each wide steel shape is followed by a narrower pale one, which leaves a thin steel outline.
    // The frame comes after the brace to cover its ends.
    p.line({0.1f, 0.1f}, {0.9f, 0.9f}, 0.16f, kSteel).line({0.1f, 0.1f}, {0.9f, 0.9f}, 0.13f, kSnow);
    p.frame(p.area(), 0.135f, kSteel).frame(p.area(), 0.12f, kSnow).grain(0.06f, 0.03f);
    for (const float x : {0.06f, 0.94f}) p.circle({x, 0.06f}, 0.015f, kSlate).circle({x, 0.94f}, 0.015f, kSlate);
}

void paintContainer(Painter& p, bool doors) {
    p.fill(kWhite.shaded(0.92f));
    if (doors) {
        for (const float y : {0.2f, 0.45f, 0.7f}) p.rect({{0.08f, y}, {0.92f, y + 0.1f}}, kBlack.withAlpha(0.14f));
        for (const float x : {0.2f, 0.39f, 0.61f, 0.8f})
            p.line({x, 0.04f}, {x, 0.96f}, 0.022f, kWhite).line({x, 0.36f}, {x + 0.07f, 0.36f}, 0.02f, kSlate);
        p.line({0.5f, 0}, {0.5f, 1}, 0.015f, kGunmetal);
    } else {
        paintRibs(p, p.area(), 20);
        // Units 2.35 wide to 1 high keep the lettering and the star in shape on a side of that
        // proportion, although the panel itself is painted in a 1 by 1 square.
        p.part(p.area(), {2.35f, 1})
            .text("NORTHSTAR", {{0.9f, 0.52f}, {2.1f, 0.8f}}, kBlack.withAlpha(0.45f))
            .icon("star", {0.6f, 0.66f}, 0.4f, kBlack.withAlpha(0.45f));
    }
    p.frame(p.area(), doors ? 0.05f : 0.03f, kSilver.shaded(0.9f)).grain(0.2f, 0.04f);
}

// Both kinds share the boards, so a door and a window line up side by side. The door returns
// early, before the window is drawn.
void paintCottageBay(Painter& p, bool door) {
    for (int i = 0; i < 12; ++i) p.rect({{0, i / 12.f}, {1, i / 12.f + 0.01f}}, kBlack.withAlpha(0.13f));
    if (door) {
        p.rect({{0.28f, 0}, {0.72f, 0.78f}}, kWhite).rect({{0.32f, 0}, {0.68f, 0.74f}}, kMaroon);
        p.frame({{0.37f, 0.08f}, {0.63f, 0.36f}}, 0.012f, kBlack.withAlpha(0.3f))
            .circle({0.645f, 0.38f}, 0.015f, kYellow);
        p.glazing().rect({{0.38f, 0.46f}, {0.62f, 0.68f}}, kGlass);
        return;
    }
    // The white frame covers the middle of the slate, which leaves a strip 0.11 wide on either
    // side as shutters. The bars come after the glass, or it would hide them.
    p.rect({{0.19f, 0.35f}, {0.81f, 0.77f}}, kSlate).rect({{0.3f, 0.33f}, {0.7f, 0.79f}}, kWhite);
    p.glazing().gradient({{0.33f, 0.36f}, {0.67f, 0.76f}}, kNavy, kSky.shaded(0.8f));
    p.rect({{0.49f, 0.36f}, {0.51f, 0.76f}}, kWhite).rect({{0.33f, 0.55f}, {0.67f, 0.57f}}, kWhite);
    p.rect({{0.27f, 0.29f}, {0.73f, 0.33f}}, kBlack.withAlpha(0.25f));
}

void paintPanel(Painter p, Panel panel) {
    switch (panel) {
        case Panel::Plain: p.glazing().rect({{0.5f, 0.25f}, {1, 0.75f}}, kWhite); return;
        case Panel::Crate: return paintCrate(p);
        case Panel::ContainerSide: return paintContainer(p, false);
        case Panel::ContainerDoors: return paintContainer(p, true);
        case Panel::CottageWindow: return paintCottageBay(p, false);
        case Panel::CottageDoor: return paintCottageBay(p, true);
        case Panel::Cladding: return paintRibs(p, p.area(), 16);
        case Panel::RollerDoor:
            paintRibs(p, p.area(), 16);
            p.rect({{0.14f, 0}, {0.86f, 0.8f}}, kWhite).rect({{0.17f, 0}, {0.83f, 0.77f}}, kSteel);
            // Thirteen grooves, the last from 0.715 to 0.725, stay below the top of the door at
            // 0.77.
            for (int i = 1; i < 14; ++i) p.rect({{0.17f, i * 0.055f}, {0.83f, i * 0.055f + 0.01f}}, kSlate);
    }
}

// Shared by signs and adverts; paintSign does not use `line`.
struct Poster {
    std::string_view title, line, icon;
    Color ground, ink;
};

// Indexed by Sign, so the order must match it. Hazard and Sponsors are handled before the lookup
// and have no row here.
constexpr Poster kSignBoards[] = {
    {"UMBER ARENA", "", "trophy", kMaroon, kYellow},
    {"PALM BAY RESORT", "", "white-balance-sunny", kTeal, kSnow},
    {"GULL ISLAND AIRFIELD", "", "airplane", kNavy, kSnow},
    {"PORT UMBER - SHED 7", "", "anchor", kNavy, kSnow},
    {"SUNSET PIER", "", "star", kCoral, kSnow},
    {"GRAND PALM HOTEL", "", "star", kNavy, kGold},
};

// Indexed by Advert, and also read in full by the Sponsors sign, whose loop expects four.
constexpr Poster kPosters[] = {
    {"FIZZ", "ICE COLD COLA", "cup", kRed, kSnow},
    {"WAVE FM", "TURN IT UP", "music-note", kPurple, kYellow},
    {"FLY GULL", "ISLAND DAYS", "airplane", kBlue, kSnow},
    {"BIG BITE", "OPEN ALL NIGHT", "food", kYellow, kMaroon},
};

void paintSign(Painter p, Sign sign) {
    if (sign == Sign::Hazard) {
        p.fill(kYellow);
        // The stripes repeat once per unit across a width of 8, so signs laid end to end carry on
        // the pattern.
        for (float x = -1; x < 8; ++x) p.polygon({{x, 0}, {x + 0.5f, 0}, {x + 1, 1}, {x + 0.5f, 1}}, kCharcoal);
    } else if (sign == Sign::Sponsors) {
        for (int i = 0; i < 4; ++i)
            p.part({{i * 2, 0}, {i * 2 + 2, 1}}, {2, 1})
                .fill(kPosters[i].ground)
                .text(kPosters[i].title, {{0.15f, 0.22f}, {1.85f, 0.78f}}, kPosters[i].ink);
    } else {
        const Poster& board = kSignBoards[int(sign)];
        // The text keeps to 1.1 to 6.9, clear of the icons centred 0.55 from each end.
        p.fill(board.ground).text(board.title, {{1.1f, 0.17f}, {6.9f, 0.83f}}, board.ink);
        p.icon(board.icon, {0.55f, 0.5f}, 0.8f, board.ink).icon(board.icon, {7.45f, 0.5f}, 0.8f, board.ink);
    }
}

void paintCrowd(Painter& p) {
    constexpr Color kShirts[] = {kRed, kSnow, kYellow, kSky, kOrange, kBlue, kSnow, kGreen};
    constexpr Color kSkins[] = {kSkinFair, kSkinTan, kSkinBrown, kSkinDark};
    constexpr IVec2 kSeats(20, 9);
    Painter stand = p.part(p.area(), Vec2(kSeats));
    stand.fill(kConcrete);
    for (int row = kSeats.y - 1; row >= 0; --row) {
        stand.rect({{0, row}, {kSeats.x, row + 0.15f}}, kSlate)
            .rect({{1, row + 0.15f}, {kSeats.x - 1, row + 0.65f}}, kDenim);
        for (int seat = 1; seat < kSeats.x - 1; ++seat) {
            // The hash depends on seat and row alone, so the crowd is the same on each run, with
            // about three seats in ten empty. The extra 1 and 2 below give shirts and skins draws
            // of their own, and the factors 8 and 4 must equal the lengths of those arrays.
            if (noise::hash(seat, row) < 0.3f) continue;
            const Vec2 at(seat + 0.5f, row);
            stand.roundedRect({at + Vec2(-0.36f, 0.1f), at + Vec2(0.36f, 0.68f)}, 0.2f,
                              kShirts[int(noise::hash(seat, row, 1) * 8)]);
            stand.circle(at + Vec2(0, 0.8f), 0.2f, kSkins[int(noise::hash(seat, row, 2) * 4)]);
        }
    }
}

void paintAdvert(Painter p, Advert advert) {
    // Seats and Screen must be sorted out before the lookup, as kPosters has no row for them.
    if (advert == Advert::Seats) return paintCrowd(p);
    constexpr Poster kScreen{"ARENA", "FIGHT NIGHT", "trophy", kNavy, kYellow};
    const Poster& poster = advert == Advert::Screen ? kScreen : kPosters[int(advert)];
    p.gradient(p.area(), poster.ground.shaded(0.8f), poster.ground.shaded(1.1f))
        .circle({0.47f, 0.5f}, 0.37f, poster.ink);
    // Drawn in the ground colour, the icon looks cut out of the disc. The disc ends at 0.84, just
    // before the text starts at 0.92.
    p.icon(poster.icon, {0.47f, 0.5f}, 0.52f, poster.ground);
    p.text(poster.title, {{0.92f, 0.42f}, {2.02f, 0.82f}}, poster.ink)
        .text(poster.line, {{0.92f, 0.18f}, {2.02f, 0.33f}}, poster.ink);
}

}  // namespace

Rect atlas::region(Facade facade) {
    return kFacades.uv(int(facade));
}
Rect atlas::region(Shopfront shop) {
    return kShops.uv(int(shop));
}
Rect atlas::region(Advert advert) {
    return kAdverts.uv(int(advert));
}
Rect atlas::region(Sign sign) {
    return kSigns.uv(int(sign));
}
Rect atlas::region(Panel panel) {
    return kPanels.uv(int(panel));
}

namespace {

Image paintAtlas() {
    Image image(atlas::kSize, atlas::kSize);
    // Facades are painted on a second thread while this one does the rest. Both write to the same
    // image without a lock, which works because their shelves share no pixels; paintFacade must
    // not touch state that the other painters change. A facade cell shows three bays by three
    // storeys.
    auto facades = std::async(std::launch::async, [&] {
        for (int i = 0; i < kFacadeCount; ++i)
            kFacades.paint(image, i, Vec2(atlas::kBay, atlas::kStorey) * 3.f,
                           [=](Painter p) { atlas::paintFacade(p, Facade(i)); });
    });
    for (int i = 0; i < kShopfrontCount; ++i)
        kShops.paint(image, i, atlas::kShopSize, [=](Painter p) { atlas::paintShopfront(p, Shopfront(i)); });
    // This loop and the two after it stop at a named enumerator, so a value added behind that one
    // is not painted until the bound is moved.
    for (int i = 0; i <= int(Panel::CottageDoor); ++i)
        kPanels.paint(image, i, {1, 1}, [=](Painter p) { paintPanel(p, Panel(i)); });
    for (int i = 0; i <= int(Sign::Sponsors); ++i)
        kSigns.paint(image, i, {8, 1}, [=](Painter p) { paintSign(p, Sign(i)); });
    for (int i = 0; i <= int(Advert::Screen); ++i)
        kAdverts.paint(image, i, {2.1f, 1}, [=](Painter p) { paintAdvert(p, Advert(i)); });
    // Waits for the facades, and passes on an exception from them, before the image is handed
    // over.
    facades.get();
    return image;
}

}  // namespace

MaterialPtr sceneryMaterial() {
    // Made on the first call and shared from then on. Clamping means that coordinates beyond the
    // atlas stay at its edge, so a picture can't be tiled by running past its region.
    static const MaterialPtr material =
        makeMaterial({.texture = makePaintedTexture(paintAtlas, {.wrap = TextureWrap::Clamp}), .windows = true});
    return material;
}

}  // namespace umber::content
