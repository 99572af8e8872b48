/*
 * Holds the measurements of eight cars and the touches that set each apart. designCar takes a
 * kind's row, has CarBody model the car from its lines, and then calls the row's dress function to
 * add to the finished body. The dress functions mostly use fixed coordinates that fit one car's
 * lines, so a change to those lines has to be followed there. CarBody keeps a reference to the
 * lines, which is why they are constants that live as long as the program.
 */
#include "content/models/vehicles/car_body.h"

namespace umber::content {

using namespace palette;

namespace {

// A station is z, half-width and waist; a pillar is the z of its foot and of its head. The door
// runs from -0.25 to 0.9, and the empty braces take the default wheel.
const CarLines kSedan{.stations = {{-2.2f, 0.76f, 0.9f},
                                   {-2.02f, 0.9f, 0.98f},
                                   {-1.5f, 0.92f, 1},
                                   {0.9f, 0.92f, 0.94f},
                                   {1.5f, 0.92f, 0.9f},
                                   {1.98f, 0.89f, 0.82f},
                                   {2.2f, 0.72f, 0.7f}},
                      .pillars = {{-1.58f, -0.98f}, {-0.25f, -0.3f}, {0.9f, 0.3f}},
                      .roof = 1.43f,
                      .roofHalfWidth = 0.66f,
                      .sill = 0.2f,
                      .backAxle = -1.32f,
                      .frontAxle = 1.38f,
                      .wheel = {},
                      .hips = {-0.38f, 0.53f, 0}};

// The front arch starts at 1.16 - 0.405 = 0.755, which leaves 3.5 cm between it and the door's
// front edge at 0.72. A larger wheel would need the axle moved forwards.
const CarLines kHatchback{.stations = {{-1.8f, 0.76f, 0.95f},
                                       {-1.68f, 0.86f, 1},
                                       {-1.2f, 0.88f, 1},
                                       {0.72f, 0.88f, 0.93f},
                                       {1.25f, 0.88f, 0.89f},
                                       {1.66f, 0.84f, 0.8f},
                                       {1.85f, 0.68f, 0.68f}},
                          .pillars = {{-1.72f, -1.3f}, {-0.48f, -0.5f}, {0.72f, 0.12f}},
                          .roof = 1.46f,
                          .roofHalfWidth = 0.66f,
                          .sill = 0.2f,
                          .backAxle = -1.14f,
                          .frontAxle = 1.16f,
                          .wheel = {.radius = 0.33f, .spokes = 4, .rim = kSnow},
                          .hips = {-0.36f, 0.54f, -0.18f},
                          .roundLamps = true};

// Four pillars give three panes on each side: two on the body and the last, from -0.3 to 0.8, in
// the door.
const CarLines kOffRoader{.stations = {{-2.1f, 0.88f, 1.2f},
                                       {-2, 0.96f, 1.24f},
                                       {0.8f, 0.96f, 1.22f},
                                       {2.02f, 0.95f, 1.15f},
                                       {2.16f, 0.84f, 1.04f}},
                          .pillars = {{-2.02f, -1.88f}, {-1.2f, -1.2f}, {-0.3f, -0.3f}, {0.8f, 0.46f}},
                          .roof = 1.82f,
                          .roofHalfWidth = 0.78f,
                          .sill = 0.38f,
                          .backAxle = -1.28f,
                          .frontAxle = 1.38f,
                          .wheel = {.radius = 0.44f, .width = 0.32f, .rimShare = 0.54f, .spokes = 6, .rim = kSteel},
                          .hips = {-0.4f, 0.84f, -0.05f},
                          .upholstery = kBrown,
                          .roundLamps = true};

// The bed runs from the second station at -2.4 to the first pillar at -0.55. The back wheels stand
// within it, so their arches show inside it and are lined there.
const CarLines kPickup{.stations = {{-2.5f, 0.92f, 1.16f},
                                    {-2.4f, 0.97f, 1.18f},
                                    {0.98f, 0.97f, 1.18f},
                                    {2.24f, 0.96f, 1.12f},
                                    {2.42f, 0.84f, 1.02f}},
                       .pillars = {{-0.55f, -0.44f}, {-0.15f, -0.15f}, {0.98f, 0.55f}},
                       .roof = 1.76f,
                       .roofHalfWidth = 0.76f,
                       .sill = 0.34f,
                       .backAxle = -1.5f,
                       .frontAxle = 1.56f,
                       .wheel = {.radius = 0.42f, .width = 0.3f, .rimShare = 0.58f, .spokes = 6},
                       .hips = {-0.4f, 0.8f, 0.1f},
                       .upholstery = kKhaki,
                       .bumpers = kSilver,
                       .openBed = true};

// Only the rim's share and the spokes are given for the wheel; its radius and width are the
// defaults.
const CarLines kTaxi{.stations = {{-2.35f, 0.82f, 0.88f},
                                  {-2.2f, 0.92f, 0.95f},
                                  {-1.4f, 0.93f, 0.97f},
                                  {0.92f, 0.93f, 0.96f},
                                  {2.14f, 0.92f, 0.88f},
                                  {2.32f, 0.8f, 0.77f}},
                     .pillars = {{-1.42f, -1.02f}, {-0.2f, -0.22f}, {0.92f, 0.44f}},
                     .roof = 1.47f,
                     .roofHalfWidth = 0.7f,
                     .sill = 0.2f,
                     .backAxle = -1.38f,
                     .frontAxle = 1.44f,
                     .wheel = {.rimShare = 0.58f, .spokes = 8},
                     .hips = {-0.38f, 0.55f, 0.05f},
                     .upholstery = kBrown,
                     .bumpers = kSilver};

// `ends` multiplies the paint, so the snow-coloured car gets a dark blue nose and tail while the
// cabin's sides keep the plain paint.
const CarLines kPolice{.stations = {{-2.3f, 0.8f, 0.94f},
                                    {-2.12f, 0.93f, 1.02f},
                                    {-1.5f, 0.95f, 1.02f},
                                    {0.92f, 0.95f, 0.96f},
                                    {1.6f, 0.95f, 0.93f},
                                    {2.1f, 0.92f, 0.86f},
                                    {2.3f, 0.78f, 0.75f}},
                       .pillars = {{-1.6f, -1}, {-0.25f, -0.3f}, {0.92f, 0.32f}},
                       .roof = 1.43f,
                       .roofHalfWidth = 0.68f,
                       .sill = 0.2f,
                       .backAxle = -1.4f,
                       .frontAxle = 1.44f,
                       .wheel = {.radius = 0.36f, .width = 0.26f, .spokes = 6, .rim = kSteel},
                       .hips = {-0.38f, 0.53f, 0},
                       .ends = kNavy.shaded(0.8f)};

// The first pillar is just 6 cm ahead of the tail, so the load space counts as cabin and is
// hollow. The front arch starts at 1.71 - 0.445 = 1.265, only 1.5 cm ahead of the door.
const CarLines kVan{.stations = {{-2.4f, 0.92f, 1.2f},
                                 {-2.3f, 0.99f, 1.22f},
                                 {1.25f, 0.99f, 1.2f},
                                 {2.16f, 0.96f, 1.04f},
                                 {2.38f, 0.8f, 0.88f}},
                    .pillars = {{-2.34f, -2.26f}, {0.15f, 0.15f}, {1.25f, 0.72f}},
                    .roof = 2.04f,
                    .roofHalfWidth = 0.83f,
                    .sill = 0.26f,
                    .backAxle = -1.42f,
                    .frontAxle = 1.71f,
                    .wheel = {.radius = 0.37f, .rimShare = 0.58f, .spokes = 8},
                    .hips = {-0.44f, 0.86f, 0.42f},
                    .panelled = true};

// Without a roof, `roof` is the height of the windscreen's upper edge. The cabin begins at -0.8,
// which leaves too little room for a bench.
const CarLines kRoadster{.stations = {{-2.05f, 0.78f, 0.8f},
                                      {-1.88f, 0.93f, 0.88f},
                                      {-1.25f, 0.97f, 0.92f},
                                      {-0.55f, 0.92f, 0.84f},
                                      {0.55f, 0.92f, 0.82f},
                                      {1.3f, 0.95f, 0.85f},
                                      {1.86f, 0.9f, 0.71f},
                                      {2.15f, 0.68f, 0.53f}},
                         .pillars = {{-0.8f, -0.8f}, {-0.55f, -0.55f}, {0.55f, 0.05f}},
                         .roof = 1.22f,
                         .roofHalfWidth = 0.68f,
                         .sill = 0.14f,
                         .backAxle = -1.25f,
                         .frontAxle = 1.3f,
                         .wheel = {.radius = 0.34f, .width = 0.3f, .rimShare = 0.74f},
                         .hips = {-0.38f, 0.44f, -0.36f},
                         .upholstery = kWood,
                         .openTop = true};

void addAerial(CarBody& car, float z) {
    // Starts 1 cm below the top of the roof, so that its foot is sunk in, and leans back by 16 cm.
    car.part().trim.color(kInk).cone({0, car.roofTop() - 0.01f, z}, {0, car.roofTop() + 0.22f, z - 0.16f}, 0.014f,
                                     0.005f, 3);
}

void dressSedan(Design&, CarBody& car) {
    // Ends 2 cm short of the door's front edge at 0.9. It is cut at the door's back edge, so its
    // front piece swings with the door.
    car.addFlankPatch({{-0.85f, 0.46f}, {0.88f, 0.5f}}, kSilver, 0.008f);
    // The top of the roof is level only from z -0.8 to 0.12, inside its sloping rim, and the pane
    // has to stay within that.
    car.part().trim.color(kDarkGlass).tile({0, car.roofTop() + 0.004f, -0.15f}, {0.75f, 0.42f});
    addAerial(car, -0.78f);
}

void dressHatchback(Design&, CarBody& car) {
    car.addRacingStripes(kSnow);
    car.atEveryDistance([&](Part& part) {
        // A cap over the whole roof. It is 2 cm wider on each side, 3 cm longer at each end, and
        // 7.5 cm high against the roof's own 6, so none of the painted roof shows through.
        part.trim.color(kSnow).taper({0, kHatchback.roof, -0.59f}, {1.36f, 1.48f}, {1.1f, 1.1f}, 0.075f);
    });
    car.part().trim.color(kSnow).extrudeX({0, 1.47f, -1.3f}, {{0.1f, 0.04f}, {-0.24f, 0.03f}, {-0.05f, -0.04f}}, 1.26f);
    addAerial(car, -1);
}

void dressOffRoader(Design&, CarBody& car) {
    MeshBuilder& b = car.part().trim;
    const float rack = car.roofTop() + 0.08f;
    b.color(kCharcoal).mirrored([&] {
        // The rails turn down by 10 cm at both ends. As the rack is 8 cm above the roof, they end
        // 2 cm below its top and look fixed to it.
        b.tube({{0.62f, rack - 0.1f, -1.75f}, {0.62f, rack, -1.6f}, {0.62f, rack, 0.1f}, {0.62f, rack - 0.1f, 0.25f}},
               0.028f, 4);
        b.box({0.98f, 0.38f, 0.05f}, {0.18f, 0.05f, 1.5f});
    });
    for (const float z : {-1.4f, -0.75f, -0.1f})
        b.beam({-0.62f, rack, z}, {0.62f, rack, z}, {0.06f, 0.03f}, Caps::None);
    b.color(kSilver).tube({{0.4f, 0.5f, 2.26f}, {0.36f, 0.98f, 2.29f}, {-0.36f, 0.98f, 2.29f}, {-0.4f, 0.5f, 2.26f}},
                          0.035f, 5);
    // Turned so that the wheel's outer face looks back. It is 24 cm wide, so its centre 13 cm
    // behind the tail leaves a gap of 1 cm. The placement lasts to the end of the function, and
    // anything added to `b` after it would be turned as well.
    const auto spare = b.at({0, 1.05f, car.tail() - 0.13f}, {0, 90, 0});
    addCarWheel(b, {0.37f, 0.24f, 0.54f, 6, kSteel}, 1);
}

void dressPickup(Design&, CarBody& car) {
    Part& part = car.part();
    // The floor covers z -2.41 to -0.55, the full length of the bed. The ribs lie 5 mm above it so
    // that they are not lost in the surface.
    part.trim.color(kGunmetal).tile({0, 0.8f, -1.48f}, {1.86f, 1.86f});
    for (int rib = -2; rib <= 2; ++rib) part.trim.color(kCharcoal).tile({rib * 0.24f, 0.805f, -1.48f}, {0.06f, 1.8f});
    // Covers the top of the bed's walls, where addSkin leaves the strip beside the deck open.
    part.mirrored([&] { part.trim.color(kCharcoal).box({0.86f, 1.18f, -1.48f}, {0.13f, 0.04f, 1.86f}); });
    part.trim.color(kSilver).tube(
        {{0.8f, 1.18f, -0.72f}, {0.68f, 1.8f, -0.66f}, {-0.68f, 1.8f, -0.66f}, {-0.8f, 1.18f, -0.72f}}, 0.04f, 5);
    part.trim.color(kWood).box({0.22f, 1.04f, -1.1f}, {0.6f, 0.48f, 0.6f}, 0.025f);
    // Starts ahead of the rear arch, which ends at -1.005, and stops at the door's front edge.
    car.addFlankPatch({{-0.9f, 0.62f}, {0.98f, 0.8f}}, kCream);
}

void dressTaxi(Design&, CarBody& car) {
    constexpr float kCheck = 0.085f;
    for (int i = 0; i < 21; ++i) {
        // Two rows of squares, filled by turns: the first starts at (-0.88, 0.56), the second at
        // (-0.795, 0.645). Eight squares reach -0.2, the back edge of the door, and the last one
        // ends at 0.905, short of its front edge at 0.92.
        const Vec2 corner(-0.88f + i * kCheck, 0.56f + i % 2 * kCheck);
        car.addFlankPatch({corner, corner + kCheck}, kInk);
    }
    const Vec3 sign(0, car.roofTop(), -0.25f);
    car.atEveryDistance([&](Part& part) {
        part.lamps.color(kLampLight).taper(sign, {0.66f, 0.22f}, {0.58f, 0.1f}, 0.2f);
    });
    MeshBuilder& b = car.part().trim;
    for (const float yaw : {0.f, 180.f}) {
        // The sign narrows from 11 to 5 cm on each side over a height of 20 cm, a slope of 16.7
        // degrees. Halfway up its face is 8 cm from the middle, and the letters stand 5 mm in
        // front of it. The placement ends with each turn of the loop, so the second side does not
        // build on the first.
        const auto face = b.at(sign + euler(0, yaw, 0) * Vec3(0, 0.1f, 0.085f), {-16.7f, yaw, 0});
        addLettering(b.color(kInk), "TAXI", 0.13f);
    }
}

void dressPolice(Design& design, CarBody& car) {
    const Vec3 bar(0, car.roofTop() + 0.03f, -0.25f);
    Part& part = car.part();
    part.trim.color(kCharcoal).box(bar - kUp * 0.02f, {1.14f, 0.06f, 0.26f});
    part.trim.color(kSilver).block(bar, {0.2f, 0.1f, 0.22f});
    for (const auto& [name, side, color] :
         {std::tuple("BeaconRed", -1.f, kTailLamp), std::tuple("BeaconBlue", 1.f, Color::hex(0x2a7bff))}) {
        const Vec3 base = bar + kRight * 0.33f * side;
        // A dim housing on the fixed body, 1 cm smaller all round than the bright one. The bright
        // one is a node of its own that covers it, so the dim one is what remains to be seen when
        // that node is not shown.
        part.trim.color(color.shaded(0.5f)).taper(base, {0.44f, 0.22f}, {0.38f, 0.15f}, 0.1f);
        design.parts.add(name, {base, {}}).lamps.color(color).taper({}, {0.46f, 0.24f}, {0.4f, 0.17f}, 0.11f);
        design.parts.far().lamps.color(color).block(base - kUp * 0.03f, {0.5f, 0.14f, 0.24f});
    }
    part.trim.color(kInk).mirrored([&] { part.trim.beam({0.3f, 0.26f, 2.42f}, {0.3f, 0.8f, 2.39f}, {0.05f, 0.12f}); });
    // These reach from side to side by themselves, so they stay outside the mirroring. They keep
    // the dark colour set above.
    for (const float y : {0.5f, 0.74f}) part.trim.beam({-0.3f, y, 2.42f}, {0.3f, y, 2.42f}, Vec2(0.05f), Caps::None);
    car.addFlankPatch({{-0.92f, 0.35f}, {0.9f, 0.46f}}, kBlue);
    // Centred on the door, whose middle is at (-0.25 + 0.92) / 2, about 0.33.
    car.addFlankLettering("POLICE", {0.33f, 0.61f}, 0.19f, kNavy);
    addAerial(car, -0.8f);
}

void dressVan(Design&, CarBody& car) {
    car.addFlankPatch({{-2.25f, 0.93f}, {1.24f, 1.05f}}, kOrange);
    // The lower edge at 0.87 clears the lip of the rear arch, whose top is at 0.37 + 0.485 =
    // 0.855.
    car.addFlankPatch({{-2.25f, 0.87f}, {1.24f, 0.9f}}, kMaroon);
    // Crosses both stripes, so it is lifted 6 mm where they have 4.
    car.addFlankPatch({{-0.9f, 0.38f}, {-0.885f, 1.08f}}, kInk, 0.006f);
    MeshBuilder& b = car.part().trim;
    for (const float z : {-1.8f, -1.2f, -0.6f, 0.f})
        car.part().paint.color(kWhite.shaded(0.88f)).block({0, car.roofTop(), z}, {1.3f, 0.025f, 0.12f});
    for (const float side : {1.f, -1.f}) {
        // The side leans in from 0.92 at the waist to 0.83 at the roof, which is 6.2 degrees. At a
        // height of 1.62 that puts the panel at about 0.876, and the letters stand 6 mm outside
        // it.
        const auto flank = b.at({0.882f * side, 1.62f, -1.08f}, {-6.2f, 90 * side, 0});
        addLettering(b.color(kOrange), "EXPRESS", 0.32f);
    }
    // The line between the back doors comes in two pieces: upright on the tail, then sloping with
    // the rear pane from -2.34 to -2.26.
    b.color(kCharcoal)
        .beam({0, 0.5f, -2.4f}, {0, 1.22f, -2.4f}, Vec2(0.015f))
        .beam({0, 1.22f, -2.34f}, {0, 2.04f, -2.26f}, {0.05f, 0.02f});
}

void dressRoadster(Design&, CarBody& car) {
    car.addRacingStripes(kSnow);
    // Ends at -0.62, behind the door's back edge at -0.55, so it stays whole on the body.
    car.addFlankPatch({{-0.8f, 0.4f}, {-0.62f, 0.64f}}, kInk);
    Part& part = car.part();
    part.mirrored([&] {
        part.trim.color(kSilver).tube(
            {{0.18f, 0.86f, -0.8f}, {0.26f, 1.16f, -0.8f}, {0.5f, 1.16f, -0.8f}, {0.58f, 0.86f, -0.8f}}, 0.028f, 5);
        part.trim.color(kCharcoal).beam({0.5f, 0.9f, -1.78f}, {0.5f, 1.1f, -1.9f}, {0.03f, 0.12f}, Caps::None);
        part.paint.color(kWhite).box({0.84f, 1.12f, -1.92f}, {0.025f, 0.12f, 0.34f});
    });
    car.atEveryDistance([](Part& any) {
        // The blade is 1.68 wide, so it ends in the middle of the upright plates at 0.84. The far
        // model gets the blade without its struts and plates.
        any.trim.color(kCharcoal).extrudeX({0, 1.1f, -1.92f}, {{0.16f, 0}, {0.05f, 0.035f}, {-0.16f, 0.05f}}, 1.68f);
    });
}

struct CarRow {
    const CarLines& lines;
    // One signature for the whole table, though most of these functions need nothing from the
    // design itself.
    void (*dress)(Design&, CarBody&);
    Color paint;
    float mass;  ///< Kilograms.
};

/// By kind.
constexpr std::array<CarRow, 8> kCars{{
    {kSedan, dressSedan, kBlue, 1600},
    {kHatchback, dressHatchback, kLime, 1300},
    {kOffRoader, dressOffRoader, kOrange, 2100},
    {kPickup, dressPickup, kTeal, 2100},
    {kTaxi, dressTaxi, kYellow, 1700},
    {kPolice, dressPolice, kSnow, 1800},
    {kVan, dressVan, kSnow, 2300},
    {kRoadster, dressRoadster, kRed, 1300},
}};

}  // namespace

Design designCar(CarKind kind) {
    // The rows are found by the number of the kind, so they must stand in the order of CarKind. A
    // number past the end makes at() throw.
    const CarRow& row = kCars.at(int(kind));
    // Only the plan, the paint and the mass are set here. The wheel radius, the centre of mass and
    // the hull follow when CarBody is constructed, so a dress function finds them filled in.
    Design design{Assembly(std::string(nameOf(kind))), row.paint, row.mass};
    CarBody car(design, row.lines);
    row.dress(design, car);
    return design;
}

}  // namespace umber::content
