/*
 * Writes a map as an array of key and value entries and rebuilds it from that array. Values with
 * their own ToJson or FromJson use them, and other values go through Stored when written and get
 * when read, chosen at compile time.
 */
#pragma once
// The JSON bodies of JsonDictionary.

#include <stdexcept>
#include <utility>

#include "tarsk/data/save/JsonDictionary.h"
#include "tarsk/data/save/SaveDataUtil.h"

namespace Tarsk::Data::SaveData {

template <class K, class V>
void JsonDictionary<K, V>::ToJson(Json& json) const {
  Json list = Json::array();
  for (const auto& [key, value] : m_dictionary) {
    Json entry = Json::object();
    entry["key"] = Stored(key);
    if constexpr (requires(const V& v, Json& j) { v.ToJson(j); }) {
      Json stored = Json::object();
      value.ToJson(stored);
      entry["value"] = std::move(stored);
    } else {
      entry["value"] = Stored(value);
    }
    list.push_back(std::move(entry));
  }
  json["dictionary"] = std::move(list);
}

template <class K, class V>
void JsonDictionary<K, V>::FromJson(const Json& json) {
  m_dictionary.clear();
  const auto it = json.find("dictionary");
  // A missing or null array reads as an empty dictionary; any other type that is not an array
  // throws in get_ref.
  if (it == json.end() || it->is_null()) return;
  for (const auto& entry : it->template get_ref<const Json::array_t&>()) {
    K key = entry.at("key").template get<K>();
    V value{};
    if constexpr (requires(V& v, const Json& j) { v.FromJson(j); })
      value.FromJson(entry.at("value"));
    else
      value = entry.at("value").template get<V>();
    // emplace doesn't overwrite, so a false result means the key came earlier in the array.
    if (!m_dictionary.emplace(std::move(key), std::move(value)).second)
      throw std::invalid_argument("repeated key in a stored dictionary");
  }
}

}  // namespace Tarsk::Data::SaveData
