/*
 * Builds the ring road's traffic as one object tree: lane curves, car templates and the manager
 * that holds them. Each of the four laps is first laid as a chain of Bezier segments, then cut
 * into one lane per piece, and those lanes are filed under roads in the manager's map data. One
 * piece of each lap goes into a shared road, the narrowing, and the remaining pieces get a road of
 * their own. A second pass joins the lanes end to end, which is possible only when all of them
 * have been placed. The game manager comes last, with the lanes object, the car quota and the
 * player.
 */
#include "content/templates/city/ring_traffic.h"

#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/maps/city/city_layout.h"
#include "content/models/vehicles/vehicle_models.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/core/layers.h"
#include "game/vehicles/lanes/lane_bezier.h"
#include "game/vehicles/lanes/lane_car.h"
#include "game/vehicles/lanes/traffic_lane_manager.h"

namespace umber::content {
namespace {

using Manager = TrafficLaneManager;

constexpr CarKind kLaneCarKinds[] = {CarKind::Sedan, CarKind::Hatchback, CarKind::Van,
                                     CarKind::Taxi,  CarKind::Pickup,    CarKind::OffRoader};

/// Orange lamps at the four corners of the car, lit or dark.
Object& addHazardLamps(Object& car, const Bounds& hull, bool lit) {
    // Both materials are made once and shared by all cars. The colour sits in the mesh, so the lit
    // and dark sets differ in vertex colour as well as in shading.
    static const MaterialPtr glow = makeMaterial({.shading = Shading::Unlit});
    static const MaterialPtr dull = makeMaterial({});
    MeshBuilder b;
    b.color(lit ? Color{1, 0.62f, 0.1f} : Color{0.55f, 0.3f, 0.08f});
    // The lamps sit 0.12 inside the sides and 0.01 beyond the ends, so that the bodywork does not
    // swallow them, at 55% of the hull's height: a hull from 0.3 to 1.7 has them at 1.07.
    for (const float x : {hull.min.x + 0.12f, hull.max.x - 0.12f})
        for (const float z : {hull.min.z - 0.01f, hull.max.z + 0.01f})
            b.box({x, hull.min.y + 0.55f * hull.size().y, z}, {0.14f, 0.08f, 0.05f});
    Object& lamps = car.addChild(lit ? "HazardLightsOn" : "HazardLightsOff");
    lamps.add<MeshRenderer>(b.build(), lit ? glow : dull);
    return lamps;
}

Template laneCarTemplate(CarKind kind) {
    return {fmt::format("LaneCar{}", nameOf(kind)), [kind](Object& root) {
                root.setTag("Vehicle");
                root.setLayer(layers::kVehicle);
                const CarModel model = addCar(root, kind);
                auto& body = root.add<RigidBody>(model.mass);
                body.setCenterOfMass(model.centerOfMass);
                // The body is kinematic and without gravity, so forces do not move the car while
                // it stays in that state; mass and centre of mass are set for when it becomes
                // physical.
                body.setKinematic(true);
                body.setUseGravity(false);
                for (const Bounds& box : model.hull) root.add<BoxCollider>(box.size(), box.center());
                auto& horn = root.add<AudioSource>();
                horn.setClip(sound(Sound::Horn));
                horn.spatial = true;
                auto& parts = root.add<VehicleRefData>();
                parts.Wheels = {model.frontRight, model.frontLeft, model.backRight, model.backLeft};
                parts.HornAudio = horn;
                parts.Rigidbody = body;
                parts.CarHandlerScript = root.add<AICarHandler>();
                // The first hull box gives the lamps their places, so a model needs at least one
                // box.
                parts.HazardLightsOff = addHazardLamps(root, model.hull.front(), false);
                Object& on = addHazardLamps(root, model.hull.front(), true);
                // The lit set is put out of sight by distance and stays an active child; it is not
                // hidden.
                on.setLocalPosition({0, -10000, 0});
                parts.HazardLightsOn = on;
            }};
}

Template sparkTemplate() {
    return {"LaneSpark", [](Object& root) { effects::addSparks(root); }};
}

/// A lap as one chain of cubic segments, a segment to a piece. A straight piece has its inner points at its thirds,
/// and a bend the two points that draw the same curve as its single control point.
BezierCurve& addLap(Object& parent, const std::vector<LanePiece>& pieces, int index) {
    auto& lap = parent.addChild(fmt::format("Lap-{}", index)).add<BezierCurve>();
    for (const LanePiece& piece : pieces) {
        const Vec3 c = piece.control.value_or((piece.start + piece.end) / 2.f);
        // Only the first piece adds its start. Later ones begin at the previous end, so the pieces
        // must follow one another without gaps.
        if (lap.Points.empty()) lap.Points.push_back(piece.start);
        lap.Points.push_back(piece.start + (c - piece.start) * (2.f / 3));
        lap.Points.push_back(piece.end + (c - piece.end) * (2.f / 3));
        lap.Points.push_back(piece.end);
    }
    return lap;
}

/// One lane piece, segment `segment` of its lap: its start object holds the curve, with its end and control points
/// as children. Only `cubic` pieces keep both of the segment's inner points; the others bend round the piece's one.
LaneBezierHandler& addLanePiece(Object& parent, const BezierCurve& lap, const LanePiece& piece, int segment, bool cubic,
                                int index) {
    Object& start = parent.addChild(fmt::format("Lane-{}", index), lap.GetPoint(0, segment, true));
    auto& curve = start.add<LaneBezierHandler>();
    curve.EndPoint = start.addChild("End");
    curve.EndPoint->setPosition(lap.GetPoint(1, segment, true));
    // A straight piece gets no Bezier points at all, only its start and end.
    if (piece.control && cubic) {
        for (const int inner : {1, 2}) {
            Object& point = start.addChild(fmt::format("Bezier {}", inner));
            point.setPosition(lap.object().toWorldPoint(lap.GetPointPos(3 * segment + inner)));
            curve.BezierPoints.emplace_back(point);
        }
    } else if (piece.control) {
        Object& point = start.addChild("Bezier 1");
        point.setPosition(*piece.control);
        curve.BezierPoints.emplace_back(point);
    }
    // The caches are filled last, once the end and the inner points stand where they belong.
    curve.UpdateCachedPoints();
    curve.CacheDirections();
    return curve;
}

Vec3 middleOf(const LanePiece& piece) {
    return (piece.start + piece.end) / 2.f;
}

}  // namespace

Object& addRingTraffic(Object& player, int quota) {
    Object& root = Object::create("RingTraffic");
    Object& lanes = root.addChild("Lanes");
    auto& manager = root.add<Manager>();
    manager.DistanceBetweenVehicles = 10;
    manager.TrafficActionWhenHit = Manager::ActionWhenHit::StopBecomePhysical;
    manager.RoadLayer = LayerMask::of({layers::kDefault});
    manager.PlayerLayer = LayerMask::of({layers::kPlayer});
    manager.AILayer = LayerMask::of({layers::kVehicle});
    manager.HitParticle = sparkTemplate();
    manager.HitSource = root.add<AudioSource>();
    manager.HitSource->spatial = true;
    manager.BigHitSound = sound(Sound::BigCrash);
    manager.SmallHitSound = sound(Sound::SmallCrash);
    for (const CarKind kind : kLaneCarKinds) manager.CarTemplates.push_back(laneCarTemplate(kind));

    // Four laps: two lanes each way. One stretch is a narrowing where the inner lanes take turns.
    struct Lap {
        std::vector<LanePiece> pieces;
        bool inner;
    };
    // The second argument sets the direction of travel, and the first of the two offsets belongs
    // to the inner lanes.
    const std::vector<Lap> laps{{ringLane(city::kRingLaneOffsets[0], true), true},
                                {ringLane(city::kRingLaneOffsets[1], true), false},
                                {ringLane(city::kRingLaneOffsets[0], false), true},
                                {ringLane(city::kRingLaneOffsets[1], false), false}};
    // An index into the first lap, which therefore needs at least two pieces.
    const std::size_t narrowIndex = 1;  // A straight on the first side.
    const Vec3 narrowAt = middleOf(laps[0].pieces[narrowIndex]);

    Manager::MapTrafficData map;
    Manager::Road narrowing;
    narrowing.IntersectionID = 0;
    const int narrowingRoad = 0;
    // Pushed before any other road, so that its index is 0, as narrowingRoad says. Its lanes are
    // added lap by lap below.
    map.RoadData.push_back(narrowing);
    struct Placed {
        int road, lane;
    };
    // Remembers where each piece ended up: placed[l][i] is the road and lane of piece i of lap l.
    std::vector<std::vector<Placed>> placed(laps.size());
    int pieceIndex = 0;
    bool cubicLaid = false;
    for (std::size_t l = 0; l < laps.size(); ++l) {
        const Lap& lap = laps[l];
        const BezierCurve& curve = addLap(lanes, lap.pieces, int(l));
        // The other laps have their own offsets and directions, so the same index need not be the
        // same place. The piece whose middle is closest to the narrowing is taken, the first one
        // if two are equally close.
        std::size_t nearest = 0;
        for (std::size_t i = 0; i < lap.pieces.size(); ++i)
            if (distance(middleOf(lap.pieces[i]), narrowAt) < distance(middleOf(lap.pieces[nearest]), narrowAt))
                nearest = i;
        for (std::size_t i = 0; i < lap.pieces.size(); ++i) {
            // Only the first bend met over all the laps is laid as a cubic; the flag is declared
            // outside the loop so that it carries over from lap to lap.
            const bool cubic = !cubicLaid && lap.pieces[i].control.has_value();
            cubicLaid = cubicLaid || cubic;
            Manager::Lane lane;
            lane.Bezier = addLanePiece(lanes, curve, lap.pieces[i], int(i), cubic, pieceIndex++);
            if (i == nearest) {
                // This reference holds because RoadData does not grow in this branch; a push_back
                // there could move the roads.
                Manager::Road& road = map.RoadData[narrowingRoad];
                lane.RoadID = narrowingRoad;
                // Inner lanes wait for the narrowing to clear, and outer lanes are marked as ones
                // that nobody has to wait for.
                lane.WaitForClearIntersection = lap.inner;
                lane.DontWaitForThisLane = !lap.inner;
                // The lane count before the push is the new lane's index, so laps 0 to 3 get lanes
                // 0 to 3 here.
                placed[l].push_back({narrowingRoad, int(road.Lanes.size())});
                road.Lanes.push_back(lane);
            } else {
                // The index that the road gets when it is pushed below. In the first lap, piece 0
                // becomes road 1, piece 1 joins road 0 and piece 2 becomes road 2.
                lane.RoadID = int(map.RoadData.size());
                placed[l].push_back({lane.RoadID, 0});
                Manager::Road road;
                road.Lanes.push_back(lane);
                map.RoadData.push_back(road);
            }
        }
    }
    for (std::size_t l = 0; l < laps.size(); ++l)
        for (std::size_t i = 0; i < placed[l].size(); ++i) {
            // The remainder closes the lap: the last piece leads back to the first.
            const Placed here = placed[l][i], next = placed[l][(i + 1) % placed[l].size()];
            Manager::Lane& lane = map.RoadData[std::size_t(here.road)].Lanes[std::size_t(here.lane)];
            // The one successor is on the same lap, so these joints never lead from one lap to
            // another.
            lane.JointLanes = {{next.road, next.lane}};
            lane.JointLaneCount = 1;
        }
    // The counts repeat the sizes of the lists, so they are taken after the last lane is in and
    // before the map is moved away.
    for (Manager::Road& road : map.RoadData) road.LaneCount = int(road.Lanes.size());
    map.RoadCount = int(map.RoadData.size());
    manager.TrafficData.push_back(std::move(map));

    auto& game = root.add<GameManager>();
    game.Maps = {{.Object = lanes, .TotalTrafficVehicles = quota}};
    game.SelectedMapId = 0;
    game.PlayerTransform = player;
    return root;
}

}  // namespace umber::content
