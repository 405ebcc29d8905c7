/*
 * Keeps a table from a material's weak id to its replacement, filled by Add and read by Resolve,
 * which hands back its own argument when there is no usable entry.
 */
#include "skeletal/SkeletonRenderer.h"

namespace Skeletal {

void MaterialOverrideTable::Add(Engine::Material* original, Engine::Material* replacement) {
  if (!Engine::IsAlive(original) || !Engine::IsAlive(replacement))
    throw System::ArgumentNullException("A material override needs both materials.");
  // emplace leaves an existing entry untouched, so a duplicate throws without disturbing the first
  // override.
  if (!m_Overrides.emplace(original->WeakId(), replacement).second)
    throw System::ArgumentException("The material " + original->name() + " is already overridden.");
}

Engine::Material* MaterialOverrideTable::Resolve(Engine::Material* material) const {
  if (material == nullptr) return nullptr;
  auto it = m_Overrides.find(material->WeakId());
  return it != m_Overrides.end() && it->second ? it->second.Get() : material;
}

bool MaterialOverrideTable::Contains(const Engine::Material* original) const {
  return original != nullptr && m_Overrides.contains(original->WeakId());
}

}  // namespace Skeletal
