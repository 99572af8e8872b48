#pragma once

namespace umber {

class Object;

/// Replaces the active mesh renderers marked `isStatic` below `root` by one for each material and square of ground
/// `cellSize` metres wide, as new children of `root`. Members of a detail group are left alone.
void batchStatic(Object& root, float cellSize = 48);

}  // namespace umber
