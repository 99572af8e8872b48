/*
 * Defines the "props" subject, which draws scenery props on three contact sheets: street, yard and
 * buildings. A local helper turns a list of Prop values into one Template apiece and passes them
 * to the studio, so a new prop appears once it is added to one of the lists. One scenery material,
 * made at the start, serves the three sheets.
 */
#include "content/kit/palette.h"
#include "content/models/props/buildings.h"
#include "content/models/props/harbour.h"
#include "content/models/props/landmarks.h"
#include "content/models/props/plants.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "gallery.h"

namespace umber::gallery {
namespace {

using namespace content;
using namespace content::palette;
using namespace content::props;

const Subject propsSubject("props", [](Studio& studio) {
    const MaterialPtr material = sceneryMaterial();
    // The build functions hold name, prop and material by reference. The name and the list behind
    // the first two are temporaries of the calling statement, so the models have to be built
    // before contactSheet returns; a studio that kept them for later would read dead objects.
    const auto sheet = [&](const std::string& name, const std::vector<Prop>& props) {
        std::vector<Template> models;
        for (const Prop& prop : props)
            models.emplace_back(name, [&](Object& root) { addProp(root, name, prop, material); });
        studio.contactSheet(name, models, 6, {.size = {300, 260}});
    };
    sheet("props_street",
          {leafyTree(kLeaf, 1), pineTree(1),  palmTree(1),       bush(kLeaf, 1),  hedge(4),          flowers(kPink, 1),
           boulder(1),          streetLamp(), parkLamp(),        bench(),         litterBin(),       hydrant(),
           postBox(),           busShelter(), planter(kYellow),  cafeTable(kRed), sunLounger(kTeal), marketStall(kBlue),
           dumpster(kGreen),    fountain(),   railing(6, kSnow), trafficSignal()});
    sheet("props_yard",
          {container(kRed), crateStack(), barrelRow(kBlue), palletOfSacks(), concreteBarrier(), sandbags(), hayBales(),
           brokenWall(), trafficCone(), mooringPost(), forklift(), ramp({3, 2, 6}), floodlight(9), flagpole(kRed),
           storageTank(kOrange), gantryCrane(kYellow), cargoShip(kNavy, 1), sailingBoat(kRed)});
    sheet("props_buildings",
          {townBuilding({}), tower({25, 25}, 18, Facade::BlueGlass, 1), cottage({{3, 2}, 2, kCream, kTerracotta}),
           shed({12, 10}, 5, kRed, kSlate), transitShed({48, 21}), billboard(Advert::Cola),
           signboard(Sign::Pier, 12, 4), clockTower(), ferrisWheel(), lighthouse(), windmill(), radioMast(),
           controlTower(), lookoutTower(kOlive), pavilion(kTeal), stoneArch(), tent(kOlive), windsock()});
});

}  // namespace
}  // namespace umber::gallery
