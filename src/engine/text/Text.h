#pragma once
// Text: the UI text component. Lays its text out in its rectangle (see TextLayout) and
// draws the glyph quads from its font's atlas texture. The layout is redone only when the
// text, a setting, the rectangle or the atlas changed; setting the same text again, or a
// number through SetNumber or SetCharArray once the buffers have grown, allocates nothing.
// Templates name it "Text"; its font is named by family ("DejaVu Sans"), the margin is not
// a template field.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/layout/ILayoutElement.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Camera;

class Text : public Graphic, public ILayoutElement {
 public:
  Text() = default;
  Text(const Text& other);

  const std::string& text() const { return m_text; }
  void setText(std::string_view text);
  void SetText(std::string_view text) { setText(text); }
  // The format with "{0}" (or "{0:n}", n decimals, n up to 9) replaced by the number; other
  // characters as they stand. Builds the text in place.
  void SetText(std::string_view format, double arg0);
  // The same with a whole number, written exactly (decimals, when asked, are zeros).
  void SetText(std::string_view format, long long arg0);
  void SetText(std::string_view format, int arg0) { SetText(format, static_cast<long long>(arg0)); }
  void SetNumber(long long value);
  // UTF-8 characters handed over directly.
  void SetCharArray(std::span<const char> chars) { setText(std::string_view(chars.data(), chars.size())); }

  // The font drawn with; none means the default font (Latin with Japanese fallback).
  Font* font() const;
  void setFont(Font* font);
  static Font* defaultFont();
  // The sprites <sprite> tags show (none: they keep their place, undrawn).
  SpriteAtlas* spriteAsset() const { return m_spriteAsset.Get(); }
  void setSpriteAsset(SpriteAtlas* atlas);

  float fontSize() const { return m_fontSize; }
  void setFontSize(float v) { Set(m_fontSize, v); }
  TextAlignmentOptions alignment() const { return m_textAlignment; }
  void setAlignment(TextAlignmentOptions v) { Set(m_textAlignment, v); }
  bool enableWordWrapping() const { return m_enableWordWrapping; }
  void setEnableWordWrapping(bool v) { Set(m_enableWordWrapping, v); }
  TextOverflowModes overflowMode() const { return m_overflowMode; }
  void setOverflowMode(TextOverflowModes v) { Set(m_overflowMode, v); }
  bool enableAutoSizing() const { return m_enableAutoSizing; }
  void setEnableAutoSizing(bool v) { Set(m_enableAutoSizing, v); }
  float fontSizeMin() const { return m_fontSizeMin; }
  void setFontSizeMin(float v) { Set(m_fontSizeMin, v); }
  float fontSizeMax() const { return m_fontSizeMax; }
  void setFontSizeMax(float v) { Set(m_fontSizeMax, v); }
  float lineSpacing() const { return m_lineSpacing; }
  void setLineSpacing(float v) { Set(m_lineSpacing, v); }
  float characterSpacing() const { return m_characterSpacing; }
  void setCharacterSpacing(float v) { Set(m_characterSpacing, v); }
  // Left, top, right, bottom.
  Vector4 margin() const { return m_margin; }
  void setMargin(Vector4 v) { Set(m_margin, v); }
  bool richText() const { return m_isRichText; }
  void setRichText(bool v) { Set(m_isRichText, v); }
  // Characters from this index on are not drawn (negative: all are).
  int maxVisibleCharacters() const { return m_maxVisibleCharacters; }
  void setMaxVisibleCharacters(int v);
  float alpha() const { return color().a; }
  void setAlpha(float a);

  // Size the current text needs: width unwrapped, height wrapped at the rectangle's width
  // (what layout groups and size fitters ask of it).
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  // The same for another text in this component's settings (the current text stays).
  Vector2 GetPreferredValues(std::string_view text);

  // The layout as of now (laid out first when out of date).
  const TextInfo& textInfo();
  void ForceMeshUpdate();
  // The link under a screen point as `camera` sees it (null: an overlay canvas); -1 for none.
  int FindIntersectingLink(Vector2 screenPoint, const Camera* camera);
  // The link under a point of the component's own space; -1 for none.
  int GetLinkAt(Vector2 localPoint) { return textInfo().FindIntersectingLink(localPoint); }

  Texture* mainTexture() const override;
  // The glyph atlas grew or was cleared since the quads were made: their coordinates are stale.
  bool MeshIsStale() const override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  void Changed();
  template <class Number>
  void Format(std::string_view format, Number arg0);
  bool LayoutCurrent(Font* font, Rect rect, float pixelScale) const;

  TextSettings Settings() const;

  // Serialised fields (template names).
  std::string m_text;
  Ref<Font> m_fontAsset;
  Ref<SpriteAtlas> m_spriteAsset;
  float m_fontSize = 36.0f;
  bool m_enableAutoSizing = false;
  float m_fontSizeMin = 18.0f;
  float m_fontSizeMax = 72.0f;
  TextAlignmentOptions m_textAlignment = TextAlignmentOptions::TopLeft;
  bool m_enableWordWrapping = true;
  TextOverflowModes m_overflowMode = TextOverflowModes::Overflow;
  float m_lineSpacing = 0.0f;
  float m_characterSpacing = 0.0f;
  Vector4 m_margin;
  bool m_isRichText = true;
  int m_maxVisibleCharacters = -1;

  mutable TextLayout m_Layout;  // measuring reuses the parse
  TextInfo m_Info;
  bool m_LayoutValid = false;
  TextSettings m_LaidSettings;
  Rect m_LaidRect;
  ObjectId m_LaidFont;
  float m_LaidPixelScale = 1.0f;
  float m_PixelScale = 1.0f;  // of the canvas, as of the last mesh build
  std::uint64_t m_LaidAtlasPlacement = 0;
  std::unique_ptr<TextLayout> m_Measure;  // for GetPreferredValues of other texts
  std::string m_Scratch;                  // SetText(format, number) builds here

  LUMEVA_COMPONENT_DECLARE(Text);
};

}  // namespace Engine
