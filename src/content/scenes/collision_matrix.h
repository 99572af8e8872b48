#pragma once

namespace umber::content {

/// Tells the physics which of the game's layers meet.
void applyCollisionMatrix();

}  // namespace umber::content
