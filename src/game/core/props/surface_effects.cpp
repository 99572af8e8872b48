/*
 * Changes how props look by swapping or fading materials, driving a light and hiding a marker. The
 * material switch and the light compare times with the running clock, while a delayed call ends
 * the fade.
 */
#include "game/core/props/surface_effects.h"

#include "engine/math/random.h"
#include "engine/render/light.h"

namespace umber {

void RandomTexture::onEnable() {
    if (meshRenders.empty() || materials.empty()) return;
    const MaterialPtr& material = rng().pick(materials);
    for (const Ref<Renderer>& renderer : meshRenders) renderer->material = material;
}

// Starting from index -1 and time 0, the first step shows material 0. Three materials then run 0,
// 1, 2, 0.
void MaterialSwitch::onStep() {
    if (time::now() < nextMaterial || Materials.empty()) return;
    nextMaterial = time::now() + delay;
    matIndex = (matIndex + 1) % int(Materials.size());
    Renderer->material = Materials[matIndex];
}

void MaterialAlphaControl::onEnable() {
    material = require<Renderer>().material;
    // `isFade` means that the fade is over. Setting it when there is no material keeps onFrame
    // from using a null one.
    isFade = !material;
    if (material) material->color.a = 0;
    // Without this, a timer left from an earlier showing could end the new fade early.
    cancelCall("Delay");
    callLater("Delay", 3, [this] { isFade = true; });
}

void MaterialAlphaControl::onFrame() {
    if (!isFade) material->color.a = lerp(material->color.a, 1, 10 * time::delta());
}

void LightBehaviorAuto::onFrame() {
    const float elapsed = time::now() - startTime;
    if (elapsed > GraphScaleX) startTime = time::now();
    require<Light>().intensity = LightCurve.evaluate(elapsed / GraphScaleX) / GraphScaleY;
}

void Waypoint::onStart() {
    if (auto* renderer = get<Renderer>()) renderer->setEnabled(false);
}

}  // namespace umber
