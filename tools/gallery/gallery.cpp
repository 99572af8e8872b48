/*
 * Registers the subjects and gives them a studio that turns a running engine into picture files.
 * Subjects on their own go through portrait, which lays a temporary floor under them, and sheets
 * are put together from lists of images. Views of the whole world go through one reused camera and
 * a screenshot. Time advances in whole frames inside runFor, so taking a portrait or a view leaves
 * the world at the moment it was in.
 */
#include "gallery.h"

#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace umber::gallery {
namespace {

constexpr float kFrame = 1 / 60.f;
constexpr Color kFloorColor = Color::hex(0x8d97a3);

/// Unlike the wall clock, this is little disturbed by whatever else the machine is doing.
double processorMs(clockid_t clock) {
    timespec used{};
    clock_gettime(clock, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// Measures the vertices where geometry places them instead of joining the renderers' own boxes, so
// the frame follows the drawn shape. Disabled and empty renderers add nothing.
Bounds boundsOf(Object& subject) {
    Bounds bounds;
    // geometry needs a view, but here just the extent matters, so an arbitrary one will do.
    const View anyView({}, {}, {1, 1});
    for (const Ref<Renderer>& renderer : subject.getAllInChildren<Renderer>()) {
        if (!renderer->isEnabled() || renderer->bounds().empty()) continue;
        const PlacedMesh placed = renderer->geometry(anyView);
        for (const Vec3& vertex : placed.mesh->positions()) bounds.include(Vec3(placed.transform * Vec4(vertex, 1)));
    }
    return bounds;
}

Object& addFloor(Object& subject, const Bounds& standing) {
    Mesh square;
    // Far larger than the subject, to keep the edges out of the picture: a box with a 2 m diagonal
    // gives a reach of 40 m.
    const float reach = 20 * length(standing.size());
    addQuad(square, Vec3(0), kRight * reach, kForward * reach, kFloorColor);
    Object& floor = subject.addChild("Floor");
    // Two millimetres below the lowest point, so that faces lying flat there do not flicker
    // against the floor.
    floor.setPose({standing.center().x, standing.min.y - 0.002f, standing.center().z}, {});
    floor.add<MeshRenderer>(makeMesh(square)).castShadows = false;
    return floor;
}

}  // namespace

Subject::Subject(std::string name, std::function<void(Studio&)> shoot)
    : name(std::move(name)), shoot(std::move(shoot)) {
    // The list keeps this address, so a subject must live as long as the list is used, as one at
    // namespace scope does.
    all().push_back(this);
}

std::vector<const Subject*>& Subject::all() {
    // Subjects in different source files are constructed in no fixed order. A local static exists
    // from the first call, whichever subject makes it.
    static std::vector<const Subject*> subjects;
    return subjects;
}

void Studio::runFor(float seconds) {
    // Rounds to whole frames: 0.36 s is 21.6 frames and runs 22, and less than half a frame runs
    // none.
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) engine_.runFrame(kFrame);
}

void Studio::save(const std::string& name, const Image& image) const {
    const std::filesystem::path file = folder_ / (name + ".png");
    if (!image.savePng(file)) throw std::runtime_error("cannot write " + file.string());
    fmt::print("{}\n", file.string());
}

void Studio::saveSheet(const std::string& name, std::span<const Image> cells, int columns) const {
    constexpr int kGap = 4;
    IVec2 pitch(0);
    for (const Image& cell : cells) pitch = glm::max(pitch, cell.size() + kGap);
    // Rounds up, so 14 cells in 12 columns need (14 + 11) / 12 = 2 rows.
    const int count = int(cells.size()), rows = (count + columns - 1) / columns;
    Image sheet(std::min(count, columns) * pitch.x + kGap, rows * pitch.y + kGap, Color::hex(0x20242c));
    // Rows count from the bottom of the image, so the first cells go into the highest row: of 14
    // cells in 12 columns, cell 0 lands in row 1 and cell 13 in row 0, column 1.
    for (int i = 0; i < count; ++i) sheet.paste(cells[i], IVec2(i % columns, rows - 1 - i / columns) * pitch + kGap);
    save(name, sheet);
}

Image Studio::portrait(Object& subject, PictureOptions options) {
    const Bounds bounds = options.frame.value_or(boundsOf(subject));
    // The same colour as the floor, so that no horizon shows behind the subject.
    options.background = kFloorColor;
    if (bounds.empty()) return takePicture(subject, options);
    options.frame = bounds;
    // The bounds are taken before the floor joins the tree and the floor goes right after the
    // picture. Otherwise its huge quad would be measured as part of the subject, here or in the
    // next portrait.
    Object& floor = addFloor(subject, bounds);
    Image image = takePicture(subject, options);
    destroyNow(floor);
    return image;
}

std::vector<Image> Studio::photograph(const Template& model, std::span<const PictureOptions> angles) {
    Object& subject = instantiate(model);
    runFor(kFrame);
    int triangles = 0;
    for (const Ref<MeshRenderer>& part : subject.getAllInChildren<MeshRenderer>()) {
        triangles += part->mesh ? part->mesh->triangleCount() : 0;
    }
    fmt::print("  {}: {} rigid triangles\n", model.name(), triangles);
    std::vector<Image> cells;
    for (const PictureOptions& angle : angles) cells.push_back(portrait(subject, angle));
    destroyNow(subject);
    return cells;
}

void Studio::contactSheet(const std::string& name, std::span<const Template> models, int columns,
                          const PictureOptions& options) {
    std::vector<Image> cells;
    for (const Template& model : models) cells.push_back(photograph(model, {&options, 1}).front());
    saveSheet(name, cells, columns);
}

void Studio::turnarounds(const std::string& name, std::span<const Template> models, IVec2 cellSize) {
    const std::array<PictureOptions, 4> angles{{
        {.size = cellSize},
        {.size = cellSize, .yaw = 270, .pitch = 4},
        {.size = cellSize, .yaw = 35},
        {.size = cellSize, .yaw = 110, .pitch = 55},
    }};
    std::vector<Image> cells;
    for (const Template& model : models) std::ranges::move(photograph(model, angles), std::back_inserter(cells));
    saveSheet(name, cells, angles.size());
}

std::vector<Image> Studio::strip(Object& subject, int frames, float interval, const PictureOptions& options) {
    std::vector<Image> cells;
    for (int frame = 0; frame < frames; ++frame) {
        // The first picture comes after one frame, the others an interval apart: with 0.1 s they
        // fall on frames 1, 7, 13 and so on.
        runFor(frame == 0 ? kFrame : interval);
        cells.push_back(portrait(subject, options));
    }
    return cells;
}

void Studio::aimCamera(Vec3 eye, Vec3 target, Lens lens) {
    if (!camera_) camera_ = Object::create("GalleryCamera").add<Camera>();
    // Assigns just the Lens part of the camera and leaves its other state alone.
    static_cast<Lens&>(*camera_) = lens;
    camera_->object().setPosition(eye);
    camera_->object().lookAt(target);
}

Image Studio::view(Vec3 eye, Vec3 target, Lens lens) {
    aimCamera(eye, target, lens);
    return graphics().screenshot();
}

void Studio::measuredView(const std::string& name, Vec3 eye, Vec3 target, Lens lens) {
    save(name, view(eye, target, lens));
    measure();
}

void Studio::measure() const {
    constexpr int kPictures = 30;
    using Clock = std::chrono::steady_clock;
    double total = 0, best = kInfinity;
    const double allBefore = processorMs(CLOCK_PROCESS_CPUTIME_ID), mainBefore = processorMs(CLOCK_THREAD_CPUTIME_ID);
    for (int picture = 0; picture < kPictures; ++picture) {
        const Clock::time_point start = Clock::now();
        graphics().draw();
        // Waiting inside the timed span counts the drawing itself and not just the issuing of
        // commands.
        graphics().finish();
        const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += took;
        best = std::min(best, took);
    }
    // The process clock adds up all threads, so this can exceed the elapsed time per picture.
    const double all = (processorMs(CLOCK_PROCESS_CPUTIME_ID) - allBefore) / kPictures;
    const double main = (processorMs(CLOCK_THREAD_CPUTIME_ID) - mainBefore) / kPictures;
    fmt::print(
        "  {} triangles, {} draw calls, mean {:.1f} ms, best {:.1f} ms, processor {:.1f} ms ({:.1f} on the main "
        "thread)\n",
        graphics().counts().triangles, graphics().counts().drawCalls, total / kPictures, best, all, main);
}

}  // namespace umber::gallery
