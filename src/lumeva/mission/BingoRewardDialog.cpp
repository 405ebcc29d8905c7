/*
 * Builds a bingo's reward list and fills each row with its icon, title and obtained look. Open
 * turns the bingo into ordered entries, replaces the old rows with copies of the row template and
 * lets each copy set itself up. Entries and the row's Setup both ask IsObtained, so a row's place
 * in the list and its grey cover follow one rule. A sheet level of 0 stands for the whole bingo
 * and a reward number of 0 for a whole sheet, in the obtained check as in the titles.
 */
#include "lumeva/mission/BingoRewardDialog.h"

#include <algorithm>

#include "engine/controls/ScrollRect.h"

#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva::Event::Reward {

namespace {

// Looks a sheet up by its level rather than its position, and gives null when no sheet has that
// level; IsObtained then reports the reward as not obtained.
const Tarsk::BingoSheetData* BingoRewardSheet(const Tarsk::BingoData& bingo, std::uint32_t sheetLevel) {
  for (const auto& sheet : bingo.BingoSheetDataList())
    if (sheet && sheet->SheetLevel() == sheetLevel) return sheet.get();
  return nullptr;
}

}  // namespace

bool EventRewardTryListItem::IsObtained(std::uint32_t sheetLevel, std::uint32_t rewardNumber, const Tarsk::BingoData& bingo) {
  if (sheetLevel == 0) return bingo.IsCleared;
  const auto* sheet = BingoRewardSheet(bingo, sheetLevel);
  if (!sheet) return false;
  // The number in process is the next line reward to earn, so the comparison is strict: at 3,
  // rewards 1 and 2 are obtained and 3 is still open.
  if (rewardNumber != 0) return static_cast<std::int64_t>(rewardNumber) < sheet->InProcessEventBingoRewardNumber;
  return sheet->IsCleared;
}

std::string EventRewardTryListItem::TitleOf(std::uint32_t sheetLevel, std::uint32_t rewardNumber) {
  if (sheetLevel == 0) return Tarsk::TextMstTable::GetText("EventReward_BingoAllSheetCompleteReward");
  if (rewardNumber != 0) return Tarsk::TextMstTable::GetText("EventReward_BingoSheetLineReward", sheetLevel, rewardNumber);
  return Tarsk::TextMstTable::GetText("EventReward_BingoSheetCompleteReward", sheetLevel);
}

void EventRewardTryListItem::Setup(const std::optional<Tarsk::RewardData>& rewardData, std::uint32_t sheetLevel, std::uint32_t rewardNumber,
                                   const Tarsk::BingoData& eventBingoData) {
  if (m_GetImage) m_GetImage->SetActive(false);
  // A setting without reward data hides the icon, but the row still gets its title and obtained
  // look.
  if (m_RewardNode) {
    m_RewardNode->sceneObject()->SetActive(rewardData.has_value());
    if (rewardData) m_RewardNode->Load(*rewardData, Tarsk::RewardIcon::Visibility::All, nullptr);
  }
  if (m_EventTryLevel) m_EventTryLevel->SetText(TitleOf(sheetLevel, rewardNumber));
  const bool obtained = IsObtained(sheetLevel, rewardNumber, eventBingoData);
  if (m_GetImage) m_GetImage->SetActive(obtained);
  if (m_Grayout) m_Grayout->SetActive(obtained);
}

std::string EventRewardTryListItem::Title() const {
  const auto* text = m_EventTryLevel ? m_EventTryLevel->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

LUMEVA_COMPONENT_DEFINE(EventRewardTryListItem, "Lumeva.Event.Reward.EventRewardTryListItem", m_RewardNode, m_EventTryLevel, m_GetImage,
                        m_Grayout);

}  // namespace Lumeva::Event::Reward

namespace Lumeva::Bingo {

using Event::Reward::EventRewardTryListItem;

std::vector<BingoRewardDialog::Entry> BingoRewardDialog::Entries(const Tarsk::BingoData& bingo) {
  std::vector<Entry> open, obtained;
  for (const auto& sheet : bingo.BingoSheetDataList()) {
    if (!sheet) continue;
    // This is a copy, so erasing and sorting leave the sheet's own list alone. Null settings must
    // go before the loop below, which dereferences each one.
    auto settings = sheet->BingoRewardSettingMstList();
    std::erase(settings, nullptr);
    std::stable_sort(settings.begin(), settings.end(), Tarsk::BingoRewardComparer());
    for (const auto& setting : settings) {
      const Entry entry{setting, sheet->SheetLevel(), setting->Number()};
      (EventRewardTryListItem::IsObtained(entry.sheetLevel, entry.rewardNumber, bingo) ? obtained : open).push_back(entry);
    }
  }
  open.insert(open.end(), obtained.begin(), obtained.end());
  return open;
}

void BingoRewardDialog::Open(const std::shared_ptr<Tarsk::BingoData>& eventBingoData) {
  if (!eventBingoData) return;
  // Nothing between here and the Unlock returns early; a new early return has to release the lock
  // too.
  auto lock = Tarsk::InputManager::Lock();
  const auto entries = Entries(*eventBingoData);
  for (auto& row : m_Rows)
    if (row) Engine::Object::Destroy(row->sceneObject());
  m_Rows.clear();
  if (m_RowTemplate && m_ScrollRoot) {
    // The template stays hidden and serves as the source of the copies, so each copy is switched
    // on by itself.
    m_RowTemplate->sceneObject()->SetActive(false);
    for (const auto& entry : entries) {
      auto* row = Engine::Instantiate(m_RowTemplate.Get(), m_ScrollRoot.Get());
      if (!row) continue;
      row->sceneObject()->SetActive(true);
      row->Setup(BingoSettingReward(entry.setting.get()), entry.sheetLevel, entry.rewardNumber, *eventBingoData);
      m_Rows.emplace_back(row);
    }
  }
  // A vertical position of 1 is the top, so a reopened list doesn't keep the last scroll position.
  if (auto* scroll = GetComponentInChildren<Engine::ScrollRect>(true)) scroll->setVerticalNormalizedPosition(1.0f);
  Tarsk::InputManager::Unlock(lock);
  DialogBase::Open();
}

std::vector<EventRewardTryListItem*> BingoRewardDialog::Rows() const {
  std::vector<EventRewardTryListItem*> rows;
  for (const auto& row : m_Rows)
    if (row) rows.push_back(row.Get());
  return rows;
}

LUMEVA_DERIVED_COMPONENT_DEFINE(BingoRewardDialog, Tarsk::DialogBase, "Lumeva.Bingo.BingoRewardDialog", m_RowTemplate, m_ScrollRoot);

}  // namespace Lumeva::Bingo
