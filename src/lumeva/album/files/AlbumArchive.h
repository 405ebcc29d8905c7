#pragma once
// The album's picture archives: password-protected zip files read whole into memory, one
// buffer per entry, keyed by the entry's name without its folder part. Entry count and sizes
// are capped; names that are not plain file names are skipped.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Lumeva::Scripts::Album {

class AlbumArchive {
 public:
  static constexpr std::size_t kMaxEntries = 256;
  static constexpr std::uint64_t kMaxEntryBytes = 16u << 20;
  static constexpr std::uint64_t kMaxTotalBytes = 64u << 20;
  // The largest archive file the album takes.
  static constexpr std::uint64_t kMaxArchiveBytes = 64u << 20;

  using Entries = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

  // The entries in archive order; none when the file cannot be opened or read, the password
  // is wrong, an entry is damaged, or a cap is passed. `error` names the fault (never the
  // password).
  static std::optional<Entries> Unpack(const std::filesystem::path& path, const std::string& password, std::string* error = nullptr);
};

}  // namespace Lumeva::Scripts::Album
