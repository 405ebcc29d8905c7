#pragma once
// Title-screen entries kept from master data, so the title needs no master data at start, and
// the character whose voice plays at the next title.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk::Data::SaveData {

class TitleScreenSaveData {
 public:
  static constexpr std::string_view FileName = "TitleScreenSaveData.dat";

  struct TitleScreen {
    std::uint32_t TitleScreenId = 0;
    std::string PrefabName;
    std::uint32_t MasterBgmId = 0;
    std::int32_t Priority = 0;
    std::int64_t OpenAt = 0;
    std::int64_t CloseAt = 0;
    bool operator==(const TitleScreen&) const = default;
  };

  static TitleScreenSaveData Load();
  bool Save();
  // Rebuilds the entries from the title-screen master rows (each with its release label's
  // opening and closing times; a row whose label has no row is skipped, as a closed one) and
  // saves. The title calls it once master data is loaded, so that the next start chooses its
  // dressing without master data.
  bool CopyMasterData();

  std::uint32_t VoicePlayCharaID() const { return m_VoicePlayCharaID; }
  void VoicePlayCharaID(std::uint32_t value) { m_VoicePlayCharaID = value; }
  std::map<std::uint32_t, TitleScreen>& TitleScreenTable() { return m_TitleScreenTable; }
  const std::map<std::uint32_t, TitleScreen>& TitleScreenTable() const { return m_TitleScreenTable; }

  void ToJson(Json& json) const;
  // Throws on a repeated id, which fails the whole read.
  void FromJson(const Json& json);

 private:
  void PostLoad();
  void PreSave();

  std::uint32_t m_VoicePlayCharaID = 0;
  std::vector<TitleScreen> m_TitleScreenList;
  std::map<std::uint32_t, TitleScreen> m_TitleScreenTable;  // in memory only
};

}  // namespace Tarsk::Data::SaveData
