#pragma once

#include "content/kit/palette.h"
#include "content/models/props/prop.h"

/// Freight, barriers and machines: what fights are fought among.
namespace umber::content::props {

inline constexpr Vec3 kContainerSize{6.1f, 2.6f, 2.45f};
inline constexpr Color kContainerPaints[] = {palette::kRed,   palette::kTeal,   palette::kOrange, palette::kBlue,
                                             palette::kGreen, palette::kYellow, palette::kSnow};

/// Lies along X.
Prop container(Color paint);
Prop crate(float size);
/// Three crates and a barrel, 3 m along X.
Prop crateStack();
Prop barrel(Color paint);
/// Three barrels in a row along X.
Prop barrelRow(Color paint);
Prop palletOfSacks();
/// Waist-high, 3 m along X.
Prop concreteBarrier();
Prop sandbags();
Prop hayBales();
/// What is left of a wall, 5 m along X.
Prop brokenWall();
Prop trafficCone();
Prop mooringPost();
Prop forklift();
/// Rises toward +Z from its origin.
Prop ramp(Vec3 size);
/// A bank of lamps that looks down toward +Z.
Prop floodlight(float height);
/// A pole of 8 m with a striped cloth at its top, flying toward +X.
Prop flagpole(Color cloth);
/// The target yard's marks, also drawn on its level tiles: a green bottle of 34 cm standing on its origin, a melon
/// round its centre, and an orange hoop of 1.5 m that faces +Z on a post that reaches 2.3 m down.
MeshPtr bottleMesh();
MeshPtr melonMesh();
MeshPtr hoopMesh();
/// An upright tank, 12 m across.
Prop storageTank(Color band);

}  // namespace umber::content::props
