/*
 * Holds the state of five save sections in memory and declares how each is turned into JSON. The
 * accessors change only the record; nothing reaches the disk until Save is called. Four sections
 * inherit Load and Save from PlainSection, which needs a FileName, a default constructor, ToJson
 * and FromJson from them. ShopSaveData stands apart because it keeps every id collection twice, as
 * a set to work with and as a list to store.
 */
#pragma once
// Local marks and settings of the card, deck, friend, adventure and shop screens.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk::Data::SaveData {

// Load and save of a plain section whose type is `Self`. Defined, and instantiated for the
// sections below, in ScreenMarkSaveData.cpp.
template <class Self>
class PlainSection {
 public:
  // When no stored variant can be used, this returns a default record and also tries to save it,
  // so a load may write to the disk.
  static Self Load();
  bool Save() const;
};

class CardSaveData : public PlainSection<CardSaveData> {
 public:
  static constexpr std::string_view FileName = "CardSaveData.dat";
  // Hands out the member itself, so callers edit the list in place. The reference must not outlive
  // the record.
  std::vector<std::uint32_t>& ViewCardIdList() { return m_ViewCardIdList; }
  std::uint64_t BeforeRecommendId() const { return m_BeforeRecommendId; }
  void BeforeRecommendId(std::uint64_t value) { m_BeforeRecommendId = value; }
  std::vector<std::uint32_t>& FavoriteCardIdList() { return m_FavoriteCardIdList; }
  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::vector<std::uint32_t> m_ViewCardIdList;
  std::uint64_t m_BeforeRecommendId = 0;
  std::vector<std::uint32_t> m_FavoriteCardIdList;
};

class DeckSaveData : public PlainSection<DeckSaveData> {
 public:
  static constexpr std::string_view FileName = "DeckSaveData.dat";
  struct DeckNameData {
    std::uint32_t m_deckSlot = 0;
    std::string m_deckName;
    // Needed because the constructor below suppresses the implicit one, and reading a stored list
    // starts each entry from a default record.
    DeckNameData() = default;
    DeckNameData(std::uint32_t slot, std::string name) : m_deckSlot(slot), m_deckName(std::move(name)) {}
    std::uint32_t DeckSlot() const { return m_deckSlot; }
    const std::string& DeckName() const { return m_deckName; }
    void DeckName(std::string name) { m_deckName = std::move(name); }
  };
  std::vector<DeckNameData>& DeckNameList() { return m_DeckNameList; }
  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::vector<DeckNameData> m_DeckNameList;
};

class FriendSaveData : public PlainSection<FriendSaveData> {
 public:
  // The name doesn't follow the class name as the other sections do. Stored files begin with
  // "FriendData_", so a changed name would no longer find them.
  static constexpr std::string_view FileName = "FriendData.dat";
  struct FriendRefineBandSetting {
    std::uint32_t GroupId = 0;
    bool IsCheck = false;
    // Lets whole lists of settings be compared with ==, entry by entry and in order.
    bool operator==(const FriendRefineBandSetting&) const = default;
  };
  struct FriendRefineMemberSetting {
    std::uint32_t CharacterId = 0;
    bool IsCheck = false;
    bool operator==(const FriendRefineMemberSetting&) const = default;
  };
  std::vector<std::uint64_t>& ViewedFriendIdList() { return m_viewedFriendIdList; }
  std::vector<std::uint64_t>& GoodFriendIdList() { return m_goodFriendIdList; }
  std::vector<FriendRefineBandSetting>& FriendRefineBandSettingList() { return m_friendRefineBandSettingList; }
  // Replaces the whole list; a caller that passes a temporary or moves its vector in avoids a
  // copy.
  void FriendRefineBandSettingList(std::vector<FriendRefineBandSetting> v) { m_friendRefineBandSettingList = std::move(v); }
  std::vector<FriendRefineMemberSetting>& FriendRefineMemberSettingList() { return m_friendRefineMemberSettingList; }
  void FriendRefineMemberSettingList(std::vector<FriendRefineMemberSetting> v) {
    m_friendRefineMemberSettingList = std::move(v);
  }
  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::vector<std::uint64_t> m_viewedFriendIdList;
  std::vector<std::uint64_t> m_goodFriendIdList;
  std::vector<FriendRefineBandSetting> m_friendRefineBandSettingList;
  std::vector<FriendRefineMemberSetting> m_friendRefineMemberSettingList;
};

class AdventureSaveData : public PlainSection<AdventureSaveData> {
 public:
  static constexpr std::string_view FileName = "AdventureSaveData.dat";
  // The flag is kept and stored as a number. Any value other than 0 reads as true, while the
  // setter writes only 0 or 1.
  bool AutoPlay() const { return m_AutoPlay != 0; }
  void AutoPlay(bool value) { m_AutoPlay = value ? 1 : 0; }
  bool Quick() const { return m_Qiuck != 0; }
  void Quick(bool value) { m_Qiuck = value ? 1 : 0; }
  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::uint32_t m_AutoPlay = 0;
  std::uint32_t m_Qiuck = 0;
};

class ShopSaveData {
 public:
  static constexpr std::string_view FileName = "ShopSaveData.dat";
  static ShopSaveData Load();
  bool Save();
  // These sets are the working state that callers read and change. Being sets, they ignore an id
  // that is added twice.
  std::set<std::uint32_t> ReadOrnamentShopIdHash;
  std::set<std::uint32_t> ReadMusicShopIdHash;
  std::set<std::uint32_t> ReadExchangeIdHash;
  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  // The stored form of the sets above, filled by FromJson and overwritten by Save. Between those
  // calls the lists don't follow changes to the sets, so ToJson called on its own writes the older
  // state.
  std::vector<std::uint32_t> m_ReadOrnamentShopIdList;
  std::vector<std::uint32_t> m_ReadMusicShopIdList;
  std::vector<std::uint32_t> m_ReadExchangeIdList;
};

}  // namespace Tarsk::Data::SaveData
