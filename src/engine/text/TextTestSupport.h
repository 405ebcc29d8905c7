#pragma once
// Helpers of the text tests: the characters of a laid-out text or of a line as UTF-8.

#include <string>

#include "engine/text/TextInfo.h"

namespace Engine::TextTesting {

inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

inline std::string LineText(const TextInfo& info, int line) {
  std::string s;
  const TextLineInfo& l = info.lineInfo.at(static_cast<std::size_t>(line));
  for (int c = l.firstCharacterIndex; c <= l.lastCharacterIndex; ++c) AppendUtf8(s, info.characterInfo[static_cast<std::size_t>(c)].character);
  return s;
}

// The characters drawn, in order, the ellipsis included.
inline std::string VisibleText(const TextInfo& info) {
  std::string s;
  for (const TextCharacterInfo& c : info.characterInfo) {
    if (c.isVisible) AppendUtf8(s, c.character);
  }
  return s;
}

}  // namespace Engine::TextTesting
