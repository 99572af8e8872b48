/*
 * Reads and writes whole files, moves damaged ones out of the way and makes temporary folders. A
 * write fills a draft beside the target and renames it over the target once the bytes are synced,
 * so a failure part way leaves the old file in place.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "engine/log/log.h"
#include "engine/storage/storage_system.h"

namespace umber {
namespace fs = std::filesystem;
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const fs::path& path, const char* mode) {
    // unique_ptr does not call its deleter on null, so a failed open never reaches fclose.
    return {std::fopen(path.c_str(), mode), std::fclose};
}

bool writeDurably(const fs::path& path, std::string_view bytes) {
    const File file = open(path, "wb");
    // The order matters: fflush passes the stream's buffer to the system, and fsync then passes
    // the system's copy to the disk.
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

const fs::path& files::dataFolder() {
    return StorageSystem::current().folder();
}

std::optional<std::string> files::read(const fs::path& path) {
    const File file = open(path, "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    // fread returns 0 at the end and on an error alike; without this test a partly read file would
    // pass for a whole one.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool files::write(const fs::path& path, std::string_view bytes) {
    // The draft shares the target's folder because a rename cannot cross file systems.
    const fs::path draft = path.string() + ".draft";
    if (writeDurably(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    log::warning("Could not save {}: {}", path.string(), std::strerror(errno));
    std::remove(draft.c_str());
    return false;
}

std::optional<fs::path> files::moveAside(const fs::path& path) {
    std::error_code error;
    fs::path aside;
    // When "a.db.damaged-1" is taken, "a.db" becomes "a.db.damaged-2". If the check itself fails,
    // the loop ends and the rename reports the trouble.
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
        aside = fmt::format("{}.damaged-{}", path.string(), n);
    fs::rename(path, aside, error);
    if (error) {
        log::warning("{} is damaged and could not be moved aside: {}", path.string(), error.message());
        return std::nullopt;
    }
    log::warning("{} is damaged; it is kept as {}", path.string(), aside.filename().string());
    return aside;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "umber-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "no temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace umber
