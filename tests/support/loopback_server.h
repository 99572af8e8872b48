#pragma once

#include <map>
#include <memory>
#include <string>

namespace umber {

/// A real HTTP server on this machine. "/hang" never answers, "/to-file" redirects to a local file,
/// and a path without a page gives status 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Serves `body` from now on and gives its address.
    std::string serve(const std::string& path, std::string body, int status = 200);
    std::string url(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace umber
