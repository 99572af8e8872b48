#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace umber::content {

/// Draws one of `meshes`, finest first, bent by `bones`, which must stand as the meshes were modelled.
void addSkin(Object& root, std::span<Object* const> bones, std::span<const MeshPtr> meshes,
             const MaterialPtr& material);

}  // namespace umber::content
