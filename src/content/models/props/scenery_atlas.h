#pragma once

#include "content/kit/painter.h"
#include "engine/render/material.h"

namespace umber::content {

class MeshBuilder;

/// Upper walls: three bays by three storeys of windows, which repeat.
enum class Facade {
    RedBrick,
    BrownStone,
    Ochre,
    Coral,
    Mint,
    Cream,
    SkyFlats,
    WhiteFlats,
    Offices,
    BlueGlass,
    TealGlass,
    DarkGlass
};
inline constexpr int kFacadeCount = 12;

/// Ground floors, with the door in the middle. Those from `Cafe` on may be used anywhere.
enum class Shopfront {
    Pizza,
    Guns,
    Gym,
    Club,
    Showroom,
    Flats,
    Lobby,
    Cafe,
    Bakery,
    Pharmacy,
    Books,
    Market,
    Noodles,
    Barber,
    Flowers,
    Fashion
};
inline constexpr int kShopfrontCount = 16;

/// About twice as wide as high.
enum class Advert { Cola, Radio, Airline, Burger, Seats, Screen };
/// Eight times as wide as high.
enum class Sign { Arena, Resort, Airfield, Port, Pier, Hotel, Hazard, Sponsors };
/// Square and pale, to be tinted.
enum class Panel { Plain, Crate, ContainerSide, ContainerDoors, Cladding, RollerDoor, CottageWindow, CottageDoor };

/// One picture holds every wall, shop and sign, so that a whole block is drawn at once.
namespace atlas {

inline constexpr int kSize = 2048;          ///< Pixels each way.
inline constexpr float kBay = 3;            ///< Metres of wall to a window.
inline constexpr float kStorey = 3.2f;      ///< Metres.
inline constexpr Vec2 kShopSize{10, 4.2f};  ///< Metres.
/// A texel that lights up at dusk, for lamps. Texel (0, 0) is plain white.
inline constexpr Vec2 kGlowing{192.f / kSize, 128.f / kSize};

Rect region(Facade facade);
Rect region(Shopfront shop);
Rect region(Advert advert);
Rect region(Sign sign);
Rect region(Panel panel);

Color wallColor(Facade facade);
Color trimColor(Facade facade);
Color brandColor(Shopfront shop);

/// Each is painted in metres, on a painter of its own size.
void paintFacade(Painter wall, Facade facade);
void paintShopfront(Painter front, Shopfront shop);

}  // namespace atlas

/// Kept for the run. The first call paints the atlas, which takes a moment: make it while a scene is being prepared.
MaterialPtr sceneryMaterial();

}  // namespace umber::content
