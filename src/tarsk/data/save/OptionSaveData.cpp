/*
 * Turns the option record and its nested groups into JSON and back, and decides what a start
 * without a stored record gets. The field lists of the header are expanded here with a write or a
 * read macro, so both directions cover the same fields. One default option set is shared by the
 * process, and Load consults it only when no record could be loaded.
 */
#include "tarsk/data/save/OptionSaveData.h"

#include "tarsk/data/save/SaveDataUtil.h"
#include "system/Statics.h"

namespace Tarsk::Data::SaveData {

// The member's own name becomes the JSON key: m_ComboSize is written as json["m_ComboSize"].
// Renaming a member in a list therefore renames the stored key, and values in existing files are
// no longer found.
#define LUMEVA_SAVE_FIELD_WRITE(type, key, property, value) json[#key] = Stored(key);
#define LUMEVA_SAVE_FIELD_READ(type, key, property, value) ReadField(json, #key, key);

void OptionSaveData::MemberSortSaveData::ToJson(Json& json) const { LUMEVA_MEMBER_SORT_FIELDS(LUMEVA_SAVE_FIELD_WRITE) }
void OptionSaveData::MemberSortSaveData::FromJson(const Json& json) { LUMEVA_MEMBER_SORT_FIELDS(LUMEVA_SAVE_FIELD_READ) }
void OptionSaveData::RecommendEditSaveData::ToJson(Json& json) const {
  LUMEVA_RECOMMEND_EDIT_FIELDS(LUMEVA_SAVE_FIELD_WRITE)
}
void OptionSaveData::RecommendEditSaveData::FromJson(const Json& json) {
  LUMEVA_RECOMMEND_EDIT_FIELDS(LUMEVA_SAVE_FIELD_READ)
}
void OptionSaveData::OptionSettingSaveData::ToJson(Json& json) const {
  LUMEVA_OPTION_SETTING_FIELDS(LUMEVA_SAVE_FIELD_WRITE, LUMEVA_SAVE_FIELD_WRITE)
}
// The battery flag is set back to false after the fields are read, so a true in the file is also
// gone from the next save.
void OptionSaveData::OptionSettingSaveData::FromJson(const Json& json) {
  LUMEVA_OPTION_SETTING_FIELDS(LUMEVA_SAVE_FIELD_READ, LUMEVA_SAVE_FIELD_READ)
  m_isShowRemainingBattery = false;
}

namespace {

template <class T>
Json Object(const T& record) {
  Json json = Json::object();
  record.ToJson(json);
  return json;
}

// A group missing from the file keeps the values the record already has.
template <class T>
void ReadObject(const Json& json, const char* key, T& record) {
  if (const auto it = json.find(key); it != json.end()) record.FromJson(*it);
}

// A static inside the function is built on first use, so it can be reached during static
// initialization in any order.
std::optional<OptionSaveData::OptionSettingSaveData>& DefaultOptionData() {
  static std::optional<OptionSaveData::OptionSettingSaveData> defaults;
  return defaults;
}
const System::StaticReset s_optionDefaultsReset([] { DefaultOptionData().reset(); });

}  // namespace

void OptionSaveData::ToJson(Json& json) const {
  json["m_EstimatedLatency"] = m_EstimatedLatency;
  json["m_albumSort"] = Object(m_albumSort);
  json["m_memberSort"] = Object(m_memberSort);
  json["m_guestSort"] = Object(m_guestSort);
  json["m_recommendEdit"] = Object(m_recommendEdit);
  json["m_optionData"] = Object(m_optionData);
  json["m_TermsOfServiceVersion"] = m_TermsOfServiceVersion;
  json["m_IsSocialLogiEnable"] = m_IsSocialLogiEnable;
}

void OptionSaveData::FromJson(const Json& json) {
  ReadField(json, "m_EstimatedLatency", m_EstimatedLatency);
  ReadObject(json, "m_albumSort", m_albumSort);
  ReadObject(json, "m_memberSort", m_memberSort);
  ReadObject(json, "m_guestSort", m_guestSort);
  ReadObject(json, "m_recommendEdit", m_recommendEdit);
  ReadObject(json, "m_optionData", m_optionData);
  ReadField(json, "m_TermsOfServiceVersion", m_TermsOfServiceVersion);
  ReadField(json, "m_IsSocialLogiEnable", m_IsSocialLogiEnable);
}

void OptionSaveData::SetDefaultOptionData(std::optional<OptionSettingSaveData> defaults) {
  DefaultOptionData() = std::move(defaults);
}

bool OptionSaveData::HasDefaultOptionData() { return DefaultOptionData().has_value(); }

OptionSaveData OptionSaveData::Load() {
  // A stored record wins outright; the installed defaults are not mixed into it.
  if (auto record = SaveDataUtil::Load<OptionSaveData>(FileName)) return *record;
  OptionSaveData record;
  if (DefaultOptionData()) record.m_optionData = *DefaultOptionData();
  // Saving at once fixes the choice: once the file exists, installing another default set no
  // longer changes this record.
  record.Save();
  return record;
}

bool OptionSaveData::Save() const { return SaveDataUtil::Save(*this, FileName); }

void OptionSaveData::SaveIsSocialLogiEnable(bool enable) {
  // An unchanged value costs no write. A changed one saves the whole section, including other
  // changes still only in memory.
  if (m_IsSocialLogiEnable == enable) return;
  m_IsSocialLogiEnable = enable;
  Save();
}

}  // namespace Tarsk::Data::SaveData
