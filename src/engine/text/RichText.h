#pragma once
// The rich-text tags of texts, parsed into styled characters.
//
// Tags (names case-insensitive, values optionally quoted): <color=#rgb|#rgba|#rrggbb|
// #rrggbbaa|name>...</color>, <size=N|N%|+N|-N>...</size>, <b>...</b>, <br>,
// <sprite=N>, <sprite name=NAME>, <sprite index=N>, <link=ID>...</link>. A tag that is not
// one of these, or whose value does not parse, is shown as text; a closing tag without its
// opening tag is dropped. "\n" breaks the line, "\r" is dropped, a tab shows as a space.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

enum class StyledCharKind : std::uint8_t { Glyph, LineBreak, Sprite };

// The size of a character: `absolute` points when not negative, else the text's size times
// `scale`; then plus `delta` points.
struct SizeSpec {
  float absolute = -1.0f;
  float scale = 1.0f;
  float delta = 0.0f;
  float Resolve(float baseSize) const { return (absolute >= 0.0f ? absolute : baseSize * scale) + delta; }
  friend bool operator==(const SizeSpec&, const SizeSpec&) = default;
};

struct StyledChar {
  char32_t codepoint = 0;
  std::uint32_t sourceIndex = 0;  // byte offset in the source text
  StyledCharKind kind = StyledCharKind::Glyph;
  bool bold = false;
  bool hasColor = false;
  Color color;
  SizeSpec size;
  std::int32_t link = -1;    // index into links
  std::int32_t sprite = -1;  // index into sprites
};

struct RichTextLink {
  std::uint32_t idOffset = 0, idLength = 0;  // in ParsedText::names
  std::int32_t firstCharacter = 0;
  std::int32_t characterCount = 0;
};

struct RichTextSprite {
  std::uint32_t nameOffset = 0, nameLength = 0;  // in ParsedText::names; empty when by index
  std::int32_t index = -1;                       // -1 when by name
};

struct ParsedText {
  std::vector<StyledChar> chars;
  std::vector<RichTextLink> links;
  std::vector<RichTextSprite> sprites;
  std::string names;
  std::string_view Name(std::uint32_t offset, std::uint32_t length) const {
    return std::string_view(names).substr(offset, length);
  }
  void clear() {
    chars.clear();
    links.clear();
    sprites.clear();
    names.clear();
  }
};

// Parses `source` (UTF-8; bad bytes read as U+FFFD) into `out`, reusing its storage.
// Without richText every character is shown as it stands.
void ParseRichText(std::string_view source, bool richText, ParsedText& out);

}  // namespace Engine
