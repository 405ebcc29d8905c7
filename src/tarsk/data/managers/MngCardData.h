#pragma once
// The player's owned cards: one table by the server's unique card id and one by card master
// id over the same objects, the viewed and favourite marks of the card save section, the
// card-growth calls, and the write-through of every received card list into the offline copy
// of the account (from which the offline mode rebuilds the tables).

#include <cstdint>
#include <memory>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/enums/CARD_EPISODE_TYPE.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngCardData {
 public:
  using CardPtr = std::shared_ptr<CardData>;

  // One card per card master id, in the order the master ids were first seen (the table's
  // own value list).
  static Fenlow::Collections::ReadOnlyListView<CardPtr> CardDataList();
  // None when not owned.
  static CardPtr GetCardDataByUniqueId(std::uint64_t uniqueId);
  static CardPtr GetCardDataById(std::uint32_t cardId);

  // Viewed marks: saving appends without writing the section (the calling screen saves it).
  static bool CheckViewCardId(std::uint32_t cardId);
  static void SaveViewCardId(std::uint32_t cardId);
  // Favourite marks: saving toggles the mark and writes the card section.
  static bool CheckFavoriteCardId(std::uint32_t cardId);
  static void SaveFavoriteCardId(std::uint32_t cardId);
  // Some owned card has not been looked at yet.
  static bool ExistNewCard();
  // 0 when the card is not owned.
  static std::int32_t GetCardSubAmount(std::uint32_t cardId);
  // No owned card is below its maximum level (true without cards).
  static bool AllUnitsLevelIsMaxed();

  // The growth calls. The changed cards arrive through the answer's card lists; a failing
  // answer calls nothing back (the transport shows its dialog).
  static void SendCardReinforce(std::uint64_t uniqueId, const std::vector<ProtocolData::MaterialItem>& materialItemList,
                                System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendCardSkillReinforce(std::uint64_t uniqueId, const std::vector<ProtocolData::MaterialItem>& materialItemList,
                                     System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // Keeps the missions the evolution cleared (replacing those not shown yet), then calls back.
  static void SendCardEvolve(std::uint64_t uniqueId, const std::vector<ProtocolData::MaterialItem>& materialItemList,
                             System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendCardEpisodeUnlock(std::uint64_t uniqueId, CARD_EPISODE_TYPE episodeType, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendCardEpisodeRead(std::uint64_t uniqueId, CARD_EPISODE_TYPE episodeType, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendCardSubExchange(const std::vector<ProtocolData::MaterialCard>& materialCardList, System::Action<> onSuccess, System::Action<RESULT_CODE> onError = nullptr);
  // Shows the missions cleared by the last evolution, once.
  static void RunExchangeMissionNotice();
  static const std::vector<std::uint32_t>& EvolveClearMissionIdList();

  // Update handlers of the card and sub-card lists of any answer.
  static void SetCardDataList(const std::vector<ProtocolData::Card>& cardList);
  static void SetCardSubDataList(const std::vector<ProtocolData::CardSub>& cardSubList);
  // Offline mode: rebuilds both tables from the offline copy of the account.
  static void SetupCardDataList_Offline();
  // Empties both tables; the evolution's mission list and the save marks stay.
  static void Init();
};

}  // namespace Tarsk
