/*
 * Photographs people and animals: the cast, outfits, clips, weapon holds and riders. Single
 * figures come from spawn, get an animator where a clip is to be shown, and are destroyed after
 * their pictures. Their frames are fixed boxes and not measured ones, so sizes can be compared
 * from cell to cell. Strips collects rows of clip pictures and writes nothing until save is
 * called. Outfits, riders and the animal turnarounds are templates that the studio instantiates
 * itself.
 */
#include <fmt/core.h>

#include "content/clips/animal_clips.h"
#include "content/clips/dance_clips.h"
#include "content/clips/fight_clips.h"
#include "content/clips/gun_clips.h"
#include "content/clips/locomotion.h"
#include "content/clips/movement_clips.h"
#include "content/clips/riding_clips.h"
#include "content/models/gadgets/gadget_models.h"
#include "content/models/people/cast.h"
#include "engine/animation/animator.h"
#include "gallery.h"

namespace umber::gallery {
namespace {

using namespace content;

constexpr int kStripFrames = 10;
constexpr Bounds kStanding{{-0.35f, 0, -0.25f}, {0.35f, 1.87f, 0.25f}};
// Roomier than kStanding and deeper in front than behind, to leave space for strides and
// outstretched limbs.
constexpr Bounds kMoving{{-0.5f, 0, -0.6f}, {0.5f, 1.95f, 0.85f}};

Object& spawn(const PersonModel& model, std::optional<Hold> hold = {}) {
    // The lambda refers to the arguments of spawn, so the template must be used up within this
    // statement and never stored.
    return instantiate(Template("Person", [&](Object& root) {
        const Person person = addPerson(root, model);
        if (hold) addWeapon(addHandSocket(person, kRightSide, "Socket"), usualWeapon(*hold));
    }));
}

std::vector<PersonModel> everybody() {
    std::vector<PersonModel> models;
    const auto addAll = [&](auto modelOf, int count) {
        for (int i = 0; i < count; ++i) models.push_back(modelOf(i));
    };
    // Quotient and remainder walk through all skins of one hero before the next: with 3 skins
    // each, i = 7 would be hero 2 in skin 1.
    addAll([](int i) { return cast::heroIn(i / cast::kSkinsPerHero, i % cast::kSkinsPerHero); },
           cast::kHeroCount * cast::kSkinsPerHero);
    addAll([](int i) { return cast::soldier(cast::Squad(i)); }, 2);
    addAll(cast::pedestrian, cast::kPedestrianCount);
    addAll(cast::police, cast::kPoliceCount);
    addAll(cast::gangster, cast::kGangsterCount);
    addAll(cast::zombie, cast::kZombieCount);
    return models;
}

Image portrait(Studio& studio, const PersonModel& model, const PictureOptions& options) {
    Object& figure = spawn(model);
    Image image = studio.portrait(figure, options);
    destroyNow(figure);
    return image;
}

/// A sheet with a row for each clip.
class Strips {
public:
    Strips(Studio& studio, std::string name) : studio_(studio), name_(std::move(name)) {}

    /// The figure is used up.
    void add(Object& figure, const Clip& clip, float yaw = 250, Bounds frame = kMoving) {
        auto& animator = figure.add<Animator>(controllerPlaying(clip));
        for (int i = 0; i < kStripFrames; ++i) {
            // Each call advances by one step, and portrait runs no frames in between. A loop is
            // divided by 10, as an eleventh picture would repeat the first; any other clip is
            // divided by 9 so that the last picture shows its end. A 1.8 s clip that does not loop
            // steps by 0.2 s and ends exactly at 1.8 s.
            animator.evaluate(i == 0 ? 0 : clip->duration / (kStripFrames - !clip->loops));
            cells_.push_back(
                studio_.portrait(figure, {.size = {190, 220}, .yaw = yaw, .pitch = 6, .margin = 0, .frame = frame}));
        }
        destroyNow(figure);
    }
    // As many columns as add takes pictures, which is what gives each clip its own row.
    void save() { studio_.saveSheet(name_, cells_, kStripFrames); }

private:
    Studio& studio_;
    std::string name_;
    std::vector<Image> cells_;
};

void saveStrips(Studio& studio, std::string name, const PersonModel& model, const std::vector<Clip>& clips,
                float yaw = 250) {
    Strips strips(studio, std::move(name));
    // Each clip needs a new figure, because add destroys the one it gets.
    for (const Clip& clip : clips) strips.add(spawn(model), clip, yaw);
    strips.save();
}

const Subject people("people", [](Studio& studio) {
    std::vector<Image> figures, faces, levels;
    for (const PersonModel& model : everybody()) {
        fmt::print("  {} / {} / {} triangles\n", model.meshes[0]->triangleCount(), model.meshes[1]->triangleCount(),
                   model.meshes[2]->triangleCount());
        figures.push_back(
            portrait(studio, model, {.size = {200, 420}, .yaw = 200, .pitch = 6, .margin = 0, .frame = kStanding}));
        faces.push_back(portrait(studio, model,
                                 {.size = {270, 290},
                                  .yaw = 205,
                                  .pitch = 3,
                                  .margin = 0,
                                  .frame = Bounds::around({0, 1.64f, 0}, {0.24f, 0.44f, 0.24f})}));
        for (const int level : {1, 2}) {
            PersonModel coarser = model;
            // Puts the coarser mesh in the first slot of a copy, so that it is drawn at portrait
            // distance, where the finest would otherwise show.
            coarser.meshes[0] = model.meshes[level];
            levels.push_back(
                portrait(studio, coarser, {.size = {130, 260}, .pitch = 6, .margin = 0, .frame = kStanding}));
        }
    }
    studio.saveSheet("people", figures, 10);
    studio.saveSheet("people-faces", faces, 7);
    // Two cells for each person, so 14 columns put seven people in a row, as on the sheet of
    // faces.
    studio.saveSheet("people-levels", levels, 14);
});

const Subject outfits("outfits", [](Studio& studio) {
    const std::array<Look, 3> looks{{
        {.hat = Hat::Cap, .top = Top::Hoodie, .extras = {.sunglasses = true}},
        {.hat = Hat::Brimmed,
         .top = Top::Suit,
         .bottom = Bottom::Cargo,
         .shoes = Shoes::Boots,
         .dyes = {.top = palette::kMaroon, .legs = palette::kOlive}},
        {.hat = Hat::Beanie,
         .top = Top::Jacket,
         .bottom = Bottom::Shorts,
         .extras = {.mask = true},
         .dyes = {.top = palette::kGreen}},
    }};
    std::vector<Template> mixes;
    for (std::size_t first = 0; first < looks.size(); ++first) {
        // The looks are held by reference and must outlive the templates, while the index is
        // copied because it changes with the loop.
        mixes.emplace_back("Outfit", [&looks, first](Object& root) {
            const Person person = addSkeleton(root);
            // Pieces up to Top come from one look and the later ones from the next, so each top
            // meets another look's lower half. For first = 2 the later pieces come from look (2 +
            // 1) % 3 = 0. This depends on the order of the Piece values.
            for (const Piece piece : kAllPieces)
                addPiece(person, looks[(first + (piece > Piece::Top)) % looks.size()], piece, "Piece");
        });
    }
    studio.turnarounds("outfits", mixes, {300, 420});
});

const Subject heroes("heroes", [](Studio& studio) {
    std::vector<Image> cells;
    for (const float yaw : {200.f, 15.f}) {
        for (int i = 0; i < cast::kHeroCount; ++i) {
            Object& figure = spawn(cast::hero(i));
            // The yaw of 200 gets the proud pose and the yaw of 15 the plain one. evaluate(0)
            // applies the first pose at once, since no frame runs before the portrait.
            figure.add<Animator>(controllerPlaying(yaw > 90 ? clips::idleProud() : clips::idle())).evaluate(0);
            cells.push_back(
                studio.portrait(figure, {.size = {340, 860}, .yaw = yaw, .pitch = 6, .margin = 0, .frame = kStanding}));
            destroyNow(figure);
        }
    }
    // As many columns as cells puts everything in a single row.
    studio.saveSheet("heroes", cells, int(cells.size()));
});

const Subject movement("clips", [](Studio& studio) {
    using namespace clips;
    const PersonModel& model = cast::hero(0);
    saveStrips(studio, "clips-gaits", model, {walk(), run(), sprint(), crouchWalk(), run(180), run(90)}, 265);
    saveStrips(studio, "clips-moves", model, {jump(kLeftSide), fall(), land(), turn(kRightSide), crouch(), pickUp()});
    saveStrips(studio, "clips-fight", model,
               {guard(), punch(), frontKick(), roundKick(), hitFromFront(), hitFromBehind()});
    saveStrips(studio, "clips-dances", cast::hero(1), {dance(0), dance(1), dance(2), dance(3), run(-45), idle()}, 195);
    saveStrips(studio, "clips-zombie", cast::zombie(0), {zombieIdle(), zombieWalk(), zombieChase(), zombieAttack()});

    Strips strips(studio, "clips-riding");
    // The fall reaches 1.6 m behind the starting point, well outside kMoving, so this clip brings
    // its own frame.
    strips.add(spawn(model), death(), 250, {{-0.5f, 0, -1.6f}, {0.5f, 1.8f, 0.4f}});
    for (const Clip& clip : {sitAtWheel(), sitAstride()}) strips.add(spawn(model), clip, 240);
    for (const Clip& clip : {skydive(), skydive(1, 1), parachute(0.5f)}) strips.add(spawn(model), clip, 220);
    strips.save();
});

const Subject holds("holds", [](Studio& studio) {
    using namespace clips;
    std::vector<Image> cells;
    Strips reloads(studio, "holds-reloads");
    for (const Hold hold : kHolds) {
        // Six shots for each hold match the six columns of the sheet, so a hold fills one row.
        // Adding a shot means changing the column count as well.
        const std::pair<Clip, float> shots[] = {{aim(hold), 265},      {aim(hold), 135},     {aim(hold), 345},
                                                {aim(hold, -45), 265}, {aim(hold, 45), 265}, {carry(hold), 200}};
        for (const auto& [clip, yaw] : shots) {
            Object& figure = spawn(cast::hero(0), hold);
            figure.add<Animator>(controllerPlaying(clip)).evaluate(0);
            cells.push_back(
                studio.portrait(figure, {.size = {320, 360}, .yaw = yaw, .pitch = 8, .margin = 0, .frame = kMoving}));
            destroyNow(figure);
        }
        // The reload rows are gathered in the same loop but go to a sheet of their own, followed
        // by two more rifle clips.
        reloads.add(spawn(cast::hero(0), hold), reload(hold), 160);
    }
    for (const Clip& clip : {draw(Hold::Rifle), fire(Hold::Rifle)})
        reloads.add(spawn(cast::hero(0), Hold::Rifle), clip);
    studio.saveSheet("holds", cells, 6);
    reloads.save();
});

const Subject riders("riders", [](Studio& studio) {
    std::vector<Template> models;
    for (const CarKind kind : {CarKind::Roadster, CarKind::Sedan}) {
        // The kind is copied, since the template is built later, in contactSheet, when the loop
        // variable is gone.
        models.emplace_back("Driver", [kind](Object& root) {
            setStance(addPerson(*addCar(root, kind).seat, cast::hero(0)), atWheel());
        });
    }
    for (const BikeKind kind : kBikeKinds) {
        models.emplace_back("Rider", [kind](Object& root) {
            const BikeModel bike = addBike(root, kind);
            // Boats are steered from a wheel and the other kinds are straddled. The expression
            // picks one of two functions and calls it with the seating of this model, so both need
            // the same signature.
            setStance(addPerson(*bike.seat, cast::hero(1)),
                      (kind == BikeKind::Boat ? atWheel : astride)(seatingOf(bike)));
        });
    }
    models.emplace_back("Horseman", [](Object& root) {
        // The rider is attached to the object named Saddle inside the horse, so renaming that
        // object breaks this picture.
        setStance(addPerson(*addAnimal(root, Animal::Horse).findDescendant("Saddle"), cast::hero(2)),
                  astride(kHorseSeating));
    });
    models.emplace_back("Parachutist", [](Object& root) {
        addParachute(root);
        addPerson(root, cast::hero(0));
        // There is no evaluate call here, as the studio runs a frame after instantiating a
        // template and before its first portrait.
        root.add<Animator>(controllerPlaying(clips::parachute()));
    });
    studio.contactSheet("riders", models, 4, {.size = {480, 440}, .yaw = 120, .pitch = 12});
});

const Subject animals("animals", [](Studio& studio) {
    Strips strips(studio, "animals-paces");
    std::vector<Template> models;
    for (const Animal animal : {Animal::Dog, Animal::Horse}) {
        models.emplace_back("Animal", [animal](Object& root) { addAnimal(root, animal); });
        // Scales one frame to both animals: its height of 2 becomes 0.96 m for the dog and 2.2 m
        // for the horse.
        const float size = animal == Animal::Dog ? 0.48f : 1.1f;
        for (const auto pace : {clips::Pace::Idle, clips::Pace::Walk, clips::Pace::Run}) {
            // back() is the template added just above, and each pace needs a new animal because
            // add destroys it.
            strips.add(instantiate(models.back()), clips::animal(animal, pace), 265,
                       {Vec3(-0.3f, 0, -1.3f) * size, Vec3(0.3f, 2, 1.4f) * size});
        }
    }
    strips.save();
    studio.turnarounds("animals", models);
});

}  // namespace
}  // namespace umber::gallery
