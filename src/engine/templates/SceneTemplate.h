#pragma once
// Scene templates: trees of scene objects described as JSON (docs/templates.md).
//
// Load parses and checks a template once (every type, field, value, reference and asset);
// Instantiate then builds a new tree from it: objects inactive while their components get
// their values and references, then the root takes its own active flag, so Awake and
// OnEnable see a finished tree. Errors name the file and the place (JSON pointer, object
// path and field) and are InvalidDataException; a missing file is FileNotFoundException.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class SceneObject;
class Transform;

class SceneTemplate final : public EngineObject {
 public:
  // Bytes of a template by path; the default reads the resources folder (Resources::LoadBytes).
  using Source = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& path)>;

  // The template at `path` (without extension), parsed once and then kept while it lives.
  static SceneTemplate* Load(const std::string& path);
  // A template from text; `file` names it in errors.
  static SceneTemplate* Parse(std::string_view text, const std::string& file);
  // Replaces where templates are read from (null puts back the resources folder).
  static void SetSource(Source source);
  // A source reading `<folder>/<path>.json`; a path that climbs out of the folder reads as missing.
  static Source FolderSource(std::filesystem::path folder);

  // Builds a copy of the tree under `parent` (or at the top level of the active scene).
  SceneObject* Instantiate(Transform* parent = nullptr) const;

  const std::string& file() const;
  std::size_t objectCount() const;

  // The tree under `root` as template text, with only the values that differ from the
  // defaults. InvalidOperationException names the object and field of anything that cannot
  // be written (an unregistered component, a reference leaving the tree, an asset without a
  // path).
  static std::string Write(const SceneObject* root);

  struct Data;

 private:
  SceneTemplate() = default;
  std::shared_ptr<const Data> m_Data;
};

}  // namespace Engine
