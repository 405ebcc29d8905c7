#pragma once
// Sound master records held by the sound manager: one table per sound type from sound id to
// cue sheet and cue, and the voice rows made from key tables and scenario texts.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tarsk/mst/story/ISoundMst.h"

namespace Tarsk::Sound {

class SoundMstData final : public ISoundMst {
 public:
  SoundMstData(::Tarsk::Sound::SoundId id, SOUND_TYPE type, std::string cueSheet, std::string cueName, bool isAppend)
      : m_Id(id), m_Type(type), m_CueSheet(std::move(cueSheet)), m_CueName(std::move(cueName)), m_IsAppend(isAppend) {}
  explicit SoundMstData(const ISoundMst& other)
      : SoundMstData(other.SoundId(), other.Type(), other.CueSheetName(), other.CueName(), other.IsAppend()) {}

  ::Tarsk::Sound::SoundId SoundId() const override { return m_Id; }
  SOUND_TYPE Type() const override { return m_Type; }
  const std::string& CueSheetName() const override { return m_CueSheet; }
  const std::string& CueName() const override { return m_CueName; }
  bool IsAppend() const override { return m_IsAppend; }

 private:
  ::Tarsk::Sound::SoundId m_Id;
  SOUND_TYPE m_Type;
  std::string m_CueSheet, m_CueName;
  bool m_IsAppend;
};

using SoundMstPtr = std::shared_ptr<const ISoundMst>;

inline bool IsMatch(const ISoundMst& mst, const std::string& cueName, const std::string& cueSheet) {
  return mst.CueName() == cueName && mst.CueSheetName() == cueSheet;
}

class SoundMstDataTable {
 public:
  void Add(const ISoundMst& mst);
  void Remove(const ISoundMst& mst) { m_DataTable.erase(mst.SoundId()); }
  SoundMstPtr Get(SoundId id) const;
  // Rows in insertion order (a replaced row keeps its place).
  std::vector<SoundMstPtr> GetDataList() const;
  void Clear(bool isAppendOnly);
  std::size_t Count() const { return m_DataTable.size(); }

 private:
  std::unordered_map<SoundId, SoundMstPtr> m_DataTable;
  std::vector<SoundId> m_Order;
};

struct VoiceMstData {
  static SoundMstData Create(SoundId id, std::string cueSheet, std::string cueName, bool isAppend) {
    return {id, SOUND_TYPE::VOICE, std::move(cueSheet), std::move(cueName), isAppend};
  }
  // Appended row from text columns; numbers that do not parse are 0.
  static SoundMstData Create(const std::string& baseId, const std::string& num, const std::string& cueSheet,
                             const std::string& cueName);
  static SoundMstData Create(const std::vector<std::string>& columns);
  // One row per system (part) voice key row for the character; empty for an unknown one.
  static std::vector<SoundMstData> CreateSysVoiceList(std::uint32_t charaId);
  static std::vector<SoundMstData> CreatePartVoiceList(std::uint32_t charaId);
  // Lines "baseId,num,cueSheet,cueName" (no header; CR cut; blank lines dropped).
  static std::vector<SoundMstData> CreateScenarioVoiceList(const std::string* text);
};

}  // namespace Tarsk::Sound
