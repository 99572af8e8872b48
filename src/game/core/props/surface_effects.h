#pragma once

#include "engine/math/curve.h"
#include "engine/render/renderer.h"

// Small components that change how a prop looks.
namespace umber {

/// Gives all its renderers one material, drawn at random each time it is shown.
class RandomTexture : public Component {
public:
    std::vector<Ref<Renderer>> meshRenders;
    std::vector<MaterialPtr> materials;

private:
    void onEnable() override;
};

/// Shows its materials in turn.
class MaterialSwitch : public Component {
public:
    std::vector<MaterialPtr> Materials;
    Ref<umber::Renderer> Renderer;
    float delay = 2;  ///< Seconds for each.

private:
    void onStep() override;

    int matIndex = -1;
    float nextMaterial = 0;
};

/// Fades its renderer's material in each time it is shown, and with it everything else of that material.
class MaterialAlphaControl : public Component {
    void onEnable() override;
    void onFrame() override;

    MaterialPtr material;
    bool isFade = false;
};

/// Slides a shared material's texture diagonally.
class WaterMove : public Component {
public:
    MaterialPtr material;
    float scrollSpeed = 0.9f;   ///< Textures a second, downward.
    float scrollSpeed2 = 0.9f;  ///< Textures a second, sideways.

private:
    void onStep() override { material->textureOffset = Vec2(scrollSpeed2, -scrollSpeed) * time::now(); }
};

/// Slides its own renderer's texture sideways.
class MaterialOffSet : public Component {
public:
    float scrollSpeed = 0.5f;  ///< Textures a second.

private:
    void onFrame() override { require<Renderer>().ownMaterial().textureOffset = {time::now() * scrollSpeed, 0}; }
};

/// Slides its own renderer's texture, a little at each physics step.
class New_UVScroller : public Component {
public:
    float speedx = 0;     ///< Textures a second.
    float speedy = 0.5f;  ///< Textures a second.

private:
    void onStep() override { require<Renderer>().ownMaterial().textureOffset += Vec2(speedx, speedy) * time::delta(); }
};

/// Slides its own renderer's texture, a little each frame.
class Fesk_UVScroller : public Component {
public:
    float speedX = 0;  ///< Textures a second.
    float speedY = 0;  ///< Textures a second.

private:
    void onFrame() override { require<Renderer>().ownMaterial().textureOffset += Vec2(speedX, speedY) * time::delta(); }
};

/// Drives its light's intensity round a curve.
class LightBehaviorAuto : public Component {
public:
    Curve LightCurve;       ///< Over 0..1.
    float GraphScaleX = 1;  ///< Seconds for one round.
    float GraphScaleY = 1;  ///< Divides the curve's value.

private:
    void onEnable() override { startTime = time::now(); }
    void onFrame() override;

    float startTime = 0;
};

/// A marker that shows while a scene is being laid out and hides once it runs.
class Waypoint : public Component {
    void onStart() override;
};

}  // namespace umber
