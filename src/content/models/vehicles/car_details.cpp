/*
 * Fits out the shell of a car with its interior, the lamps and bumpers at both ends, the door's
 * lines, handles and mirrors, and the named nodes. These are the later steps of CarBody's
 * constructor and use the doors made by its first. Heights are worked out from the sill and from
 * the waist at the nearest station, so the same code serves low and tall cars. The nose and the
 * tail are modelled for the near body and more simply for the far one. The last step also fills in
 * the design's wheel radius, centre of mass and hull boxes.
 */
#include "content/models/vehicles/car_body.h"

namespace umber::content {

using namespace palette;

namespace {

/// A flat patch on the nose (+1) or the tail (-1).
void addEndPatch(MeshBuilder& builder, Color color, Vec3 center, Vec2 size, float facing) {
    // The panel is made at the origin facing forwards, and this placement moves and turns it for
    // as long as the variable lives.
    const auto turned = builder.at(center, {0, facing > 0 ? 0 : 180, 0});
    builder.color(color).panel({}, size);
}

void addRoundLamp(Part& part, Vec3 center) {
    const Vec3 lens = center + kForward * 0.03f;
    // The barrel reaches 20 cm back into the body, so that no gap shows where the nose slopes away
    // from it.
    part.trim.color(kSilver).cylinder(center - kForward * 0.2f, lens, 0.125f, 10, Caps::End);
    part.lamps.color(kHeadlamp).cone(lens, lens + kForward * 0.025f, 0.1f, 0, 10, Caps::None);
}

/// A band that wraps round the corner from the end face to the flank, between two heights.
void addCornerPatch(MeshBuilder& builder, Color color, CarLines::Station end, CarLines::Station next, Vec2 heights,
                    float length) {
    // Tells nose from tail by the sign of z, so the car's origin has to lie between them.
    const float facing = end.z > 0 ? 1 : -1;
    const Vec3 out(0.006f, 0, 0.006f * facing), tip = Vec3(end.halfWidth, 0, end.z) + out;
    // Starts at the corner of the end station and goes `length` metres towards the next one, 6 mm
    // off the skin.
    const Vec3 side = moveTowards(tip, Vec3(next.halfWidth, 0, next.z) + out, length);
    const Quad quad{side + kUp * heights.x, side + kUp * heights.y, tip + kUp * heights.y, tip + kUp * heights.x};
    addQuad(builder.color(color), facing > 0 ? quad : backOf(quad));
}

/// It follows the plan of the body round both corners.
void addBumper(MeshBuilder& builder, Color color, CarLines::Station end, CarLines::Station next, Vec2 heights,
               float bevel) {
    const float facing = end.z > 0 ? 1 : -1;
    // Stands 7 cm out from the end station and 2.5 cm out from the flank at the next one, then
    // runs 10 cm along the flank on both sides.
    const Outline plan{
        {next.halfWidth + 0.025f, next.z - 0.1f * facing},   {next.halfWidth + 0.025f, next.z + 0.03f * facing},
        {end.halfWidth + 0.02f, end.z + 0.07f * facing},     {-end.halfWidth - 0.02f, end.z + 0.07f * facing},
        {-next.halfWidth - 0.025f, next.z + 0.03f * facing}, {-next.halfWidth - 0.025f, next.z - 0.1f * facing}};
    builder.color(color).extrudeY(kUp * (heights.x + heights.y) / 2.f, plan, heights.y - heights.x, bevel);
}

}  // namespace

void CarBody::addInterior() {
    MeshBuilder& b = body_.trim;
    const Vec3 hips = lines_.hips;
    const float width = 2 * at(0).halfWidth - 0.16f, back = lines_.pillars.front().foot, waist = at(doorFront()).waist;
    // The floor starts at the cabin's back or at the front of the rear arches, whichever is
    // further forward. In the hatchback that is -1.14 + 0.405 = -0.735, not the pillar at -1.72.
    const float floorBack = std::max(back, lines_.backAxle + archRadius());
    b.color(kCharcoal).tile({0, lines_.sill + 0.075f, (floorBack + doorFront()) / 2},
                            {width + 0.1f, doorFront() - floorBack});
    b.box({0, waist - 0.07f, doorFront() - 0.16f}, {width, 0.2f, 0.32f});
    b.block({hips.x, waist + 0.03f, doorFront() - 0.27f}, {0.34f, 0.045f, 0.1f});
    body_.mirrored([&] { addSeat(b, hips, 0.5f, lines_.upholstery); });
    // A bench needs 1.2 m between the driver's hips and the cabin's back. The sedan has 1.58 m and
    // gets one; the pickup has 0.65 m and does not.
    const bool hasBench = hips.z - back > 1.2f && !lines_.panelled;
    if (hasBench) addSeat(b, {0, hips.y, hips.z - 0.85f}, width - 0.5f, lines_.upholstery);
    // The shelf fills what is left behind the last row of seats, and is left out if that row
    // already reaches the back. In the sedan it runs from -1.58 to -1.15.
    const float shelf = hips.z - (hasBench ? 1.15f : 0.4f);
    if (shelf > back)
        b.color(kCharcoal).block({0, at(back).waist - 0.14f, (shelf + back) / 2}, {width, 0.1f, shelf - back});
    addSteeringWheel(design_.parts, hips + Vec3(0, 0.36f, 0.44f), 20);
}

void CarBody::addFace() {
    const CarLines::Station end = lines_.stations.back(), next = lines_.stations.end()[-2];
    const float z = end.z + 0.006f, top = end.waist - 0.035f, bumper = lines_.sill + 0.21f;
    // The lamps are 15 cm high unless the nose is too low for that. The roadster has 0.495 - 0.35
    // - 0.03, so its lamps are 11.5 cm. `grille` is half the width of the grille.
    const float lampHeight = std::min(0.15f, top - bumper - 0.03f), grille = end.halfWidth - 0.37f;
    for (Part* part : {&body_, &far_}) {
        // The far patches stand out 12 mm more, since thin gaps between surfaces flicker at a
        // distance. The far bumper also goes without its bevel.
        const float out = part == &far_ ? 0.012f : 0;
        addBumper(part->trim, lines_.bumpers, end, next, {lines_.sill + 0.03f, bumper}, out > 0 ? 0 : 0.03f);
        addEndPatch(part->trim, kInk, {0, (top + bumper + 0.02f) / 2, z + out}, {2 * grille, top - bumper - 0.02f}, 1);
        part->mirrored([&] {
            const Vec3 lamp(end.halfWidth - 0.19f, top - lampHeight / 2, z + out);
            if (lines_.roundLamps) return addRoundLamp(*part, lamp - kUp * 0.02f);
            addEndPatch(part->trim, kInk, lamp, {0.33f, lampHeight + 0.03f}, 1);
            addEndPatch(part->lamps, kHeadlamp, lamp + kForward * 0.008f, {0.29f, lampHeight - 0.01f}, 1);
        });
    }
    // A bar every 7 cm, as long as it is more than 4 cm above the bumper. The sedan gets three, at
    // 0.625, 0.555 and 0.485, and the roadster one.
    for (float y = top - 0.04f; y > bumper + 0.04f; y -= 0.07f)
        addEndPatch(body_.trim, kSteel, {0, y, z + 0.005f}, {2 * grille - 0.06f, 0.018f}, 1);
    // The bumper's face is 7 cm ahead of the end station, and z already includes 6 mm, which keeps
    // this plate just in front of it.
    addEndPatch(body_.trim, kSnow, {0, bumper - 0.09f, z + 0.07f}, {0.38f, 0.1f}, 1);
    body_.mirrored([&] {
        addCornerPatch(body_.lamps, kIndicator, end, next, {top - lampHeight, top - 0.07f}, 0.16f);
        addEndPatch(body_.lamps, kHeadlamp.shaded(0.8f), {end.halfWidth - 0.15f, bumper - 0.09f, z + 0.07f},
                    {0.13f, 0.05f}, 1);
    });
}

void CarBody::addTail() {
    const CarLines::Station end = lines_.stations.front(), next = lines_.stations[1];
    const float z = end.z - 0.006f, y = end.waist - 0.19f, bumper = lines_.sill + 0.23f;
    // The lamp and the exhaust are also the starting points for the nodes marked at the end, so
    // moving them moves those nodes too.
    const Vec3 lamp(end.halfWidth - 0.17f, y, z), exhaust(end.halfWidth - 0.22f, lines_.sill + 0.12f, z - 0.11f);
    for (Part* part : {&body_, &far_}) {
        const Vec3 out = part == &far_ ? -kForward * 0.012f : Vec3();
        addBumper(part->trim, lines_.bumpers, end, next, {lines_.sill + 0.06f, bumper}, part == &far_ ? 0 : 0.03f);
        part->mirrored([&] {
            addEndPatch(part->trim, kInk, lamp + out - kRight * 0.04f, {0.42f, 0.165f}, -1);
            addEndPatch(part->lamps, kTailLamp, lamp + out - kForward * 0.008f, {0.31f, 0.125f}, -1);
        });
    }
    addEndPatch(body_.trim, kInk, {0, y - 0.02f, z}, {0.44f, 0.16f}, -1);
    addEndPatch(body_.trim, kSnow, {0, y - 0.02f, z - 0.005f}, {0.4f, 0.12f}, -1);
    // The marks lie 4 mm behind the plate and the plate 5 mm behind its dark surround, so that
    // each layer covers the one before.
    for (int mark = -2; mark <= 2; ++mark)
        addEndPatch(body_.trim, kSlate, {mark * 0.065f, y - 0.02f, z - 0.009f}, {0.04f, 0.065f}, -1);
    body_.mirrored([&] {
        // Sits on the same dark backing as the red lamp, with 1 cm between the two.
        addEndPatch(body_.lamps, kSilver, lamp + Vec3(-0.195f, 0, -0.008f), {0.06f, 0.125f}, -1);
        addCornerPatch(body_.lamps, kTailLamp.shaded(0.85f), end, next, {y - 0.06f, y + 0.06f}, 0.17f);
        body_.trim.color(kSilver).cylinder(exhaust + kForward * 0.06f, exhaust, 0.048f, 8, Caps::End);
        // A dark disc over the end of the pipe makes it look hollow.
        body_.trim.color(kInk).cylinder(exhaust, exhaust - kForward * 0.004f, 0.034f, 6, Caps::End);
    });
    markPair(design_.parts, "BrakeLight", lamp - kForward * 0.15f);
    markPair(design_.parts, "ReverseLight", lamp + Vec3(-0.2f, 0, -0.15f));
    markPair(design_.parts, "Exhaust", exhaust, {0, 180, 0});
}

void CarBody::addDoorFurniture() {
    const float waist = at(doorBack()).waist, low = lines_.sill + 0.11f;
    const auto addShutLine = [&](float z) {
        // The line ends exactly at z, so addFlankPatch does not split it. The one at the door's
        // front edge belongs to the door and the one at its back edge to the body.
        addFlankPatch({{z - 0.016f, low}, {z, at(z).waist - 0.13f}}, kInk, 0.002f);
    };
    const auto addHandle = [&](float z) {
        addFlankPatch({{z + 0.08f, waist - 0.2f}, {z + 0.26f, waist - 0.16f}}, kCharcoal, 0.012f);
    };
    addShutLine(doorFront());
    addShutLine(doorBack());
    addHandle(doorBack());
    // A second handle, for cars with a window behind the front door. It goes to the body, as that
    // door does not open.
    if (lines_.pillars.size() > 2 && !lines_.panelled && !lines_.openTop && !lines_.openBed)
        addHandle(lines_.backAxle + 0.28f);
    for (const float side : {1.f, -1.f}) {
        const Vec3 mirror((at(doorFront()).halfWidth + 0.06f) * side, at(doorFront()).waist + 0.08f,
                          doorFront() - 0.2f);
        Part& door = partAt(doorFront(), side);
        door.paint.color(lines_.ends).extrudeZ(mirror, outline::roundedRect({0.2f, 0.12f}, 0.03f), 0.08f);
        door.trim.color(kCharcoal).beam(mirror - kUp * 0.04f, mirror + Vec3(-0.15f * side, -0.08f, 0), Vec2(0.04f),
                                        Caps::None);
        // The housing is 8 cm deep, so 4.3 cm behind its centre the glass stands 3 mm clear of it.
        addEndPatch(door.trim, kSky, mirror - kForward * 0.043f, {0.16f, 0.08f}, -1);
    }
}

void CarBody::addNodes() {
    Assembly& parts = design_.parts;
    const Vec3 hips = lines_.hips, flip(-1, 1, 1);
    const float halfWidth = at(0).halfWidth, waist = at(0).waist;
    const Vec3 entry(-halfWidth - 0.55f, 0, doorBack() - 0.1f);
    markSeat(parts, "Seat", hips);
    markSeat(parts, "SecondSeat", hips * flip);
    parts.mark("Entry", entry, {0, 60, 0});
    parts.mark("SecondEntry", entry * flip, {0, -60, 0});
    // The feet are set out from the driver's hips and not from the middle of the car, so they
    // cannot be a mirrored pair.
    parts.mark("FootRight", {hips.x + 0.12f, lines_.sill + 0.16f, hips.z + 0.76f}, {-40, 0, 0});
    parts.mark("FootLeft", {hips.x - 0.12f, lines_.sill + 0.16f, hips.z + 0.76f}, {-40, 0, 0});
    parts.mark("Bonnet", {0, at(lines_.frontAxle).waist + 0.1f, lines_.frontAxle + 0.1f});

    design_.wheelRadius = lines_.wheel.radius;
    design_.centerOfMass = {0, lines_.wheel.radius + 0.05f, (lines_.frontAxle + lines_.backAxle) / 2};
    // One box from nose to tail, up to the waist. A closed car gets a second one for the cabin,
    // between the heads of its first and last pillars.
    design_.hull = {{{-halfWidth, lines_.sill + 0.12f, tail()}, {halfWidth, waist, nose()}}};
    if (lines_.openTop) return;
    design_.hull.push_back({{-lines_.roofHalfWidth, waist, lines_.pillars.front().head},
                            {lines_.roofHalfWidth, roofTop(), lines_.pillars.back().head}});
}

}  // namespace umber::content
