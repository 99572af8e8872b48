#pragma once

namespace umber {

enum class AudioDevice {
    None,
    Speakers,
    Loopback,  ///< Mixes into memory on request.
};

}  // namespace umber
