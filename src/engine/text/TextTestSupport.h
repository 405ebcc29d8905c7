#pragma once
// Helpers of the text tests: the characters of a laid-out text or of a line as UTF-8.

#include <string>

#include "engine/text/TextInfo.h"
#include "engine/text/Utf8.h"

namespace Engine::TextTesting {

inline std::string LineText(const TextInfo& info, int line) {
  std::string s;
  const TextLineInfo& l = info.lineInfo.at(static_cast<std::size_t>(line));
  for (int c = l.firstCharacterIndex; c <= l.lastCharacterIndex; ++c) Utf8::Append(s, info.characterInfo[static_cast<std::size_t>(c)].character);
  return s;
}

// The characters drawn, in order, the ellipsis included.
inline std::string VisibleText(const TextInfo& info) {
  std::string s;
  for (const TextCharacterInfo& c : info.characterInfo) {
    if (c.isVisible) Utf8::Append(s, c.character);
  }
  return s;
}

}  // namespace Engine::TextTesting
