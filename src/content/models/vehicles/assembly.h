#pragma once

#include <deque>
#include <string>

#include "content/kit/mesh_builder.h"
#include "engine/scene/ref.h"

namespace umber {
class Object;
}

namespace umber::content {

/// One rigid piece of a machine, with a mesh for each kind of surface.
struct Part {
    MeshBuilder paint;  ///< Multiplied by each copy's own colour, so model it in white and greys.
    MeshBuilder trim;   ///< Keeps its own colours.
    MeshBuilder glass;  ///< See-through.
    MeshBuilder lamps;  ///< As bright in the shade as in the sun.

    /// Runs `model` as it is, then again mirrored from right to left.
    void mirrored(const std::function<void()>& model);
};

/// The plan of a machine with moving parts. Every node is placed in the space of the whole machine, whatever its
/// parent. It is modelled once, and its copies share the meshes.
class Assembly {
public:
    explicit Assembly(std::string name);

    /// Everything that does not move. Its node, "Body", is what the others hang from unless they name a parent.
    Part& body() { return nodes_[0].part; }
    /// The whole machine in a few triangles, shown in place of all else when it is small on the screen.
    Part& far() { return nodes_[1].part; }
    /// A part that is modelled round its own pivot.
    Part& add(std::string name, const Pose& pivot, std::string_view parent = kBody);
    /// A part that is modelled where it stands in the machine.
    Part& addInPlace(std::string name, const Pose& pivot, std::string_view parent = kBody);
    /// A node with nothing to show.
    void mark(std::string name, Vec3 position, Vec3 angles = {}, std::string_view parent = kBody);

    /// Makes a copy as a child of `parent`. The first one ends the modelling.
    Object& addTo(Object& parent, Color paint);

    static constexpr std::string_view kBody = "Body";

private:
    struct Node {
        std::string name;
        Pose pose;
        std::size_t parent = 0;
        bool inPlace = false;
        Part part;
        std::array<MeshPtr, 4> meshes;
    };

    void finish();

    std::string name_;
    std::deque<Node> nodes_;
    bool finished_ = false;
};

/// Those of the named nodes that a copy has.
std::vector<Ref<Object>> nodesNamed(Object& copy, std::initializer_list<std::string_view> names);

}  // namespace umber::content
