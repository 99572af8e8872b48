#pragma once

#include "engine/ui/graphics.h"

namespace umber {

class ProgressUI;

/// The menu's statistics screen.
class PlayerStatsUI : public Component {
public:
    Ref<ui::Label> name, clan, rank, level, headshot;
    Ref<ui::Label> kill, killRatio, death, deathRatio;
    Ref<ui::Label> matchPlay, matchWin, matchWinRatio, matchLose, matchLoseRatio;
    Ref<ui::Picture> flag;
    Ref<ProgressUI> winRate;  ///< Optional: a bar of the matches won.

    void UpdateStats();

private:
    void onStart() override { UpdateStats(); }
};

}  // namespace umber
