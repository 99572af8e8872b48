/*
 * Builds the armoury and the heroes screen together with the 3D preview they share on the menu's
 * podium. `addArmoryScreens` creates the `InventoryModel`, `addPreviewSet` fills it with guns and
 * vehicles and puts up the heroes, and the two page builders then wire their buttons to those
 * objects. Guns, vehicles and heroes are told apart by index, so the lists are filled in the order
 * of the inventory. Both pages clear their backdrop to let the podium show through.
 */
#include "content/catalogue/catalogue.h"
#include "content/clips/dance_clips.h"
#include "content/clips/gun_clips.h"
#include "content/clips/movement_clips.h"
#include "content/effects/effects.h"
#include "content/models/people/cast.h"
#include "content/screens/shop/shop_screens.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "game/core/layers.h"
#include "game/core/props/prop_motions.h"
#include "game/core/profile/inventory.h"
#include "game/player/control/character_info.h"
#include "game/shop/menu_shop.h"
#include "game/shop/shop_common.h"
#include "game/shop/skins_ui.h"

namespace umber::content {
using namespace theme;
namespace {

constexpr int kItemButtons = 7;
constexpr int kStatRows = 3;
// Scale of the whole stand, which multiplies with each vehicle's own: a bike ends at 0.42 * 1.7 =
// 0.714 and the helicopter at 0.42 * 0.75 = 0.315.
constexpr float kVehicleScale = 0.42f;
/// Bikes are shown larger than they are beside the cars, which fill the stand: at their own size a bicycle stood in
/// the middle of it no taller than the hero's shin, its frame and wheels too small to be told apart. And turned a
/// little, as from straight ahead a bike is a post with handlebars.
constexpr float kBikeShownLarger = 1.7f;
constexpr float kBikeTurn = 40;  ///< Degrees.

/// By hold, in the order of `kHolds`.
Motion byHold(Clip (*clip)(Hold)) {
    // The value of "Hold" is an index into `kHolds`. `addPreviewSet` works out each gun's `hold`
    // from the same table, so the two agree whatever the table's order.
    std::vector<Motion> motions;
    for (const Hold hold : kHolds) motions.emplace_back(clip(hold));
    return choice("Hold", std::move(motions));
}

/// Idle by hero, and at 4 in the armoury; "Take" draws, "Entry" steps in, "SetEmote" dances the emote "Emotes".
/// The preview's gun is in the hero's hand on every screen, so each idle holds it at ease with the grip "Hold".
Controller previewController() {
    AnimatorGraph graph;
    auto& base = graph.addLayer("Base");
    const Motion armed = byHold(clips::carry);
    // The five entries are alike, but each value of "Idle_ID" from 0 to 4 needs one of its own.
    base.add("Idle", choice("Idle_ID", {armed, armed, armed, armed, armed}));
    base.addOnce("Take", "Take", byHold(clips::draw), "Idle");
    base.addOnce("Entry", "Entry", clips::land(), "Idle");
    std::vector<Motion> dances;
    for (int dance = 0; dance < clips::kDanceCount; ++dance) dances.emplace_back(clips::dance(dance));
    // Returns to Idle by itself, without a trigger.
    base.add("Emote", choice("Emotes", std::move(dances))).to("Idle").after(2).fade(0.3f);
    // Can start from any state, and starts over when it is already dancing, so tapping another
    // emote in the middle of a dance takes effect at once.
    base.fromAnyTo("Emote").on("SetEmote").fade(0.2f).restarting();
    // Lasts for as long as "Reached" is true. The showcase button on the heroes screen reads this
    // flag and clears it to end the pose.
    base.addWhile("Reached", "Showcase", clips::dance(1), "Idle");
    return graph.build();
}

// What the two pages need from the preview set: the heroes and the guns' parent go to the heroes
// screen, the helicopter to the armoury.
struct Preview {
    std::vector<Ref<Object>> heroes;
    Ref<Object> weapons;
    Ref<ItemModel> helicopter;  ///< Shown on the vehicles' stand, not for sale.
};

// Adds every hero, gun and vehicle once and leaves them hidden, except the selected hero. The
// heroes are linked to one another in a second pass, because the first hero needs the animators of
// those added after it. Reads `InventoryManager::Instance`, which must exist by now.
Preview addPreviewSet(const MainMenu& menu, InventoryModel& model) {
    Object& podium = *menu.podium;
    // The podium's own hero would otherwise stand in the same place as the preview's.
    if (Object* old = podium.findDescendant("Hero")) old->hide();
    Preview preview;
    const Controller controller = previewController();
    for (int hero = 0; hero < cast::kHeroCount; ++hero) {
        const Person person = addPerson(podium, cast::hero(hero), "PreviewHero" + std::to_string(hero));
        person.root.add<Animator>(controller);
        person.root.add<ItemsAnimatorController>();
        auto& info = person.root.add<CharacterInfo>();
        info.SetPositon();
        // Set after `SetPositon`, so that the right hand's grip is the pose that stays.
        info.weaponsPositions->setLocalPose(handGrip(kRightSide).position, handGrip(kRightSide).rotation);
        person.root.setActive(hero == InventoryManager::Instance->isSelectedCharacter());
        preview.heroes.emplace_back(&person.root);
    }
    // Each hero's showcase pose stops the others'.
    for (const Ref<Object>& hero : preview.heroes)
        for (const Ref<Object>& other : preview.heroes)
            if (other != hero)
                hero->require<ItemsAnimatorController>().animxallchars.emplace_back(&other->require<Animator>());
    Object& guns = podium.addChild("PreviewGuns");
    // Guns are added in inventory order, so the index of a weapon there is also its index in
    // `model.Weapons`. They hang under one parent, which the heroes screen receives as a whole.
    for (const Weapon& weapon : InventoryManager::Instance->weapons) {
        Object& gun = guns.addChild(weapon.Name);
        addWeapon(gun, gunModel(weapon.Id));
        auto& item = gun.add<ItemModel>();
        // The position of the gun's hold in `kHolds`, which picks the matching motion in the
        // controller. A hold that is not in the table would give the table's size, one past the
        // last motion, so each hold in use has to be listed.
        item.hold = int(std::ranges::find(kHolds, holdOf(gunModel(weapon.Id))) - kHolds.begin());
        model.Weapons.emplace_back(&item);
        gun.hide();
    }
    preview.weapons = &guns;

    // A sibling of the podium with the same place and turn, not a child: its scale leaves the
    // heroes and guns alone, and it can be hidden while the podium stays.
    Object& stand = podium.parent()->addChild("VehicleStand", podium.localPosition(), podium.localRotation());
    stand.setLocalScale(Vec3(kVehicleScale));
    // `build` gets the holder itself, so it can scale or turn it as well as add the model. The
    // holder is hidden once it is filled.
    const auto place = [&stand](std::string name, auto build) -> Ref<ItemModel> {
        Object& holder = stand.addChild(std::move(name));
        build(holder);
        holder.hide();
        return &holder.add<ItemModel>();
    };
    const InventoryManager& inventory = *InventoryManager::Instance;
    // As with the guns, cars, bikes and tanks keep the order of the inventory.
    for (const Car& car : inventory.cars)
        model.Cars.push_back(place(car.Name, [&](Object& o) { addCar(o, shopCar(car.Id)); }));
    for (const Bike& bike : inventory.bikes)
        model.Bikes.push_back(place(bike.Name, [&](Object& o) {
            o.setLocalScale(Vec3(kBikeShownLarger));
            o.setLocalRotation(euler(0, kBikeTurn, 0));
            addBike(o, shopBike(bike.Id));
        }));
    // Tanks differ by name here but share one model.
    for (const Tank& tank : inventory.tanks)
        model.Tanks.push_back(place(tank.Name, [](Object& o) { addCar(o, CarKind::Tank); }));
    // Kept out of the model's lists, as those follow what the inventory holds. It reaches the
    // armoury through `Preview` instead.
    preview.helicopter = place("Helicopter", [](Object& o) {
        o.setLocalScale(Vec3(0.75f));
        const HelicopterModel heli = addHelicopter(o);
        // The main rotor turns about the upright axis and the tail rotor about the sideways one,
        // faster: 900 against 540.
        heli.mainRotor->add<Fesk_rotate>(Vec3(0, 540, 0));
        heli.tailRotor->add<Fesk_rotate>(Vec3(900, 0, 0));
    });
    stand.hide();

    // Each effect belongs to the place where its kind of item appears: the glow on the podium, the
    // dust on the vehicles' stand.
    model.weaponParticle = &effects::addPickupGlow(podium);
    model.vehicleParticle = &effects::addDustPuff(stand);
    model.weaponParticle->hide();
    model.vehicleParticle->hide();
    // Done last, once heroes, guns, stand and effects are all in the tree, so that the layer
    // reaches each of them.
    podium.parent()->setLayerOfTree(layers::kPreview);
    return preview;
}

// The chip is made without text, and a `CashLabel` is put on the very object that holds its label.
// Each page calls this for a chip of its own.
Builder wallet() {
    const Builder chip = cashChip("");
    chip.get<ui::Label>().object().add<CashLabel>();
    return chip;
}

// Made blank. There are six stats but three rows, so a row is not tied to one stat.
Builder statRow(int row) {
    return listRow("Stat" + std::to_string(row), {picture().size(60), bar("Bar", kAccent, 0).size(300, 30),
                                                  caption("").named("StatName").width(200).align(Align::Start)});
}

// Wires the armoury to `InventoryUI`. Groups 0 to 3 are handled by the shop itself; group 4, the
// helicopter, is handled by the lambdas here, which swap the cards and ratings for its own card
// and note.
void addArmory(const MainMenu& menu, InventoryModel& model, const Preview& preview) {
    const Builder screen =
        menu.add(CanvasManager::ScreenType::Inventory, page("InventoryScreen", "ARMORY", menu.back(), {wallet()}));
    screen.find("Backdrop").color(kClear);
    auto& shop = screen.attach<InventoryUI>();

    const Builder tabs = row({}).named("Tabs").gap(12);
    constexpr std::pair<const char*, const char*> kTabs[] = {
        {"GUNS", "crosshairs-gps"}, {"CARS", "car"}, {"BIKES", "motorbike"}, {"TANKS", "truck"}};
    const Builder ratings = panel("Ratings").width(620);
    // The fifth group is a showcase: the helicopter turns on the stand, and there is nothing to buy or rate. Its card
    // and a note on where to fly it stand where the others' cards and ratings do, so that the tab reads like theirs.
    const TexturePtr heliIcon = cardIcon("Helicopter", [](Object& root) { addHelicopter(root); });
    // Not bound to `shop.items`, so the shop does not count it among its cards; `showcase` shows
    // and hides it.
    const Builder heliCard = card("HeliCard", heliIcon, "HELICOPTER").width(250).hidden();
    heliCard.object().child(0).show();  // Its highlight, as on the chosen card of the other tabs.
    const Builder heliNote =
        panel("HeliNote",
              {caption("NOT FOR SALE"),
               caption("FREE TO FLY FROM THE HELIPADS IN THE CITY AND THE RESORT").named("HeliWhere").width(560)})
            .width(620)
            .hidden();
    // Holds references to the three objects by value, since the click handlers that copy it
    // outlive this function. Ratings show exactly when the helicopter's card and note don't.
    const auto showcase = [ratings = Ref<Object>(ratings.object()), card = Ref<Object>(heliCard.object()),
                           note = Ref<Object>(heliNote.object())](bool on) {
        ratings->setActive(!on);
        card->setActive(on);
        note->setActive(on);
    };
    // The tabs are bound in the order of their group numbers, and the helicopter's follows them,
    // so tab 4 lands at index 4 of `shop.buttons`.
    for (int group = 0; group < 4; ++group)
        tabs.add(tab("btnGroup" + std::to_string(group), kTabs[group].first, kTabs[group].second)
                     .onClick(shop,
                              [&shop, group, showcase] {
                                  // Ends the showcase first, so the ratings are back before the
                                  // shop turns to the new group.
                                  showcase(false);
                                  shop.OnButtonClick(group);
                              })
                     .bind(shop.buttons));
    tabs.add(tab("btnGroup4", "HELI", "fan")
                 .onClick(shop,
                          [&shop, &model, heli = preview.helicopter, showcase] {
                              showcase(true);
                              shop.OnButtonClick(4);
                              // Hides the vehicle or gun shown before. The comparison keeps a
                              // second tap on this tab from hiding the helicopter itself, and
                              // there may be no current model yet.
                              if (model.currentModel && model.currentModel != heli) model.currentModel->OnHide();
                              model.currentModel = heli;
                              model.ShowHeli(0);
                          })
                 .bind(shop.buttons));
    // The home screen puts the hero back on the podium, so the showcase ends there too.
    menu.manager.returnedToMain.subscribe(shop, [&shop, showcase] {
        // For the other groups there is nothing to undo. From the helicopter it goes back to the
        // guns, group 0, so the armoury does not reopen on a showcase that has ended.
        if (shop.groupId != 4) return;
        showcase(false);
        shop.OnButtonClick(0);
    });
    const Builder list = scrollList("Items").asGrid(2, 16);
    // The cards are made blank and shared by the groups; each passes its own index, 0 to 6, to
    // `OnItemClick`.
    for (int item = 0; item < kItemButtons; ++item)
        list.add(card("btnItem" + std::to_string(item), nullptr, "")
                     .width(250)
                     .onClick(shop, &InventoryUI::OnItemClick, item)
                     .bind(shop.items));
    list.add(heliCard);
    // The grid takes whatever height the screen has below the tabs.
    screen.add(column({tabs, node("ItemsArea").width(540).fillHeight().with({list})})
                   .at(kTopLeft)
                   .fillHeight()
                   .gap(16)
                   .gravity(kTopLeft));

    for (int row = 0; row < kStatRows; ++row) ratings.add(statRow(row).bind(shop.stats));
    // Icon and name are pushed in the same round, so they share an index: "SPEED" is at 3 in both
    // lists. Each name here needs its pair in `kIcons`; without one the name would go in alone and
    // the later icons would slip by a place.
    for (const char* name : {"DAMAGE", "FIRE RATE", "RANGE", "SPEED", "HANDLING", "TOUGHNESS"}) {
        constexpr std::pair<const char*, const char*> kIcons[] = {{"DAMAGE", "target"},        {"FIRE RATE", "flash"},
                                                                  {"RANGE", "crosshairs-gps"}, {"SPEED", "speedometer"},
                                                                  {"HANDLING", "steering"},    {"TOUGHNESS", "shield"}};
        for (const auto& [stat, iconName] : kIcons)
            if (std::string_view(stat) == name) shop.statsIcons.push_back(Sprite::icon(iconName, kAccent));
        shop.statsIconNames.emplace_back(name);
    }
    // None of these three is given a click handler here. `InventoryUI` receives the buttons
    // themselves.
    const Builder buy = priceButton("btnBuy", "0");
    const Builder discount = videoButton("btnDiscount", "-15 %");
    const Builder play = button("btnArmoryPlay", "PLAY", Style::Primary, "play");
    shop.purchaseButton = buy;
    shop.discountButton = discount;
    shop.playButton = play;
    screen.add(column({ratings, heliNote, row({discount, buy}).gap(16), play.width(620)}).at(kBottomRight).gap(16));

    // An empty area of 560 by 560 that carries the rotation component. The model keeps a pointer
    // to it as `baseRotation`.
    const Builder turn = node("TurnArea").size(560, 560).centeredAt(kCenter, {60, 0});
    model.baseRotation = &turn.attach<InventoryPlayerRotate>();
    screen.add(turn);
}

// Wires the heroes screen to `SkinsUI` and `Emotes`. Two panels share the lower right corner, one
// for choosing a hero and one for its skins, and it opens on the hero panel.
void addHeroes(const MainMenu& menu, const Preview& preview) {
    const Builder screen =
        menu.add(CanvasManager::ScreenType::Skins, page("SkinsScreen", "HEROES", menu.back(), {wallet()}));
    screen.find("Backdrop").color(kClear);
    auto& skins = screen.attach<SkinsUI>();
    auto& emotes = screen.attach<Emotes>();
    const InventoryManager& inventory = *InventoryManager::Instance;

    const Builder heroes = column({}).named("Heroes").gap(16);
    // The hero's number is the index for cards, models and materials alike, so the inventory's
    // characters have to follow the order of the cast.
    for (int hero = 0; hero < std::ssize(inventory.characters); ++hero) {
        const Character& character = inventory.characters[std::size_t(hero)];
        heroes.add(card("btnHero" + std::to_string(hero), character.Icon, character.Name)
                       .width(250)
                       .onClick(skins, &SkinsUI::OnClickCharacter, hero)
                       .bind(skins.charactersButton));
    }
    skins.characterModels = preview.heroes;
    skins.weaponsObj = preview.weapons;
    for (int hero = 0; hero < std::ssize(inventory.characters); ++hero)
        skins.playerMaterial.push_back(cast::hero(hero).material);

    const Builder slots = row({}).named("Skins").gap(14);
    // A slot carries its own lock and highlight over the picture, both hidden at first, so its
    // state can change without swapping the picture.
    for (int slot = 0; slot < cast::kSkinsPerHero; ++slot) {
        const Builder look = box(kCardShape).named("btnSkin" + std::to_string(slot)).size(150);
        look.with({picture().named("SkinIcon").fill().margin(8)}).overlay(lock().hidden());
        look.overlay(highlight().named("Highlight").hidden());
        slots.add(look.onClick(skins, &SkinsUI::OnClicked, slot).bind(skins.skinsButton));
    }
    // No sprites are supplied for the three states, as the lock and highlight on each slot show
    // them.
    skins.normalSprite = nullptr;
    skins.selectedSprite = nullptr;
    skins.lockedSprite = nullptr;

    // Laid out as the armoury is: a panel over the buttons at the lower right, the main action under them at full width.
    constexpr float kColumn = 620, kHalf = (kColumn - 16) / 2;
    // Half the column is (620 - 16) / 2 = 302, so two buttons and their gap fill it exactly. The
    // row holds four, which fits because HERO stands beside just one of UNLOCK, WEAR and WORN at a
    // time.
    const Builder skinBuyer = column(
        {panel("SkinPanel",
               {row({picture().size(120).shape(kCardShape).bind(skins.Icon), heading("").bind(skins.Name)}).gap(20),
                slots})
             .width(kColumn),
         row({button("btnBackToHero", "HERO", Style::Secondary, "account").width(kHalf).onClick(skins,
                                                                                   [&skins] {
                                                                                       // Goes back from the skins to the hero panel; the
                                                                                       // SKINS button leads the other way.
                                                                                       skins.SkinBuyer->hide();
                                                                                       skins.characterBuyer->show();
                                                                                   }),
              videoButton("btnUnlockSkin", "UNLOCK").width(kHalf).bind(skins.purchaseButton).onClick(skins, &SkinsUI::OnPurchase),
              button("btnSelectSkin", "WEAR", Style::Primary)
                  .width(kHalf)
                  .bind(skins.selectButton)
                  .onClick(skins, &SkinsUI::OnSelect),
              button("btnSkinWorn", "WORN", Style::Secondary, "check").width(kHalf).bind(skins.selectedButton)})
             .gap(16)});
    skinBuyer.named("SkinBuyer").gap(16);
    // One of price, CHOOSE and CHOSEN shows at a time, over the way to the skins.
    const Builder heroBuyer = column(
        {priceButton("btnBuyHero", "0")
             .width(kColumn)
             .bind(skins.purchaseCharButton)
             .onClick(skins, &SkinsUI::OnPurchaseCharacter),
         button("btnChooseHero", "CHOOSE", Style::Primary, "account-check")
             .width(kColumn)
             .bind(skins.selectCharButton)
             .onClick(skins, &SkinsUI::OnCharSelect),
         button("btnHeroChosen", "CHOSEN", Style::Secondary, "check").width(kColumn).bind(skins.selectedCharButton),
         button("btnShowSkins", "SKINS", Style::Secondary, "tshirt-crew").width(kColumn).onClick(skins, [&skins] {
             // Acts as a tap on the slot at `currentIndex`, read when the button is pressed and
             // not when it is built.
             skins.OnClicked(skins.currentIndex);
         })});
    heroBuyer.named("CharacterBuyer").gap(16);
    // The label is found by the name of its button, so renaming "btnBuyHero" means changing it
    // here too.
    skins.price = Ref<ui::Label>(heroBuyer.find("btnBuyHero").get<ui::Label>());
    skins.SkinBuyer = skinBuyer;
    skins.characterBuyer = heroBuyer;

    const Builder emoteRow = row({}).named("Emotes").gap(14);
    for (int emote = 0; emote < clips::kDanceCount; ++emote) {
        // Indexed by emote, so it needs at least `clips::kDanceCount` entries.
        constexpr const char* kEmoteIcons[] = {"music-note", "human-male", "human-greeting", "human-handsup"};
        const Builder play = iconButton("btnEmote" + std::to_string(emote), kEmoteIcons[emote])
                                 .onClick(emotes, &Emotes::OnEmotePlay, emote);
        // Covers the whole play button and has its own handler, so while it shows, a tap asks for
        // the unlocking video instead of starting the dance.
        const Builder unlock = box({.fill = kNight.withAlpha(0.7f), .radius = kRadius})
                                   .named("EmoteLock" + std::to_string(emote))
                                   .fill()
                                   .with({icon("lock", 56)})
                                   .onClick(emotes, &Emotes::UnlockOnRewardedVideo, emote);
        play.overlay(unlock);
        emoteRow.add(play.bind(emotes.EmotesBtns));
    }
    const Builder showcase = iconButton("btnShowcase", "star").onClick(emotes, [&emotes] {
        // With no current animator the tap does nothing.
        Animator* hero = emotes.currentAnimator.get();
        if (!hero) return;
        // A second tap ends the pose.
        if (hero->getBool("Reached")) return hero->setBool("Reached", false);
        if (auto* pose = hero->object().get<ItemsAnimatorController>()) pose->CallItemAnim(0.3f);
    });
    emoteRow.add(showcase);
    screen.add(heroes.at(kTopLeft));
    screen.add(column({panel("EmotePanel", {caption("EMOTES"), emoteRow}).width(kColumn), skinBuyer.hidden(), heroBuyer})
                   .at(kBottomRight)
                   .gap(16));
    // Comes after the models, buttons and panels have been assigned. It runs while the menu is
    // still being built, so `InventoryModel::Instance` has to be set already.
    skins.presetPreview();
}

}  // namespace

// The order matters: the model comes first, the preview set fills it, and the pages then take
// their references from both.
void addArmoryScreens(MainMenu& menu) {
    auto& model = menu.podium->parent()->add<InventoryModel>();
    InventoryModel::Instance = &model;  // The heroes screen hands it the hero before anything wakes.
    // Coming back to the home screen puts the first weapon of the list in the preview again,
    // whatever was looked at in the armoury.
    menu.manager.returnedToMain.subscribe(model, [&model] { model.ShowWeapon(0); });
    const Preview preview = addPreviewSet(menu, model);
    addArmory(menu, model, preview);
    addHeroes(menu, preview);
}

}  // namespace umber::content
