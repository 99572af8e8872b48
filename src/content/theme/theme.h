#pragma once

#include "content/theme/style.h"
#include "engine/ui/builder.h"

// The widgets that screens are made of. With `using namespace theme;` a screen reads:
//
//     auto hud = canvas("Hud");
//     auto pause = hud.add(modal("PausePanel", "PAUSED")).hidden().bind(ui.panels.pausePannel);
//     pause.with({
//         button("btnResume", "RESUME", Style::Primary).wayBack().onClick(ui, &GameUI::btnClick, "btnResume"),
//         button("btnMainMenu", "MAIN MENU").onClick(ui, &GameUI::btnClick, "btnMainMenu"),
//     });
//
// tools/gallery/widgets.cpp uses every one of them. Icons go by their names in the icon font.
namespace umber::content::theme {

using ui::box, ui::canvas, ui::column, ui::grid, ui::icon, ui::label, ui::layer, ui::lookArea, ui::node, ui::picture,
    ui::row, ui::spacer, ui::worldCanvas;
using ui::Builder, ui::Children, ui::Sprite;
using ui::kBottom, ui::kBottomLeft, ui::kBottomRight, ui::kCenter, ui::kMiddleLeft, ui::kMiddleRight, ui::kTop,
    ui::kTopLeft, ui::kTopRight;

Builder title(std::string_view text);
Builder heading(std::string_view text);
/// Wraps at the width of the column that it is in.
Builder paragraph(std::string_view text);
Builder caption(std::string_view text);
/// Readable over the world.
Builder hudText(std::string_view text, float size = kHudStyle.size);

/// A padded column that hugs its children.
Builder panel(std::string name, Children children = {});
/// A padded row for read-outs over the world. Touches pass through it.
Builder hudPlate(std::string name, Children children = {});
/// Darkens the whole screen and takes every touch.
Builder scrim();
/// A panel with a title over a scrim; it pops in when shown. Its body is a column, and its main part is the title.
Builder modal(std::string name, std::string_view title, float width = 900);
/// With a closeButton() on its corner.
Builder modal(std::string name, std::string_view title, Builder close, float width = 900);
/// The full-screen background of a page. It takes every touch; lower its colour's alpha to see the world through it.
Builder backdrop();
/// A whole screen with a Group: a "Backdrop", a bar with a backButton(), the title and `extras` at the right, and under
/// it a body in which children place themselves until it is given a layout.
Builder page(std::string name, std::string_view title, Builder back, Children extras = {});
Builder divider();

enum class Style { Primary, Secondary, Video, Danger };

/// It hugs its text, from a width that makes most buttons alike.
Builder button(std::string name, std::string_view text, Style style = Style::Secondary, std::string_view iconName = {});
/// With the part "AdMark", which says that it plays a video.
Builder videoButton(std::string name, std::string_view text);
Builder adMark();
/// With the cash icon before the price.
Builder priceButton(std::string name, std::string_view price);
Builder iconButton(std::string name, std::string_view iconName, Style style = Style::Secondary);
/// An icon over a short word, for a menu's side bar.
Builder menuButton(std::string name, std::string_view iconName, std::string_view text, Color iconColor = kText);
/// Both are ways back.
Builder backButton(std::string name = "btnBack");
Builder closeButton(std::string name = "btnClose");
/// Child 0 is its hidden highlight. It looks the same when not interactable, as the chosen tab often is.
Builder tab(std::string name, std::string_view text, std::string_view iconName = {});
/// A button whose child 0 is the "on" look and child 1 the "off" look; whoever handles its click swaps them.
Builder toggle(std::string name, bool on = false);
Builder slider(std::string name, float min, float max, float value, float step = 0);

/// A round TouchZone that acts on the press, silently; child 0 is its picture. At another size() it is a pedal.
Builder actionButton(std::string name, Sprite sprite, float size = kActionSize);
Builder actionButton(std::string name, std::string_view iconName, float size = kActionSize);
/// The one action that stands out.
Builder fireButton(std::string name, Sprite sprite, float size = 230);
/// A small round button for the HUD's edges, which acts on release.
Builder hudButton(std::string name, std::string_view iconName);
/// A word at the foot of an action button: `actionButton(...).with({actionLabel("JUMP")})`.
Builder actionLabel(std::string_view text);
/// In the lower left corner.
Builder stick(std::string name = "Joystick");

/// The main part of these is the picture to fill.
Builder bar(std::string name, Color color, float fill = 1);
Builder ring(std::string name, Color color, float size, float fill = 1);
/// An icon and a number.
Builder chip(Sprite sprite, std::string_view text);
/// An icon, a word for what is counted and a number; the number is the part that bind() finds.
Builder chip(Sprite sprite, std::string_view what, std::string_view text);
Builder cashChip(std::string_view amount);
/// A small pill for a count or a word; `overlay` it on a button or a card.
Builder badge(std::string_view text, Color color = kBad);
/// A frame around its parent that says it is chosen.
Builder highlight(float radius = kRadius);

/// An item on show. Child 0 is its hidden highlight; it has the parts "Picture" and "Name", and its body is the column
/// that holds them.
Builder card(std::string name, Sprite sprite, std::string_view text, Color rarity = kInfo);
/// A large button filled by a picture. Child 0 is its hidden highlight.
Builder tile(std::string name, Sprite sprite, std::string_view text, std::string_view detail = {});
/// Dims a card and shows a padlock; `overlay` it.
Builder lock();
/// A row across a list.
Builder listRow(std::string name, Children children = {});
/// A list row with a name at the left and controls or values at the right.
Builder namedRow(std::string_view text, Children children);
/// These fill their parent; the body is a column or a row, until asGrid().
Builder scrollList(std::string name, Children children = {});
Builder scrollRow(std::string name, Children children = {});

/// By two-letter code in lower case, such as "br". The file is read when it is first drawn.
Sprite flagSprite(std::string_view country);
/// Codes of countries to give to bots.
std::span<const std::string_view> countries();
Builder flag(Sprite sprite = {});

/// Pictures that the icon font lacks. They are white, to be tinted like icons.
enum class Symbol { Fist, Boot, Bullet, Ammo, Jump, Crouch, Parachute, Skull };
Sprite symbol(Symbol which, Color tint = kWhite);
Sprite cashSprite();

}  // namespace umber::content::theme
