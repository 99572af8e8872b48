#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "engine/storage/prefs.h"

struct sqlite3;

namespace umber {

/// The preferences on disk: one SQLite table, changed only in whole transactions.
class PreferenceFile {
public:
    using Keys = std::set<std::string, std::less<>>;

    explicit PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// A damaged file is moved aside and reads as empty. One that cannot be written to is still read.
    prefs::Values load();
    /// Stores the changed keys, deleting those that `values` lacks: all of them, or none and false.
    bool save(const prefs::Values& values, const Keys& changed);

private:
    void open(bool writable);
    prefs::Values openAndRead(bool writable);
    prefs::Values startAfresh();
    prefs::Values readWithoutSaving();
    void warnOnce(std::string_view reason);

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, nullptr};
    bool warned_ = false;
};

}  // namespace umber
