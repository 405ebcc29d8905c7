#pragma once
// Numbered names for benchmark fixtures: prefix + i + suffix.

#include <string>

namespace Bench {

// Built in steps: g++ 12 misreads the one-expression concatenation as an overlap.
inline std::string Name(const char* prefix, int i, const char* suffix = "") {
  std::string s(prefix);
  s += std::to_string(i);
  s += suffix;
  return s;
}

}  // namespace Bench
