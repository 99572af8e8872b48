/*
 * Fits the player with health and pick-up handling and gives both the effects they show. Each aura
 * effect passes through one helper, which attaches a sound and leaves it hidden, so showing the
 * effect later is also what plays the sound. The HUD and the pick-up handler get effects from
 * separate calls, all placed under one child of the player.
 */
#include "content/effects/effects.h"
#include "content/scenes/gameplay/features.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "game/player/health/health_controller.h"
#include "game/player/health/pick_ups_handler.h"
#include "game/player/hud/game_ui.h"
#include "game/player/launchers/weapon_system.h"

namespace umber::content {
namespace {

/// Leaves the effect hidden; it is heard each time it is shown.
Object& heard(Object& effect, Sound which) {
    auto& source = effect.add<AudioSource>();
    source.setClip(sound(which));
    source.playsOnEnable = true;
    // Hidden last, once the clip and the flag are set, so that the next show enables a source that
    // is ready to play.
    effect.hide();
    return effect;
}

void buildPunchBlood(Object& root) {
    root.add<ObjectPool>();
    effects::addBlood(root);
}

}  // namespace

void addPlayerHealth(const Gameplay& scene) {
    Object& player = scene.player;
    auto& health = player.add<HealthController>();
    // Blood is handed over as a name and a build function, not as a finished object.
    health.bloodparticle = {"PunchBlood", buildPunchBlood};
    health.particlePos = player.addChild("BloodPoint", {0, 1.4f, 0.1f});
    health.animationText = addPickUpText(scene.hud);
    health.centre = {0, 0.5f, 0};
    health.size = {0.5f, 0.8f, 1.8f};

    Object& auras = player.addChild("Auras");
    GameUI& ui = scene.hud.ui;
    ui.healthParticle = heard(effects::addHealing(auras), Sound::PowerUp);
    ui.shieldParticle = heard(effects::addShieldBubble(auras), Sound::PowerUp);
    ui.staminaParticle = heard(effects::addEnergyRush(auras), Sound::PowerUp);

    auto& pickUps = player.add<PickUpsHandler>();
    pickUps.healthPickUpEffect = heard(effects::addHealing(auras), Sound::PickUp);
    pickUps.oilPickUpEffect = heard(effects::addEnergyRush(auras), Sound::PickUp);
    pickUps.companionPickUpEffect =
        heard(effects::addSparkleBurst(auras.addChild("Chest", {0, 1.1f, 0})), Sound::PickUp);
    pickUps.shieldObject = heard(effects::addShieldBubble(auras), Sound::PowerUp);
}

}  // namespace umber::content
