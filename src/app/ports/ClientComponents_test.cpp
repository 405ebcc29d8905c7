// The component types the content's templates name are registered in a program linked as the
// client links its components (every component module's object files, cmake/Modules.cmake).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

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

}  // namespace
