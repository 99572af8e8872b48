/*
 * Builds the controls that lie over the game during play: round glass buttons and the movement
 * stick. glassButton() makes the common body, and its template argument decides whether a touch
 * acts on the press or on release. The stick is a touch area with a base and a knob, which it
 * hands to the ui::Stick component.
 */
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"

namespace umber::content::theme {
namespace {

/// Dark enough for a white icon to read against the sky, and clear enough to see an enemy through.
constexpr Shape kGlass{.fill = kDusk.withAlpha(0.45f),
                       .fadeTo = kNight.withAlpha(0.58f),
                       .radius = kFullyRound,
                       .border = 4,
                       .borderColor = kWhite.withAlpha(0.62f)};
// Worn while pressed. With a shadowDrop of 0 the accent shadow spreads evenly and reads as a glow.
constexpr Shape kLitGlass{.fill = kAccent.withAlpha(0.7f),
                          .radius = kFullyRound,
                          .border = 4,
                          .borderColor = kWhite,
                          .shadow = 22,
                          .shadowColor = kAccent.withAlpha(0.5f),
                          .shadowDrop = 0};
constexpr Shape kHotGlass{.fill = Color::hex(0xff8a3c, 0.72f),
                          .fadeTo = Color::hex(0xe0372c, 0.72f),
                          .radius = kFullyRound,
                          .border = 6,
                          .borderColor = kWhite.withAlpha(0.85f)};

// Kind is the component that takes the touch, and it must have pressedShape and pressedLook. The
// functions below use ui::TouchZone for actions and ui::Button for the HUD's edges.
template <class Kind>
Builder glassButton(std::string name, Sprite sprite, float size) {
    const Builder widget = box(kGlass).named(std::move(name)).size(size);
    // The icon scales with the button: a size of 160 gives 92.8. It is added first, so it stays
    // child 0 when a caller adds a label.
    widget.add(picture(std::move(sprite)).named("Icon").size(size * 0.58f));
    Kind& control = widget.template attach<Kind>();
    control.pressedShape = kLitGlass;
    control.pressedLook = {.scale = 0.93f};
    return widget;
}

}  // namespace

Builder actionButton(std::string name, Sprite sprite, float size) {
    return glassButton<ui::TouchZone>(std::move(name), std::move(sprite), size);
}

Builder actionButton(std::string name, std::string_view iconName, float size) {
    return actionButton(std::move(name), Sprite::icon(iconName), size);
}

// The hot shape replaces the resting glass after the button is built, so the icon and the touch
// handling are those of any other action button.
Builder fireButton(std::string name, Sprite sprite, float size) {
    return actionButton(std::move(name), std::move(sprite), size).shape(kHotGlass).looks();
}

Builder hudButton(std::string name, std::string_view iconName) {
    return glassButton<ui::Button>(std::move(name), Sprite::icon(iconName), kTouchSize).sound(sound(Sound::Click));
}

// The text is centred 2 units above the bottom edge, so about half of it hangs below the button.
Builder actionLabel(std::string_view text) {
    return hudText(text, 32).centeredAt(kBottom, {0, 2});
}

// The area is 500 across and centred at 290, so its left side stands 40 units from the edge, which
// is kEdge. It is wider than the visible base of 310, so a thumb that lands beside the base still
// counts.
Builder stick(std::string name) {
    const Builder area = node(std::move(name)).size(500).centeredAt(kBottomLeft, {290, 270});
    const Builder base = area.add(box(
        {.fill = kNight.withAlpha(0.3f), .radius = kFullyRound, .border = 4, .borderColor = kWhite.withAlpha(0.45f)}));
    base.named("Base").size(310);
    // The place and the icon turn by the same angle, so the arrows point outwards: 0 gives (0,
    // 120) pointing up, and 180 gives (0, -120) pointing down. At 120 from the middle, a 56 icon
    // ends at 148, inside the base's radius of 155.
    for (float angle : {0.f, 90.f, 180.f, 270.f}) {
        const Vec2 place = euler(0, 0, angle) * kUp * 120.f;
        base.add(icon("chevron-up", 56, kWhite.withAlpha(0.7f)).centeredAt(kCenter, place).turned(angle));
    }
    const Shape knob{
        .fill = kWhite.withAlpha(0.92f), .fadeTo = kMuted.withAlpha(0.88f), .radius = kFullyRound, .shadow = 16};
    // Darker above and lighter below, the reverse of glossy(), so it looks hollow.
    const Builder dimple =
        box({.fill = kSteel.withAlpha(0.22f), .fadeTo = kWhite.withAlpha(0.3f), .radius = kFullyRound}).size(92);
    // The knob is a child of the area and not of the base, and comes after it, so it is drawn over
    // the base and the arrows.
    area.add(box(knob).named("Knob").size(136).with({dimple}).bind(area.attach<ui::Stick>().knob));
    return area;
}

}  // namespace umber::content::theme
