/*
 * Turns a string and its settings into glyph quads, redoing the layout only when an input differs.
 * Setters store a value and call Changed, which drops the layout and marks the component dirty;
 * OnPopulateMesh later takes the canvas scale, calls ForceMeshUpdate and copies the quads out of
 * m_Info. ForceMeshUpdate records what it laid out with in the m_Laid fields, and LayoutCurrent
 * compares those with the present state. The preferred sizes share m_Layout but leave m_Info
 * alone.
 */
#include "engine/text/Text.h"

#include <charconv>
#include <cmath>

#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "system/Statics.h"

namespace Engine {

namespace {

Ref<Font> g_DefaultFont;
bool g_DefaultFontMissing = false;
// Both are reset together: with the flag left set, defaultFont would go on returning null without
// another try.
System::StaticReset s_textReset([] {
  g_DefaultFont = nullptr;
  g_DefaultFontMissing = false;
});

// Appends the number: whole numbers without decimals, others in their shortest form, or
// with `decimals` places when given.
void AppendNumber(std::string& out, long long v, int decimals) {
  // A long long needs at most 20 characters with its sign, so the conversion cannot run out of
  // room.
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, r.ptr);
  // A whole number has only zeros after the point: 7 with 2 decimals gives "7.00".
  if (decimals > 0) {
    out += '.';
    out.append(static_cast<std::size_t>(decimals), '0');
  }
}

void AppendNumber(std::string& out, double v, int decimals) {
  char buffer[64];
  std::to_chars_result r{};
  if (decimals >= 0) {
    r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  } else if (std::isfinite(v) && std::fabs(v) < 1e15 && v == std::trunc(v)) {
    // The shortest form of a double may be scientific, 100000 as "1e+05"; going through long long
    // writes "100000". The 1e15 bound keeps the cast in range.
    r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(v));
  } else {
    r = std::to_chars(buffer, buffer + sizeof buffer, v);
  }
  // A fixed form too long for the buffer reports an error and appends nothing.
  if (r.ec == std::errc()) out.append(buffer, r.ptr);
}

}  // namespace

// Copies the fields but none of the layout state, so m_LayoutValid starts false and the copy lays
// itself out on first use. A new field must be added to this list by hand.
Text::Text(const Text& other)
    : Graphic(other),
      m_text(other.m_text),
      m_fontAsset(other.m_fontAsset),
      m_spriteAsset(other.m_spriteAsset),
      m_fontSize(other.m_fontSize),
      m_enableAutoSizing(other.m_enableAutoSizing),
      m_fontSizeMin(other.m_fontSizeMin),
      m_fontSizeMax(other.m_fontSizeMax),
      m_textAlignment(other.m_textAlignment),
      m_enableWordWrapping(other.m_enableWordWrapping),
      m_overflowMode(other.m_overflowMode),
      m_lineSpacing(other.m_lineSpacing),
      m_characterSpacing(other.m_characterSpacing),
      m_margin(other.m_margin),
      m_isRichText(other.m_isRichText),
      m_maxVisibleCharacters(other.m_maxVisibleCharacters) {}

// LayoutCurrent compares this snapshot with the last one, so a colour change is noticed there even
// though it does not pass through Changed. m_maxVisibleCharacters is absent because it does not
// affect the layout.
TextSettings Text::Settings() const {
  TextSettings s;
  s.fontSize = m_fontSize;
  s.color = color();
  s.alignment = m_textAlignment;
  s.enableWordWrapping = m_enableWordWrapping;
  s.overflowMode = m_overflowMode;
  s.enableAutoSizing = m_enableAutoSizing;
  s.fontSizeMin = m_fontSizeMin;
  s.fontSizeMax = m_fontSizeMax;
  s.lineSpacing = m_lineSpacing;
  s.characterSpacing = m_characterSpacing;
  s.margin = m_margin;
  s.richText = m_isRichText;
  s.spriteAsset = m_spriteAsset.Get();
  return s;
}

void Text::setText(std::string_view text) {
  if (text == m_text) return;
  m_text.assign(text);
  Changed();
}

void Text::SetText(std::string_view format, double arg0) { Format(format, arg0); }
void Text::SetText(std::string_view format, long long arg0) { Format(format, arg0); }

// Copies the format while replacing each well-formed placeholder: "HP {0:1}" with 2.5 gives "HP
// 2.5". A malformed one such as "{0:x}" fails the checks, so its "{" is copied and scanning
// resumes at the next character.
template <class Number>
void Text::Format(std::string_view format, Number arg0) {
  // A member, so its capacity survives from call to call.
  std::string& out = m_Scratch;
  out.clear();
  std::size_t i = 0;
  while (i < format.size()) {
    // "{0}", or "{0:2}" for two decimals.
    if (format[i] == '{' && i + 2 < format.size() && format[i + 1] == '0') {
      std::size_t j = i + 2;
      int decimals = -1;
      bool ok = true;
      if (format[j] == ':') {
        ++j;
        if (j < format.size() && format[j] >= '0' && format[j] <= '9') {
          decimals = format[j] - '0';
          ++j;
        } else {
          ok = false;
        }
      }
      if (ok && j < format.size() && format[j] == '}') {
        AppendNumber(out, arg0, decimals);
        i = j + 1;
        continue;
      }
    }
    out += format[i++];
  }
  setText(out);
}

void Text::SetNumber(long long value) {
  char buffer[24];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  setText(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)));
}

Font* Text::font() const { return m_fontAsset.Get(); }

void Text::setFont(Font* font) {
  if (m_fontAsset == font) return;
  m_fontAsset = font;
  // The texture drawn with comes from the font's atlas, so the material changes as well as the
  // quads.
  SetMaterialDirty();
  Changed();
}

void Text::setSpriteAsset(SpriteAtlas* atlas) {
  if (m_spriteAsset == atlas) return;
  m_spriteAsset = atlas;
  Changed();
}

// Creates the font on first need and caches it. An IOException is remembered, so later calls
// return null at once instead of trying again.
Font* Text::defaultFont() {
  if (Font* font = g_DefaultFont.Get()) return font;
  if (g_DefaultFontMissing) return nullptr;
  try {
    g_DefaultFont = Font::CreateDefault();
  } catch (const System::IOException&) {
    g_DefaultFontMissing = true;  // no fonts installed: texts lay out but draw nothing
  }
  return g_DefaultFont.Get();
}

void Text::setMaxVisibleCharacters(int v) {
  if (v == m_maxVisibleCharacters) return;
  m_maxVisibleCharacters = v;
  // Only the quads are rebuilt: the limit is applied in OnPopulateMesh, so the layout stays valid.
  SetVerticesDirty();
}

void Text::setAlpha(float a) {
  Color c = color();
  c.a = a;
  setColor(c);
}

void Text::Changed() {
  m_LayoutValid = false;
  // Without a scene object only the valid flag is dropped; the next ForceMeshUpdate still lays out
  // afresh.
  if (sceneObject() == nullptr) return;
  SetVerticesDirty();
  SetLayoutDirty();
}

bool Text::LayoutCurrent(Font* font, Rect rect, float pixelScale) const {
  if (!m_LayoutValid || rect != m_LaidRect || pixelScale != m_LaidPixelScale || !(m_LaidSettings == Settings()) || m_Layout.source() != m_text) return false;
  if (font == nullptr) return !m_LaidFont;
  // The same font is not enough: when its atlas placement has moved on, the texture coordinates in
  // m_Info are out of date.
  return font->WeakId() == m_LaidFont && font->atlas().placement() == m_LaidAtlasPlacement;
}

bool Text::MeshIsStale() const {
  Font* f = font();
  if (f == nullptr) f = defaultFont();
  // Reports only an atlas change under the font already laid out with; a change of font is marked
  // dirty by setFont.
  return m_LayoutValid && f != nullptr && f->WeakId() == m_LaidFont && f->atlas().placement() != m_LaidAtlasPlacement;
}

void Text::ForceMeshUpdate() {
  Font* f = font();
  if (f == nullptr) f = defaultFont();
  const Rect rect = GetPixelAdjustedRect();
  const float pixelScale = m_PixelScale;
  if (LayoutCurrent(f, rect, pixelScale)) return;
  m_LaidSettings = Settings();
  m_Layout.SetSource(m_text, m_isRichText, f);
  m_Layout.Layout(m_LaidSettings, rect, m_Info, pixelScale);
  m_LaidRect = rect;
  m_LaidPixelScale = pixelScale;
  m_LaidFont = f != nullptr ? f->WeakId() : ObjectId{};
  // Read after Layout has run, so the value recorded is the one the layout left behind.
  m_LaidAtlasPlacement = f != nullptr ? f->atlas().placement() : 0;
  m_LayoutValid = true;
}

const TextInfo& Text::textInfo() {
  ForceMeshUpdate();
  return m_Info;
}

float Text::preferredWidth() const {
  Font* f = font();
  m_Layout.SetSource(m_text, m_isRichText, f != nullptr ? f : defaultFont());
  return m_Layout.PreferredWidth(Settings());
}

float Text::preferredHeight() const {
  Font* f = font();
  m_Layout.SetSource(m_text, m_isRichText, f != nullptr ? f : defaultFont());
  // The height depends on the rectangle's present width, so the width must be settled before this
  // is asked.
  return m_Layout.PreferredHeight(Settings(), GetPixelAdjustedRect().width);
}

Vector2 Text::GetPreferredValues(std::string_view text) {
  // A second layout, made on first use: measuring in m_Layout would replace its source and make
  // LayoutCurrent fail.
  if (!m_Measure) m_Measure = std::make_unique<TextLayout>();
  Font* f = font();
  m_Measure->SetSource(text, m_isRichText, f != nullptr ? f : defaultFont());
  const TextSettings s = Settings();
  return {m_Measure->PreferredWidth(s), m_Measure->PreferredHeight(s, GetPixelAdjustedRect().width)};
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  // A point that cannot be mapped into the rectangle's space also counts as no link.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera, local)) return -1;
  return GetLinkAt(local);
}

Texture* Text::mainTexture() const {
  Font* f = font();
  if (f == nullptr) f = defaultFont();
  return f != nullptr ? f->atlasTexture() : nullptr;
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  // Glyphs are drawn at the canvas's pixel density, read when the mesh is built.
  const Canvas* c = canvas();
  // Must be set before ForceMeshUpdate, which reads it; a changed scale forces a new layout.
  m_PixelScale = c != nullptr ? c->scaleFactor() : 1.0f;
  ForceMeshUpdate();
  const auto& vertices = m_Info.vertices;
  const auto& chars = m_Info.characterInfo;
  for (std::size_t c = 0; c < chars.size(); ++c) {
    const TextCharacterInfo& ch = chars[c];
    if (ch.vertexIndex < 0) continue;
    // The limit counts positions in characterInfo, so a character without a quad uses one up: with
    // limit 3 and no quad at index 1, quads 0 and 2 are drawn.
    if (m_maxVisibleCharacters >= 0 && static_cast<int>(c) >= m_maxVisibleCharacters) break;
    const TextVertex* q = &vertices[static_cast<std::size_t>(ch.vertexIndex)];
    const UIVertex quad[4] = {{q[0].position, Color32::From(q[0].color), q[0].uv},
                              {q[1].position, Color32::From(q[1].color), q[1].uv},
                              {q[2].position, Color32::From(q[2].color), q[2].uv},
                              {q[3].position, Color32::From(q[3].color), q[3].uv}};
    mesh.AddUIVertexQuad(quad);
  }
}

LUMEVA_DERIVED_COMPONENT_DEFINE(Text, Graphic, "Text", m_text, m_fontAsset, m_spriteAsset, m_fontSize,
                                m_enableAutoSizing, m_fontSizeMin, m_fontSizeMax, m_textAlignment, m_enableWordWrapping,
                                m_overflowMode, m_lineSpacing, m_characterSpacing, m_isRichText,
                                m_maxVisibleCharacters);

}  // namespace Engine
