/*
 * Builds a frame's geometry in vectors whose sizes are storage, not content: the count fields say
 * how much is in use, and Reset only zeroes those. Additions go through NewCommand or extend the
 * last command, so the commands' index runs follow each other without gaps. CopyPrefix rebuilds a
 * list as the beginning of another one. ShownFrame keeps its own copy of the last list that
 * differed and compares the next one with it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "system/Exceptions.h"

namespace Engine {

namespace {
template <class T>
void Grow(std::vector<T>& v, std::size_t needed) {
  // At least doubles, so repeated small additions seldom reallocate: size 100 needing 101 becomes
  // 200, needing 500 becomes 500. Growing may move the elements, which ends the life of pointers
  // handed out earlier.
  if (v.size() < needed) v.resize(std::max(needed, v.size() * 2));
}
}  // namespace

Texture* DrawCommand::ResolveTexture() const {
  return static_cast<Texture*>(ObjectDB::Resolve(state.texture));
}
Material* DrawCommand::ResolveMaterial() const {
  return static_cast<Material*>(ObjectDB::Resolve(state.material));
}

void DrawList::Reset(int width, int height) {
  m_Width = width;
  m_Height = height;
  m_VertexCount = m_IndexCount = m_CommandCount = 0;
}

DrawCommand& DrawList::NewCommand() {
  Grow(m_Commands, m_CommandCount + 1);
  DrawCommand& c = m_Commands[m_CommandCount++];
  // The slot may still hold a command from before the last Reset; Reserve adds to indexCount, so
  // it has to start at zero.
  c = DrawCommand{};
  c.indexOffset = static_cast<std::uint32_t>(m_IndexCount);
  return c;
}

void DrawList::AddClear(Color color, PixelRect area) {
  DrawCommand& c = NewCommand();
  c.kind = DrawCommand::Kind::Clear;
  c.clearColor = color;
  c.clearArea = area.Intersect(fullRect());
}

DrawVertex* DrawList::Reserve(const DrawState& state, int vertexCount, int indexCount, std::uint32_t*& indices,
                              std::uint32_t& baseVertex) {
  // Only the last command can take more triangles: joining an earlier one would change the drawing
  // order and break its contiguous index run. A clear in between therefore starts a new command.
  const bool merge = m_CommandCount > 0 && m_Commands[m_CommandCount - 1].kind == DrawCommand::Kind::Triangles &&
                     m_Commands[m_CommandCount - 1].state == state;
  // This reference stays valid below, since only the vertex and index vectors grow after it is
  // taken.
  DrawCommand& c = merge ? m_Commands[m_CommandCount - 1] : NewCommand();
  if (!merge) c.state = state;
  Grow(m_Vertices, m_VertexCount + static_cast<std::size_t>(vertexCount));
  Grow(m_Indices, m_IndexCount + static_cast<std::size_t>(indexCount));
  baseVertex = static_cast<std::uint32_t>(m_VertexCount);
  DrawVertex* v = m_Vertices.data() + m_VertexCount;
  indices = m_Indices.data() + m_IndexCount;
  m_VertexCount += static_cast<std::size_t>(vertexCount);
  m_IndexCount += static_cast<std::size_t>(indexCount);
  c.indexCount += static_cast<std::uint32_t>(indexCount);
  return v;
}

void DrawList::AddMesh(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  // Checked before Reserve, so a throw leaves the list as it was.
  for (std::uint32_t i : indices)
    if (i >= vertices.size()) throw System::ArgumentOutOfRangeException("DrawList::AddMesh: index past the vertices");
  std::uint32_t* out = nullptr;
  std::uint32_t base = 0;
  DrawVertex* v = Reserve(state, static_cast<int>(vertices.size()), static_cast<int>(indices.size()), out, base);
  std::copy(vertices.begin(), vertices.end(), v);
  // Indices are stored relative to the whole vertex buffer: with 4 vertices already there, index 2
  // of the new mesh becomes 6.
  for (std::size_t i = 0; i < indices.size(); ++i) out[i] = base + indices[i];
}

// `from` must be another list, because Reset zeroes this one's counts first. All vertices are
// copied, even those past the cut, so the indices need no renumbering.
void DrawList::CopyPrefix(const DrawList& from, std::size_t indexEnd) {
  Reset(from.m_Width, from.m_Height);
  indexEnd = std::min(indexEnd, from.m_IndexCount);
  Grow(m_Vertices, from.m_VertexCount);
  Grow(m_Indices, indexEnd);
  std::copy_n(from.m_Vertices.data(), from.m_VertexCount, m_Vertices.data());
  std::copy_n(from.m_Indices.data(), indexEnd, m_Indices.data());
  m_VertexCount = from.m_VertexCount;
  m_IndexCount = indexEnd;
  for (const DrawCommand& c : from.commands()) {
    const bool clear = c.kind == DrawCommand::Kind::Clear;
    // Offsets never decrease along the list, so the first command past the cut ends the loop. With
    // indexEnd 6, a clear at offset 6 is kept but triangles starting at 6 are not.
    if (clear ? c.indexOffset > indexEnd : c.indexOffset >= indexEnd) break;
    DrawCommand& copy = NewCommand();
    copy = c;
    // Triangles at offset 6 with 12 indices and a cut at 10 keep min(12, 4) = 4.
    if (!clear) copy.indexCount = static_cast<std::uint32_t>(std::min<std::size_t>(c.indexCount, indexEnd - c.indexOffset));
  }
}

std::size_t DrawList::capacityBytes() const {
  return m_Vertices.capacity() * sizeof(DrawVertex) + m_Indices.capacity() * sizeof(std::uint32_t) +
         m_Commands.capacity() * sizeof(DrawCommand);
}

namespace {
bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
  return a.kind == b.kind && a.state == b.state && a.indexOffset == b.indexOffset && a.indexCount == b.indexCount &&
         a.clearColor == b.clearColor && a.clearArea == b.clearArea;
}
// memcmp must not be given null pointers even for zero bytes, and an empty buffer may have one.
bool SameBytes(const void* a, const void* b, std::size_t n) { return n == 0 || std::memcmp(a, b, n) == 0; }
std::uint64_t TextureVersion(const DrawCommand& c) {
  const Texture* t = c.kind == DrawCommand::Kind::Triangles ? c.ResolveTexture() : nullptr;
  return t != nullptr ? t->version() : 0;
}
}  // namespace

bool ShownFrame::Unchanged(const DrawList& list) {
  const auto vertices = list.vertices();
  const auto indices = list.indices();
  const auto commands = list.commands();
  // Vertices are plain floats and bytes: compared as bytes (a -0 against a 0 only draws again).
  static_assert(sizeof(DrawVertex) == 5 * sizeof(float));
  // The counts are compared before the bytes and commands; the lengths come from `list`, so
  // unequal sizes would read past the kept copies.
  bool same = m_Kept && m_Width == list.width() && m_Height == list.height() && m_Vertices.size() == vertices.size() &&
              m_Indices.size() == indices.size() && m_Commands.size() == commands.size() &&
              SameBytes(m_Vertices.data(), vertices.data(), vertices.size_bytes()) &&
              SameBytes(m_Indices.data(), indices.data(), indices.size_bytes());
  for (std::size_t i = 0; same && i < commands.size(); ++i)
    same = SameCommand(m_Commands[i], commands[i]) && m_TextureVersions[i] == TextureVersion(commands[i]);
  if (same) return true;
  m_Kept = true;
  m_Width = list.width();
  m_Height = list.height();
  m_Vertices.assign(vertices.begin(), vertices.end());
  m_Indices.assign(indices.begin(), indices.end());
  m_Commands.assign(commands.begin(), commands.end());
  m_TextureVersions.resize(commands.size());
  // Versions are stored beside the commands because a texture's pixels can change while the
  // command naming it stays equal.
  for (std::size_t i = 0; i < commands.size(); ++i) m_TextureVersions[i] = TextureVersion(commands[i]);
  return false;
}

}  // namespace Engine
