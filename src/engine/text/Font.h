#pragma once
// Font: an engine asset made from a font file or found by family name (fontconfig), with
// fallback fonts for characters it lacks and a glyph atlas that every text using it draws
// from (glyphs of its fallbacks included).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

namespace TextDetail {
class FontFace;
}

class Texture2D;

class Font final : public EngineObject {
 public:
  // Loads a TrueType or OpenType file; throws IOException when it cannot be read or is not
  // a font.
  static Font* CreateFromFile(const std::filesystem::path& path, int faceIndex = 0);
  // The installed font of that family (fontconfig); null when no such family is installed.
  static Font* FindFamily(std::string_view family);
  // The first of the families that is installed; null when none is.
  static Font* FindFirstFamily(std::span<const std::string_view> families);
  // The families tried for Japanese and for Latin text.
  static std::span<const std::string_view> JapaneseFamilies();
  static std::span<const std::string_view> LatinFamilies();
  // Latin font with the Japanese font as its fallback (either alone when only one is
  // installed); throws IOException when neither is installed.
  static Font* CreateDefault();
  // A deterministic font made in code: every character has a glyph, a full box; ASCII
  // advances half an em, other characters one em; ascender 0.8, descender -0.2, line
  // height 1. For tests of layout.
  static Font* CreateFixedAdvance();

  const std::string& familyName() const { return m_FamilyName; }
  // Fonts tried, in order, for characters this font lacks.
  const std::vector<Ref<Font>>& fallbackFonts() const { return m_Fallbacks; }
  void AddFallback(Font* font);
  GlyphAtlas& atlas() { return m_Atlas; }
  const GlyphAtlas& atlas() const { return m_Atlas; }
  bool HasCharacter(char32_t codepoint) const;
  // The atlas as a texture, brought up to date when the atlas changed; a new texture when
  // the atlas grew.
  Texture2D* atlasTexture();

  TextDetail::FontFace& face() const { return *m_Face; }

 protected:
  void DoDestroy() override;

 private:
  Font(std::shared_ptr<TextDetail::FontFace> face, std::string family);
  static Font* Adopt(std::shared_ptr<TextDetail::FontFace> face, std::string family);

  std::shared_ptr<TextDetail::FontFace> m_Face;
  std::string m_FamilyName;
  std::vector<Ref<Font>> m_Fallbacks;
  GlyphAtlas m_Atlas;
  Ref<Texture2D> m_Texture;
  std::uint64_t m_TextureVersion = 0;
};

}  // namespace Engine
