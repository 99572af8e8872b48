/*
 * Fetches named texts as one JSON object and keeps two copies: `take` replaces the fetched one,
 * and `activate` copies it over the one that `value` reads. A fetch alone therefore changes
 * nothing in force.
 */
#include "backends/remote/remote_values.h"

#include <nlohmann/json.hpp>

#include "backends/later_frame.h"
#include "engine/log/log.h"
#include "engine/net/web.h"

namespace umber {
namespace {

/// Deeper than any real answer, and shallow enough for the recursion that writes a value out again.
constexpr int kDeepestNesting = 16;

}  // namespace

void WebRemoteValues::fetch(Callback<> done) {
    waiting_.push_back(std::move(done));
    if (waiting_.size() > 1) return;
    if (url.empty()) return inLaterFrame(*this, [this] { finishFetch(); });
    web::get(url,
             {*this,
              [this](const WebResponse& response) {
                  take(response);
                  finishFetch();
              }},
             {.timeout = timeout});
}

void WebRemoteValues::take(const WebResponse& response) {
    if (!response.ok()) return log::warning("The remote switches could not be fetched: {}", response.error);
    const auto shallow = [](int depth, auto&&...) { return depth <= kDeepestNesting; };
    const auto answer = nlohmann::json::parse(response.body, shallow, false);
    if (!answer.is_object()) return log::warning("The remote switches are ignored: the answer is not a JSON object");
    // Reached only with a usable answer, so a failed fetch keeps the earlier values, while a key
    // absent from the new answer is dropped.
    fetched_.clear();
    for (const auto& [key, value] : answer.items())
        fetched_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    lastFetch_ = wall_clock::localNow();
}

void WebRemoteValues::finishFetch() {
    // The list is emptied first, so a callback that calls `fetch` starts a new request and does
    // not alter the list being walked.
    for (const Callback<>& done : std::exchange(waiting_, {})) done();
}

void WebRemoteValues::activate(Callback<> done) {
    active_ = fetched_;
    inLaterFrame(*this, std::move(done));
}

}  // namespace umber
