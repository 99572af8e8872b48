#pragma once

namespace umber::content {

/// Makes every scene of the game known to the running engine. Build index 0 is the one to begin with.
void defineScenes();

}  // namespace umber::content
