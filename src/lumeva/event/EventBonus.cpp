/*
 * Builds and shows the lists of cards that give a bonus in an event, one list for points or score
 * and one for items. Opening the dialog stores the event; the first open with an event collects
 * its bonus rows, filters and sorts them per bonus type, and creates one card view for each row
 * under that type's root. Each view then fills its own step labels from the row's values.
 * Switching tabs afterwards only toggles the two roots and swaps the texts, so nothing is rebuilt.
 */
#include "lumeva/event/EventBonus.h"

#include <algorithm>

#include "lumeva/reward/RewardDetailDialog.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"

namespace Lumeva::Event::Bonus {

std::string EventBonusStep::ValueText(BonusType bonusType, std::int32_t value) {
  switch (bonusType) {
    // Point values are divided by 100 as integers, which drops the remainder: 1550 is shown with
    // 15. Item values go into their text unchanged.
    case BonusType::Point: return Tarsk::TextMstTable::GetText("EventBonus_Point_Value", value / 100);
    case BonusType::Item: return Tarsk::TextMstTable::GetText("EventBonus_Item_Value", value);
    default: return {};
  }
}

void EventBonusStep::Setup(BonusType bonusType, int step, std::int32_t value) {
  // Step 0 is the value before evolving; any other step takes the "after" label.
  if (m_StepText) m_StepText->SetText(Tarsk::TextMstTable::GetText(step == 0 ? "EventBonus_BeforeEvolve" : "EventBonus_AfterEvolve"));
  if (m_BonusValueText) m_BonusValueText->SetText(ValueText(bonusType, value));
}

// Reads back the text on screen rather than a stored number; a missing label or text component
// gives an empty string.
std::string EventBonusStep::Value() const {
  const auto* text = m_BonusValueText ? m_BonusValueText->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

void EventBonusCardView::Setup(BonusType bonusType, std::uint32_t targetId, const std::vector<std::int32_t>& bonusList) {
  std::shared_ptr<const Tarsk::CardData> card;
  for (const auto& owned : Tarsk::MngCardData::CardDataList())
    if (owned && owned->CardId() == targetId) {
      card = owned;
      break;
    }
  // Must be taken before the fallback below, which fills card for cards the player does not own as
  // well.
  const bool owned = card != nullptr;
  // The sample card lets the icon and the maximum level be shown for a card that is not owned. The
  // result can still be null, so the uses below check it.
  if (!card) card = Tarsk::CardData::CreateFullStatusSampleCard(targetId);
  if (m_CardIcon && card) {
    m_CardIcon->SetVisibility(UI::CharaImageIcon::Visibility::NoLevel);
    m_CardIcon->Initialize(*card, nullptr);
  }
  if (m_GetImage) m_GetImage->SetActive(owned);
  if (m_ButtonEvent) {
    const std::int32_t maxLevel = card ? card->MaxLevel() : 0;
    // The handler captures plain values, not the view or the card, so it does not depend on either
    // one's lifetime.
    m_ButtonEvent->SetOnClick(System::Action<>([targetId, maxLevel] {
      RewardDetailDialog::Open(Tarsk::REWARD_TYPE::CARD, RewardDetailDialog::RewardTextType::Possession, targetId, 0, maxLevel, nullptr);
    }));
  }
  const auto cardRow = Tarsk::CardMstTable::Get(targetId);
  const auto chara = cardRow ? Tarsk::CharacterMstTable::Get(cardRow->MasterCharacterId()) : nullptr;
  if (m_NameText) m_NameText->SetText(chara ? chara->Name() : std::string());
  if (m_SubNameText) m_SubNameText->SetText(cardRow ? cardRow->Name() : std::string());
  for (std::size_t i = 0; i < m_Steps.size(); ++i) {
    if (!m_Steps[i]) continue;
    // A step shows only if it has a value, and never beyond the two that have labels: a list of
    // one value shows step 0 and hides the rest. Spare step objects are switched off rather than
    // left with the prefab's text.
    const bool shown = i < bonusList.size() && i < 2;
    m_Steps[i]->sceneObject()->SetActive(shown);
    if (shown) m_Steps[i]->Setup(bonusType, static_cast<int>(i), bonusList[i]);
  }
}

int EventBonusCardView::ShownSteps() const {
  // Looks at each step's own active flag, so the count is the same while the tab that holds the
  // view is hidden.
  return static_cast<int>(std::count_if(m_Steps.begin(), m_Steps.end(), [](const auto& s) { return s && s->sceneObject()->activeSelf(); }));
}

EventBonusStep* EventBonusCardView::Step(int index) const {
  // Any index outside the list, negative ones included, gives null.
  return index >= 0 && static_cast<std::size_t>(index) < m_Steps.size() ? m_Steps[static_cast<std::size_t>(index)].Get() : nullptr;
}

LUMEVA_COMPONENT_DEFINE(EventBonusStep, "Lumeva.Event.Bonus.EventBonusStep", m_StepText, m_BonusValueText);
LUMEVA_COMPONENT_DEFINE(EventBonusCardView, "Lumeva.Event.Bonus.EventBonusCardView", m_CardIcon, m_NameText, m_SubNameText, m_Steps,
                        m_GetImage, m_ButtonEvent);

}  // namespace Lumeva::Event::Bonus

namespace Lumeva {

using Event::Bonus::BonusRow;
using Event::Bonus::BonusType;

std::vector<BonusRow> EventBonusDetailDialog::BuildRows(std::uint32_t eventId, BonusType bonusType, const std::vector<const Tarsk::IBonusMst*>& rows) {
  std::vector<BonusRow> out;
  for (const auto* row : rows) {
    if (!row || row->MasterEventId() != eventId) continue;
    const auto& values = row->GetBonusList(bonusType);
    // Drops rows with nothing to show for this type. An empty list is dropped too, since none_of
    // is true for it, and the sort below relies on that: it dereferences max_element, which needs
    // at least one value.
    if (std::none_of(values.begin(), values.end(), [](std::int32_t v) { return v != 0; })) continue;
    out.push_back({row->TargetId(), values});
  }
  // Highest single value first, whichever step it belongs to: {0, 2000} comes before {1500, 1500}.
  // Equal maxima go by the smaller target id, and rows equal in both keep their incoming order.
  std::stable_sort(out.begin(), out.end(), [](const BonusRow& a, const BonusRow& b) {
    const auto ma = *std::max_element(a.values.begin(), a.values.end());
    const auto mb = *std::max_element(b.values.begin(), b.values.end());
    return ma != mb ? ma > mb : a.targetId < b.targetId;
  });
  return out;
}

// Returns borrowed pointers, so the result must not outlive the row objects. The multi and star
// lists are fetched without naming an event, so the event id check in BuildRows is what narrows
// them to this one. An event type not handled here yields no rows and therefore no cards.
std::vector<const Tarsk::IBonusMst*> EventBonusDetailDialog::BonusRowsOf(const Tarsk::EventData& eventData) {
  std::vector<const Tarsk::IBonusMst*> rows;
  const auto add = [&](const auto& list) {
    for (const auto& r : list) rows.push_back(r.get());
  };
  switch (eventData.EventType()) {
    case Tarsk::EVENT_TYPE::ICON_COLLECTION:
    case Tarsk::EVENT_TYPE::SOLO_POINT: add(eventData.GetEventCardBonusList()); break;
    case Tarsk::EVENT_TYPE::MULTI_RANKING: add(Tarsk::EventData::GetMultiEventCardBonusList()); break;
    case Tarsk::EVENT_TYPE::STAR: add(Tarsk::EventData::GetStarEventCardBonusList()); break;
    default: break;
  }
  return rows;
}

void EventBonusDetailDialog::Open(const std::shared_ptr<Tarsk::EventData>& eventData) {
  // Stored before the base class opens the dialog, because Build gives up at once when there is no
  // event data.
  m_EventData = eventData;
  DialogBase::Open();
}

void EventBonusDetailDialog::DoOnOpen() {
  // Without event data Build leaves m_Setuped false, so a later open tries again. Once built, the
  // cards stay and opening only returns to the first tab.
  if (!m_Setuped) Build();
  if (m_BonusSelectTab) m_BonusSelectTab->SelectTab(0);
}

void EventBonusDetailDialog::Build() {
  if (!m_EventData) return;
  // The tab callback goes through this reference and checks it, so a selection arriving after the
  // dialog is destroyed does nothing.
  Engine::Ref<EventBonusDetailDialog> self(this);
  if (m_BonusSelectTab) {
    m_BonusSelectTab->OnSelected = System::Action<int>([self](int index) {
      if (self) self->OnSelectTab(index);
    });
    static constexpr const char* kTitles[][2] = {{"EventBonus_Tab_Point", "EventBonus_Tab_Item"},
                                                 {"EventBonus_MultiTab_Score", "EventBonus_MultiTab_Item"},
                                                 {"EventBonus_StarTab_Score", "EventBonus_StarTab_Item"}};
    const auto type = m_EventData->EventType();
    // Picks the row of kTitles; i picks the column, which is the tab. SetTexts derives the same
    // number for its own table, so a new event kind has to be added in both places.
    const int kind = type == Tarsk::EVENT_TYPE::MULTI_RANKING ? 1 : type == Tarsk::EVENT_TYPE::STAR ? 2 : 0;
    for (int i = 0; i < 2 && i < m_BonusSelectTab->GetTabNum(); ++i) m_BonusSelectTab->SetText(i, Tarsk::TextMstTable::GetText(kTitles[kind][i]));
  }
  const auto rows = BonusRowsOf(*m_EventData);
  // Runs once per bonus type over the same source rows, so a card with both point and item values
  // gets a view under each root. A missing root or prefab skips that list only.
  const auto fill = [&](BonusType bonusType, Engine::RectTransform* parent) {
    if (!parent || !m_BonusCardViewPrefab) return;
    for (const auto& row : BuildRows(m_EventData->EventId(), bonusType, rows)) {
      auto* view = Engine::Instantiate(m_BonusCardViewPrefab.Get(), parent);
      if (!view) continue;
      // Switches the copy on whatever active state the prefab was saved with.
      view->sceneObject()->SetActive(true);
      view->Setup(bonusType, row.targetId, row.values);
    }
  };
  fill(BonusType::Point, m_PointBonusRoot.Get());
  fill(BonusType::Item, m_ItemBonusRoot.Get());
  SetTexts(0);
  m_Setuped = true;
}

// Tab 0 is points and tab 1 is items, matching the order of the titles. Any other index hides both
// lists and blanks the texts.
void EventBonusDetailDialog::OnSelectTab(int index) {
  if (m_PointBonusRoot) m_PointBonusRoot->sceneObject()->SetActive(index == 0);
  if (m_ItemBonusRoot) m_ItemBonusRoot->sceneObject()->SetActive(index == 1);
  SetTexts(index);
}

void EventBonusDetailDialog::SetTexts(int bonusType) {
  // Indexed by tab, then event kind, then description or attention: the item tab of a star event
  // reads kTexts[1][2].
  static constexpr const char* kTexts[2][3][2] = {
      {{"EventBonus_PointBonus_Desc", "EventBonus_PointBonus_Attention"},
       {"EventBonus_ScoreBonus_Desc", "EventBonus_ScoreBonus_Attention"},
       {"EventBonus_StarScoreBonus_Desc", "EventBonus_StarScoreBonus_Attention"}},
      {{"EventBonus_ItemBonus_Desc", "EventBonus_ItemBonus_Attention"},
       {"EventBonus_ItemBonusMulti_Desc", "EventBonus_ItemBonusBonusMulti_Attention"},
       {"EventBonus_ItemBonusStar_Desc", "EventBonus_ItemBonusBonusStar_Attention"}}};
  // These stay empty without event data or for an unknown tab, and are still written below, so old
  // texts do not linger.
  std::string desc, attention;
  if (m_EventData && (bonusType == 0 || bonusType == 1)) {
    const auto type = m_EventData->EventType();
    const int kind = type == Tarsk::EVENT_TYPE::MULTI_RANKING ? 1 : type == Tarsk::EVENT_TYPE::STAR ? 2 : 0;
    desc = Tarsk::TextMstTable::GetText(kTexts[bonusType][kind][0]);
    attention = Tarsk::TextMstTable::GetText(kTexts[bonusType][kind][1]);
  }
  if (m_BonusDescText) m_BonusDescText->SetText(desc);
  if (m_BonusAttentionText) m_BonusAttentionText->SetText(attention);
}

std::vector<Event::Bonus::EventBonusCardView*> EventBonusDetailDialog::Views(int tab) const {
  // Any tab other than 0 reads the item list.
  auto* root = tab == 0 ? m_PointBonusRoot.Get() : m_ItemBonusRoot.Get();
  return root ? root->sceneObject()->GetComponentsInChildren<Event::Bonus::EventBonusCardView>(true) : std::vector<Event::Bonus::EventBonusCardView*>{};
}

std::string EventBonusDetailDialog::DescText() const {
  const auto* text = m_BonusDescText ? m_BonusDescText->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(EventBonusDetailDialog, Tarsk::DialogBase, "Lumeva.EventBonusDetailDialog", m_BonusSelectTab,
                                m_BonusCardViewPrefab, m_PointBonusRoot, m_ItemBonusRoot, m_BonusDescText, m_BonusAttentionText);

}  // namespace Lumeva
