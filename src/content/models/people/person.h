#pragma once

#include <array>
#include <span>

#include "content/models/people/look.h"
#include "content/models/people/skeleton.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace umber {
class Avatar;
}

namespace umber::content {

/// What a person is made of, for a figure whose outfit is changed piece by piece.
enum class Piece { Head, Hat, Mask, Glasses, Top, Bottom, LeftShoe, RightShoe };
inline constexpr std::array kAllPieces{Piece::Head, Piece::Hat,    Piece::Mask,     Piece::Glasses,
                                       Piece::Top,  Piece::Bottom, Piece::LeftShoe, Piece::RightShoe};

/// The meshes and the material that every figure of one look shares. Plain data; cast.h keeps the game's own.
struct PersonModel {
    explicit PersonModel(const Look& look, std::span<const Piece> pieces = kAllPieces);

    std::array<MeshPtr, 3> meshes;  ///< Finest first.
    MaterialPtr material;           ///< Its texture is the figure's colours; see `skinTexture`.
    Build build;                    ///< Whose voice it speaks in.
};

/// The texture that puts any person in these colours.
TexturePtr skinTexture(const Dyes& dyes);

struct Stance;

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

/// The same figure with nothing to draw yet, to be dressed with addPiece.
Person addSkeleton(Object& parent, std::string name = "Model");
/// A new child that draws one piece of `look` on the figure's bones. Show one of each kind at a time.
Object& addPiece(const Person& person, const Look& look, Piece piece, std::string name);
/// Poses a figure that no animator moves, such as one in a picture.
void setStance(const Person& person, const Stance& stance);

/// Gives the figure eleven jointed bodies on `layer`, kinematic and with their colliders off.
/// It goes limp when its animator is disabled, the bodies are made dynamic and the colliders enabled.
void addRagdoll(const Person& person, int layer);

/// A new child of the hand in which a weapon or a prop sits at its own origin.
Object& addHandSocket(const Person& person, Side side, std::string name);

}  // namespace umber::content
