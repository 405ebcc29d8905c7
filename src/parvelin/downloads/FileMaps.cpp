/*
 * Both constructors reduce a path to an asset name and read the list once; later queries use the
 * copy in memory.
 */
#include "parvelin/downloads/FileMaps.h"

#include <algorithm>
#include <filesystem>
#include "system/Json.h"

#include "engine/Resources.h"

namespace Parvelin::Downloads {

namespace {

std::vector<std::string> ReadList(const std::string& name) {
  std::vector<std::string> list;
  const auto bytes = Engine::Resources::LoadBytes(name);
  if (!bytes) return list;
  // With exceptions turned off, malformed text gives a discarded value, which the is_object test
  // rejects.
  const auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!json.is_object() || !json.contains("m_list") || !json["m_list"].is_array()) return list;
  for (const auto& item : json["m_list"])
    if (item.is_string()) list.push_back(item.get<std::string>());
  return list;
}

}  // namespace

ResourcesFileMap::ResourcesFileMap(const std::string& path) {
  std::string name = path;
  // The search restarts from the front, so a ".json" formed by an erase goes too: "a.js.jsonon"
  // becomes "a.json", then "a".
  for (auto at = name.find(".json"); at != std::string::npos; at = name.find(".json")) name.erase(at, 5);
  m_List = ReadList(name);
}

// Only the last extension goes: "files.v1.json" becomes "files.v1".
StreamingAssetsFileMap::StreamingAssetsFileMap(const std::string& path)
    : m_List(ReadList(std::filesystem::path(path).replace_extension().generic_string())) {}

bool StreamingAssetsFileMap::Exists(const std::string& name) const {
  return std::find(m_List.begin(), m_List.end(), name) != m_List.end();
}

}  // namespace Parvelin::Downloads
