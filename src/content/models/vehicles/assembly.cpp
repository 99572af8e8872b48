/*
 * Gathers modelled parts as a list of nodes, bakes them into meshes and places copies in a scene.
 * The constructor enters the body and the far model first, and a part can be added only after its
 * parent, so addTo can build the objects in one pass. The first addTo bakes the meshes through
 * finish(); later copies share them and can have another paint. A DetailGroup in each copy swaps
 * the near parts for the far model as the machine gets small in the picture.
 */
#include "content/models/vehicles/assembly.h"

#include <stdexcept>

#include "content/kit/palette.h"
#include "engine/render/detail_group.h"

namespace umber::content {
namespace {

/// Shares of the picture's height under which a machine is drawn coarsely, and not at all.
constexpr float kCoarseBelow = 0.15f, kHiddenBelow = 0.012f;
/// Metres. A shorter machine keeps its detail as far away as one of this length does.
constexpr float kCarLength = 4.5f;

// The values index both the materials below and the builders in finish(), so the three orders have
// to agree.
enum Finish { kPaint, kTrim, kGlass, kLamps };

const MaterialPtr& materialOf(int finish) {
    static const std::array materials{
        makeMaterial({.gloss = 0.4f}),
        makeMaterial({.gloss = 0.12f}),
        makeMaterial({.color = palette::kGlass.shaded(0.7f).withAlpha(0.6f),
                      .blend = Blend::Alpha,
                      .gloss = 1,
                      .doubleSided = true}),
        makeMaterial({.shading = Shading::Unlit}),
    };
    return materials.at(finish);
}

}  // namespace

void Part::mirrored(const std::function<void()>& model) {
    for (const float side : {1.f, -1.f}) {
        const Vec3 scale(side, 1, 1);
        // The scopes flip all four builders while model() runs and end with each pass, so the
        // second flip doesn't add to the first.
        const std::array scopes{paint.at({}, {}, scale), trim.at({}, {}, scale), glass.at({}, {}, scale),
                                lamps.at({}, {}, scale)};
        model();
    }
}

Assembly::Assembly(std::string name) : name_(std::move(name)) {
    nodes_.push_back({std::string(kBody)});
    nodes_.push_back({"Far"});
}

Part& Assembly::add(std::string name, const Pose& pivot, std::string_view parent) {
    // With duplicate names the first node found becomes the parent.
    const auto holder = std::ranges::find(nodes_, parent, &Node::name);
    if (holder == nodes_.end()) throw std::invalid_argument("add " + std::string(parent) + " before " + name);
    return nodes_.emplace_back(Node{std::move(name), pivot, std::size_t(holder - nodes_.begin())}).part;
}

Part& Assembly::addInPlace(std::string name, const Pose& pivot, std::string_view parent) {
    Part& part = add(std::move(name), pivot, parent);
    nodes_.back().inPlace = true;
    return part;
}

void Assembly::mark(std::string name, Vec3 position, Vec3 angles, std::string_view parent) {
    add(std::move(name), {position, euler(angles)}, parent);
}

void Assembly::finish() {
    for (Node& node : nodes_) {
        const std::array builders{&node.part.paint, &node.part.trim, &node.part.glass, &node.part.lamps};
        // A part modelled in place is moved so that its pivot becomes its origin; other parts are
        // modelled round their pivot already.
        const Mat4 toNode = node.inPlace ? inverse(composeMatrix(node.pose.position, node.pose.rotation)) : Mat4(1);
        for (std::size_t finish = 0; finish < builders.size(); ++finish) {
            // The mesh stays null for an unused finish, and addTo skips it.
            if (builders[finish]->triangleCount() == 0) continue;
            Mesh mesh;
            mesh.append(*builders[finish]->build(), toNode);
            node.meshes[finish] = makeMesh(std::move(mesh));
        }
    }
    finished_ = true;
}

Object& Assembly::addTo(Object& parent, Color paint) {
    if (!finished_) finish();
    Object& root = parent.addChild(name_);
    std::vector<Object*> objects;
    DetailGroup::Level near{kCoarseBelow}, coarse{kHiddenBelow};
    for (const Node& node : nodes_) {
        // Poses are stored in the machine's coordinates and turned into the parent's here.
        const Pose& base = nodes_[node.parent].pose;
        Object& holder = objects.empty() ? root : *objects[node.parent];
        Object& object =
            *objects.emplace_back(&holder.addChild(node.name, base.inverseTransformPoint(node.pose.position),
                                                   glm::conjugate(base.rotation) * node.pose.rotation));
        for (const int finish : {kPaint, kTrim, kGlass, kLamps}) {
            if (!node.meshes[finish]) continue;
            auto& renderer = object.add<MeshRenderer>(node.meshes[finish], materialOf(finish));
            renderer.tint = finish == kPaint ? paint : kWhite;
            renderer.castShadows = finish != kLamps;
            (&node.part == &far() ? coarse : near).renderers.emplace_back(renderer);
        }
    }
    // A machine without a far model keeps its near parts until it is hidden.
    if (coarse.renderers.empty()) coarse.renderers = near.renderers;
    Bounds extent;
    for (const Ref<Renderer>& renderer : near.renderers) extent.include(renderer->bounds());
    // A machine 2.25 m across its bounds gets half of 0.15, so it keeps its detail down to 0.075
    // of the picture's height. The cap of 1 leaves longer ones at 0.15.
    near.screenHeight *= std::min(length(extent.size()) / kCarLength, 1.f);
    root.add<DetailGroup>(std::vector{near, coarse});
    return root;
}

std::vector<Ref<Object>> nodesNamed(Object& copy, std::initializer_list<std::string_view> names) {
    // Names that are not found are left out, so the result can be shorter than the list of names.
    std::vector<Ref<Object>> found;
    for (const std::string_view name : names)
        if (Object* node = copy.findDescendant(name)) found.emplace_back(node);
    return found;
}

}  // namespace umber::content
