/*
 * Builds the statistics page of the main menu as a row of three cards, for the profile, combat and
 * matches. One PlayerStatsUI sits on the screen, and the figures start out empty, each bound to a
 * field of that component, so that it can fill them in later. For this reason the component is
 * attached before any card is made, and the finished cards join the screen last. Only the portrait
 * is read from the inventory while the page is being built.
 */
#include "content/scenes/menu/main_menu.h"
#include "content/theme/theme.h"
#include "game/core/menu/player_stats_ui.h"
#include "game/core/widgets/widgets.h"
#include "game/core/profile/inventory.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/ads_manager.h"

namespace umber::content {
using namespace theme;
namespace {

// The fixed width and right alignment let figures of different lengths end at one edge. A caller
// can widen one afterwards, as the clan row does with 220.
Builder figure(Ref<ui::Label>& field, Color color = kText) {
    return heading("").width(140).align(Align::End).color(color).bind(field);
}

// The portrait comes from the selected character and then that character's selected skin, looked
// up here and now, so InventoryManager::Instance must be set before the menu is built.
Builder profilePanel(PlayerStatsUI& stats) {
    const InventoryManager& inventory = *InventoryManager::Instance;
    const Character& hero = inventory.characters.at(inventory.isSelectedCharacter());
    return panel(
        "Profile",
        {
            picture(hero.Skins.at(hero.SelectedSkin()).Icon).named("Avatar").size(230).shape(kCardShape),
            row({picture().size(54, 40).bind(stats.flag), heading("").bind(stats.name)}).at(kTopLeft, {24, -24}),
            namedRow("Clan", {figure(stats.clan).width(220)}),
            namedRow("World rank", {figure(stats.rank)}),
            namedRow("Level", {figure(stats.level, kAccent)}),
        });
}

/// The share of matches won as a bar, which fills when the screen first opens.
Builder winRate(PlayerStatsUI& stats) {
    // The row carries its own ProgressUI, which takes the caption, the filler and the count;
    // `stats` gets just that component and reaches all three through it.
    const Builder line = row({});
    auto& progress = line.attach<ProgressUI>();
    stats.winRate = progress;
    line.add(heading("").textSize(34).width(170).bind(progress.title));
    line.add(bar("WinRateBar", kGood, 0).size(120, 22).bind(progress.filler));
    line.add(figure(progress.count, kGood).width(80));
    return line.named("WinRate");
}

}  // namespace

void addStatsScreen(const MainMenu& menu) {
    // AdsManager::Instance is dereferenced while the page is built, so it must exist by then and
    // not merely when the button is pressed.
    const Builder back = menu.back().onClick(*AdsManager::Instance, &AdsManager::Banner, false);
    const Builder screen = menu.add(CanvasManager::ScreenType::Stats, page("StatsScreen", "STATISTICS", back));
    screen.attach<Adscaller>(Adscaller::Type::Banner);
    auto& stats = screen.attach<PlayerStatsUI>();

    const Builder combat =
        panel("Combat", {
                            icon("target", 160, kBad),
                            heading("COMBAT"),
                            namedRow("Kills", {figure(stats.kill), figure(stats.killRatio, kGood)}),
                            namedRow("Deaths", {figure(stats.death), figure(stats.deathRatio, kBad)}),
                            namedRow("Headshots", {figure(stats.headshot)}),
                        });
    const Builder matches =
        panel("Matches", {
                             icon("trophy", 160, kAccent),
                             heading("MATCHES"),
                             namedRow("Won", {figure(stats.matchWin), figure(stats.matchWinRatio, kGood)}),
                             namedRow("Lost", {figure(stats.matchLose), figure(stats.matchLoseRatio, kBad)}),
                             namedRow("Played", {figure(stats.matchPlay)}),
                             winRate(stats),
                         });
    screen.asRow();
    for (const Builder& each : {profilePanel(stats), combat, matches}) screen.add(each.size(590, 700).gap(12));
}

}  // namespace umber::content
