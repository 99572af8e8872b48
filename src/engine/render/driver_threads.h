#pragma once

namespace umber {

/// Before a context is made: has the software rasteriser start one thread fewer than there are cores, so that the
/// game's own thread keeps a core to itself. Beside one of the rasteriser's threads, whose frame sweeps its caches, the
/// simulation of the busy city ran some 13 % slower. A count the user has set for the driver stands.
void leaveTheGameACore();

}  // namespace umber
