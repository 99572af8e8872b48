/*
 * Turns the words of a condition into a Condition: a test called holds and, for comparisons, a
 * description called found of the value actually there. Parsing only stores what to look for;
 * session, screen and scenes are read when the test is called, so one condition can be tried again
 * over many frames. Many of the stored functions refer to the session, which has to outlive them.
 */
#include "condition.h"

#include "engine/scene/scenes.h"
#include "on_screen.h"
#include "session.h"
#include "state.h"
#include "words.h"

namespace umber::playtest {
namespace {

using nlohmann::json;
using Order = std::partial_ordering;

struct Operator {
    std::string_view sign;
    bool (*accepts)(Order);
};

// Unordered counts as unequal to 0 and as neither less nor greater, so for a missing value only !=
// accepts.
constexpr Operator kOperators[] = {
    {"==", [](Order order) { return order == 0; }}, {"!=", [](Order order) { return order != 0; }},
    {"<", [](Order order) { return order < 0; }},   {"<=", [](Order order) { return order <= 0; }},
    {">", [](Order order) { return order > 0; }},   {">=", [](Order order) { return order >= 0; }},
};

/// Values of different kinds, and a missing one, are unequal and in no order.
Order compare(const json& value, const std::string& text) {
    const auto number = text == "true" ? 1 : text == "false" ? 0 : asNumber(text);
    // A string value is compared as text whatever the other side looks like, so "10" comes before
    // "9".
    if (value.is_string()) return value.get<std::string>() <=> text;
    if (!number) return Order::unordered;
    if (value.is_boolean()) return double(value.get<bool>()) <=> *number;
    // Both sides are narrowed to float: 0.1 kept as a float and widened again differs from the
    // double 0.1, and == would fail.
    if (value.is_number_float()) return value.get<float>() <=> float(*number);
    return value.is_number() ? value.get<double>() <=> *number : Order::unordered;
}

/// A sum of products of numbers and noted values, such as "@cash+@kills*10", written without blanks.
std::optional<double> evaluate(const Session& session, const std::string& text) {
    // Splits at + and then at *, so with 100 noted as cash and 3 as kills, "@cash+@kills*10" gives
    // 130. No other sign splits: "@cash-10" looks for a note called "cash-10".
    double sum = 0;
    for (std::size_t start = 0; start <= text.size();) {
        // find() gives npos after the last +, and min() turns that into the text's length.
        const std::size_t end = std::min(text.find('+', start), text.size());
        double product = 1;
        const std::string term = text.substr(start, end - start);
        for (std::size_t from = 0; from <= term.size();) {
            const std::size_t to = std::min(term.find('*', from), term.size());
            const std::string factor = term.substr(from, to - from);
            if (factor.starts_with('@')) {
                const auto noted = session.notes.find(factor.substr(1));
                if (noted == session.notes.end()) fail("nothing was noted as \"{}\"", factor.substr(1));
                product *= noted->second;
            } else if (const auto number = asNumber(factor)) {
                product *= *number;
            } else {
                return std::nullopt;
            }
            from = to + 1;
        }
        sum += product;
        start = end + 1;
    }
    return sum;
}

Condition parseComparison(const Session& session, const std::string& path, Words& words) {
    const std::string sign = words.text();
    const auto* comparison = std::ranges::find(kOperators, sign, &Operator::sign);
    if (comparison == std::end(kOperators)) fail("\"{}\" is not a comparison", sign);
    // Only a text that starts with @ is worked out as a formula, and at each test, so it picks up
    // later notes; "10+@cash" is compared as it stands.
    return {[&session, path, comparison, text = words.text()] {
                if (!text.starts_with('@')) return comparison->accepts(compare(stateAt(session, path), text));
                const json value = stateAt(session, path);
                return value.is_number() && comparison->accepts(value.get<double>() <=> *evaluate(session, text));
            },
            [&session, path] { return fmt::format(" ({} is {})", path, lineOf(stateAt(session, path))); }};
}

bool showsText(const std::string& part) {
    return std::ranges::any_of(visibleTexts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

}  // namespace

Condition parseCondition(const Session& session, Words& words) {
    const std::string kind = words.text();
    if (kind == "not") {
        const Condition opposite = parseCondition(session, words);
        return {std::not_fn(opposite.holds), opposite.found};
    }
    if (kind == "text") {
        // A text such as @kills*10 stands for that number, worked out when the condition is tested.
        const std::string text = words.text();
        if (!text.starts_with('@')) return {std::bind(showsText, text)};
        return {[&session, text] { return showsText(fmt::format("{}", *evaluate(session, text))); }};
    }
    if (kind == "visible") return {std::bind(isVisible, words.text())};
    if (kind == "event")
        return {[&session, name = words.text()] { return std::ranges::count(session.events, name) > 0; }};
    if (kind == "scene") return {[name = words.text()] { return scenes::find(name) != nullptr; }};
    if (kind == "log") return {[&session, text = words.text()] { return session.hasLogged(text); }};
    if (kind == "object") return {[name = words.text()] { return findByName(name) != nullptr; }};
    // A word not matched above is taken as a state path, so a path called just "log" or "event"
    // cannot be compared.
    return parseComparison(session, kind, words);
}

}  // namespace umber::playtest
