#pragma once
// Names and relative paths that come from manifests, tables and servers, checked before they
// become file paths: no "..", no empty or "." segments, no backslashes, drive letters,
// scheme prefixes or control characters, nothing absolute.

#include <filesystem>
#include <optional>
#include <string_view>

namespace Parvelin {

class SafePath {
 public:
  // One path segment.
  static bool IsSafeName(std::string_view name);
  // Segments separated by "/", each a safe name.
  static bool IsSafeRelativePath(std::string_view path);
  // `root` / `relative` when `relative` is a safe relative path; none otherwise.
  static std::optional<std::filesystem::path> Under(const std::filesystem::path& root, std::string_view relative);
  // True when `path`, made lexically normal, lies strictly inside `root`.
  static bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);
};

}  // namespace Parvelin
