#pragma once
// The mesh a graphic builds: vertices in the graphic's own space (origin at its pivot) and
// triangle indices. Quads go in lower-left, upper-left, upper-right, lower-right order.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Color32.h"

namespace Engine {

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;
};

class VertexHelper {
 public:
  // Empties the mesh; capacity is kept.
  void Clear() {
    m_Vertices.clear();
    m_Indices.clear();
  }
  // Room for a mesh of this size, so that building it later allocates nothing.
  void Reserve(int vertexCount, int indexCount) {
    m_Vertices.reserve(static_cast<std::size_t>(vertexCount));
    m_Indices.reserve(static_cast<std::size_t>(indexCount));
  }
  int currentVertCount() const { return static_cast<int>(m_Vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(m_Indices.size()); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv) { m_Vertices.push_back({position, color, uv}); }
  void AddVert(const UIVertex& v) { m_Vertices.push_back(v); }
  void AddTriangle(int a, int b, int c) {
    m_Indices.push_back(static_cast<std::uint32_t>(a));
    m_Indices.push_back(static_cast<std::uint32_t>(b));
    m_Indices.push_back(static_cast<std::uint32_t>(c));
  }
  // Four vertices (lower-left, upper-left, upper-right, lower-right) and two triangles.
  void AddUIVertexQuad(const UIVertex (&quad)[4]) {
    const int start = currentVertCount();
    for (const auto& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
  }
  // A quad from its lower-left and upper-right corners and uv corners.
  void AddRect(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 color) {
    const UIVertex q[4] = {{{min.x, min.y, 0}, color, {uvMin.x, uvMin.y}},
                           {{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}},
                           {{max.x, max.y, 0}, color, {uvMax.x, uvMax.y}},
                           {{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}}};
    AddUIVertexQuad(q);
  }
  UIVertex& vertex(int i) { return m_Vertices.at(static_cast<std::size_t>(i)); }
  std::vector<UIVertex>& vertices() { return m_Vertices; }
  const std::vector<UIVertex>& vertices() const { return m_Vertices; }
  std::vector<std::uint32_t>& indices() { return m_Indices; }
  const std::vector<std::uint32_t>& indices() const { return m_Indices; }

 private:
  std::vector<UIVertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
};

// A component that rewrites the vertices of the graphic on its object after the graphic has
// built them (and before they are drawn).
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace Engine
