/*
 * Builds the panels for a player who is down, for a lost game and for a completed level. All three
 * start hidden in the HUD's top layer and are bound to GameUI's panels, through which they can be
 * shown. The revive panel's buttons work with its own GoingToDie component, while the other two
 * panels send a button's name to GameUI.
 */
#include "content/screens/hud/hud_parts.h"
#include "game/player/health/going_to_die.h"

namespace umber::content {
using namespace theme;
namespace {

// The close button is made first because the modal takes it in, but it gets its click only once
// GoingToDie is attached, as the handler needs that component.
Builder revivePanel() {
    const Builder giveUp = closeButton("btnGiveUp");
    const Builder panel = modal("RevivePanel", "YOU ARE DOWN", giveUp, 1040).hidden();
    auto& revive = panel.attach<Velmora::GoingToDie>();
    giveUp.onClick(revive, &Velmora::GoingToDie::GameOver);
    return panel.with({
        ring("Countdown", kBad, 210).bind(revive.timeLeft).with({title("").textSize(124).bind(revive.Timer)}),
        paragraph("").bind(revive.descriptionText),
        row({
            button("btnRevive", "REVIVE", Style::Primary, "heart-pulse").key(Key::Return).bind(revive.reviveBtn),
            videoButton("btnReviveVideo", "WATCH VIDEO").bind(revive.watchVideo),
            videoButton("btnRevivePacks", "GET 2 REVIVE PACKS").onClick(revive, &Velmora::GoingToDie::GetRevivePack),
        }),
    });
}

}  // namespace

void addEndPanels(const Hud& hud) {
    GameUI::Panels& panels = hud.ui.panels;
    hud.top.add(revivePanel()).bind(panels.revive);
    // What reaches GameUI::btnClick is the object name "btnRestart" and not the words on the
    // button, so renaming the object changes the message.
    hud.top.add(modal("GameOverPanel", "GAME OVER").hidden())
        .bind(panels.gameOver)
        .with({picture(symbol(Symbol::Skull, kBad)).size(190), paragraph("They got you this time."),
               // Each of these panels has one way on, which the way back key presses as well.
               sendsName(hud, button("btnRestart", "MAIN MENU", Style::Primary, "home")).key(Key::Return).wayBack()});
    hud.top.add(modal("GameSuccessPanel", "LEVEL COMPLETE").hidden())
        .bind(panels.gameSuccess)
        .with({icon("trophy", 190, kAccent), paragraph("Well done."),
               sendsName(hud, button("btnNext", "NEXT", Style::Primary, "skip-next"))
                   .key(Key::Return)
                   .wayBack()
                   .sound(nullptr)});
}

}  // namespace umber::content
