#include "engine/text/Text.h"

#include <charconv>
#include <cmath>

#include "engine/Transform.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

Ref<Font> g_DefaultFont;
bool g_DefaultFontMissing = false;

// Appends the number: whole numbers without decimals, others in their shortest form, or
// with `decimals` places when given.
void AppendNumber(std::string& out, double v, int decimals) {
  char buffer[64];
  std::to_chars_result r{};
  if (decimals >= 0) {
    r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  } else if (std::isfinite(v) && std::fabs(v) < 1e15 && v == std::trunc(v)) {
    r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(v));
  } else {
    r = std::to_chars(buffer, buffer + sizeof buffer, v);
  }
  if (r.ec == std::errc()) out.append(buffer, r.ptr);
}

}  // namespace

Text::Text(const Text& other)
    : Graphic(other),
      m_Text(other.m_Text),
      m_Font(other.m_Font),
      m_Settings(other.m_Settings),
      m_MaxVisibleCharacters(other.m_MaxVisibleCharacters) {}

void Text::setText(std::string_view text) {
  if (text == m_Text) return;
  m_Text.assign(text);
  Changed();
}

void Text::SetText(std::string_view format, double arg0) {
  std::string& out = m_Scratch;
  out.clear();
  std::size_t i = 0;
  while (i < format.size()) {
    // "{0}" or "{0:N2}" / "{0:2}".
    if (format[i] == '{' && i + 2 < format.size() && format[i + 1] == '0') {
      std::size_t j = i + 2;
      int decimals = -1;
      bool ok = true;
      if (format[j] == ':') {
        ++j;
        if (j < format.size() && (format[j] == 'N' || format[j] == 'n' || format[j] == 'F' || format[j] == 'f')) ++j;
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

Font* Text::font() const { return static_cast<Font*>(ObjectDB::Resolve(m_Font)); }

void Text::setFont(Font* font) {
  const ObjectId id = font != nullptr ? font->WeakId() : ObjectId{};
  if (id == m_Font) return;
  m_Font = id;
  SetMaterialDirty();
  Changed();
}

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
  if (v == m_MaxVisibleCharacters) return;
  m_MaxVisibleCharacters = v;
  SetVerticesDirty();
}

void Text::setAlpha(float a) {
  Color c = color();
  c.a = a;
  setColor(c);
}

void Text::Changed() {
  m_LayoutValid = false;
  if (sceneObject() == nullptr) return;
  SetVerticesDirty();
  SetLayoutDirty();
}

bool Text::LayoutCurrent(Font* font, Rect rect) const {
  if (!m_LayoutValid || rect != m_LaidRect || !(m_LaidSettings == m_Settings) || m_LaidSettings.color != color()) return false;
  if (font == nullptr) return !m_LaidFont;
  return font->WeakId() == m_LaidFont && font->atlas().generation() == m_LaidAtlasGeneration;
}

void Text::ForceMeshUpdate() {
  Font* f = font();
  if (f == nullptr) f = defaultFont();
  const Rect rect = GetPixelAdjustedRect();
  if (LayoutCurrent(f, rect)) return;
  m_Layout.SetSource(m_Text, m_Settings.richText, f);
  m_LaidSettings = m_Settings;
  m_LaidSettings.color = color();
  m_Layout.Layout(m_LaidSettings, rect, m_Info);
  m_LaidRect = rect;
  m_LaidFont = f != nullptr ? f->WeakId() : ObjectId{};
  m_LaidAtlasGeneration = f != nullptr ? f->atlas().generation() : 0;
  m_LayoutValid = true;
}

const TextInfo& Text::textInfo() {
  ForceMeshUpdate();
  return m_Info;
}

float Text::preferredWidth() {
  Font* f = font();
  m_Layout.SetSource(m_Text, m_Settings.richText, f != nullptr ? f : defaultFont());
  return m_Layout.PreferredWidth(m_Settings);
}

float Text::preferredHeight() {
  Font* f = font();
  m_Layout.SetSource(m_Text, m_Settings.richText, f != nullptr ? f : defaultFont());
  return m_Layout.PreferredHeight(m_Settings, GetPixelAdjustedRect().width);
}

Vector2 Text::GetPreferredValues(std::string_view text) {
  if (!m_Measure) m_Measure = std::make_unique<TextLayout>();
  Font* f = font();
  m_Measure->SetSource(text, m_Settings.richText, f != nullptr ? f : defaultFont());
  return {m_Measure->PreferredWidth(m_Settings), m_Measure->PreferredHeight(m_Settings, GetPixelAdjustedRect().width)};
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera, local)) return -1;
  return GetLinkAt(local);
}

Texture* Text::mainTexture() const {
  Font* f = font();
  if (f == nullptr) f = defaultFont();
  return f != nullptr ? f->atlasTexture() : nullptr;
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  ForceMeshUpdate();
  const auto& vertices = m_Info.vertices;
  const auto& chars = m_Info.characterInfo;
  for (std::size_t c = 0; c < chars.size(); ++c) {
    const TextCharacterInfo& ch = chars[c];
    if (ch.vertexIndex < 0) continue;
    if (m_MaxVisibleCharacters >= 0 && static_cast<int>(c) >= m_MaxVisibleCharacters) break;
    const TextVertex* q = &vertices[static_cast<std::size_t>(ch.vertexIndex)];
    const UIVertex quad[4] = {{q[0].position, Color32::From(q[0].color), q[0].uv},
                              {q[1].position, Color32::From(q[1].color), q[1].uv},
                              {q[2].position, Color32::From(q[2].color), q[2].uv},
                              {q[3].position, Color32::From(q[3].color), q[3].uv}};
    mesh.AddUIVertexQuad(quad);
  }
}

}  // namespace Engine
