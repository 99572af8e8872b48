/*
 * Supplies the text styles and the containers that screens are laid out in: panels, modals, pages,
 * rows and scrolling lists. Larger ones are composed from smaller ones and then override their
 * spacing, as modal() does with panel(). The modal and the page name a body, where a caller's
 * children go, and a main part, which is the title.
 */
#include "content/theme/theme.h"

namespace umber::content::theme {
namespace {

// page() uses it twice, for the bar's height and for the top margin of the body, so the two move
// together.
constexpr float kHeaderHeight = 148;

Builder accentLine() {
    return box(glossy(kAccent)).size(120, 7);
}

/// A broad slanted band of light, which keeps a backdrop from looking flat.
Builder sheen(float place, float width, float strength) {
    // Both ends are kInfo and the lower one has no alpha, so the band fades out downwards. The
    // place is a share of the parent's width, and 0.5 centres it in height.
    return box({.fill = kInfo.withAlpha(strength), .fadeTo = kInfo.withAlpha(0)})
        .size(width, 1900)
        .centeredAt({place, 0.5f})
        .turned(-20);
}

// The thumb is overlaid so that it isn't laid out as one of the items, and it is bound to the
// ScrollView, which needs it to show the position. Callers add spacing and children to the view
// that comes back.
Builder scrolling(std::string name, ui::ScrollView::Direction direction, Vec2 thumbPlace) {
    const Builder view = ui::scrollView(std::move(name), direction);
    const Builder thumb =
        box({.fill = kWhite.withAlpha(0.28f), .radius = kFullyRound}).named("Thumb").size(7).at(thumbPlace);
    view.overlay(thumb.bind(view.get<ui::ScrollView>().thumb));
    return view;
}

}  // namespace

Builder title(std::string_view text) {
    return label(text, kTitleStyle);
}
Builder heading(std::string_view text) {
    return label(text, kHeadingStyle);
}
// The full width is what gives the text an edge to wrap at.
Builder paragraph(std::string_view text) {
    return label(text, kBodyStyle).fillWidth();
}
Builder caption(std::string_view text) {
    return label(text, kCaptionStyle);
}
Builder hudText(std::string_view text, float size) {
    return label(text, kHudStyle).textSize(size);
}

Builder panel(std::string name, Children children) {
    return box(kPanelShape).named(std::move(name)).hug().asColumn(18).padding(32).with(children);
}

// Starts from node() with a shape, where panel() and scrim() start from box(). Keep it so, since
// touches have to pass through this one.
Builder hudPlate(std::string name, Children children) {
    return node(std::move(name)).shape(kHudShape).hug().asRow(14).padding({22, 10}).with(children);
}

Builder scrim() {
    return box({.fill = kNight.withAlpha(0.7f)}).named("Scrim").fullScreen();
}

// The title and its accent line sit in a column of their own with a gap of 6, so the window's
// wider gap of 32 starts only below them. The scrim comes before the window and so lies behind it.
Builder modal(std::string name, std::string_view text, float width) {
    const Builder headline = title(text).named("Title");
    const Builder window = panel("Window", {column({headline, accentLine()}).gap(6).fillWidth()});
    window.width(width).gap(32).padding({56, 36, 56, 56}).popsIn();
    return layer(std::move(name), {scrim().popsIn(1), window}).body(window).mainPart(headline);
}

// The button's centre is 24 units in from both edges of the corner, so a closeButton() of 104
// hangs 52 - 24 = 28 units outside. The body and the main part stay as the shorter form set them.
Builder modal(std::string name, std::string_view text, Builder close, float width) {
    const Builder whole = modal(std::move(name), text, width);
    whole.add(close.centeredAt(kTopRight, {-24, -24}));
    return whole;
}

Builder backdrop() {
    return box({.fill = Color::hex(0x1d3260), .fadeTo = kNight})
        .named("Backdrop")
        .fullScreen()
        .with({sheen(0.62f, 330, 0.09f), sheen(0.77f, 70, 0.09f), sheen(0.16f, 150, 0.05f)});
}

// The spacer takes the free width, which pushes the extras to the right end. The body starts at
// 148 + 14 = 162 from the top. The header is added after the body and so lies over anything that
// reaches up into it.
Builder page(std::string name, std::string_view text, Builder back, Children extras) {
    const Builder headline = title(text).named("Title");
    const Builder header = row({back, headline, spacer()}).with(extras).named("Header");
    header.at(kTop).fillWidth().height(kHeaderHeight).padding({kEdge, 14, kEdge, 0}).gap(28);
    const Builder content = layer("Body").margin({kEdge, kHeaderHeight + 14, kEdge, kEdge});
    return layer(std::move(name), {backdrop(), content, header}).opacity(1).body(content).mainPart(headline);
}

Builder divider() {
    return box({.fill = kWhite.withAlpha(0.1f)}).named("Divider").height(2).fillWidth();
}

// 88 is the least height, and taller children stretch the row: a 104 button with 4 of padding
// above and below makes it 112.
Builder listRow(std::string name, Children children) {
    return box(kRowShape)
        .named(std::move(name))
        .hug(0, 88)
        .fillWidth()
        .asRow(20)
        .padding({28, 4})
        .gravity(kMiddleLeft)
        .with(children);
}

// The name "Row" is the same for all of these, so one can't be told from another by name.
Builder namedRow(std::string_view text, Children children) {
    return listRow("Row", {heading(text).textSize(44), spacer()}).with(children);
}

Builder scrollList(std::string name, Children children) {
    return scrolling(std::move(name), ui::ScrollView::Direction::Vertical, kTopRight)
        .gap(14)
        .padding({18, 14})
        .with(children);
}

// The same as scrollList() turned sideways, with the thumb starting at the lower left.
Builder scrollRow(std::string name, Children children) {
    return scrolling(std::move(name), ui::ScrollView::Direction::Horizontal, kBottomLeft)
        .gap(30)
        .padding({26, 26})
        .with(children);
}

}  // namespace umber::content::theme
