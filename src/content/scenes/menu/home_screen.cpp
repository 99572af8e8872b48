/*
 * Lays out the menu's home and exit screens and an optional panel for trying out ads, and wires
 * their buttons to CanvasManager. Small builders each return one bar or button, addHomeScreen pins
 * them to the corners and edges of a layer, and MainMenu::add registers the result. The
 * promoted-game button is built by one function for both screens: as a template for the list on
 * the home screen, and as a single button on the exit dialog.
 */
#include "backends/deployment.h"
#include "content/scenes/menu/main_menu.h"
#include "content/screens/loading_screens.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "engine/audio/audio_source.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/profile/inventory.h"
#include "game/core/widgets/widgets.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/ads/mobile_ads_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/more_games.h"

namespace umber::content {
using namespace theme;
using Menu = CanvasManager;
namespace {

Builder sideBar(Menu& menu) {
    return grid(2,
                {
                    menuButton("btnInventory", "sword", "ARMORY", kInfo).onClick(menu, &Menu::OnInventory),
                    menuButton("btnSkins", "tshirt-crew", "HEROES", kRare).onClick(menu, &Menu::OnSkins),
                    menuButton("btnStore", "cart", "STORE", kGood).onClick(menu, &Menu::OnStore),
                    menuButton("btnSpinWheel", "chart-pie", "SPIN", kBad).onClick(menu, &Menu::OnSpinWheel),
                    menuButton("btnAchievements", "trophy", "TROPHIES", kAccent).onClick(menu, &Menu::OnAchievement),
                    menuButton("btnStats", "chart-bar", "STATS").onClick(menu, &Menu::OnStats),
                })
        .named("SideBar")
        .gap(18);
}

Builder topBar(Menu& menu) {
    // The chip starts with no text and is bound to the manager's cash field, so the amount comes
    // from there. The power button doubles as the way back, since home has no back button of its
    // own.
    return row({
                   cashChip("").bind(menu.cash),
                   iconButton("btnSettings", "settings").onClick(menu, &Menu::OnSetting),
                   iconButton("btnLeave", "power").wayBack().onClick(menu, &Menu::OnBack),
               })
        .gap(18);
}

Builder linkBar(Menu& menu) {
    return row({
                   iconButton("btnRate", "star").onClick(menu, &Menu::OnRateUs),
                   iconButton("btnOtherGames", "apps").onClick(menu, &Menu::OnMoreGames),
                   iconButton("btnPrivacy", "shield").onClick(menu, &Menu::OnPrivacyPolicy),
               })
        .gap(18);
}

// The usual click sound is switched off with a null sound, and a SoundCaller on the same button
// plays the louder one. A press therefore has two handlers, OnMode and SpawnSound.
Builder playButton(Menu& menu) {
    const Builder play = button("btnPlay", "PLAY", Style::Primary, "play")
                             .size(480, 160)
                             .textSize(104)
                             .key(Key::Return)
                             .sound(nullptr)
                             .onClick(menu, &Menu::OnMode);
    // A bigger sound than a click, for the way into a match.
    play.attach<AudioSource>();
    play.attach<SoundCaller>().myAudio = sound(Sound::Go);
    play.onClick(play.get<SoundCaller>(), &SoundCaller::SpawnSound);
    // A slow pulse that draws the eye: the scale runs from 1 to 1.035, so the 480 by 160 button
    // swells to about 497 by 166. With pingPong it shrinks back the same way instead of jumping to
    // its first size.
    auto& pulse = play.attach<TweenUI>();
    pulse.ActionType = TweenUI::Type::Scale;
    pulse.StartPoint = Vec3(1);
    pulse.EndPoint = Vec3(1.035f);
    pulse.CompleteTime = 0.7f;
    pulse.TweenType = Ease::InOut;
    pulse.pingPong = true;
    return play;
}

/// Shows nothing at all until a feed has arrived.
void buildGameButton(Object& root) {
    const Builder widget = Builder(root).size(150);
    auto& promotion = root.add<MoreGamesButton>();
    widget.onClick(promotion, &MoreGamesButton::OnButtonClick);
    // Binding the picture to the component's icon lets MoreGamesButton fill it in later; nothing
    // is drawn into it here.
    widget.add(picture().fill().shape(kCardShape).bind(promotion.icon))
        .overlay(badge("AD", kSteel).at(kTopLeft, {8, -8}));
}

// The node is both the holder of the list component and the container that its buttons go into.
// The list gets a template rather than finished buttons, because their number is not known while
// the menu is built.
Builder promotionList() {
    const Builder container = node("OtherGames").size(150);
    auto& list = container.attach<MoreGamesList>();
    list.viewContainer = container;
    list.buttons = Template("GameButton", buildGameButton);
    return container;
}

}  // namespace

void addHomeScreen(const MainMenu& menu) {
    Menu& manager = menu.manager;
    // Offsets count from the named corner with y pointing up, so what hangs from the top has a
    // negative y and what stands at the bottom a positive one. The promotions share the link bar's
    // corner and start 460 units in, to its right. The free cash button is as wide as the play
    // button below it, 480, so that the two line up.
    const Builder home = menu.add(
        Menu::ScreenType::Main,
        layer("HomeScreen",
              {
                  logo(150).at(kTopLeft, {kEdge + 10, -kEdge + 10}),
                  topBar(manager).at(kTopRight, {-kEdge, -kEdge}),
                  sideBar(manager).at(kMiddleLeft, {kEdge, 0}),
                  linkBar(manager).at(kBottomLeft, {kEdge, kEdge}),
                  promotionList().at(kBottomLeft, {460, kEdge}),
                  column({videoButton("btnFreeCash", "FREE 500 CASH").width(480).onClick(manager, &Menu::OnVideoReward),
                          playButton(manager)})
                      .named("Actions")
                      .at(kBottomRight, {-kEdge - 10, kEdge + 10}),
              }));
    // Added after the screen is registered, because the panel and the button that opens it become
    // children of home.
    if (deployment().debugPanels) addAdTestPanel(home);
}

void addExitScreen(const MainMenu& menu) {
    const Builder promotion = node("btnPromotion");
    buildGameButton(promotion.object());
    const Builder screen = menu.add(Menu::ScreenType::Exit, modal("ExitScreen", "LEAVING ALREADY?"));
    screen.attach<Adscaller>(Adscaller::Type::RectBanner);
    // Laid over the dialog instead of in its column, so it takes no room from the text and
    // buttons. Without an address for more games in the deployment settings it stays hidden.
    screen.overlay(promotion.at(kBottomRight, {-kEdge, kEdge}).hidden(deployment().moreGamesUrl.empty()));
    // Both answers go to OnExitClick and differ only in the argument: true from QUIT, false from
    // KEEP PLAYING. The latter is also the way back, so backing out of the dialog counts as
    // staying.
    screen.with({
        paragraph("Your progress is saved."),
        row({button("btnQuit", "QUIT", Style::Danger).onClick(menu.manager, &Menu::OnExitClick, true),
             button("btnStay", "KEEP PLAYING", Style::Primary)
                 .wayBack()
                 .onClick(menu.manager, &Menu::OnExitClick, false)}),
    });
}

void addAdTestPanel(Builder home) {
    // The modal needs its close button when it is made, and the button needs the panel it hides,
    // so the button comes first and is tied to the panel at the end.
    const Builder close = closeButton("btnCloseAdTests");
    const Builder panel = modal("AdTests", "AD TESTS", close, 1500).hidden();
    auto& tests = panel.attach<Test_Ads>();
    // AdsManager::Instance is dereferenced while the menu is being built, so it has to exist by
    // then.
    AdsManager& ads = *AdsManager::Instance;
    auto& network = ads.require<MobileAdsController>();

    // Makes a button with a hidden Adscaller object of its own under home. A press shows that
    // object and hides it again, which leaves it ready for the next press.
    const auto placement = [&](const char* name, const char* text, Adscaller::Type type) {
        Object& caller = home.object().addChild(text);
        caller.hide();
        caller.add<Adscaller>(type);
        return button(name, text).onClick(caller, &Object::show).onClick(caller, &Object::hide);
    };
    // Runs on the press, not while building, so the prompt carries the icon of the character
    // selected at that moment.
    const auto showPrompt = [&ads] {
        ads.ShowPopUp("AgePopUp", "A PROMPT", "OK", "", "This is how a prompt looks.",
                      InventoryManager::Instance->SelectedCharacter().Icon);
    };
    // Twelve buttons in four columns, so three rows.
    panel.grid(4, {
                      button("btnTestBanner", "TOP BANNER").onClick(tests, &Test_Ads::ShowBanner),
                      button("btnTestHideBanner", "HIDE TOP").onClick(tests, &Test_Ads::HideBanner),
                      button("btnTestBottom", "BOTTOM BANNER").onClick(network, &MobileAdsController::ShowBanner),
                      button("btnTestHideBottom", "HIDE BOTTOM").onClick(network, &MobileAdsController::HideBanner),
                      button("btnTestInterstitial", "INTERSTITIAL").onClick(tests, &Test_Ads::ShowInterstitial),
                      placement("btnTestPlacement", "PLACEMENT", Adscaller::Type::Interstitial),
                      placement("btnTestSecondNetwork", "2ND NETWORK", Adscaller::Type::InterstitialMobileAdsFirst),
                      button("btnTestVideo", "VIDEO").onClick(tests, &Test_Ads::ShowRewardedVideo),
                      button("btnTestDummyVideo", "DUMMY VIDEO").onClick(ads, &AdsManager::DummyReward),
                      button("btnTestInspector", "INSPECTOR").onClick(network, &MobileAdsController::OpenAdInspector),
                      button("btnTestRateUs", "RATE PROMPT").onClick(ads, &AdsManager::ShowRateUsPopUp),
                      button("btnTestPrompt", "PROMPT").onClick(ads, showPrompt),
                  });
    close.hides(panel);
    home.with({iconButton("btnAdTests", "bug").at(kTop, {0, -kEdge}).shows(panel), panel});
}

}  // namespace umber::content
