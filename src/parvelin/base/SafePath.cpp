#include "parvelin/base/SafePath.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Parvelin {

namespace {

// Bytes a name may not hold: controls, DEL, separators and the drive mark.
constexpr auto kNotInName = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 0x20; ++c) table[static_cast<std::size_t>(c)] = true;
  for (const char c : {'\x7f', '/', '\\', ':'}) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

}  // namespace

bool SafePath::IsSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return kNotInName[static_cast<unsigned char>(c)]; });
}

// One pass: each byte is looked up once, and a slash ends a segment that must not be empty,
// "." or "..".
bool SafePath::IsSafeRelativePath(std::string_view path) {
  const auto segment = [](const unsigned char* s, std::size_t length) {
    return length != 0 && !(s[0] == '.' && (length == 1 || (length == 2 && s[1] == '.')));
  };
  const auto* p = reinterpret_cast<const unsigned char*>(path.data());
  std::size_t start = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!kNotInName[p[i]]) [[likely]]
      continue;
    if (p[i] != '/' || !segment(p + start, i - start)) return false;
    start = i + 1;
  }
  return segment(p + start, path.size() - start);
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
