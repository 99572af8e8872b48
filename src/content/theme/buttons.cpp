/*
 * Builds the pressable widgets of the menus: buttons, tabs, toggles and sliders. Most buttons
 * start in raised(), which supplies the coloured face, the name, the click sound and the locked
 * look; the public function then adds size, layout and content. One colour table, indexed by
 * Style, feeds face, text and icons, so the three stay matched. The tab, the toggle and the slider
 * don't use that table and build their own parts, with child order that callers rely on.
 */
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"

namespace umber::content::theme {
namespace {

// The face fades from top to bottom, lip colours the raised edge and also the shadow of light
// text, and text colours words and icons alike. Rows are found by int(style) with no range check,
// so a new Style needs a row at the same position.
struct ButtonColors {
    Color top, bottom, lip, text;
};

/// In the order of Style.
constexpr ButtonColors kButtonColors[] = {
    {Color::hex(0xffdb45), Color::hex(0xffa412), Color::hex(0xb56400), Color::hex(0x351c00)},
    {Color::hex(0x5574b3), Color::hex(0x38508a), Color::hex(0x1f2e55), kText},
    {Color::hex(0x5fd95c), Color::hex(0x22a345), Color::hex(0x126a2e), kText},
    {Color::hex(0xff6d5c), Color::hex(0xdb3434), Color::hex(0x8c1c24), kText},
};

// Primary has dark ink on a bright face and gets no effect. The other styles have light text,
// which gets a shadow in the lip's colour to lift it off the face.
TextEffect inkEffect(Style style) {
    return style == Style::Primary ? TextEffect{} : TextEffect{.shadowColor = kButtonColors[int(style)].lip};
}

// Sets no size or layout, so a caller has to add its own.
Builder raised(std::string name, Style style, float radius) {
    const ButtonColors& colors = kButtonColors[int(style)];
    const Shape shape{.fill = colors.top,
                      .fadeTo = colors.bottom,
                      .radius = radius,
                      .border = 2,
                      .borderColor = kWhite.withAlpha(0.24f),
                      .shadow = 14,
                      .lip = 7,
                      .lipColor = colors.lip};
    const Builder widget = box(shape).named(std::move(name)).sound(sound(Sound::Click));
    // The locked face is grey in any style, and it takes the same radius so that the outline keeps
    // its corners when the button locks.
    widget.get<ui::Button>().lockedShape = glossy(kMuted.shaded(0.8f), radius);
    return widget;
}

Builder inkIcon(std::string_view iconName, float size, Style style) {
    const Builder mark = icon(iconName, size, kButtonColors[int(style)].text);
    // Gives the icon the same shadow rule as the words beside it.
    mark.get<ui::Picture>().iconEffect = inkEffect(style);
    return mark;
}

// add() puts the new child behind the ones already there, so it is moved to index 0 to stand first
// in the row. This lets a finished button() gain a leading picture.
Builder leadWith(Builder widget, Builder first) {
    widget.add(first).object().setSiblingIndex(0);
    return widget;
}

// side is 1 for on and -1 for off and mirrors the layout. At 1 the word sits at -26 and the knob
// at 42, whose right edge is then 42 + 26 = 68 of the half width 74. That leaves 6 units, the same
// as above and below a 52 knob in a 64 track.
Builder toggleLook(std::string name, const Shape& track, float side, std::string_view word, Color wordColor) {
    Shape knob = glossy(side > 0 ? kWhite : kMuted);
    knob.shadow = 8;
    return box(track)
        .named(std::move(name))
        .size(148, 64)
        .with({
            label(word, {Font::Display, 34, wordColor}).centeredAt(kCenter, {-26 * side, 0}),
            box(knob).size(52).centeredAt(kCenter, {42 * side, 0}),
        });
}

}  // namespace

// The words go in first and the icon, if there is one, is moved before them afterwards. An empty
// iconName gives a button with text only.
Builder button(std::string name, std::string_view text, Style style, std::string_view iconName) {
    const Builder words = label(text, {Font::Display, 54, kButtonColors[int(style)].text, inkEffect(style)});
    const Builder widget =
        raised(std::move(name), style, kRadius).hug(340, kTouchSize).asRow(14).padding({34, 0}).with({words});
    return iconName.empty() ? widget : leadWith(widget, inkIcon(iconName, 56, style));
}

Builder adMark() {
    return box({.fill = kNight.withAlpha(0.78f), .radius = 11, .border = 3, .borderColor = kWhite})
        .named("AdMark")
        .size(66, 50)
        .with({icon("play", 42)});
}

// Passes no icon name, so the mark is the only thing before the words. The gap of 18 replaces the
// row's 14.
Builder videoButton(std::string name, std::string_view text) {
    return leadWith(button(std::move(name), text, Style::Video).gap(18), adMark());
}

// The second hug() lowers the least width from 340 to 240, since prices are short. The cash
// picture is added without ink, so it keeps its own colours.
Builder priceButton(std::string name, std::string_view price) {
    return leadWith(button(std::move(name), price, Style::Primary).hug(240, kTouchSize),
                    picture(cashSprite()).size(64));
}

Builder iconButton(std::string name, std::string_view iconName, Style style) {
    return raised(std::move(name), style, kRadius).size(kTouchSize).with({inkIcon(iconName, 62, style)});
}

// color() comes after inkIcon() and replaces only the tint; the icon keeps the shadow of the
// Secondary style.
Builder menuButton(std::string name, std::string_view iconName, std::string_view text, Color iconColor) {
    return raised(std::move(name), Style::Secondary, kRadius)
        .size(156, 140)
        .asColumn(2)
        .padding(10)
        .with({
            inkIcon(iconName, 72, Style::Secondary).color(iconColor),
            label(text, {Font::Display, 34, kText, inkEffect(Style::Secondary)}),
        });
}

Builder backButton(std::string name) {
    return iconButton(std::move(name), "arrow-left-bold").size(124, kTouchSize).wayBack();
}

// Made from raised() directly because iconButton() fixes the corners at kRadius, and this one has
// to be round.
Builder closeButton(std::string name) {
    return raised(std::move(name), Style::Danger, kFullyRound)
        .size(kTouchSize)
        .with({inkIcon("close", 62, Style::Danger)})
        .wayBack();
}

Builder tab(std::string name, std::string_view text, std::string_view iconName) {
    const Builder chosen = box({.fill = kAccent.withAlpha(0.08f),
                                .fadeTo = kAccent.withAlpha(0.38f),
                                .radius = 16,
                                .border = 4,
                                .borderColor = kAccent});
    const Builder widget = box({.fill = kSteel.withAlpha(0.6f), .radius = 16})
                               .named(std::move(name))
                               .hug(250, kTouchSize)
                               .asRow(12)
                               .padding({28, 0});
    // Goes in before the icon and the words, which keeps it at index 0 whether or not there is an
    // icon, and behind both.
    widget.overlay(chosen.named("Highlight").fill().hidden());
    if (!iconName.empty()) widget.add(icon(iconName, 50));
    // An empty lockedLook is what keeps a locked tab from changing its appearance.
    widget.with({heading(text).textSize(46)}).sound(sound(Sound::Select)).get<ui::Button>().lockedLook = {};
    return widget;
}

// Both looks exist from the start and exactly one is hidden. The node is 164 by 104 while the look
// is 148 by 64, so the touch area reaches past what is seen. A child added before the two looks
// would shift the indices that the click handler swaps.
Builder toggle(std::string name, bool on) {
    return node(std::move(name))
        .size(164, kTouchSize)
        .sound(nullptr)
        .with({
            toggleLook("On", glossy(kGood.shaded(0.85f)), 1, "ON", kText).hidden(!on),
            toggleLook("Off", kWellShape, -1, "OFF", kMuted).hidden(on),
        });
}

// The track has a margin of 28 at both ends, so 460 units leave 404 for it. The knob is 54 wide
// and reaches 27 past the track's end, which still lies inside the widget.
Builder slider(std::string name, float min, float max, float value, float step) {
    const Builder widget = node(std::move(name)).size(460, kTouchSize);
    ui::Slider& control = widget.attach<ui::Slider>();
    Shape knob = glossy(kWhite);
    knob.shadow = 12;
    widget.add(box(kWellShape).named("Track").height(22).fillWidth().margin({28, 0}).bind(control.track))
        .with({
            box(glossy(kAccent)).named("Fill").fill().bind(control.fill),
            box(knob).named("Knob").size(54).bind(control.knob).with({box(glossy(kAccent)).size(22)}),
        });
    control.min = min;
    control.max = max;
    control.step = step;
    // Comes last, when the track, fill and knob are bound and the range and step are set, so that
    // the first value is placed with the final limits.
    control.setValue(value);
    return widget;
}

}  // namespace umber::content::theme
