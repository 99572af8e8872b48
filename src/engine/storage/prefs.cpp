/*
 * Forwards preference reads and writes to the current StorageSystem, so one must be alive during
 * any call. Typed reads share one lookup that gives null for a missing key or another type, which
 * the getters turn into the fallback.
 */
#include "engine/storage/prefs.h"

#include "engine/storage/storage_system.h"

namespace umber::prefs {
namespace {

template <class T>
const T* find(std::string_view key) {
    // Nothing is converted: a key stored by setInt gives null to find<float>, so getFloat returns
    // its fallback even though has() is true.
    const auto found = all().find(key);
    return found != all().end() ? std::get_if<T>(&found->second) : nullptr;
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void setInt(std::string_view key, int value) {
    StorageSystem::current().set(key, value);
}
void setFloat(std::string_view key, float value) {
    StorageSystem::current().set(key, value);
}
void setString(std::string_view key, std::string_view value) {
    StorageSystem::current().set(key, std::string(value));
}
bool has(std::string_view key) {
    return all().contains(key);
}
void remove(std::string_view key) {
    StorageSystem::current().remove(key);
}
const Values& all() {
    return StorageSystem::current().values();
}

}  // namespace umber::prefs
