/*
 * Passes lines to an spdlog printer on stderr and then to the registered listeners, under one
 * mutex that also guards the list of listeners.
 */
#include "engine/log/log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace umber::log {
namespace {

struct Output {
    Output() { printer.set_pattern("%^%l%$: %v"); }

    std::mutex mutex;
    spdlog::logger printer{"umber", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<Listener*> listeners;
};

Output& output() {
    static Output shared;
    return shared;
}

spdlog::level::level_enum printerLevel(Level level) {
    // Indexed by Level, so the order must match that enum.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[std::size_t(level)];
}

}  // namespace

void write(Level level, std::string_view text) {
    const std::lock_guard lock(output().mutex);
    output().printer.log(printerLevel(level), text);
    // The mutex is still held here, so a listener must not call write() or create or destroy a
    // Listener: that would lock it twice on one thread.
    for (Listener* listener : output().listeners) listener->hear_(level, text);
}

void setPrintLevel(Level level) {
    output().printer.set_level(printerLevel(level));
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear_(std::move(hear)) {
    const std::lock_guard lock(output().mutex);
    output().listeners.push_back(this);
}

Listener::~Listener() {
    // Waits for a write() in progress on another thread, so that hear_ is not destroyed while it
    // runs.
    const std::lock_guard lock(output().mutex);
    std::erase(output().listeners, this);
}

}  // namespace umber::log
