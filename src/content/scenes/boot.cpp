/*
 * Assembles the boot scene: objects for the profile, sound, ads, remote values and scene changes,
 * then a splash backdrop and the privacy gate. The helpers create components and fill in their
 * fields from the catalogue, the sounds, the screen templates and the deployment settings.
 * buildBoot runs addServices first, so the services exist before a player can accept the policy.
 * Accepting shows a hidden object that carries StartUp, and boot goes on from there.
 */
#include "content/scenes/boot.h"

#include "backends/ads/local_networks.h"
#include "backends/analytics/analytics.h"
#include "backends/deployment.h"
#include "backends/remote/remote_values.h"
#include "backends/review/review_service.h"
#include "content/catalogue/catalogue.h"
#include "content/scenes/collision_matrix.h"
#include "content/scenes/scene_list.h"
#include "content/screens/dialogs.h"
#include "content/screens/hud_layout.h"
#include "content/screens/loading_screens.h"
#include "content/screens/service_screens.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "game/core/flow/scene_handler.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/sound/sound_manger.h"
#include "game/services/ads/ads_consent.h"
#include "game/services/ads/mediation_controller.h"
#include "game/services/ads/mobile_ads_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/more_games.h"
#include "game/services/prompts/prompts.h"

namespace umber::content {
using namespace theme;
namespace {

// A canvas with a higher order lies on top. The offsets in use are 0 for prompts, 1 for service
// sheets, 2 for house ads, 3 for the privacy gate and 4 for notices, so a new canvas has to be
// fitted into this stack.
constexpr int kServiceOrder = kLoadingOrder + 10;

void addProfile() {
    auto& profile = Object::create("StatsManager").add<StatsManager>();
    // Flags are added in the order of countries(), so an index into one list fits the other.
    for (const std::string_view country : countries()) profile.flags.push_back(flagSprite(country).texture);
    fillCatalogue(Object::create("InventoryManager").add<InventoryManager>());
    auto& layout = Object::create("CustomUI").add<CustomUI>();
    for (const ControlPlace& place : controlPlaces()) layout.defaultPosition.push_back({place.type, place.center});
}

void addSoundService() {
    Object& root = Object::create("SoundManger");
    auto& s = root.add<SoundManger>();
    // Gives the four fields a source each, so a sound on one need not cut off another. The loop
    // goes through pointers because it has to write the fields themselves.
    for (Ref<AudioSource>* source : {&s.tempSoundPlay, &s.sourcePlaying, &s.BreathingSource, &s.handsUpsoundSource})
        *source = root.add<AudioSource>();
    s.BreathingSource->loops = true;

    // Pairs the address of a field with the sound it gets, so a new clip takes one row. Fields may
    // share a sound, as S_OnBike and RaceModeSoundBg do. The addresses point into `s`, which must
    // stay in place until the loop below has run.
    const std::pair<AudioClipPtr*, Sound> clips[] = {
        {&s.S_mainMenu, Sound::MenuMusic},
        {&s.S_Gameplay, Sound::GameplayMusic},
        {&s.RaceModeSoundBg, Sound::RaceMusic},
        {&s.S_ClubeDance, Sound::ClubMusic},
        {&s.S_OnBike, Sound::RaceMusic},
        {&s.S_GameOver, Sound::Defeat},
        {&s.S_btnclickMode, Sound::Select},
        {&s.itemSelectSound, Sound::Select},
        {&s.buySound, Sound::Purchase},
        {&s.moneyPickSound, Sound::Coin},
        {&s.jumpingPadSound, Sound::JumpPad},
        {&s.openLootBox, Sound::LootBox},
        {&s.S_peopleCryOnShoot, Sound::CrowdScream},
        {&s.S_playerHitSound, Sound::ManHurt},
        {&s.S_breathSound, Sound::Breathing},
        {&s.s_HandsUpSound, Sound::Shout},
        {&s.s_WomenHitedSound, Sound::WomanHurt},
        {&s.firesound, Sound::MinigunShot},
        {&s.laserSound, Sound::Laser},
        {&s.rPGFireSound, Sound::RocketLaunch},
        {&s.heliFireSound, Sound::HeavyRifleShot},
        {&s.shellEjectSound, Sound::ShellDrop},
        {&s.hiHardSound, Sound::BigCrash},
        {&s.brakeSound, Sound::Brake},
    };
    for (const auto& [field, which] : clips) *field = sound(which);
    // These two fields take several clips, so they do not fit the table of single ones.
    s.S_InCar = {sound(Sound::RadioSynthwave), sound(Sound::RadioHipHop), sound(Sound::RadioFunk)};
    s.S_btnclick = soundTakes(Sound::Click);
}

/// The local networks take any id, so one that the settings file does not give needs only to be there.
std::string orLocal(const std::string& id) {
    return id.empty() ? "local" : id;
}

void addAds() {
    const Deployment& settings = deployment();
    Object& root = Object::create("AdsManager");
    auto& ads = root.add<AdsManager>();
    // Designated initialisers must follow the order in which the fields are declared, so new ids
    // cannot be put just anywhere.
    ads.ConfigData = {.bannerID = orLocal(settings.bannerId),
                      .rectID = orLocal(settings.rectId),
                      .interstitialID = orLocal(settings.interstitialId),
                      .rewardedID = orLocal(settings.rewardedId)};
    ads.DialogBox = promptTemplate();
    ads.Loading = classicLoadingTemplate();
    ads.CanvasObj = canvas("Prompts", kServiceOrder, &root);

    root.add<LocalMobileAds>();
    root.add<LocalMediation>();
    root.add<AnalyticsFile>();
    // The address is passed on as the settings give it, without orLocal, and so may be empty; the
    // same goes for mediationAppKey below.
    root.add<WebRemoteValues>().url = settings.remoteConfigUrl;
    root.add<MediationController>().mediationAppKey = settings.mediationAppKey;
    auto& mobileAds = root.add<MobileAdsController>();
    mobileAds._consentController = root.add<AdsConsent>();
    mobileAds.AppOpenID = orLocal(settings.appOpenId);
    // The lookup by RemoteValues happens at once, so WebRemoteValues must already be on `root`.
    Object::create("RemoteConfig").add<RemoteConfig>().service = root.require<RemoteValues>();

    // Building a sheet and adding the service it belongs to happen in one step: the new component
    // goes straight to the function that lays out its controls.
    const Builder sheets = canvas("ServiceSheets", kServiceOrder + 1, &root);
    addRatingSheet(sheets, root.add<LocalReview>());
    addConsentForm(sheets, root.add<LocalConsent>());
    const Builder stage = canvas("HouseAds", kServiceOrder + 2, &root);
    // Among the canvases made here, this one alone turns avoidsBanner off.
    stage.get<ui::Canvas>().avoidsBanner = false;
    addHouseAds(stage, root.add<AdStage>());
    addToast(canvas("Notices", kServiceOrder + 4, &root));
}

/// It lies over the consent form, which a first run therefore meets second.
void addPrivacyGate() {
    const Builder screen = canvas("PrivacyGate", kServiceOrder + 3);
    auto& gate = screen.attach<PrivacyPolicy>();
    gate.ppLink = deployment().privacyPolicyUrl;
    gate.switchScene = Object::create("StartUp");
    // Hidden before StartUp is added, so that StartUp does not find itself on a visible object
    // while the policy is still unanswered.
    gate.switchScene->hide();
    gate.switchScene->add<StartUp>();

    // bind() hands the new layer to the gate as its ppPanel. ACCEPT, or the Return key, has two
    // handlers: one tells the gate, the other shows switchScene and with it StartUp. Without the
    // second, the player would accept and boot would stay where it is.
    screen.add(layer("PrivacyPanel"))
        .bind(gate.ppPanel)
        .with({backdrop(),
               column({
                          logo(230),
                          panel("Policy",
                                {
                                    heading("BEFORE YOU PLAY"),
                                    paragraph(
                                        "Umber keeps your progress, your settings and a short log of what you play on "
                                        "this device. It needs no account. Please read and accept the privacy policy."),
                                    row({button("btnReadPolicy", "READ POLICY").onClick(gate, &PrivacyPolicy::PP),
                                         button("btnAccept", "ACCEPT", Style::Primary)
                                             .key(Key::Return)
                                             .onClick(gate, &PrivacyPolicy::PrivacyPolicyAccepted)
                                             .onClick(*gate.switchScene, &Object::show)}),
                                })
                              .width(1100),
                      })
                   .at(kCenter)});
}

}  // namespace

void addServices() {
    applyCollisionMatrix();
    // Skipped on a first run, when there are no saved settings to load.
    if (Settings::wereEverSaved()) Settings::OnStart();
    auto& handler = Object::create("SceneHandler").add<Bramoli::SceneHandler>();
    // Copies the scene list, so the handler keeps its own.
    handler.mapsName = {kMapScenes.begin(), kMapScenes.end()};
    handler.loadingPefab = loadingTemplate();
    addProfile();
    addSoundService();
    addAds();
    Object::create("MoreGames").add<MoreGames>().URL = deployment().moreGamesUrl;
}

void buildBoot() {
    addServices();
    // Takes no explicit order, unlike the gate, which is placed above the loading and service
    // canvases by number and not by being created last.
    canvas("Splash").add(backdrop());
    addPrivacyGate();
}

}  // namespace umber::content
