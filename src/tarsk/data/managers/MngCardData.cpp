// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngCardData.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "system/Statics.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/records/recv/RecvCardEvolveR.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

// Keyed by the id of the single card. AddOrApply decides with this table whether a record is new,
// so it is the one that must know every card.
Fenlow::ListDictionary<std::uint64_t, MngCardData::CardPtr> sm_UniqueCardDataTable;
// Keyed by master id and sharing its card objects with the table above. Clear both together, or
// one would go on answering with cards the other has lost.
Fenlow::ListDictionary<std::uint32_t, MngCardData::CardPtr> sm_CardDataTable;
// Filled by the last evolve answer and emptied when its notice is run.
std::vector<std::uint32_t> ms_EvolveClearMissionIdList;

// Runs once per process unless a static reset intervenes. Running it twice would subscribe the
// handlers twice and apply each pushed list two times.
void Construct() {
  Protocol::OnUpdateCardListNotify() += &MngCardData::SetCardDataList;
  Protocol::OnUpdateSubCardListNotify() += &MngCardData::SetCardSubDataList;
}
ManagerConstruction s_construction(&Construct);

// Clears the tables and the mission list alongside the construction flag, so a new construction
// starts from empty state.
const System::StaticReset s_mngCardDataReset([] {
  sm_UniqueCardDataTable.Clear();
  sm_CardDataTable.Clear();
  ms_EvolveClearMissionIdList.clear();
});

bool Contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A known unique id takes the record; a new one gets a card in both tables (the by-id
// table keeps the first card of a master id).
void AddOrApply(const ProtocolData::Card& card) {
  // Updating the existing object keeps pointers held elsewhere valid and shows the new values
  // through both tables at once.
  if (const MngCardData::CardPtr known = sm_UniqueCardDataTable.GetValueOrDefault(card.id, nullptr)) {
    known->SetCardData(card);
    return;
  }
  auto created = std::make_shared<CardData>(card);
  sm_UniqueCardDataTable.Add(card.id, created);
  // The pointer is moved only in this last use; the line before still needs its own copy.
  sm_CardDataTable.Add(card.master_card_id, std::move(created));
}

}  // namespace

Fenlow::Collections::ReadOnlyListView<MngCardData::CardPtr> MngCardData::CardDataList() {
  s_construction.Ensure();
  return sm_CardDataTable.ValueList();
}

MngCardData::CardPtr MngCardData::GetCardDataByUniqueId(std::uint64_t uniqueId) {
  s_construction.Ensure();
  return sm_UniqueCardDataTable.GetValueOrDefault(uniqueId, nullptr);
}

MngCardData::CardPtr MngCardData::GetCardDataById(std::uint32_t cardId) {
  s_construction.Ensure();
  return sm_CardDataTable.GetValueOrDefault(cardId, nullptr);
}

bool MngCardData::CheckViewCardId(std::uint32_t cardId) {
  s_construction.Ensure();
  return Contains(MngSaveData::CardSaveData().ViewCardIdList(), cardId);
}

// Adds the id only if it is absent, so viewing a card twice leaves one entry. The change stays in
// the section's list; this method does not call Save.
void MngCardData::SaveViewCardId(std::uint32_t cardId) {
  s_construction.Ensure();
  std::vector<std::uint32_t>& viewed = MngSaveData::CardSaveData().ViewCardIdList();
  if (!Contains(viewed, cardId)) viewed.push_back(cardId);
}

bool MngCardData::CheckFavoriteCardId(std::uint32_t cardId) {
  s_construction.Ensure();
  return Contains(MngSaveData::CardSaveData().FavoriteCardIdList(), cardId);
}

void MngCardData::SaveFavoriteCardId(std::uint32_t cardId) {
  s_construction.Ensure();
  Data::SaveData::CardSaveData& section = MngSaveData::CardSaveData();
  std::vector<std::uint32_t>& favorites = section.FavoriteCardIdList();
  const auto found = std::find(favorites.begin(), favorites.end(), cardId);
  // Acts as a toggle: with favourites 4 and 8, passing 8 leaves 4, and passing 8 again appends it.
  // Unlike the viewed list, the section is saved on each call.
  if (found != favorites.end()) {
    favorites.erase(found);
  } else {
    favorites.push_back(cardId);
  }
  if (!section.Save()) Engine::Log::Warning("MngCardData: the favourite cards could not be saved");
}

bool MngCardData::ExistNewCard() {
  s_construction.Ensure();
  const std::vector<std::uint32_t>& viewed = MngSaveData::CardSaveData().ViewCardIdList();
  // A card is new while its master id is missing from the viewed list, so SaveViewCardId is what
  // ends that state. With no cards held the result is false.
  for (const CardPtr& card : sm_CardDataTable.ValueList())
    if (!Contains(viewed, card->CardId())) return true;
  return false;
}

std::int32_t MngCardData::GetCardSubAmount(std::uint32_t cardId) {
  // Construction is ensured inside GetCardDataById. A card that is not held counts as 0.
  const CardPtr card = GetCardDataById(cardId);
  return card ? card->SubAmount() : 0;
}

bool MngCardData::AllUnitsLevelIsMaxed() {
  s_construction.Ensure();
  // Walks the unique-id table so that a second card of the same master id is checked too. With no
  // cards at all the loop finds no exception and the result is true.
  for (const CardPtr& card : sm_UniqueCardDataTable.ValueList())
    if (card->Level() != card->MaxLevel()) return false;
  return true;
}

void MngCardData::SendCardReinforce(std::uint64_t uniqueId, const std::vector<ProtocolData::MaterialItem>& materialItemList,
                                    System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_card_reinforce(uniqueId, materialItemList, std::move(onComplete), std::move(onError));
}

void MngCardData::SendCardSkillReinforce(std::uint64_t uniqueId,
                                         const std::vector<ProtocolData::MaterialItem>& materialItemList,
                                         System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_card_skill_reinforce(uniqueId, materialItemList, std::move(onComplete), std::move(onError));
}

void MngCardData::SendCardEvolve(std::uint64_t uniqueId, const std::vector<ProtocolData::MaterialItem>& materialItemList,
                                 System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_card_evolve(uniqueId, materialItemList,
                             System::Action<const RecvCardEvolveR&>([onComplete](const RecvCardEvolveR& answer) {
                               // Cleared first, so an answer without a mission list cannot leave
                               // the ids of an earlier evolve behind.
                               ms_EvolveClearMissionIdList.clear();
                               if (answer.data && answer.data->clear_mission_ids)
                                 ms_EvolveClearMissionIdList = *answer.data->clear_mission_ids;
                               // Called after the ids are stored, so the callback can run
                               // RunExchangeMissionNotice straight away and find this evolve's
                               // missions.
                               onComplete.Call();
                             }), std::move(onError));
}

void MngCardData::SendCardEpisodeUnlock(std::uint64_t uniqueId, CARD_EPISODE_TYPE episodeType, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_card_episode_unlock(uniqueId, static_cast<std::int32_t>(episodeType), std::move(onComplete), std::move(onError));
}

void MngCardData::SendCardEpisodeRead(std::uint64_t uniqueId, CARD_EPISODE_TYPE episodeType, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_card_episode_read(uniqueId, static_cast<std::int32_t>(episodeType), std::move(onComplete), std::move(onError));
}

void MngCardData::SendCardSubExchange(const std::vector<ProtocolData::MaterialCard>& materialCardList,
                                      System::Action<> onSuccess, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_card_sub_exchange(materialCardList, std::move(onSuccess), std::move(onError));
}

void MngCardData::RunExchangeMissionNotice() {
  s_construction.Ensure();
  // Hands over the missions of the last evolve and empties the list, so a second call shows
  // nothing until another evolve answer brings ids.
  RunMissionNotice(ms_EvolveClearMissionIdList);
}

const std::vector<std::uint32_t>& MngCardData::EvolveClearMissionIdList() {
  s_construction.Ensure();
  return ms_EvolveClearMissionIdList;
}

void MngCardData::SetCardDataList(const std::vector<ProtocolData::Card>& cardList) {
  s_construction.Ensure();
  // Without card master rows no cards are created, but the list is still kept offline below.
  if (CardMstTable::Count() > 0) {
    // Only adds and updates: a held card that is missing from the list stays, so a push may carry
    // just the changed cards.
    for (const ProtocolData::Card& card : cardList) AddOrApply(card);
  }
  // The offline copy takes every list, also one the tables could not take yet.
  Data::SaveData::OfflineGameSaveData& offline = MngSaveData::OfflineGameSaveData();
  offline.UpdateCardList(cardList);
  offline.Save();
}

void MngCardData::SetCardSubDataList(const std::vector<ProtocolData::CardSub>& cardSubList) {
  s_construction.Ensure();
  for (const ProtocolData::CardSub& cardSub : cardSubList) {
    // An amount for a master id that is not held is skipped and not remembered, so the card itself
    // has to be added before its sub record arrives.
    if (const CardPtr card = sm_CardDataTable.GetValueOrDefault(cardSub.master_card_id, nullptr)) card->SetCardSub(cardSub);
  }
}

void MngCardData::SetupCardDataList_Offline() {
  s_construction.Ensure();
  // Emptied first so that the result holds the offline cards alone and not a mix with cards from
  // the server.
  sm_UniqueCardDataTable.Clear();
  sm_CardDataTable.Clear();
  // Goes through AddOrApply and not SetCardDataList, which would write the list back into the
  // offline copy it is being read from.
  for (const ProtocolData::Card& card : MngSaveData::OfflineGameSaveData().CardList()) AddOrApply(card);
}

// Empties the cards but keeps the subscriptions, so the next login's lists arrive without
// subscribing again. The mission ids of the last evolve are left as they are.
void MngCardData::Init() {
  s_construction.Ensure();
  sm_UniqueCardDataTable.Clear();
  sm_CardDataTable.Clear();
}

}  // namespace Tarsk
