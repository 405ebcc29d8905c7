#pragma once
// A material: a shader name and named properties (floats, colours, vectors, textures).
// Copies carry the shader and every property. Kept inline so that modules holding materials
// as plain data do not link the drawing code.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material final : public EngineObject {
 public:
  static constexpr const char* kDefaultShader = "UI/Default";

  // A material named `name` with the default UI shader.
  static Material* Create(std::string name) { return Adopt(std::move(name), kDefaultShader); }
  static Material* CreateWithShader(std::string shaderName) {
    std::string name = shaderName;
    return Adopt(std::move(name), std::move(shaderName));
  }
  // A copy of `source` (shader and properties); throws ArgumentNullException for none.
  static Material* Copy(const Material* source) {
    if (!IsAlive(source)) throw System::ArgumentNullException("Material::Copy: source");
    auto copy = std::unique_ptr<Material>(new Material(*source));
    return static_cast<Material*>(ObjectDB::Adopt(std::move(copy)));
  }

  const std::string& shader() const { return m_Shader; }
  void setShader(std::string shaderName) { m_Shader = std::move(shaderName); }

  bool HasProperty(const std::string& name) const {
    return m_Floats.contains(name) || m_Colors.contains(name) || m_Vectors.contains(name) || m_Textures.contains(name);
  }
  void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
  // Unset properties read as 0 (colours and vectors as all zero, textures as none).
  float GetFloat(const std::string& name) const { return Find(m_Floats, name, 0.0f); }
  void SetColor(const std::string& name, Color value) { m_Colors[name] = value; }
  Color GetColor(const std::string& name) const { return Find(m_Colors, name, Color{}); }
  void SetVector(const std::string& name, Vector4 value) { m_Vectors[name] = value; }
  Vector4 GetVector(const std::string& name) const { return Find(m_Vectors, name, Vector4{}); }
  void SetTexture(const std::string& name, Texture* texture) { m_Textures[name] = texture; }
  Texture* GetTexture(const std::string& name) const {
    auto it = m_Textures.find(name);
    return it == m_Textures.end() ? nullptr : it->second.Get();
  }
  // The scale and offset of a texture property's coordinates (u' = u * scale + offset), as
  // a material's tiling; (1, 1) and (0, 0) when unset.
  static constexpr const char* kMainTexture = "_MainTex";
  void SetTextureScale(const std::string& name, Vector2 scale) { Tiling(name).first = scale; }
  void SetTextureOffset(const std::string& name, Vector2 offset) { Tiling(name).second = offset; }
  Vector2 GetTextureScale(const std::string& name) const {
    auto it = m_Tiling.find(name);
    return it == m_Tiling.end() ? Vector2{1.0f, 1.0f} : it->second.first;
  }
  Vector2 GetTextureOffset(const std::string& name) const {
    auto it = m_Tiling.find(name);
    return it == m_Tiling.end() ? Vector2{0.0f, 0.0f} : it->second.second;
  }
  // Whether the texture property's coordinates are moved at all.
  bool HasTextureTiling(const std::string& name) const {
    return GetTextureScale(name) != Vector2{1.0f, 1.0f} || GetTextureOffset(name) != Vector2{0.0f, 0.0f};
  }
  Texture* mainTexture() const { return GetTexture(kMainTexture); }
  void setMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
  void setMainTextureScale(Vector2 scale) { SetTextureScale(kMainTexture, scale); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
  void setMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }
  // A texture coordinate of property `name` with its scale and offset applied.
  Vector2 TransformTextureCoord(const std::string& name, Vector2 uv) const {
    const Vector2 s = GetTextureScale(name), o = GetTextureOffset(name);
    return {uv.x * s.x + o.x, uv.y * s.y + o.y};
  }

  // The "_Color" property, white when unset.
  Color color() const { return m_Colors.contains("_Color") ? m_Colors.at("_Color") : Color::white(); }
  void setColor(Color value) { m_Colors["_Color"] = value; }

 private:
  Material() = default;
  Material(const Material& other) = default;
  static Material* Adopt(std::string name, std::string shader) {
    auto material = std::unique_ptr<Material>(new Material());
    material->setName(std::move(name));
    material->m_Shader = std::move(shader);
    return static_cast<Material*>(ObjectDB::Adopt(std::move(material)));
  }
  std::pair<Vector2, Vector2>& Tiling(const std::string& name) {
    return m_Tiling.try_emplace(name, Vector2{1.0f, 1.0f}, Vector2{0.0f, 0.0f}).first->second;
  }
  template <class M, class V>
  static V Find(const M& map, const std::string& name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
  }

  std::string m_Shader = kDefaultShader;
  std::map<std::string, float> m_Floats;
  std::map<std::string, Color> m_Colors;
  std::map<std::string, Vector4> m_Vectors;
  std::map<std::string, Ref<Texture>> m_Textures;
  std::map<std::string, std::pair<Vector2, Vector2>> m_Tiling;
};

}  // namespace Engine
