#pragma once

#include <functional>

#include "content/kit/mesh_builder.h"
#include "engine/render/material.h"

namespace umber::content {

/// Each kind is a pale, repeating texture that takes its colour from the vertices.
enum class GroundKind {
    Water,
    FarCountry,
    Undergrowth,  ///< Tufts and flowers, which are drawn only close by.
    Soil,         ///< Grass, sand and rock.
    Asphalt,
    Paving,
    Slabs,
    Planks,
    Track,  ///< Gravel that lies on top of other ground.
    Turf,   ///< Grass or crops that lie on top of other ground.
    Paint,  ///< Lies on top of everything.
};

MaterialPtr groundMaterial(GroundKind kind);
/// Gives the mesh the uvs that repeat that kind's texture over the world.
void layTexture(Mesh& mesh, GroundKind kind);

/// Splits `area` into equal tiles no more than `largest` across.
void forEachTile(Rect area, float largest, const std::function<void(Rect)>& visit);

/// Four rectangles that frame `area`, each `width` thick.
std::array<Rect, 4> surroundOf(Rect area, float width);

/// Corner radii of a plot: south-east, north-east, north-west, south-west.
using CornerRadii = std::array<float, 4>;
/// The anticlockwise edge of a rounded plot, `inset` metres in. Edges with the same `splits` to a side have the same
/// number of points, so that a band can be laid between them.
Outline plotEdge(Rect plot, CornerRadii radii, float inset = 0, int splits = 1);
/// Joins two anticlockwise edges with faces that look up, or outward where the edges are above one another.
void addBand(MeshBuilder& b, const Outline& outer, float outerHeight, const Outline& inner, float innerHeight);

}  // namespace umber::content
