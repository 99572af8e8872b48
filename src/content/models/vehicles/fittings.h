#pragma once

#include "content/kit/palette.h"
#include "content/models/vehicles/assembly.h"

// The pieces that more than one kind of vehicle is made of.
namespace umber::content {

inline constexpr Color kHeadlamp = Color::hex(0xfff6d8);
inline constexpr Color kTailLamp = Color::hex(0xe2231f);
inline constexpr Color kIndicator = Color::hex(0xffa21f);
/// For windows too far away to see through.
inline constexpr Color kDarkGlass = palette::kGlass.shaded(0.62f);

/// Four corners, clockwise as seen from the front.
using Quad = std::array<Vec3, 4>;

void addQuad(MeshBuilder& builder, const Quad& quad);
/// The same face seen from behind.
Quad backOf(const Quad& quad);
/// A face of the right side (+1) as it is, or its twin on the left (-1).
Quad onSide(const Quad& quad, float side);
/// Smaller by `border` metres all round, and raised by `lift`.
Quad insetQuad(const Quad& quad, float border, float lift = 0);

/// A painted panel with a lining behind it, for where the inside can be seen.
void addLinedPanel(Part& part, const Quad& quad, Color shade = kWhite);
/// A pane in a painted frame that fills `quad`.
void addWindow(Part& part, const Quad& quad, float border, Color shade = kWhite);

/// Block capitals `height` metres tall, centred on the origin and readable from +Z. As triangles they need no texture
/// and stay sharp; only the letters that the liveries use are drawn.
void addLettering(MeshBuilder& builder, std::string_view text, float height);

/// The right half of a hull's cross-section, as (x, y) from the bottom to the top.
struct Section {
    float z;
    std::vector<Vec2> points;
};

struct Facet {
    int band;    ///< Between this section and the next.
    int strip;   ///< Between this point and the next.
    float side;  ///< +1 right, -1 left.
    Quad quad;
};

/// Visits the faces of both sides of a hull whose sections run from back to front, so that each can be given to a
/// different part or left out.
void forEachFacet(const std::vector<Section>& sections, const std::function<void(const Facet&)>& visit);
/// Closes an end of a hull; `facing` is +1 for the front.
void addEndCap(MeshBuilder& builder, const Section& section, float facing);

struct WheelStyle {
    float radius = 0.35f;    ///< Metres.
    float width = 0.24f;     ///< Metres.
    float rimShare = 0.64f;  ///< Of the radius.
    int spokes = 5;
    Color rim = palette::kSilver;
};

/// About the X axis, with its face towards `side`.
void addCarWheel(MeshBuilder& builder, const WheelStyle& style, float side);
/// About the X axis, the same from both sides and open between the spokes.
void addOpenWheel(MeshBuilder& builder, const WheelStyle& style, float spokeWidth);
void addCoarseWheel(MeshBuilder& builder, Vec3 center, const WheelStyle& style);

/// A seat under somebody whose hips are at `hips`.
void addSeat(MeshBuilder& builder, Vec3 hips, float width, Color color);
/// The node "SteeringWheel", with "GripLeft" and "GripRight" on it.
void addSteeringWheel(Assembly& vehicle, Vec3 center, float pitch);
/// A node for somebody's root, placed so that his hips are at `hips`.
void markSeat(Assembly& vehicle, std::string name, Vec3 hips);
/// Two nodes, NAME + "Right" and NAME + "Left".
void markPair(Assembly& vehicle, const std::string& name, Vec3 right, Vec3 angles = {},
              std::string_view parent = Assembly::kBody);

}  // namespace umber::content
