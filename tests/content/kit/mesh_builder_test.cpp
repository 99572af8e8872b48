/*
 * Checks the mesh builder by geometry instead of by stored vertices. Each solid in a table is
 * built flat and smooth, moved, turned and mirrored, and its signed volume is compared with a
 * known figure, which catches holes and inverted faces together. Two further tests cover the state
 * that a scope restores and the refusal of rings that do not match.
 */
#include "content/kit/mesh_builder.h"

#include <gtest/gtest.h>

namespace umber::content {
namespace {

/// Positive for a closed mesh whose triangles face outward.
float volumeOf(const Mesh& of) {
    const MeshLists& mesh = of.lists();
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.positions[mesh.indices[i + k]]; };
        // Each triangle forms a tetrahedron with the origin, counted positive or negative by the
        // way it faces. In a closed mesh the parts outside the solid cancel, so its place does not
        // matter.
        volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool normalsAgreeWithWinding(const Mesh& of) {
    const MeshLists& mesh = of.lists();
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.positions[mesh.indices[i + k]]; };
        // Only the sign is used, so the length need not be 1. A triangle without area gives zero
        // and is refused too.
        const Vec3 facing = cross(corner(1) - corner(0), corner(2) - corner(0));
        for (int k = 0; k < 3; ++k)
            if (dot(facing, mesh.normals[mesh.indices[i + k]]) <= 0) return false;
    }
    return true;
}

// The area is 2 + 1 = 3, so an extrusion by 2 has a volume of 6. Its reversed twin checks that the
// direction of the outline does not turn the faces inward.
const Outline kElbow{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
const Outline kElbowBackwards(kElbow.rbegin(), kElbow.rend());

struct Solid {
    const char* name;
    void (*model)(MeshBuilder&);
    float volume;
};

// The figures come from the usual formulas: the pyramid is 2 * 2 * 3 / 3 = 4, the ellipsoid 4/3 *
// pi * 1 * 2 * 1.5 = 4 pi, and the torus 2 * pi² * 2 * 0.5² = pi².
const Solid kSolids[] = {
    {"box",
     [](MeshBuilder& b) {
         b.box({1, 2, 3}, {1, 2, 3});
     },
     6},
    {"bevelled box",
     [](MeshBuilder& b) {
         b.box({1, 2, 3}, {1, 2, 3}, 0.05f);
     },
     5.97f},
    {"pyramid",
     [](MeshBuilder& b) {
         b.taper({}, {2, 2}, {0, 0}, 3);
     },
     4},
    {"beam",
     [](MeshBuilder& b) {
         b.beam({}, {0, -4, 0}, {1, 0.5f});
     },
     2},
    {"cylinder",
     [](MeshBuilder& b) {
         b.cylinder({1, 1, 1}, {1, 1, -1}, 1, 32);
     },
     2 * kPi},
    {"cone",
     [](MeshBuilder& b) {
         b.cone({}, {0, 3, 0}, 1, 0, 32);
     },
     kPi},
    {"ellipsoid",
     [](MeshBuilder& b) {
         b.ellipsoid({}, {1, 2, 1.5f}, 48);
     },
     4 * kPi},
    {"torus", [](MeshBuilder& b) { b.torus({}, kRight, 2, 0.5f, 48, 32); }, kPi* kPi},
    {"tube",
     [](MeshBuilder& b) {
         b.tube({{0, 0, 0}, {0, 4, 0}, {1, 8, 0}}, 0.5f, 32);
     },
     6.35f},
    {"concave extrusion", [](MeshBuilder& b) { b.extrudeX({}, kElbow, 2); }, 6},
    {"backward extrusion", [](MeshBuilder& b) { b.extrudeZ({}, kElbowBackwards, 2, 0.05f); }, 5.98f},
};

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardEvenWhenMirrored) {
    for (const Solid& solid : kSolids) {
        for (const bool smooth : {false, true}) {
            SCOPED_TRACE(std::string(solid.name) + (smooth ? ", smooth" : ", flat"));
            MeshBuilder b;
            b.smooth(smooth).mirrored([&] {
                const auto moved = b.at({3, 1, 0}, {20, 30, 40});
                solid.model(b);
            });
            const MeshPtr mesh = b.build();
            // Halved because the mesh holds the solid and its mirror image. A mirror image with
            // inverted faces would count as negative and bring the sum near zero. The 2% takes in
            // round shapes built from flat sides.
            EXPECT_NEAR(volumeOf(*mesh) / 2, solid.volume, solid.volume * 0.02f);
            EXPECT_TRUE(normalsAgreeWithWinding(*mesh));
        }
    }
}

TEST(MeshBuilder, AScopePutsThePenBack) {
    MeshBuilder b;
    b.color(kBlack);
    {
        // `moved` has to live to the end of the block, since leaving it restores place, colour and
        // bone.
        const auto moved = b.at({0, 5, 0});
        b.color(kWhite).bone(3).tile({}, {1, 1});
    }
    const MeshPtr mesh = b.tile({}, {1, 1}).build();
    EXPECT_EQ(mesh->positions().front().y, 5);
    EXPECT_EQ(mesh->positions().back().y, 0);
    EXPECT_EQ(mesh->colors().back(), Rgba8(kBlack));
    // The second tile has no bone of its own but still needs a skin entry, which falls to bone 0.
    ASSERT_EQ(mesh->skin().size(), mesh->positions().size());
    EXPECT_EQ(mesh->skin().front().bones[0], 3);
    EXPECT_EQ(mesh->skin().back().bones[0], 0);
}

TEST(MeshBuilder, ALoftRefusesRingsThatDoNotMatch) {
    // Three points against the elbow's six leave no way to pair them off.
    const Ring triangle = Ring::acrossY({}, outline::ellipse({1, 1}, 3));
    EXPECT_THROW(MeshBuilder().loft({triangle, Ring::acrossY(kUp, kElbow)}), std::invalid_argument);
}

}  // namespace
}  // namespace umber::content
