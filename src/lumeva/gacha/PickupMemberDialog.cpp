/*
 * Gathers cards from several callers into one list and shows them in the card detail's layout. The
 * public Open overloads drop null cards, wrap the rest as PickupMemberData and end in the private
 * Open, which builds the list data, connects the layout with the memoria stage and opens the base
 * dialog. DoOnOpen then hands that list to the layout, and from there the layout holds the
 * position that flicks move. InstallRewardCardViewer lets the reward detail use the same dialog
 * without calling it directly.
 */
#include "lumeva/gacha/PickupMemberDialog.h"

#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "tarsk/data/model/SkillUtils.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::TextMstTable;

PickupMemberData::PickupMemberData(std::shared_ptr<const Tarsk::CardData> cardData, bool isSample)
    : m_CardData(std::move(cardData)) {
  // A sample is swapped for a new card object built from the same id, so the pointer held here
  // differs from the one passed in. Callers that need the shown card read it back through
  // CardData().
  if (isSample && m_CardData) m_CardData = Tarsk::CardData::CreateFullStatusSampleCard(m_CardData->CardId());
}

std::string PickupMemberData::SkillDetail() const {
  return m_CardData ? Tarsk::SkillUtils::GetSkillDetailText(*m_CardData, m_CardData->MaxLevel(), 0) : std::string();
}

void PickupMemberDialog::Open(const Tarsk::GachaPhotoList& list) {
  std::vector<PickupMemberData> data;
  for (const auto& item : list)
    if (item && item->CardData()) data.emplace_back(item->CardData(), true);
  Open(std::move(data), nullptr);
}

void PickupMemberDialog::Open(const std::vector<CardPtr>& list) {
  std::vector<PickupMemberData> data;
  for (const auto& card : list)
    if (card) data.emplace_back(card, true);
  Open(std::move(data), nullptr);
}

void PickupMemberDialog::Open(const CardPtr& cardData) {
  if (!cardData) return;
  PickupMemberData one(cardData, true);
  // Taken before `one` is moved into the list, and from `one` rather than the argument, because
  // the sample conversion has replaced the card.
  const CardPtr current = one.CardData();
  Open(std::vector<PickupMemberData>{std::move(one)}, current);
}

void PickupMemberDialog::Open(const std::vector<CardPtr>& cardList, const CardPtr& currentCard) {
  // The book shows its cards without the sides' switch and the page marker, greys the cards
  // not owned and keeps the enlarged view to owned cards, until the dialog closes.
  if (auto* layout = m_cardDetailLayout.Get()) {
    layout->IsEnableSwitchToggle = false;
    layout->IsEnableScrollMaker = false;
    layout->IsEnableGrayoutCard = true;
    layout->IsEnableExpansion = false;
  }
  std::vector<PickupMemberData> data;
  for (const auto& card : cardList)
    if (card) data.emplace_back(card, card->IsSampleCard());
  // The current card goes through the same conversion as the list entries, so a sample is at full
  // status here too.
  const CardPtr current = currentCard ? PickupMemberData(currentCard, currentCard->IsSampleCard()).CardData() : nullptr;
  Open(std::move(data), current);
}

void PickupMemberDialog::Open(std::vector<PickupMemberData> list, const CardPtr& current) {
  m_dataList = std::move(list);
  CardList cards;
  for (const auto& data : m_dataList) cards.push_back(data.CardData());
  // No card to open on: the first one.
  const CardPtr shown = current ? current : (cards.empty() ? nullptr : cards.front());
  m_listData = MemberListData(shown, cards);
  // A negative index means the list data did not find the shown card; the first card is used then.
  // An empty list keeps the index as it is.
  if (m_listData.CardIndex() < 0 && !cards.empty()) m_listData.CardIndex(0);
  // Until DoOnOpen has set up the layout, ListData answers from m_listData and not from a list the
  // layout may keep from an earlier opening.
  m_ViewSetUp = false;
  // The shared memoria stage, when the content has one; without it the still pictures stay.
  m_memoriaController = MemoriaController::Create();
  Engine::Ref<PickupMemberDialog> self(this);
  if (MemoriaController* memoria = m_memoriaController.Get())
    memoria->OnMemoriaLoaded = [self](bool flag) {
      if (self && self->m_cardDetailLayout) self->m_cardDetailLayout->SetMemoriaLoaded(flag);
    };
  if (auto* layout = m_cardDetailLayout.Get())
    layout->OnCardChange = [self](CardPtr card) {
      if (self && self->m_memoriaController) self->m_memoriaController->Setup(card);
    };
  // The base name is spelled out because the Open overloads of this class hide the base's. The
  // list data and callbacks are in place by now.
  DialogBase::Open();
}

void PickupMemberDialog::DoStart() {
  if (!m_InputGestureRect) return;
  Engine::Ref<PickupMemberDialog> self(this);
  m_InputGestureRect->FlickAction = [self](Engine::Vector2 delta) {
    if (self) self->OnFlick(delta);
  };
}

void PickupMemberDialog::DoOnOpen() {
  if (m_TitleText) m_TitleText->SetText(TextMstTable::GetText("GachaTop_PickUpPhotoDetailTitle"));
  const CardPtr current = m_listData.GetCurrent();
  // With an empty list the layout is not set up and m_ViewSetUp stays false.
  if (auto* layout = m_cardDetailLayout.Get(); layout && current) {
    layout->Setup(true, m_listData, false, nullptr);
    m_ViewSetUp = true;
  }
  if (m_memoriaController && current) m_memoriaController->Setup(current);
}

void PickupMemberDialog::DoOnClose() {
  if (m_cardDetailLayout) m_cardDetailLayout->SettingReset();
}

void PickupMemberDialog::OnFlick(Engine::Vector2 delta) {
  // A delta of (-30, 10) pages to the next card and (30, 10) to the previous one, while (10, -30)
  // is ignored as vertical. Equal amounts count as horizontal.
  if (m_dataList.size() <= 1 || std::abs(delta.x) < std::abs(delta.y) || !m_cardDetailLayout) return;
  m_cardDetailLayout->OnMove(delta.x < 0);
}

const MemberListData& PickupMemberDialog::ListData() const {
  return m_ViewSetUp && m_cardDetailLayout ? m_cardDetailLayout->CurrentMemberList() : m_listData;
}

PickupMemberDialog::CardPtr PickupMemberDialog::CurrentCard() const { return ListData().GetCurrent(); }

void InstallRewardCardViewer() {
  RewardDetailDialog::SetCardViewer([](Engine::SceneObject* host, Tarsk::DialogBase* existing, PickupMemberDialog::CardPtr card,
                                       System::Action<> onClosed) -> Tarsk::DialogBase* {
    // An existing dialog of another type casts to null and is treated like a destroyed one: a new
    // window is made. A failure while making it is logged and leaves the pointer null.
    auto* pickup = dynamic_cast<PickupMemberDialog*>(existing);
    if (!Engine::IsAlive(pickup)) {
      pickup = nullptr;
      try {
        if (Engine::SceneObject* made = Engine::SceneTemplate::Load(kPickupMemberWindowTemplate)->Instantiate(host ? host->transform() : nullptr))
          pickup = made->GetComponent<PickupMemberDialog>();
      } catch (const std::exception& e) {
        Engine::Log::Error(std::string("PickupMemberDialog: ") + e.what());
      }
    }
    // When nothing can be opened, onClosed is called at once, so the reward detail does not wait
    // for a close that would not come.
    if (!pickup || pickup->IsBusy() || pickup->IsOpened()) {
      onClosed.Call();
      return pickup;
    }
    pickup->OnClosedOnce = [onClosed](Tarsk::DialogResultCode) { onClosed.Call(); };
    // Passed as a list on purpose of overload choice: the single-card Open returns without opening
    // on a null card, and onClosed would then stay uncalled.
    pickup->Open(std::vector<PickupMemberDialog::CardPtr>{std::move(card)});
    return pickup;
  });
}

LUMEVA_DERIVED_COMPONENT_DEFINE(PickupMemberDialog, Tarsk::DialogBase, "Lumeva.Scenes.Gacha.PickupMemberDialog", m_InputGestureRect, m_TitleText,
                                m_cardDetailLayout);

}  // namespace Lumeva::Scenes::Gacha
