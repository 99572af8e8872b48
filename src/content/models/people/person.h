#pragma once

#include <array>

#include "content/models/people/look.h"
#include "content/models/people/skeleton.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace umber {
class Avatar;
}

namespace umber::content {

/// The meshes and the material that every figure of one look shares. Plain data; cast.h keeps the game's own.
struct PersonModel {
    explicit PersonModel(const Look& look);

    std::array<MeshPtr, 3> meshes;  ///< Finest first.
    MaterialPtr material;           ///< Its texture is the figure's colours; see `skinTexture`.
};

/// The texture that puts any person in these colours.
TexturePtr skinTexture(const Dyes& dyes);

/// The parts of a figure that has just been built, for wiring it up.
struct Person {
    Object& root;
    Avatar& avatar;
    std::array<Object*, bone::kCount> bones;

    Object& operator[](bone::Index index) const { return *bones.at(index); }
    Object& limb(Side side, bone::Index index) const { return *bones.at(bone::on(side, index)); }
};

/// Builds a figure standing at ease, as a new child of `parent`. An animator on `parent` or on the figure's root moves
/// it.
Person addPerson(Object& parent, const PersonModel& model, std::string name = "Model");

/// Gives the figure eleven jointed bodies on `layer`, kinematic and with their colliders off.
/// It goes limp when its animator is disabled, the bodies are made dynamic and the colliders enabled.
void addRagdoll(const Person& person, int layer);

/// A new child of the hand in which a weapon or a prop sits at its own origin.
Object& addHandSocket(const Person& person, Side side, std::string name);

}  // namespace umber::content
