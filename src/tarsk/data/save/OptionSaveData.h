/*
 * Builds the option record from lists of fields that are expanded several times with different
 * macros. One expansion declares the members, another the getters and setters, and the source file
 * adds two more that write and read JSON. An option added to a list thus gets its storage,
 * accessors and stored key together. Callers change the record in memory through the accessors,
 * and nothing reaches the file until Save runs.
 */
#pragma once
// The save section of every player option: live display and timing, volumes, screen switches,
// the measured audio latency, the accepted terms version, the social-login switch and the sort
// and filter settings of the card lists and the recommended-deck editor.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk::Data::SaveData {

// (type, stored key, property, construction default) of each option, in stored order; C marks
// the options whose accessors have logic of their own.
#define LUMEVA_OPTION_SETTING_FIELDS(X, C)                               \
  X(float, m_rhythmIconSpeed_Normal, RhythmIconSpeedNormal, 4.0f)      \
  X(float, m_rhythmIconSpeed_Hard, RhythmIconSpeedHard, 5.7f)          \
  X(float, m_rhythmIconSpeed_Expart, RhythmIconSpeedExpart, 7.5f)      \
  X(float, m_rhythmIconSpeed_Master, RhythmIconSpeedMaster, 8.5f)      \
  X(std::uint32_t, m_rhythmIconSize, RhythmIconSize, 100)              \
  X(std::int32_t, m_rhythmLaneLength, RhythmLaneLength, 0)             \
  X(std::int32_t, m_rhythmIconsPositon, RhythmIconsPositon, 0)         \
  X(std::int32_t, m_rhythmStartIconPosition, RhythmStartIconPosition, 0) \
  X(std::uint32_t, m_TapEffectSize, TapEffectSize, 100)                \
  X(float, m_TapTimingLeft, TapTimingLeft, 0.0f)                       \
  X(float, m_TapTimingRight, TapTimingRight, 0.0f)                     \
  X(float, m_TapTimingCenter, TapTimingCenter, 0.0f)                   \
  X(float, m_longPressLineDepth, LongPressLineDepth, 80.0f)            \
  X(bool, m_isShowSameTimePushLine, IsShowSameTimePushLine, true)      \
  X(bool, m_isSliderShowSameTimePushLine, IsSliderShowSameTimePushLine, false) \
  X(bool, m_isShowSkillLiveEffect, IsShowSkillLiveEffect, true)        \
  X(bool, m_isShowSkillLiveEffectText, IsShowSkillLiveEffectText, true) \
  X(bool, m_isComboViewCenter, IsComboViewCenter, true)                \
  X(std::int32_t, m_ComboSize, ComboSize, 100)                         \
  X(std::int32_t, m_ComboTransparent, ComboTransparent, 100)           \
  X(bool, m_isInputResultCenter, IsInputResultCenter, true)            \
  X(std::int32_t, m_InputResultSize, InputResultSize, 100)             \
  X(std::int32_t, m_InputResultTransparent, InputResultTransparent, 100) \
  X(bool, m_isLiveSmallIcon, IsLiveSmallIcon, false)                   \
  X(bool, m_isTaimingEffect, IsTaimingEffect, true)                    \
  X(std::int32_t, m_iconAttenuationType, IconAttenuationType, 0)       \
  X(std::int32_t, m_LiveFpsType, LiveFpsType, 1)                       \
  X(bool, m_isPlayLiveMovie, IsPlayLiveMovie, true)                    \
  X(std::uint32_t, m_LiveMovieBrightness, LiveMovieBrightness, 80)     \
  X(bool, m_isShowSkillEffect, IsShowSkillEffect, true)                \
  X(bool, m_isHomeSceneBGMoviePlay, IsHomeSceneBGMoviePlay, true)      \
  X(std::int32_t, m_isHomeSceneMainId, IsHomeSceneMain, -1)            \
  X(bool, m_ignoreSkipUrGachaEffect, IgnoreSkipUrGachaEffect, true)    \
  X(std::int32_t, m_isLiveModeLight, IsLiveModeLight, 0)               \
  X(bool, m_isLightPerformanceTime, IsLightPerformanceTime, false)     \
  X(bool, m_isShowMemberCutIn, IsShowMemberCutIn, true)                \
  X(bool, m_isPlayClimaxMovie, IsPlayClimaxMovie, true)                \
  C(float, m_liveMusicVolume, LiveMusicVolume, 0.7f)                   \
  X(float, m_liveSEVolume, LiveSEVolume, 0.7f)                         \
  X(float, m_liveVoiceVolume, LiveVoiceVolume, 0.7f)                   \
  X(float, m_liveTapSEVolume, LiveTapSEVolume, 0.7f)                   \
  X(std::uint32_t, m_laneId, LaneId, 1)                                \
  X(std::uint32_t, m_tapEffectId, TapEffectId, 1)                      \
  X(std::uint32_t, m_rhythmIconId, RhythmIconId, 1)                    \
  X(std::uint32_t, m_tapSEId, TapSEId, 1)                              \
  C(float, m_bgmVolume, BgmVolume, 0.7f)                               \
  X(float, m_seVolume, SeVolume, 0.7f)                                 \
  X(float, m_voiceVolume, VoiceVolume, 0.7f)                           \
  X(bool, m_ForceBgmOffFlag, ForceBgmOffFlag, false)                   \
  X(bool, m_isFixScreen, IsFixScreen, false)                           \
  X(bool, m_isHealthyBoost, IsHealthyBoost, false)                     \
  X(bool, m_IsAutoBoostConfirm, IsAutoBoostConfirm, false)             \
  X(std::int64_t, m_showRemainingBatteryTime, ShowRemainingBatteryTime, 0) \
  C(bool, m_isShowRemainingBattery, IsShowRemainingBattery, false)     \
  X(bool, m_isShowFavoriteChara, IsShowFavoriteChara, true)            \
  X(bool, m_isInfoFullRecovery, IsInfoFullRecovery, true)              \
  X(bool, m_isInfoPaymentAlert, IsInfoPaymentAlert, true)

// One list serves the album, member and guest sorts, so an entry added here appears in all three
// stored groups. The string fields are passed through unparsed: "RARITY_4:True,RARITY_3:False" is
// stored and returned as it stands.
#define LUMEVA_MEMBER_SORT_FIELDS(X)                                              \
  X(std::string, m_selectSuitTypes, SelectSuitTypes, "")                          \
  X(std::string, m_selectGroupTypes, SelectGroupTypes, "")                        \
  X(std::string, m_selectRarityTypes, SelectRarityTypes, "")                      \
  X(std::string, m_selectRoleTypes, SelectRoleTypes, "")                          \
  X(std::string, m_selectLiveSkillTypes, SelectLiveSkillTypes, "")                \
  X(std::string, m_selectAwakeningTypes, SelectAwakeningTypes, "")                \
  X(std::string, m_selectPassiveSkillPartTypes, SelectPassiveSkillPartTypes, "")  \
  X(std::string, m_selectPassiveSkillSuitTypes, SelectPassiveSkillSuitTypes, "")  \
  X(std::string, m_selectPassiveSkillMatchBoths, SelectPassiveSkillMatchBoths, "") \
  X(std::string, m_selectPassiveSkillEffectTypes, SelectPassiveSkillEffectTypes, "") \
  X(std::int32_t, m_selectEpisodeReadType, SelectEpisodeReadType, 0)              \
  X(std::int32_t, m_selectSortType, SelectSortType, 0)                            \
  X(bool, m_isAscendingOrder, IsAscendingOrder, false)                            \
  X(bool, m_IsSortAllCheck, IsSortAllCheck, false)

// Two of these defaults are not zero. A new record, or a file without the group, gives
// m_selectPriorityType 1 and m_selectSkillType 3.
#define LUMEVA_RECOMMEND_EDIT_FIELDS(X)                            \
  X(std::int32_t, m_selectPriorityType, SelectPriorityType, 1)     \
  X(std::int32_t, m_selectPhotoType, SelectPhotoType, 0)           \
  X(std::int32_t, m_selectGroupType, SelectGroupType, 0)           \
  X(std::int32_t, m_selectSkillType, SelectSkillType, 3)

// Turns an entry into an initialized member: the one for m_seVolume becomes float m_seVolume =
// 0.7f. The initializer is also what remains when a file lacks the key.
#define LUMEVA_SAVE_FIELD_MEMBER(type, key, property, value) type key = value;
// Expands to nothing. It is passed for the C entries when accessors are generated, so that the
// handwritten ones are not declared twice.
#define LUMEVA_SAVE_FIELD_NONE(type, key, property, value)
// Makes two overloads under the property name: ComboSize() reads and ComboSize(120) writes. The
// getter returns a reference into the record, so it follows later changes and must not outlive the
// record. The setter takes any value of the type without a range check, and moves it to spare a
// second copy of a string.
#define LUMEVA_SAVE_FIELD_ACCESS(type, key, property, value) \
  const type& property() const { return key; }               \
  void property(type v) { key = std::move(v); }

// All groups are held by value, so a copy of this object is independent: changing the copy touches
// neither the original nor the file.
class OptionSaveData {
 public:
  // Load and Save share this name. With another name, existing files would not be found and Load
  // would start a new record.
  static constexpr std::string_view FileName = "OptionSaveData.dat";

  // Each sort is stored as a nested object of its own, which is why the same keys can appear three
  // times in the file without clashing.
  class MemberSortSaveData {
   public:
    LUMEVA_MEMBER_SORT_FIELDS(LUMEVA_SAVE_FIELD_ACCESS)
    void ToJson(Json& json) const;
    // Assigns only the keys that are present. Reading into a record already in use therefore
    // merges with its values; a fresh object is needed for the defaults to show.
    void FromJson(const Json& json);

   private:
    LUMEVA_MEMBER_SORT_FIELDS(LUMEVA_SAVE_FIELD_MEMBER)
  };

  class RecommendEditSaveData {
   public:
    LUMEVA_RECOMMEND_EDIT_FIELDS(LUMEVA_SAVE_FIELD_ACCESS)
    void ToJson(Json& json) const;
    void FromJson(const Json& json);

   private:
    LUMEVA_RECOMMEND_EDIT_FIELDS(LUMEVA_SAVE_FIELD_MEMBER)
  };

  // Three options have handwritten accessors here: the BGM volume, the live music volume and the
  // remaining-battery display. The others get the generated pair.
  class OptionSettingSaveData {
   public:
    // The property name can differ from the stored key: IsHomeSceneMain reads m_isHomeSceneMainId,
    // an integer that starts at -1 and not a bool.
    LUMEVA_OPTION_SETTING_FIELDS(LUMEVA_SAVE_FIELD_ACCESS, LUMEVA_SAVE_FIELD_NONE)
    // Read 0 while BGM is forced off; the setters store the value unchanged.
    float BgmVolume() const { return m_ForceBgmOffFlag ? 0.0f : m_bgmVolume; }
    // With 0.4 stored this reads 0 while the flag is on and 0.4 again once it is off. Passing the
    // read value back to the setter while the flag is on would store 0 and lose the chosen volume.
    float LiveMusicVolume() const { return m_ForceBgmOffFlag ? 0.0f : m_liveMusicVolume; }
    void BgmVolume(float value) { m_bgmVolume = value; }
    void LiveMusicVolume(float value) { m_liveMusicVolume = value; }
    // The remaining-battery display is off for good.
    bool IsShowRemainingBattery() const { return false; }
    // The argument is ignored, so passing true has no effect on the getter or on the saved text.
    void IsShowRemainingBattery(bool) { m_isShowRemainingBattery = false; }
    // Writes the members, not the getters' results, so the chosen volumes survive a save made
    // while BGM is forced off.
    void ToJson(Json& json) const;
    void FromJson(const Json& json);
    // Equal when every stored value is equal.
    bool operator==(const OptionSettingSaveData&) const = default;

   private:
    // Both kinds of entry get a member here, because the handwritten accessors need storage too.
    // The order of the list is the order of declaration.
    LUMEVA_OPTION_SETTING_FIELDS(LUMEVA_SAVE_FIELD_MEMBER, LUMEVA_SAVE_FIELD_MEMBER)
  };

  // The stored record, or a new one whose option values are the installed defaults set (the
  // application's option defaults asset; the construction defaults until one is installed),
  // saved at once.
  static OptionSaveData Load();
  // Writes the whole section and returns the result of the write. The plain setters below change
  // memory only, so their changes are lost with the object unless this is called.
  bool Save() const;
  // Sets the switch and saves in one step, but only if the value differs. IsSocialLogiEnable(bool)
  // sets it without saving.
  void SaveIsSocialLogiEnable(bool enable);

  // Installs the option set a first start takes; std::nullopt puts the construction defaults back.
  static void SetDefaultOptionData(std::optional<OptionSettingSaveData> defaults);
  // Tells whether a default set is installed, not whether a saved file exists.
  static bool HasDefaultOptionData();

  std::uint32_t EstimatedLatency() const { return m_EstimatedLatency; }
  void EstimatedLatency(std::uint32_t value) { m_EstimatedLatency = value; }
  // The sort and editor groups are handed out as mutable references for editing in place. They
  // need a non-const record, so a const one has to be copied before its groups can be read.
  MemberSortSaveData& AlbumSort() { return m_albumSort; }
  MemberSortSaveData& MemberSort() { return m_memberSort; }
  MemberSortSaveData& GuestSort() { return m_guestSort; }
  RecommendEditSaveData& RecommendEdit() { return m_recommendEdit; }
  OptionSettingSaveData& OptionData() { return m_optionData; }
  const OptionSettingSaveData& OptionData() const { return m_optionData; }
  // Replaces the complete option set, including the options the caller left at their defaults.
  void OptionData(OptionSettingSaveData value) { m_optionData = std::move(value); }
  std::int32_t TermsOfServiceVersion() const { return m_TermsOfServiceVersion; }
  void TermsOfServiceVersion(std::int32_t value) { m_TermsOfServiceVersion = value; }
  bool IsSocialLogiEnable() const { return m_IsSocialLogiEnable; }
  void IsSocialLogiEnable(bool value) { m_IsSocialLogiEnable = value; }

  // The keys are written in a fixed order that the tests compare with the stored text.
  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::uint32_t m_EstimatedLatency = 0;
  MemberSortSaveData m_albumSort;
  MemberSortSaveData m_memberSort;
  MemberSortSaveData m_guestSort;
  RecommendEditSaveData m_recommendEdit;
  // The only member an installed default set replaces; on a first start the others keep their
  // initializers.
  OptionSettingSaveData m_optionData;
  std::int32_t m_TermsOfServiceVersion = 0;
  // Since it starts as false, SaveIsSocialLogiEnable(false) on a new record writes nothing.
  bool m_IsSocialLogiEnable = false;
};

}  // namespace Tarsk::Data::SaveData
