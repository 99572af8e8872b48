/*
 * Turns the few numbers of a CarLines into the meshes of a car, near and far. Cross-sections
 * interpolated between the stations are joined into a skin, and each facet goes to the fixed body
 * or to a door by its place along the car. Arches, panes, patches and stripes take their widths
 * and heights from the same interpolation, which is what keeps them on the skin. The lines are
 * held by reference and must outlive the CarBody, whose public methods still read them after
 * construction.
 */
#include "content/models/vehicles/car_body.h"

namespace umber::content {

using namespace palette;

namespace {

/// The strips of a section, from the sill to the middle of the bonnet.
enum Strip { kSkirt, kFlank, kShoulder, kWing, kDeck };
/// Metres by which the shoulder leans in, and by which the bonnet and the roof are domed.
constexpr float kTumble = 0.07f, kDeckCrown = 0.07f, kRoofCrown = 0.06f;
// Seven corners, 30 degrees apart. The skin and the lip of the arch both use them, so their edges
// match.
constexpr int kArchEdges = 6;

/// A corner of a wheel arch as (z, y) from the wheel's centre, counted from the back.
Vec2 archCorner(int index, float radius) {
    // With a radius of 0.4, corner 0 is (-0.4, 0), corner 3 is (0, 0.4) and corner 6 is (0.4, 0).
    return Vec2(-std::cos(kPi * index / kArchEdges), std::sin(kPi * index / kArchEdges)) * radius;
}

// Corners 0 and 2 lie on opposite ends of a band, so this falls inside it. The tests for cabin,
// bed and door then never have to decide on a point that lies on their border.
float middleOf(const Quad& quad) {
    return (quad[0].z + quad[2].z) / 2;
}

}  // namespace

// The doors come first, because partAt hands them out by pointer and the later steps call it. The
// nodes of the plan are kept in a deque, where adding at the end leaves references to earlier
// parts valid.
CarBody::CarBody(Design& design, const CarLines& lines)
    : design_(design), lines_(lines), body_(design.parts.body()), far_(design.parts.far()) {
    addDoors();
    addSkin();
    addCoarseSkin();
    addWheels();
    addCabin();
    addInterior();
    addFace();
    addTail();
    addDoorFurniture();
    addNodes();
}

CarLines::Station CarBody::at(float z) const {
    const auto& stations = lines_.stations;
    // The first and the last station are left out of the search, so there is a station on both
    // sides whatever z is. This needs at least two stations, sorted by z. For the sedan z 1.2
    // falls between 0.9 and 1.5, which gives a waist of 0.92.
    const auto front = std::ranges::lower_bound(stations.begin() + 1, stations.end() - 1, z, {}, &CarLines::Station::z);
    const auto back = front - 1;
    const float t = inverseLerp(back->z, front->z, z);
    return {z, lerp(back->halfWidth, front->halfWidth, t), lerp(back->waist, front->waist, t)};
}

float CarBody::roofTop() const {
    return lines_.roof + kRoofCrown;
}

bool CarBody::isInBed(float z) const {
    // The stretch behind the second station is left solid and forms the tail wall of the bed.
    return lines_.openBed && z > lines_.stations[1].z && z < lines_.pillars.front().foot;
}

Part& CarBody::partAt(float z, float side) {
    // A z exactly on either edge of the door counts as the door. The mirrors rely on that, as they
    // ask for doorFront() itself.
    return z < doorBack() || z > doorFront() ? body_ : side < 0 ? *leftDoor_ : *rightDoor_;
}

void CarBody::atEveryDistance(const std::function<void(Part&)>& model) {
    model(body_);
    model(far_);
}

Section CarBody::sectionAt(float z, bool withArches) const {
    const auto [_, width, waist] = at(z);
    // The overhangs rise towards the bumpers.
    float bottom = lines_.sill + 0.08f * std::max(inverseLerp(lines_.frontAxle + 0.4f, nose(), z),
                                                  inverseLerp(lines_.backAxle - 0.4f, tail(), z));
    for (const float axle : {lines_.backAxle, lines_.frontAxle}) {
        // Inside an arch the lower edge follows a circle round the wheel's centre. The small
        // tolerance keeps the arch's end corners in it when rounding takes them just below zero.
        // The cut 1 cm further out gives about -0.008 for the hatchback's arch of 0.405, so there
        // the edge drops back to the sill.
        const float rise = archRadius() * archRadius() - (z - axle) * (z - axle);
        if (withArches && rise > -1e-4f) bottom = lines_.wheel.radius + std::sqrt(std::max(rise, 0.f));
    }
    // The arch pushes these points up with it, so they meet but never cross. Over the hatchback's
    // front axle the bottom and the skirt are both at 0.735, and the skirt strip has no height
    // there. The number of points stays the same, which lets neighbouring sections be joined.
    const float skirt = std::max(bottom, lines_.sill + 0.11f), shoulder = std::max(bottom, waist - 0.13f);
    return {z,
            {{width - (skirt - bottom) * 0.4f, bottom},
             {width, skirt},
             {width, shoulder},
             {width - kTumble, waist},
             {width * 0.56f, waist + kDeckCrown * 0.75f},
             {0, waist + kDeckCrown}}};
}

std::vector<Section> CarBody::sections(bool withArches) const {
    // Cutting at the door's edges and at the cabin's back means that no facet reaches across them,
    // so each can be given whole to one part.
    std::vector<float> cuts{lines_.pillars.front().foot, doorBack(), doorFront()};
    for (const CarLines::Station& station : lines_.stations) cuts.push_back(station.z);
    for (const float axle : {lines_.backAxle, lines_.frontAxle}) {
        if (!withArches) break;
        for (int i = 0; i <= kArchEdges; ++i) cuts.push_back(axle + archCorner(i, archRadius()).x);
        // A second cut 1 cm beyond each end of the arch makes the step down to the sill almost
        // upright.
        cuts.insert(cuts.end(), {axle - archRadius() - 0.01f, axle + archRadius() + 0.01f});
    }
    std::ranges::sort(cuts);
    std::vector<Section> result;
    for (const float z : cuts) result.push_back(sectionAt(z, withArches));
    return result;
}

void CarBody::addDoors() {
    // The hinge lies 2 cm inside the flank, at the door's front edge.
    const Vec3 hinge(at(doorFront()).halfWidth - 0.02f, lines_.sill, doorFront());
    leftDoor_ = &design_.parts.addInPlace("Door", {hinge * Vec3(-1, 1, 1), {}});
    // Hung upside down, so that the same yaw swings both doors outwards.
    design_.parts.mark("SecondHinge", hinge, {0, 0, 180});
    // Repeats the pose of its parent, since poses are given in the space of the whole car.
    rightDoor_ = &design_.parts.addInPlace("SecondDoor", {hinge, euler(0, 0, 180)}, "SecondHinge");
}

void CarBody::addSkin() {
    const std::vector<Section> hull = sections(true);
    forEachFacet(hull, [&](const Facet& facet) {
        const float z = middleOf(facet.quad);
        const bool hollow = isInCabin(z) || isInBed(z);
        const Color shade = isInCabin(z) ? kWhite : lines_.ends;
        // The skirt stays on the body even below the doors. Over the cabin and the bed only the
        // flank and the shoulder are built, which leaves the top open.
        if (facet.strip == kSkirt)
            addQuad(body_.trim.color(kCharcoal), facet.quad);
        else if (!hollow)
            addQuad(body_.paint.color(shade), facet.quad);
        else if (facet.strip < kWing)
            addLinedPanel(partAt(z, facet.side), facet.quad, shade);
    });
    addEndCap(body_.paint.color(lines_.ends), hull.front(), -1);
    addEndCap(body_.paint, hull.back(), 1);
    // The cabin's two end walls, facing each other. With an open bed the same cut behind the cabin
    // is also closed towards the back, and the bed gets its own tail wall.
    addEndCap(body_.trim.color(kCharcoal), sectionAt(doorFront(), true), -1);
    addEndCap(body_.trim, sectionAt(lines_.pillars.front().foot, true), 1);
    if (!lines_.openBed) return;
    addEndCap(body_.paint.color(kWhite), sectionAt(lines_.pillars.front().foot, false), -1);
    addEndCap(body_.trim.color(kGunmetal), sectionAt(lines_.stations[1].z, false), 1);
}

void CarBody::addCoarseSkin() {
    const std::vector<Section> hull = sections(false);
    std::vector<Section> plain = hull;
    for (Section& section : plain) {
        // The higher index has to go first. Points 0, 2, 3 and 5 remain and give three strips, the
        // last of them the deck; in the other order the middle point would be lost.
        section.points.erase(section.points.begin() + kDeck);
        section.points.erase(section.points.begin() + kFlank);
    }
    forEachFacet(plain, [&](const Facet& facet) {
        const float z = middleOf(facet.quad);
        const bool deck = facet.strip == 2;
        // From afar a bed or an open cabin is a dark lid instead of a hollow. A closed cabin needs
        // no deck, as the panes and the roof cover it.
        if (deck && (isInBed(z) || (isInCabin(z) && lines_.openTop)))
            addQuad(far_.trim.color(kCharcoal), facet.quad);
        else if (!deck || !isInCabin(z))
            addQuad(far_.paint.color(isInCabin(z) ? kWhite : lines_.ends), facet.quad);
    });
    addEndCap(far_.paint.color(lines_.ends), plain.front(), -1);
    addEndCap(far_.paint, plain.back(), 1);
}

void CarBody::addWheels() {
    const WheelStyle& wheel = lines_.wheel;
    for (const auto& [end, axle] : {std::pair("Front", lines_.frontAxle), std::pair("Back", lines_.backAxle)}) {
        for (const auto& [hand, side] : {std::pair("Right", 1.f), std::pair("Left", -1.f)}) {
            // Puts the tyre's outer face 1.5 cm outside the flank. On the police car's back axle
            // that is 0.95 + 0.015 - 0.13 = 0.835 for the centre.
            const Vec3 center((at(axle).halfWidth + 0.015f - wheel.width / 2) * side, wheel.radius, axle);
            addCarWheel(design_.parts.add(std::string("Wheel") + end + hand, {center, {}}).trim, wheel, side);
            addCoarseWheel(far_.trim, center, wheel);
        }
        body_.mirrored([&] { addArch(axle); });
    }
    const float width = 2 * (at(0).halfWidth - wheel.width - 0.06f), front = nose() - 0.1f, back = tail() + 0.1f;
    body_.trim.color(kInk).box({0, lines_.sill + 0.02f, (front + back) / 2}, {width, 0.1f, front - back});
}

/// The lip round a wheel's opening and the dark well behind it.
void CarBody::addArch(float axle) {
    // `out` is measured from the flank at that corner's own z, so the lip follows the curve of the
    // body. Negative values lead into the car.
    const auto corner = [&](int index, float radius, float out) {
        const Vec2 offset = archCorner(index, radius);
        return Vec3(at(axle + offset.x).halfWidth + out, lines_.wheel.radius + offset.y, axle + offset.x);
    };
    // The lip starts 8 mm inside the opening and ends 4 cm beyond it, which hides the cut edge of
    // the skin. The well is 8 cm deeper than the wheel is wide.
    const float inner = archRadius() - 0.008f, outer = archRadius() + 0.04f, depth = -lines_.wheel.width - 0.08f;
    std::vector<Vec3> wall{corner(0, inner, depth) - kUp * (lines_.wheel.radius - lines_.sill)};
    for (int i = 0; i < kArchEdges; ++i) {
        body_.trim.color(kCharcoal);
        body_.trim.quad(corner(i, inner, 0.025f), corner(i, outer, 0.002f), corner(i + 1, outer, 0.002f),
                        corner(i + 1, inner, 0.025f));
        const Quad lining{corner(i, inner, depth), corner(i, inner, 0.025f), corner(i + 1, inner, 0.025f),
                          corner(i + 1, inner, depth)};
        addQuad(body_.trim.color(kInk), lining);
        // Where the well bulges into the cabin or the bed it is seen from behind as well.
        if (isInCabin(lining[0].z) || isInBed(lining[0].z)) addQuad(body_.trim.color(kGunmetal), backOf(lining));
        wall.push_back(lining[0]);
    }
    wall.push_back(corner(kArchEdges, inner, depth));
    // Goes down from the wheel's centre to the sill, like the first point, and so closes the wall
    // along its lower edge.
    wall.push_back(wall.back() - kUp * (lines_.wheel.radius - lines_.sill));
    body_.trim.color(kInk).polygon(wall);
}

Vec3 CarBody::footOf(const CarLines::Pillar& pillar) const {
    const CarLines::Station station = at(pillar.foot);
    // The same point as the waist corner in sectionAt. The two must change together, or a gap
    // opens between the panes and the body.
    return {station.halfWidth - kTumble, station.waist, pillar.foot};
}

void CarBody::addPane(Part& part, const Quad& quad, float border, bool glazed) {
    addQuad(far_.paint.color(kWhite), quad);
    if (!glazed) return addLinedPanel(part, quad);
    addWindow(part, quad, border);
    addQuad(far_.trim.color(kDarkGlass), insetQuad(quad, border, 0.015f));
}

void CarBody::addCabin() {
    const auto across = [&](const CarLines::Pillar& pillar) {
        const Vec3 flip(-1, 1, 1);
        return Quad{footOf(pillar), headOf(pillar), headOf(pillar) * flip, footOf(pillar) * flip};
    };
    addPane(body_, across(lines_.pillars.back()), 0.055f, true);
    // An open car ends here with its windscreen, without side panes or roof. Its far glass gets a
    // back, as nothing hides it from behind.
    if (lines_.openTop) return addQuad(far_.trim.color(kDarkGlass), backOf(across(lines_.pillars.back())));

    addPane(body_, backOf(across(lines_.pillars.front())), lines_.panelled ? 0.2f : 0.09f, true);
    for (std::size_t i = 1; i < lines_.pillars.size(); ++i) {
        const CarLines::Pillar &back = lines_.pillars[i - 1], &front = lines_.pillars[i];
        const Quad pane{footOf(back), headOf(back), headOf(front), footOf(front)};
        // The last pane is the one in the door. In the van the pane before it becomes a plain
        // panel.
        const bool glazed = !lines_.panelled || i + 1 == lines_.pillars.size();
        for (const float side : {1.f, -1.f})
            addPane(partAt((back.foot + front.foot) / 2, side), onSide(pane, side), 0.045f, glazed);
    }
    addRoof();
}

void CarBody::addRoof() {
    const float back = lines_.pillars.front().head, front = lines_.pillars.back().head, width = lines_.roofHalfWidth;
    const auto ring = [&](float y, float inset) {
        const Vec2 size(2 * (width - inset), front - back - 3 * inset);
        // The upper ring is 12 cm narrower on each side and 18 cm shorter at each end, which
        // slopes the rim of the roof.
        return Ring::acrossY({0, y, (front + back) / 2}, outline::roundedRect(size, 0, 0));
    };
    atEveryDistance([&](Part& part) {
        part.paint.color(kWhite).loft({ring(lines_.roof, 0), ring(roofTop(), 0.12f)}, Caps::End);
    });
    const auto edge = ring(lines_.roof, 0).points;
    body_.trim.color(kGunmetal).polygon(edge);
}

void CarBody::addFlankPatch(Rect patch, Color color, float lift) {
    for (const float cut : {doorBack(), doorFront()}) {
        // Cuts the patch at a door's edge and starts again with both pieces. A piece that ends on
        // the cut is not cut there again, so this comes to an end. The police car's stripe from
        // -0.92 to 0.9 is split at -0.25 into one piece for the body and one for the door.
        if (patch.min.x >= cut || patch.max.x <= cut) continue;
        addFlankPatch({patch.min, {cut, patch.max.y}}, color, lift);
        return addFlankPatch({{cut, patch.min.y}, patch.max}, color, lift);
    }
    const auto corner = [&](float z, float y) { return Vec3(at(z).halfWidth + lift, y, z); };
    const Quad quad{corner(patch.min.x, patch.min.y), corner(patch.min.x, patch.max.y),
                    corner(patch.max.x, patch.max.y), corner(patch.max.x, patch.min.y)};
    for (const float side : {1.f, -1.f}) {
        addQuad(partAt(patch.center().x, side).trim.color(color), onSide(quad, side));
        // What is under 10 cm either way is left out of the far model: the sedan's 4 cm strip is,
        // the police car's 11 cm stripe is not.
        if (std::min(patch.size().x, patch.size().y) > 0.1f)
            addQuad(far_.trim.color(color), onSide(insetQuad(quad, 0, 0.01f), side));
    }
}

void CarBody::addFlankLettering(std::string_view text, Vec2 center, float height, Color color) {
    for (const float side : {1.f, -1.f}) {
        MeshBuilder& b = partAt(center.x, side).trim;
        // Kept in a variable because the placement has to last while the letters are added.
        const auto flank = b.at({(at(center.x).halfWidth + 0.005f) * side, center.y, center.x}, {0, 90 * side, 0});
        addLettering(b.color(color), text, height);
    }
}

void CarBody::addRacingStripes(Color color) {
    std::vector<Section> stripe = sections(false);
    for (Section& section : stripe) {
        const Vec2 edge = section.points[kDeck], middle = section.points.back(), lift(0, 0.004f);
        // Cuts each section down to a strip from 21 to 4 cm off the middle line, 4 mm above the
        // skin. Dividing by edge.x turns the distances into shares, as the middle is at x 0. Both
        // sides together give two stripes 17 cm wide with 8 cm between them.
        section.points = {lerp(middle, edge, 0.21f / edge.x) + lift, lerp(middle, edge, 0.04f / edge.x) + lift};
    }
    forEachFacet(stripe, [&](const Facet& facet) {
        if (!isInCabin(middleOf(facet.quad))) addQuad(body_.trim.color(color), facet.quad);
    });
}

}  // namespace umber::content
