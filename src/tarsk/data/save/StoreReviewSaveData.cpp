/*
 * Converts the store-review flag and the reviewed id list to JSON and back, while Load and Save
 * hand the record to the shared section helpers under one file name.
 */
#include "tarsk/data/save/StoreReviewSaveData.h"

#include "tarsk/data/save/SaveSection.h"

namespace Tarsk::Data::SaveData {

StoreReviewSaveData StoreReviewSaveData::Load() { return LoadOrDefault<StoreReviewSaveData>(FileName); }

bool StoreReviewSaveData::Save() const { return SaveDataUtil::Save(*this, FileName); }

void StoreReviewSaveData::ToJson(Json& json) const {
  json["m_IsStoreReview"] = m_IsStoreReview;
  json["m_ReviewedGachaIdList"] = m_ReviewedGachaIdList;
}

void StoreReviewSaveData::FromJson(const Json& json) {
  // The keys must stay identical to the ones ToJson writes.
  ReadField(json, "m_IsStoreReview", m_IsStoreReview);
  ReadField(json, "m_ReviewedGachaIdList", m_ReviewedGachaIdList);
}

}  // namespace Tarsk::Data::SaveData
