#pragma once

#include <map>

#include "engine/device/wall_clock.h"
#include "engine/scene/component.h"

namespace umber {

struct WebResponse;

/// Named texts that the game's operator can change without a new build. Answers come in a later frame.
class RemoteValues : public Component {
public:
    /// Always asks the server, and answers whether it was reached or not.
    virtual void fetch(Callback<> done) = 0;
    /// Puts what was fetched in force.
    virtual void activate(Callback<> done) = 0;
    virtual DateTime lastFetchTime() const = 0;
    /// Empty for a key without a value.
    virtual std::string value(const std::string& key) const = 0;
};

/// Reads them from one JSON object at `url`. A value that is not a string counts as its own JSON text.
class WebRemoteValues final : public RemoteValues {
public:
    std::string url;
    float timeout = 10;  ///< Seconds.

    void fetch(Callback<> done) override;
    void activate(Callback<> done) override;
    DateTime lastFetchTime() const override { return lastFetch_; }
    std::string value(const std::string& key) const override { return active_.contains(key) ? active_.at(key) : ""; }

private:
    void take(const WebResponse& response);
    void finishFetch();

    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    DateTime lastFetch_;
    std::vector<Callback<>> waiting_;  ///< Those who ask while a fetch is under way share it.
};

}  // namespace umber
