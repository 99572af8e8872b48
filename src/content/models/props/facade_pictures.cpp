/*
 * Paints the picture of a facade: a block of three by three window bays on a plain or bricked
 * wall. Each facade picks a row of one style table, and its kind of window decides how paintBay
 * draws. Everything is painted from back to front, so later strokes hide or darken earlier ones. A
 * hashed number per bay varies glazing, blinds and flowers, and comes out the same on every run.
 */
#include "content/kit/noise.h"
#include "content/kit/palette.h"
#include "content/models/props/scenery_atlas.h"

namespace umber::content::atlas {
namespace {

using namespace palette;

enum class Windows { Sash, Arched, Shuttered, Wide, Ribbon, Curtain };

// What accent colours depends on the windows: boards for Shuttered, a strip at the foot for Wide,
// glass for Ribbon and Curtain. Sash and Arched ignore it.
struct FacadeStyle {
    Color wall, trim;
    Windows windows;
    Color accent;  ///< Of the shutters, panels or glass.
    bool brick = false;
};

// Indexed by the number of the Facade, so the rows must keep the order of that enum.
constexpr FacadeStyle kStyles[kFacadeCount] = {
    {Color::hex(0xc2624a), kCream, Windows::Sash, kCream, true},
    {Color::hex(0x9c7058), kCream, Windows::Arched, kCream, true},
    {Color::hex(0xf0c066), kSnow, Windows::Shuttered, Color::hex(0x3f8f6e)},
    {Color::hex(0xf09c82), kSnow, Windows::Arched, kSnow},
    {Color::hex(0x93d0b5), kSnow, Windows::Sash, kSnow},
    {kCream, kSnow, Windows::Shuttered, Color::hex(0x4d84c4)},
    {Color::hex(0x8fbce3), kSnow, Windows::Wide, kSnow},
    {kSnow, kSilver, Windows::Wide, kOrange},
    {Color::hex(0xd9c8ac), kCream, Windows::Ribbon, Color::hex(0x4f8fb0)},
    {Color::hex(0xc9d6e2), kSilver, Windows::Curtain, Color::hex(0x4a90d6)},
    {Color::hex(0xdfe8e4), kSnow, Windows::Curtain, Color::hex(0x3fb0b0)},
    {Color::hex(0x59667c), kSteel, Windows::Curtain, Color::hex(0x3d5c8c)},
};

constexpr Color kShadow = kBlack.withAlpha(0.22f);

void paintBricks(Painter& wall) {
    constexpr IVec2 kBricks(18, 42);
    const Vec2 size = wall.size() / Vec2(kBricks);
    wall.shade(wall.area(), [=](Vec2 point) {
        const int row = int(point.y / size.y);
        // Odd courses are shifted by half a brick.
        const Vec2 at = point / size + Vec2(row % 2 * 0.5f, 0);
        if (glm::fract(at.y) < 0.14f || glm::fract(at.x) < 0.06f) return kCream.withAlpha(0.16f);
        // The shift cuts the last brick of an odd course in two. At 17.8 bricks across it becomes
        // 18.3, whose index 18 wraps to 0, so both halves share one shade and the picture joins up
        // with itself sideways.
        return kBlack.withAlpha(0.11f * noise::hash(int(at.x) % kBricks.x, row));
    });
}

/// Glass with a streak of sky in it, and in some a blind half down. `lot` is 0..1 and differs for each window.
void paintPane(Painter& p, Rect pane, Color glass, float lot) {
    Painter window = p.part(pane).glazing(lot > 0.45f ? 0.95f : 0.18f);
    window.gradient(window.area(), glass.shaded(0.72f), lerp(glass, kSky, 0.35f));
    window.polygon({{0, 0.15f}, {0.85f, 1}, {0.5f, 1}, {0, 0.5f}}, kWhite.withAlpha(0.1f));
    // The blind hangs lower as lot grows: just above 0.72 it covers the top 27% of the pane, near
    // 1 the top 55%.
    if (lot > 0.72f) window.rect({{0, 1.45f - lot}, {1, 1}}, kCream.withAlpha(0.8f));
}

void paintFramedWindow(Painter& bay, const FacadeStyle& style, float halfWidth, float lot) {
    const Rect pane{{1.5f - halfWidth, 0.9f}, {1.5f + halfWidth, 2.5f}};
    // Has to come before the frame, which hides all but the crown. For a half width of 0.6 the
    // circle reaches 3.09 and the frame 2.61.
    if (style.windows == Windows::Arched) bay.circle({1.5f, 2.35f}, halfWidth + 0.14f, style.trim);
    bay.rect(pane.grown(0.11f), style.trim);
    paintPane(bay, pane, kGlass, lot);
    // Follows the pane so that the shade falls on the glass.
    bay.rect({{pane.min.x, 2.38f}, pane.max}, kShadow);
    bay.rect({{1.465f, 0.9f}, {1.535f, 2.5f}}, style.trim);
    if (style.windows != Windows::Wide) bay.rect({{pane.min.x, 1.88f}, {pane.max.x, 1.95f}}, style.trim);
    // The shadow goes under the sill, which then covers their 2 cm of overlap.
    bay.rect({{pane.min.x - 0.15f, 0.6f}, {pane.max.x + 0.15f, 0.72f}}, kShadow);
    bay.rect({{pane.min.x - 0.22f, 0.7f}, {pane.max.x + 0.22f, 0.84f}}, style.trim);
}

void paintBay(Painter bay, const FacadeStyle& style, float lot) {
    switch (style.windows) {
        // Shares the window of Arched but gets no arch, because paintFramedWindow looks at the
        // style again.
        case Windows::Sash: bay.rect({{0.66f, 2.56f}, {2.34f, 2.8f}}, style.trim); [[fallthrough]];
        case Windows::Arched: return paintFramedWindow(bay, style, 0.6f, lot);
        case Windows::Shuttered:
            // One board as wide as both shutters. The framed window covers its middle and leaves
            // 0.47 m showing on each side.
            bay.rect({{0.42f, 0.85f}, {2.58f, 2.58f}}, style.accent);
            for (float y = 1; y < 2.5f; y += 0.2f) bay.rect({{0.5f, y}, {2.5f, y + 0.05f}}, kShadow);
            paintFramedWindow(bay, style, 0.5f, lot);
            if (lot < 0.3f)
                bay.roundedRect({{0.9f, 0.8f}, {2.1f, 1.1f}}, 0.14f, kLeaf)
                    .circle({1.2f, 1.05f}, 0.1f, kRed)
                    .circle({1.75f, 1.03f}, 0.1f, kPink);
            return;
        case Windows::Wide:
            bay.rect({{0, 0}, {kBay, 0.22f}}, style.accent);
            return paintFramedWindow(bay, style, 1, lot);
        case Windows::Ribbon:
            for (const float x : {0.f, 1.5f}) paintPane(bay, {{x + 0.06f, 1}, {x + 1.44f, 2.6f}}, style.accent, lot);
            bay.rect({{0, 2.48f}, {kBay, 2.6f}}, kShadow);
            return;
        case Windows::Curtain:
            bay.rect({{0.12f, 0.06f}, {2.88f, 0.7f}}, style.accent.shaded(0.75f));
            // Scaling lot by 0.7 keeps it under the 0.72 that draws a blind, so curtain walls have
            // none. The 6 cm between the panes is bare wall and reads as a mullion.
            for (const float x : {0.12f, 1.53f})
                paintPane(bay, {{x, 0.76f}, {x + 1.35f, kStorey}}, style.accent.shaded(0.95f + lot * 0.25f),
                          lot * 0.7f);
    }
}

}  // namespace

Color wallColor(Facade facade) {
    return kStyles[int(facade)].wall;
}
Color trimColor(Facade facade) {
    return kStyles[int(facade)].trim;
}

void paintFacade(Painter wall, Facade facade) {
    const FacadeStyle& style = kStyles[int(facade)];
    const Vec2 cell(kBay, kStorey);
    wall.fill(style.wall);
    if (style.brick) paintBricks(wall);
    // Each part is measured in metres of a bay, which is why the window code can use fixed sizes.
    // With the facade in the hash, two styles don't share one pattern of windows.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            paintBay(wall.part({Vec2(x, y) * cell, Vec2(x + 1, y + 1) * cell}, cell), style,
                     noise::hash(x, y, int(facade)));
}

}  // namespace umber::content::atlas
