#pragma once
// A material: a shader name and named properties (floats, colours, vectors, textures).
// Copies carry the shader and every property. Kept inline so that modules holding materials
// as plain data do not link the drawing code.

#include <map>
#include <memory>
#include <string>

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
};

}  // namespace Engine
