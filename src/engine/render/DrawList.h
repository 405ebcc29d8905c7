#pragma once
// One frame's drawing as data: a vertex buffer, an index buffer and commands. Positions are
// target pixels with the origin at the lower-left corner (y up, as screen coordinates).
// The buffers are kept from frame to frame and only grow: a steady screen allocates nothing.
// A backend (the software rasterizer, the window) turns the list into pixels.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Color32.h"
#include "engine/render/ShaderEffects.h"

namespace Engine {

class Texture;
class Material;

struct DrawVertex {
  Vector2 position;
  Vector2 uv;
  Color32 color;
};

// Pixel rectangle [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend constexpr bool operator==(PixelRect, PixelRect) = default;
  constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
  constexpr PixelRect Intersect(PixelRect o) const {
    PixelRect r{x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
    if (r.x1 < r.x0) r.x1 = r.x0;
    if (r.y1 < r.y0) r.y1 = r.y0;
    return r;
  }
};

inline constexpr PixelRect kNoClip{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};

// How a command uses the stencil: it draws only where the stencil equals `stencilRef`;
// Increment and Decrement then change those pixels (masks push and pop a level).
enum class StencilOp : unsigned char { Keep = 0, Increment, Decrement };

struct DrawState {
  ObjectId texture;   // none: untextured (white)
  ObjectId material;  // the material the command came from (may be none)
  PixelRect clip = kNoClip;
  std::uint8_t stencilRef = 0;
  StencilOp stencilOp = StencilOp::Keep;
  bool colorWrite = true;
  // Replaces the target's pixels instead of blending (copies and blits).
  bool opaque = false;
  ShaderEffect effect = ShaderEffect::Normal;
  EffectParams params;

  friend bool operator==(const DrawState& a, const DrawState& b) {
    return a.texture == b.texture && a.material == b.material && a.clip == b.clip && a.stencilRef == b.stencilRef &&
           a.stencilOp == b.stencilOp && a.colorWrite == b.colorWrite && a.opaque == b.opaque && a.effect == b.effect &&
           a.params.tint == b.params.tint && a.params.amount == b.params.amount && a.params.direction == b.params.direction &&
           a.params.SameLevels(b.params);
  }
};

struct DrawCommand {
  enum class Kind : unsigned char { Triangles = 0, Clear };
  Kind kind = Kind::Triangles;
  DrawState state;
  std::uint32_t indexOffset = 0;
  std::uint32_t indexCount = 0;
  // Clear: colour and area (the stencil is cleared there too).
  Color clearColor;
  PixelRect clearArea;

  Texture* ResolveTexture() const;
  Material* ResolveMaterial() const;
};

class DrawList {
 public:
  // Empties the list for a target of this size; capacity is kept.
  void Reset(int width, int height);
  int width() const { return m_Width; }
  int height() const { return m_Height; }
  PixelRect fullRect() const { return {0, 0, m_Width, m_Height}; }

  void AddClear(Color color, PixelRect area);
  // Appends triangles; `indices` index into `vertices`. Merges into the previous command when
  // the state is the same.
  void AddMesh(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
  // Room for `vertexCount` vertices and `indexCount` indices under `state`; the caller fills
  // both, writing indices relative to the returned base (which it must add).
  DrawVertex* Reserve(const DrawState& state, int vertexCount, int indexCount, std::uint32_t*& indices,
                      std::uint32_t& baseVertex);

  // What an earlier Reserve handed out, to fill again in place (same counts, same state).
  DrawVertex* vertexAt(std::size_t first) { return m_Vertices.data() + first; }
  std::uint32_t* indexAt(std::size_t first) { return m_Indices.data() + first; }

  // Becomes what `from` draws before its index `indexEnd`: every command up to there (a
  // clear at that point included), the one it falls in cut short.
  void CopyPrefix(const DrawList& from, std::size_t indexEnd);

  std::span<const DrawVertex> vertices() const { return {m_Vertices.data(), m_VertexCount}; }
  std::span<const std::uint32_t> indices() const { return {m_Indices.data(), m_IndexCount}; }
  std::span<const DrawCommand> commands() const { return {m_Commands.data(), m_CommandCount}; }
  // Bytes held by the buffers (their high-water marks).
  std::size_t capacityBytes() const;

 private:
  DrawCommand& NewCommand();
  int m_Width = 0;
  int m_Height = 0;
  std::vector<DrawVertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
  std::vector<DrawCommand> m_Commands;
  std::size_t m_VertexCount = 0;
  std::size_t m_IndexCount = 0;
  std::size_t m_CommandCount = 0;
};

// The frame a backend showed last, to tell cheaply whether the next list draws the same
// pixels: the same size, commands, vertices and indices, and every texture it reads at the
// same version. A backend that finds the frame unchanged need not draw it again.
class ShownFrame {
 public:
  // True when `list` draws what was kept; otherwise keeps `list` and returns false.
  bool Unchanged(const DrawList& list);
  // The next list counts as changed (the window's pixels were lost or resized).
  void Forget() { m_Kept = false; }

 private:
  bool m_Kept = false;
  int m_Width = 0, m_Height = 0;
  std::vector<DrawVertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
  std::vector<DrawCommand> m_Commands;
  std::vector<std::uint64_t> m_TextureVersions;  // per command; 0 without a texture
};

}  // namespace Engine
