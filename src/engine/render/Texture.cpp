/*
 * Keeps texture pixels in ordinary memory as bottom-first rows and moves them to and from PNG
 * bytes, whose rows run the other way. New objects are held by a unique_ptr until ObjectDB adopts
 * them, so an exception during set-up frees them. Writes to single pixels do not raise the
 * version; Apply does that once the caller is done. Render targets get their memory lazily through
 * EnsureCreated, and one static state holds both the active target that ReadPixels copies from and
 * the pool behind GetTemporary.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/render/Png.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

namespace {
// Inclusive: 16384 passes and 16385 throws. The largest texture then has 2^28 pixels, a count that
// still fits an int.
constexpr int kMaxSide = 16384;

void CheckSize(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    throw System::ArgumentException("Texture size out of range: " + std::to_string(width) + "x" + std::to_string(height));
}

// Shared by all render targets. The entries are Refs, which test false once their object is gone,
// so a destroyed target can be noticed and dropped.
struct TargetState {
  Ref<RenderTexture> active;
  std::vector<Ref<RenderTexture>> pool;
};
TargetState& Targets() {
  static TargetState state;
  return state;
}
System::StaticReset s_textureReset([] { Targets() = TargetState{}; });

// Rows of a bottom-first image in top-first order (and back: the operation is its own inverse).
std::vector<Color32> FlipRows(const std::vector<Color32>& pixels, int width, int height) {
  std::vector<Color32> out(pixels.size());
  // Row y lands at height - 1 - y: of three rows, 0 and 2 change places and 1 stays. `pixels` must
  // hold width * height entries.
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                out.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
  return out;
}
}  // namespace

void Texture::Allocate(int width, int height) {
  // Checked before any member changes, so a refused size leaves the texture as it was.
  CheckSize(width, height);
  m_Width = width;
  m_Height = height;
  m_Pixels.assign(static_cast<std::size_t>(width) * height, Color32{});
  MarkChanged();
}

Color32 Texture::GetPixel32(int x, int y) const {
  // A render target has no pixels before EnsureCreated and after Release; it reads as the default
  // colour.
  if (m_Pixels.empty()) return {};
  x = std::clamp(x, 0, m_Width - 1);
  y = std::clamp(y, 0, m_Height - 1);
  return m_Pixels[static_cast<std::size_t>(y) * m_Width + x];
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format) {
  auto texture = std::unique_ptr<Texture2D>(new Texture2D());
  texture->Allocate(width, height);
  texture->m_Format = format;
  // Allocate fills with alpha 0, but an RGB24 texture keeps every alpha at 255, here and in the
  // setters.
  if (format == TextureFormat::RGB24)
    for (auto& p : texture->m_Pixels) p.a = 255;
  return static_cast<Texture2D*>(ObjectDB::Adopt(std::move(texture)));
}

Texture2D* Texture2D::FromPng(const std::vector<std::uint8_t>& png, std::string name) {
  auto texture = std::unique_ptr<Texture2D>(new Texture2D());
  texture->setName(name);
  texture->LoadImage(png);
  return static_cast<Texture2D*>(ObjectDB::Adopt(std::move(texture)));
}

Texture2D* Texture2D::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw System::IOException("Cannot read " + path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromPng(bytes, path.string());
}

void Texture2D::SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32::From(color)); }

void Texture2D::SetPixel32(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
  if (m_Format == TextureFormat::RGB24) color.a = 255;
  m_Pixels[static_cast<std::size_t>(y) * m_Width + x] = color;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  if (pixels.size() != m_Pixels.size())
    throw System::ArgumentException("SetPixels32: " + std::to_string(pixels.size()) + " pixels for a texture of " +
                                    std::to_string(m_Pixels.size()));
  m_Pixels = pixels;
  if (m_Format == TextureFormat::RGB24)
    for (auto& p : m_Pixels) p.a = 255;
}

void Texture2D::LoadImage(const std::vector<std::uint8_t>& png) {
  // Decoding comes first: if it throws, the old size and pixels are still in place.
  Png::Image image = Png::Decode(png.data(), png.size(), name());
  m_Width = image.width;
  m_Height = image.height;
  m_Pixels = FlipRows(image.pixels, image.width, image.height);
  // The decoded alpha is kept, so a texture made as RGB24 turns into RGBA32 here.
  m_Format = TextureFormat::RGBA32;
  MarkChanged();
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
  RenderTexture* from = RenderTexture::active();
  if (from == nullptr) throw System::InvalidOperationException("ReadPixels: no render target is active");
  from->EnsureCreated();
  const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
  const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int fx = sx + x, fy = sy + y;
      // Parts of the rectangle outside the target are skipped and leave the destination pixels
      // alone; SetPixel32 drops those that fall outside this texture.
      if (fx < 0 || fy < 0 || fx >= from->width() || fy >= from->height()) continue;
      SetPixel32(destX + x, destY + y, from->pixels()[static_cast<std::size_t>(fy) * from->width() + fx]);
    }
  }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  const std::vector<Color32> top = FlipRows(m_Pixels, m_Width, m_Height);
  return Png::Encode(m_Width, m_Height, top.data(), m_Format != TextureFormat::RGB24);
}

RenderTexture* RenderTexture::Create(int width, int height, int depthBits) {
  CheckSize(width, height);
  auto texture = std::unique_ptr<RenderTexture>(new RenderTexture());
  // Only the size is noted; pixels and stencil are allocated by EnsureCreated.
  texture->m_Width = width;
  texture->m_Height = height;
  texture->m_DepthBits = depthBits;
  return static_cast<RenderTexture*>(ObjectDB::Adopt(std::move(texture)));
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits) {
  auto& pool = Targets().pool;
  // Entries of destroyed targets go first, because the loop below dereferences each one.
  std::erase_if(pool, [](const Ref<RenderTexture>& r) { return !r; });
  for (auto& ref : pool) {
    RenderTexture* t = ref.Get();
    // Size and depth must match exactly. A reused target still has the pixels of its last use, as
    // releasing only clears the flag.
    if (!t->m_InUse && t->m_Width == width && t->m_Height == height && t->m_DepthBits == depthBits) {
      t->m_InUse = true;
      return t;
    }
  }
  RenderTexture* t = Create(width, height, depthBits);
  t->m_Temporary = true;
  t->m_InUse = true;
  pool.emplace_back(t);
  return t;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  // Targets made with Create are not pooled, so releasing them here does nothing.
  if (!IsAlive(texture) || !texture->m_Temporary) return;
  texture->m_InUse = false;
}

RenderTexture* RenderTexture::active() { return Targets().active.Get(); }
void RenderTexture::setActive(RenderTexture* texture) { Targets().active = texture; }

void RenderTexture::Release() {
  m_Pixels.clear();
  m_Pixels.shrink_to_fit();
  m_Stencil.clear();
  m_Stencil.shrink_to_fit();
}

void RenderTexture::EnsureCreated() {
  const std::size_t n = static_cast<std::size_t>(m_Width) * m_Height;
  // Does nothing when the buffers already fit, so calling it before each use keeps what was drawn.
  if (m_Pixels.size() != n) m_Pixels.assign(n, Color32{});
  if (m_Stencil.size() != n) m_Stencil.assign(n, 0);
}

Texture2D* RenderTexture::ToTexture2D() const {
  Texture2D* copy = Texture2D::Create(m_Width, m_Height);
  // SetPixels32 throws on a count mismatch, so a target without pixels leaves the copy transparent
  // black.
  if (!m_Pixels.empty()) copy->SetPixels32(m_Pixels);
  copy->Apply();
  return copy;
}

}  // namespace Engine
