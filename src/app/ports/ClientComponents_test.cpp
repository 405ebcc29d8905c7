// The component types the content's templates name are registered in a program linked as the
// client links its components (every component module's object files, cmake/Modules.cmake).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "system/Json.h"

#include "engine/templates/ComponentFields.h"

namespace {

using Json = nlohmann::json;

// Every "type" of a component list anywhere in the document; the number of components seen.
int CollectTypes(const Json& node, std::set<std::string>& types) {
  int seen = 0;
  if (node.is_object()) {
    auto components = node.find("components");
    if (components != node.end() && components->is_array())
      for (const Json& c : *components)
        if (c.is_object() && c.contains("type") && c["type"].is_string()) {
          types.insert(c["type"].get<std::string>());
          ++seen;
        }
    for (const auto& [key, value] : node.items()) seen += CollectTypes(value, types);
  } else if (node.is_array()) {
    for (const Json& value : node) seen += CollectTypes(value, types);
  }
  return seen;
}

TEST(ClientComponentsTest, EveryTemplateComponentTypeIsRegistered) {
  std::set<std::string> types;
  int templates = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LUMEVA_UI_CONTENT)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const Json document = Json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_FALSE(document.is_discarded()) << entry.path();
    if (CollectTypes(document, types) > 0) ++templates;
  }
  // The content holds dozens of templates; an empty walk would prove nothing.
  ASSERT_GT(templates, 20);
  ASSERT_GT(types.size(), 50u);
  for (const std::string& type : types) {
    if (type == "Transform" || type == "RectTransform") continue;  // given by "rect" or "transform"
    EXPECT_NE(Engine::ComponentRegistry::Find(type), nullptr) << "unregistered component type " << type;
  }
  EXPECT_TRUE(Engine::ComponentRegistry::Conflicts().empty());
}

// The object paths of a template: "Child", "Child/Grandchild", ... from its root's children.
void CollectPaths(const Json& node, const std::string& prefix, std::set<std::string>& paths) {
  auto children = node.find("children");
  if (children == node.end() || !children->is_array()) return;
  for (const Json& child : *children) {
    if (!child.is_object() || !child.contains("name") || !child["name"].is_string()) continue;
    const std::string path = prefix.empty() ? child["name"].get<std::string>() : prefix + "/" + child["name"].get<std::string>();
    paths.insert(path);
    CollectPaths(child, path, paths);
  }
}

// Every text of a field named "...Template" anywhere in the document.
void CollectTemplateFields(const Json& node, std::set<std::string>& values) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (value.is_string() && key.size() > 8 && key.ends_with("Template")) values.insert(value.get<std::string>());
      CollectTemplateFields(value, values);
    }
  } else if (node.is_array()) {
    for (const Json& value : node) CollectTemplateFields(value, values);
  }
}

// A template field names either an object of its own template or another template, which the
// client reads from the built content folder: each of those must be there.
TEST(ClientComponentsTest, EveryTemplateATemplateNamesIsInTheBuiltContent) {
  int named = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LUMEVA_UI_CONTENT)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const Json document = Json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_FALSE(document.is_discarded()) << entry.path();
    std::set<std::string> paths, values;
    CollectPaths(document, "", paths);
    CollectTemplateFields(document, values);
    for (const std::string& value : values) {
      if (value.empty() || paths.contains(value)) continue;
      ++named;
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(LUMEVA_UI_BUILT) / (value + ".json")))
          << entry.path().filename() << " names the template " << value << ", which the built content does not hold";
    }
  }
  EXPECT_GT(named, 5);
}

}  // namespace
