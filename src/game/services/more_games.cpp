/*
 * Loads a list of other games and shows it on buttons. MoreGames fetches the feed, then takeIcon
 * and fetchIcon call each other in turn until each remaining game has its icon. The buttons and
 * MoreGamesList read the result through MoreGames::Instance, and the list polls it once a frame
 * while downloads go on.
 */
#include "game/services/more_games.h"

#include <pugixml.hpp>

#include "backends/deployment.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/ui/graphics.h"
#include "game/core/state/persistent_service.h"
#include "game/services/links.h"
#include "game/services/trimmed.h"

namespace umber {
namespace {

/// The parser knows nothing of external entities, so a feed cannot make it read a file or an address.
std::vector<MoreGames::Game> parseFeed(const WebResponse& response) {
    const auto refuse = [](std::string_view reason) {
        log::warning("The list of other games is ignored: {}", reason);
        return std::vector<MoreGames::Game>();
    };
    if (!response.ok()) return refuse(response.error);
    pugi::xml_document feed;
    if (const auto parsed = feed.load_buffer(response.body.data(), response.body.size()); !parsed)
        return refuse(parsed.description());

    std::vector<MoreGames::Game> games;
    for (const pugi::xml_node node : feed.child("MoreGames").children("Game")) {
        // One incomplete entry refuses the whole feed, including the games already read.
        if (!node.child("Name") || !node.child("Icon") || !node.child("PackageName"))
            return refuse("a Game lacks its Name, Icon or PackageName");
        const std::string package = trimmed(node.child_value("PackageName"));
        // Leaves out an entry whose package contains this game's own id, so that the game does not
        // advertise itself.
        if (package.find(deployment().applicationId) == package.npos)
            games.push_back({node.child_value("Name"), package, trimmed(node.child_value("Icon"))});
    }
    return games;
}

}  // namespace

void MoreGames::onWake() {
    if (!becomePersistentInstance(Instance, *this)) return;
    // Without a URL the work counts as finished at once; otherwise MoreGamesList::fill would wait
    // for ever.
    finished_ = URL.empty();
    if (!finished_) web::get(URL, {*this, &MoreGames::takeFeed}, {.timeout = timeout});
}

void MoreGames::takeFeed(const WebResponse& response) {
    games = parseFeed(response);
    fetchIcon(0);
}

void MoreGames::fetchIcon(std::size_t index) {
    // An empty list finishes here too, with index 0 equal to size 0, which is how a refused feed
    // ends.
    finished_ = index == games.size();
    if (!finished_) web::get(games[index].IconLink, {*this, &MoreGames::takeIcon, index}, {.timeout = timeout});
}

void MoreGames::takeIcon(std::size_t index, const WebResponse& response) {
    if (auto image = Image::decode(response.body)) {
        games[index].Icon = makeTexture(std::move(*image), {.wrap = TextureWrap::Clamp});
        return fetchIcon(index + 1);
    }
    log::warning("{} is left out of the list of other games: {}", games[index].Name,
                 response.ok() ? "its icon is not a picture" : response.error);
    // The next game moves into this place, so the index stays. With A, B and C, if B fails at 1, C
    // is then fetched at 1, and fetchIcon(2) finishes. Games before the index are never removed,
    // so the positions that the list has used stay valid.
    games.erase(games.begin() + index);
    fetchIcon(index);
}

void MoreGamesButton::onEnable() {
    // The game is copied, so later changes to the feed's vector do not touch it. Sibling 5 among 3
    // games gets game 2.
    if (MoreGames::Instance && MoreGames::Instance->IsReady())
        game = MoreGames::Instance->GetGame(isList ? object().siblingIndex() : 0);
    icon->sprite = game ? game->Icon : nullptr;
    object().child(0).setActive(bool(icon->sprite));
}

void MoreGamesButton::OnButtonClick() {
    if (game) links::openStorePage(game->PackageName);
}

// Hiding the list's screen ends the routine, so it takes up again where it was each time the screen is shown.
Routine MoreGamesList::fill() {
    if (!MoreGames::Instance) co_return;
    const MoreGames& feed = *MoreGames::Instance;
    // The number of buttons made so far is also the index of the next game, which must have its
    // icon before it gets a button.
    const auto hasNext = [&] { return gamesList.size() < feed.games.size() && feed.games[gamesList.size()].Icon; };
    while (hasNext() || !feed.isFinished()) {
        if (!hasNext()) {
            co_await nextFrame();
            continue;
        }
        Object& button = instantiate(buttons, viewContainer.get());
        button.hide();
        // Must be set before ShowItem shows the button, because onEnable reads it to choose the
        // game.
        button.require<MoreGamesButton>().isList = true;
        button.setName(feed.games[gamesList.size()].Name);
        gamesList.emplace_back(button);
    }
    ShowItems();
}

void MoreGamesList::ShowItems() {
    if (gamesList.empty()) return log::debug("Games Not Available");
    startRoutine(ShowItem());
}

Routine MoreGamesList::ShowItem() {
    for (;;) {
        // Hidden before the pick, which may return the same button; that one then slides in again.
        // The pick needs a list that is not empty, which ShowItems has checked.
        if (currentButton) currentButton->hide();
        currentButton = rng().pick(gamesList);
        currentButton->show();
        ui::Element& element = currentButton->require<ui::Element>();
        element.setAnchoredPosition(SwipePosition);
        ui::tweenAnchoredPosition(element, {0, 0}, {.duration = 0.5f, .ease = Ease::OutBack});
        co_await seconds(swipeTime);
    }
}

}  // namespace umber
