/*
 * Keeps two separate achievement lists and feeds both from play. The first holds progress and
 * claims in Data by name, and shares its money and badge count through GlobalConstant. The second,
 * in the nested namespace, counts by Type, keeps its values in a small binary file and raises a
 * toast on completion. AchievementTracker watches kill counters and end panels and passes each
 * gain to AchievementUpdater and, when there is one, to AchievementsManager.
 */
#include "game/shop/achievements.h"

#include <charconv>

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/shop/shop_common.h"

namespace umber {
namespace {

using G = GlobalConstant;

void setText(const Ref<ui::Label>& label, std::string_view text) {
    if (label) label->setText(text);
}

std::string twoDigits(int number) {
    return fmt::format("{:02}", number);
}

}  // namespace

void AchievementItem::onStart() {
    if (progressSlider) progressSlider->setFill(progressSlider->fill() + (targetP > 0 ? currentp / targetP : 0));
}

void AchievementItem::BarProgress(float progress) {
    currentp = progress;
    if (progressSlider) progressSlider->setFill(targetP > 0 ? progress / targetP : 0);
}

// The claim flag in Data stops a second claim at the first line. The amount is read back from the
// row's label, so a missing label or text that does not begin with a number gives 0. The badge
// count is held at 0 or above and stored before the badge is redrawn.
void AchievementItem::ClaimBtn() {
    Data& data = Data::Instance();
    if (data.GetAchievemenClaim("is" + key)) return;
    int reward = 0;
    if (rewardText)
        std::from_chars(rewardText->text().data(), rewardText->text().data() + rewardText->text().size(), reward);
    data.SetCoins(reward);
    if (claimBtn) claimBtn->hide();
    G::money = data.GetCoins();
    G::notificationCount = std::max(0, G::notificationCount - 1);
    data.SetCalimAchivement(G::notificationCount);
    data.SetAchievemenClaim("is" + key, true);
    if (AchievementManager::Instance) AchievementManager::Instance->showBadge();
    shop::buySound();
}

void AchievementManager::onStart() {
    tempMony = G::money = Data::Instance().GetCoins();
    setText(money, std::to_string(tempMony));
    tempNotificationCount = G::notificationCount;
    build();
}

void AchievementManager::build() {
    Data& data = Data::Instance();
    // Counted afresh at every build, so that loading a scene again does not add the same achievements twice.
    G::notificationCount = 0;
    for (const Achievement& achievement : Achievements) {
        Object& row = instantiate(achivementTemplate, achivementContainer.get());
        auto& item = row.require<AchievementItem>();
        achivementList.emplace_back(&item);
        item.key = achievement.Name;
        setText(item.name, achievement.Name);
        setText(item.Description, achievement.Description);
        const float progress = data.GetAchievementProgressData(achievement.Name);
        const bool done = progress >= achievement.TargetProgress;
        const bool claimed = data.GetAchievemenClaim("is" + achievement.Name);
        if (item.image) item.image->sprite = done ? achievement.IconComplete : achievement.IconIncomplete;
        if (done && !claimed) ++G::notificationCount;
        if (item.claimBtn) item.claimBtn->setActive(done && !claimed);
        setText(item.rewardText, std::to_string(achievement.RewardPoints));
        item.targetP = achievement.TargetProgress;
        item.currentp = progress;
    }
    data.SetCalimAchivement(G::notificationCount);
    G::notificationCount = data.GetCalimAchivement();
    showBadge();
}

void AchievementManager::showBadge() const {
    shop::setShown(notificationCircle.get(), G::notificationCount > 0);
    setText(notificationCircleText, std::to_string(G::notificationCount));
}

void AchievementManager::onFrame() {
    if (G::money != tempMony) {
        tempMony = G::money;
        setText(money, std::to_string(tempMony));
    }
}

AchievementUpdater& AchievementUpdater::Instance() {
    static AchievementUpdater updater;
    return updater;
}

// Progress is stored first, so it counts even where there is no list; the row changes only when a
// manager and a row of that name exist.
void AchievementUpdater::Add(std::string_view name, float progress) {
    Data& data = Data::Instance();
    const float before = data.GetAchievementProgressData(name), after = before + progress;
    data.SetAchievementProgressData(name, after);
    AchievementManager* manager = AchievementManager::Instance.get();
    if (!manager) return;
    AchievementItem* row = nullptr;
    for (const Ref<AchievementItem>& each : manager->achivementList)
        if (each && each->key == name) row = each.get();
    if (!row) return;
    row->BarProgress(after);
    // Holds just for the step that crosses the target, so the badge counts an achievement once.
    // With a target of 10, going from 9 to 10 passes; going from 10 to 11 does not, as before is
    // no longer below the target.
    if (before < row->targetP && after >= row->targetP && !data.GetAchievemenClaim("is" + std::string(name))) {
        for (const Achievement& achievement : manager->Achievements)
            if (achievement.Name == name && row->image) row->image->sprite = achievement.IconComplete;
        ++G::notificationCount;
        if (row->claimBtn) row->claimBtn->show();
        manager->showBadge();
    }
}

namespace Bramoli::Achievements {
namespace {

constexpr char kMagic[4] = {'U', 'A', 'C', '1'};
constexpr std::size_t kEntryBytes = 6;

// Maps 0 to 0 and 1 to 1 but swings past both on the way: about -0.1 at t = 0.25 and 1.1 at t =
// 0.75, so a sliding panel draws back first and then overshoots its place.
float easeInOutBack(float t) {
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f;
    return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c2 + 1) * 2 * t - c2)) / 2
                    : (std::pow(2 * t - 2, 2.f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
}

}  // namespace

// The names stand in the order of Type, whose value is the index, so a new type needs its name at
// the same position. They are also part of the preference keys, so renaming one leaves values
// saved under the old key unread.
std::string_view nameOf(Type type) {
    constexpr std::string_view kNames[] = {
        "EnemyKill",    "BombPlant",  "BombDefuse",     "RescueMission", "SniperEnemy", "WeaponPick",
        "Online",       "HeadShot",   "Escape",         "SnatchCar",     "SnatchBike",  "KillWithPistol",
        "KillWithAK47", "KillWithM4", "KillWithSniper", "Survive",       "Tutorial",    "SkyDiver"};
    return kNames[std::size_t(type)];
}

// Writes the four mark bytes, the count as four bytes, then six bytes for each entry: four for
// current and one for each flag. Words go lowest byte first whatever the machine, so 258 becomes
// 2, 1, 0, 0. Two entries make 8 + 2 * 6 = 20 bytes.
std::string encodeValues(const std::vector<ItemValue>& values) {
    std::string bytes(kMagic, sizeof kMagic);
    const auto put32 = [&bytes](std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(char(word >> shift & 0xff));
    };
    put32(std::uint32_t(values.size()));
    for (const ItemValue& value : values) {
        put32(std::uint32_t(value.current));
        bytes.push_back(char(value.isCompleted));
        bytes.push_back(char(value.isRewadCollect));
    }
    return bytes;
}

std::optional<std::vector<ItemValue>> decodeValues(std::string_view bytes) {
    if (bytes.size() < 8 || bytes.substr(0, 4) != std::string_view(kMagic, 4)) return std::nullopt;
    const auto get32 = [&bytes](std::size_t at) {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) word |= std::uint32_t(std::uint8_t(bytes[at + std::size_t(i)])) << (8 * i);
        return word;
    };
    const std::uint32_t count = get32(4);
    // The length must match the count exactly, which keeps the reads in the loop below inside the
    // bytes; a file cut short or with extra bytes at its end is refused.
    if (bytes.size() != 8 + std::size_t(count) * kEntryBytes) return std::nullopt;
    std::vector<ItemValue> values;
    for (std::size_t entry = 0, at = 8; entry < count; ++entry, at += kEntryBytes) {
        const auto completed = std::uint8_t(bytes[at + 4]), collected = std::uint8_t(bytes[at + 5]);
        if (completed > 1 || collected > 1) return std::nullopt;
        values.push_back({int(get32(at)), completed == 1, collected == 1});
    }
    return values;
}

void AchievementsManager::onWake() {
    // The manager outlives scene changes, so a scene loaded again can bring a second one; that one
    // is destroyed before it loads the file or replaces Instance.
    if (Instance && Instance.get() != this) return destroyNow(object());
    Instance = this;
    object().makePersistent();
    Load();
}

std::filesystem::path AchievementsManager::FilePath() const {
    return files::dataFolder() / fileName;
}

// The saved values carry no name or type and match achievements by position alone. Reordering or
// inserting entries in gameAchievements would hand saved progress to the wrong ones; adding at the
// end does not.
std::vector<ItemValue> AchievementsManager::ValueList() const {
    std::vector<ItemValue> values;
    for (const ItemData& item : data.gameAchievements) values.push_back(item.values);
    return values;
}

void AchievementsManager::SetValueList(const std::vector<ItemValue>& values) {
    // Entries past the list of achievements belong to none of them.
    for (std::size_t i = 0; i < values.size() && i < data.gameAchievements.size(); ++i)
        data.gameAchievements[i].values = values[i];
}

void AchievementsManager::Load() {
    const std::filesystem::path path = FilePath();
    if (!std::filesystem::exists(path)) return log::debug("not Exist");
    log::debug("Exist");
    const std::optional<std::string> bytes = files::read(path);
    const std::optional<std::vector<ItemValue>> values = bytes ? decodeValues(*bytes) : std::nullopt;
    if (values) return SetValueList(*values);
    // Moved away rather than left in place, since the next Save writes to the same path and would
    // replace it.
    const auto aside = files::moveAside(path);
    log::warning("The achievements file could not be read and was moved to {}; progress starts again",
                 aside ? aside->string() : std::string("nowhere"));
}

void AchievementsManager::Save() const {
    files::write(FilePath(), encodeValues(ValueList()));
}

// The whole addValue goes to the first unfinished achievement of the type, and then the method
// returns. With two of one type and targets of 10 and 50, the first ten single steps fill the
// first and the eleventh starts the second. What goes past a target stays with the entry it was
// added to.
void AchievementsManager::UpdateAchievements(Type type, int addValue) {
    for (ItemData& item : data.gameAchievements) {
        ItemValue& value = item.values;
        if (value.isCompleted || item.type != type || value.current >= item.max) continue;
        value.current += addValue;
        if (value.current >= item.max) {
            value.isCompleted = true;
            if (unlockMessageTemplate) {
                Object& toast = instantiate(unlockMessageTemplate, &object());
                toast.setLocalScale(Vec3(1));
                toast.setSiblingIndex(0);
                toast.require<UnlockMessage>().Show(item.Title, item.icon, "Achievement Unlocked");
            }
            ++tempCompleted;
        }
        Save();
        return;
    }
}

void AchievementsManager::TestAchievements() {
    UpdateAchievements(Type(rng().intThrough(0, 13)), 1);
}

// Counts again from the values for the list being built. tempCompleted covers those finished but
// not yet collected, so an entry is in one count at most and collected() can move it from one to
// the other.
void AchievementsManager::ShowStartDetail(AchievementsUI& list) {
    ui = &list;
    maxItems = int(data.gameAchievements.size());
    tempCompleted = tempCollected = 0;
    for (const ItemData& item : data.gameAchievements) {
        if (item.values.isRewadCollect)
            ++tempCollected;
        else if (item.values.isCompleted)
            ++tempCompleted;
    }
}

void AchievementsManager::PlayerPrefSave(const ItemData& item) const {
    const std::string prefix = "Ach" + std::string(nameOf(item.type));
    prefs::setInt(prefix + "Value", item.values.current);
    prefs::setInt(prefix + "Completed", item.values.isCompleted);
    prefs::setInt(prefix + "Collected", item.values.isRewadCollect);
}

ItemValue AchievementsManager::PlayerPrefGetValue(const ItemData& item) const {
    const std::string prefix = "Ach" + std::string(nameOf(item.type));
    return {prefs::getInt(prefix + "Value"), prefs::getInt(prefix + "Completed") != 0,
            prefs::getInt(prefix + "Collected") != 0};
}

// Keeps a pointer into the manager's gameAchievements, so that vector must not be resized or
// replaced while rows still use it.
void AchievementItem::SetData(ItemData& item) {
    data = &item;
    Set();
}

void AchievementItem::Set() {
    if (!data) return;
    ItemValue& value = data->values;
    setText(title, data->Title);
    setText(description, data->description);
    setText(count, twoDigits(value.current) + " / " + twoDigits(data->max));
    if (filler) filler->setFill(data->max > 0 ? float(value.current) / float(data->max) : 0);
    setText(reward, twoDigits(data->valueOfReward));
    // Worked out again from the count, which overrides the stored flag: an entry at 7 of 10 is
    // unfinished whatever the file said. The three parts shown below then exclude one another.
    value.isCompleted = value.current >= data->max;
    if (icon) {
        icon->sprite = data->icon;
        // A trophy not yet won shows dim, so that the list tells the won ones at a glance.
        icon->color = value.isCompleted ? kWhite : kWhite.shaded(0.35f).withAlpha(0.6f);
    }
    shop::setShown(rewardButton.get(), value.isCompleted && !value.isRewadCollect);
    shop::setShown(collectedObject.get(), value.isCompleted && value.isRewadCollect);
    shop::setShown(progressObject.get(), !value.isCompleted);
}

void AchievementItem::OnRewardCollectButton() {
    if (!data || !data->values.isCompleted || data->values.isRewadCollect) return;
    // The row's data is the manager's own entry, so setting the flag here is enough for Save to
    // write it. It has to come before Save, or the file would still hold the reward as
    // uncollected.
    data->values.isRewadCollect = true;
    Set();
    if (AchievementsManager::Instance) {
        AchievementsManager::Instance->collected();
        AchievementsManager::Instance->Save();
    }
}

void AchievementsUI::CreateItem() {
    AchievementsManager* manager = AchievementsManager::Instance.get();
    if (!manager || !itemTemplate) return;
    manager->ShowStartDetail(*this);
    for (ItemData& item : manager->data.gameAchievements) {
        Object& row = instantiate(itemTemplate, uiGroup.get());
        row.setLocalScale(Vec3(1));
        row.require<AchievementItem>().SetData(item);
        row.show();
    }
}

void UnlockMessage::onEnable() {
    if (!rectTransform && object().childCount() > 0) rectTransform = &object().child(0);
    if (rectTransform) startRoutine(slide(endPositon, {}));
}

// The toast keeps real time: the panels and dialogues that it may come up under stop the game's clock, and it stayed
// on through a mission's end, the rating prompt and the next dialogue.
Routine UnlockMessage::slide(Vec3 from, Vec3 to) {
    for (float t = 0; t < 0.5f;) {
        co_await nextFrame();
        t += time::unscaledDelta();
        // Capping at 1 makes the last step land on the target, as the easing gives 1 there, even
        // when a long frame carries t past half a second.
        if (rectTransform) rectTransform->setLocalPosition(from + (to - from) * easeInOutBack(std::min(t / 0.5f, 1.f)));
    }
}

void UnlockMessage::Show(std::string_view heading, const ui::Sprite& picture, std::string_view type) {
    object().show();
    setText(title, heading);
    if (icon) icon->sprite = picture;
    setText(messageType, type);
    startRoutine(showFor());
}

// Four seconds of waiting, about half a second sliding out and half a second more come to roughly
// five. The slide out begins at the panel's present position, so it does not jump.
Routine UnlockMessage::showFor() {
    co_await realSeconds(4);
    auto out = slide(rectTransform ? rectTransform->localPosition() : Vec3{}, endPositon);
    co_await out;
    co_await realSeconds(0.5f);
    Exit();
}

void UnlockMessage::Exit() {
    stopRoutines();
    destroy(object());
}

}  // namespace Bramoli::Achievements
}  // namespace umber

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/core/profile/stats_manager.h"
#include "game/world/missions/mission_utilities.h"
#include "game/world/modes/end_screens.h"

namespace umber {

void AchievementTracker::addKills(int count) const {
    for (int kill = 0; kill < count; ++kill) {
        // Read again for each kill, so that a batch is split at the threshold: with firstKills at
        // 10, 9 stored and 3 kills, one goes to kKills and two to kHunter. The other list gets all
        // three as EnemyKill.
        const bool firstDone = Data::Instance().GetAchievementProgressData(kKills) >= firstKills;
        AchievementUpdater::Instance().Add(firstDone ? kHunter : kKills, 1);
        if (auto* manager = Bramoli::Achievements::AchievementsManager::Instance.get())
            manager->UpdateAchievements(Bramoli::Achievements::Type::EnemyKill, 1);
    }
}

void AchievementTracker::addFinishedMatch() {
    AchievementUpdater::Instance().Add(kMatches, 1);
    if (auto* manager = Bramoli::Achievements::AchievementsManager::Instance.get())
        manager->UpdateAchievements(Bramoli::Achievements::Type::Survive, 1);
}

void AchievementTracker::addMission() {
    AchievementUpdater::Instance().Add(kMissions, 1);
    if (auto* manager = Bramoli::Achievements::AchievementsManager::Instance.get())
        manager->UpdateAchievements(Bramoli::Achievements::Type::RescueMission, 1);
}

void AchievementTracker::onStart() {
    // The present counts become the baselines, so that kills made before this component started
    // are not counted again.
    kills_ =
        StatsManager::Instance && StatsManager::Instance->playerInfo ? StatsManager::Instance->playerInfo->Kill : 0;
    cityKills_ = GlobalConstant::currentKilledEnemy;
    callRepeating("watchForEnd", 0.5f, 0.5f, &AchievementTracker::watchForEnd);
}

void AchievementTracker::onFrame() {
    // Gives the rise since the last look: 5 to 7 gives 2, while a fall from 7 to 0 gives nothing
    // and the next kill then counts as 1.
    const auto follow = [](int now, int& seen) {
        const int gained = now > seen ? now - seen : 0;
        seen = now;  // A count that starts again at a new match is a new baseline.
        return gained;
    };
    int gained = follow(GlobalConstant::currentKilledEnemy, cityKills_);
    if (StatsManager::Instance && StatsManager::Instance->playerInfo)
        gained += follow(StatsManager::Instance->playerInfo->Kill, kills_);
    if (gained > 0) addKills(gained);
}

void AchievementTracker::watchForEnd() {
    if (!looked_) {
        looked_ = true;
        // Inactive objects are searched too, as these screens may be hidden until play ends. The
        // search runs once, so screens created later are not watched.
        endScreens_ = findAll<EndScreen>(Search::WithInactive);
        missionPanels_ = findAll<MissionComplete>(Search::WithInactive);
    }
    const bool missionShown = std::ranges::any_of(
        missionPanels_, [](const Ref<MissionComplete>& panel) { return panel && panel->object().isActiveInScene(); });
    // Adds one when a panel appears, not at each check while it stays up; a check must find none
    // showing before another mission can count.
    if (missionShown && !missionShown_) addMission();
    missionShown_ = missionShown;
    // A match has been played to its end once the way on from its end screen shows.
    const bool ended = std::ranges::any_of(endScreens_, [](const Ref<EndScreen>& screen) {
        return screen && screen->Next && screen->Next->object().isActiveInScene();
    });
    if (ended && !ended_) addFinishedMatch();
    ended_ = ended;
}

}  // namespace umber
