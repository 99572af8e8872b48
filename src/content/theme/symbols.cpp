/*
 * Paints the pictures that the icon font lacks, from shapes in code. Symbols are stencils in white
 * and black, which cut() turns into white images with alpha; the cash picture is painted directly
 * in its own colours. Both become shared lazy textures that are queued to be painted ahead of use.
 * Coordinates are on a 24 by 24 grid with y pointing up.
 */
#include <array>

#include "content/kit/painter.h"
#include "content/theme/theme.h"

namespace umber::content::theme {
namespace {

// 192 pixels over a grid of 24 make 8 pixels per unit, so a gap of 0.9 in a stencil is about 7
// pixels wide.
constexpr IVec2 kPixels{192};
constexpr Vec2 kGrid{24};

void fist(Painter& p) {
    p.roundedRect({{7, 1}, {17, 7}}, 1, kWhite).roundedRect({{3.5f, 5}, {20.5f, 17}}, 4.5f, kWhite);
    constexpr Vec2 kKnuckles[] = {{5.5f, 20}, {9.85f, 20.6f}, {14.2f, 20}, {18.55f, 18.6f}};
    // All the black goes down before any white. The fingers are 4.35 apart, so in a single loop
    // the next black line would start 4.35 - 2.7 = 1.65 from a finger's middle and shave its white
    // edge at 1.8.
    for (Vec2 knuckle : kKnuckles) p.line({knuckle.x, 14}, knuckle, 5.4f, kBlack);
    for (Vec2 knuckle : kKnuckles) p.line({knuckle.x, 14}, knuckle, 3.6f, kWhite);
    // The thumb crosses the fingers, so it gets a black outline of its own first. The last stroke
    // joins it to the hand.
    p.line({4.6f, 11.6f}, {11.5f, 11.2f}, 5.4f, kBlack)
        .line({4.4f, 11.6f}, {11.5f, 11.2f}, 3.7f, kWhite)
        .line({4.4f, 11.4f}, {6.5f, 7.5f}, 3.7f, kWhite);
}

void boot(Painter& p) {
    p.polygon({{3.5f, 22},
               {12.5f, 22},
               {12.8f, 14},
               {15.5f, 11.5f},
               {20.5f, 10},
               {22, 8.5f},
               {22.3f, 6},
               {2.8f, 6},
               {2.6f, 10},
               {4, 14}},
              kWhite);
    // The sole's top is at 5.1 and the upper's foot at 6, and the 0.9 between them stays black and
    // becomes a clear seam. The step up to 3.6 leaves the arch before the heel.
    p.polygon({{2.6f, 5.1f}, {22.5f, 5.1f}, {22, 2.5f}, {12, 2.5f}, {11, 3.6f}, {9, 3.6f}, {9, 2.5f}, {2.8f, 2.5f}},
              kWhite);
    for (float y : {19.f, 16.4f, 13.8f}) p.line({10, y}, {13, y}, 1, kBlack);
}

// x is the middle and half is half the width; the heights are fixed, so a slimmer round is just as
// tall. Gaps of 0.8 separate the tip, the case and the rim.
void cartridge(Painter& p, float x, float half) {
    p.polygon({{x - half * 0.8f, 15},
               {x - half * 0.75f, 18},
               {x - half * 0.45f, 20.8f},
               {x, 22.5f},
               {x + half * 0.45f, 20.8f},
               {x + half * 0.75f, 18},
               {x + half * 0.8f, 15}},
              kWhite);
    p.roundedRect({{x - half, 4.2f}, {x + half, 14.2f}}, 0.5f, kWhite)
        .roundedRect({{x - half, 1.5f}, {x + half, 3.4f}}, 0.5f, kWhite);
}

void bullet(Painter& p) {
    cartridge(p, 12, 3.4f);
}

void ammo(Painter& p) {
    // The middles are 6.5 apart and a round is 4.8 wide, which leaves 1.7 between neighbours.
    for (float x : {5.5f, 12.f, 18.5f}) cartridge(p, x, 2.4f);
}

// Draws the limbs as chains of joints. The trunk has to be first in the list, because only the
// first chain gets the thickness of 4. A chain of fewer than two joints draws nothing but still
// uses up its turn.
void figure(Painter& p, Vec2 head, std::initializer_list<Outline> limbs) {
    p.circle(head, 2.3f, kWhite);
    float thickness = 4;  // The first is the trunk.
    for (const Outline& joints : limbs) {
        for (size_t i = 1; i < joints.size(); ++i) p.line(joints[i - 1], joints[i], thickness, kWhite);
        thickness = 2.3f;
    }
}

void jump(Painter& p) {
    figure(p, {13, 21},
           {{{12.2f, 16}, {11.2f, 11.8f}},
            {{13, 16.6f}, {17, 17}, {19.5f, 20.5f}},
            {{11.5f, 16.8f}, {7.5f, 16.4f}, {5, 13.8f}},
            {{11.5f, 11.4f}, {16.5f, 12}, {15, 7.2f}},
            {{10.8f, 11.2f}, {9.6f, 7}, {5.8f, 4.8f}}});
    p.line({7, 1.2f}, {17, 1.2f}, 1.2f, kWhite);
}

void crouch(Painter& p) {
    figure(p, {14, 19},
           {{{11.8f, 14.2f}, {8.8f, 9.2f}},
            {{12.5f, 14.4f}, {15.5f, 12.2f}, {19.5f, 13.4f}},
            {{9, 8.6f}, {15.5f, 8.6f}, {15, 3.2f}, {17, 3.2f}},
            {{8.6f, 8.4f}, {10, 3.4f}, {4, 3.4f}}});
}

void parachute(Painter& p) {
    // The black rectangle wipes the lower part of the disc and leaves a dome. The cords and the
    // load come after it and after the scallops, or they would be wiped too.
    p.circle({12, 12.5f}, 10.5f, kWhite).rect({{0, 0}, {24, 13}}, kBlack);
    for (float x : {5.f, 12.f, 19.f}) p.circle({x, 11.2f}, 3.8f, kBlack);
    for (float x : {2.f, 8.5f, 15.5f, 22.f}) p.line({x, 13.4f}, {12, 4.5f}, 0.9f, kWhite);
    p.roundedRect({{9.8f, 1}, {14.2f, 5.4f}}, 1, kWhite);
}

void skull(Painter& p) {
    p.circle({12, 13.5f}, 9, kWhite).roundedRect({{7, 1.5f}, {17, 9}}, 1.6f, kWhite);
    p.circle({8.2f, 12.2f}, 2.5f, kBlack)
        .circle({15.8f, 12.2f}, 2.5f, kBlack)
        .polygon({{12, 9.8f}, {10.6f, 7}, {13.4f, 7}}, kBlack);
    for (float x : {10.3f, 13.7f}) p.line({x, 1}, {x, 4.2f}, 0.9f, kBlack);
}

/// In the order of Symbol. They paint white on black, so that black can cut holes.
constexpr void (*kStencils[])(Painter&) = {fist, boot, bullet, ammo, jump, crouch, parachute, skull};

// Brightness becomes alpha: white stays solid, black turns clear, and a half-grey pixel on a
// smoothed edge becomes white at half alpha. Red can stand for brightness because stencils use
// only white and black. The result is plain white, so a tint shows in its true colour.
Image cut(void (*stencil)(Painter&)) {
    Image image(kPixels.x, kPixels.y, kBlack);
    Painter painter = Painter(image).part({{0, 0}, kPixels}, kGrid);
    stencil(painter);
    for (Rgba8& pixel : std::span(image.data(), kPixels.x * kPixels.y)) pixel = kWhite.withAlpha(pixel.color().r);
    return image;
}

Image paintCash() {
    constexpr Color kNote = Color::hex(0x6fe07a), kPrint = Color::hex(0x1c8a43);
    // The clear background has the green of the outline, so half-covered edge pixels don't blend
    // towards a foreign colour.
    Image image(kPixels.x, kPixels.y, kPrint.withAlpha(0));
    Painter p = Painter(image).part({{0, 0}, kPixels}, kGrid);
    // The darker note goes first, and the front one covers most of it, so the pair reads as a
    // stack.
    p.roundedRect({{0.5f, 3.5f}, {21, 16}}, 1.6f, kPrint.shaded(0.8f))
        .roundedRect({{1.3f, 4.3f}, {20.2f, 15.2f}}, 1, kNote.shaded(0.78f));
    p.roundedRect({{3, 7}, {23.5f, 20}}, 1.6f, kPrint).roundedRect({{3.9f, 7.9f}, {22.6f, 19.1f}}, 1, kNote);
    p.circle({13.25f, 13.5f}, 4.3f, kPrint).circle({6.5f, 13.5f}, 1, kPrint).circle({20, 13.5f}, 1, kPrint);
    const Outline dollar{{14.7f, 15.3f}, {12.4f, 15.5f}, {11.7f, 14.7f}, {12.3f, 13.8f},
                         {14.2f, 13.2f}, {14.8f, 12.3f}, {14.1f, 11.5f}, {11.8f, 11.7f}};
    for (size_t i = 1; i < dollar.size(); ++i) p.line(dollar[i - 1], dollar[i], 0.95f, kWhite);
    p.line({13.25f, 10.4f}, {13.25f, 16.6f}, 0.7f, kWhite);
    return image;
}

}  // namespace

// One texture per symbol is made on first request and then shared. The array takes its length from
// kStencils, and at() throws for a value past the table.
Sprite symbol(Symbol which, Color tint) {
    static std::array<TexturePtr, std::size(kStencils)> textures;
    TexturePtr& texture = textures.at(size_t(which));
    if (!texture) {
        texture =
            makeLazyTexture(kPixels, [which] { return cut(kStencils[size_t(which)]); }, {.wrap = TextureWrap::Clamp});
        // The HUD's buttons wear them, and cutting one in the middle of play would hold up that frame.
        paintAhead(texture);
    }
    // The tint is set on this sprite and not on the texture, so differently coloured uses can
    // share one image.
    Sprite sprite = texture;
    sprite.tint = tint;
    return sprite;
}

// The static initialiser runs once, on the first call, so painting is queued only once. There is
// no tint to choose, since the picture has its own colours.
Sprite cashSprite() {
    static const TexturePtr texture = [] {
        TexturePtr cash = makeLazyTexture(kPixels, paintCash, {.wrap = TextureWrap::Clamp});
        paintAhead(cash);
        return cash;
    }();
    return texture;
}

}  // namespace umber::content::theme
