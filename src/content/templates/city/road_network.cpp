/*
 * Turns the city plan into the network that traffic drives on: junction objects, a chain of nodes
 * along each street, junction controls and signal posts. Junctions are made first because the end
 * nodes of a street link to them, and streets come before controls and signals, which refer to
 * those end nodes. Junctions and streets keep the plan's indices throughout, so a number from the
 * plan finds its object directly.
 */
#include "content/templates/city/road_network.h"

#include "content/kit/mesh_builder.h"
#include "content/maps/city/city_layout.h"
#include "content/models/props/street_furniture.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/layers.h"
#include "game/vehicles/traffic/road_network.h"

namespace umber::content {
namespace {

constexpr float kNodeSpacing = 20;  ///< Metres between the nodes of a street, at most.
constexpr float kNodeHeight = 1;    ///< Metres above the road, so that the ground is found below.
constexpr float kNodeRadius = 2;    ///< Metres.
constexpr float kGreenTime = 9;     ///< Seconds.

/// Lamps that shine whatever the light, for the signal heads.
void addLamp(Object& post, std::string name, Vec3 at, Color color) {
    static const MaterialPtr lit = makeMaterial({.shading = Shading::Unlit});
    MeshBuilder b;
    b.color(color).sphere(at, props::kSignalLampRadius, 6);
    Object& lamp = post.addChild(std::move(name));
    lamp.add<MeshRenderer>(b.build(), lit);
}

// The two end nodes of a street: first is at its `from` junction, last at its `to` junction.
struct StreetPath {
    Ref<Object> first, last;
};

StreetPath addStreetPath(Object& parent, const Street& street, int index, RoadNetwork& network) {
    Object& path = parent.addChild(fmt::format("Path-{}", index));
    path.add<VehiclePath>();
    const Vec3 along = street.direction();
    // The nodes run from stop line to stop line, leaving the junctions themselves free.
    const float span = distance(street.start, street.end) - 2 * city::kStopLine;
    // Rounded up so that no gap exceeds the spacing: a span of 50 gives 3 gaps, thus 4 nodes about
    // 16.7 apart. At least one gap keeps the division below valid and the first and last nodes
    // distinct.
    const int gaps = std::max(1, int(std::ceil(span / kNodeSpacing)));
    std::vector<Node*> nodes;
    for (int i = 0; i <= gaps; ++i) {
        const Vec3 at = street.start + along * (city::kStopLine + span * float(i) / float(gaps)) + kUp * kNodeHeight;
        Object& node = path.addChild(std::to_string(i + 1), at);
        node.setLayer(layers::kRoadNode);
        node.add<SphereCollider>(kNodeRadius).setTrigger(true);
        auto& component = node.add<Node>();
        component.widthDistance = city::kLaneOffset;
        component.parentPath = path.name();
        nodes.push_back(&component);
        network.nodes.emplace_back(node);
    }
    nodes.front()->mode = "TwoWay";
    // Links the neighbours within the street; the outer links of the two end nodes are left for
    // the junctions.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i > 0) nodes[i]->previousNode = &nodes[i - 1]->object();
        if (i + 1 < nodes.size()) nodes[i]->nextNode = &nodes[i + 1]->object();
    }
    // With these the chain runs from junction to junction. An index outside the plan's junctions
    // throws here.
    nodes.front()->previousNode = network.junctions.at(std::size_t(street.from));
    nodes.back()->nextNode = network.junctions.at(std::size_t(street.to));
    return {&nodes.front()->object(), &nodes.back()->object()};
}

}  // namespace

RoadNetwork addRoadNetwork() {
    const CityLayout& plan = cityLayout();
    RoadNetwork network;
    Object& root = Object::create("RoadNetwork");
    network.root = root;
    Object& crossings = root.addChild("Junctions");
    for (std::size_t i = 0; i < plan.junctions.size(); ++i)
        network.junctions.emplace_back(crossings.addChild(fmt::format("Way-{}", i), plan.junctions[i].center));

    Object& paths = root.addChild("Paths");
    std::vector<StreetPath> streets;
    for (std::size_t i = 0; i < plan.streets.size(); ++i)
        streets.push_back(addStreetPath(paths, plan.streets[i], int(i), network));

    for (std::size_t j = 0; j < plan.junctions.size(); ++j) {
        const Junction& junction = plan.junctions[j];
        auto& control = network.junctions[j]->add<WaysControl>();
        // A control takes four streets at most; further ones at the junction are left out.
        control.ways = std::min<int>(int(junction.streets.size()), 4);
        control.TCActive = junction.hasSignals;
        control.TrafficTime = kGreenTime;
        // Two phases, matching the two masks filled below.
        control.TrafficWays = 2;
        for (int k = 0; k < control.ways; ++k) {
            const int s = junction.streets[std::size_t(k)];
            const Street& street = plan.streets[std::size_t(s)];
            // A street that does not start at this junction is taken to end here, so the node
            // chosen is the one nearest to it.
            control.way[std::size_t(k)] =
                street.from == int(j) ? streets[std::size_t(s)].first : streets[std::size_t(s)].last;
            control.wayMode[std::size_t(k)] = 1;
            // East-west streets have the first green, north-south ones the second.
            const bool eastWest = std::abs(street.direction().x) > 0.5f;
            // Each mask has bit k set for way k. If ways 0 and 2 run east-west and 1 and 3
            // north-south, the masks are 5 and 10.
            control.trafficNumbers[eastWest ? 0 : 1] |= 1 << k;
        }
    }

    Object& lights = root.addChild("TrafficLights");
    constexpr Color kLampColors[] = {{1, 0.12f, 0.08f}, {1, 0.75f, 0.1f}, {0.2f, 1, 0.35f}};
    for (const Signal& signal : plan.signals) {
        Object& post = lights.addChild("Signal", signal.pose.position, signal.pose.rotation);
        auto& light = post.add<TrafficLight>();
        const Street& street = plan.streets.at(std::size_t(signal.street));
        // The light belongs to the street's end node at its own junction, by the same choice as
        // for the ways above.
        light.currentNode = street.from == signal.junction ? streets[std::size_t(signal.street)].first
                                                           : streets[std::size_t(signal.street)].last;
        Object* lamps[3];
        const char* names[] = {"Red", "Yellow", "Green"};
        // Names, colours and lamp positions share one order, red, yellow, green, which the
        // assignments after the loop rely on.
        for (int i = 0; i < 3; ++i) {
            addLamp(post, names[i], props::kSignalLamps[i], kLampColors[i]);
            // addLamp returns nothing, so the new lamp is fetched as the post's last child;
            // nothing may be added to the post in between.
            lamps[i] = &post.child(post.childCount() - 1);
            // All three lamps start dark.
            lamps[i]->hide();
        }
        light.redLight = lamps[0];
        light.yellowLight = lamps[1];
        light.greenLight = lamps[2];
    }
    return network;
}

}  // namespace umber::content
