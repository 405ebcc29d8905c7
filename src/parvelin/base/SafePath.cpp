#include "parvelin/base/SafePath.h"

#include <algorithm>

namespace Parvelin {

bool SafePath::IsSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':';
  });
}

bool SafePath::IsSafeRelativePath(std::string_view path) {
  if (path.empty()) return false;
  for (;;) {
    const auto slash = path.find('/');
    if (!IsSafeName(path.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

std::optional<std::filesystem::path> SafePath::Under(const std::filesystem::path& root, std::string_view relative) {
  if (!IsSafeRelativePath(relative)) return std::nullopt;
  return root / std::filesystem::path(relative);
}

bool SafePath::IsInside(const std::filesystem::path& root, const std::filesystem::path& path) {
  const auto r = root.lexically_normal();
  const auto p = path.lexically_normal();
  auto rel = p.lexically_relative(r);
  if (rel.empty() || rel == ".") return false;
  return *rel.begin() != "..";
}

}  // namespace Parvelin
