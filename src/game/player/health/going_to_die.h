#pragma once

#include "engine/scene/component.h"

namespace umber {

namespace ui {
class Button;
class Label;
class Picture;
}  // namespace ui

namespace Velmora {

/// The panel that gives a dead player a few seconds to come back, for a revive pack or a video.
class GoingToDie : public Component {
public:
    Ref<ui::Label> Timer;
    Ref<ui::Picture> timeLeft;  ///< Empties as the seconds pass.
    Ref<ui::Button> watchVideo;
    Ref<ui::Button> reviveBtn;
    Ref<ui::Label> descriptionText;
    float EndTime = 10;  ///< Seconds.

    void OnReviveButtonClick();
    void OnWatchVideo();
    /// A video for two packs, one of which is spent at once.
    void GetRevivePack();
    void ResetPlayer();
    /// Makes the death final.
    void GameOver();

private:
    void onEnable() override;

    Routine Counter();
    /// Also shows the time that is left.
    bool IsTimeEnd();
    void afterVideo(void (GoingToDie::*reward)());
    void collectPacks();

    float tempTime = 0;         ///< When the countdown began.
    bool IsWatchVideo = false;  ///< A revive is under way, so the countdown must not end in death.
    bool IsRevived = false;     ///< A pack has been spent since the panel opened.
};

}  // namespace Velmora
}  // namespace umber
