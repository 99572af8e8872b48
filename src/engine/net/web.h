#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace umber {

struct WebResponse {
    std::string error;  ///< Empty on success; a status of 400 or more is an error.
    std::string body;

    bool ok() const { return error.empty(); }
};

struct WebLimits {
    float timeout = 10;  ///< Seconds for the whole transfer.
    std::size_t maxBytes = 1 << 20;
};

namespace web {

/// Fetches over http or https, off the main thread. The answer arrives on the main thread in a later frame.
void get(std::string url, Callback<const WebResponse&> answer, WebLimits limits = {});

bool isWebAddress(std::string_view url);
/// Percent-encodes everything but letters, digits and "-._~".
std::string encode(std::string_view text);

}  // namespace web
}  // namespace umber
