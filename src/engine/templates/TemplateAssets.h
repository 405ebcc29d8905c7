#pragma once
// Assets that template fields name by path: one loader per asset type. Loaded assets are
// kept by path (a second load of the path gives the same object while it lives), and an
// asset's path is remembered so that a tree can be written back.

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/Object.h"

namespace Engine {

class TemplateAssets {
 public:
  // Returns the asset at `path`, or null when there is none.
  using Loader = std::function<EngineObject*(const std::string& path)>;

  template <class T>
  static void Register(std::function<T*(const std::string&)> loader) {
    Register(typeid(T), [loader = std::move(loader)](const std::string& path) -> EngineObject* { return loader(path); });
  }
  static void Register(const std::type_info& type, Loader loader);
  static bool HasLoader(const std::type_info& type);

  // The asset of `type` at `path` through the type's loader (cached); null when the loader
  // finds nothing. InvalidOperationException when no loader is registered for the type.
  static EngineObject* Load(const std::type_info& type, const std::string& path);
  // Remembers the path of an asset made elsewhere, for writing.
  static void Remember(const EngineObject* asset, const std::string& path);
  // The path an asset was loaded from; null when unknown.
  static const std::string* PathOf(const EngineObject* asset);
};

}  // namespace Engine
