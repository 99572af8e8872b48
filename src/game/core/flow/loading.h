#pragma once

#include "engine/scene/component.h"
#include "engine/scene/operation.h"
#include "engine/ui/graphics.h"
#include "engine/ui/slider.h"

namespace umber::Bramoli {

/// The loading screen. It runs on unscaled time, because the match beneath it may freeze the game at any moment,
/// and destroys its parent object when it is done.
class Loading : public Component {
public:
    Ref<ui::Label> Percentage;
    Ref<ui::Slider> Progress;
    Ref<ui::Picture> modeBG;  ///< Optional.
    std::vector<ui::Sprite> modeSprites;
    bool isDummy = false;  ///< Only shows itself.

    /// To replace every scene with `target`.
    void SetScreen(const std::string& target, float wait);
    /// To unload `current` and load `target` beside the rest.
    void SetScreen(const std::string& current, const std::string& target, float wait);

private:
    void onEnable() override;
    void onStart() override;

    Routine run();
    Routine loadSingleScene();
    Routine swapScenes();
    /// Whether the scene loaded is a match, which begins with an interstitial.
    bool showsInterstitial() const;
    void enterTarget();
    void showProgress(float value);

    std::string current;
    std::string target;
    float startDelay = 0;
    bool isSingleScene = true;  ///< Replaces every scene; otherwise swaps `current` for `target`.
};

}  // namespace umber::Bramoli
