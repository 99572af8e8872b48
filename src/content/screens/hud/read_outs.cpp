/*
 * Builds the read-outs that lie over the play area: match counters and clock, crosshair and damage
 * numbers, hit arrows, the event feed and the pick-up text. The functions outside the unnamed
 * namespace take the shared Hud, hang nodes under its layers and bind them to fields of GameUI,
 * MessageHandler or ScreenIndicator, through which game code reaches them later. Most of the nodes
 * start hidden, and what belongs to certain controls goes through hud.showIn or hud.set. A
 * reference is filled by bind(), so code that follows one has to come after the tree that binds
 * it.
 */
#include "content/clips/node_clip.h"
#include "content/screens/hud/hud_parts.h"
#include "content/templates/fighters/soldier.h"
#include "engine/animation/clip_player.h"
#include "game/core/effects/combat_effects.h"
#include "game/core/props/prop_motions.h"
#include "game/player/hud/message_handler.h"
#include "game/player/hud/screen_indicator.h"

namespace umber::content {
using namespace theme;
namespace {

constexpr int kDamageNumbers = 5;
using enum MainControls;
// Shared by the damage numbers and the feed, so the two come and go together; a control set left
// out of this list shows neither.
constexpr std::initializer_list<MainControls> kInPlay = {Player, Car, Bike, Boat, Heli, Spectate, AeroPlane, SkyDive};
constexpr float kArrowDistance = 270;  ///< From the middle of the screen.

// The setter behind the opacity tracks of two clips below, the fade of a feed line and that of the
// pick-up text.
void setOpacity(Object& object, float opacity) {
    object.require<ui::Group>().opacity = opacity;
}

Builder hair(Vec2 size, Vec2 place) {
    // The dark border keeps a white hair visible against a bright background.
    const Shape line{.fill = kWhite, .radius = kFullyRound, .border = 1.5f, .borderColor = kNight.withAlpha(0.75f)};
    return node("Hair").shape(line).size(size.x, size.y).at(kCenter, place);
}

/// `bearing` is in degrees to the right of straight up.
Builder hitArrow(std::string name, float bearing) {
    // The mark stands off the middle of its parent and the parent is turned, so the chevron
    // travels round a circle and keeps pointing outwards. A bearing of 90 turns the parent by -90
    // and puts the arrow at the right of the screen, pointing right.
    const Builder mark = icon("chevron-up", 190, kBad).at(kCenter, {0, kArrowDistance});
    mark.get<ui::Picture>().iconEffect = kOutlined;
    return node(std::move(name)).turned(-bearing).with({pulsing(mark)}).hidden();
}

Builder killRow(MessageHandler& feed) {
    const Builder plate = hudPlate("KillRow").padding({16, 4}).gap(10).popsIn().hidden();
    plate.attach<ui::KeepClear>();
    auto& kill = plate.attach<Bramoli::pvpKilled>();
    feed.pvpKilled = kill;
    // Icons are appended in the order of soldierGunModels(), so an icon's position is what ties it
    // to its gun. The fists are no gun model and have a field of their own.
    for (const WeaponModel model : soldierGunModels()) feed.soldierWeaponIcons.push_back(weaponIcon(model));
    feed.fistIcon = symbol(Symbol::Fist);
    return plate.with({
        flag().size(40, 30).bind(kill.killerFlag),
        hudText("", 34).bind(kill.killer),
        picture().size(96, 48).bind(kill.weapon),
        flag().size(40, 30).bind(kill.killedFlag),
        hudText("", 34).color(lerp(kBad, kWhite, 0.25f)).bind(kill.killed),
    });
}

Template activityLine() {
    // Fully opaque from 0.15 to 1.9, which leaves 1.75 for reading before the fade that ends at
    // 2.4.
    const Clip fade = NodeClip("Fade", 2.4f).value("", setOpacity, {{0, 0}, {0.15f, 1}, {1.9f, 1}, {2.4f, 0}}).once();
    return {"ActivityLine", [clip = withEvent(fade, 1, &Bramoli::MessageEvent::OnTrigger)](Object& root) {
                // Starts transparent, like the clip's first key, so a new line does not flash up
                // before the clip plays.
                const Builder line = Builder(root).hug().opacity(0);
                line.attach<ui::Label>().setStyle({Font::Display, 36, kText, kOutlined});
                line.attach<ui::KeepClear>();
                line.attach<Bramoli::MessageEvent>().textColors = {kText, kAccent, lerp(kGood, kWhite, 0.4f)};
                line.attach<ClipPlayer>(clip);
            }};
}

}  // namespace

// The clock sits inside the KillAndAlive plate and both start hidden, so a mode that wants the
// clock has to show the plate as well as the label.
void addMatchReadOuts(const Hud& hud) {
    GameUI& ui = hud.ui;
    hud.objective.with({
        // The captions stay folded away unless a mode names its two counters. The match clock, when there is one,
        // shares their plate: standing bare, it was lost over the stadium's own scoreboard and the bright sky.
        hudPlate("KillAndAlive",
                 {node("KillCaption").hug().asRow(0).hidden(), picture(symbol(Symbol::Skull)).size(42),
                  hudText("0").bind(ui.killCount), node("Gap").size(10), node("AliveCaption").hug().asRow(0).hidden(),
                  icon("account", 48), hudText("0").bind(ui.aliveCount),
                  hudText("00:00", 68).named("Timer").width(150).margin({12, 0, 0, 0}).hidden().bind(ui.timerText)})
            .padding({22, 4})
            .hidden()
            .bind(ui.killAndAlive),
        pulsing(hudText("WRONG WAY", 84).color(kBad)).named("WrongWay").hidden().bind(ui.panels.wrongWayPannel),
    });
    // Like the mini-map, the counters and the clock at the top keep the bots' name plates from printing under them.
    ui.killAndAlive->add<ui::KeepClear>();
    ui.timerText->object().add<ui::KeepClear>();
    const Builder tired =
        hudPlate("LowKicks", {picture(symbol(Symbol::Boot, kBad)).size(44), hudText("NO KICKS LEFT")});
    tired.attach<ObjectGetFalseWithTime>(2.f);
    hud.objective.add(tired.hidden().bind(ui.panels.LowKicksPanel));
}

void addCrosshair(const Hud& hud) {
    GameUI& ui = hud.ui;
    // A hair 18 long and centred 22 from the middle runs from 13 to 31, while the dot ends at 3.5.
    // That leaves a gap of 9.5 on the four sides, through which the target stays visible.
    hud.set(PlayerControls::Weapon)
        .add(node("Crosshair"))
        .bind(ui.pointCanvas)
        .with({hair({7, 7}, {}), hair({18, 6}, {-22, 0}), hair({18, 6}, {22, 0}), hair({6, 18}, {0, -22}),
               hair({6, 18}, {0, 22})});

    ui.hitColor = {kAccent, kWhite, Color::hex(0xff8a3c)};
    // The upper hair ends 31 above the middle, so numbers that start at 50 do not cover the
    // crosshair.
    const Builder numbers =
        hud.showIn(kInPlay, hud.main.add(node("DamageNumbers").at(kCenter, {0, 50}))).bind(ui.hitTextParent);
    for (int i = 0; i < kDamageNumbers; ++i) numbers.add(hudText("", 44).hidden()).attach<HitUIEffect>();
}

void addHitArrows(const Hud& hud, Object& camera) {
    auto& indicator = camera.addChild("ScreenIndicator").add<Bramoli::ScreenIndicator>();
    const Builder arrows = hud.showIn({MainControls::Player}, hud.main.add(node("HitArrows")));
    // Taken by reference, because the arrow is stored in the component's own entry. The arrow
    // stands at the middle of the side's range: 45 to 135 gives 90. A side across straight up has
    // to run from -45 to 45, since 315 to 45 would average to 180 and point down.
    for (Bramoli::ScreenIndicator::Indicator& side : indicator.indicators)
        side.screenImage = arrows.add(hitArrow("Hit" + side.name, (side.minAngle + side.maxAngle) / 2));
}

void addFeed(const Hud& hud) {
    // The handler sits on the GameUI's object and its lines under hud.main, so putting the lines
    // away does not switch off the handler.
    auto& feed = hud.ui.object().add<MessageHandler>();
    feed.activityTemplate = activityLine();
    const Builder lines = column().named("Activity").gap(0).gravity(kTopLeft).bind(feed.activityViewContainer);
    // Like the damage numbers, the feed is put away with the controls when a match ends: dimmed under the end screens,
    // its last lines read as part of them.
    hud.showIn(kInPlay, hud.main.column({killRow(feed), lines})
                            .named("Feed")
                            .gap(8)
                            .gravity(kTopLeft)
                            .at(kTopLeft, {kEdge, -328}));
}

Builder addPickUpText(const Hud& hud) {
    // The text climbs 110 over the whole clip and begins to fade at 1, so it is still rising as it
    // disappears.
    const Clip rise = NodeClip("Rise", 1.4f)
                          .move("", {{0, {}}, {1.4f, {0, 110, 0}}})
                          .value("", setOpacity, {{0, 1}, {1, 1}, {1.4f, 0}})
                          .once();
    const Builder text = hudText("", 68).named("PickUpText").color(kAccent).opacity().hidden();
    text.attach<ClipPlayer>(rise);
    text.attach<ObjectGetFalseWithTime>(rise->duration);
    // The clip moves the text from its own zero, so the anchor holds the place on the screen: the
    // text runs from 90 to 200 above the middle. The text is returned, not the anchor.
    return hud.main.add(node("PickUpAnchor").at(kCenter, {0, 90})).add(text);
}

}  // namespace umber::content
