/*
 * Reads a font file through two libraries: FreeType draws its glyphs, HarfBuzz measures and
 * shapes. OpenFontFile checks the file, then hands the FreeType face to the object that serves the
 * later calls and closes it at the end. The two sides share only glyph numbers, so the pixel size
 * set for drawing does not touch shaping, which works in font units turned into ems. One HarfBuzz
 * buffer and one glyph slot are reused, so calls that shape or draw with the same face must not
 * overlap.
 */
#include "engine/text/FreeTypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include <hb.h>

#include <algorithm>
#include <cstring>

#include "system/Exceptions.h"

namespace Engine::TextDetail {

namespace {

// Started on the first call and shared by all faces; when the start throws, the next call tries
// again.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw System::IOException("FreeType could not be initialised");
    return lib;
  }();
  return library;
}

class FreeTypeFace final : public FontFace {
 public:
  // Takes over ft, which the destructor closes, but not the blob: HarfBuzz adds its own reference
  // and the caller drops the other.
  FreeTypeFace(FT_Face ft, hb_blob_t* blob, int faceIndex) : m_Ft(ft) {
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    m_Font = hb_font_create(face);
    hb_face_destroy(face);
    m_Upem = static_cast<float>(std::max(1u, hb_face_get_upem(hb_font_get_face(m_Font))));
    // With the scale equal to the units per em, HarfBuzz answers in font units; dividing by m_Upem
    // gives ems, so 1024 of 2048 units are 0.5.
    hb_font_set_scale(m_Font, static_cast<int>(m_Upem), static_cast<int>(m_Upem));
    m_Buffer = hb_buffer_create();
    hb_font_extents_t ext{};
    if (hb_font_get_h_extents(m_Font, &ext) && ext.ascender != 0) {
      m_Metrics.ascender = static_cast<float>(ext.ascender) / m_Upem;
      m_Metrics.descender = static_cast<float>(ext.descender) / m_Upem;
      // The descender is negative, so subtracting it adds: 1900, -500 and a gap of 0 at 2048 units
      // give about 1.17.
      m_Metrics.lineHeight = static_cast<float>(ext.ascender - ext.descender + ext.line_gap) / m_Upem;
    }
  }
  ~FreeTypeFace() override {
    hb_buffer_destroy(m_Buffer);
    hb_font_destroy(m_Font);
    FT_Done_Face(m_Ft);
  }

  const FaceMetrics& metrics() const override { return m_Metrics; }

  bool HasGlyph(char32_t codepoint) const override {
    hb_codepoint_t g = 0;
    // Glyph 0 is the missing-glyph picture, so it counts as lacking.
    return hb_font_get_nominal_glyph(m_Font, codepoint, &g) && g != 0;
  }

  ShapedGlyph NominalGlyph(char32_t codepoint) const override {
    ShapedGlyph out;
    hb_codepoint_t g = 0;
    if (hb_font_get_nominal_glyph(m_Font, codepoint, &g)) {
      out.glyph = g;
      out.advance = static_cast<float>(hb_font_get_glyph_h_advance(m_Font, g)) / m_Upem;
    }
    return out;
  }

  void Shape(std::span<const char32_t> text, std::uint32_t clusterBase, std::vector<ShapedGlyph>& out) override {
    hb_buffer_clear_contents(m_Buffer);
    for (std::size_t i = 0; i < text.size(); ++i) {
      hb_buffer_add(m_Buffer, text[i], clusterBase + static_cast<std::uint32_t>(i));
    }
    // Clearing the buffer also reset its type and script, and hb_buffer_add sets neither, so they
    // are set for every run.
    hb_buffer_set_content_type(m_Buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_guess_segment_properties(m_Buffer);
    // Texts are laid out left to right.
    hb_buffer_set_direction(m_Buffer, HB_DIRECTION_LTR);
    hb_shape(m_Font, m_Buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(m_Buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(m_Buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
      // After shaping, the codepoint field holds a glyph index. A ligature is one glyph for
      // several characters and carries the lowest of their clusters.
      out.push_back({info[i].codepoint, info[i].cluster, static_cast<float>(pos[i].x_advance) / m_Upem,
                     static_cast<float>(pos[i].x_offset) / m_Upem, static_cast<float>(pos[i].y_offset) / m_Upem});
    }
  }

  bool Rasterize(std::uint32_t glyph, int pixelSize, bool bold, GlyphBitmap& out) override {
    if (FT_Set_Pixel_Sizes(m_Ft, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    if (FT_Load_Glyph(m_Ft, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = m_Ft->glyph;
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // Outline units are 1/64 pixel, so the strength is 1/24 of the size: 48 pixels give 128
      // units, or 2 pixels. It has to come before rendering.
      FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(pixelSize) * 64 / 24);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = slot->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.alpha.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    for (int row = 0; row < out.height; ++row) {
      // FreeType's rows may be padded (pitch larger than width) while the output is tight, so each
      // row is copied by itself.
      std::memcpy(&out.alpha[static_cast<std::size_t>(row) * out.width], bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch,
                  static_cast<std::size_t>(out.width));
    }
    return true;
  }

 private:
  FT_Face m_Ft;
  hb_font_t* m_Font = nullptr;
  hb_buffer_t* m_Buffer = nullptr;
  float m_Upem = 1000.0f;
  FaceMetrics m_Metrics;
};

}  // namespace

std::shared_ptr<FontFace> OpenFontFile(const std::filesystem::path& path, int faceIndex, std::string& familyName) {
  const std::string file = path.string();
  FT_Face ft = nullptr;
  // A negative index is refused first, because FreeType takes it as a request to probe the file,
  // not to open one of its faces.
  if (faceIndex < 0 || FT_New_Face(Library(), file.c_str(), faceIndex, &ft) != 0) {
    throw System::IOException("Cannot open the font file \"" + file + "\"");
  }
  if (!FT_IS_SCALABLE(ft)) {
    FT_Done_Face(ft);
    throw System::IOException("The font file \"" + file + "\" has no outlines");
  }
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
  if (blob == nullptr) {
    FT_Done_Face(ft);
    throw System::IOException("Cannot read the font file \"" + file + "\"");
  }
  familyName = ft->family_name != nullptr ? ft->family_name : "";
  auto face = std::make_shared<FreeTypeFace>(ft, blob, faceIndex);
  hb_blob_destroy(blob);
  return face;
}

}  // namespace Engine::TextDetail
