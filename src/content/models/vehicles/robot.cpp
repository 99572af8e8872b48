/*
 * Builds a robot from sixteen rigid pieces that folds into a car and back. One table gives each
 * piece a standing pose, a folded pose and a time window, and both the model and the clips are
 * made from it, joined by the pieces' names. The model is built once in the standing pose; after
 * that an Animator moves the pieces. Its controller goes round a loop of four states, two that
 * hold a form and two that change it, and the form asked for decides only which state comes first.
 */
#include "content/models/vehicles/robot.h"

#include <array>

#include "content/clips/node_clip.h"
#include "content/kit/palette.h"
#include "content/models/vehicles/assembly.h"
#include "content/models/vehicles/fittings.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"

namespace umber::content {

using namespace palette;

namespace {

// Seconds that each change takes. The windows in the table are written against kToCar, so no piece
// may finish later than 2.2; the canopy finishes exactly then.
constexpr float kToCar = 2.2f, kToRobot = 2.7f;
constexpr Color kShade = kWhite.shaded(0.8f);
constexpr Color kVisor = Color::hex(0x6fe3ff);

/// Where a piece is in each form, and when in the fold to a car it moves (the unfolding runs the other way).
struct Piece {
    // Names the node that the clips move, and its beginning picks the model, so a renamed piece
    // may need a new line in modelOf.
    const char* name;
    // Poses are in the robot's own space and not relative to another piece: moving the pelvis does
    // not carry the chest along, so a changed joint means changing every piece beyond it. Angles
    // are in degrees.
    Vec3 standing, standingAngles;
    // The back wheels fold to 360 degrees, which is the same pose as 0, so they stand the same way
    // in both forms.
    Vec3 folded, foldedAngles;
    // Keep 0 <= from < to <= kToCar, or the keys made in changing() fall out of order.
    float from, to;  ///< Seconds into the fold.
};

// The legs fold back into the tail, the arms into the sills, and the chest lies down as the bonnet with the
// head tucked under the canopy that he wears on his back.
constexpr std::array kPieces{
    Piece{"Pelvis", {0, 1.1f, 0}, {}, {0, 0.45f, 0.2f}, {}, 0.5f, 1.8f},
    Piece{"Chest", {0, 1.22f, 0}, {}, {0, 0.6f, 1.5f}, {-90, 0, 0}, 0.9f, 2.1f},
    Piece{"Head", {0, 2.18f, 0}, {}, {0, 0.38f, 0.25f}, {}, 0.6f, 1.5f},
    Piece{"Canopy", {0, 1.78f, -0.27f}, {-90, 0, 0}, {0, 0.74f, 0.05f}, {}, 1.0f, 2.2f},
    Piece{"UpperArmLeft", {-0.86f, 2.05f, 0}, {0, 0, -6}, {-0.78f, 0.5f, 0.8f}, {90, 0, 0}, 0, 1.1f},
    Piece{"UpperArmRight", {0.86f, 2.05f, 0}, {0, 0, 6}, {0.78f, 0.5f, 0.8f}, {90, 0, 0}, 0, 1.1f},
    Piece{"ForearmLeft", {-0.92f, 1.44f, 0.02f}, {-10, 0, 0}, {-0.78f, 0.5f, 0.15f}, {90, 0, 0}, 0.1f, 1.2f},
    Piece{"ForearmRight", {0.92f, 1.44f, 0.02f}, {-10, 0, 0}, {0.78f, 0.5f, 0.15f}, {90, 0, 0}, 0.1f, 1.2f},
    Piece{"ThighLeft", {-0.28f, 1.02f, 0}, {}, {-0.4f, 0.55f, 0.1f}, {90, 0, 0}, 0.4f, 1.5f},
    Piece{"ThighRight", {0.28f, 1.02f, 0}, {}, {0.4f, 0.55f, 0.1f}, {90, 0, 0}, 0.4f, 1.5f},
    Piece{"ShinLeft", {-0.28f, 0.5f, 0}, {}, {-0.4f, 0.55f, -0.44f}, {90, 0, 0}, 0.4f, 1.6f},
    Piece{"ShinRight", {0.28f, 0.5f, 0}, {}, {0.4f, 0.55f, -0.44f}, {90, 0, 0}, 0.4f, 1.6f},
    Piece{"WheelFrontLeft", {-1.06f, 2.02f, -0.04f}, {}, {-0.84f, 0.34f, 1.12f}, {0, 0, 0}, 0.3f, 1.5f},
    Piece{"WheelFrontRight", {1.06f, 2.02f, -0.04f}, {}, {0.84f, 0.34f, 1.12f}, {0, 0, 0}, 0.3f, 1.5f},
    Piece{"WheelBackLeft", {-0.54f, 0.34f, -0.04f}, {}, {-0.84f, 0.34f, -0.72f}, {360, 0, 0}, 0.6f, 1.8f},
    Piece{"WheelBackRight", {0.54f, 0.34f, -0.04f}, {}, {0.84f, 0.34f, -0.72f}, {360, 0, 0}, 0.6f, 1.8f},
};

void modelPelvis(Part& part) {
    part.paint.color(kShade).box({}, {0.78f, 0.3f, 0.44f}, 0.05f);
    part.trim.color(kGunmetal).box({0, 0.13f, 0}, {0.82f, 0.08f, 0.47f});
    part.trim.color(kSilver).box({0, 0.13f, 0.24f}, {0.2f, 0.1f, 0.03f});
}

/// Its front is the bonnet and its belly the nose of the car, which carries the headlamps.
void modelChest(Part& part) {
    // The origin is the waist. The fold turns the chest by -90 about X, which points its front up
    // and its underside forward.
    part.paint.color(kWhite).taper({}, {0.86f, 0.42f}, {1.42f, 0.56f}, 0.96f);
    part.paint.color(kShade).box({0, 0.86f, 0}, {1.1f, 0.16f, 0.5f}, 0.04f);
    MeshBuilder& trim = part.trim;
    trim.color(kInk).box({0, 0.52f, 0.265f}, {0.16f, 0.74f, 0.03f});
    trim.color(kCharcoal).box({0, 0.18f, 0.235f}, {0.52f, 0.16f, 0.04f});
    for (int slat = 0; slat < 3; ++slat) trim.color(kGunmetal).box({0, 0.13f + slat * 0.05f, 0.26f}, {0.46f, 0.02f, 0.02f});
    part.glass.color(kVisor.shaded(0.6f)).box({0, 0.68f, 0.27f}, {0.92f, 0.2f, 0.03f});
    part.mirrored([&] {
        // The lamps sit on the underside, hidden while he stands. Folded, (0.3, -0.01, 0.1) turns
        // to (0.3, 0.1, 0.01) and lands at (0.3, 0.7, 1.51), the very front of the car.
        part.lamps.color(kHeadlamp).box({0.3f, -0.01f, 0.1f}, {0.18f, 0.03f, 0.12f});
        part.trim.color(kSilver).sphere({0.6f, 0.84f, 0}, 0.13f, 8);
    });
}

void modelHead(Part& part) {
    // The head is not turned in the fold, so its height counts: the crest reaches 0.38 + 0.47 =
    // 0.85 in the car, below the canopy's roof at 1.08.
    part.paint.color(kWhite).box({0, 0.2f, 0}, {0.4f, 0.38f, 0.4f}, 0.06f);
    part.paint.color(kShade).box({0, 0.42f, -0.02f}, {0.12f, 0.1f, 0.34f}, 0.03f);
    part.trim.color(kGunmetal).cylinder({0, -0.04f, 0}, {0, 0.04f, 0}, 0.13f, 8);
    part.trim.color(kInk).box({0, 0.22f, 0.2f}, {0.34f, 0.14f, 0.03f});
    part.lamps.color(kVisor).box({0, 0.23f, 0.215f}, {0.28f, 0.06f, 0.02f});
    part.mirrored([&] { part.trim.color(kCharcoal).cylinder({0.21f, 0.2f, 0}, {0.24f, 0.2f, 0}, 0.09f, 8); });
}

void modelCanopy(Part& part) {
    // Modelled the way it sits on the car, with the roof set back by 0.12. On the robot the
    // standing angle of -90 points the roof backwards.
    part.glass.color(kVisor.shaded(0.55f)).taper({}, {1.0f, 1.0f}, {0.76f, 0.5f}, 0.34f, {0, -0.12f});
    part.trim.color(kCharcoal).box({0, 0.02f, 0}, {1.04f, 0.05f, 1.04f});
    part.paint.color(kShade).box({0, 0.36f, -0.12f}, {0.78f, 0.04f, 0.12f});
}

void modelUpperArm(Part& part) {
    part.trim.color(kGunmetal).sphere({}, 0.17f, 8);
    // Limbs hang down from a joint at the origin, and a fold of 90 about X swings them out behind
    // it. The upper arm is 0.66 long, so from z = 0.8 it reaches 0.14, where the forearm begins at
    // 0.15 to carry on the sill. A change of length here needs a matching change in the table.
    part.paint.color(kWhite).box({0, -0.32f, 0}, {0.3f, 0.58f, 0.32f}, 0.04f);
    part.trim.color(kCharcoal).box({0, -0.62f, 0}, {0.2f, 0.08f, 0.2f});
}

void modelForearm(Part& part) {
    part.paint.color(kShade).box({0, -0.26f, 0}, {0.34f, 0.5f, 0.36f}, 0.04f);
    part.trim.color(kInk).box({0, -0.2f, 0.185f}, {0.2f, 0.22f, 0.02f});
    part.trim.color(kGunmetal).box({0, -0.6f, 0.02f}, {0.26f, 0.2f, 0.26f}, 0.04f);
}

void modelThigh(Part& part) {
    part.trim.color(kGunmetal).cylinder({-0.1f, 0, 0}, {0.1f, 0, 0}, 0.14f, 8);
    // Folded, the thigh runs back from z = 0.1 to -0.43, and the shin takes over at -0.44.
    part.paint.color(kWhite).box({0, -0.28f, 0}, {0.34f, 0.5f, 0.4f}, 0.04f);
}

/// The sole is the car's tail, so the tail lamps are under the feet.
void modelShin(Part& part) {
    part.paint.color(kShade).box({0, -0.2f, 0}, {0.4f, 0.4f, 0.46f}, 0.05f);
    part.trim.color(kInk).box({0, -0.16f, 0.24f}, {0.24f, 0.2f, 0.02f});
    // The sole is 0.5 below the knee, and the knee stands at 0.5, so this puts the feet on the
    // ground.
    part.trim.color(kCharcoal).box({0, -0.44f, 0.07f}, {0.42f, 0.12f, 0.6f}, 0.03f);
    part.lamps.color(kTailLamp).box({0, -0.505f, 0.05f}, {0.3f, 0.02f, 0.14f});
}

void modelWheel(Part& part) {
    // The radius equals the height of the folded wheels in the table, 0.34, so they just touch the
    // ground; change the two together.
    part.trim.color(kRubber).smooth().cylinder({-0.13f, 0, 0}, {0.13f, 0, 0}, 0.34f, 14).flat();
    // Both faces get a hub, so one model serves the left and the right wheels.
    part.mirrored([&] {
        part.paint.color(kSilver).cylinder({0.12f, 0, 0}, {0.14f, 0, 0}, 0.22f, 10);
        for (int spoke = 0; spoke < 5; ++spoke) {
            const float angle = radians(spoke * 72.f);
            part.trim.color(kGunmetal).box({0.145f, std::sin(angle) * 0.12f, std::cos(angle) * 0.12f},
                                           {0.02f, 0.06f, 0.06f});
        }
    });
}

Assembly& robotDesign() {
    // Built on the first call and shared by every robot after it, so a change made through the
    // returned reference would reach later robots too.
    static Assembly robot = [] {
        Assembly parts("TransformingRobot");
        using Model = void (*)(Part&);
        const auto modelOf = [](std::string_view name) -> Model {
            if (name == "Pelvis") return modelPelvis;
            if (name == "Chest") return modelChest;
            if (name == "Head") return modelHead;
            if (name == "Canopy") return modelCanopy;
            if (name.starts_with("UpperArm")) return modelUpperArm;
            if (name.starts_with("Forearm")) return modelForearm;
            if (name.starts_with("Thigh")) return modelThigh;
            if (name.starts_with("Shin")) return modelShin;
            // Whatever matches no name above becomes a wheel, including a misspelt piece.
            return modelWheel;
        };
        // The design always stands; a robot that starts as a car gets its folded pose from the
        // controller's first state.
        for (const Piece& piece : kPieces)
            modelOf(piece.name)(parts.add(piece.name, {piece.standing, euler(piece.standingAngles)}));
        return parts;
    }();
    return robot;
}

/// The pieces held in one form.
Clip holding(RobotForm form) {
    const bool folded = form == RobotForm::Folded;
    NodeClip clip(folded ? "Car" : "Robot", 1);
    for (const Piece& piece : kPieces) {
        const Vec3 at = folded ? piece.folded : piece.standing;
        const Vec3 angles = folded ? piece.foldedAngles : piece.standingAngles;
        // Two equal keys hold the pose for the whole second, so the loop has no visible seam.
        clip.move(piece.name, {{0, at}, {1, at}}).turn(piece.name, {{0, angles}, {1, angles}});
    }
    return clip.looped();
}

/// From one form to the other; each piece moves in its own window of the fold, the unfolding in reverse.
Clip changing(RobotForm into) {
    const bool folding = into == RobotForm::Folded;
    const float duration = folding ? kToCar : kToRobot;
    NodeClip clip(folding ? "RobotToCar" : "CarToRobot", duration);
    for (const Piece& piece : kPieces) {
        // Unfolding mirrors each window in time and stretches it by 2.7 / 2.2. The upper arms move
        // from 0 to 1.1 in the fold, so they unfold from (2.2 - 1.1) * 1.227 = 1.35 to 2.7: first
        // in, last out. For the fold itself the scale is 1.
        const float scale = duration / kToCar;
        const float from = folding ? piece.from : (kToCar - piece.to) * scale;
        const float to = folding ? piece.to : (kToCar - piece.from) * scale;
        const Vec3 start = folding ? piece.standing : piece.folded, end = folding ? piece.folded : piece.standing;
        const Vec3 startAngles = folding ? piece.standingAngles : piece.foldedAngles;
        const Vec3 endAngles = folding ? piece.foldedAngles : piece.standingAngles;
        // The outer keys hold the piece still before and after its window. Where a window touches
        // an end of the clip two keys share a time, but they also share a value.
        clip.move(piece.name, {{0, start}, {from, start}, {to, end}, {duration, end}})
            .turn(piece.name, {{0, startAngles}, {from, startAngles}, {to, endAngles}, {duration, endAngles}});
    }
    return clip.once();
}

Controller robotController(RobotForm form) {
    AnimatorGraph graph;
    AnimatorLayer& base = graph.addLayer("Base");
    // The first state is where it starts.
    const auto addRobot = [&] {
        base.add("Robot", holding(RobotForm::Standing)).to("RobotToCar").on("robot to car").fade(0.05f);
    };
    const auto addCar = [&] {
        base.add("Car", holding(RobotForm::Folded)).to("CarToRobot").on("car to robot").fade(0.05f);
    };
    // Both orders add the same states and links, so either robot can change form as often as it is
    // told to.
    if (form == RobotForm::Standing) {
        addRobot();
        addCar();
    } else {
        addCar();
        addRobot();
    }
    // A change leads only to the form it ends in, and there is no link back out of it halfway. Its
    // first and last keys equal the poses held on either side, so the short fades blend between
    // matching poses.
    base.add("RobotToCar", changing(RobotForm::Folded)).to("Car").after(1).fade(0.05f);
    base.add("CarToRobot", changing(RobotForm::Standing)).to("Robot").after(1).fade(0.05f);
    return graph.build();
}

}  // namespace

Object& addTransformingRobot(Object& parent, Color paint, RobotForm form) {
    // Built once for all robots. The order matters, because the comparison below is used as the
    // index: false picks the standing one at 0, true the folded one at 1.
    static const std::array kControllers{robotController(RobotForm::Standing), robotController(RobotForm::Folded)};
    Object& robot = robotDesign().addTo(parent, paint);
    robot.add<Animator>(kControllers[form == RobotForm::Folded]);
    return robot;
}

}  // namespace umber::content
