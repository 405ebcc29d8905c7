#pragma once
// What a laid-out text holds: its characters, lines, links, sprites and the glyph mesh.
//
// Positions are in the space of the rectangle the text was laid out in (a RectTransform's
// rect: origin at its pivot, y up). Each visible glyph is one quad of four vertices in the
// order bottom-left, top-left, top-right, bottom-right and two triangles (0, 1, 2), (2, 3, 0).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

struct TextVertex {
  Vector3 position;
  Color color;
  Vector2 uv;
};

struct TextCharacterInfo {
  char32_t character = 0;
  std::int32_t index = 0;  // byte offset in the source text
  std::int32_t lineNumber = 0;
  float pointSize = 0.0f;
  float origin = 0.0f;    // pen x where the character starts
  float xAdvance = 0.0f;  // pen x where the next one starts
  float baseLine = 0.0f;
  float ascender = 0.0f;   // y of the line box top for this character
  float descender = 0.0f;  // y of the line box bottom
  Vector2 bottomLeft, topRight;  // the glyph quad (empty for spaces)
  Color color;
  std::int32_t linkIndex = -1;
  std::int32_t spriteIndex = -1;
  std::int32_t vertexIndex = -1;  // first vertex of its quad in the mesh, -1 without one
  bool isVisible = false;         // inside the shown part of the text (not cut off)
};

struct TextLineInfo {
  std::int32_t firstCharacterIndex = 0;
  std::int32_t lastCharacterIndex = -1;  // -1 for an empty line
  std::int32_t characterCount = 0;
  float width = 0.0f;  // up to the end of its last visible non-space character
  float ascender = 0.0f;
  float baseline = 0.0f;
  float descender = 0.0f;
  bool isVisible = true;
};

struct TextLinkInfo {
  std::int32_t linkIndex = 0;
  std::int32_t linkTextfirstCharacterIndex = 0;
  std::int32_t linkTextLength = 0;
  std::uint32_t idOffset = 0, idLength = 0;
};

struct TextSpriteInfo {
  std::int32_t characterIndex = 0;
  std::int32_t spriteIndex = -1;  // -1 when named
  std::uint32_t nameOffset = 0, nameLength = 0;
  Vector2 bottomLeft, topRight;
  bool isVisible = false;
};

class TextInfo {
 public:
  std::vector<TextCharacterInfo> characterInfo;
  std::vector<TextLineInfo> lineInfo;
  std::vector<TextLinkInfo> linkInfo;
  std::vector<TextSpriteInfo> spriteInfo;
  std::vector<TextVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::string names;  // link ids and sprite names

  int characterCount() const { return static_cast<int>(characterInfo.size()); }
  int lineCount() const { return static_cast<int>(lineInfo.size()); }
  int linkCount() const { return static_cast<int>(linkInfo.size()); }
  std::string_view GetLinkID(int link) const {
    const TextLinkInfo& l = linkInfo.at(static_cast<std::size_t>(link));
    return std::string_view(names).substr(l.idOffset, l.idLength);
  }
  std::string_view GetSpriteName(int sprite) const {
    const TextSpriteInfo& s = spriteInfo.at(static_cast<std::size_t>(sprite));
    return std::string_view(names).substr(s.nameOffset, s.nameLength);
  }

  // The link whose characters' line boxes contain `point` (in the text's space); -1 for none.
  int FindIntersectingLink(Vector2 point) const;

  float fontSize = 0.0f;      // the size used (after auto-sizing)
  bool isTruncated = false;   // characters were cut off by truncation or an ellipsis
  bool isOverflowing = false;  // the text needs more room than the rectangle
  Rect textBounds;            // the box of the shown lines
  std::uint64_t atlasVersion = 0;  // of the font's atlas when the mesh was made

  void Clear();
};

}  // namespace Engine
