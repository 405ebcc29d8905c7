#pragma once
// DeckEditDataController: the working copy of the player's decks while the deck screens edit
// them (the deck edit screen, its member select and the deck confirmation). One record per
// numbered deck and one for the multi-player event deck; each keeps the stored deck and the
// edited member order. A copy made with Init(other) shares the records, so an edit made on the
// member select is seen by the screen that opened it. Edits stay here until UpdateChangedDeck
// sends the decks whose members changed, one after the other.

#include <cstdint>
#include <memory>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/enums/RESULT_CODE.h"

namespace Tarsk {
class CardData;
class EventData;
}  // namespace Tarsk

namespace Lumeva::Scenes::DeckEdit {

struct DeckEditData {
  std::shared_ptr<Tarsk::DeckData> DeckData;
  std::vector<std::uint64_t> AfterMainCardIdList;
  // Shown and counted by the screens, never compared or sent.
  std::vector<std::uint64_t> AfterSupportCardIdList;
  std::int32_t AfterLeaderPos = Tarsk::DeckData::LeaderPos;

  void SetDeckData(std::shared_ptr<Tarsk::DeckData> deck);
  std::uint64_t AfterLeaderMainCardUniqueId() const { return MainId(static_cast<std::size_t>(AfterLeaderPos)); }
  // The edited id at a main position; 0 beyond the list.
  std::uint64_t MainId(std::size_t pos) const { return pos < AfterMainCardIdList.size() ? AfterMainCardIdList[pos] : 0; }
  // Some of the nine main positions differs from the stored deck (a missing entry counts as 0).
  bool IsChanged() const;
};

class DeckEditDataController {
 public:
  static constexpr std::size_t kMainCards = 9;
  static constexpr std::size_t kSupportCards = 5;
  using DataPtr = std::shared_ptr<DeckEditData>;

  // From the stored decks of the deck manager.
  void Init();
  // The same records as another controller's.
  void Init(const DeckEditDataController& other);

  std::size_t Count() const { return m_List->size(); }
  DeckEditData* GetDeckEditDataByPos(int position) { return GetDeckEditDataPtr(position).get(); }
  DataPtr GetDeckEditDataPtr(int position) const;
  int GetPosByDeckEditData(const DeckEditData* data) const;
  DeckEditData* GetDeckEditDataByID(std::uint64_t slotId) const;
  const DataPtr& EventDeckEditData() const { return m_EventDeckEditData; }
  // No lookup of a slot's stored cards here: no deck screen asks the working copy for them
  // (MngDeckData::GetMainCardDataListByDeckSlot answers it from the stored decks).
  void ResetDeck(DeckEditData& data) const;

  // Sends every changed deck, one after the other, the event deck last. Ends exactly once:
  // onSuccess after the last answer (at once when nothing changed), or onError with the code of
  // the first failed one (the decks after it unsent, its edits kept for the next attempt).
  void UpdateChangedDeck(System::Action<> onSuccess, System::Action<Tarsk::RESULT_CODE> onError);

 private:
  using List = std::vector<DataPtr>;
  // Shared with the answers still out, which may outlive the controller.
  static void SendFrom(std::shared_ptr<List> list, DataPtr event, std::size_t index, System::Action<> onSuccess,
                       System::Action<Tarsk::RESULT_CODE> onError);

  std::shared_ptr<List> m_List = std::make_shared<List>();
  DataPtr m_EventDeckEditData;
};

// The input of the deck member select (DeckCharaSelectScene): the deck's shared record, the
// opener's view of the deck (nine main positions, then five support), the position changed.
struct DeckCharaSelectSceneInput {
  std::shared_ptr<Tarsk::CardData> BeforeCardData;
  DeckEditDataController::DataPtr CurrentDeckEditData;
  std::vector<std::shared_ptr<Tarsk::CardData>> DeckCardDataList;
  int CurrentCardPos = 0;
  int CurrentDeckIndex = 0;
  bool AdaptsEventBuff = false;
  std::shared_ptr<Tarsk::EventData> EventData;
  std::uint32_t EventLiveId = 0;
  bool ShowEventBonus = false;
  bool MultiMode = false;
};

}  // namespace Lumeva::Scenes::DeckEdit
