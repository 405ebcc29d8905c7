#pragma once
// Textures: the base (size, filtering, wrapping), Texture2D (readable RGBA8 pixels, PNG in
// and out) and RenderTexture (a drawing target that can be read back).
//
// Pixel rows are stored bottom row first: GetPixel(0, 0) is the lower-left pixel, as texture
// coordinates (0, 0) are the lower-left corner. PNG files are top row first; loading and
// encoding turn the rows over.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Color32.h"

namespace Engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };

class Texture : public EngineObject {
 public:
  int width() const { return m_Width; }
  int height() const { return m_Height; }
  FilterMode filterMode() const { return m_FilterMode; }
  void setFilterMode(FilterMode mode) { m_FilterMode = mode; }
  TextureWrapMode wrapMode() const { return m_WrapMode; }
  void setWrapMode(TextureWrapMode mode) { m_WrapMode = mode; }

  // The pixels, width * height, bottom row first.
  const std::vector<Color32>& pixels() const { return m_Pixels; }
  std::vector<Color32>& mutablePixels() { return m_Pixels; }
  // Rises whenever the pixels are applied or drawn into (backends re-upload on a change).
  std::uint64_t version() const { return m_Version; }
  void MarkChanged() { ++m_Version; }

  // Out-of-range coordinates clamp to the edge.
  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

 protected:
  Texture() = default;
  void Allocate(int width, int height);

  int m_Width = 0;
  int m_Height = 0;
  FilterMode m_FilterMode = FilterMode::Bilinear;
  TextureWrapMode m_WrapMode = TextureWrapMode::Clamp;
  std::vector<Color32> m_Pixels;
  std::uint64_t m_Version = 1;
};

class Texture2D final : public Texture {
 public:
  // A transparent black texture; sizes must be positive and at most 16384 (ArgumentException).
  static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  // Decodes PNG bytes; throws ArgumentException naming `name` for data that is not a PNG.
  static Texture2D* FromPng(const std::vector<std::uint8_t>& png, std::string name = "");
  // Reads a PNG file; throws IOException when it cannot be read, ArgumentException when bad.
  static Texture2D* Load(const std::filesystem::path& path);

  TextureFormat format() const { return m_Format; }
  // Sets one pixel (ignored outside the texture, as the engine does); seen after Apply.
  void SetPixel(int x, int y, Color color);
  void SetPixel32(int x, int y, Color32 color);
  void SetPixels32(const std::vector<Color32>& pixels);
  void Apply() { MarkChanged(); }
  // Replaces the contents with decoded PNG bytes (the size follows the image).
  void LoadImage(const std::vector<std::uint8_t>& png);
  // Copies `source` (in pixels of the active render target) to (destX, destY). Throws
  // InvalidOperationException when no render target is active.
  void ReadPixels(Rect source, int destX, int destY);
  // PNG bytes of the pixels (RGB24 textures are written without alpha).
  std::vector<std::uint8_t> EncodeToPNG() const;

 private:
  Texture2D() = default;
  TextureFormat m_Format = TextureFormat::RGBA32;
};

class RenderTexture final : public Texture {
 public:
  static RenderTexture* Create(int width, int height, int depthBits = 0);
  // Temporary targets are pooled by size; a released one is handed out again.
  static RenderTexture* GetTemporary(int width, int height, int depthBits = 0);
  static void ReleaseTemporary(RenderTexture* texture);

  // The target that ReadPixels reads from (null: none).
  static RenderTexture* active();
  static void setActive(RenderTexture* texture);

  int depth() const { return m_DepthBits; }
  // The stencil buffer used while drawing (one byte per pixel).
  std::vector<std::uint8_t>& stencil() { return m_Stencil; }
  // Releases the pixel memory; drawing or reading allocates it again.
  void Release();
  bool IsCreated() const { return !m_Pixels.empty(); }
  void EnsureCreated();
  // Copies the pixels into a new Texture2D of the same size.
  Texture2D* ToTexture2D() const;

 private:
  RenderTexture() = default;
  int m_DepthBits = 0;
  bool m_Temporary = false;
  bool m_InUse = false;
  std::vector<std::uint8_t> m_Stencil;
};

}  // namespace Engine
