#include "content/scenes/gameplay/match_screens.h"

#include "content/screens/hud/hud_parts.h"
#include "content/theme/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/player/gadgets/sky_diving_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/world/modes/battle_royale.h"
#include "game/world/modes/end_screens.h"
#include "game/world/modes/spectate_ui.h"
#include "game/world/modes/zombies_world.h"

namespace umber::content {
using namespace theme;
namespace {

constexpr int kTeamRows = 5;  ///< Of each side on the scoreboard.
constexpr int kDiveGlider = 4;  ///< The glider's number among the player's gadgets.
constexpr int kDiveBird = 5;    ///< And the flying bird's.

/// A result row: its children are the name, the flag and the kills.
Builder podiumRow(std::string name, Color medal) {
    return listRow(std::move(name))
        .asRow(18)
        .width(620)
        .with({
            hudText("", 44).width(330).align(Align::Start),
            flag().size(60, 40),
            hudText("", 44).color(medal).width(120).align(Align::End),
        });
}

/// Its children are the place, the flag, the name and the kills.
Builder scoreRow(std::string name) {
    return listRow(std::move(name))
        .asRow(12)
        .width(560)
        .with({
            hudText("", 34).width(60),
            flag().size(48, 32),
            hudText("", 34).width(300).align(Align::Start),
            hudText("", 34).color(kAccent).width(80).align(Align::End),
        });
}

/// The player's own result, under the top three.
Builder playerResult(GameEnd& end) {
    const Builder box = hudPlate("YourResult").asColumn(6).padding({24, 12});
    auto& line = box.attach<GameEndPlayer>();
    end.playerRow = line;
    const auto figure = [](std::string_view name, Ref<ui::Label>& value) {
        return row({caption(name), hudText("", 40).color(kAccent).bind(value)}).gap(8);
    };
    box.with({
        row({hudText("", 48).color(kAccent).bind(line.titleNo), flag().size(54, 36).bind(line.Flag),
             hudText("", 44).bind(line.Name), hudText("", 34).color(kMuted).bind(line.Status)})
            .gap(16),
        row({hudText("", 34).color(kMuted).bind(line.titleName), figure("PLACE", line.Rank),
             figure("KILLS", line.Kill), figure("SCORE", line.Score)})
            .gap(22),
    });
    return box;
}

Builder sideColumn(std::string_view heading, Color color, std::vector<Ref<Object>>& rows, Ref<ui::Label>& score,
                   std::string_view prefix) {
    const Builder column = ui::column().gap(8);
    column.add(row({hudText(heading, 40).color(color), hudText("00", 60).color(color).bind(score)}).gap(20));
    for (int i = 0; i < kTeamRows; ++i) column.add(scoreRow(std::string(prefix) + std::to_string(i + 1)).bind(rows));
    return column;
}

}  // namespace

SpectateUI& addSpectatePanel(const Hud& hud) {
    // In the corner: in the middle of the foot of the screen it stood over the one it shows.
    const Builder panel =
        hudPlate("SpectatePanel").asColumn(10).padding({30, 18}).at(kBottomRight, {-kEdge, kEdge + 20});
    auto& spectate = panel.attach<SpectateUI>();
    hud.ui.spectateUI = spectate;
    const Builder end =
        button("btnSpectateEnd", "END", Style::Primary).key(Key::Return).onClick(spectate, &SpectateUI::OnGameEnd);
    panel.with({
        ui::column({
                       caption("WATCHING YOUR KILLER").bind(spectate.watching),
                       row({flag().size(66, 44).bind(spectate.killerFlag), hudText("", 52).bind(spectate.killerName),
                            hudText("#", 40).color(kAccent),
                            hudText("", 40).color(kAccent).bind(spectate.killerRank)})
                           .gap(14),
                   })
            .gap(10)
            .named("KillerView")
            .bind(spectate.killerView),
        end,
    });
    spectate.endTitle = end.get<ui::Label>();
    hud.set(MainControls::Spectate).add(panel);
    return spectate;
}

GameEnd& addRoyaleEnd(const Hud& hud) {
    // Over the last moment of the match, dimmed. The stages come and go in places of their own, so that none moves
    // another: the title and the place at the top, then the scoreboard below them, then the rewards in its stead.
    const Builder screen = hud.set(MainControls::GameEnd).add(layer("RoyaleEnd")).with({scrim()});
    // The fighters' name plates are left out while it shows: the one watched last printed over the title.
    screen.find("Scrim").attach<ui::KeepClear>();
    auto& end = screen.attach<GameEnd>();
    const Builder stage = screen.add(node("Stage").size(1600, 1000).at(kCenter));
    stage.with({
        ui::column({title("").textSize(150).color(kAccent).bind(end.title)})
            .named("TitleView")
            .popsIn(0.6f)
            .centeredAt(kTop, {0, -95})
            .bind(end.titleView),
        row({hudText("", 120).bind(end.currentRank), hudText("", 70).color(kMuted).bind(end.maxPlayers)})
            .named("RankView")
            .gap(6)
            .popsIn()
            .centeredAt(kTop, {0, -245})
            .bind(end.rankView),
        ui::column({
                       heading("TOP THREE"),
                       podiumRow("First", kAccent).bind(end.first),
                       podiumRow("Second", kText).bind(end.second),
                       podiumRow("Third", kText).bind(end.third),
                       playerResult(end),
                       row({caption("REWARDS IN"), hudText("", 48).color(kAccent).bind(end.waitTime)}).gap(12),
                   })
            .named("ScoreView")
            .gap(12)
            .popsIn()
            .centeredAt(kTop, {0, -600})
            .bind(end.scoreView),
        ui::column(
            {
                // Each number named, as the experience, the pay and the level would otherwise pass for one another.
                row({chip(Sprite::icon("star-circle", kInfo), "XP", "").named("MatchXp").bind(end.matchXps),
                     chip(cashSprite(), "").named("MatchCoins").bind(end.matchCoins),
                     chip(Sprite::icon("chevron-double-up", kAccent), "LEVEL", "")
                         .named("Level")
                         .bind(end.playerLevel)})
                    .named("RewardView")
                    .gap(24)
                    .popsIn()
                    .bind(end.rewardView),
                row({
                        videoButton("btnDoubleReward", "DOUBLE REWARD").bind(end.WatchVideo),
                        // The panel's one way out, so the way back key presses it too.
                        button("btnEndNext", "NEXT", Style::Primary, "skip-next")
                            .key(Key::Return)
                            .wayBack()
                            .bind(end.Next),
                    })
                    .gap(30),
            })
            .gap(48)
            // Along the foot of the screen, under the player, who is framed in the middle: there the video
            // button stood over his chest.
            .centeredAt(kTop, {0, -870}),
    });
    return end;
}

void addPlaneButtons(const Hud& hud, PlaneEntryController& plane) {
    const Builder set = hud.set(MainControls::AeroPlane);
    // On the keys that jump and use on foot, so that a desktop player need not reach for the mouse in the air.
    const Builder jump = actionButton("btnJump", symbol(Symbol::Parachute), 220)
                             .with({actionLabel("JUMP")})
                             .key(Key::Space)
                             .onClick(plane, &PlaneEntryController::OnSpawnPlayer);
    const Builder eject = actionButton("btnEject", "account-multiple", 190)
                              .with({actionLabel("EJECT")})
                              .key(Key::E)
                              .onClick(plane, &PlaneEntryController::OnEjectButton);
    set.add(ui::column({
                           hudPlate("PlaneHint", {hudText("EJECT THE SQUADS, THEN JUMP", 38)}),
                           row({eject, jump}).gap(40),
                       })
                .gap(16)
                .at(kBottomRight, {-kEdge - 40, kEdge + 20}));
    plane.jumpButton = jump;
}

void addDiveChoice(const Hud& hud, SkyDivingController& dive) {
    // Above the diver, who falls in the middle of the screen: hung from the top, as from the middle it came down
    // onto his head on a 4:3 screen.
    const Builder panel = hudPlate("DiveChoice").asColumn(16).padding({36, 22}).at(kTop, {0, -150}).hidden();
    panel.with({
        hudText("CHOOSE YOUR WAY DOWN", 48),
        row({
                button("btnParachute", "PARACHUTE", Style::Primary)
                    .key(Key::Space)
                    .onClick(dive, &SkyDivingController::OnOpenParachute),
                videoButton("btnDiveGlider", "GLIDER").onClick(dive, [&dive] { dive.ActiveControl(kDiveGlider); }),
                videoButton("btnDiveBird", "FLYING BIRD").onClick(dive, [&dive] { dive.ActiveControl(kDiveBird); }),
            })
            .gap(24),
    });
    hud.set(MainControls::SkyDive).add(panel);
    dive.openInventry = panel;
}

template <class Screen>
Screen& addTeamEndScreen(const Hud& hud, std::string name, bool counters) {
    const Builder holder = hud.screens.add(layer(name)).hidden(!counters);
    auto& screen = holder.attach<Screen>();
    // In front of the HUD's two counters, which show the enemy's score and then the player's side's.
    const Builder enemyLabel = hudText("ENEMY:", 30).color(kBad).bind(screen.enemyTeam);
    const Builder playerLabel = hudText("YOU:", 30).color(kInfo).bind(screen.playerTeam);
    if (counters) {
        Object& plate = hud.objective.object();
        Builder(*plate.findDescendant("KillCaption")).hidden(false).add(enemyLabel);
        Builder(*plate.findDescendant("AliveCaption")).hidden(false).add(playerLabel);
    } else {
        holder.add(row({enemyLabel, playerLabel}).named(name + "Labels").gap(160));
    }

    const Builder board =
        ui::column(
            {
                // Level at the top, as a side with fewer rows filled than the other is shorter.
                row({sideColumn("YOUR TEAM", kInfo, screen.team1List, screen.team1Score, "Ally"),
                     sideColumn("ENEMY", kBad, screen.team2List, screen.team2Score, "Enemy")})
                    .gap(40)
                    .gravity(kTop),
                row({caption("REWARDS IN"), hudText("5", 44).color(kAccent).bind(screen.scoreboardWait)}).gap(12),
            })
            .gap(20);
    const Builder rewards =
        ui::column(
            {
                row({caption("YOUR PLACE  #"), hudText("", 60).color(kAccent).bind(screen.playerRank)}),
                row({chip(cashSprite(), "").named("Cash").bind(screen.cashReward),
                     chip(Sprite::icon("star-circle", kInfo), "XP", "").named("Xp").bind(screen.xpReward)})
                    .gap(30),
                row({videoButton("btnDoubleReward", "DOUBLE REWARD").bind(screen.WatchVideo),
                     button("btnEndNext", "NEXT", Style::Primary, "skip-next")
                         .key(Key::Return)
                         .wayBack()
                         .bind(screen.Next)})
                    .gap(30),
            })
            .gap(24);
    const Builder panel = holder.add(modal(name + "Panel", "MATCH OVER", 1400).hidden()).bind(screen.endPanel);
    // At the top, so that the player stands in view below the rewards while they wait for him.
    panel.find("Window").at(kTop, {0, -kEdge});
    // The fighters' name plates are left out while it shows, as they printed over the panel and through its dimming.
    panel.find("Scrim").attach<ui::KeepClear>();
    panel.with({board.named("ScoreBoard").bind(screen.scoreBoard),
                rewards.named("RewardPanel").hidden().bind(screen.rewardPanel)});
    return screen;
}

template DeathMatchUI& addTeamEndScreen<DeathMatchUI>(const Hud&, std::string, bool);
template ShootingArenaUI& addTeamEndScreen<ShootingArenaUI>(const Hud&, std::string, bool);
template ZombiesWorldUI& addTeamEndScreen<ZombiesWorldUI>(const Hud&, std::string, bool);

LevelEnd& addWaveEnd(const Hud& hud) {
    // Wide enough for its row of three buttons, which ran out over both sides of a panel of the usual width.
    const Builder panel = hud.screens.add(modal("WaveEndPanel", "WAVE CLEARED", 1200).hidden());
    auto& end = panel.attach<LevelEnd>();
    // At the top, as the match's end panel is: in the middle it stood over the player from his head to his belt.
    panel.find("Window").at(kTop, {0, -kEdge});
    panel.with({
        row({chip(cashSprite(), "").named("WaveCash").bind(end.cashReward),
             chip(symbol(Symbol::Ammo), "").named("WaveAmmo").bind(end.ammoReward)})
            .gap(30),
        row({
                button("btnWaveHome", "HOME", Style::Secondary, "home").onClick(end, &LevelEnd::OnHomeButton),
                videoButton("btnWaveDouble", "DOUBLE").onClick(end, &LevelEnd::OnDoubleReward),
                // Escape puts the panel away and plays on, rather than leave the quarter.
                button("btnWaveContinue", "NEXT WAVE", Style::Primary, "skip-next")
                    .key(Key::Return)
                    .wayBack()
                    .onClick(end, &LevelEnd::OnContinueButton),
            })
            .gap(24),
    });
    return end;
}

}  // namespace umber::content
