/*
 * Builds the controls for a player on foot: the stick, the moves, fists, gun and the prompts for
 * certain places. Each group goes into a layer that the HUD puts up for one state, so addSets must
 * have made those layers before. Many buttons are also filed under a touch zone, by which missions
 * put them away, and those wrapped in `movable` are tied to the custom layout. Some buttons hold a
 * named input while others call a method on a click.
 */
#include "content/screens/hud/hud_parts.h"
#include "content/screens/hud_layout.h"
#include "game/core/host/game_controller.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/hud_gauges.h"

namespace umber::content {
using namespace theme;
namespace {

using enum PlayerControls;

// Called from the click handlers, so the player is looked up at the moment of the click. The HUD
// can thus be built before there is a main player, and a replaced one is still found.
ThirdPersonUserControl& control() {
    return GameController::Instance->MainPlayer->require<ThirdPersonUserControl>();
}

// Makes the button the zone's own entry, where Hud::underZone adds one that shares the number.
// Within these controls no zone is given to two buttons this way.
Builder numbered(const Hud& hud, zones::Zone zone, Builder button) {
    return button.bind(hud.touch.zones.at(zone));
}

void addMoves(const Hud& hud) {
    const Builder jump = actionButton("Jump", symbol(Symbol::Jump)).holds("Jump").key(Key::Space);
    const Builder crouch = actionButton("Crouch", symbol(Symbol::Crouch), 140).holds("Crouch").key(Key::C);
    const Builder run = actionButton("Run", "run", 140).holds("Run").looks().key(Key::LeftShift);
    // The layer lies inside the player's set and is up for Melee and Weapon alone, so the moves go
    // away on a skateboard, a glider or an animal.
    hud.showIn({Melee, Weapon}, hud.set(MainControls::Player).add(layer("Moves")))
        .with({
            movable(numbered(hud, zones::kJump, jump), ElementType::Jump, hud.layout),
            movable(hud.underZone(zones::kJump, crouch), ElementType::Crouch, hud.layout),
            numbered(hud, zones::kRun, run).centeredAt(kBottomRight, {-550, 330}),
        });
}

void addFists(const Hud& hud) {
    const Builder punch = fireButton("Punch", symbol(Symbol::Fist)).holds("punch").key(Key::MouseRight).key(Key::F);
    const Builder kick = actionButton("Kick", symbol(Symbol::Boot), 140).holds("kick").key(Key::G);
    hud.set(Melee).with({
        movable(numbered(hud, zones::kPunch, punch), ElementType::Fire, hud.layout),
        movable(numbered(hud, zones::kKick, kick), ElementType::Zoom, hud.layout),
    });
}

void addGunButtons(const Hud& hud) {
    // Fire has the same keys and ElementType as the punch, and Aim shares G and Zoom with the
    // kick. They don't get in each other's way because the Melee and Weapon sets are never up
    // together.
    const Builder fire = fireButton("Fire", symbol(Symbol::Bullet)).holds("Fire1").key(Key::MouseRight).key(Key::F);
    const Builder aim = actionButton("Aim", "crosshairs-gps", 140).key(Key::G).onClick(hud.ui, &GameUI::OnAimButton);
    // `add` returns the highlight and not the button, so it is the mark alone that is hidden and
    // bound here.
    aim.add(highlight(kFullyRound)).hidden().bind(hud.ui.require<HudGauges>().aimMark);
    const Builder reload = actionButton("Reload", "reload", 140).key(Key::R);
    const Builder swap = actionButton("SwitchGun", "swap-horizontal", 140).holds("switchGun").key(Key::T);
    hud.set(Weapon).with({
        movable(hud.underZone(zones::kPunch, fire), ElementType::Fire, hud.layout),
        movable(aim, ElementType::Zoom, hud.layout),
        movable(reload.onClick(hud.ui, [] { control().GunReload(); }), ElementType::Reload, hud.layout),
        swap.hidden().bind(hud.ui.require<HudGauges>().switchGunButton).centeredAt(kBottomRight, {-560, 500}),
    });
}

Builder prompt(std::string name, std::string_view iconName, std::string_view text) {
    const Builder widget = actionButton(std::move(name), iconName, 150).key(Key::E);
    // The ring swells by 6 % where `pulsing` would by default take 12 %.
    return widget.with({pulsing(highlight(kFullyRound), 1.06f), actionLabel(text)});
}

/// What can be done only in certain places. They line up above the run button, from the right, in the row that the
/// vehicle controls put their way in at the left of, so that two of them up at once stand side by side.
void addPrompts(const Hud& hud) {
    GameUI& ui = hud.ui;
    const Builder dance = prompt("Dance", "music-note", "DANCE").holds("Dance");
    const Builder exit = prompt("ExerciseExit", "exit-to-app", "STOP").holds("ExerciseExit");
    hud.set(MainControls::Player)
        .row({
            prompt("btnAction", "hand-pointing-right", "USE").hidden().bind(ui.triggerButton),
            sendsName(hud, prompt("btnGunShop", "cart", "SHOP")).hidden().bind(ui.require<HudGauges>().gunShopButton),
            prompt("btnDance", "music-note", "DANCE")
                .hidden()
                .bind(ui.panels.dancingPanel)
                .onClick(ui, [] { control().LetsDance(); }),
        })
        .named(std::string(kPromptRow))
        .gap(30)
        .at(kBottomRight, {-480, 460});
    hud.set(MainControls::Player)
        .with({numbered(hud, zones::kDance, dance).centeredAt(kBottomRight, {-330, 290}),
               numbered(hud, zones::kExerciseExit, exit).centeredAt(kBottomRight, {-330, 290})});
    // These two stand at the same spot and aren't hidden when made, so their zones are switched
    // off here, after both buttons have been filed under them.
    hud.touch.switchZones({zones::kDance, zones::kExerciseExit}, false);
}

}  // namespace

void addFootControls(const Hud& hud) {
    const Builder thumb = movable(stick(), ElementType::Joystick, hud.layout).bind(hud.touch.sticks);
    hud.showIn({MainControls::Player, MainControls::SkyDive, MainControls::Heli}, hud.main.add(thumb));
    // Later children cover earlier ones. The sets are in the main layer already, so the stick is
    // moved to the front of the list to lie beneath their buttons.
    thumb.object().setSiblingIndex(0);
    addMoves(hud);
    addFists(hud);
    addGunButtons(hud);
    addPrompts(hud);
}

}  // namespace umber::content
