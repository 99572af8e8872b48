#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace umber::playtest {

/// A line of a script that did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

std::optional<double> asNumber(const std::string& word);

/// The words of one line, taken from the left. Double quotes hold blanks together and # begins a comment.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    std::string text();
    double number();
    /// Takes the next word only if it is this one.
    bool accept(std::string_view word);
    /// Fails if any word is left.
    void finish();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace umber::playtest
