/*
 * Builds the widgets that show something: bars, rings, chips, badges, cards, tiles and flags. They
 * are assembled from plain nodes and the shared shapes, and several name a main part, which is the
 * piece that callers change later. Cards and tiles put a hidden highlight() first so that a screen
 * can show the choice by index. Flags come from image files through a cache that lives as long as
 * the program, and they are read only when a texture is needed.
 */
#include <map>

#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "engine/log/log.h"

namespace umber::content::theme {
namespace {

// The codes double as file names in loadFlag(), so they stay in lower case.
constexpr std::string_view kCountries[] = {"ar", "au", "br", "ca", "de", "eg", "es", "fr", "gb", "id", "in", "it",
                                           "jp", "kr", "mx", "ng", "pk", "pl", "se", "tr", "ua", "us", "vn", "za"};

/// Flags are drawn 66 by 44 at the most on the reference screen, so half the files' 320 by 240 is still sharper than
/// any of them is seen, and each of the flags that the bots have shown keeps a quarter of the memory in the driver.
constexpr IVec2 kFlagFileSize{320, 240};
// Comes to 160 by 120. It is the size promised to the lazy texture, so whatever loadFlag() returns
// has to match it.
constexpr IVec2 kFlagSize = kFlagFileSize / 2;

// A file that is missing, or is not exactly 320 by 240, gives a warning and a plain kSteel image.
// Both paths return kFlagSize, so a flag that failed still fills its place.
Image loadFlag(const std::string& country) {
    const std::string file = "/usr/share/iso-flags-png-320x240/" + country + ".png";
    if (auto image = Image::load(file); image && image->size() == kFlagFileSize) return image->halved();
    log::warning("cannot read the flag {}: run.sh installs it", file);
    return Image(kFlagSize.x, kFlagSize.y, kSteel);
}

Builder chipWell() {
    return node("Chip").shape(kWellShape).hug(0, 72).asRow(12).padding({20, 0, 28, 0});
}

}  // namespace

// The margin of 4 leaves a level of 352 by 22 inside the 360 by 30 well. The level is the main
// part, so a caller can reach it and change the fill without searching.
Builder bar(std::string name, Color color, float fill) {
    const Builder level = node("Fill").shape(glossy(color)).fill().margin(4);
    level.get<ui::Picture>().setFill(fill);
    return node(std::move(name)).shape(kWellShape).size(360, 30).with({level}).mainPart(level);
}

// Track and level are the same band in two colours, one exactly over the other, so the level
// covers the track as it grows clockwise.
Builder ring(std::string name, Color color, float size, float fill) {
    // A clear disc with a thick border makes the ring. The border scales with the size: 100 units
    // across gives a band of 8.5.
    const auto band = [size](Color tint) {
        return Shape{.fill = kClear, .radius = kFullyRound, .border = size * 0.085f, .borderColor = tint};
    };
    const Builder level = node("Fill").shape(band(color)).fill();
    level.get<ui::Picture>().fillMode = ui::Picture::Fill::Clockwise;
    level.get<ui::Picture>().setFill(fill);
    return node(std::move(name)).shape(band(kNight.withAlpha(0.6f))).size(size).with({level}).mainPart(level);
}

// The icon is the main part here, while the form with a word gives that role to the number.
Builder chip(Sprite sprite, std::string_view text) {
    const Builder mark = picture(std::move(sprite)).named("Icon").size(52);
    return chipWell().with({mark, heading(text).textSize(46)}).mainPart(mark);
}

Builder chip(Sprite sprite, std::string_view what, std::string_view text) {
    const Builder number = heading(text).textSize(46);
    return chipWell()
        .with({picture(std::move(sprite)).named("Icon").size(52), caption(what).textSize(30), number})
        .mainPart(number);
}

Builder cashChip(std::string_view amount) {
    return chip(cashSprite(), amount).named("Cash");
}

// The least size of 46 by 46 with full rounding keeps a short count circular, and longer text
// stretches it into a pill.
Builder badge(std::string_view text, Color color) {
    Shape pill = glossy(color);
    pill.shadow = 8;
    // Green weighs most in how bright a colour looks, so it alone picks the ink. As shares of 255,
    // kAccent's 0xc2 is about 0.76 and gets dark text, while kBad's 0x51 is about 0.32 and keeps
    // white.
    const bool light = color.g > 0.7f;
    return node("Badge").shape(pill).hug(46, 46).asRow().padding({14, 0}).with(
        {label(text, {Font::Display, 32, light ? kNight : kText})});
}

// The margin of -6 pushes the frame 6 units outside its parent, and the radius grows by the same 6
// to keep the corners parallel: 20 becomes 26. The border is 7 wide, so it overlaps the parent's
// edge by one unit and leaves no gap. With no drop, the shadow becomes an even glow.
Builder highlight(float radius) {
    const Shape frame{.fill = kClear,
                      .radius = radius + 6,
                      .border = 7,
                      .borderColor = kAccent,
                      .shadow = 20,
                      .shadowColor = kAccent.withAlpha(0.5f),
                      .shadowDrop = 0};
    return node("Highlight").shape(frame).fill().margin(-6).at(kCenter);
}

Builder card(std::string name, Sprite sprite, std::string_view text, Color rarity) {
    Shape shape = kCardShape;
    // Only the top of the fade moves, 40 % of the way to the rarity colour; the dark foot is the
    // same on all cards.
    shape.fill = lerp(shape.fill, rarity, 0.4f);
    const Builder shown = picture(std::move(sprite)).height(150).fillWidth();
    const Builder widget =
        box(shape)
            .named(std::move(name))
            .hug()
            .width(280)
            .asColumn(14)
            .padding({18, 22, 18, 24})
            .mainPart(shown)
            .with({highlight().hidden(), shown, heading(text).named("Name").textSize(42).height(44)});
    // A shop takes the chosen card's press away, as it does a tab's; its frame says that it is chosen, and dimmed it
    // looked out of reach.
    widget.object().add<ui::Button>().lockedLook = {};
    return widget;
}

Builder tile(std::string name, Sprite sprite, std::string_view text, std::string_view detail) {
    const Builder widget =
        box(kCardShape).named(std::move(name)).size(382, 642).fit(ui::Picture::Fit::Cover).sound(sound(Sound::Select));
    // The sprite goes on the tile's own picture and not on a child, so the highlight, the shade
    // and the text all lie over it.
    widget.get<ui::Picture>().sprite = std::move(sprite);
    widget.get<ui::Button>().pressedLook.scale = 0.98f;
    // Keeps the words readable over a bright picture. Both ends are kNight, so only the alpha
    // changes along the fade.
    const Shape shade{.fill = kNight.withAlpha(0), .fadeTo = kNight.withAlpha(0.96f), .radius = kRadius};
    return widget.with({
        highlight().hidden(),
        box(shade).named("Shade").at(kBottom).fillWidth().height(300),
        column({title(text).named("Name").textSize(62).height(64),
                label(detail, kBodyStyle).named("Detail").textSize(28).height(40)})
            .at(kBottom)
            .fillWidth()
            .gap(0)
            .padding({20, 26}),
    });
}

// The radius equals that of kCardShape, so the dimming follows a card's corners.
Builder lock() {
    return node("Lock").shape({.fill = kNight.withAlpha(0.6f), .radius = kRadius}).fill().with({icon("lock", 76)});
}

// Keeps one texture per code and shares it between all callers. A std::map doesn't move its
// entries, so the reference stays good while others are added.
Sprite flagSprite(std::string_view country) {
    static std::map<std::string, TexturePtr, std::less<>> flags;
    TexturePtr& texture = flags[std::string(country)];
    // The loader runs later, when the view that was passed in may be gone, so it captures its own
    // string.
    if (!texture)
        texture = makeLazyTexture(kFlagSize, [code = std::string(country)] { return loadFlag(code); },
                                  {.wrap = TextureWrap::Clamp});
    return texture;
}

std::span<const std::string_view> countries() {
    return kCountries;
}

// 60 by 45 has the 4:3 proportions of the loaded image, so the flag isn't stretched.
Builder flag(Sprite sprite) {
    return picture(std::move(sprite)).named("Flag").size(60, 45).shape({.fill = kClear, .radius = 6});
}

}  // namespace umber::content::theme
