/*
 * Keeps a flag and a list of ids in memory between Load and Save; changes made through the
 * accessors reach the file only with an explicit Save.
 */
#pragma once
// State of the store-review prompt.

#include <cstdint>
#include <string_view>
#include <vector>

#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk::Data::SaveData {

class StoreReviewSaveData {
 public:
  static constexpr std::string_view FileName = "StoreReviewSaveData.dat";

  static StoreReviewSaveData Load();
  bool Save() const;
  // Clears the flag without saving.
  void Reset() { m_IsStoreReview = false; }

  bool IsStoreReview() const { return m_IsStoreReview; }
  void IsStoreReview(bool value) { m_IsStoreReview = value; }
  // Hands out the list itself for editing in place; duplicates are not filtered, and Reset leaves
  // it untouched.
  std::vector<std::uint32_t>& ReviewedGachaIdList() { return m_ReviewedGachaIdList; }

  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  bool m_IsStoreReview = false;
  std::vector<std::uint32_t> m_ReviewedGachaIdList;
};

}  // namespace Tarsk::Data::SaveData
