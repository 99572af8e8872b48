#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace umber::log {

enum class Level { Debug, Info, Warning, Error };

/// Safe to call from any thread.
void write(Level level, std::string_view text);
/// Lines below this level are not printed. Listeners get every line.
void setPrintLevel(Level level);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives, on the thread that wrote the line.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void write(Level, std::string_view);
    std::function<void(Level, std::string_view)> hear_;
};

}  // namespace umber::log
