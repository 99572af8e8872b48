/*
 * Fills the shop panels of the in-match HUD, which arrive as named shells, with cards, buttons and
 * dialogs, and places the gun shop's stall in the world. Each fill function attaches a game
 * component to a panel or to hud.main, binds labels to that component's members and points button
 * clicks at its methods; the buying itself happens in those components. The gun shop also gets a
 * small 3D set with its own camera, kept far from the map and on a separate layer. addHudStores is
 * the entry point for the panels and needs all four shells to exist, while addGunShopStall stands
 * apart from it.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/weapons/pickup_models.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/shop/achievement_goals.h"
#include "content/screens/shop/shop_screens.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/layers.h"
#include "game/core/profile/inventory.h"
#include "game/player/hud/map_marker.h"
#include "game/shop/achievements.h"
#include "game/shop/game_stores.h"
#include "game/shop/shop_common.h"
#include "game/shop/video_stores.h"

namespace umber::content {
using namespace theme;
namespace {

// Coins asked in play, where a match pays 50 to 200.
constexpr int kPackPrices[] = {150, 600, 1100};
// Paired by index with the prices above, so pack 1 is 500 rounds for 600 coins. Both the pause
// store and the gun shop read the two tables, so they must keep the same length and order.
constexpr int kPackRounds[] = {100, 500, 1000};
// One health refill on sale: name is a key used in code, text is what the player reads, and price
// is in coins.
struct Refill {
    const char* name;
    const char* text;
    int price;
};
// The name is built into the widget names and is also the exact string that HealthitemBtnClick
// receives, so respelling one here changes what the handler is given.
constexpr Refill kRefills[] = {{"Quater", "25 %", 500}, {"Half", "50 %", 900}, {"Full", "100 %", 1500}};
// The gun shop offers weapon ids 0 to 4; the ammunition packs follow them in the same lists.
constexpr int kGunShopGuns = 5;
constexpr Vec3 kDisplay{0, -400, 0};  ///< Far below any map.

/// A small dialog with one button that closes it.
Builder notice(std::string name, std::string_view heading, std::string_view text, std::string okName) {
    // Built hidden, and not yet part of the screen: the caller has to add it to a parent. okName
    // lets the caller find the button afterwards and attach its own click handler.
    const Builder panel = modal(std::move(name), heading, 760).hidden();
    panel.with({paragraph(text), button(std::move(okName), "OK", Style::Primary).wayBack()});
    return panel;
}

// Builds the ammunition packs, the health refills and three notices around one GamePlayStore. The
// packs report their index when clicked, while the refills and the notices report a string.
void fillPauseStore(const Hud& hud, const Builder& store) {
    auto& shop = store.attach<GamePlayStore>();
    const Builder window = store.find("Window");
    window.width(1500);
    // Fills the store's own price and round lists in table order. The position in these lists is
    // the number that the pack's button sends to itemBtnClick, so the cards below must be made in
    // the same order.
    for (std::size_t pack = 0; pack < std::size(kPackPrices); ++pack) {
        shop.priceItem.push_back(kPackPrices[pack]);
        shop.itemStrength.push_back(kPackRounds[pack]);
    }
    const Builder packs = row({}).named("AmmoPacks").gap(20);
    for (int pack = 0; pack < std::ssize(kPackPrices); ++pack) {
        const Builder buy =
            priceButton("btnAmmoPack" + std::to_string(pack), "").onClick(shop, &GamePlayStore::itemBtnClick, pack);
        // The button is made with no text and its label handed over here, one for each pack in
        // order, so priceText[2] belongs to the pack with priceItem[2], 1100 coins for 1000
        // rounds.
        shop.priceText.emplace_back(buy.get<ui::Label>());
        packs.add(panel("AmmoPack" + std::to_string(pack), {picture(pickupIcon(PickupModel::Ammunition)).size(90),
                                                            caption("").bind(shop.strenthTextList), buy})
                      .width(250));
    }
    // Two columns hold the three refills and the quick refill, which takes the fourth cell.
    const Builder health = grid(2, {}).named("Refills").gap(16);
    for (const Refill& refill : kRefills)
        health.add(panel(std::string("Refill") + refill.name,
                         {row({icon("heart", 54, kBad), heading(refill.text)}),
                          priceButton(std::string("btn") + refill.name, std::to_string(refill.price))
                              .onClick(shop, &GamePlayStore::HealthitemBtnClick, std::string_view(refill.name))})
                       .width(280));
    // Unlike the refills above, this one takes its price from GamePlayStore, so the figure shown
    // is the store's own constant, and it goes through BtnClick by button name.
    health.add(panel("QuickRefill", {caption("TOP UP NOW"),
                                     priceButton("btnHealth", std::to_string(GamePlayStore::kRefillPrice))
                                         .onClick(shop, &GamePlayStore::BtnClick, std::string_view("btnHealth"))})
                   .width(280));
    const Builder figures =
        row({chip(symbol(Symbol::Ammo, kAccent), "").bind(shop.ammoText), chip(cashSprite(), "").bind(shop.moneyText)})
            .gap(30);
    // This button already exists in the window that was passed in; it is looked up so that it can
    // stand in the new row beside the ammunition and money figures.
    const Builder cashVideo = window.find("btnWatchVideoCash");
    window.with(
        {row({figures, cashVideo}).gap(40),
         row({column({caption("AMMUNITION"), packs}), column({caption("HEALTH"), health})}).gap(40).gravity(kTop)});

    // The three notices share one handler, BtnClick, which is told them apart by the button's
    // name. Each name therefore appears three times, in the notice, in find and in the click
    // argument, and the three must agree.
    const Builder poor =
        notice("NotEnoughCoins", "NOT ENOUGH COINS", "Play a match or watch a video to earn more.", "btnNotNow");
    poor.find("btnNotNow").onClick(shop, &GamePlayStore::BtnClick, std::string_view("btnNotNow"));
    const Builder healthy = notice("HealthNotice", "HEALTH IS FULL", "Your health is already at that level.", "btnOk");
    healthy.find("btnOk").onClick(shop, &GamePlayStore::BtnClick, std::string_view("btnOk"));
    const Builder bought = notice("PurchaseNotice", "PURCHASED", "It is yours.", "btnContinue");
    bought.find("btnContinue").onClick(shop, &GamePlayStore::BtnClick, std::string_view("btnContinue"));
    // The store gets handles to the dialogs, to its own panel and to the main HUD, so that it can
    // switch between them.
    shop.notEnoghMoneyPannel = poor;
    shop.playerHeatlhNofiy = healthy;
    shop.purchaseMsg = bought;
    shop.gameplayStore = store;
    shop.mainPannel = hud.main;
    hud.top.with({poor, healthy, bought});
}

// Builds three ammunition offers, each with an AmmoItem of its own, and below them three video
// offers run by InAppItem. The close button is passed in because it belongs to the panel's shell;
// its click goes to AmmoStore.
void fillAmmoStore(const Hud& hud, const Builder& store, const Builder& close) {
    auto& ammo = store.attach<AmmoStore>();
    close.sound(nullptr).onClick(ammo, &AmmoStore::OnExitButtonClick);
    const Builder outside =
        notice("AmmoCashStore", "NOT ENOUGH COINS", "Earn coins in a match, then come back.", "btnAmmoCashOk");
    // This notice needs no store method: its button simply hides it. It is handed to each offer
    // below as the dialog for a player who is short of coins.
    outside.find("btnAmmoCashOk").hides(outside);
    hud.top.add(outside);
    struct Offer {
        const char* name;
        int price, rounds;
        AmmoStore::Type type;
    };
    // The big box is the better value: 180 rounds for 250 coins is 0.72 a coin, against 0.6 for
    // the small one. The free box has price 0 and is marked Video, which selects a different
    // button below.
    constexpr Offer kOffers[] = {{"SMALL BOX", 100, 60, AmmoStore::Type::Ammo},
                                 {"BIG BOX", 250, 180, AmmoStore::Type::Ammo},
                                 {"FREE BOX", 0, 30, AmmoStore::Type::Video}};
    const Builder offers = row({}).named("AmmoOffers").gap(20);
    for (int i = 0; i < std::ssize(kOffers); ++i) {
        const Offer& offer = kOffers[i];
        const Builder card = panel(std::string("AmmoOffer") + std::to_string(i)).width(300);
        auto& item = card.attach<AmmoItem>();
        // Filled by position, so the order must follow the fields of AmmoStore::Data: name, index,
        // price, rounds, type and the dialog for too few coins.
        item.myData = AmmoStore::Data{offer.name, i, offer.price, offer.rounds, offer.type, outside};
        const Builder buy = offer.type == AmmoStore::Type::Video
                                ? videoButton("btnAmmoOffer" + std::to_string(i), "FREE")
                                : priceButton("btnAmmoOffer" + std::to_string(i), "");
        // A video offer keeps its fixed FREE text, so its item is given no price label. A priced
        // button starts blank and its label is handed to the item.
        if (offer.type != AmmoStore::Type::Video) item.priceText = Ref<ui::Label>(buy.get<ui::Label>());
        card.with({heading("").bind(item.NameText), picture(pickupIcon(PickupModel::Ammunition)).size(120),
                   row({caption("ROUNDS"), heading("").bind(item.rewardText)}), buy.onClick(item, &AmmoItem::Buy)});
        offers.add(card);
    }
    // The pack store's video offers, under the ammunition.
    store.attach<InAppStore>();
    // Each button carries an InAppItem that is told its reward type and nothing else. The amounts
    // in the texts are for display, so changing "+500 CASH" here does not change what is paid.
    const Builder packs = row({}).named("FreePacks").gap(20);
    constexpr std::tuple<InAppItem::Type, const char*, const char*> kPacks[] = {
        {InAppItem::Type::Cash, "btnFreeCashPack", "+500 CASH"},
        {InAppItem::Type::Ammo, "btnFreeAmmoPack", "+100 AMMO"},
        {InAppItem::Type::Health, "btnFreeKitPack", "+1 EACH PACK"}};
    for (const auto& [type, name, text] : kPacks) {
        const Builder offer = videoButton(name, text).width(300);
        auto& item = offer.attach<InAppItem>();
        item.typeOfReward = type;
        packs.add(offer.onClick(item, &InAppItem::Buy));
    }
    const Builder window = store.find("Window");
    window.width(1100);
    // Starts hidden and is handed to AmmoStore as its highlighter. It is laid over the window
    // instead of taking a place among the window's rows.
    const Builder mark = pulsing(highlight(kRadius)).named("AmmoHighlighter").hidden();
    ammo.highlighter = mark;
    window.with({caption("BUY AMMUNITION"), offers, caption("OR WATCH A VIDEO"), packs});
    window.overlay(mark);
}

/// Dario's back room as the shop's camera sees it: a slatted wall with a lit panel behind the turntable, a rack of guns
/// to the left, a strip light along the top and the counter that the turntable stands on.
void addShopInterior(Object& display) {
    using namespace palette;
    // Positions are local to the display, with the camera on the negative z side. Things nearer
    // the viewer therefore have smaller z: the wall at 1.7, the frame at 1.62, the lit panel at
    // 1.58 and its trim at 1.56. Keep that order, or one layer hides another.
    MeshBuilder room;
    // Forty slats of 0.25 cover the width of 10 from -5 to 5. The extra 0.125 is half a slat,
    // which puts the first centre at -4.875 and the last at 4.875; odd and even slats differ
    // slightly in shade.
    for (int slat = 0; slat < 40; ++slat)
        room.color(slat % 2 ? kNavy.shaded(0.55f) : kNavy.shaded(0.45f))
            .block({-5 + 0.25f * float(slat) + 0.125f, -2, 1.7f}, {0.25f, 6, 0.1f});
    room.color(kCharcoal).box({-0.35f, 0.2f, 1.62f}, {2.1f, 1.5f, 0.06f}, 0.02f);  // the panel's frame
    room.color(kWood.shaded(0.8f))
        .box({-2.05f, 0.3f, 1.58f}, {1.1f, 1.3f, 0.04f}, 0.01f)  // the rack's board
        .color(kGunmetal);
    // One shelf for each rack gun, 0.09 below it. The heights 0.75, 0.35 and -0.05 are the ones
    // that the gun loop at the end computes, so move both together.
    for (const float y : {0.75f, 0.35f, -0.05f}) room.box({-2.05f, y - 0.09f, 1.5f}, {1.0f, 0.03f, 0.12f});
    // The counter: a wooden top over a dark front, at the turntable's foot.
    room.color(kWood).box({0, -0.47f, 0.6f}, {10, 0.1f, 2.4f}, 0.02f);
    room.color(kCharcoal.shaded(0.8f)).block({0, -1.6f, 0.6f}, {10, 1.08f, 2.3f});
    // The turntable is centred at x -0.35, like the lit panel behind it and the "Target" point in
    // addGunDisplay.
    room.color(kGunmetal).cylinder({-0.35f, -0.42f, 0}, {-0.35f, -0.3f, 0}, 0.42f, 32);
    room.color(kYellow).cylinder({-0.35f, -0.3f, 0}, {-0.35f, -0.29f, 0}, 0.38f, 32);
    display.addChild("Stage").add<MeshRenderer>(room.build());

    // The glowing parts are separate meshes because each needs its own emissive material; they
    // also cast no shadow.
    MeshBuilder glow;
    glow.color(kWhite).box({-0.35f, 0.2f, 1.58f}, {1.9f, 1.3f, 0.02f});
    display.addChild("BackLight")
        .add<MeshRenderer>(glow.build(), makeMaterial({.color = kDenim.shaded(0.5f), .emission = kDenim.shaded(0.3f)}))
        .castShadows = false;
    // Four bars round the lit panel: the upright ones sit 0.98 either side of its centre at -0.35,
    // which gives -1.33 and 0.63.
    MeshBuilder trim;
    trim.color(kWhite)
        .box({-0.35f, 0.94f, 1.56f}, {1.98f, 0.03f, 0.02f})
        .box({-0.35f, -0.54f, 1.56f}, {1.98f, 0.03f, 0.02f})
        .box({-1.33f, 0.2f, 1.56f}, {0.03f, 1.5f, 0.02f})
        .box({0.63f, 0.2f, 1.56f}, {0.03f, 1.5f, 0.02f})
        .box({0, -0.425f, -0.6f}, {10, 0.02f, 0.02f});  // the counter's edge
    display.addChild("Trim")
        .add<MeshRenderer>(trim.build(), makeMaterial({.color = kGold, .emission = kGold.shaded(0.6f)}))
        .castShadows = false;
    MeshBuilder strip;
    strip.color(kWhite).box({0, 1.05f, 1.55f}, {10, 0.06f, 0.06f});
    display.addChild("StripLight")
        .add<MeshRenderer>(strip.build(), makeMaterial({.color = kLampLight, .emission = kLampLight}))
        .castShadows = false;

    // Guns for show on the rack; they are not for sale here.
    const WeaponModel kRack[] = {WeaponModel::SniperRifle, WeaponModel::Carbine, WeaponModel::Bullpup};
    for (std::size_t i = 0; i < std::size(kRack); ++i) {
        // Each gun hangs 0.4 below the one before, level with its shelf, and slightly nearer the
        // camera than the shelf's centre.
        Object& hung = display.addChild("RackGun", {-2.05f, 0.75f - 0.4f * float(i), 1.48f});
        addWeapon(hung, kRack[i]).setLocalRotation(euler(0, -90, 0));
        hung.setLocalScale(Vec3(0.8f));
    }
}

/// The turntable that the shop's own camera looks at.
Object& addGunDisplay(Store& store) {
    Object& display = Object::create("GunDisplay");
    display.setPosition(kDisplay);
    addShopInterior(display);
    // The camera stands right of the turntable's axis, so the item shows left of centre and leaves
    // room for the shop window, which is anchored to the right edge.
    Object& camera = display.addChild("WeaponCamera", {0.25f, 0.3f, -2.1f}, euler(10, 0, 0));
    Camera& lens = camera.add<Camera>();
    // The camera draws the preview layer alone, which is why the whole display is moved to that
    // layer at the end.
    lens.layers = LayerMask::of({layers::kPreview});
    lens.fieldOfView = 40;
    lens.atmosphere = Atmosphere{.sunElevation = 45, .sunHeading = 330, .fogStart = 30, .fogEnd = 200};
    lens.order = 1;
    // The view starts switched off; the store holds the camera object and can show it.
    camera.hide();
    store.weaponCamera = &camera;
    store.targetPos = &display.addChild("Target", {-0.35f, 0, 0});

    const InventoryManager& inventory = *InventoryManager::Instance;
    // Items, ItemName, price, sprit_Detail and ItemsPos are parallel lists, so each pass must
    // append to all of them. A missing weapon still gets an entry, with a stock name, price 0 and
    // no icon, so later indexes do not shift.
    for (int gun = 0; gun < kGunShopGuns; ++gun) {
        const Weapon* weapon = inventory.weaponWithId(gun);
        Object& model = display.addChild(weapon ? weapon->Name : "Gun");
        addWeapon(model, gunModel(gun)).setLocalScale(Vec3(1.2f));
        store.Items.emplace_back(&model);
        store.ItemName.push_back(weapon ? weapon->Name : "GUN");
        store.price.push_back(weapon ? weapon->CashPrice : 0);
        store.sprit_Detail.push_back(weapon ? weapon->Icon : nullptr);
    }
    // The packs take indexes 5 to 7, after the five guns. Their models grow with the amount, at
    // scales 0.9, 1.15 and 1.4.
    for (int pack = 0; pack < 3; ++pack) {
        Object& model = display.addChild("AmmoPack" + std::to_string(pack));
        addPickup(model, PickupModel::Ammunition).setLocalScale(Vec3(0.9f + 0.25f * float(pack)));
        store.Items.emplace_back(&model);
        store.ItemName.push_back(std::to_string(kPackRounds[pack]) + " ROUNDS");
        store.price.push_back(kPackPrices[pack]);
        store.sprit_Detail.push_back(pickupIcon(PickupModel::Ammunition));
    }
    // Lines the items up beside the turntable, from x 3 for the first to x 10 for the eighth. The
    // pose is set before it is recorded, so ItemsPos holds the place to which each item can be
    // returned.
    for (std::size_t i = 0; i < store.Items.size(); ++i) {
        store.Items[i]->setLocalPose({3.f + float(i), 0, 0}, euler(0, 90, 0));
        store.ItemsPos.push_back({store.Items[i]->localPosition(), store.Items[i]->localRotation()});
        store.Items[i]->hide();
    }
    // Must come after all the children have been added, since it sets the layer of the tree as it
    // stands now.
    display.setLayerOfTree(layers::kPreview);
    return display;
}

// Joins the shop panel, the 3D display, the video store and the error notice through one Store.
// The display is built first, which fills the store's item lists.
void fillGunShop(const Hud& hud, const Builder& shop, const Builder& close) {
    auto& store = shop.attach<Store>();
    addGunDisplay(store);
    // The backdrop is made clear so that the turntable can be seen beside the window.
    shop.find("Scrim").color(kClear);
    const Builder window = shop.find("Window");
    window.width(760).at(kMiddleRight, {-kEdge, 0});
    close.onClick(store, &Store::Close);
    // Other HUD code opens the shop through this callback, which leads to GunsResetPostion.
    hud.ui.openGunShop = Callback<>(store, &Store::GunsResetPostion);
    store.weaponMenu = shop;
    store.MainControl = hud.main;
    store.touchControl = &hud.touch;
    const Builder poor =
        notice("GunShopNoCoins", "NOT ENOUGH COINS", "Earn coins in play, or watch a video.", "btnGunShopCancel");
    poor.find("btnGunShopCancel").onClick(store, &Store::CancelBtn);
    store.errorPannel = poor;
    const Builder buy = priceButton("btnGunBuy", "").onClick(store, &Store::Buy);
    // One button serves three of the store's members: its label shows the price, and the button
    // itself is both buyButton and pricePannel.
    store.priceText = Ref<ui::Label>(buy.get<ui::Label>());
    store.buyButton = buy;
    store.pricePannel = buy;
    // Coins for videos, from the shop's own video store, which leads back here.
    auto& videos = hud.main.attach<WatchVideoStore>();
    const Builder videoStore = modal("VideoStore", "FREE COINS", 1500).hidden();
    // This call also creates videos.erroPanel, which is added to hud.top further down, so it has
    // to run before that line.
    const Builder deals = videoDeals(videos);
    const Builder coins = chip(cashSprite(), "").bind(videos.money);
    coins.get<ui::Label>().object().add<CashLabel>();  // also when the shop opens this store directly
    // The back button reports "btnCancel", not its own name, because that string is what BtnClick
    // receives.
    videoStore.with({row({caption("COINS"), coins}), deals,
                     button("btnVideoStoreBack", "BACK", Style::Secondary, "arrow-left")
                         .wayBack()
                         .onClick(videos, &WatchVideoStore::BtnClick, "btnCancel")});
    videos.videoStore = videoStore;
    videos.mainPannel = hud.main;
    videos.gunStore = shop;
    store.WatchVideoPannel = videoStore;
    store.gunStor = shop;
    hud.top.with({videoStore, Builder(*videos.erroPanel)});
    const Builder earn = videoButton("btnGunVideo", "FREE COINS").onClick(store, &Store::WatchVideo);
    const Builder previous = iconButton("btnGunPrevious", "chevron-left").onClick(store, &Store::PreviousButton);
    const Builder next = iconButton("btnGunNext", "chevron-right").onClick(store, &Store::nextButton);
    store.BtnPrevious = previous;
    store.BtnNext = next;
    window.with(
        {row({picture().size(260, 170).bind(store.imageDetail),
              column({heading("").bind(store.item_name), row({chip(symbol(Symbol::Ammo, kAccent), "").bind(store.ammo),
                                                              chip(cashSprite(), "").bind(store.totalCoins)})})}),
         row({previous, buy, next}).gap(20), earn});
    hud.top.add(poor);
}

// The template builds one row each time it is instantiated and binds the row's widgets to an
// AchievementItem on the row's root. The claim button starts hidden and is bound to the item,
// which can then show it.
Template simpleRow() {
    return Template("AchievementItem", [](Object& root) {
        auto& item = root.add<AchievementItem>();
        const Builder line = listRow("Achievement");
        Builder(root).size(1180, 128).with({line.fill()});
        const Builder claim =
            button("btnClaim", "CLAIM", Style::Primary).onClick(item, &AchievementItem::ClaimBtn).hidden();
        line.with({picture().size(70).bind(item.image),
                   column({heading("").bind(item.name).align(Align::Start).width(420),
                           caption("").bind(item.Description).align(Align::Start).width(420)})
                       .gap(4),
                   spacer(), bar("Progress", kGood, 0).size(220, 24).bind(item.progressSlider),
                   row({picture(cashSprite()).size(44), heading("").bind(item.rewardText)}),
                   claim.bind(item.claimBtn)});
    });
}

// Copies the shared goal table into an AchievementManager on hud.main and gives it the container
// and the template for its rows. No rows are made here.
void fillAchievements(const Hud& hud, const Builder& panel) {
    auto& manager = hud.main.attach<AchievementManager>();
    // Takes the target of the first goal in the table, so reordering kAchievementGoals changes
    // this threshold.
    hud.main.attach<AchievementTracker>().firstKills = float(kAchievementGoals[0].target);
    for (const AchievementGoal& each : kAchievementGoals)
        manager.Achievements.push_back({each.name, each.text, Sprite::icon("trophy-outline", kMuted),
                                        Sprite::icon("trophy", kAccent), each.reward, float(each.target)});
    const Builder window = panel.find("Window");
    window.width(1300);
    const Builder rows = column({}).named("AchievementRows").gap(14);
    window.with({row({chip(cashSprite(), "").bind(manager.money)}), rows});
    manager.achivementTemplate = simpleRow();
    manager.achivementContainer = rows;
    manager.achivementPannel = panel;
    // The badge needs the pause menu's button. If that is not found, no badge is made and both
    // notification members keep their defaults.
    if (Object* opener = hud.top.object().findDescendant("btnAchivementBtn")) {
        const Builder count = badge("0").named("AchievementBadge");
        Builder(*opener).overlay(count.at(kTopRight, {8, 8}));
        manager.notificationCircle = count;
        manager.notificationCircleText = Ref<ui::Label>(count.get<ui::Label>());
    }
}

}  // namespace

// Makes the place in the world where the shop is entered and returns it to the caller. The tag and
// the trigger layer identify it to other code.
Object& addGunShopStall(Vec3 at) {
    Object& point = Object::create("GunShopingPoint");
    point.setPosition(at);
    point.setTag("GunShopingPoint");
    point.setLayer(layers::kTrigger);
    // A cube of side 3 raised by 1.5, so it reaches from the height of the given point to 3 above
    // it. As a trigger it reports contact without blocking movement.
    point.add<BoxCollider>(Vec3(3, 3, 3), Vec3(0, 1.5f, 0)).setTrigger(true);
    // Over his head: at his chest he walked into it to shop, and the camera behind him came into it too.
    addPickup(point.addChild("Sign", {0, 2.3f, 0}), PickupModel::LootCrate).setLocalScale(Vec3(1.6f));
    effects::addMarkerColumn(point, palette::kYellow, 1.5f, 3);
    point.add<MapMarker>(ui::Sprite::icon("cart", kAccent), 22);
    return point;
}

// Fills the four panels in turn. The close buttons of the ammunition and gun shops are looked up
// by name in their shells, so renaming them there breaks the wiring here.
void addHudStores(const Hud& hud) {
    const auto& panels = hud.ui.panels;
    const Builder pause(*panels.gameplayStore), ammo(*panels.AmmoStorePanel), gunShop(*panels.GunShopPannel);
    fillPauseStore(hud, pause);
    fillAmmoStore(hud, ammo, ammo.find("btnCloseAmmoStore"));
    fillGunShop(hud, gunShop, gunShop.find("btnCloseGunShop"));
    fillAchievements(hud, Builder(*panels.AchivementPannel));
}

}  // namespace umber::content
