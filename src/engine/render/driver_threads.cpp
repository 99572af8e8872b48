#include "engine/render/driver_threads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace umber {

void leaveTheGameACore() {
    // Read by the driver when it is first loaded; drivers that draw on a graphics card never read it.
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
    setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
}

}  // namespace umber
