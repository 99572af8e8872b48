#pragma once

#include "content/models/props/prop.h"

/// Trees, rocks and whatever else lies about outdoors. Each seed gives another shape.
namespace umber::content::props {

/// About 7 m tall, with room to walk and drive beneath it.
Prop leafyTree(Color leaves, std::uint32_t seed);
Prop pineTree(std::uint32_t seed);
Prop palmTree(std::uint32_t seed);
Prop bush(Color leaves, std::uint32_t seed);
/// A solid, clipped hedge along X.
Prop hedge(float length);
Prop grassTuft(Color color, std::uint32_t seed);
/// A clump of leaves and blooms about a metre across.
Prop flowers(Color bloom, std::uint32_t seed);
/// About 2.6 m wide and chest high.
Prop boulder(std::uint32_t seed);

/// An uneven faceted ball, for foliage and stone.
void addLump(MeshBuilder& b, Vec3 center, Vec3 radii, int sides, std::uint32_t seed);

}  // namespace umber::content::props
