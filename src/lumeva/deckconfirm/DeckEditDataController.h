#pragma once
// DeckEditDataController: the numbered decks as the deck confirmation edits them. Each keeps
// the stored deck and the edited member order; edits stay here until UpdateChangedDeck sends
// the decks whose members changed.

#include <cstdint>
#include <memory>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/enums/RESULT_CODE.h"

namespace Lumeva::Scenes::DeckEdit {

struct DeckEditData {
  std::shared_ptr<Tarsk::DeckData> DeckData;
  std::vector<std::uint64_t> AfterMainCardIdList;
  std::int32_t AfterLeaderPos = Tarsk::DeckData::LeaderPos;

  std::uint64_t AfterLeaderMainCardUniqueId() const {
    return AfterMainCardIdList.size() > static_cast<std::size_t>(AfterLeaderPos) ? AfterMainCardIdList[AfterLeaderPos] : 0;
  }
  bool IsChanged() const { return DeckData && DeckData->MainCardIds() != AfterMainCardIdList; }
};

class DeckEditDataController {
 public:
  static constexpr std::size_t kMainCards = 9;

  // From the stored numbered decks of the deck manager.
  void Init();
  // A copy of another controller's edits.
  void Init(const DeckEditDataController& other) { m_List = std::make_shared<List>(*other.m_List); }

  std::size_t Count() const { return m_List->size(); }
  DeckEditData* GetDeckEditDataByPos(int position);
  int GetPosByDeckEditData(const DeckEditData* data) const;
  void ResetDeck(DeckEditData& data) { data.AfterMainCardIdList.assign(kMainCards, 0); }

  // Sends every changed deck, one after the other. Ends exactly once: onSuccess after the last
  // answer, or onError with the code of the first failed one (the decks after it unsent).
  void UpdateChangedDeck(System::Action<> onSuccess, System::Action<Tarsk::RESULT_CODE> onError);

 private:
  using List = std::vector<DeckEditData>;
  // Shared with the answers still out, which may outlive the controller.
  static void SendFrom(std::shared_ptr<List> list, std::size_t index, System::Action<> onSuccess,
                       System::Action<Tarsk::RESULT_CODE> onError);

  std::shared_ptr<List> m_List = std::make_shared<List>();
};

}  // namespace Lumeva::Scenes::DeckEdit
