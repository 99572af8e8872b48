/*
 * Answers preference reads from memory and writes only changed keys to disk. Each real change
 * notes its key, endFrame counts time while such keys wait, and commit hands them to the file.
 */
#include "engine/storage/storage_system.h"

namespace umber {
namespace {

constexpr float kCommitDelay = 0.2f;  ///< Seconds over which a burst of changes is gathered into one transaction.

}  // namespace

StorageSystem::StorageSystem(const std::filesystem::path& folder)
    : temporary_(folder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      folder_(temporary_ ? temporary_->path() : folder),
      file_(folder_ / "preferences.db") {
    std::error_code reportedByTheFile;
    std::filesystem::create_directories(folder_, reportedByTheFile);
    values_ = file_.load();
    current_ = this;
}

StorageSystem::~StorageSystem() {
    commit();
    current_ = nullptr;
}

void StorageSystem::set(std::string_view key, prefs::Value value) {
    // Storing an equal value again marks nothing, so it causes no transaction.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void StorageSystem::remove(std::string_view key) {
    if (values_.erase(std::string(key))) changed_.emplace(key);
}

void StorageSystem::endFrame(float realSeconds) {
    if (!changed_.empty() && (waited_ += realSeconds) >= kCommitDelay) commit();
}

void StorageSystem::commit() {
    // A failed save keeps the keys, so they go out with a later commit; the wait starts over
    // either way.
    if (!changed_.empty() && file_.save(values_, changed_)) changed_.clear();
    waited_ = 0;
}

}  // namespace umber
