/*
 * Empties a layout result for reuse, and finds which link's character box holds a point.
 */
#include "engine/text/TextInfo.h"

namespace Engine {

void TextInfo::Clear() {
  characterInfo.clear();
  lineInfo.clear();
  linkInfo.clear();
  spriteInfo.clear();
  vertices.clear();
  indices.clear();
  names.clear();
  fontSize = 0.0f;
  isTruncated = false;
  isOverflowing = false;
  textBounds = {};
}

int TextInfo::FindIntersectingLink(Vector2 point) const {
  for (const TextCharacterInfo& c : characterInfo) {
    if (c.linkIndex < 0 || !c.isVisible) continue;
    // Left and lower edges count, right and upper do not, so adjoining boxes cannot both match.
    if (point.x >= c.origin && point.x < c.xAdvance && point.y >= c.descender && point.y < c.ascender) return c.linkIndex;
  }
  return -1;
}

}  // namespace Engine
