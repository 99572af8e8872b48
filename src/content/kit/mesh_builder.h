#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "content/kit/outline.h"
#include "engine/render/mesh.h"

namespace umber::content {

/// Weights that follow `from` at 0 and `to` at 1.
BoneWeights blendBones(int from, int to, float blend);
inline BoneWeights onBone(int bone) {
    return blendBones(bone, bone, 0);
}

/// One cross-section of a loft.
struct Ring {
    std::vector<Vec3> points;
    std::optional<Color> color;        ///< From this ring onward.
    std::optional<BoneWeights> bones;  ///< Of this ring alone; the builder's own if absent.

    /// A level section, for lofts that stand upright: the outline's x and y become X and Z.
    static Ring acrossY(Vec3 center, const Outline& shape);
    /// An upright section, for lofts that run forward: the outline's x and y become X and Y.
    static Ring acrossZ(Vec3 center, const Outline& shape);
    /// An upright section, for lofts that run sideways: the outline's x and y become Z and Y.
    static Ring acrossX(Vec3 center, const Outline& shape);

    Ring colored(Color value) const { return {points, value, bones}; }
    Ring weighted(BoneWeights value) const { return {points, color, value}; }
};

/// Which ends of a long shape are closed. Leave hidden ones open: triangles are what a frame costs.
enum class Caps { None, Start, End, Both };

/// Models a mesh from solids. It works like a pen: colour, shading, picture, bones and the transform stay as they were
/// last set, and a scope puts them all back.
///
///     MeshBuilder b;
///     b.color(palette::kRed).box({0, 0.5f, 0}, {1.8f, 0.6f, 4}, 0.1f);
///     b.mirrored([&] {
///         auto wheel = b.at({0.9f, 0.3f, 1.2f});
///         b.color(palette::kRubber).smooth().cylinder(-kRight * 0.1f, kRight * 0.1f, 0.3f, 12);
///     });
///     MeshPtr mesh = b.build();
///
/// Solids face outward whichever way their points were listed; single faces are seen from where they run clockwise.
class MeshBuilder {
public:
    using ColorRule = std::function<Color(Vec3 position, Vec3 normal)>;
    using BoneRule = std::function<BoneWeights(Vec3 position)>;
    class Scope;

    /// Until the result goes out of scope, changes to the pen are temporary.
    [[nodiscard]] Scope scope();
    /// A scope whose origin has been moved, then turned (pitch, yaw, roll), then scaled.
    [[nodiscard]] Scope at(Vec3 position, Vec3 angles = {}, Vec3 scale = Vec3(1));
    [[nodiscard]] Scope at(const Mat4& transform);
    /// Runs `model` as it is, then again mirrored from right to left, each in a scope.
    MeshBuilder& mirrored(const std::function<void()>& model);
    /// Runs `model` `count` times, turned evenly round `axis`, each in a scope.
    MeshBuilder& around(Vec3 axis, int count, const std::function<void()>& model);
    bool isMirrored() const { return pen_.mirrored; }
    const Mat4& transform() const { return pen_.transform; }

    MeshBuilder& color(Color value);
    /// Colours each vertex by where it lies in the finished mesh, until the next `color`.
    MeshBuilder& colorBy(ColorRule rule);
    /// Blends the light across the sides of round shapes. Repeat a ring or a profile point to keep a crease.
    MeshBuilder& smooth(bool on = true);
    MeshBuilder& flat() { return smooth(false); }
    /// Stretches this part of the texture over each quad, each side of a plain box, and round each loft.
    MeshBuilder& uv(Rect region);
    /// Gives every vertex the same texel; (0, 0) to begin with.
    MeshBuilder& uv(Vec2 texel) { return uv(Rect{texel, texel}); }
    MeshBuilder& bone(int index) { return bones(onBone(index)); }
    MeshBuilder& bones(BoneWeights weights);
    /// Weights each vertex by where it lies in the finished mesh, until the next `bone` or `bones`.
    MeshBuilder& bonesBy(BoneRule rule);
    /// Darkens vertices by `strength` at the present origin's height, fading to nothing `height` metres above it.
    MeshBuilder& groundShade(float height, float strength = 0.3f);

    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c);
    /// The picture's lower left, upper left, upper right and lower right corners.
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// An upright quad that faces +Z, with its picture readable from there.
    MeshBuilder& panel(Vec3 center, Vec2 size);
    /// A level quad that faces up; the top of its picture is toward +Z.
    MeshBuilder& tile(Vec3 center, Vec2 size);
    /// A flat face with any number of corners, concave or not.
    MeshBuilder& polygon(const std::vector<Vec3>& corners);
    /// A level face that looks up: the outline's x and y become X and Z.
    MeshBuilder& patch(Vec3 center, const Outline& shape);

    /// 12 triangles, or 44 with its edges cut back by `bevel`.
    MeshBuilder& box(Vec3 center, Vec3 size, float bevel = 0);
    /// A box that stands on `base` and has no underside.
    MeshBuilder& block(Vec3 base, Vec3 size);
    /// A box that stands on `base` and whose top differs in size (X, Z) and may be shifted.
    MeshBuilder& taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Vec2 topShift = {});
    /// A box from one point to another; `section` is its width and its height.
    MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 section, Caps caps = Caps::Both);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 8, Caps caps = Caps::Both);
    MeshBuilder& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8, Caps caps = Caps::Both);
    MeshBuilder& sphere(Vec3 center, float radius, int sides = 8) { return ellipsoid(center, Vec3(radius), sides); }
    MeshBuilder& ellipsoid(Vec3 center, Vec3 radii, int sides = 8);
    /// `from` and `to` are the centres of its round ends.
    MeshBuilder& capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& torus(Vec3 center, Vec3 axis, float radius, float tubeRadius, int segments = 12, int sides = 6);
    /// A pipe that follows `path`, narrowing evenly to `endRadius` if that is given.
    MeshBuilder& tube(const std::vector<Vec3>& path, float radius, int sides = 6, std::optional<float> endRadius = {});
    /// Spins a profile of (radius, distance along `axis`) points. It is open unless the profile reaches radius 0.
    MeshBuilder& lathe(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int sides = 12);
    /// A side view (Z, Y), `width` thick about `center`, with both faces' edges cut back by `bevel`.
    MeshBuilder& extrudeX(Vec3 center, const Outline& side, float width, float bevel = 0);
    /// A plan (X, Z), `height` thick about `center`.
    MeshBuilder& extrudeY(Vec3 center, const Outline& plan, float height, float bevel = 0);
    /// A front view (X, Y), `depth` thick about `center`.
    MeshBuilder& extrudeZ(Vec3 center, const Outline& front, float depth, float bevel = 0);
    /// Skins a run of rings, which all have the same number of points.
    MeshBuilder& loft(const std::vector<Ring>& rings, Caps caps = Caps::Both);
    /// A copy of a finished mesh with its own normals and uvs, and its colours multiplied by `tint`.
    MeshBuilder& add(const Mesh& part, Color tint = kWhite);

    int triangleCount() const { return int(mesh_.indices.size() / 3); }
    /// Hands over what has been modelled and starts an empty mesh with the same pen.
    MeshPtr build();

private:
    struct Pen {
        Mat4 transform{1};
        Mat3 normalTransform{1};
        bool mirrored = false;
        bool smooth = false;
        Color color;
        ColorRule colorRule;
        Rect uv;
        std::optional<BoneWeights> bones;
        BoneRule boneRule;
        float shadeBase = 0, shadeHeight = 1, shadeStrength = 0;
    };
    struct Corner {
        Vec3 position;
        Vec2 uv;  ///< 0..1 within the pen's region.
        const BoneWeights* bones = nullptr;
    };
    using RingMaker = Ring (*)(Vec3, const Outline&);

    std::uint32_t addVertex(const Corner& corner, Vec3 normal);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void addConvexFace(std::span<const Corner> corners);
    void addCap(const Ring& ring, Vec3 normal);
    void addFlatSides(const std::vector<Ring>& rings, bool reversed);
    void addSmoothSides(const std::vector<Ring>& rings, bool reversed);
    void addBevelledBox(Vec3 center, Vec3 size, float bevel);
    void useColorOf(const Ring& ring);
    MeshBuilder& extrude(RingMaker across, Vec3 center, Vec3 reach, const Outline& shape, float bevel);

    Pen pen_;
    MeshLists mesh_;
};

class MeshBuilder::Scope {
public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { builder_.pen_ = std::move(saved_); }

private:
    friend MeshBuilder;
    Scope(MeshBuilder& builder, const Mat4* transform);

    MeshBuilder& builder_;
    Pen saved_;
};

}  // namespace umber::content
