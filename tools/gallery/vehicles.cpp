#include "content/models/gadgets/gadget_models.h"
#include "content/models/vehicles/vehicle_models.h"
#include "gallery.h"

namespace umber::gallery {
namespace {

using namespace content;

template <class Kind, class Add>
std::vector<Template> templatesOf(std::span<const Kind> kinds, Add add) {
    std::vector<Template> models;
    for (const Kind kind : kinds)
        models.emplace_back(std::string(nameOf(kind)), [=](Object& root) { add(root, kind, std::nullopt); });
    return models;
}

const Subject cars("cars", [](Studio& studio) {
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

}  // namespace
}  // namespace umber::gallery
