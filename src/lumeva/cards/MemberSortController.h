#pragma once
// MemberSortController: the sort-and-filter engine of the card lists. It keeps the chosen sort
// type and the filter selections of five categories (suit, group, rarity, live skill,
// awakening), turns a card collection into an ordered, filtered list, names the number each
// card shows under its icon, drives the shared sort and filter dialog and keeps its state in
// the option save data. GuestSortController is its variant for choosing a guest card.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "system/EnumTraits.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/sortdialog/MemberSortDialog.h"

namespace Tarsk {
class EventData;
}

namespace Lumeva {

class MemberSortController : public Fenlow::FenlowBehaviour {
 public:
  FENLOW_NESTED_ENUM(SortType, int, RecommendedGuest = 0, Unlock = 1, Favorite = 2, Level = 3, Rarity = 4, Smile = 5,
                     Pure = 6, Cool = 7, Hp = 8, Kizuna = 9, SkillLevel = 10, EventPt = 11, SizeOf = 12);
  FENLOW_NESTED_ENUM(SuitType, int, Heart = 0, Diamond = 1, Spade = 2, Clover = 3);
  FENLOW_NESTED_ENUM(PassiveSkillSuitType, int, Heart = 0, Diamond = 1, Clover = 2, Spade = 3, All = 4);
  using LiveSkillType = MemberSortTypes::LiveSkillType;
  using AwakeningType = MemberSortTypes::AwakeningType;
  using SaveRecord = Tarsk::Data::SaveData::OptionSaveData::MemberSortSaveData;
  using DeckCards = std::vector<const Tarsk::CardData*>;
  // Orderings as three-way comparisons (negative: a first); equal cards keep the input order.
  using StartFilter = std::function<int(const Tarsk::CardData&, const Tarsk::CardData&)>;
  using EndFilter = std::function<int(bool isAscendingOrder, const Tarsk::CardData&, const Tarsk::CardData&)>;

  static constexpr int kGroupPositions = 8;
  static constexpr int kRarityPositions = 3;
  static constexpr int kDefaultSuitPositions = 4;

  System::Action<> OnChangeSort;
  StartFilter OnSortStartFilter;
  EndFilter OnSortEndFilter;

  virtual SaveRecord& SaveData();
  virtual void SaveData(SaveRecord* record) { m_SaveData = record; }

  void Init(const Tarsk::EventData* eventData);
  void LoadSortSaveData();
  void SaveSortData(int index);
  void NextSortType();
  void OpenFilteringDialog();
  void OpenSortDialog();
  void SetActiveFilterItem(bool active, const std::vector<Tarsk::MemberSortDialog::FilterType>& filter);

  CardList GetSortCardDataList(const CardList& cardList, SortType selectSortType, bool isAscendingOrder,
                               const DeckCards* deckCardDataList, int currentCardPos, const Tarsk::EventData* eventData,
                               std::uint32_t eventLiveId, Tarsk::CARD_TYPE selectCardType);
  CardList GetFilterCardDataList(const CardList& cardList) const;
  // The cards of the list that pass the filter, in order, as pointers into it.
  std::vector<const CardPtr*> PassingCards(const CardList& cardList) const;
  bool CheckFilter(const Tarsk::CardData& card) const;
  bool CheckDefaultFilter() const;
  std::int32_t GetParameterValue(const Tarsk::CardData* cardData, const DeckCards* deckCardDataList, int cardIndex,
                                 const Tarsk::EventData* eventData, std::uint32_t eventLiveId) const;
  Tarsk::CardIcon::ParamType GetParameterType(const Tarsk::CardData* cardData) const;

  std::vector<std::string> GetSortTypeNameArray() const;
  std::string GetNowSortTypeName();
  static std::string GetSortTypeName(SortType sortType);
  SortType getValidSortType(SortType type) const;
  SortType SelectSortType() const { return m_selectSortType; }
  const std::vector<SortType>& SortList() const { return m_sortList; }
  bool ShowEventBonus() const { return m_showEventBonus; }

  // The selections, for the screens' tests and the dialog.
  std::vector<bool>& SuitSelection() { return m_selectSuitTypeList; }
  std::vector<bool>& GroupSelection() { return m_selectGroupTypeList; }
  std::vector<bool>& RaritySelection() { return m_selectRarityTypeList; }
  std::vector<bool>& LiveSkillSelection() { return m_selectLiveSkillTypeList; }
  std::vector<bool>& AwakeningSelection() { return m_selectAwakeningTypeList; }
  Tarsk::MemberSortDialog* Dialog() const { return m_memberSortDialog.Get(); }
  void SetDialog(Tarsk::MemberSortDialog* dialog) { m_memberSortDialog = dialog; }

  // The stored form of one selection array: "Name:True,Name:False,...".
  static std::string SuitString(const std::vector<bool>& flags);
  static std::string GroupString(const std::vector<bool>& flags);
  static std::string RarityString(const std::vector<bool>& flags);
  static std::string LiveSkillString(const std::vector<bool>& flags);
  static std::string AwakeningString(const std::vector<bool>& flags);
  static void ReadSuitString(const std::string& text, std::vector<bool>& flags);
  static void ReadGroupString(const std::string& text, std::vector<bool>& flags);
  static void ReadRarityString(const std::string& text, std::vector<bool>& flags);
  static void ReadLiveSkillString(const std::string& text, std::vector<bool>& flags);
  static void ReadAwakeningString(const std::string& text, std::vector<bool>& flags);

 protected:
  virtual void MakeSortList();
  void OnDestroy() override;

  std::vector<SortType> m_sortList;

 private:
  void SaveSortInfo();
  void ReadSaveRecord();
  void BindDialog();
  void OnDialogClosed(Tarsk::DialogResultCode code);
  void KeepUndo();
  bool AllSelections(bool value) const;
  std::int32_t AttributeValue(const Tarsk::CardData& card, int attribute, const DeckCards* deck, int pos,
                              const Tarsk::EventData* eventData, std::uint32_t liveId) const;
  void CollectPassingCards(const CardList& cardList, std::vector<const CardPtr*>& out) const;

  // One card's keys for a sort, read once before sorting; Index is its place among the passing
  // cards. The buffers are kept from one sort to the next.
  struct SortKey {
    std::int64_t Value;
    std::int64_t Release;
    std::uint32_t CardId;
    std::uint32_t Index;
    std::int16_t Rarity;
    bool Sample;
  };
  // The sorts by one value with the default first and last keys: the places (Index) of the
  // keys in sorted order into m_SortPlaces. The first groups the cards of equal keys, false
  // when there are more than 256 groups; the second packs each card's keys into one number,
  // false when they need more than 128 bits.
  bool SortKeysByGroups(bool ascending);
  bool SortPackedKeys(bool ascending);
  // The same keys of a sort by one value as one number, each key in as many bits as its span
  // among the cards needs: the sample flag, the value turned for the direction, the rarity
  // (descending), the release time, the card id and, lowest, Index. 64 bits when they fit, else
  // 128; the keys and the scratch of their sort.
  __extension__ using WideSortKey = unsigned __int128;
  template <class Key>
  struct PackedKeys {
    std::vector<Key> Keys, Scratch;
  };
  std::vector<const CardPtr*> m_SortPassing;
  std::vector<SortKey> m_SortKeys;
  // The passing cards, taken while their keys are read and moved into the sorted list.
  std::vector<CardPtr> m_SortHeld;
  PackedKeys<std::uint64_t> m_NarrowKeys;
  PackedKeys<WideSortKey> m_WideKeys;
  std::vector<std::uint8_t> m_SortGroups;
  std::vector<std::uint32_t> m_SortPlaces;

  Engine::Ref<Tarsk::MemberSortDialog> m_memberSortDialog;
  std::vector<bool> m_selectSuitTypeList, m_selectGroupTypeList, m_selectRarityTypeList, m_selectRoleTypeList,
      m_selectLiveSkillTypeList, m_selectAwakeningTypeList, m_selectPassiveSkillPartTypeList,
      m_selectPassiveSkillSuitTypeList, m_selectPassiveSkillMatchBothList, m_selectPassiveSkillEffectTypeList;
  SortType m_selectSortType = SortType::Rarity;
  std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> m_groupMstList;
  bool m_IsUseSaveData = true;
  const Tarsk::EventData* m_eventData = nullptr;
  bool m_showEventBonus = false;
  SaveRecord* m_SaveData = nullptr;
  // The selections when the dialog opened.
  struct Undo {
    std::vector<bool> Suit, Group, Rarity, LiveSkill, Awakening;
    SortType Sort = SortType::Rarity;
  } m_Undo;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberSortController);
};

class GuestSortController final : public MemberSortController {
 public:
  SaveRecord& SaveData() override;
  void SaveData(SaveRecord* record) override { m_GuestSaveData = record; }

 protected:
  void MakeSortList() override;

 private:
  SaveRecord* m_GuestSaveData = nullptr;

 public:
  LUMEVA_COMPONENT_DECLARE(GuestSortController);
};

}  // namespace Lumeva
