/*
 * Builds the menu's reward pages and dialogs: the store, the daily spin wheel, the trophies, the
 * login calendar, the daily rewards and the hourly gift. The pattern is the same throughout:
 * widgets are laid out, a game component is attached, and its members are pointed at the widgets
 * it will update. Components that keep a reward's state go on the menu's host object, while those
 * that drive a view sit on the page or panel itself. addRewardScreens runs the steps in order,
 * because the later ones look up or use what the earlier ones made. videoDeals is shared with the
 * gun shop in a match.
 */
#include "backends/deployment.h"
#include "content/models/weapons/pickup_models.h"
#include "content/screens/shop/achievement_goals.h"
#include "content/screens/shop/shop_screens.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/inventory.h"
#include "game/shop/achievements.h"
#include "game/shop/daily_bonus.h"
#include "game/shop/daily_spin.h"
#include "game/shop/rewards_panels.h"
#include "game/shop/shop_common.h"
#include "game/shop/timed_rewards.h"
#include "game/shop/video_stores.h"

namespace umber::content {
using namespace theme;
namespace {

namespace A = Bramoli::Achievements;
using Screen = CanvasManager::ScreenType;

// The CashLabel is put on the object that holds the chip's text, which starts empty, so a page
// needs no binding of its own to show the balance.
Builder wallet() {
    const Builder chip = cashChip("");
    chip.get<ui::Label>().object().add<CashLabel>();
    return chip;
}

// What the shops pay and ask. The first gun costs a match or two of cash.
constexpr std::array kVideoTargets{2, 3, 5, 8};
// Paired by index with the targets, and the pay for each video rises with the goal: 300 for 2 is
// 150 each, while 1500 for 8 is 187.5 each.
constexpr std::array kVideoRewards{300, 500, 900, 1500};
// One entry for each day, seven in all. Both the rewards and their tiles are made from this table,
// so adding a day adds a tile.
constexpr int kDailyCash[] = {50, 100, 150, 200, 300, 400, 750};
// Each pair is a unit and an amount; each becomes one gift button in the hourly gift's panel.
constexpr std::pair<const char*, int> kTimed[] = {{"CASH", 100}, {"CASH", 150}};

// One sector of the wheel. The id is a key that prizePicture and prizeName interpret, percent is
// its share of the draw, and name is what the controller is given.
struct Prize {
    int id;
    float percent;
    const char* name;
};
// The shares add up to 100: 24 for cash, 14 each for four packs, and 20 for the car and the three
// guns. Raising one means lowering another to keep that sum.
constexpr Prize kPrizes[] = {{1, 24, "100 CASH"}, {2, 14, "SHIELD"},     {3, 14, "ENERGY"},
                             {4, 14, "HEALTH"},   {5, 14, "100 AMMO"},   {6, 3, "ROADSTER"},
                             {7, 2, "LAUNCHER"},  {8, 5, "MACHINE GUN"}, {9, 10, "RIFLE"}};

}  // namespace

// Fills the component's targets and rewards, builds one card for each offer and returns the row
// for the caller to place. It also builds the "no connection" dialog but leaves it in
// videos.erroPanel without a parent, so the caller must add that to the screen too.
Builder videoDeals(WatchVideoStore& videos) {
    const Builder deals = row({}).named("VideoDeals").gap(18);
    // Arrays are indexed from 0, but widget names and watchFor count from 1: k = 0 makes "Deal1"
    // and "watc1" and calls watchFor(1). kOffers must not exceed the four entries in the tables
    // above.
    for (int k = 0; k < WatchVideoStore::kOffers; ++k) {
        videos.numberOfvideo[std::size_t(k)] = kVideoTargets[std::size_t(k)];
        videos.reward[std::size_t(k)] = kVideoRewards[std::size_t(k)];
        // The same members are bound on each pass, so the cards have to be made in the order of
        // the offers.
        const Builder watched = heading("0"), needed = heading("0"), reward = heading("").color(kAccent);
        deals.add(
            panel("Deal" + std::to_string(k + 1), {reward.bind(videos.rewardText),
                                                   row({watched.bind(videos.watchvideoCount), caption("/"),
                                                        needed.bind(videos.TotalWatchVideoText), caption("VIDEOS")}),
                                                   videoButton("watc" + std::to_string(k + 1), "WATCH")
                                                       .width(280)
                                                       .onClick(videos, &WatchVideoStore::watchFor, k + 1)})
                .width(330));
    }
    // Hidden until it is needed. Its button both closes the dialog and tells the component,
    // through BtnClick.
    const Builder offline = modal("NoVideoInternet", "NO CONNECTION").hidden();
    offline.with(
        {paragraph("Videos need the internet."), button("btnErrorOk", "OK", Style::Primary)
                                                     .wayBack()
                                                     .onClick(videos, &WatchVideoStore::BtnClick, "btnErrorOk")});
    videos.erroPanel = offline;
    return deals;
}

namespace {

// Lays out the menu's store page: three packs, each paid for with a video, above the deals that
// count videos toward a larger sum.
void addStore(const MainMenu& menu) {
    const Builder screen = menu.add(Screen::Store, page("StoreScreen", "STORE", menu.back(), {wallet()}));
    // The page needs the component, but nothing here has to be set on it, so the reference goes
    // unused.
    auto& store = screen.attach<InAppStore>();
    (void)store;
    const Builder offers = row({}).named("Packs").gap(24);
    constexpr std::tuple<InAppItem::Type, const char*, PickupModel, const char*> kOffers[] = {
        {InAppItem::Type::Cash, "500 CASH", PickupModel::MoneyBag, "btnPackCash"},
        {InAppItem::Type::Ammo, "100 AMMO", PickupModel::Ammunition, "btnPackAmmo"},
        {InAppItem::Type::Health, "3 PACKS", PickupModel::Health, "btnPackHealth"}};
    // Each offer has its own InAppItem, which is told the reward type alone. The text beside it is
    // for display and must be kept in step with what the item pays.
    for (const auto& [type, text, model, name] : kOffers) {
        const Builder offer = panel(std::string(name) + "Offer", {picture(pickupIcon(model)).size(200), heading(text)});
        auto& item = offer.attach<InAppItem>();
        item.typeOfReward = type;
        offer.add(videoButton(name, "FREE").onClick(item, &InAppItem::Buy));
        offers.add(offer.width(360));
    }
    auto& videos = screen.attach<WatchVideoStore>();
    const Builder deals = videoDeals(videos);
    // videoDeals has just created this dialog. It is laid over the page and not put in the column,
    // so it takes no room among the rows.
    const Builder offline(*videos.erroPanel);
    screen.asColumn(30).gravity(kCenter);
    screen.with({offers, caption("WATCH VIDEOS TOWARD A BIG PAYOUT"), deals});
    screen.overlay(offline);
}

// Gives the wheel and the result dialog the same picture for a prize. Ids 1 to 5 have fixed icons,
// 6 is the car at index 3 of the inventory, and the rest count down through the weapons: 7 gives
// index 3, 8 gives 2 and 9 gives 1. A new id needs its own case, as above 10 the subtraction turns
// negative before it is converted to an unsigned index.
Sprite prizePicture(int id) {
    const InventoryManager& inventory = *InventoryManager::Instance;
    switch (id) {
        case 1: return cashSprite();
        case 2: return pickupIcon(PickupModel::Shield);
        case 3: return pickupIcon(PickupModel::Energy);
        case 4: return pickupIcon(PickupModel::Health);
        case 5: return pickupIcon(PickupModel::Ammunition);
        case 6: return inventory.cars.at(3).Icon;
        default: return inventory.weapons.at(std::size_t(10 - id)).Icon;
    }
}

// Uses the same index rule as prizePicture, so name and picture stay together. For the car and the
// guns the inventory's name is shown and the one in kPrizes is passed over.
std::string prizeName(const Prize& prize) {
    const InventoryManager& inventory = *InventoryManager::Instance;
    if (prize.id == 6) return inventory.cars.at(3).Name;
    if (prize.id >= 7) return inventory.weapons.at(std::size_t(10 - prize.id)).Name;
    return prize.name;
}

// Draws the disc with its prizes and arrow and, on the way, fills bonus.BonusItems and
// bonus.Arrow. Call it once for each controller, because it appends to the list.
Builder wheel(DailyBonusController& bonus) {
    const Builder disc = node("Wheel").size(640).shape(
        {.fill = kDusk, .fadeTo = kNight, .radius = kFullyRound, .border = 12, .borderColor = kAccent});
    constexpr float kRing = 225;
    // Nine prizes give sectors of 40 degrees. Sectors are equal in size whatever the chance, so
    // the drawing says nothing about the odds.
    const float sector = 360.f / float(std::size(kPrizes));
    for (std::size_t i = 0; i < std::size(kPrizes); ++i) {
        const float angle = float(i) * sector;
        // Turns an angle into an offset from the centre, with 0 pointing up and positive angles
        // running anticlockwise. For 40 degrees and a length of 225 that is about (-145, 172), up
        // and to the left.
        const auto along = [](float degrees, float length) {
            return Vec2{-std::sin(glm::radians(degrees)) * length, std::cos(glm::radians(degrees)) * length};
        };
        // A divider lies half a sector past each prize, at 20 degrees for the first. It is 300
        // long and centred 160 out, so it runs from 10 to 310, close to the disc's radius of 320.
        disc.overlay(box({.fill = kAccent.withAlpha(0.35f), .radius = 2})
                         .size(4, 300)
                         .turned(angle + sector / 2)
                         .centeredAt(kCenter, along(angle + sector / 2, 160)));
        disc.overlay(column({picture(prizePicture(kPrizes[i].id)).size(92, 64),
                             caption(prizeName(kPrizes[i])).color(i % 2 ? kText : kAccent).textSize(24)})
                         .gap(0)
                         .width(150)
                         .centeredAt(kCenter, along(angle, kRing)));
        // The angle stored with the prize is the one its picture was placed at, so an arrow turned
        // to that angle points at the prize. Change the layout and this value together.
        bonus.BonusItems.push_back({kPrizes[i].name, kPrizes[i].id, kPrizes[i].percent, angle});
    }
    const Builder arrow = node("Arrow").size(40, 200);
    arrow.overlay(box(glossy(kBad, 12)).size(26, 125).at(kTop, {0, -25}))
        .overlay(box(glossy(kAccent)).size(70).centeredAt(kBottom));
    // The pivot is a tiny node at the centre of the disc, and the arrow hangs from it, shifted 90
    // upward. Turning the pivot swings the arrow round the hub; turning the arrow itself would
    // spin it about its own middle.
    const Builder pivot = node("ArrowPivot").size(1).centeredAt(kCenter);
    pivot.overlay(arrow.centeredAt(kCenter, {0, 90}));
    disc.overlay(pivot);
    bonus.Arrow = pivot;
    return disc;
}

// Connects two controllers on the page: DailyBonusController has the wheel and its sounds, and
// DailySpinUIController has the buttons and the result dialog and refers to the first. The
// DailySpinManager goes on the host instead of the page.
void addSpinWheel(const MainMenu& menu, Object& host) {
    host.add<DailySpinManager>();
    const Builder screen = menu.add(Screen::SpinWheel, page("SpinScreen", "DAILY SPIN", menu.back(), {wallet()}));
    auto& bonus = screen.attach<DailyBonusController>();
    auto& source = screen.attach<AudioSource>();
    bonus.audioSource = &source;
    bonus.SpineSound = sound(Sound::Tick);
    bonus.ChoiceEndedSound = sound(Sound::Purchase);
    auto& spin = screen.attach<DailySpinUIController>();
    spin.refBonus = &bonus;
    // Both buttons call ButtonPressed and differ in the string they pass, "Play" or "buySpin". The
    // spelling and case of those strings are part of the link with the controller.
    const Builder play = button("btnSpin", "SPIN", Style::Primary, "refresh")
                             .onClick(spin, &DailySpinUIController::ButtonPressed, "Play");
    const Builder video =
        videoButton("btnBuySpin", "EXTRA SPIN").onClick(spin, &DailySpinUIController::ButtonPressed, "buySpin");
    spin.playBtn = play;
    spin.buyspinBtn = video;
    const Builder prize = modal("SpinReward", "YOU WON").hidden();
    // The prize as it stood on the wheel, so that the car or gun won is known by the name that the armory gives it.
    const Builder won = column({}).named("Won");
    // One hidden view is made in advance for each prize and stored with its id, so the controller
    // can pick the view by id, whatever its position in the table.
    for (const Prize& each : kPrizes) {
        const Builder view = column({picture(prizePicture(each.id)).size(230, 150), heading(prizeName(each))})
                                 .named("Prize" + std::to_string(each.id))
                                 .gap(4)
                                 .hidden();
        won.add(view);
        spin.prizeViews.emplace_back(each.id, view);
    }
    prize.with(
        {won, caption("").bind(spin.rewardText),
         button("btnRewardOk", "COLLECT", Style::Primary).wayBack().onClick(spin, &DailySpinUIController::rewardOK)});
    spin.rewardPanel = prize;
    screen.asRow(60).gravity(kCenter);
    // The caption starts with the controller's own text and is then bound to freeSpinNote, through
    // which the controller can rewrite it.
    const Builder note = caption(spin.freeSpinText).bind(spin.freeSpinNote);
    // The wheel is built here, inside the call, so the controller's prize list and arrow are
    // filled from this point on.
    screen.with({wheel(bonus), column({note, play.width(420), video.width(420)}).gap(24)});
    screen.overlay(prize);
}

// A trophy pays nothing when collected here: its cash is claimed in a match, so the row shows none.
Template achievementRow() {
    // Builds one trophy row on demand and binds it to its AchievementItem. The progress column,
    // the collect button and the tick are bound as separate members, so the item can switch
    // between them as the trophy advances.
    return Template("AchievementRow", [](Object& root) {
        A::AchievementItem* item = &root.add<A::AchievementItem>();
        const Builder line = listRow("Achievement");
        Builder(root).size(1500, 120).with({line.fill()});
        const Builder collect =
            button("btnCollect", "COLLECT", Style::Primary).onClick(*item, &A::AchievementItem::OnRewardCollectButton);
        line.with({icon("trophy", 70, kAccent).bind(item->icon),
                   column({heading("").bind(item->title).align(Align::Start).width(520),
                           caption("").bind(item->description).align(Align::Start).width(520)}),
                   spacer(),
                   column({caption("").bind(item->count), bar("Progress", kGood, 0).size(240, 24).bind(item->filler)})
                       .bind(item->progressObject),
                   collect.bind(item->rewardButton), icon("check-circle", 70, kGood).bind(item->collectedObject)});
    });
}

void addAchievementScreen(const MainMenu& menu) {
    // The manager is made on the first visit and then reused, so building the menu again adds no
    // second overlay and does not list the goals twice.
    if (!A::AchievementsManager::Instance) {
        // Its own overlay, which outlives the menu, for the toasts.
        const Builder overlay = canvas("AchievementsManager", kDialogOrder);
        auto& manager = overlay.attach<A::AchievementsManager>();
        // Set by hand because code that runs right after this, such as addRewardTests, reads
        // Instance straight away.
        A::AchievementsManager::Instance = &manager;  // For the screens built before it wakes.
        manager.fileName = "achievements.bin";
        // Goals are copied in table order, and the last field is left at its default. This is the
        // same table that the in-match achievements use, so a goal is edited in one place.
        for (const AchievementGoal& goal : kAchievementGoals)
            manager.data.gameAchievements.push_back(
                {goal.name, goal.text, goal.target, goal.reward, Sprite::icon("trophy", kAccent), goal.type, {}});
        // The holder's centre is kEdge + 230 from the left; with a plate about 460 wide, that
        // leaves the plate's left edge kEdge from the side of the screen.
        manager.unlockMessageTemplate = Template("UnlockMessage", [](Object& root) {
            auto& toast = root.add<A::UnlockMessage>();
            const Builder plate = panel("Toast").asRow(20);
            // At the left, above the stick and below the kill feed, where neither the match's counters at the top nor
            // the title of a panel that comes up with it, as the mission's end does, lies under it; it slides in from
            // the edge. The plate is centred on the holder, and about 460 wide.
            Builder(root).at(kMiddleLeft, {kEdge + 230, 0}).with({plate});
            toast.endPositon = {-900, 0, 0};
            plate.with({picture().size(90).bind(toast.icon),
                        column({caption("").bind(toast.messageType), heading("").bind(toast.title)})});
            // The toast is given the plate to move, not the root, so the holder keeps its anchor
            // while the plate slides.
            toast.rectTransform = plate;
        });
    }
    // Unlike the manager, the page is made on each call, since it belongs to the menu that was
    // passed in.
    const Builder screen = menu.add(Screen::Achievement, page("AchievementScreen", "TROPHIES", menu.back()));
    const Builder list = scrollList("AchievementList");
    auto& ui = screen.attach<A::AchievementsUI>();
    ui.itemTemplate = achievementRow();
    // The rows' container sits inside the scrolling list. The UI component gets it along with the
    // template and no rows are added here.
    ui.uiGroup = list.add(column({}).named("Rows").gap(16));
    screen.with({list, caption("Each trophy's cash is claimed in a match, under ACHIEVEMENTS in its pause menu")
                           .at(kBottom, {0, 24})});
}

// Builds the login calendar: nine day slots, each a button with three overlays. CheckDailyBonuns
// on the host holds the panel, and the controller on the panel refers back to it, so the two can
// reach each other.
void addCalendar(const Builder& home, Object& host) {
    auto& checker = host.add<CheckDailyBonuns>();
    const Builder close = closeButton("btnCloseCalendar");
    const Builder panel = modal("DailyBonus", "DAILY LOGIN", close, 1500).hidden();
    checker.DailyBonus = panel;
    auto& calendar = panel.attach<DailyBonusUiController>();
    calendar.refCheckDailyBonus = &checker;
    calendar.audioSource = &panel.attach<AudioSource>();
    calendar.CoinSound = sound(Sound::Coin);
    calendar.CoinsEffect =
        Template("CoinBurst", [](Object& root) { Builder(root).with({icon("cash-multiple", 120, kAccent)}); });
    // Closing goes through the controller and not through a plain hide, unlike the other reward
    // panels, so the controller knows of it.
    close.onClick(calendar, &DailyBonusUiController::ClosePress);
    using Kind = DailyBonusReward::RewardType;
    // Each day shows what it pays: cash, or a pack for the match.
    struct Day {
        // The kind is what the reward component receives; the icon, colour and text are only
        // drawn.
        Kind kind;
        const char* icon;
        Color color;
        const char* text;
    };
    // Three kinds of day cover the whole cycle, so a change to one of them alters each day that
    // uses it.
    const Day cash{Kind::Cash, "cash", kGood, "100"}, health{Kind::Health, "plus-box", kGood, "HEALTH"},
        energy{Kind::EnergyDrink, "flash", kAccent, "ENERGY"};
    // Every third day gives a pack instead of cash: health on days 3 and 9, energy on day 6. The
    // check below stops the build if the list and the cycle differ in length.
    const Day kDays[] = {cash, cash, health, cash, cash, energy, cash, cash, health};
    static_assert(std::size(kDays) == CheckDailyBonuns::kCycle);
    // Five days to a row, the last row centred under the first.
    const Builder week = panel.column();
    const Builder rows[] = {week.row(), week.row()};
    // Here day counts from 0, but the slot's name, its caption and the click argument use day + 1,
    // so the first slot calls RewardCollected_Day with 1.
    for (int day = 0; day < CheckDailyBonuns::kCycle; ++day) {
        const Day& pay = kDays[day];
        const Builder slot = box(kCardShape).named("Day" + std::to_string(day + 1)).size(230, 200).asColumn(6);
        auto& reward = slot.attach<DailyBonusReward>();
        reward.rewardType = pay.kind;
        slot.onClick(calendar, &DailyBonusUiController::RewardCollected_Day, day + 1);
        slot.with(
            {caption("DAY " + std::to_string(day + 1)), icon(pay.icon, 70, pay.color), heading(pay.text).textSize(40)});
        // The overlays cover the whole slot and are stacked in the order locked, collected, due.
        // DailyBonusReward gets all three; note that its unlocked member is the one with the tick
        // for a day already collected.
        const Builder locked = node("Locked").fill().shape({.fill = kNight.withAlpha(0.5f), .radius = kRadius});
        const Builder collected = node("Collected").fill().shape({.fill = kNight.withAlpha(0.6f), .radius = kRadius});
        collected.with({icon("check-circle", 90, kGood)});
        // The day that is due is pressed to collect it; nothing else on the panel says so.
        const Builder due = highlight().named("Due").with({badge("TAP TO COLLECT", kAccent).at(kTop, {0, 18})});
        slot.overlay(locked).overlay(collected).overlay(due);
        reward.locked = locked;
        reward.unlocked = collected;
        reward.selected = due;
        // The slot itself is the button, so the reward gets hold of it to control whether it can
        // be pressed.
        reward.button = Ref<ui::Button>(slot.get<ui::Button>());
        // Days 1 to 5 go in the first row and days 6 to 9 in the second.
        rows[day < 5 ? 0 : 1].add(slot);
        // Appended in day order, so entry 0 is day 1.
        calendar.rewardDays.emplace_back(&reward);
    }
    home.add(panel);
}

// Puts the reward list on the host and its view on the panel, and returns the panel so that the
// caller can make a button that opens it and reach the interface for the test buttons.
Builder addDailyRewards(const Builder& home, Object& host) {
    auto& rewards = host.add<DailyRewards>();
    for (int cash : kDailyCash) rewards.rewards.push_back({"CASH", cash, {}});
    const Builder close = closeButton("btnCloseDaily");
    const Builder panel = modal("DailyRewards", "DAILY REWARDS", close, 1500).hidden();
    auto& ui = panel.attach<DailyRewardsInterface>();
    close.hides(panel);
    // All seven days fit across the window, so that the week's last and biggest reward shows without scrolling.
    const Builder tiles = panel.add(scrollRow("DayTiles")).height(230).gap(22);
    // One tile for each entry of kDailyCash, in the same order as rewards.rewards, so a tile and
    // its reward share an index.
    for (int day = 0; day < std::ssize(kDailyCash); ++day) {
        // Seven tiles of 170 with six gaps of 22 come to 1322, which fits the window of 1500. A
        // wider tile or an eighth day has to be checked against that.
        const Builder tile = box(kCardShape).named("Daily" + std::to_string(day + 1)).size(170, 210).asColumn(4);
        auto& view = tile.attach<DailyRewardUI>();
        // The two tints are for the tile's background, which is handed over below.
        view.colorClaim = kWhite;
        view.colorUnclaimed = kWhite.shaded(0.7f);
        tile.with(
            {caption("").bind(view.textDay), icon("cash", 64, kGood), heading("").textSize(36).bind(view.textReward)});
        // The tile's own picture is the background, so a tint applied to it colours the card and
        // not the icon or texts on it.
        view.imageRewardBackground = Ref<ui::Picture>(tile.get<ui::Picture>());
        const Builder claimed = node("Claimed").fill().shape({.fill = kNight.withAlpha(0.6f), .radius = kRadius});
        claimed.with({icon("check-circle", 80, kGood)});
        const Builder due = highlight().named("DailyDue");
        tile.overlay(claimed).overlay(due);
        view.claimedMark = claimed;
        view.availableMark = due;
        tiles.add(tile);
        ui.dailyRewardsUI.emplace_back(&view);
    }
    // The result has its own dialog beside the panel, not inside it. It is added to home after the
    // panel, so it is drawn on top.
    const Builder got = modal("DailyGot", "REWARD").hidden();
    got.with({icon("cash-multiple", 120, kAccent), heading("").bind(ui.textReward),
              button("btnDailyOk", "OK", Style::Primary).wayBack().hides(got)});
    ui.panelReward = got;
    panel.with({caption("").bind(ui.textTimeDue), button("btnClaimDaily", "CLAIM", Style::Primary)
                                                      .onClick(ui, &DailyRewardsInterface::OnClaimClick)
                                                      .bind(ui.buttonClaim)});
    home.with({panel, got});
    return panel;
}

// Like the daily rewards, but the player chooses between the gifts, and the result dialog counts
// the money in with MoneyCounterAdd. Returns the panel for the same uses.
Builder addTimedRewards(const Builder& home, Object& host) {
    auto& rewards = host.add<TimedRewards>();
    for (const auto& [unit, cash] : kTimed) rewards.rewards.push_back({unit, cash, {}});
    const Builder close = closeButton("btnCloseTimed");
    const Builder panel = modal("TimedRewards", "GIFT", close, 1000).hidden();
    close.hides(panel);
    auto& ui = panel.attach<TimedRewardsInterface>();
    const Builder choice = row({}).named("GiftChoice").gap(24);
    // The button passes its index, counted from 0, and reads its text from the reward list just
    // filled, so label and payout come from the same entry: 0 is "100 CASH" and 1 is "150 CASH".
    for (int index = 0; index < std::ssize(rewards.rewards); ++index)
        choice.add(button("btnGift" + std::to_string(index),
                          std::to_string(rewards.rewards[std::size_t(index)].reward) + " CASH", Style::Secondary,
                          "gift")
                       .onClick(ui, &TimedRewardsInterface::OnClaimIndex, index));
    ui.panelAvailableRewards = choice;
    const Builder got = modal("TimedGot", "GIFT").hidden();
    // The counter lives on the result dialog, next to the row of coins and the total that it
    // updates.
    auto& counter = got.attach<MoneyCounterAdd>();
    counter.numOfiteration = 5;
    counter.rate = 0.12f;
    counter.coinsSource = &got.attach<AudioSource>();
    counter.coinsSource->setClip(sound(Sound::Coin));
    const Builder coins = row({}).named("Coins").height(60);
    counter.moneyitem = Template("Coin", [](Object& root) { Builder(root).with({icon("cash", 50, kGood)}); });
    // The same row is both the place where coins appear and their parent. Its height is fixed, so
    // the dialog has room for them while the row is still empty.
    counter.moneyItemPos = coins;
    counter.moneyItemParent = coins;
    const Builder ok =
        button("btnTimedOk", "OK", Style::Primary).wayBack().hides(got).hidden();  // Once the count is in.
    // The button was made hidden and is handed to the counter, which has to show it; without this
    // entry the player could not press OK.
    counter.button.emplace_back(ok);
    got.with({coins, heading("0").bind(counter.rewradMoneyText), heading("").bind(ui.textReward), ok});
    ui.panelReward = got;
    // Links the gift panel to the counter in the other dialog, as TimedRewardsInterface is given
    // no reference to it here.
    panel.attach<IntegrationTimedRewards>().counter = &counter;
    // What the clock is for, as a new player found only a countdown and a grey button.
    panel.with({icon("gift", 150, kAccent), caption("A gift of cash every hour: open it when the clock runs out."),
                heading("").bind(ui.textInfo), choice,
                button("btnClaimGift", "OPEN", Style::Primary)
                    .onClick(ui, &TimedRewardsInterface::OnClaimClick)
                    .bind(ui.buttonClaim)});
    home.with({panel, got});
    return panel;
}

/// Buttons that move the reward calendars on and fill the trophies, for trying them out.
void addRewardTests(const Builder& home, DailyRewardsInterface& daily, TimedRewardsInterface& timed) {
    // Needs AchievementsManager::Instance, which addAchievementScreen sets, so that step has to
    // come first. The other buttons act on the two interfaces passed in.
    const Builder close = closeButton("btnCloseRewardTests");
    const Builder panel = modal("RewardTests", "REWARD TESTS", close, 1300).hidden();
    close.hides(panel);
    panel.grid(3, {
                      button("btnTestDailyReset", "RESET DAILY").onClick(daily, &DailyRewardsInterface::OnResetClick),
                      button("btnTestDailyDay", "+1 DAY").onClick(daily, &DailyRewardsInterface::OnAdvanceDayClick),
                      button("btnTestDailyHour", "+1 HOUR").onClick(daily, &DailyRewardsInterface::OnAdvanceHourClick),
                      button("btnTestTimedReset", "GIFT NOW").onClick(timed, &TimedRewardsInterface::OnResetClick),
                      button("btnTestAchievements", "TROPHY +1")
                          .onClick(*A::AchievementsManager::Instance, &A::AchievementsManager::TestAchievements),
                  });
    // Adds the opening button before the panel, so that the panel lies over it when shown.
    home.with({iconButton("btnRewardTests", "bug").at(kTop, {-140, -kEdge}).shows(panel), panel});
}

}  // namespace

// Needs a menu that already contains "HomeScreen", to which the calendar, the daily rewards and
// the gift are added. The store, the spin wheel and the trophies are pages of their own.
void addRewardScreens(const MainMenu& menu) {
    Object& host = menu.screens.object();
    addStore(menu);
    addSpinWheel(menu, host);
    addAchievementScreen(menu);
    Object* homeObject = menu.screens.object().findDescendant("HomeScreen");
    const Builder home(*homeObject);
    addCalendar(home, host);
    const Builder daily = addDailyRewards(home, host);
    const Builder timed = addTimedRewards(home, host);
    // The test panel is built only when the deployment asks for debug panels; otherwise neither it
    // nor its button exists.
    if (deployment().debugPanels)
        addRewardTests(home, daily.get<DailyRewardsInterface>(), timed.get<TimedRewardsInterface>());
    // addCalendar returns nothing, so its panel is found by the name given there. It is also the
    // first of the reward panels added to home, which is why its position is the one used for the
    // buttons below.
    const Builder calendar = home.find("DailyBonus");
    const Builder buttons =
        home.add(row({iconButton("btnDailyLogin", "calendar").shows(calendar),
                      iconButton("btnDailyRewards", "cash-multiple").shows(daily), iconButton("btnGift", "gift").shows(timed)})
                     .named("RewardButtons")
                     .gap(18)
                     .at(kTopRight, {-kEdge - 480, -kEdge}));
    // Under the panels that they open, whose scrims would otherwise leave them lit and tappable on top.
    buttons.object().setSiblingIndex(calendar.object().siblingIndex());
}

}  // namespace umber::content
