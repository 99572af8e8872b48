/*
 * Builds the vehicle subjects: cars, bikes, heavy vehicles and gadgets in turnarounds, then
 * contact sheets of vehicles in use and of their distant models. The last two share occupied(),
 * which pairs a name with a function that builds the vehicle, seats a rider and poses doors and
 * wheels. The far sheet builds that same scene and then strips it, so a change to occupied()
 * affects both.
 */
#include "content/clips/riding_clips.h"
#include "content/models/gadgets/gadget_models.h"
#include "content/models/people/cast.h"
#include "content/models/vehicles/vehicle_models.h"
#include "engine/animation/animator.h"
#include "engine/render/detail_group.h"
#include "gallery.h"

namespace umber::gallery {
namespace {

using namespace content;

// add is called through a function pointer, which carries no default arguments, so the third
// argument is spelled out as std::nullopt. kind and add are captured by copy, since the templates
// are built after this loop has ended.
template <class Kind, class Add>
std::vector<Template> templatesOf(std::span<const Kind> kinds, Add add) {
    std::vector<Template> models;
    for (const Kind kind : kinds)
        models.emplace_back(std::string(nameOf(kind)), [=](Object& root) { add(root, kind, std::nullopt); });
    return models;
}

const Subject cars("cars", [](Studio& studio) {
    // The two spans cover the list without a gap or a repeat only while it has eight kinds: of
    // nine, the fifth would be on neither sheet.
    studio.turnarounds("cars_1", templatesOf<CarKind>(std::span(kCarKinds).first(4), addCar), {480, 300});
    studio.turnarounds("cars_2", templatesOf<CarKind>(std::span(kCarKinds).last(4), addCar), {480, 300});
});

const Subject bikes("bikes", [](Studio& studio) {
    studio.turnarounds("bikes", templatesOf<BikeKind>(kBikeKinds, addBike), {480, 300});
});

const Subject heavy("heavy", [](Studio& studio) {
    const std::array models{Template("Tank", [](Object& root) { addCar(root, CarKind::Tank); }),
                            Template("Helicopter", [](Object& root) { addHelicopter(root); }),
                            Template("Aeroplane", [](Object& root) { addAeroplane(root); })};
    studio.turnarounds("heavy", models, {480, 340});
});

const Subject gadgets("gadgets", [](Studio& studio) {
    const std::array models{Template("Parachute", [](Object& root) { addParachute(root); }),
                            Template("Glider", [](Object& root) { addGlider(root); }),
                            Template("Skateboard", [](Object& root) { addSkateboard(root); }),
                            Template("GyroScooter", [](Object& root) { addGyroScooter(root); })};
    studio.turnarounds("gadgets", models);
});

// The child's name is a contract: the far sheet finds the person by "Rider" to hide it.
void seatRider(Object& seat, const Clip& clip) {
    Object& rider = seat.addChild("Rider");
    addPerson(rider, cast::hero(0));
    rider.add<Animator>(controllerPlaying(clip));
}

// Needs a DetailGroup with at least one level. The first level is copied before the list is
// emptied, because its renderers still have to be switched off afterwards.
void showOnlyFarModel(Object& root) {
    DetailGroup& group = *root.getInChildren<DetailGroup>();
    const DetailGroup::Level near = group.levels().front();
    group.setLevels({});
    for (const Ref<Renderer>& renderer : near.renderers) renderer->setEnabled(false);
}

/// Each vehicle as it is used: somebody in the seat, doors open and the steering turned.
std::vector<Template> occupied() {
    std::vector<Template> models;
    // Counts through the enumerators from 0 to Tank, so a kind placed after Tank would be left
    // out.
    for (int index = 0; index <= int(CarKind::Tank); ++index) {
        models.emplace_back(std::string(nameOf(CarKind(index))), [index](Object& root) {
            const CarModel car = addCar(root, CarKind(index));
            seatRider(*car.seat, clips::sitAtWheel(0, index == int(CarKind::Tank) ? kCarSeating : seatingOf(car)));
            for (const Ref<Object>& wheel : {car.frontLeft, car.frontRight}) wheel->setLocalRotation(euler(0, -25, 0));
            // A model may leave a door reference empty, whereas both front wheels must exist.
            for (const Ref<Object>& door : {car.door, car.secondDoor})
                if (door) door->setLocalRotation(euler(0, 60, 0));
        });
    }
    for (const BikeKind kind : kBikeKinds) {
        models.emplace_back(std::string(nameOf(kind)), [kind](Object& root) {
            const BikeModel bike = addBike(root, kind);
            seatRider(*bike.seat, kind == BikeKind::Boat ? clips::sitAtWheel(0, seatingOf(bike))
                                                         : clips::sitAstride(seatingOf(bike)));
        });
    }
    models.emplace_back("Helicopter", [](Object& root) {
        const HelicopterModel helicopter = addHelicopter(root);
        seatRider(*helicopter.seat, clips::sitAtWheel());
        helicopter.door->setLocalRotation(euler(-80, 0, 0));
        helicopter.mainRotor->hide();
    });
    return models;
}

const Subject riders("riders", [](Studio& studio) {
    std::vector<Template> models = occupied();
    // Added here and not in occupied(), which keeps these two off the far sheet.
    models.emplace_back("Parachute", [](Object& root) { seatRider(*addParachute(root).root, clips::parachute()); });
    models.emplace_back("Glider", [](Object& root) { seatRider(*addGlider(root).root, clips::skydive()); });
    studio.contactSheet("riders", models, 4, {.size = {480, 300}, .yaw = 75, .pitch = 10});
});

const Subject farVehicles("far_vehicles", [](Studio& studio) {
    std::vector<Template> models;
    for (const Template& model : occupied()) {
        // model is captured by copy, as the vector it comes from is gone when contactSheet runs.
        models.emplace_back(std::string(model.name()), [model](Object& root) {
            model.build(root);
            root.findDescendant("Rider")->hide();
            showOnlyFarModel(root);
        });
    }
    studio.contactSheet("far_vehicles", models, 5, {.size = {260, 170}});
});

}  // namespace
}  // namespace umber::gallery
