#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace umber {

namespace ui {
class Button;
class Label;
class Picture;
}  // namespace ui

// The list of the HUD: progress kept in the preferences, and a coin reward claimed by hand.

struct Achievement {
    std::string Name;  ///< Also the key of its progress.
    std::string Description;
    ui::Sprite IconIncomplete, IconComplete;
    int RewardPoints = 0;
    float TargetProgress = 1;
};

class AchievementItem : public Component {
public:
    Ref<ui::Picture> image;
    Ref<ui::Label> name, Description, rewardText;
    Ref<ui::Picture> progressSlider;
    Ref<Object> claimBtn;
    float currentp = 0, targetP = 1;
    std::string key;  ///< The achievement's name.

    void ClaimBtn();
    void BarProgress(float progress);

private:
    void onStart() override;
};

class AchievementManager : public Component {
public:
    static inline Ref<AchievementManager> Instance;

    std::vector<Achievement> Achievements;
    Template achivementTemplate;
    Ref<Object> achivementContainer;
    std::vector<Ref<AchievementItem>> achivementList;
    Ref<ui::Label> money;
    Ref<Object> notificationCircle, achivementPannel;
    Ref<ui::Label> notificationCircleText;
    int tempMony = 0;
    int tempNotificationCount = 0;

    void AchivemetBtn() { achivementPannel->show(); }
    void Close() { achivementPannel->hide(); }
    void LevelUp(std::string_view) {}
    /// The badge follows GlobalConstant::notificationCount.
    void showBadge() const;

private:
    void onWake() override { Instance = this; }
    void onStart() override;
    void onFrame() override;
    void build();
};

/// Adds progress to the achievements of the list by name.
class AchievementUpdater {
public:
    static AchievementUpdater& Instance();
    void Add(std::string_view name, float progress);
};

// The menu's list: progress counted per kind of deed and kept in a file of its own, with a toast on completion.
namespace Bramoli::Achievements {

enum class Type {
    EnemyKill,
    BombPlant,
    BombDefuse,
    RescueMission,
    SniperEnemy,
    WeaponPick,
    Online,
    HeadShot,
    Escape,
    SnatchCar,
    SnatchBike,
    KillWithPistol,
    KillWithAK47,
    KillWithM4,
    KillWithSniper,
    Survive,
    Tutorial,
    SkyDiver
};
std::string_view nameOf(Type type);

struct ItemValue {
    int current = 0;
    bool isCompleted = false;
    bool isRewadCollect = false;
    friend bool operator==(const ItemValue&, const ItemValue&) = default;
};

struct ItemData {
    std::string Title, description;
    int max = 1;
    int valueOfReward = 100;
    ui::Sprite icon;
    Type type = Type::EnemyKill;
    ItemValue values;
};

struct AchievementsData {
    std::vector<ItemData> gameAchievements;
};

/// The file's bytes for these values, and the values back; nothing for bytes that are no such file.
std::string encodeValues(const std::vector<ItemValue>& values);
std::optional<std::vector<ItemValue>> decodeValues(std::string_view bytes);

class AchievementsUI;

class UnlockMessage : public Component {
public:
    Ref<Object> rectTransform;  ///< The panel that slides; the first child when not set.
    Vec3 endPositon{0, 400, 0};
    Ref<ui::Label> title, messageType;
    Ref<ui::Picture> icon;

    void Show(std::string_view heading, const ui::Sprite& picture, std::string_view type);
    void Exit();

private:
    void onEnable() override;
    Routine slide(Vec3 from, Vec3 to);
    Routine showFor();
};

class AchievementsManager : public Component {
public:
    static inline Ref<AchievementsManager> Instance;

    std::string fileName;
    Template unlockMessageTemplate;
    AchievementsData data;
    Ref<AchievementsUI> ui;
    int maxItems = 0;

    int CompletedCount() const { return tempCompleted; }
    int CollectedCount() const { return tempCollected; }
    void UpdateAchievements(Type type, int addValue);
    void TestAchievements();
    void Save() const;
    void Load();
    std::vector<ItemValue> ValueList() const;
    void SetValueList(const std::vector<ItemValue>& values);
    void ShowStartDetail(AchievementsUI& list);
    std::filesystem::path FilePath() const;
    void PlayerPrefSave(const ItemData& item) const;
    ItemValue PlayerPrefGetValue(const ItemData& item) const;
    void collected() {
        --tempCompleted;
        ++tempCollected;
    }

private:
    void onWake() override;
    int tempCompleted = 0, tempCollected = 0;
};

class AchievementItem : public Component {
public:
    Ref<ui::Label> title, description, count, reward;
    Ref<ui::Picture> filler, icon;
    Ref<Object> rewardButton, collectedObject, progressObject;
    ItemData* data = nullptr;

    void SetData(ItemData& item);
    void Set();
    void OnRewardCollectButton();

private:
    void onEnable() override { Set(); }
};

class AchievementsUI : public Component {
public:
    Template itemTemplate;
    Ref<Object> uiGroup;

    void CreateItem();
    void ShowCompleted(int) {}
    void ShowCollected(int, int) {}
    void OnBackButtonClick() {}

private:
    void onStart() override { CreateItem(); }
};

}  // namespace Bramoli::Achievements
}  // namespace umber

namespace umber {

/// Turns what happens in play into progress on both lists: kills, and matches played to their end.
class AchievementTracker : public Component {
public:
    // Their names are also their keys in the preferences, so none is a word that the profile uses.
    static constexpr const char* kKills = "Sharpshooter";
    static constexpr const char* kHunter = "Headhunter";
    static constexpr const char* kMatches = "Marathoner";
    static constexpr const char* kMissions = "Operative";

    /// Kills that go to the first of the kill achievements; those after it go to the hunter's, as the menu's list,
    /// which fills the achievements of one kind in turn, counts them.
    float firstKills = 10;

    void addKills(int count) const;
    static void addFinishedMatch();
    static void addMission();

private:
    void onStart() override;
    void onFrame() override;
    void watchForEnd();

    int kills_ = 0, cityKills_ = 0;
    bool ended_ = false, looked_ = false;
    bool missionShown_ = false;
    std::vector<Ref<class EndScreen>> endScreens_;
    std::vector<Ref<class MissionComplete>> missionPanels_;
};

}  // namespace umber
