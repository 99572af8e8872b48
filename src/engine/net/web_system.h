#pragma once

#include <future>
#include <list>
#include <thread>

#include "engine/net/web.h"

namespace umber {

/// The transfers under way, each on a thread of its own. Those left at quit are abandoned.
class WebSystem {
public:
    WebSystem() { current_ = this; }
    ~WebSystem();
    static WebSystem& current() { return *current_; }

    void start(std::string url, Callback<const WebResponse&> answer, WebLimits limits);
    void deliverAnswers();
    bool isBusy() const { return !transfers_.empty(); }

private:
    struct Transfer {
        Callback<const WebResponse&> answer;
        std::future<WebResponse> response;
        std::jthread worker;
    };

    static inline WebSystem* current_ = nullptr;

    std::list<Transfer> transfers_;
};

}  // namespace umber
