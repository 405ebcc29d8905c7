#pragma once
// Our stand-in for the skeletal animation runtime's renderer: what the client asks of it.
// CustomMaterialOverride maps a material of the skeleton's slots to the material drawn in
// its place; each original material can be overridden once.

#include <map>

#include "engine/Behaviour.h"
#include "engine/Material.h"

namespace Skeletal {

class MaterialOverrideTable {
 public:
  // Throws ArgumentException when `original` is already overridden or either is null.
  void Add(Engine::Material* original, Engine::Material* replacement);
  // The material drawn for `material`: its replacement, or itself.
  Engine::Material* Resolve(Engine::Material* material) const;
  bool Contains(const Engine::Material* original) const;
  std::size_t Count() const { return m_Overrides.size(); }

 private:
  std::map<Engine::ObjectId, Engine::Ref<Engine::Material>, bool (*)(Engine::ObjectId, Engine::ObjectId)> m_Overrides{
      [](Engine::ObjectId a, Engine::ObjectId b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; }};
};

class SkeletonRenderer : public Engine::Behaviour {
 public:
  MaterialOverrideTable& CustomMaterialOverride() { return m_CustomMaterialOverride; }

 private:
  MaterialOverrideTable m_CustomMaterialOverride;
};

}  // namespace Skeletal
