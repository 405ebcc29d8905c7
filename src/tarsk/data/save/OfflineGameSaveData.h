#pragma once
// The offline copy of the account: every card, title and character list the server pushes is
// written through into it with the asset hashes, so that the client can run without the server.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/records/ProtocolData.h"
#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk::Data::SaveData {

class OfflineGameSaveData {
 public:
  static constexpr std::string_view FileName = "OfflineGameSaveData.dat";

  static OfflineGameSaveData Load();
  // Hands a copy of the section to the save writer (SaveDataUtil::WriteInBackground): the latest
  // copy wins, every direct read or write of the saves waits for it, and the writer reports a
  // failed write with a warning.
  void Save() const;

  // Each incoming card replaces the stored one of the same id and master id, or is appended.
  // None of the three updates saves.
  void UpdateCardList(const std::vector<ProtocolData::Card>& cards);
  // Appends the ids not yet stored, skipping 0.
  void UpdateTitleList(const std::vector<std::uint32_t>& titleIds);
  // Each incoming record replaces the stored one of the same character, or is appended.
  void UpdateCharacterList(const std::vector<ProtocolData::Character>& characters);

  const std::vector<ProtocolData::Card>& CardList() const { return m_CardList; }
  const std::vector<std::uint32_t>& TitleList() const { return m_TitleList; }
  const std::vector<ProtocolData::Character>& CharacterList() const { return m_CharacterList; }
  const std::string& AssetHash() const { return m_AssetHash; }
  void SetAssetHash(std::string value) { m_AssetHash = std::move(value); }
  const std::string& BuiltInAssetHash() const { return m_BuiltInAssetHash; }
  void SetBuiltInAssetHash(std::string value) { m_BuiltInAssetHash = std::move(value); }

  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::vector<ProtocolData::Card> m_CardList;  // value copies, never the incoming objects
  std::vector<std::uint32_t> m_TitleList;
  std::vector<ProtocolData::Character> m_CharacterList;
  std::string m_AssetHash;
  std::string m_BuiltInAssetHash;
};

}  // namespace Tarsk::Data::SaveData
