#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace umber {

enum class Shading {
    Lit,    ///< By the sun, the sky and point lights.
    Unlit,  ///< Shows its colours as they are; still fogged.
    Water,  ///< Lit, with moving ripples, sky reflection and sun glints. Needs no texture, normals or uvs.
    /// Lit, with hit marks from the named arrays "_Points" (mesh position, 1 - radius) and "_Data" (dirt, heat, burn,
    /// hole), of which the first "_PointsCount" are used.
    Scarred,
};

enum class Blend {
    Opaque,
    Cutout,    ///< Opaque, with holes where alpha is below one half. Slower than opaque.
    Alpha,     ///< See-through; casts no shadow.
    Additive,  ///< Adds light, weighted by alpha; casts no shadow.
};

/// How a surface looks. Its colour is `color` times the vertex colour times the texture.
/// Fields may be changed at any time, which affects every renderer that shares the material.
struct Material {
    Color color = kWhite;
    TexturePtr texture = nullptr;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color emission = kBlack;  ///< Light added whatever the sun does.
    float gloss = 0;          ///< 0 matt; about 0.4 car paint; 1 glass. Adds a sun highlight and sky reflection.
    /// On an opaque lit surface, reads the texture's alpha as a mask: where it is 0 the surface is a window, which
    /// mirrors the sky by day and is lit from within at dusk. Values in between give dimmer windows.
    bool windows = false;
    bool doubleSided = false;
    bool fogged = true;
    /// Draws on top of other surfaces in the same plane; higher wins. For road marks, skid marks and stains.
    int decalLayer = 0;
    bool alwaysOnTop = false;  ///< Shows through whatever is in front, for markers. Needs a see-through blend.
    std::map<std::string, std::vector<Vec4>> vectorArrays = {};  ///< Handed to the shader by name.
    std::map<std::string, int> integers = {};

    bool seeThrough() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};

using MaterialPtr = std::shared_ptr<Material>;

/// `makeMaterial({.color = red, .gloss = 0.4f})`
inline MaterialPtr makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace umber
