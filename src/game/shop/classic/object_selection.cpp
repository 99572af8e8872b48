/*
 * Runs a shop screen of three carousels, vehicles, guns and characters, with one flag for each
 * marking which is open. A tab button goes through openTab, which sets the flags and calls step to
 * land on the stored selection; the arrows call step directly. There the shared buttonIndex moves,
 * the models change and showOwned picks between price, Unlocked and Selected. Buying, equipping
 * and video unlocks act on buttonIndex in the open tab and write to the Data profile, while
 * onFrame keeps the coin label in line with GlobalConstant::money.
 */
#include "game/shop/classic/object_selection.h"

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "game/core/profile/data.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/services/ads_manager.h"

namespace umber {
namespace {

void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

void showAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) setShown(object, shown);
}

const char* videoKey(int kind) {
    // The order follows Kind, whose value is the index: Vehicle 0, Gun 1, Character 2. The caller
    // appends the item id, so gun 3 counts its videos under "TotalWatchVideoGun3".
    constexpr const char* kKeys[] = {"TotalWatchVideoVehicle", "TotalWatchVideoGun", "TotalWatchVideoCharacter"};
    return kKeys[kind];
}

}  // namespace

void ObjectSelection::onWake() {
    Instance = *this;
    // openTab uses this pose for characters and BackButton restores it. Without a camera it goes
    // unused, since placeCamera tests the same reference.
    if (camera) tempPose = camera->pose();
}

void ObjectSelection::onStart() {
    BtnClick("btnCharacter");
}

void ObjectSelection::onEnable() {
    const int coins = Data::Instance().GetCoins();
    if (moneyText) moneyText->setText(std::to_string(coins));
    // Both copies start equal, so onFrame rewrites the label only once the shared amount changes.
    GlobalConstant::money = tempMoney = coins;
    readLists();
    GlobalConstant::isStoreWatch = false;
    for (const Ref<Object>& tab : spriteChanger.highlitedBgBtn) setShown(tab, false);
    setShown(spriteChanger.highlitedBgBtn[2], true);
    for (Carousel* carousel : {&vehicle, &guns, &charaters}) setShown(carousel->scrollView, false);
    setShown(charaters.scrollView, true);
    // The flags have to be right before CharaterSelectBtn runs, because showOwned finds its
    // carousel through kind() and not through the argument given to step.
    isVehiclePannel = isGunsPannel = false;
    isCharaterPannel = true;
    showAll(vehicle.mesh, false);
    showAll(charaters.mesh, false);
    // Direction 0 adds one, so the index starts one below the wanted item: with character 4
    // selected it is set to 3 and step brings it to 4.
    buttonIndex = Data::Instance().GetSelectedCharacter() - 1;
    CharaterSelectBtn(0);
    log::debug("GetSelectedCharacter :: {}", Data::Instance().GetSelectedCharacter());
    showAll(guns.mesh, false);
}

void ObjectSelection::onFrame() {
    if (GlobalConstant::money == tempMoney) return;
    tempMoney = GlobalConstant::money;
    if (moneyText) moneyText->setText(std::to_string(tempMoney));
}

ObjectSelection::Kind ObjectSelection::kind() const {
    return isVehiclePannel ? Kind::Vehicle : isGunsPannel ? Kind::Gun : Kind::Character;
}

ObjectSelection::Carousel& ObjectSelection::carouselOf(Kind kind) {
    return kind == Kind::Vehicle ? vehicle : kind == Kind::Gun ? guns : charaters;
}

std::vector<int> ObjectSelection::ownedOf(Kind kind) const {
    const Data& data = Data::Instance();
    return kind == Kind::Vehicle ? data.GetPurchaseVehicleList()
           : kind == Kind::Gun   ? data.GetPurchaseGunsList()
                                 : data.GetPurchaseCharacterList();
}

// Replaces the whole list, so the old ids must be passed along with the new one. The copies held
// in this class are refreshed afterwards.
void ObjectSelection::setOwnedOf(Kind kind, const std::vector<int>& ids) {
    Data& data = Data::Instance();
    if (kind == Kind::Vehicle) data.SetPurchaseVehicleList(ids);
    if (kind == Kind::Gun) data.SetPurchaseGunsList(ids);
    if (kind == Kind::Character) data.SetPurchaseCharacterList(ids);
    readLists();
}

int ObjectSelection::selectedOf(Kind kind) const {
    const Data& data = Data::Instance();
    return kind == Kind::Vehicle ? data.GetSelectedVehicle()
           : kind == Kind::Gun   ? data.GetSelectedGun()
                                 : data.GetSelectedCharacter();
}

void ObjectSelection::readLists() {
    const Data& data = Data::Instance();
    purchasedGunsList = data.GetPurchaseGunsList();
    purchasedCharacterList = data.GetPurchaseCharacterList();
    purchasedVehicleList = data.GetPurchaseVehicleList();
}

void ObjectSelection::placeCamera(const Pose& pose) {
    if (camera) camera->setPose(pose);
}

void ObjectSelection::openTab(Kind chosen) {
    for (const Ref<Object>& tab : spriteChanger.highlitedBgBtn) setShown(tab, false);
    setShown(spriteChanger.highlitedBgBtn[std::size_t(chosen)], true);
    for (Carousel* carousel : {&vehicle, &guns, &charaters}) setShown(carousel->scrollView, false);
    // The chosen carousel is left out because step sets its models itself.
    for (const Kind other : {Kind::Vehicle, Kind::Gun, Kind::Character})
        if (other != chosen) showAll(carouselOf(other).mesh, false);
    setShown(carouselOf(chosen).scrollView, true);
    isVehiclePannel = chosen == Kind::Vehicle;
    isGunsPannel = chosen == Kind::Gun;
    isCharaterPannel = chosen == Kind::Character;
    if (chosen != Kind::Gun) setShown(gunsBoard, false);
    buttonIndex = selectedOf(chosen) - 1;
    step(chosen, 0);
    setShown(pricePannel, true);
    // Characters, and a tab whose pose object is unset, get the pose the camera had at wake.
    if (chosen == Kind::Vehicle && carCameraRot) placeCamera(carCameraRot->pose());
    else if (chosen == Kind::Gun && gunCameraPose)
        placeCamera(gunCameraPose->pose());
    else placeCamera(tempPose);
}

void ObjectSelection::BtnClick(const std::string& name) {
    if (name == "btnCar") openTab(Kind::Vehicle);
    if (name == "btnGuns") openTab(Kind::Gun);
    if (name == "btnCharacter") openTab(Kind::Character);
}

void ObjectSelection::VehicleSelectBtn(int direction) {
    step(Kind::Vehicle, direction);
    log::debug("buttonIndex :: {}", buttonIndex);
}

void ObjectSelection::GunSelectBtn(int direction) {
    step(Kind::Gun, direction);
}

void ObjectSelection::CharaterSelectBtn(int direction) {
    step(Kind::Character, direction);
}

void ObjectSelection::step(Kind which, int direction) {
    Carousel& carousel = carouselOf(which);
    const int count = int(carousel.mesh.size());
    buttonIndex += direction == 0 ? 1 : -1;
    // The arrows are disabled at the ends, so the index only leaves the range through a stored selection that
    // no longer exists; such a carousel opens on its first item.
    if (buttonIndex < 0 || buttonIndex >= count) buttonIndex = 0;
    // An empty carousel has count 0 and index 0, so both tests fail (0 > 0 and 0 < -1) and neither
    // arrow can be pressed.
    if (carousel.leftBtn) carousel.leftBtn->setInteractable(buttonIndex > 0);
    if (carousel.rightBtn) carousel.rightBtn->setInteractable(buttonIndex < count - 1);
    showOwned();
    showAll(carousel.Glow, false);
    if (buttonIndex < int(carousel.Glow.size())) setShown(carousel.Glow[buttonIndex], true);
    // Guns all stay visible on their board and the chosen one is marked by its animator's InOut
    // flag; the other kinds show one model at a time.
    if (which == Kind::Gun) {
        showAll(carousel.mesh, true);
        setShown(gunsBoard, true);
        // lastGunIndex starts at 0 and outlives tab changes, so it is checked against the list. An
        // index outside it, or a slot without a model, gives null and is skipped.
        const auto animatorOf = [&](int index) -> Animator* {
            return index >= 0 && index < count && carousel.mesh[index] ? carousel.mesh[index]->get<Animator>() : nullptr;
        };
        if (Animator* shown = animatorOf(buttonIndex)) shown->setBool("InOut", true);
        // Reopening the tab on the same gun must not lower the flag that was just raised.
        if (lastGunIndex != buttonIndex)
            if (Animator* last = animatorOf(lastGunIndex)) last->setBool("InOut", false);
        lastGunIndex = buttonIndex;
    } else {
        showAll(carousel.mesh, false);
        if (count > 0) setShown(carousel.mesh[buttonIndex], true);
    }
    clickSound();
}

void ObjectSelection::showOwned() {
    const Kind which = kind();
    const Carousel& carousel = carouselOf(which);
    const std::vector<int> owned = ownedOf(which);
    // With items 0 and 2 owned and 2 selected, item 1 shows its price and the buy panel, item 0
    // says Unlocked and can be equipped, and item 2 says Selected with no equip button.
    if (std::ranges::find(owned, buttonIndex) == owned.end()) {
        if (buttonIndex < int(carousel.price.size())) showPriceText(std::to_string(carousel.price[buttonIndex]), true);
        setShown(buyPannel, true);
        setShown(equippedButton, false);
        return;
    }
    const bool selected = buttonIndex == selectedOf(which);
    showPriceText(selected ? "Selected" : "Unlocked", false);
    setShown(equippedButton, !selected);
    setShown(buyPannel, false);
}

void ObjectSelection::showPriceText(const std::string& text, bool isPrice) {
    if (g_priceText) g_priceText->setText(text);
    setShown(priceMark, isPrice);
}

void ObjectSelection::Buy() {
    id = buttonIndex;
    const Kind which = kind();
    const Carousel& carousel = carouselOf(which);
    Data& data = Data::Instance();
    // The range test comes first because the price is indexed right after it. Having exactly the
    // price is enough: 500 coins buy an item at 500. With too few, the profile stays untouched and
    // only the click is heard.
    if (id >= 0 && id < int(carousel.price.size()) && data.GetCoins() >= carousel.price[id]) {
        data.SetCoins(-carousel.price[id]);
        // Writing the shared amount is what updates the label: onFrame sees that it differs from
        // tempMoney.
        GlobalConstant::money = data.GetCoins();
        setShown(buyPannel, false);
        std::vector<int> owned = ownedOf(which);
        owned.push_back(id);
        setOwnedOf(which, owned);
        showPriceText("Unlocked", false);
        setShown(equippedButton, true);
        if (SoundManger::instance) SoundManger::instance->ItemBuySound();
    }
    clickSound();
}

void ObjectSelection::Equipped() {
    id = buttonIndex;
    log::debug("id : {}", id);
    Data& data = Data::Instance();
    showPriceText("Selected", false);
    if (isVehiclePannel) data.SetSelectedVehicle(id);
    else if (isGunsPannel) data.SetSelectedGun(id);
    else if (isCharaterPannel) data.SetSelectedCharacter(id);
    setShown(equippedButton, false);
    log::debug("{}slectedgun", data.GetSelectedGun());
}

void ObjectSelection::UnlockItem() {
    id = buttonIndex;
    const std::pair<bool, Kind> panels[] = {
        {isVehiclePannel, Kind::Vehicle}, {isGunsPannel, Kind::Gun}, {isCharaterPannel, Kind::Character}};
    for (const auto& [set, which] : panels) {
        if (!set) continue;
        const std::string key = videoKey(int(which)) + std::to_string(id);
        const int watched = prefs::getInt(key) + 1;
        prefs::setInt(key, watched);
        const Carousel& carousel = carouselOf(which);
        // Equality unlocks at the exact count: with a target of 3, the first and second videos are
        // only stored and the third gives the item. The count has already been saved when the
        // range test skips an id that has no target.
        if (id < 0 || id >= int(carousel.targetWatch.size()) || watched != carousel.targetWatch[id]) continue;
        setShown(buyPannel, false);
        std::vector<int> owned = ownedOf(which);
        // The item may already be owned by now, and its id should not enter the saved list twice.
        if (std::ranges::find(owned, id) == owned.end()) owned.push_back(id);
        setOwnedOf(which, owned);
        // As after a purchase: the item can be equipped at once.
        showOwned();
    }
}

void ObjectSelection::WatchVideoBtn() {
    // The answers arrive through callbacks, and the arrows can move buttonIndex meanwhile, so the
    // index is noted at the press and put back before UnlockItem counts the video.
    WatchVideoIndex = buttonIndex;
    if (!AdsManager::Instance) return;
    AdsManager::Instance->InternetConnection(Callback<bool>(*this, [this](bool online) {
        if (!online) return setShown(errorPannel, true);
        GlobalConstant::isStoreWatch = true;
        AdsManager::Instance->Rewarded(Callback<>(*this, [this] {
            buttonIndex = WatchVideoIndex;
            UnlockItem();
        }));
    }));
    clickSound();
}

void ObjectSelection::BtnWatchVideo() {
    GlobalConstant::watchVideo = 5;
    GlobalConstant::isStoreWatch = false;
    setShown(errorPannel, false);
}

void ObjectSelection::CancelBtn() {
    setShown(errorPannel, false);
    clickSound();
}

void ObjectSelection::SelectBtn() {
    clickSound();
}

void ObjectSelection::BackButton() {
    placeCamera(tempPose);
    // The tabs leave on show only what they sell; back on the menu the car and the hero in use stand there again.
    for (const Kind kind : {Kind::Vehicle, Kind::Character}) {
        const std::vector<Ref<Object>>& meshes = carouselOf(kind).mesh;
        const int inUse = selectedOf(kind);
        // A stored selection beyond the list matches no i and leaves that carousel with no model
        // shown.
        for (int i = 0; i < std::ssize(meshes); ++i) setShown(meshes[std::size_t(i)], i == inUse);
    }
}

void ObjectSelection::clickSound() const {
    if (SoundManger::instance) SoundManger::instance->BtnClickSound();
}

}  // namespace umber
