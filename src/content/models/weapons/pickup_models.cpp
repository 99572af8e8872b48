/*
 * Models the pick-ups out of boxes, lathes and flat signs, and hands them out as scene objects or
 * as icons. A row of kPlans ties a PickupModel to its name, shape function and signal colour, and
 * the public functions reach it through planOf. addPickup passes the shape to addSmallModel, which
 * builds the mesh on first use. pickupIcon keeps one texture per model, and its recipe calls
 * addPickup, so the icon follows the object. The crate, its lid and the hinge between them share
 * kCrateSize.
 */
#include "content/models/weapons/pickup_models.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/weapons/small_model.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace umber::content {
namespace {

using namespace palette;

constexpr Vec3 kCrateSize{1, 0.46f, 0.64f};

/// Runs `model` for the front and again for the back, with the origin on that face.
void onBothFaces(MeshBuilder& b, Vec3 front, const std::function<void()>& model) {
    // The two passes are half a turn apart about the vertical axis, so an offset toward +Z lands
    // on the front first and on the back second.
    b.around(kUp, 2, [&] {
        // The shifted frame lasts as long as `face` does, so it needs a name; a discarded result
        // would be undone before model() ran.
        auto face = b.at(front);
        model();
    });
}

/// A flat sign `size` high on the present face, from an outline one unit high that is drawn as it should read.
void emblem(MeshBuilder& b, Color color, const Outline& shape, float size) {
    // The half turn sends the outline's +X to the model's -X, which is on the right for someone
    // facing the sign. The scale acts on depth too: at size 0.25 the 0.1 extrusion becomes 0.025
    // m.
    auto sized = b.at({}, {0, 180, 0}, Vec3(size));
    b.color(color).flat().extrudeZ({}, shape, 0.1f);
}

Outline crossSign() {
    // Lists the right half from foot to top; mirrored() supplies the left.
    return outline::mirrored(
        {{0.17f, -0.5f}, {0.17f, -0.17f}, {0.5f, -0.17f}, {0.5f, 0.17f}, {0.17f, 0.17f}, {0.17f, 0.5f}});
}

Outline boltSign() {
    // Each corner has its negative three places on, as (-0.16, -0.5) and (0.16, 0.5), so half a
    // turn leaves the bolt unchanged.
    return {{-0.16f, -0.5f}, {0.3f, 0.1f}, {0.04f, 0.1f}, {0.16f, 0.5f}, {-0.3f, -0.1f}, {-0.04f, -0.1f}};
}

Outline starSign() {
    Outline points;
    // Corners lie 36 degrees apart, even ones at radius 0.5 and odd ones at 0.22. Step 0 gives the
    // top point (0, 0.5), step 1 the notch at about (0.13, 0.18).
    for (int i = 0; i < 10; ++i) {
        points.push_back(Vec2(std::sin(i * kPi / 5), std::cos(i * kPi / 5)) * (i % 2 == 0 ? 0.5f : 0.22f));
    }
    return points;
}

void dollarSign(MeshBuilder& b, Color color, float size) {
    emblem(b, color,
           {{-0.26f, -0.38f},
            {0.16f, -0.38f},
            {0.27f, -0.27f},
            {0.27f, -0.04f},
            {0.16f, 0.07f},
            {-0.12f, 0.07f},
            {-0.12f, 0.24f},
            {0.26f, 0.24f},
            {0.26f, 0.38f},
            {-0.16f, 0.38f},
            {-0.27f, 0.27f},
            {-0.27f, 0.04f},
            {-0.16f, -0.07f},
            {0.12f, -0.07f},
            {0.12f, -0.24f},
            {-0.26f, -0.24f}},
           size);
    // The upright spans -0.52 to 0.52 and the S -0.38 to 0.38, so 0.14 shows at either end. Both
    // have the same depth, and their shared colour hides the overlap.
    emblem(b, color, outline::roundedRect({0.09f, 1.04f}, 0, 0), size);
}

void health(MeshBuilder& b) {
    b.color(kSnow).box({0, 0.19f, 0}, {0.52f, 0.38f, 0.18f}, 0.035f);
    b.color(kRed).box({0, 0.19f, 0}, {0.53f, 0.39f, 0.04f}, 0.015f);
    b.color(kSlate).tube({{-0.09f, 0.37f, 0}, {-0.07f, 0.45f, 0}, {0.07f, 0.45f, 0}, {0.09f, 0.37f, 0}}, 0.018f, 4);
    onBothFaces(b, {0, 0.19f, 0.09f}, [&] { emblem(b, kGreen, crossSign(), 0.25f); });
}

void shield(MeshBuilder& b) {
    const Outline shape =
        outline::mirrored({{0, 0}, {0.15f, 0.1f}, {0.23f, 0.26f}, {0.24f, 0.48f}, {0.12f, 0.5f}, {0, 0.56f}});
    b.color(kSilver).extrudeZ({}, shape, 0.07f, 0.015f);
    // Being 0.11 deep against the rim's 0.07, the blue field stands 0.02 out on both faces. The
    // star's offset of 0.055 is half that depth.
    b.color(kBlue).extrudeZ({}, outline::inset(shape, 0.04f), 0.11f, 0.02f);
    onBothFaces(b, {0, 0.3f, 0.055f}, [&] { emblem(b, kSnow, starSign(), 0.25f); });
}

void energy(MeshBuilder& b) {
    b.color(kSilver).lathe({}, kUp, {{0, 0}, {0.11f, 0}, {0.14f, 0.04f}}, 10);
    b.lathe({}, kUp, {{0.14f, 0.43f}, {0.11f, 0.48f}, {0.11f, 0.5f}, {0.095f, 0.485f}, {0, 0.485f}}, 10);
    // Needs no caps: the silver base ends at radius 0.14 and height 0.04, and the silver top
    // starts at 0.14 and 0.43, just where this wall begins and ends.
    b.color(kOrange).smooth().cylinder(kUp * 0.04f, kUp * 0.43f, 0.14f, 10, Caps::None);
    onBothFaces(b, {0, 0.235f, 0.132f}, [&] { emblem(b, kSnow, boltSign(), 0.29f); });
}

void ammunition(MeshBuilder& b) {
    b.color(kOlive).box({0, 0.13f, 0}, {0.52f, 0.26f, 0.24f}, 0.018f);
    b.color(kOlive.shaded(0.7f)).box({0, 0.25f, 0}, {0.54f, 0.04f, 0.26f});
    b.color(kYellow).box({0, 0.12f, 0}, {0.523f, 0.05f, 0.243f});
    // Subtracting 1.5 centres the four rounds, at X -0.1725, -0.0575, 0.0575 and 0.1725. They
    // stand on the lid, whose top is at 0.25 + 0.02 = 0.27. Case and tip share the ring (0.033,
    // 0.145), so no gap opens between them.
    for (int round = 0; round < 4; ++round) {
        const Vec3 base((round - 1.5f) * 0.115f, 0.27f, 0);
        b.color(kYellow).smooth().lathe(base, kUp, {{0.045f, 0}, {0.045f, 0.12f}, {0.033f, 0.145f}}, 6);
        b.color(kTerracotta).lathe(base, kUp, {{0.033f, 0.145f}, {0.026f, 0.2f}, {0, 0.25f}}, 6);
    }
}

void moneyBag(MeshBuilder& b) {
    b.color(lerp(kKhaki, kSand, 0.4f));
    b.lathe({}, kUp,
            {{0, 0},
             {0.17f, 0.01f},
             {0.24f, 0.1f},
             {0.24f, 0.28f},
             {0.16f, 0.39f},
             {0.06f, 0.45f},
             {0.14f, 0.57f},
             {0, 0.52f}},
            10);
    b.color(kBrown).torus(kUp * 0.45f, kUp, 0.068f, 0.02f, 8, 4);
    onBothFaces(b, {0, 0.19f, 0.23f}, [&] { dollarSign(b, kPine, 0.19f); });
}

void cash(MeshBuilder& b) {
    const std::array<Vec3, 4> bundles{{{0, 0.045f, -0.12f}, {0.02f, 0.045f, 0.12f}, {0, 0.135f, 0}, {0, 0.225f, 0}}};
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        // Turns the bundles by 0, -7, 12 and -21 degrees, so the stack looks carelessly piled.
        auto bundle = b.at(bundles[i], {0, i % 2 == 0 ? 6.f * i : -7.f * i, 0});
        b.color(kGreen).box({}, {0.46f, 0.085f, 0.21f}, 0.008f);
        // Lies 1 mm above the box's top at 0.0425, and below the paper band's at 0.046, which
        // therefore covers its middle.
        b.color(kMint).tile(kUp * 0.0435f, {0.39f, 0.15f});
        b.color(kCream).box({}, {0.09f, 0.092f, 0.216f});
    }
}

void coin(MeshBuilder& b) {
    const Vec3 center = kUp * 0.25f;
    b.color(kYellow).torus(center, kForward, 0.22f, 0.04f, 14, 4);
    b.color(kGold).cylinder(center - kForward * 0.015f, center + kForward * 0.015f, 0.22f, 14);
    onBothFaces(b, center + kForward * 0.018f, [&] { dollarSign(b, lerp(kYellow, kSnow, 0.45f), 0.27f); });
}

void nitro(MeshBuilder& b) {
    b.color(kBlue).smooth().lathe({}, kUp, {{0, 0}, {0.12f, 0.01f}, {0.125f, 0.36f}, {0.09f, 0.44f}, {0.035f, 0.48f}},
                                  10);
    // The label's radius of 0.128 clears the bottle's widest 0.125, so it wraps round without
    // cutting into it.
    b.color(kSnow).cylinder(kUp * 0.1f, kUp * 0.3f, 0.128f, 10, Caps::None);
    b.color(kSilver).cylinder(kUp * 0.47f, kUp * 0.55f, 0.032f, 6).cylinder(kUp * 0.51f, {0.09f, 0.51f, 0}, 0.018f, 5);
    b.color(kRed).cylinder(kUp * 0.55f, kUp * 0.575f, 0.06f, 8);
    onBothFaces(b, {0, 0.2f, 0.124f}, [&] { emblem(b, kBlue, boltSign(), 0.18f); });
}

void crate(MeshBuilder& b) {
    b.color(kPurple).box(kUp * (kCrateSize.y / 2), kCrateSize, 0.025f);
    // Lies 2 mm above the crate's top, inside the closed lid, and comes into view when the lid
    // swings up.
    b.color(kLampLight).tile(kUp * (kCrateSize.y + 0.002f), {0.88f, 0.52f});
    b.mirrored([&] {
        b.color(kYellow).box({0.36f, kCrateSize.y / 2, 0}, {0.1f, kCrateSize.y, kCrateSize.z + 0.03f});
        b.color(kCharcoal).box({0.51f, 0.3f, 0}, {0.04f, 0.04f, 0.24f});
    });
    b.color(kCharcoal).box(kUp * 0.03f, {1.04f, 0.06f, 0.68f});
    onBothFaces(b, {0, 0.22f, kCrateSize.z / 2}, [&] { emblem(b, kYellow, starSign(), 0.24f); });
}

/// Its origin is the hinge.
void crateLid(MeshBuilder& b) {
    // Moves the frame half the crate's depth forward, so the lid is drawn centred over the crate
    // while its origin stays at the rear edge. addPickup moves the object back by the same amount.
    auto centered = b.at(kForward * (kCrateSize.z / 2));
    const Outline side = outline::mirrored({{0.335f, 0}, {0.335f, 0.08f}, {0.22f, 0.19f}});
    b.color(kPurple.shaded(1.15f)).extrudeX({}, side, kCrateSize.x + 0.03f, 0.015f);
    b.mirrored([&] { b.color(kYellow).extrudeX(kRight * 0.36f, outline::inset(side, -0.012f), 0.104f); });
    b.color(kSilver).box({0, -0.005f, 0.345f}, {0.12f, 0.14f, 0.03f}, 0.01f);
}

// An entry's position must equal its enum value, since planOf indexes by it. A surplus row fails
// to compile, but a forgotten one leaves an empty name and a null shape.
struct PickupPlan {
    std::string_view name;
    Shape shape;
    Color signal;
};

/// In the order of PickupModel.
constexpr std::array<PickupPlan, kPickupModels.size()> kPlans{{
    {"Health", health, kGreen},
    {"Shield", shield, kSky},
    {"Energy", energy, kOrange},
    {"Ammunition", ammunition, kYellow},
    {"MoneyBag", moneyBag, kLime},
    {"Cash", cash, kLime},
    {"Coin", coin, kYellow},
    {"Nitro", nitro, kSky},
    {"LootCrate", crate, kPink},
}};

const PickupPlan& planOf(PickupModel model) {
    return kPlans.at(std::size_t(model));
}

}  // namespace

std::string_view nameOf(PickupModel model) {
    return planOf(model).name;
}
Color signalColorOf(PickupModel model) {
    return planOf(model).signal;
}

Object& addPickup(Object& parent, PickupModel model) {
    Object& pickup = addSmallModel(parent, nameOf(model), planOf(model).shape);
    if (model == PickupModel::LootCrate) {
        // The lid is an object of its own so that it can turn apart from the crate. Its origin
        // goes to the top rear edge, (0, 0.46, -0.32).
        addSmallModel(pickup, "Lid", crateLid).setLocalPosition({0, kCrateSize.y, -kCrateSize.z / 2});
    }
    return pickup;
}

TexturePtr pickupIcon(PickupModel model) {
    static std::array<TexturePtr, kPickupModels.size()> icons;
    TexturePtr& icon = icons.at(std::size_t(model));
    if (icon) return icon;
    // `model` is captured by value, so the recipe stays valid if it runs after this call has
    // returned.
    icon = makeIcon({"PickupIcon", [model](Object& root) { addPickup(root, model); }}, {.yaw = 194, .pitch = 18});
    // The panels that show these pop up in the middle of play, as running out of ammo does.
    paintAhead(icon);
    return icon;
}

}  // namespace umber::content
