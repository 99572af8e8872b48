#pragma once

#include <functional>
#include <string>

namespace umber::playtest {

class Session;
class Words;

struct Condition {
    std::function<bool()> holds;
    /// What was found instead, for the report.
    std::function<std::string()> found = [] { return std::string(); };
};

Condition parseCondition(const Session& session, Words& words);

}  // namespace umber::playtest
