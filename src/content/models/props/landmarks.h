#pragma once

#include "content/models/props/prop.h"

/// Structures with a silhouette of their own, to find one's way by.
namespace umber::content::props {

Prop clockTower();
/// Turns about Z, so it is seen face on from the front.
Prop ferrisWheel();
Prop lighthouse();
Prop windmill();
Prop radioMast();
Prop controlTower();
/// A hut on stilts.
Prop lookoutTower(Color paint);
/// An open round shelter, 9 m across.
Prop pavilion(Color roof);
Prop stoneArch();
Prop tent(Color canvas);
Prop windsock();

}  // namespace umber::content::props
