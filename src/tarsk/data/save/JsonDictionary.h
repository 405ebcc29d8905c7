#pragma once
// A dictionary a save section can store: {"dictionary":[{"key":K,"value":V},...]}. The stored
// array is filled from the dictionary before a write and read back into it after a read; a
// repeated key fails the whole read. The JSON bodies are in JsonDictionaryImpl.h, for the files
// that write or read a section holding one.

#include <map>

#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk::Data::SaveData {

template <class K, class V>
class JsonDictionary {
 public:
  std::map<K, V>& Dictionary() { return m_dictionary; }
  const std::map<K, V>& Dictionary() const { return m_dictionary; }

  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::map<K, V> m_dictionary;  // the stored array is built only while writing
};

}  // namespace Tarsk::Data::SaveData
