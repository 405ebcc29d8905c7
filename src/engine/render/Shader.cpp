/*
 * Keeps global shader vectors and a two-way table of property names and integer ids, both in
 * process-wide statics without locking. The vectors are emptied by the static reset; the ids are
 * not.
 */
#include "engine/render/Shader.h"

#include <unordered_map>
#include <vector>

#include "system/Statics.h"

namespace Engine {

namespace {
struct Globals {
  std::unordered_map<std::string, Vector4> vectors;
};
Globals& G() {
  static Globals g;
  return g;
}
System::StaticReset s_shaderReset([] { G() = Globals{}; });

// Ids are kept across resets: code caches them in statics once.
struct Ids {
  std::unordered_map<std::string, int> byName;
  std::vector<std::string> names;
};
Ids& I() {
  static Ids ids;
  return ids;
}
}  // namespace

void Shader::SetGlobalVector(const std::string& name, Vector4 value) { G().vectors[name] = value; }

Vector4 Shader::GetGlobalVector(const std::string& name) {
  auto it = G().vectors.find(name);
  return it == G().vectors.end() ? Vector4{} : it->second;
}

int Shader::PropertyToID(const std::string& name) {
  auto& ids = I();
  // Ids start at 1, so the first name gets 1 and is stored at names[0]. A known name keeps its id.
  auto [it, inserted] = ids.byName.try_emplace(name, static_cast<int>(ids.names.size()) + 1);
  if (inserted) ids.names.push_back(name);
  return it->second;
}

std::string Shader::IDToName(int id) {
  const auto& names = I().names;
  // Zero, negative and unassigned ids give an empty string.
  return id >= 1 && id <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id) - 1] : std::string();
}

}  // namespace Engine
