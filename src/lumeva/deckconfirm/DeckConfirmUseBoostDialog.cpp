#include "lumeva/deckconfirm/DeckConfirmUseBoostDialog.h"

#include <string>

#include "engine/SceneObject.h"
#include "lumeva/deckconfirm/BoostGrid.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"

namespace Lumeva::DeckConfirm {

void DeckConfirmUseBoostDialog::Awake() {
  for (std::size_t i = 0; i < m_ItemButtons.size(); ++i)
    if (m_ItemButtons[i]) m_ItemButtons[i]->SetOnClick(System::Action<>([this, i] { Select(static_cast<int>(i)); }));
  if (m_OkButton) m_OkButton->SetOnClick(System::Action<>([this] { Decide(); }));
  if (m_CloseButton) m_CloseButton->SetOnClick(System::Action<>([this] { Close(); }));
}

Tarsk::ButtonEvent* DeckConfirmUseBoostDialog::ItemButton(int item) const {
  return item >= 0 && item < static_cast<int>(m_ItemButtons.size()) ? m_ItemButtons[static_cast<std::size_t>(item)].Get() : nullptr;
}

void DeckConfirmUseBoostDialog::Open(std::int32_t boostValue, bool isAuto, bool isClearLive, std::int32_t autoTickets) {
  m_AutoOk = isClearLive && autoTickets >= 1;
  // The stored value selects its row's item; a value outside the grid the first live boost.
  m_SelectToggle = BoostGrid::ItemOf(boostValue, isAuto && m_AutoOk).value_or(0);
  for (int i = 0; i < BoostGrid::kItems && i < static_cast<int>(m_ItemButtons.size()); ++i) {
    const auto value = BoostGrid::ValueOf(i);
    const auto row = value ? Tarsk::LiveBoostMstTable::Get(*value) : nullptr;
    if (m_ItemButtons[static_cast<std::size_t>(i)]) {
      m_ItemButtons[static_cast<std::size_t>(i)]->sceneObject()->SetActive(row != nullptr);
      const bool usable = !BoostGrid::IsAutoItem(i) || m_AutoOk;
      m_ItemButtons[static_cast<std::size_t>(i)]->SetEnable(usable);
      m_ItemButtons[static_cast<std::size_t>(i)]->SetGrayout(!usable);
    }
    if (row && static_cast<std::size_t>(i) < m_ItemTexts.size() && m_ItemTexts[static_cast<std::size_t>(i)])
      m_ItemTexts[static_cast<std::size_t>(i)]->SetText(std::string_view("x{0}  LP {1}"), row->Value(),
                                                        BoostGrid::IsAutoItem(i) ? 0 : row->Lp());
  }
  sceneObject()->SetActive(true);
  Refresh();
}

void DeckConfirmUseBoostDialog::Close() { sceneObject()->SetActive(false); }

bool DeckConfirmUseBoostDialog::IsOpen() const { return sceneObject()->activeSelf(); }

void DeckConfirmUseBoostDialog::Select(int item) {
  if (!BoostGrid::ValueOf(item)) return;
  if (BoostGrid::IsAutoItem(item) && !m_AutoOk) return;
  m_SelectToggle = item;
  Refresh();
}

void DeckConfirmUseBoostDialog::Refresh() {
  for (std::size_t i = 0; i < m_ItemSelected.size(); ++i)
    if (m_ItemSelected[i]) m_ItemSelected[i]->SetActive(static_cast<int>(i) == m_SelectToggle);
  const auto value = BoostGrid::ValueOf(m_SelectToggle);
  const auto row = value ? Tarsk::LiveBoostMstTable::Get(*value) : nullptr;
  const BoostSummary s = BoostSummary::Of(Tarsk::MngStaminaData::Stamina(), row ? row->Lp() : 0,
                                          BoostGrid::IsAutoItem(m_SelectToggle), m_AutoOk);
  if (m_StaminaText) m_StaminaText->SetText(s.held);
  if (m_StaminaAfterText) m_StaminaAfterText->SetText(s.after);
}

void DeckConfirmUseBoostDialog::Decide() {
  const auto value = BoostGrid::ValueOf(m_SelectToggle);
  Close();
  if (value) OnDecided.Call(*value, BoostGrid::IsAutoItem(m_SelectToggle));
}

LUMEVA_COMPONENT_DEFINE(DeckConfirmUseBoostDialog, "Tarsk.DeckConfirmUseBoostDialog", m_ItemButtons, m_ItemSelected, m_ItemTexts,
                        m_StaminaText, m_StaminaAfterText, m_OkButton, m_CloseButton);

}  // namespace Lumeva::DeckConfirm
