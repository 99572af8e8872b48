#pragma once

#include "engine/audio/audio_source.h"
#include "engine/device/wall_clock.h"
#include "engine/scene/component.h"

namespace umber {

class DailySpinManager;
class DailySpinUIController;
namespace ui {
class Button;
class Label;
}  // namespace ui

/// One prize on the wheel.
struct BonusItem {
    std::string name;
    int ID = 0;  ///< Selects the payout.
    float ProbabilityPercent = 0;
    float Angle = 0;  ///< Where the arrow points at it, in degrees.

    float Percent() const { return ProbabilityPercent / 100; }
};

/// The weighted draw.
struct ProbabilityController {
    /// Sorts `items` by chance, highest first, and draws an index into them; nothing when the chances add up to more
    /// than 1, which is logged as an error.
    static std::optional<int> ChoiceRandom(std::vector<BonusItem>& items);
    /// `probabilities` in that order; `r` is uniform in 0..1.
    static std::optional<int> GetRandom(std::span<const float> probabilities, float r);
};

/// Draws a prize and turns the arrow to it.
class DailyBonusController : public Component {
public:
    std::vector<BonusItem> BonusItems;
    Ref<Object> Arrow;
    AudioClipPtr SpineSound, ChoiceEndedSound;
    Ref<AudioSource> audioSource;
    int BonusGanado = 0;
    bool isRegularSpin = true;
    int id = 0;

    /// False when no spin could start.
    bool ChoiceRandom(bool isRegular);
    Routine RotateToAngle(Vec3 axis, float currentAngle, float targetAngleValue, float speed);
    void EndRandomChoice();
    bool isSpinning() const { return spinning_; }
    /// Puts the arrow on the prize and ends the spin at once.
    void finishNow();

private:
    float target_ = 0;
    bool spinning_ = false;
};

/// The free spin of the day.
class DailySpinManager : public Component {
public:
    int currentDay = 1;
    bool isClaimed = false, isSpinAvailable = false;
    DateTime currentDate, oldDate;
    Ticks difference{};

    void initialize();
    void checkForDay();
    void UpdateNextDay();
    void consumeTodaysBonus();

private:
    void onWake() override {
        initialize();
        checkForDay();
    }
    void storeNow();
};

/// The spin screen.
class DailySpinUIController : public Component {
public:
    Ref<DailyBonusController> refBonus;
    Ref<ui::Button> playBtn, buyspinBtn;
    Ref<Object> rewardPanel;
    Ref<DailySpinManager> manager;
    Ref<ui::Label> rewardText;
    int spinsAvailable = 0;
    Ref<ui::Label> freeSpinNote;  ///< Over the spin button: whether today's free spin is still to be had.
    /// By prize id, the prize as the wheel shows it, its picture and its name: the panel shows the one won above its
    /// words, which name a car or gun by its kind rather than by the name that it is sold under.
    std::vector<std::pair<int, Ref<Object>>> prizeViews;
    std::string freeSpinText = "ONE FREE SPIN A DAY";
    std::string usedSpinText = "NEXT FREE SPIN TOMORROW";

    void ButtonPressed(std::string_view action);
    void rewardOK();
    void spinComplete(int choice, bool regular);
    void showRewardPopUp(int id);
    void checkAndSpin();

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void spin(bool regular);
    /// The spin button and its note, as today's free spin stands.
    void showFreeSpin();
};

}  // namespace umber
