#pragma once
// The character chat's save section: where every unfinished chapter goes on (its progress
// key), the choices made in it, the saved talk filter of the room list, the talk speed-up
// switch and the group tab last selected. Changes stay in memory until Save(); the speed-up
// switch saves at once.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarsk/data/save/JsonDictionary.h"
#include "tarsk/data/save/JsonFwd.h"
#include "tarsk/enums/BAND_CATEGORY.h"

namespace Lumeva::Scripts::Chat {

using Tarsk::Data::SaveData::Json;

class ChatSaveData {
 public:
  static constexpr std::string_view FileName = "ChatSaveData.dat";
  static constexpr std::string_view PROGRESS_EMPTY_KEY = "empty";

  struct FilterSaveData {
    bool m_New = false;
    bool m_Update = false;
    bool m_Already = false;
    std::vector<std::uint32_t> m_CharacterList;
    bool m_VoiceOn = false;
    bool m_VoiceOff = false;
    bool m_Newest = false;
    bool m_Order = false;

    bool IsEnableSearch() const { return m_New || m_Update || m_Already || !m_CharacterList.empty(); }
    bool IsEnable() const { return IsEnableSearch() || m_Newest || m_Order; }
    void ToJson(Json& json) const;
    void FromJson(const Json& json);
  };

  // The stored record, or the defaults when there is none or it fails its checks.
  static ChatSaveData Load();
  bool Save() const;

  // Keyed by the chapter's script key; the chapter forms take a chapter row (its ScriptKey()).
  std::string LoadProgress(const std::string& scriptKey) const;
  void SaveProgress(const std::string& scriptKey, const std::string& progressKey);
  // A copy of the chapter's stored list (none after ClearData); an empty list for a chapter
  // without an entry.
  std::optional<std::vector<std::string>> LoadTalkOptions(const std::string& scriptKey) const;
  // Appends the key unless the list holds it; creates the list when absent or missing.
  void SaveTalkOptions(const std::string& scriptKey, const std::string& key);
  void ClearTalkOptions(const std::string& scriptKey);
  // Progress "" and no option list: the chapter was finished.
  void ClearData(const std::string& scriptKey);

  template <class Chapter>
    requires requires(const Chapter& c) { c.ScriptKey(); }
  std::string LoadProgress(const Chapter& c) const { return LoadProgress(c.ScriptKey()); }
  template <class Chapter>
    requires requires(const Chapter& c) { c.ScriptKey(); }
  void SaveProgress(const Chapter& c, const std::string& progressKey) { SaveProgress(c.ScriptKey(), progressKey); }
  template <class Chapter>
    requires requires(const Chapter& c) { c.ScriptKey(); }
  std::optional<std::vector<std::string>> LoadTalkOptions(const Chapter& c) const { return LoadTalkOptions(c.ScriptKey()); }
  template <class Chapter>
    requires requires(const Chapter& c) { c.ScriptKey(); }
  void SaveTalkOptions(const Chapter& c, const std::string& key) { SaveTalkOptions(c.ScriptKey(), key); }
  template <class Chapter>
    requires requires(const Chapter& c) { c.ScriptKey(); }
  void ClearTalkOptions(const Chapter& c) { ClearTalkOptions(c.ScriptKey()); }
  template <class Chapter>
    requires requires(const Chapter& c) { c.ScriptKey(); }
  void ClearData(const Chapter& c) { ClearData(c.ScriptKey()); }
  // Flips the speed-up switch and saves.
  void ChangeTalkSpeed();

  FilterSaveData& Filter() { return m_Filter; }
  const FilterSaveData& Filter() const { return m_Filter; }
  void Filter(FilterSaveData value) { m_Filter = std::move(value); }
  bool IsTalkSpeedUp() const { return m_IsTalkSpeedUp; }
  void IsTalkSpeedUp(bool value) { m_IsTalkSpeedUp = value; }
  Tarsk::BAND_CATEGORY PrevSelectGroup() const { return m_PrevSelectGroup; }
  void PrevSelectGroup(Tarsk::BAND_CATEGORY value) { m_PrevSelectGroup = value; }
  const std::map<std::string, std::string>& ChapterProgress() const { return m_SaveChapterProgress.Dictionary(); }
  const std::map<std::string, std::optional<std::vector<std::string>>>& ChapterTalkOptions() const {
    return m_ChatChapterTalkOptions;
  }

  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  Tarsk::Data::SaveData::JsonDictionary<std::string, std::string> m_SaveChapterProgress;
  std::map<std::string, std::optional<std::vector<std::string>>> m_ChatChapterTalkOptions;
  FilterSaveData m_Filter;
  bool m_IsTalkSpeedUp = false;
  Tarsk::BAND_CATEGORY m_PrevSelectGroup = Tarsk::BAND_CATEGORY::TRUV;
};

}  // namespace Lumeva::Scripts::Chat
