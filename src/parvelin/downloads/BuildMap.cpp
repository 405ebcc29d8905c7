#include "parvelin/downloads/BuildMap.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

namespace Parvelin::Downloads {

namespace {

struct Fault {
  std::string what;
};

std::string Text(const nlohmann::json& j, const char* key) {
  if (!j.contains(key) || !j[key].is_string()) throw Fault{std::string("\"") + key + "\" must be a text"};
  return j[key].get<std::string>();
}

std::vector<std::string> Texts(const nlohmann::json& j, const char* key) {
  std::vector<std::string> out;
  if (!j.contains(key) || j[key].is_null()) return out;
  if (!j[key].is_array()) throw Fault{std::string("\"") + key + "\" must be a list"};
  for (const auto& v : j[key]) {
    if (!v.is_string()) throw Fault{std::string("\"") + key + "\" must hold texts"};
    out.push_back(v.get<std::string>());
  }
  return out;
}

template <class T>
T Number(const nlohmann::json& j, const char* key, T low, T high) {
  if (!j.contains(key) || !j[key].is_number_integer()) throw Fault{std::string("\"") + key + "\" must be a whole number"};
  if (j[key].is_number_unsigned() ? j[key].get<std::uint64_t>() > static_cast<std::uint64_t>(high)
                                  : j[key].get<std::int64_t>() < static_cast<std::int64_t>(low))
    throw Fault{std::string("\"") + key + "\" is out of range"};
  return j[key].get<T>();
}

}  // namespace

ResultCode BuildMap::Read(LoadDatabase& database, const std::string& json, const Platform& platform, const GroupConfig& config,
                          const std::string& extension) {
  database.Clear();
  if (json.size() > kMaxBytes) return ParvelinResult::ClientError("Build map too large");
  const auto root = nlohmann::json::parse(json, nullptr, false);
  try {
    if (!root.is_object() || !root.contains("m_bundleList") || !root["m_bundleList"].is_array())
      throw Fault{"not a build map"};
    std::unordered_set<std::string> identifiers, paths;
    for (const auto& b : root["m_bundleList"]) {
      if (!b.is_object()) throw Fault{"a bundle entry must be an object"};
      CachableBundle bundle{Text(b, "m_identifier"), Text(b, "m_name"), Text(b, "m_hash"),
                            Number<std::uint32_t>(b, "m_crc", 0, 0xffffffffu),
                            Number<std::int64_t>(b, "m_fileSize", 0, INT64_MAX)};
      if (!identifiers.insert(bundle.Identifier).second) throw Fault{"bundle identifier twice: " + bundle.Identifier};
      auto assets = Texts(b, "m_assets");
      for (const auto& path : assets)
        if (!paths.insert(path).second) throw Fault{"asset path twice: " + path};
      auto url = config.GetUrl(platform, bundle.Name, bundle.Hash, extension);
      database.AddBundle(std::move(bundle), std::move(url), std::move(assets), Texts(b, "m_dependencies"), Texts(b, "m_labels"));
    }
    database.Link();
  } catch (const Fault& fault) {
    database.Clear();
    return ParvelinResult::ClientError("Build map error: " + fault.what);
  } catch (const std::exception& e) {
    database.Clear();
    return ParvelinResult::ClientError(std::string("Build map error: ") + e.what());
  }
  return ParvelinResult::Success();
}

}  // namespace Parvelin::Downloads
