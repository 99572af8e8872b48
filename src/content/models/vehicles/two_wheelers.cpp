/*
 * Builds two motorbikes and a bicycle in vehicle space, each from a `Frame` of key points.
 * `addRunningGear` must run first: it makes the steering and axle nodes, fills in wheel radius,
 * centre of mass and hull box, and returns the front parts that later steps draw on. What is drawn
 * on the handlebar part steers, what is drawn on the sliders also rides with the front axle, and
 * the frame and bodywork go on the body. Each design also fills a far part with simpler shapes.
 */
#include "content/models/vehicles/designs.h"

namespace umber::content {

using namespace palette;

namespace {

/// Where a two-wheeler's main points are, in metres; pairs are given by their right-hand one.
struct Frame {
    WheelStyle front, back;
    float spokeWidth;
    float frontZ, backZ;
    Vec3 head;  ///< The top of the steering axis, which runs through the front axle.
    Vec3 grip;
    Vec3 hips;

    // An axle is as high as its wheel's radius, so the tyre just touches the ground at y = 0.
    Vec3 frontAxle() const { return {0, front.radius, frontZ}; }
    Vec3 backAxle() const { return {0, back.radius, backZ}; }
    /// On the steering axis: 0 at the axle and 1 at the head.
    Vec3 fork(float along, float x = 0) const { return lerp(frontAxle(), head, along) + kRight * x; }
};

/// The parts that steer, both modelled where they stand.
struct FrontEnd {
    // These refer to parts inside the design's assembly and stay in use after more parts are
    // added, so adding a part must not move the earlier ones.
    Part &handlebar, &sliders;
};

// Sets up the chain Handlebar, AxleFront, WheelFront and, apart from it, AxleBack, WheelBack.
// Poses are given in vehicle space even when a parent is named.
FrontEnd addRunningGear(Design& design, const Frame& frame) {
    Assembly& parts = design.parts;
    // Turns local up onto the steering axis, so a yaw of the handlebar turns it about the fork.
    // The sports bike's axis rises 0.66 and goes back 0.30, a rake of about 24 degrees.
    const Quat rake = fromToRotation(kUp, frame.head - frame.frontAxle());
    // Members in braces are initialised in order, so the handlebar exists before the axle names it
    // as its parent.
    const FrontEnd front{parts.addInPlace("Handlebar", {frame.head, rake}),
                         parts.addInPlace("AxleFront", {frame.frontAxle(), rake}, "Handlebar")};
    parts.mark("AxleBack", frame.backAxle());
    // Wheels use `add` and are drawn round their own origin, unlike the parts from `addInPlace`,
    // so that they can spin about it.
    addOpenWheel(parts.add("WheelFront", {frame.frontAxle(), rake}, "AxleFront").trim, frame.front, frame.spokeWidth);
    addOpenWheel(parts.add("WheelBack", {frame.backAxle(), {}}, "AxleBack").trim, frame.back, frame.spokeWidth);
    MeshBuilder& bar = front.handlebar.trim;
    bar.color(kInk).mirrored(
        [&] { bar.cylinder(frame.grip - kRight * 0.06f, frame.grip + kRight * 0.07f, 0.022f, 6); });
    markPair(parts, "Grip", frame.grip, {0, 0, 90}, "Handlebar");
    markSeat(parts, "Seat", frame.hips);
    parts.mark("Entry", {-0.75f, 0, frame.hips.z}, {0, 30, 0});

    design.wheelRadius = frame.back.radius;
    design.centerOfMass = {0, 0.4f, (frame.frontZ + frame.backZ) / 2};
    // The box ends 0.25 beyond each axle, less than a wheel's radius, so the tyres stick out past
    // it; for the sports bike it runs from -0.95 to 0.99.
    design.hull = {{{-0.24f, 0.32f, frame.backZ - 0.25f}, {0.24f, 1, frame.frontZ + 0.25f}}};
    return front;
}

/// Part of a circle round a wheel, from and to degrees ahead of straight up.
void addMudguard(MeshBuilder& b, Vec3 axle, float radius, float width, float from, float to) {
    std::vector<Ring> rings;
    for (int i = 0; i <= 5; ++i) {
        // Dividing by 5 over six rings reaches both ends: from -40 to 50 gives -40, -22, -4, 14,
        // 32 and 50 degrees.
        const Pose spoke{axle, euler(lerp(from, to, i / 5.f), 0, 0)};
        // This reference holds only for the present turn of the loop, as the next `emplace_back`
        // may move the rings.
        Ring& ring = rings.emplace_back();
        // x is a share of the width and y is in metres, so the edges droop by 45 mm however wide
        // the guard is.
        for (const Vec2& p : {Vec2(-0.5f, -0.045f), Vec2(-0.3f, 0), Vec2(0.3f, 0), Vec2(0.5f, -0.045f)})
            ring.points.push_back(spoke.transformPoint({p.x * width, radius + p.y, 0}));
    }
    b.loft(rings);
}

/// A cross-section of bodywork: an octagon between two heights.
Ring slice(float z, float width, float bottom, float top) {
    const Vec2 size(width, top - bottom);
    // The cut corners scale with the shorter side: 0.48 by 0.29 gives 0.093. Callers list their
    // slices from back to front.
    return Ring::acrossZ({0, (bottom + top) / 2, z}, outline::roundedRect(size, 0.32f * std::min(size.x, size.y)));
}

/// The fork legs, swing arm, pegs, exhaust nodes and brake light that both motorbikes have.
void addMotorbikeGear(Design& design, const Frame& frame, const FrontEnd& front, Vec3 peg, Vec3 exhaust, Vec3 lamp) {
    // The legs reach down to 0.3 of the axis and the sliders up to 0.45. This overlap, about 0.11
    // m on the sports bike, keeps the fork closed while the axle moves.
    front.handlebar.mirrored(
        [&] { front.handlebar.trim.color(kSilver).cylinder(frame.fork(0.3f, 0.1f), frame.fork(1, 0.1f), 0.024f, 6); });
    front.handlebar.trim.color(kCharcoal).box(frame.head, {0.27f, 0.04f, 0.09f});
    front.sliders.mirrored(
        [&] { front.sliders.trim.color(kGunmetal).cylinder(frame.fork(0, 0.1f), frame.fork(0.45f, 0.1f), 0.033f, 6); });
    const Vec3 pivot(0, 0.42f, -0.2f), side = kRight * 0.13f;
    // The arm's forward axis runs from the back axle to the pivot, so it can be aimed again from
    // those two points when the axle moves.
    MeshBuilder& arm = design.parts.addInPlace("SwingArm", {pivot, lookRotation(pivot - frame.backAxle())}).trim;
    arm.color(kSteel).mirrored([&] { arm.beam(pivot + side, frame.backAxle() + side, {0.04f, 0.08f}); });

    Part& body = design.parts.body();
    body.mirrored([&] { body.trim.color(kInk).cylinder(peg * Vec3(0.4f, 1, 1), peg + kRight * 0.06f, 0.018f, 4); });
    body.lamps.color(kTailLamp).box(lamp, {0.14f, 0.05f, 0.05f});
    markPair(design.parts, "Foot", peg + kUp * 0.02f);
    markPair(design.parts, "Exhaust", exhaust, {0, 180, 0});
    design.parts.mark("BrakeLight", lamp - kForward * 0.1f);

    MeshBuilder& far = design.parts.far().trim;
    addCoarseWheel(far, frame.frontAxle(), frame.front);
    addCoarseWheel(far, frame.backAxle(), frame.back);
    far.color(kSteel).beam(frame.frontAxle(), frame.head, {0.22f, 0.06f}, Caps::None);
    far.color(kCharcoal).box({0, 0.45f, 0}, {0.32f, 0.42f, 0.7f}).box(frame.grip * Vec3(0, 1, 1), {0.7f, 0.04f, 0.04f});
}

// `from` and `to` must differ, as their direction is normalised for the dark outlet, a disc that
// sticks out 2 cm past the end.
void addSilencer(MeshBuilder& b, Vec3 from, Vec3 to, float radius) {
    b.color(kSilver).smooth().cone(from, to, radius * 0.7f, radius, 7).flat();
    b.color(kInk).cylinder(to, to + normalized(to - from) * 0.02f, radius * 0.65f, 7, Caps::End);
}

void addSportsFairing(Part& body) {
    body.paint.color(kWhite);
    body.paint.loft({slice(0.34f, 0.48f, 0.68f, 0.97f), slice(0.62f, 0.46f, 0.7f, 1), slice(0.84f, 0.32f, 0.74f, 0.92f),
                     slice(0.99f, 0.1f, 0.76f, 0.82f)});
    body.paint.extrudeX(
        {},
        {{-0.22f, 0.2f}, {0.34f, 0.18f}, {0.36f, 0.5f}, {0.62f, 0.76f}, {0.14f, 0.76f}, {0.1f, 0.46f}, {-0.2f, 0.34f}},
        0.45f, 0.04f);
    body.mirrored([&] {
        // The fairing is 0.45 wide, so its side is at 0.225 and these flat marks lie 3 mm outside
        // it.
        body.trim.color(kSnow).polygon(
            {{0.228f, 0.5f, 0.16f}, {0.228f, 0.6f, 0.17f}, {0.228f, 0.71f, 0.49f}, {0.228f, 0.62f, 0.4f}});
        body.trim.color(kInk).polygon(
            {{0.228f, 0.3f, 0.1f}, {0.228f, 0.44f, 0.16f}, {0.228f, 0.48f, 0.3f}, {0.228f, 0.3f, 0.27f}});
        body.lamps.color(kHeadlamp).beam({0.125f, 0.86f, 0.85f}, {0.04f, 0.805f, 0.975f}, {0.05f, 0.05f});
        body.trim.color(kInk)
            .beam({0.18f, 0.96f, 0.62f}, {0.3f, 1.04f, 0.58f}, Vec2(0.018f))
            .box({0.33f, 1.05f, 0.58f}, {0.12f, 0.06f, 0.04f});
        // Two corners have x = 0, so the pane and its mirror image meet in the middle without a
        // gap.
        body.glass.quad({0.13f, 0.96f, 0.74f}, {0.15f, 1.1f, 0.5f}, {0, 1.16f, 0.52f}, {0, 0.94f, 0.82f});
    });
}

void addVeeTwin(MeshBuilder& b) {
    b.color(kSteel).box({0, 0.33f, 0}, {0.3f, 0.24f, 0.56f}, 0.05f);
    b.color(kSilver).cylinder({-0.18f, 0.33f, -0.1f}, {0.18f, 0.33f, -0.1f}, 0.09f, 8);
    // Both barrels share one foot and lean 24 degrees each way, 48 apart. `barrel` holds the
    // tilted placement until the end of its turn, so the two tilts don't add up.
    for (const float lean : {-24.f, 24.f}) {
        const auto barrel = b.at({0, 0.38f, 0.08f}, {lean, 0, 0});
        b.color(kInk).block({}, {0.17f, 0.3f, 0.13f});
        for (const float y : {0.14f, 0.2f, 0.26f}) b.color(kSilver).box({0, y, 0}, {0.23f, 0.028f, 0.18f});
    }
}

void addCranks(Assembly& parts, Vec3 bracket) {
    MeshBuilder& crank = parts.add("Crank", {bracket, {}}).trim;
    crank.color(kSilver).cylinder(kRight * 0.045f, kRight * 0.055f, 0.1f, 10);
    // `side` flips both x and z, so the left pedal is half a turn away from the right one.
    for (const auto& [hand, side] : {std::pair<std::string, float>("Right", 1), {"Left", -1}}) {
        // `end` is relative to the crank but `pedal` is in vehicle space: with the bicycle's
        // bracket the right pedal is at (0.135, 0.3, 0.1).
        const Vec3 end(0.075f * side, 0, 0.16f * side), pedal = bracket + end + kRight * 0.06f * side;
        crank.color(kCharcoal).beam(end * kRight, end, {0.018f, 0.03f});
        parts.add("Pedal" + hand, {pedal, {}}, "Crank").trim.color(kInk).box({}, {0.1f, 0.024f, 0.08f});
        // The foot node hangs from the pedal and so goes round with it; 15 mm lifts it just over
        // the pedal's half-thickness of 12 mm.
        parts.mark("Foot" + hand, pedal + kUp * 0.015f, {}, "Pedal" + hand);
    }
}

}  // namespace

Design designSportsBike() {
    constexpr Frame kFrame{{0.32f, 0.14f, 0.72f, 5, kGold},
                           {0.32f, 0.21f, 0.68f, 5, kGold},
                           0.018f,
                           0.74f,
                           -0.7f,
                           {0, 0.98f, 0.44f},
                           {0.27f, 1.01f, 0.34f},
                           {0, 0.94f, -0.32f}};
    Design design{Assembly("SportsBike"), kRed, 600};
    const FrontEnd front = addRunningGear(design, kFrame);
    const Vec3 exhaust(0.19f, 0.58f, -0.86f);
    addMotorbikeGear(design, kFrame, front, {0.23f, 0.38f, -0.3f}, exhaust, {0, 0.96f, -1});
    addMudguard(front.sliders.paint, kFrame.frontAxle(), 0.365f, 0.17f, -40, 50);
    front.handlebar.mirrored(
        [&] { front.handlebar.trim.color(kSteel).beam(kFrame.fork(1, 0.1f), kFrame.grip, Vec2(0.025f)); });

    Part& body = design.parts.body();
    addSportsFairing(body);
    for (Part* part : {&body, &design.parts.far()}) {
        part->paint.loft(
            {slice(-0.16f, 0.22f, 0.7f, 0.86f), slice(0.02f, 0.38f, 0.7f, 1), slice(0.32f, 0.36f, 0.7f, 0.98f)});
        part->paint.loft({slice(-1, 0.12f, 0.94f, 1), slice(-0.6f, 0.3f, 0.76f, 0.96f), slice(-0.5f, 0.3f, 0.7f, 0.83f),
                          slice(-0.15f, 0.26f, 0.64f, 0.79f)});
    }
    design.parts.far().paint.extrudeX(
        {}, {{0, 0.2f}, {0.35f, 0.2f}, {0.5f, 0.68f}, {0.98f, 0.78f}, {0.55f, 1.08f}, {0.2f, 0.8f}}, 0.42f);
    body.trim.color(kInk).loft(
        {slice(-0.58f, 0.24f, 0.8f, 0.92f), slice(-0.48f, 0.3f, 0.78f, 0.85f), slice(-0.12f, 0.22f, 0.76f, 0.84f)});
    body.trim.color(kGunmetal).box({0, 0.48f, -0.02f}, {0.34f, 0.38f, 0.5f}, 0.05f);
    body.trim.color(kInk)
        .beam({0, 0.88f, -0.88f}, {0, 0.72f, -1.06f}, {0.08f, 0.02f})
        .color(kSnow)
        .box({0, 0.7f, -1.07f}, {0.16f, 0.1f, 0.015f});
    body.mirrored([&] {
        body.trim.color(kSilver).beam({0.17f, 0.42f, -0.22f}, {0.18f, 0.72f, 0.14f}, {0.04f, 0.11f});
        // The same point ends the silencer and places the exhaust node, so the two stay together
        // when it is changed.
        addSilencer(body.trim, {0.17f, 0.3f, -0.3f}, exhaust, 0.06f);
    });
    return design;
}

Design designCruiser() {
    constexpr Frame kFrame{{0.34f, 0.13f, 0.72f, 10}, {0.34f, 0.22f, 0.62f, 10}, 0.008f,           0.92f, -0.76f,
                           {0, 0.98f, 0.52f},         {0.33f, 1.14f, 0.18f},     {0, 0.8f, -0.34f}};
    Design design{Assembly("Cruiser"), kPurple, 680};
    const FrontEnd front = addRunningGear(design, kFrame);
    const Vec3 exhaust(0.23f, 0.3f, -1.08f), lamp = kFrame.fork(0.86f) + kForward * 0.07f;
    addMotorbikeGear(design, kFrame, front, {0.27f, 0.32f, 0.28f}, exhaust, {0, 0.62f, -1.12f});
    addMudguard(front.sliders.paint, kFrame.frontAxle(), 0.39f, 0.18f, -85, 45);
    MeshBuilder& bar = front.handlebar.trim;
    bar.color(kSilver).mirrored([&] {
        bar.tube({kFrame.fork(1, 0.04f), {0.12f, 1.16f, 0.42f}, {0.24f, 1.15f, 0.22f}, kFrame.grip}, 0.016f, 5);
        bar.beam({0.24f, 1.15f, 0.22f}, {0.32f, 1.3f, 0.27f}, Vec2(0.012f))
            .cylinder({0.33f, 1.32f, 0.26f}, {0.33f, 1.32f, 0.28f}, 0.05f, 8);
    });
    // Points are (radius, distance ahead of `lamp`). The rim is at 0.14, so the lens that starts
    // at 0.135 sits just inside it.
    bar.smooth().lathe(lamp, kForward, {{0, -0.04f}, {0.085f, 0.02f}, {0.11f, 0.14f}}, 10);
    front.handlebar.lamps.color(kHeadlamp).cone(lamp + kForward * 0.135f, lamp + kForward * 0.16f, 0.105f, 0.06f, 10,
                                                Caps::End);

    Part& body = design.parts.body();
    body.paint.smooth()
        .loft({slice(-0.14f, 0.12f, 0.7f, 0.77f), slice(0.04f, 0.3f, 0.7f, 0.89f), slice(0.3f, 0.38f, 0.73f, 0.99f),
               slice(0.44f, 0.28f, 0.78f, 0.98f), slice(0.5f, 0.1f, 0.84f, 0.93f)})
        .flat();
    // Drawn on the body, not on the axle, so it leaves more room for the wheel to rise: 0.43 -
    // 0.34 = 0.09, against 0.05 for the front guard, which moves with its wheel.
    addMudguard(body.paint, kFrame.backAxle(), 0.43f, 0.28f, -75, 50);
    addVeeTwin(body.trim);
    body.trim.color(kBrown).loft({slice(-0.86f, 0.18f, 0.76f, 0.83f), slice(-0.58f, 0.3f, 0.7f, 0.84f),
                                  slice(-0.44f, 0.36f, 0.62f, 0.71f), slice(-0.1f, 0.18f, 0.64f, 0.73f)});
    body.paint.box({0, 0.54f, -0.3f}, {0.26f, 0.2f, 0.24f}, 0.04f);
    body.trim.color(kSilver).tube(
        {{0.13f, 0.7f, -0.92f}, {0.08f, 1.08f, -1.02f}, {-0.08f, 1.08f, -1.02f}, {-0.13f, 0.7f, -0.92f}}, 0.014f, 4);
    body.mirrored([&] {
        body.trim.color(kInk).tube(
            {kFrame.fork(0.88f), {0.1f, 0.24f, 0.38f}, {0.12f, 0.2f, -0.35f}, {0.13f, 0.62f, -0.5f}}, 0.022f, 4);
        body.trim.color(kSilver).tube(
            {{0.1f, 0.6f, 0.2f}, {0.2f, 0.48f, 0.24f}, {0.22f, 0.27f, 0.08f}, {0.23f, 0.27f, -0.42f}}, 0.028f, 5);
        addSilencer(body.trim, {0.23f, 0.27f, -0.4f}, exhaust, 0.052f);
        body.trim.color(kBrown.shaded(0.8f)).box({0.22f, 0.55f, -0.8f}, {0.14f, 0.28f, 0.4f}, 0.04f);
    });
    design.parts.far().paint.extrudeX(
        {}, {{-1.1f, 0.55f}, {-0.85f, 0.82f}, {-0.35f, 0.7f}, {0.3f, 0.99f}, {0.5f, 0.92f}, {0.4f, 0.7f}}, 0.32f);
    return design;
}

Design designBicycle() {
    constexpr WheelStyle kWheel{0.34f, 0.055f, 0.85f, 12};
    constexpr Frame kFrame{
        kWheel, kWheel, 0.004f, 0.58f, -0.5f, {0, 0.96f, 0.35f}, {0.25f, 1.08f, 0.32f}, {0, 1.02f, -0.25f}};
    constexpr Vec3 kBracket{0, 0.3f, -0.06f}, kSeatLug{0, 0.78f, -0.21f}, kSaddle{0, 0.91f, -0.25f};
    Design design{Assembly("Bicycle"), kTeal, 450};
    const FrontEnd front = addRunningGear(design, kFrame);
    addCranks(design.parts, kBracket);
    front.handlebar.mirrored([&] {
        // The blades are drawn on the handlebar, up to where they join at 0.7; the sliders get no
        // mesh, as nothing telescopes here.
        front.handlebar.paint.tube({kFrame.fork(0, 0.05f), kFrame.fork(0.62f, 0.05f), kFrame.fork(0.7f)}, 0.017f, 5);
        front.handlebar.trim.color(kSilver).tube({kFrame.head, {0, 1.04f, 0.37f}, {0.12f, 1.08f, 0.35f}, kFrame.grip},
                                                 0.014f, 5);
    });
    front.handlebar.lamps.color(kHeadlamp).cylinder({0, 1, 0.38f}, {0, 1, 0.44f}, 0.028f, 6);

    Part& body = design.parts.body();
    for (Part* part : {&body, &design.parts.far()}) {
        const int sides = part == &body ? 6 : 3;
        // Seat tube, top tube, down tube and head tube. The middle two meet the steering axis at
        // 0.92 and 0.78, within the head tube's 0.68 to 1.
        for (const auto& [from, to] : {std::pair(kBracket, kSeatLug),
                                       {kSeatLug, kFrame.fork(0.92f)},
                                       {kBracket, kFrame.fork(0.78f)},
                                       {kFrame.fork(0.68f), kFrame.head}})
            part->paint.smooth().cylinder(from, to, 0.026f, sides, Caps::None);
        part->mirrored([&] { part->paint.tube({kSeatLug, kFrame.backAxle() + kRight * 0.06f, kBracket}, 0.016f, 3); });
        part->trim.color(kInk).extrudeY(
            kSaddle,
            {{-0.08f, -0.11f}, {0.08f, -0.11f}, {0.08f, -0.03f}, {0.02f, 0.15f}, {-0.02f, 0.15f}, {-0.08f, -0.03f}},
            0.05f);
    }
    body.trim.color(kSilver).cylinder(kSeatLug, kSaddle, 0.016f, 5, Caps::None);
    body.trim.color(kOrange).cylinder({0, 0.5f, 0.08f}, {0, 0.64f, 0.2f}, 0.036f, 6);
    // The two chain runs leave the chainring of radius 0.1 at its top and bottom, in its plane at
    // x = 0.05, and close in to 0.04 at the back; change them along with `addCranks`.
    for (const float up : {1.f, -1.f})
        body.trim.color(kCharcoal).beam(kBracket + Vec3(0.05f, 0.1f * up, 0),
                                        kFrame.backAxle() + Vec3(0.05f, 0.04f * up, 0), Vec2(0.012f), Caps::None);
    body.lamps.color(kTailLamp).box({0, 0.83f, -0.26f}, {0.05f, 0.04f, 0.03f});
    design.parts.mark("BrakeLight", {0, 0.83f, -0.35f});
    markPair(design.parts, "Exhaust", {0.1f, 0.34f, -0.85f}, {0, 180, 0});

    MeshBuilder& far = design.parts.far().trim.color(kRubber);
    for (const Vec3& axle : {kFrame.frontAxle(), kFrame.backAxle()}) far.torus(axle, kRight, 0.31f, 0.035f, 9, 3);
    far.beam(kFrame.frontAxle(), kFrame.head, Vec2(0.04f), Caps::None)
        .box(kFrame.grip * Vec3(0, 1, 1), {0.6f, 0.035f, 0.035f});
    return design;
}

}  // namespace umber::content
