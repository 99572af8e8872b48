/*
 * Makes the templates of things used by touch. Most carry a tag and a trigger on the root, and a
 * child volume that names the PickUpsHandler method to run for the effect; the bubble ring has the
 * volume alone. Health, cash and ammunition come from one recipe, while the jump pad and the ring
 * have their own builders.
 */
#include "content/templates/pick_ups.h"

#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/models/weapons/pickup_models.h"
#include "content/models/weapons/small_model.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/core/props/prop_motions.h"
#include "game/player/health/pick_ups_handler.h"
#include "game/player/hud/map_marker.h"

namespace umber::content {
namespace {

// Collectables use it as it is, effect volumes get 1.15 and the jump pad's trigger 0.7.
constexpr float kReach = 0.9f;  ///< Metres.

void addTrigger(Object& object, float radius) {
    object.setLayer(layers::kTrigger);
    // The centre is half a metre above the origin, so a radius of 0.9 spans heights from -0.4 to
    // 1.4.
    object.add<SphereCollider>(radius, Vec3(0, 0.5f, 0)).setTrigger(true);
}

/// A little wider than what it belongs to, so that it is entered before that is used up.
void addEffectVolume(Object& root, EffectVolume::Effect effect) {
    Object& volume = root.addChild("EffectVolume");
    addTrigger(volume, kReach + 0.25f);
    volume.add<EffectVolume>(effect);
}

Template collectable(std::string name, const char* tag, PickupModel model, const char* icon,
                     EffectVolume::Effect effect) {
    // The builder keeps copies of the pointers `tag` and `icon`, not of their text, so pass string
    // literals or other strings that outlive the template.
    return {std::move(name), [=](Object& root) {
                root.setTag(tag);
                addTrigger(root, kReach);
                addEffectVolume(root, effect);
                // Only this child turns; the triggers and the glow stay still on the root.
                Object& spinner = root.addChild("Spinner", {0, 0.35f, 0});
                spinner.add<Fesk_rotate>(Vec3(0, 90, 0));
                addPickup(spinner, model).setLocalScale(Vec3(1.25f));
                effects::addPickupGlow(root, signalColorOf(model));
                root.add<MapMarker>(ui::Sprite::icon(icon, signalColorOf(model)), 22);
            }};
}

void modelJumpPad(MeshBuilder& m) {
    m.color(palette::kGunmetal).cone({}, {0, 0.1f, 0}, 1.15f, 1, 16);
    m.color(palette::kYellow).torus({0, 0.1f, 0}, kUp, 0.95f, 0.06f, 16, 4);
    m.color(palette::kBlue).cylinder({0, 0.1f, 0}, {0, 0.13f, 0}, 0.85f, 16);
}

void modelUpArrows(MeshBuilder& m) {
    m.color(palette::kSky);
    // Each beam is half an arrowhead and is mirrored for the other half. It runs 0.03 past the
    // middle so that the two overlap at the tip.
    for (const float height : {0.55f, 0.85f})
        m.mirrored([&] { m.beam({0.3f, height, 0}, {-0.03f, height + 0.27f, 0}, {0.1f, 0.1f}); });
}

void buildJumpPad(Object& root) {
    root.setTag("JumpPad");
    addTrigger(root, kReach - 0.2f);
    addEffectVolume(root, &PickUpsHandler::OilPickUpEffectTrigger);
    addSmallModel(root, "Pad", modelJumpPad);
    addSmallModel(root, "Arrows", modelUpArrows).add<Fesk_rotate>(Vec3(0, 120, 0));
    // Just above the pad's top face at 0.13, which would otherwise cover the glow's origin.
    effects::addPickupGlow(root.addChild("Glow", {0, 0.14f, 0}), palette::kSky);
}

void buildBubbleRing(Object& root) {
    addEffectVolume(root, &PickUpsHandler::GenerateShield);
    effects::addMarkerColumn(root, palette::kSky, 1, 1.2f);
}

}  // namespace

Template healthBagTemplate() {
    return collectable("HealthBag", "healthBag", PickupModel::Health, "heart",
                       &PickUpsHandler::HealthPickedUpEffectTrigger);
}

Template cashTemplate() {
    // Cash and ammunition share this handler, so a change to it shows on both.
    return collectable("CashPickUp", "money", PickupModel::Cash, "currency-usd",
                       &PickUpsHandler::RocketPickUpEffectTrigger);
}

Template ammoTemplate() {
    return collectable("AmmoBox", "Ammo", PickupModel::Ammunition, "package-variant-closed",
                       &PickUpsHandler::RocketPickUpEffectTrigger);
}

Template jumpPadTemplate() {
    return {"JumpPad", buildJumpPad};
}

Template bubbleRingTemplate() {
    return {"BubbleRing", buildBubbleRing};
}

}  // namespace umber::content
