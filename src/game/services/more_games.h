#pragma once

#include <optional>

#include "engine/net/web.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

namespace ui {
class Picture;
}

/// Downloads the feed of the maker's other games, and then their icons one by one, once in a run.
class MoreGames : public Component {
public:
    struct Game {
        std::string Name;
        std::string PackageName;
        std::string IconLink;
        TexturePtr Icon;  ///< None until it has arrived. A game whose icon fails is dropped.
    };

    static inline Ref<MoreGames> Instance;

    std::string URL;
    float timeout = 10;  ///< Seconds for each download.
    std::vector<Game> games;

    bool IsReady() const { return !games.empty() && games.front().Icon; }
    /// Every download has ended, well or badly.
    bool isFinished() const { return finished_; }
    /// The index wraps round.
    const Game& GetGame(int index) const { return games.at(games.empty() ? 0 : index % games.size()); }
    const Game& GetRandomGame() const { return GetGame(0); }

private:
    void onWake() override;
    void takeFeed(const WebResponse& response);
    void fetchIcon(std::size_t index);
    void takeIcon(std::size_t index, const WebResponse& response);

    bool finished_ = false;
};

/// Shows one game's icon and opens its store page. Its first child shows only when there is an icon.
class MoreGamesButton : public Component {
public:
    Ref<ui::Picture> icon;
    bool isList = false;  ///< Stands for the game at its own place among its siblings, instead of the first.

    void OnButtonClick();

private:
    void onEnable() override;

    std::optional<MoreGames::Game> game;
};

/// Makes a button for each game, and slides one of them into view from time to time.
class MoreGamesList : public Component {
public:
    Template buttons;
    Ref<Object> viewContainer;
    float swipeTime = 10;  ///< Seconds.
    Vec2 SwipePosition{-500, 0};

    void ShowItems();

private:
    void onEnable() override { startRoutine(fill()); }
    Routine fill();
    Routine ShowItem();

    std::vector<Ref<Object>> gamesList;
    Ref<Object> currentButton;
};

}  // namespace umber
