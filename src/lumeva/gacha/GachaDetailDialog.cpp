#include "lumeva/gacha/GachaDetailDialog.h"

#include "engine/SceneObject.h"
#include "fenlow/time/GameTime.h"
#include "system/EnumTraits.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::TextMstTable;
using ListItemType = GachaDetailListItemData::ListItemType;

namespace {
template <class T>
void Show(const Engine::Ref<T>& ref, bool active) {
  if (!ref) return;
  if constexpr (std::is_same_v<T, Engine::SceneObject>) ref->SetActive(active);
  else ref->sceneObject()->SetActive(active);
}
}  // namespace

void GachaDetailListItem::SetUI(const GachaDetailListItemData& data) {
  std::string label, rate;
  switch (data.Type) {
    case ListItemType::TITLE: label = data.Title; break;
    case ListItemType::RARITY: label = std::string(Fenlow::EnumTraits<Tarsk::RARITY>::Name(data.Rarity)); break;
    case ListItemType::RARITY_RATE:
      label = std::string(Fenlow::EnumTraits<Tarsk::RARITY>::Name(data.Rarity));
      rate = TextMstTable::GetText("Common_Percent", data.RateString());
      break;
    case ListItemType::CARD: {
      const auto card = data.Data ? data.Data->CardData() : nullptr;
      label = card ? card->CardName() : std::string();
      rate = TextMstTable::GetText("Common_Percent", data.RateString());
      break;
    }
  }
  if (m_Label) m_Label->SetText(label);
  if (m_Rate) m_Rate->SetText(rate);
  Show(m_TitleBack, data.Type == ListItemType::TITLE);
  Show(m_RarityBack, data.Type == ListItemType::RARITY || data.Type == ListItemType::RARITY_RATE);
  Show(m_UnderBar, data.IsUnderBar);
}

void GachaDetailDialog::Open(const std::shared_ptr<Tarsk::IGachaData>& data, SelectTabType selectTabType) {
  if (!data) return;
  m_GachaData = data;
  const auto row = Tarsk::LotteryMstTable::Get(data->MasterLotteryId());
  m_IsStepup = data->Type() == Tarsk::LOTTERY_TYPE::STEP_UP;
  m_pageCount = !row || row->Category() != 1 ? 1 : data->HasEnsure() ? 3 : 2;
  Engine::Ref<GachaDetailDialog> self(this);
  for (std::size_t i = 0; i < m_TabButtons.size(); ++i) {
    if (!m_TabButtons[i]) continue;
    Show(m_TabButtons[i], m_pageCount > 1 && static_cast<int>(i) < m_pageCount);
    const int index = static_cast<int>(i);
    m_TabButtons[i]->SetOnClick([self, index] {
      if (self) self->OnSelectedTap(index);
    });
  }
  if (m_FixedRateTabText)
    m_FixedRateTabText->SetText(TextMstTable::GetText(m_IsStepup ? "GachaFixedRateDetail_TabTitleStepup" : "GachaFixedRateDetail_TabTitle"));
  FillDescription();
  const int tab = static_cast<int>(selectTabType);
  OnSelectedTap(tab < m_pageCount ? tab : 0);
  DialogBase::Open();
}

void GachaDetailDialog::OnSelectedTap(int selectedIndex) {
  if (selectedIndex < 0 || selectedIndex >= m_pageCount) return;
  m_selected = selectedIndex;
  const char* title = selectedIndex == 0   ? "GachaDetail_TabTitle"
                      : selectedIndex == 1 ? "GachaRateDetail_TabTitle"
                      : m_IsStepup         ? "GachaFixedRateDetail_TabTitleStepup"
                                           : "GachaFixedRateDetail_TabTitle";
  if (m_TitleText) m_TitleText->SetText(TextMstTable::GetText(title));
  for (std::size_t i = 0; i < m_TabSelected.size(); ++i) Show(m_TabSelected[i], static_cast<int>(i) == selectedIndex);
  Show(m_DescriptionPage, selectedIndex == 0);
  Show(m_RatePage, selectedIndex != 0);
  if (selectedIndex != 0) FillRates(selectedIndex == 2);
}

void GachaDetailDialog::FillDescription() {
  const Tarsk::GachaInfoData* info = m_GachaData ? m_GachaData->Info() : nullptr;
  if (m_DescriptionText) m_DescriptionText->SetText(info ? info->DetailText() : std::string());
  if (m_NotesText) m_NotesText->SetText(info ? info->CautionText() : std::string());
  const bool limited = info && info->IsLimited();
  Show(m_PeriodObj, limited);
  if (limited && m_PeriodText)
    m_PeriodText->SetText(TextMstTable::GetText("Common_Period", info->StartTime().ToPattern(Fenlow::DateTimePattern::YMD_HM),
                                                info->EndTime().ToPattern(Fenlow::DateTimePattern::YMD_HM)));
}

void GachaDetailDialog::FillRates(bool ensuredSlot) {
  const Tarsk::IGachaSetData* set = m_GachaData ? m_GachaData->CurrentSet() : nullptr;
  m_rows = set ? CreateRateTable(*set, 1, ensuredSlot) : std::vector<GachaDetailListItemData>{};
  if (!m_RowTemplate) return;
  m_RowTemplate->sceneObject()->SetActive(false);
  Engine::Transform* parent = m_RateContent ? static_cast<Engine::Transform*>(m_RateContent.Get()) : m_RowTemplate->transform()->parent();
  while (m_rowViews.size() < m_rows.size()) {
    auto* copy = Engine::SceneObject::Instantiate(m_RowTemplate->sceneObject(), parent);
    m_rowViews.emplace_back(copy->GetComponent<GachaDetailListItem>());
  }
  for (std::size_t i = 0; i < m_rowViews.size(); ++i) {
    if (!m_rowViews[i]) continue;
    const bool shown = i < m_rows.size();
    m_rowViews[i]->sceneObject()->SetActive(shown);
    if (shown) m_rowViews[i]->SetUI(m_rows[i]);
  }
  if (m_RateContent) {
    // Top of the list.
    auto position = m_RateContent->anchoredPosition();
    position.y = 0;
    m_RateContent->setAnchoredPosition(position);
  }
}

LUMEVA_COMPONENT_DEFINE(GachaDetailListItem, "Lumeva.Scenes.Gacha.GachaDetailListItem", m_Label, m_Rate, m_TitleBack, m_RarityBack,
                        m_UnderBar);
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaDetailDialog, Tarsk::DialogBase, "Lumeva.Scenes.Gacha.GachaDetailDialog", m_TitleText,
                                m_TabButtons, m_TabSelected, m_FixedRateTabText, m_DescriptionPage, m_DescriptionText, m_PeriodObj,
                                m_PeriodText, m_NotesText, m_RatePage, m_RowTemplate, m_RateContent);

}  // namespace Lumeva::Scenes::Gacha
