/*
 * Answers HTTP requests on a background thread from a map of pages that tests can fill while it
 * runs. A mutex guards the map, since requests are handled on other threads.
 */
#include "support/loopback_server.h"

#include <latch>

#include <httplib.h>

namespace umber {

struct LoopbackServer::State {
    struct Page {
        std::string body;
        int status = 404;
    };

    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::latch closing{1};
    // Declared last so that it is joined first, while the server, pages and mutex still exist.
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Get("/hang", [&](auto&, auto&) { state.closing.wait(); });
    state.server.Get("/to-file", [](auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
    // Handlers are tried in order of registration, so this catch-all must come after the fixed
    // paths.
    state.server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(state.mutex);
        response.status = state.pages[request.path].status;
        response.set_content(state.pages[request.path].body, "application/octet-stream");
    });
    state.listener = std::jthread([&] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Releases requests held in "/hang" first; otherwise the listener could not finish and its
    // join would block.
    state_->closing.count_down();
    state_->server.stop();
}

std::string LoopbackServer::serve(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(state_->mutex);
    state_->pages[path] = {std::move(body), status};
    return url(path);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

}  // namespace umber
