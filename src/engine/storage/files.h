#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace umber {

/// Whole-file operations. Those that fail log one warning and leave the file as it was.
namespace files {

const std::filesystem::path& dataFolder();
/// Nothing for a file that is missing or unreadable.
std::optional<std::string> read(const std::filesystem::path& path);
/// Atomic: after a crash the file holds either all of its old bytes or all of the new ones.
bool write(const std::filesystem::path& path, std::string_view bytes);
/// Renames a damaged file to the first free "<name>.damaged-N", and gives that path.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path);

}  // namespace files

/// A new empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace umber
