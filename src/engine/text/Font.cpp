/*
 * Finds installed fonts by family through fontconfig, wraps their faces as Font objects and keeps
 * a texture in step with the glyph atlas. The functions that create a font end in Adopt, which
 * hands the object to ObjectDB. A static initialiser registers FindFamily with TemplateAssets, so
 * a template's font path is really a family name. Atlas pixels are copied to the texture only on
 * request, and only when the atlas has changed since the last copy.
 */
#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/text/FreeTypeFace.h"

namespace Engine {

namespace {

struct FontFile {
  std::string path;
  int index = 0;
};

// Letter case is ignored but spaces and length count: "dejavu sans" matches "DejaVu Sans", while
// "DejaVuSans" does not.
bool SameFamily(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (u_tolower(static_cast<unsigned char>(a[i])) != u_tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The file fontconfig matches for a family, only when the match is of that family (it
// otherwise answers its default font).
std::optional<FontFile> Locate(std::string_view family) {
  static FcConfig* config = [] {
    FcConfig* c = FcInitLoadConfigAndFonts();
    // The handler reads the static at exit, after this initialiser has stored it. The
    // configuration is released before FcFini shuts the library down.
    std::atexit([] {
      FcConfigDestroy(config);
      FcFini();
    });
    return c;
  }();
  if (config == nullptr || family.empty()) return std::nullopt;
  const std::string name(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // FcFontMatch expects both substitutions to have been applied to the pattern.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;
  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  int index = 0;
  bool familyMatches = false;
  FcChar8* matchedFamily = nullptr;
  // A match can list several family names, for example in different languages, so each one is
  // compared.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i) {
    if (SameFamily(reinterpret_cast<const char*>(matchedFamily), family)) familyMatches = true;
  }
  if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // file points into match, so the path is copied into a string before match is destroyed.
    found = FontFile{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(match);
  return found;
}

constexpr std::array<std::string_view, 4> kJapanese{"Noto Sans CJK JP", "IPAPGothic", "IPAGothic", "TakaoPGothic"};
constexpr std::array<std::string_view, 2> kLatin{"DejaVu Sans", "Noto Sans"};

// Templates name fonts by family.
const bool s_TemplateLoader = [] {
  TemplateAssets::Register<Font>([](const std::string& family) { return Font::FindFamily(family); });
  return true;
}();

}  // namespace

Font::Font(std::shared_ptr<TextDetail::FontFace> face, std::string family)
    : m_Face(std::move(face)), m_FamilyName(std::move(family)) {}

Font* Font::Adopt(std::shared_ptr<TextDetail::FontFace> face, std::string family) {
  // family is copied here rather than moved because setName still needs it.
  std::unique_ptr<EngineObject> font(new Font(std::move(face), family));
  auto* adopted = static_cast<Font*>(ObjectDB::Adopt(std::move(font)));
  adopted->setName(family);
  return adopted;
}

Font* Font::CreateFromFile(const std::filesystem::path& path, int faceIndex) {
  std::string family;
  auto face = TextDetail::OpenFontFile(path, faceIndex, family);
  return Adopt(std::move(face), std::move(family));
}

// Makes a new Font on each successful call; sharing one font per family is left to
// TemplateAssets::Load.
Font* Font::FindFamily(std::string_view family) {
  const auto file = Locate(family);
  return file ? CreateFromFile(file->path, file->index) : nullptr;
}

// The first family found wins, so the list runs from most to least preferred.
Font* Font::FindFirstFamily(std::span<const std::string_view> families) {
  for (std::string_view family : families) {
    if (Font* font = FindFamily(family)) return font;
  }
  return nullptr;
}

std::span<const std::string_view> Font::JapaneseFamilies() { return kJapanese; }
std::span<const std::string_view> Font::LatinFamilies() { return kLatin; }

// With both found, the Latin font leads and the Japanese one becomes its fallback. With only one
// found, that font is returned as it is.
Font* Font::CreateDefault() {
  Font* latin = FindFirstFamily(kLatin);
  Font* japanese = FindFirstFamily(kJapanese);
  if (latin == nullptr && japanese == nullptr) {
    throw System::IOException("No Latin or Japanese font is installed (DejaVu Sans, Noto Sans CJK JP or IPA)");
  }
  if (latin == nullptr) return japanese;
  if (japanese != nullptr) latin->AddFallback(japanese);
  return latin;
}

// atlasTexture creates this texture for the font alone, so it goes when the font goes; there is
// none if the atlas was never requested.
void Font::DoDestroy() {
  if (Texture2D* texture = m_Texture.Get()) Object::DestroyImmediate(texture);
}

Font* Font::CreateFixedAdvance() { return Adopt(TextDetail::MakeFixedAdvanceFace(), "Fixed Advance"); }

// Null, the font itself and a font already listed are ignored; others keep the order in which they
// were added.
void Font::AddFallback(Font* font) {
  if (font == nullptr || font == this) return;
  if (std::find(m_Fallbacks.begin(), m_Fallbacks.end(), font) != m_Fallbacks.end()) return;
  m_Fallbacks.emplace_back(font);
}

Texture2D* Font::atlasTexture() {
  // Has to run before the atlas size is read for the comparisons below.
  m_Atlas.EnsureAllocated();
  Texture2D* texture = m_Texture.Get();
  if (texture != nullptr && texture->width() == m_Atlas.width() && texture->height() == m_Atlas.height() &&
      m_TextureVersion == m_Atlas.version()) {
    return texture;
  }
  // A new atlas size destroys the old texture, so a pointer from an earlier call must not be kept.
  // A new version at the same size refills the existing texture, and the pointer stays the same.
  if (texture == nullptr || texture->width() != m_Atlas.width() || texture->height() != m_Atlas.height()) {
    if (texture != nullptr) Object::DestroyImmediate(texture);
    texture = Texture2D::Create(m_Atlas.width(), m_Atlas.height());
    texture->setName(m_FamilyName + " Atlas");
    m_Texture = texture;
  }
  texture->mutablePixels() = m_Atlas.pixels();
  texture->Apply();
  m_TextureVersion = m_Atlas.version();
  return texture;
}

// Asks this font's own face only; the fallbacks are not searched.
bool Font::HasCharacter(char32_t codepoint) const { return m_Face->HasGlyph(codepoint); }

}  // namespace Engine
