/*
 * Photographs the user interface: five pages built from the theme's widgets, at three screen sizes
 * each. The page functions fill the widgets with sample text and values and return the result as a
 * Builder. The subject at the end first sets up a small 3D scene and takes a picture without a
 * page, then hangs one page at a time on a fresh canvas, captures it and destroys it. The scene is
 * left in place throughout, so it can show wherever a page leaves the screen open.
 */
#include <fmt/core.h>

#include "content/kit/painter.h"
#include "content/kit/palette.h"
#include "content/theme/theme.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/text_3d.h"
#include "gallery.h"

namespace umber::gallery {
namespace {

using namespace content;
using namespace content::theme;

// Coordinates are fractions of the square. Both hills are centred on or beyond its edge, so only
// part of each shows: the second, at -0.2 with radius 0.6, reaches 0.4 into the picture. Painting
// must be finished before the last line, which moves the image into the texture.
Sprite landscape(Color sky) {
    Image image(256, 256);
    Painter p = Painter(image).part({{0, 0}, {256, 256}});
    p.gradient(p.area(), palette::kCream, sky).circle({0.62f, 0.72f}, 0.08f, kWhite);
    p.circle({0.2f, 0}, 0.5f, palette::kLeaf).circle({0.8f, -0.2f}, 0.6f, palette::kGrass);
    return makeTexture(std::move(image), {.wrap = TextureWrap::Clamp});
}

// Marks a tab, tile or card as selected by showing its first child, so those widgets must keep the
// selection mark at index 0. The Builder refers to the widget's object, so the change takes effect
// although the argument is passed by value. Content is added after this call, as with the first
// card's price button, so that index 0 still means the widget's own child.
Builder chosen(Builder widget) {
    widget.object().child(0).show();
    return widget;
}

Builder controlsPage() {
    // Built ahead of the page because disabling it goes through the ui::Button component, outside
    // the chain of builder calls.
    const Builder locked = button("btnLocked", "LOCKED", Style::Primary);
    locked.get<ui::Button>().setInteractable(false);
    return page("Controls", "SETTINGS", backButton(),
                {chip(Sprite::icon("star", kAccent), "LV 12"), cashChip("12,450")})
        .asRow(32)
        .with({
            panel("Options").fill().gap(12).gravity(kTop).with({
                row({chosen(tab("tabGame", "GAME", "gamepad-variant")), tab("tabSound", "SOUND", "volume-high"),
                     tab("tabMore", "MORE")}),
                scrollList("List",
                           {
                               namedRow("LOOK SPEED", {slider("Look", 0, 2, 1.3f), heading("1.3").width(70)}),
                               namedRow("MUSIC", {toggle("Music", true)}),
                               namedRow("AIM ASSIST", {toggle("Aim")}),
                               namedRow("DAMAGE", {bar("Damage", kBad, 0.7f)}),
                               listRow("Score", {heading("1"), flag(flagSprite("br")), label("João Müller", kBodyStyle),
                                                 spacer(), badge("NEW", kGood)}),
                               listRow("Score", {heading("2"), flag(flagSprite("jp")), label("Kenji", kBodyStyle),
                                                 spacer(), heading("14")}),
                               listRow("Score", {heading("3"), flag(flagSprite("za")), label("Thandi", kBodyStyle),
                                                 spacer(), heading("9")}),
                           }),
            }),
            panel("Buttons").fillHeight().gap(30).with({
                row({button("btnPlay", "PLAY", Style::Primary, "play"), button("btnBack", "MAIN MENU")}),
                row({videoButton("btnVideo", "WATCH VIDEO AD"), priceButton("btnBuy", "2500")}),
                row({button("btnQuit", "QUIT", Style::Danger), locked}),
                divider(),
                row({menuButton("btnStore", "cart", "STORE", kAccent)
                         .overlay(badge("3").centeredAt(kTopRight, {-8, -8})),
                     menuButton("btnAwards", "trophy", "ACHIEVEMENTS"), iconButton("btnSettings", "settings"),
                     ring("Timer", kAccent, 140, 0.7f).with({title("7")})}),
                caption("A caption says the small things."),
                button("btnLong", "A TEXT THAT IS FAR TOO LONG FOR IT").width(420),
            }),
        });
}

// Puts chosen and plain tiles and cards next to each other, and has cards with a button, a badge
// and a lock added, so these states can be compared in one picture.
Builder showcasePage() {
    return page("Showcase", "SELECT MODE", backButton(), {cashChip("900")})
        .asRow()
        .with({
            chosen(tile("Royale", landscape(palette::kSky), "BATTLE ROYALE", "Be the last one standing"))
                .size(419, 706),
            scrollRow("Tiles", {tile("Team", landscape(palette::kCoral), "TEAM DEATHMATCH", "Two teams, three minutes"),
                                tile("Zombies", landscape(palette::kPurple), "ZOMBIES", "Hold out")})
                .size(700, 760),
            scrollList("Cards").width(660).asGrid(2, 26).with({
                chosen(card("Card", symbol(Symbol::Ammo, kAccent), "AMMO BOX")).with({priceButton("btnBuy", "250")}),
                card("Card", Sprite::icon("shield", kInfo), "SHIELD", kRare)
                    .with({videoButton("btnFree", "FREE").width(240)}),
                card("Card", cashSprite(), "CASH", kGood).overlay(badge("x2", kAccent).at(kTopRight, {-12, -12})),
                card("Card", symbol(Symbol::Parachute), "PARACHUTE").overlay(lock()),
            }),
        });
}

// Offsets count from the anchor named beside them, so those at the right edge go negative in x to
// move inwards. The map picture is larger than its round window: turned by any angle, a 420 square
// still covers a circle of radius 210, while the window's radius is 140, so no corner comes up
// empty.
Builder hud() {
    return layer("Hud", {
                            lookArea(),
                            stick(),
                            node("MiniMap")
                                .size(280)
                                .at(kTopLeft, {kEdge, -kEdge})
                                .clipped(kFullyRound)
                                .with({picture(landscape(palette::kSea)).size(420).turned(25)}),
                            column({row({icon("heart", 40, kBad), bar("Health", kBad, 0.8f)}).gap(10),
                                    row({icon("flash", 40, kAccent), bar("Stamina", kAccent, 0.45f)}).gap(10)})
                                .gap(6)
                                .at(kBottom, {0, kEdge}),
                            hudPlate("Kills", {picture(symbol(Symbol::Skull)).size(44), hudText("3"),
                                               icon("account", 50), hudText("17")})
                                .at(kTop, {0, -kEdge}),
                            hudText("THE ZONE IS SHRINKING", 64).at(kTop, {0, -150}),
                            row({cashChip("12,450"), hudButton("btnStore", "cart"), hudButton("btnPause", "pause")})
                                .at(kTopRight, {-kEdge, -kEdge}),
                            fireButton("Fire", symbol(Symbol::Bullet)).centeredAt(kBottomRight, {-330, 300}),
                            actionButton("Jump", symbol(Symbol::Jump))
                                .centeredAt(kBottomRight, {-120, 150})
                                .with({actionLabel("JUMP")}),
                            actionButton("Run", "run").centeredAt(kBottomRight, {-120, 440}),
                            actionButton("Crouch", symbol(Symbol::Crouch)).centeredAt(kBottomRight, {-520, 130}),
                            actionButton("Punch", symbol(Symbol::Fist)).centeredAt(kBottomRight, {-560, 370}),
                            actionButton("Kick", symbol(Symbol::Boot)).centeredAt(kBottomRight, {-350, 540}),
                        });
}

// Holds a complete HUD as well as the offer, so the picture shows how the dialog reads against a
// busy screen.
Builder dialog() {
    return layer(
        "Dialog",
        {hud(),
         modal("Offer", "GET WEAPON", closeButton())
             .with({
                 picture(symbol(Symbol::Ammo, kAccent)).size(170),
                 paragraph("WATCH VIDEO TO GET WEAPON FOR ONE SESSION ! It stays with you until the match is over."),
                 row({button("btnNo", "NO THANKS"), videoButton("btnYes", "WATCH VIDEO AD")}),
             })});
}

/// The display font's characters as the HUD, headings and titles draw them, large and small, to catch a glyph that
/// its outline or shadow fills in.
Builder lettersPage() {
    constexpr std::string_view kLetters[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789 = + - / : % $ # ! ? . , ' ( ) &"};
    // rows is const, yet with() can extend it, since the Builder only refers to the column. The
    // loops below give ten rows: two strings at three HUD sizes, then both strings as headings and
    // both as titles.
    const Builder rows = column().gap(6).at(kTop, {0, -20});
    for (float size : {24.f, 32.f, 52.f})
        for (std::string_view letters : kLetters) rows.with({hudText(letters, size)});
    for (std::string_view letters : kLetters) rows.with({heading(letters)});
    for (std::string_view letters : kLetters) rows.with({title(letters).textSize(60)});
    return box({.fill = palette::kSky}).named("Letters").fullScreen().with({rows});
}

// The label and the name plate hang from the camera, so they keep their place in its view, at 9
// and 6 along z.
void addWorld() {
    Object& eye = Object::create("Camera");
    eye.add<Camera>();
    eye.addChild("Distance", {-2, 1, 9}).add<Text3D>("128 m", 0.7f);
    worldCanvas(eye, "NamePlate", {0, 0, 6})
        .column({row({flag(flagSprite("se")), hudText("Astrid")}), bar("Health", kGood, 0.6f)})
        .gap(4);
}

const Subject widgets("widgets", [](Studio& studio) {
    addWorld();
    studio.runFor(0.1f);
    studio.save("widgets-none", graphics().screenshot());
    studio.measure();
    // A page function fits this list only if it takes no arguments and returns a Builder.
    for (auto build : {controlsPage, showcasePage, hud, dialog, lettersPage}) {
        const Builder root = canvas("Canvas");
        const std::string name = "widgets-" + root.add(build()).object().name();
        // Only the width goes into the file name, so two sizes of equal width would overwrite one
        // another. The last size is still set when measure() runs and when the next canvas is
        // made.
        for (IVec2 size : {IVec2(1024, 768), IVec2(1680, 720), IVec2(1280, 720)}) {
            screen::setSize(size);
            studio.runFor(0.5f);
            studio.save(fmt::format("{}-{}", name, size.x), graphics().screenshot());
        }
        studio.measure();
        // Destroyed at once, so the next page does not share the screen with this one.
        destroyNow(root.object());
    }
});

}  // namespace
}  // namespace umber::gallery
