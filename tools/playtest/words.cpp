/*
 * Splits a script line into words at construction, then hands them out through an index that only
 * moves forward.
 */
#include "words.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace umber::playtest {

// The whole word has to parse, so "3m" gives nothing, and neither do "inf" or an overflowing
// "1e999".
std::optional<double> asNumber(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    return !word.empty() && *end == 0 && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // A # counts only where a word would start, so a#b stays one word.
    while (!(stream >> std::ws).eof() && stream.peek() != '#')
        if (!(stream >> std::quoted(words_.emplace_back()))) fail("a quote is not closed");
}

std::string Words::text() {
    if (empty()) fail("the line ends too early");
    return words_[next_++];
}

double Words::number() {
    const std::string word = text();
    if (const auto value = asNumber(word)) return *value;
    fail("\"{}\" is not a number", word);
}

bool Words::accept(std::string_view word) {
    const bool matches = !empty() && words_[next_] == word;
    // Adds 1 on a match and 0 otherwise, leaving a refused word for the next call.
    next_ += matches;
    return matches;
}

void Words::finish() {
    if (!empty()) fail("\"{}\" is one word too many", text());
}

}  // namespace umber::playtest
