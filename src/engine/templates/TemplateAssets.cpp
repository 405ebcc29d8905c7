/*
 * Keeps one table of loaders by asset type and one record of what they loaded, both in
 * function-local statics so that a static initialiser in another source file can register at any
 * point of start-up. Load tries the record first, then the loader, and files the result under its
 * type and path; PathOf goes the other way, from a live asset to its path. Assets are held by id,
 * not by pointer, so each use has to check that the object still lives.
 */
#include "engine/templates/TemplateAssets.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/Resources.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

namespace {

// Packs generation above index: generation 2 with index 5 gives 0x200000005, so an index used
// again under a new generation gets its own entry.
std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.index; }

struct Loaded {
  std::map<std::pair<std::type_index, std::string>, ObjectId> byPath;
  std::unordered_map<std::uint64_t, std::string> paths;
};

// Loaders are registered at start-up and stay; what they loaded goes with each reset.
std::unordered_map<std::type_index, TemplateAssets::Loader>& Loaders() {
  static std::unordered_map<std::type_index, TemplateAssets::Loader> loaders{
      {std::type_index(typeid(TextAsset)), [](const std::string& path) -> EngineObject* { return Resources::LoadTextAsset(path); }}};
  return loaders;
}

Loaded& State() {
  static Loaded state;
  return state;
}

System::StaticReset s_templateAssetsReset([] { State() = Loaded{}; });

}  // namespace

void TemplateAssets::Register(const std::type_info& type, Loader loader) { Loaders()[std::type_index(type)] = std::move(loader); }

bool TemplateAssets::HasLoader(const std::type_info& type) { return Loaders().contains(std::type_index(type)); }

EngineObject* TemplateAssets::Load(const std::type_info& type, const std::string& path) {
  auto& loaders = Loaders();
  const auto loader = loaders.find(std::type_index(type));
  if (loader == loaders.end()) throw System::InvalidOperationException(std::string("No asset loader for ") + type.name());
  auto& s = State();
  const auto key = std::make_pair(std::type_index(type), path);
  // An id that no longer resolves falls through to the loader, and the new id then replaces the
  // stale one. A null result is not stored, so the next call asks the loader again.
  if (auto it = s.byPath.find(key); it != s.byPath.end())
    if (EngineObject* o = ObjectDB::Resolve(it->second)) return o;
  EngineObject* asset = loader->second(path);
  if (asset == nullptr) return nullptr;
  s.byPath[key] = asset->WeakId();
  s.paths[Key(asset->WeakId())] = path;
  return asset;
}

void TemplateAssets::Remember(const EngineObject* asset, const std::string& path) {
  if (IsAlive(asset)) State().paths[Key(asset->WeakId())] = path;
}

const std::string* TemplateAssets::PathOf(const EngineObject* asset) {
  if (!IsAlive(asset)) return nullptr;
  // The returned pointer aims into this map and dangles after a reset.
  auto& paths = State().paths;
  auto it = paths.find(Key(asset->WeakId()));
  return it == paths.end() ? nullptr : &it->second;
}

}  // namespace Engine
