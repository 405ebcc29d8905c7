#pragma once
// State of the store-review prompt.

#include <cstdint>
#include <vector>

#include "tarsk/data/save/SaveSection.h"

namespace Tarsk::Data::SaveData {

class StoreReviewSaveData {
 public:
  static constexpr std::string_view FileName = "StoreReviewSaveData.dat";

  static StoreReviewSaveData Load() { return LoadOrDefault<StoreReviewSaveData>(FileName); }
  bool Save() const { return SaveDataUtil::Save(*this, FileName); }
  // Clears the flag without saving.
  void Reset() { m_IsStoreReview = false; }

  bool IsStoreReview() const { return m_IsStoreReview; }
  void IsStoreReview(bool value) { m_IsStoreReview = value; }
  std::vector<std::uint32_t>& ReviewedGachaIdList() { return m_ReviewedGachaIdList; }

  void ToJson(Json& json) const {
    json["m_IsStoreReview"] = m_IsStoreReview;
    json["m_ReviewedGachaIdList"] = m_ReviewedGachaIdList;
  }
  void FromJson(const Json& json) {
    ReadField(json, "m_IsStoreReview", m_IsStoreReview);
    ReadField(json, "m_ReviewedGachaIdList", m_ReviewedGachaIdList);
  }

 private:
  bool m_IsStoreReview = false;
  std::vector<std::uint32_t> m_ReviewedGachaIdList;
};

}  // namespace Tarsk::Data::SaveData
