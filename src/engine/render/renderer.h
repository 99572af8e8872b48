#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace umber {

class DetailGroup;
struct View;

/// Anything that shows in the world. It is drawn while it runs, by the cameras whose mask has its object's layer.
class Renderer : public Component {
public:
    MaterialPtr material;  ///< May be shared with other renderers. Without one the surface is plain and lit.
    Color tint = kWhite;   ///< Multiplies the material's colour for this renderer alone.
    bool castShadows = true;
    /// Promises that it hardly ever moves, so its shadow is kept from frame to frame and reaches far into the distance.
    bool isStatic = false;
    float drawDistance = kInfinity;  ///< Metres beyond which it is left out at the lowest quality level.
    int sortOrder = 0;               ///< Among see-through things, higher is drawn later whatever the distance.
    /// Left out of every picture while it stands in a camera's way, though its shadow still falls.
    bool outOfPicture = false;
    /// Share of its pixels that are drawn, from 0 to 1, the rest left out in an even pattern finer than the eye
    /// follows: it fades a solid surface without sorting it among the see-through ones. Its shadow stays whole.
    float fade = 1;
    /// Promises that it may be faded, so that the look it then has is prepared with the others.
    bool mayFade = false;

    /// Swaps a shared material for a copy, so that changes to it show on this renderer alone.
    Material& ownMaterial();
    const DetailGroup* detailGroup() const { return detailGroup_.get(); }
    /// In the world; empty when there is nothing to draw.
    virtual Bounds bounds() const = 0;
    /// The triangles to draw for that view. It leaves no trace that the simulation could see.
    virtual PlacedMesh geometry(const View& view) = 0;

protected:
    explicit Renderer(MaterialPtr material) : Component(priority::kEngine), material(std::move(material)) {}

    void onEnable() override { roster_.join(*this); }
    void onDisable() override { roster_.leave(); }

private:
    friend class DetailGroup;

    Roster<Renderer> roster_;
    Ref<DetailGroup> detailGroup_;
};

/// A rigid mesh at its object's pose: `object.add<MeshRenderer>(mesh, material)`.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr)
        : Renderer(std::move(material)), mesh(std::move(mesh)) {}

    MeshPtr mesh;

    Bounds bounds() const override;
    PlacedMesh geometry(const View&) override { return {mesh.get(), object().worldMatrix()}; }

private:
    mutable Bounds bounds_;
    mutable std::uint64_t boundsRevision_ = 0;
    mutable std::uint32_t boundsPose_ = 0;
};

/// A flat picture in its object's XY plane, centred on it, the right way round when seen along +Z. Unlit.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(TexturePtr picture = nullptr, Vec2 size = Vec2(1));

    Vec2 size;                 ///< Metres, before the object's scale.
    bool facesCamera = false;  ///< Ignores the object's rotation and stands square to each camera.

    Bounds bounds() const override;
    PlacedMesh geometry(const View& view) override;
};

}  // namespace umber
