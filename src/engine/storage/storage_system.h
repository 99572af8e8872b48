#pragma once

#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"

namespace umber {

/// Holds the data folder and the preferences in memory, and saves them between frames.
class StorageSystem {
public:
    /// An empty path gives a temporary folder.
    explicit StorageSystem(const std::filesystem::path& folder);
    ~StorageSystem();
    static StorageSystem& current() { return *current_; }

    const std::filesystem::path& folder() const { return folder_; }
    const prefs::Values& values() const { return values_; }
    void set(std::string_view key, prefs::Value value);
    void remove(std::string_view key);

    /// Commits once the oldest unsaved change has waited long enough.
    void endFrame(float realSeconds);
    void commit();

private:
    static inline StorageSystem* current_ = nullptr;

    std::unique_ptr<TemporaryFolder> temporary_;
    std::filesystem::path folder_;
    PreferenceFile file_;
    prefs::Values values_;
    PreferenceFile::Keys changed_;
    float waited_ = 0;
};

}  // namespace umber
