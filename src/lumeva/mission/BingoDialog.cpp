/*
 * Draws the bingo screens: a grid of mission cells, line rewards, the sheet reward and a selector
 * for moving between sheets. Two levels steer nearly every look, the sheet being viewed and the
 * sheet in process; comparing them tells whether the viewed sheet is finished, running or not yet
 * started. BingoDialog holds the bingo data and the viewed level, and its Rebuild pushes both down
 * into the cells, reward rows and selector entries. These keep no bingo data of their own, so any
 * change of data or page has to be followed by a Rebuild. Resting animations start a frame or more
 * after a rebuild, through queued waits.
 */
#include "lumeva/mission/BingoDialog.h"
#include "lumeva/mission/BingoRewardDialog.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Lumeva {

// An index past the configured sheets gives a default SheetInfo instead of failing, so a bingo
// with more sheets than settings still draws.
EventBingoSetting::SheetInfo EventBingoSetting::GetSheetInfo(std::size_t idx) const {
  return idx < m_SheetInfo.size() ? m_SheetInfo[idx] : SheetInfo{};
}

LUMEVA_COMPONENT_DEFINE(EventBingoSetting, "Lumeva.EventBingoSetting", m_SheetInfo);

}  // namespace Lumeva

namespace Lumeva::Bingo {

namespace {

// These small helpers skip a reference that is not set, so a layout that leaves out an optional
// part needs no checks at the call sites.
void BingoDialogShow(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Switches the whole scene object the component sits on, not just the component, so whatever else
// lives on that object goes with it.
template <class C>
void BingoDialogShowOf(const Engine::Ref<C>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}
void BingoDialogText(const Engine::Ref<Tarsk::TextMeshUI>& text, std::string_view value) {
  if (text) text->SetText(value);
}
void BingoDialogTint(const Engine::Ref<Engine::Image>& image, Engine::Color color) {
  if (image) image->setColor(color);
}
// Levels count from 1 and the setting lists from 0: level 3 gives index 2. Level 0 also gives 0,
// because the unsigned subtraction would otherwise wrap to a huge index.
std::size_t BingoDialogSheetIndex(std::uint32_t level) { return level == 0 ? 0 : level - 1; }

}  // namespace

// Resolves a setting to its reward by scanning the reward table for the target id. A null setting,
// another bingo type or an id without a row all give no reward, which the reward item answers by
// hiding its icon.
std::optional<Tarsk::RewardData> BingoSettingReward(const Tarsk::IBingoRewardSettingMst* setting) {
  if (setting == nullptr || setting->BingoType() != BINGO_TYPE::BEGINNER_MISSION) return std::nullopt;
  for (const auto& row : Tarsk::BeginnerMissionRewardMstTable::Items())
    if (row && row->Id() == setting->TargetMasterBingoRewardId()) return Tarsk::IRewardMstExtensions::ToRewardData(*row);
  return std::nullopt;
}

// ---- a cell ----

void BingoCellItem::Setup(std::uint32_t selectSheetLevel, std::uint32_t currentSheetLevel,
                          const std::shared_ptr<Tarsk::BingoCellData>& cellData, System::Action<> onClick) {
  // Switched on before the null check on purpose of the layout: an empty position stays visible as
  // a covered cell rather than leaving a hole in the grid.
  sceneObject()->SetActive(true);
  if (!cellData) return SetupEmpty();
  const std::uint32_t s = selectSheetLevel;
  const std::uint32_t c = currentSheetLevel;
  const std::size_t k = BingoDialogSheetIndex(s);
  // A cell has room for one icon, so the first reward of the list stands for the mission; without
  // rewards the icon is hidden.
  const auto rewards = cellData->RewardMstListOnAccomplish();
  const auto* row = rewards.empty() ? nullptr : rewards.front().get();
  if (m_RewardIcon) {
    m_RewardIcon->sceneObject()->SetActive(row != nullptr);
    if (row) m_RewardIcon->Load(*row, Tarsk::RewardIcon::Visibility::All, nullptr);
    // Taps on a cell go through m_CellButton, so the icon's own button stays off here.
    m_RewardIcon->SetButtonEnable(false);
  }
  const auto& mission = cellData->MissionMst();
  BingoDialogText(m_missionTitleText, mission ? mission->Title() : std::string());
  const std::int32_t total = cellData->TotalProgress();
  // The server keeps counting past a cleared mission's goal; the cell shows the goal reached
  // ("5/5", never "7/5"), as its bar does.
  BingoDialogText(m_missionProgressText,
                  Tarsk::TextMstTable::GetText("Common_OwnedAndCostAmount", std::min(cellData->CurrentProgress, total), total));
  // A goal below 1 gives an empty bar, which also avoids dividing by zero. Otherwise 2 of 5 fills
  // 0.4, and 7 of 5 is clamped to 1.
  if (m_MissionProgressBar)
    m_MissionProgressBar->setFillAmount(
        total < 1 ? 0.0f : std::clamp(static_cast<float>(cellData->CurrentProgress) / static_cast<float>(total), 0.0f, 1.0f));
  if (m_Settings) {
    BingoDialogTint(m_UnStartedCover, m_Settings->GetSheetColor(k));
    BingoDialogTint(m_Cover, m_Settings->GetSheetColor(k));
  }
  // From here on, s is the viewed sheet and c the one in process: c < s means not started, c == s
  // running, c > s already passed.
  BingoDialogShow(m_UnStartedObjects, c < s);
  const bool cleared = cellData->IsCleared();
  // The clear mark needs a started sheet, while the cover lies on every cell of a sheet that is
  // not in process and on the cleared cells of the one that is. With c = 2, sheet 1 shows marks
  // and covers, sheet 3 shows covers without marks even where a mission is already cleared.
  BingoDialogShow(m_ClearImage, cleared && c >= s);
  BingoDialogShowOf(m_Cover, c != s || cleared);
  if (m_RewardIcon) {
    // A reward already earned on a started sheet no longer appears as an exchange item; the value
    // 0 is the same reset that DisableCardExchangeItem uses.
    if (c >= s && cleared) m_RewardIcon->SetCardExchangeItem(0);
    else if (row) m_RewardIcon->SetCardExchangeItem(row->Type(), row->Value(), row->Amount());
  }
  if (m_Settings) {
    if (m_Frame && m_Settings->GetRewardCellFrameImage(k)) m_Frame->setSprite(m_Settings->GetRewardCellFrameImage(k));
    for (const auto& graphic : m_ColorChangeObjects)
      if (graphic) graphic->setColor(m_Settings->GetRewardCellFontColor(k));
  }
  CellNumber = cellData->CellNumber();
  // A cleared cell of the running sheet cannot be tapped. Cells of other sheets keep their action,
  // cleared or not, and OnTapCell then opens the detail as not playable.
  m_OnClick = cleared && c == s ? System::Action<>() : std::move(onClick);
  if (m_CellButton) {
    // The handler looks up m_OnClick at the moment of the tap instead of capturing the action.
    // That is why SetupEmpty can make the cell dead by clearing m_OnClick alone, with the button's
    // handler still attached.
    Engine::Ref<BingoCellItem> self(this);
    m_CellButton->SetOnClick(System::Action<>([self] {
      if (self && self->m_OnClick) self->m_OnClick.Call();
    }));
  }
}

void BingoCellItem::SetupEmpty() {
  // A sheet with fewer cells than the view: the position shows an empty, untappable cell.
  CellNumber = 0;
  m_OnClick = nullptr;
  BingoDialogText(m_missionTitleText, "");
  BingoDialogText(m_missionProgressText, "");
  if (m_MissionProgressBar) m_MissionProgressBar->setFillAmount(0);
  BingoDialogShowOf(m_RewardIcon, false);
  BingoDialogShow(m_ClearImage, false);
  BingoDialogShowOf(m_Cover, true);
  BingoDialogShow(m_UnStartedObjects, false);
  StopCellAnimation();
}

// The bingo look belongs to ClearBingo alone, so moving to any other state hides it again. The
// animator is driven by the numeric value of the index, so the enum values and the animator's
// entries have to stay in step.
void BingoCellItem::SetAnim(AnimIndex index) {
  m_Anim = index;
  BingoDialogShow(m_BingoLook, index == AnimIndex::ClearBingo);
  if (m_ClearCellAnimator) m_ClearCellAnimator->Play(static_cast<int>(index));
}

// Runs the animation and the sound but leaves the clear mark and cover as they are; those are
// switched through DisplayClear.
void BingoCellItem::PlayClearCellAnimation() {
  SetAnim(AnimIndex::ClearIn);
  Tarsk::UiSound::PlaySe("HomeBeginnerMission_Se_Clear");
}

// Mark and cover move together here, without the sheet comparison that Setup makes. Passing false
// therefore lifts the cover on any sheet, including one that is not in process.
void BingoCellItem::DisplayClear(bool on) {
  BingoDialogShow(m_ClearImage, on);
  BingoDialogShowOf(m_Cover, on);
}

void BingoCellItem::DisableCardExchangeItem() {
  if (m_RewardIcon) m_RewardIcon->SetCardExchangeItem(0);
}

LUMEVA_COMPONENT_DEFINE(BingoCellItem, "Lumeva.Bingo.BingoCellItem", m_missionTitleText, m_RewardIcon, m_ClearImage,
                        m_missionProgressText, m_MissionProgressBar, m_CellButton, m_Frame, m_Cover, m_UnStartedObjects,
                        m_UnStartedCover, m_BingoLook, m_ClearCellAnimator, m_ColorChangeObjects, m_Settings);

// ---- reward items ----

void BingoClearRewardItem::Setup(const Tarsk::IBingoRewardSettingMst* setting) {
  // Without a resolvable reward the icon is hidden, while the rest of the item is still reset
  // below.
  const auto reward = BingoSettingReward(setting);
  if (m_RewardIcon) {
    m_RewardIcon->sceneObject()->SetActive(reward.has_value());
    if (reward) {
      m_RewardIcon->Load(*reward, Tarsk::RewardIcon::Visibility::All, nullptr);
      m_RewardIcon->SetCardExchangeItem(reward->RewardType, reward->RewardValue, reward->RewardAmount);
    }
  }
  if (m_Settings && setting) {
    BingoDialogTint(m_ClearBg, m_Settings->GetSheetColor(BingoDialogSheetIndex(setting->Level())));
    BingoDialogTint(m_UnStartedBg, m_Settings->GetSheetColor(BingoDialogSheetIndex(setting->Level())));
  }
  // Setup ends in the neutral look: no clear mark, no gray cover, empty animation. Callers choose
  // the cleared or gray look afterwards, so calling Setup later than DisplayClear or SetGrayout
  // would wipe that choice.
  BingoDialogShow(m_ClearObj, false);
  BingoDialogShowOf(m_UnStartedBg, false);
  SetAnim(AnimIndex::Empty);
}

void BingoClearRewardItem::SetAnim(AnimIndex index) {
  m_Anim = index;
  if (m_ClearAnimator) m_ClearAnimator->Play(static_cast<int>(index));
}

void BingoClearRewardItem::PlayClearAnimation() {
  SetAnim(AnimIndex::ClearIn);
  Tarsk::UiSound::PlaySe("HomeBeginnerMission_Se_LineBingo");
}

// DisplayClear and SetGrayout are opposites that both set the same two objects, so the later call
// wins and the item never shows both looks.
void BingoClearRewardItem::DisplayClear() {
  BingoDialogShow(m_ClearObj, true);
  BingoDialogShowOf(m_UnStartedBg, false);
}

void BingoClearRewardItem::SetGrayout() {
  BingoDialogShow(m_ClearObj, false);
  BingoDialogShowOf(m_UnStartedBg, true);
}

void BingoClearRewardItem::DisableCardExchangeItem() {
  if (m_RewardIcon) m_RewardIcon->SetCardExchangeItem(0);
}

LUMEVA_COMPONENT_DEFINE(BingoClearRewardItem, "Lumeva.Bingo.BingoClearRewardItem", m_ClearObj, m_ClearBg, m_RewardIcon, m_UnStartedBg,
                        m_ClearAnimator, m_Settings);

// Fills one row of the line rewards. The reward item is set up first because its Setup resets the
// look that the branches below then choose.
void BingoScrollItem::Setup(std::uint32_t selectSheetLevel, std::uint32_t currentSheetLevel, std::uint32_t lineNumber,
                            const Tarsk::IBingoRewardSettingMst* bingoRewardData, const Tarsk::BingoSheetData& sheetData) {
  if (m_BingoReward) m_BingoReward->Setup(bingoRewardData);
  BingoDialogText(m_MissionTitleText, Tarsk::TextMstTable::GetText("BeginnerMission_BingoLine", lineNumber));
  const std::uint32_t s = selectSheetLevel;
  const std::uint32_t c = currentSheetLevel;
  if (!m_BingoReward) return;
  // Rows are cleared by count, not by which line was completed: with two lines done on the running
  // sheet, rows 1 and 2 look cleared and row 3 keeps the neutral look from Setup. On any other
  // sheet the remaining rows turn gray. The max with 0 keeps a negative count from becoming a huge
  // unsigned number that would clear every row.
  if (c >= s && static_cast<std::uint32_t>(std::max(0, sheetData.CountBingo())) >= lineNumber) {
    m_BingoReward->DisplayClear();
    m_BingoReward->PlayNoneAnimation();
    m_BingoReward->DisableCardExchangeItem();
  } else if (s != c) {
    m_BingoReward->SetGrayout();
  }
}

void BingoScrollItem::PlayClearAnimation() {
  if (!m_BingoReward) return;
  // The clear object goes on first, since Setup leaves it off for an unearned line and the
  // animation would otherwise play with the mark hidden.
  m_BingoReward->DisplayClear();
  m_BingoReward->PlayClearAnimation();
}

void BingoScrollItem::SetGrayout() {
  if (m_BingoReward) m_BingoReward->SetGrayout();
}

void BingoScrollItem::DisableCardExchangeItem() {
  if (m_BingoReward) m_BingoReward->DisableCardExchangeItem();
}

void BingoScrollItem::SetActiveLivelyDot(bool on) { BingoDialogShow(m_LivelyDot, on); }

LUMEVA_COMPONENT_DEFINE(BingoScrollItem, "Lumeva.Bingo.BingoScrollItem", m_MissionTitleText, m_LivelyDot, m_BingoReward);

void BingoCompleteItem::Setup(std::uint32_t selectSheetLevel, std::uint32_t currentSheetLevel,
                              const Tarsk::IBingoRewardSettingMst* bingoRewardData, const Tarsk::BingoSheetData& sheetData) {
  if (m_BingoReward) m_BingoReward->Setup(bingoRewardData);
  const std::size_t index = BingoDialogSheetIndex(selectSheetLevel);
  if (m_BingoTitleImage) {
    // A level past the title list, or an entry without a sprite, hides the title image, so the
    // title of a previously viewed sheet does not linger.
    auto* sprite = index < m_BingoTitleImageList.size() ? m_BingoTitleImageList[index].Get() : nullptr;
    if (sprite) m_BingoTitleImage->setSprite(sprite);
    m_BingoTitleImage->sceneObject()->SetActive(sprite != nullptr);
  }
  if (!m_BingoReward) return;
  // Follows the same three-way choice as the line rows, but judged by the sheet's own IsCleared
  // instead of a line count. An uncleared running sheet keeps the neutral look.
  if (currentSheetLevel >= selectSheetLevel && sheetData.IsCleared) {
    m_BingoReward->DisplayClear();
    m_BingoReward->PlayNoneAnimation();
    m_BingoReward->DisableCardExchangeItem();
  } else if (selectSheetLevel != currentSheetLevel) {
    m_BingoReward->SetGrayout();
  }
}

// Spreads the start over frames: the mark shows now, the resting animation plays one frame later
// and the clear animation with its sound one frame after that. onComplete runs as soon as that
// last animation has been started, not when it has finished, so a caller that needs the end must
// wait for it separately. Without a reward item onComplete runs at once, so the sequence waiting
// on it still moves on.
void BingoCompleteItem::PlayClearAnimation(System::Action<> onComplete) {
  if (!m_BingoReward) return onComplete.Call();
  m_BingoReward->DisplayClear();
  Engine::Ref<BingoCompleteItem> self(this);
  CallWaitForOneFrame(System::Action<>([self, onComplete] {
    if (!self || !self->m_BingoReward) return onComplete.Call();
    self->m_BingoReward->PlayNoneAnimation();
    self->CallWaitForOneFrame(System::Action<>([self, onComplete] {
      if (self && self->m_BingoReward) self->m_BingoReward->PlayClearAnimation();
      onComplete.Call();
    }));
  }));
}

LUMEVA_COMPONENT_DEFINE(BingoCompleteItem, "Lumeva.Bingo.BingoCompleteItem", m_BingoTitleImage, m_BingoReward, m_BingoTitleImageList);

// ---- the sheet selector ----

void BingoSheetScrollItem::Setup(std::uint32_t sheetNumber, bool isLock, bool isCurrentSheet, bool isClear,
                                 System::Action<> onClickSheetSelect) {
  // Sheet numbers count from 1, and the shortest of the three sprite lists sets the limit: with
  // lists of 5, 5 and 4 sprites, sheet 5 is refused. A refused number leaves the item as it was,
  // with no tap action assigned.
  const std::size_t entries = std::min({m_FrameOnSprites.size(), m_FrameOffSprites.size(), m_FrameProgressSprites.size()});
  if (sheetNumber == 0 || sheetNumber > entries) return;
  const std::size_t i = sheetNumber - 1;
  // isCurrentSheet means the sheet being viewed, not the one in process, and it outranks the lock:
  // a locked sheet that is being viewed gets the "on" frame while its balloon still shows.
  const auto& sprites = isCurrentSheet ? m_FrameOnSprites : (isLock ? m_FrameOffSprites : m_FrameProgressSprites);
  if (m_FrameImage && sprites[i]) {
    m_FrameImage->setSprite(sprites[i].Get());
    m_FrameImage->SetNativeSize();
  }
  BingoDialogShow(m_BaloonTipsObj, isLock);
  // The balloon names the sheet to finish first, so locked sheet 3 passes 2.
  if (isLock) BingoDialogText(m_BalloonText, Tarsk::TextMstTable::GetText("BeginnerMission_BingoPlayableBalloonTips", sheetNumber - 1));
  BingoDialogShowOf(m_LivelyDotImage, isCurrentSheet);
  // The dot colors are not part of the limit worked out above, so they need their own range check;
  // without an entry the dot keeps its color.
  if (m_LivelyDotImage && i < m_DotColors.size()) m_LivelyDotImage->setColor(m_DotColors[i]);
  BingoDialogShow(m_ClearImageObj, isClear);
  if (m_Settings) BingoDialogTint(m_ClearImage, m_Settings->GetSheetColor(i));
  // Kept off until StartAnimation, so rebuilding the selector does not replay the clear effect.
  BingoDialogShow(m_ClearAnimObj, false);
  BingoDialogText(m_NumberText, std::to_string(sheetNumber));
  if (m_sheetSelectButton) m_sheetSelectButton->SetOnClick(std::move(onClickSheetSelect));
}

void BingoSheetScrollItem::StartAnimation() { BingoDialogShow(m_ClearAnimObj, true); }
void BingoSheetScrollItem::DisplayClear() { BingoDialogShow(m_ClearImageObj, true); }

std::string BingoSheetScrollItem::BalloonText() const {
  if (!m_BalloonText) return {};
  const auto* label = m_BalloonText->GetComponent<Engine::Text>();
  return label ? label->text() : std::string();
}

LUMEVA_COMPONENT_DEFINE(BingoSheetScrollItem, "Lumeva.Bingo.BingoSheetScrollItem", m_FrameImage, m_FrameOnSprites, m_FrameOffSprites,
                        m_FrameProgressSprites, m_DotColors, m_ClearImageObj, m_ClearImage, m_BaloonTipsObj, m_BalloonText,
                        m_LivelyDotImage, m_ClearAnimObj, m_sheetSelectButton, m_NumberText, m_Settings);

// ---- item lists ----

std::vector<Engine::SceneObject*> BingoItemList::RebuildObjects(int count) {
  // Destroys the old copies and starts again from the first item, so object pointers taken before
  // a rebuild must not be used after it. If the template or the content is missing, the list ends
  // up empty.
  for (auto& item : m_Items)
    if (item) Engine::Object::Destroy(item.Get());
  m_Items.clear();
  m_First = 0;
  std::vector<Engine::SceneObject*> objects;
  if (!m_Template || !m_Content) return objects;
  // The template itself is switched off so that it does not appear beside its copies; Place then
  // switches on the copies that fall into view.
  m_Template->SetActive(false);
  for (int i = 0; i < std::max(0, count); ++i) {
    auto* copy = Engine::SceneObject::Instantiate(m_Template.Get(), m_Content->transform());
    copy->setName(m_Template->name() + "_" + std::to_string(i));
    m_Items.emplace_back(copy);
    objects.push_back(copy);
  }
  Place();
  return objects;
}

Engine::SceneObject* BingoItemList::ItemObject(int index) const {
  if (index < 0 || index >= static_cast<int>(m_Items.size())) return nullptr;
  return m_Items[static_cast<std::size_t>(index)].Get();
}

// Lays the items out relative to m_First and shows those in the visible window. With m_First 2 and
// three visible, items 2, 3 and 4 take slots 0, 1 and 2, while item 1 sits at slot -1, switched
// off.
void BingoItemList::Place() {
  for (std::size_t i = 0; i < m_Items.size(); ++i) {
    auto* object = m_Items[i].Get();
    if (!object) continue;
    const int slot = static_cast<int>(i) - m_First;
    const bool onScreen = slot >= 0 && slot < m_VisibleCount;
    object->SetActive(onScreen);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform()))
      rect->setAnchoredPosition({m_Step.x * static_cast<float>(slot), m_Step.y * static_cast<float>(slot)});
  }
}

void BingoItemList::ScrollItemToTail(int index) {
  const int count = static_cast<int>(m_Items.size());
  if (count == 0) return;
  // Puts the item in the last visible slot where possible. With 8 items and 3 visible, index 5
  // gives a first item of 3, index 1 is held at 0, and no index goes past 5. The inner max keeps
  // the upper bound from dropping below 0 when the list is shorter than the window, which
  // std::clamp does not allow.
  m_First = std::clamp(index - m_VisibleCount + 1, 0, std::max(0, count - m_VisibleCount));
  Place();
}

bool BingoItemList::IsItemOnScreen(int index) const {
  return index >= m_First && index < m_First + m_VisibleCount && index < static_cast<int>(m_Items.size());
}

LUMEVA_COMPONENT_DEFINE(BingoItemList, "Lumeva.Bingo.BingoItemList", m_Template, m_Content, m_Step, m_VisibleCount);

// ---- the dialog ----

void BingoDialog::DoAwake() {
  // Callbacks in this class capture a Ref and test it instead of using a bare this, because a tap
  // or a timed wait can arrive after the dialog has gone.
  Engine::Ref<BingoDialog> self(this);
  if (m_PrevButton)
    m_PrevButton->SetOnClick(System::Action<>([self] {
      if (self) self->PrevSheet();
    }));
  if (m_NextButton)
    m_NextButton->SetOnClick(System::Action<>([self] {
      if (self) self->NextSheet();
    }));
  if (m_RewardListButton)
    m_RewardListButton->SetOnClick(System::Action<>([self] {
      if (self) self->OpenRewardList();
    }));
}

BingoRewardDialog* BingoDialog::RewardListDialog() const { return m_EventBingoRewardDialog.Get(); }

// Hands over the whole bingo data rather than the viewed sheet, and does nothing until Initialized
// has stored some.
void BingoDialog::OpenRewardList() {
  if (m_EventBingoRewardDialog && m_BingoData) m_EventBingoRewardDialog->Open(m_BingoData);
}

// Stores the data and opens on the sheet in process, with both child dialogs hidden. Null data
// returns false but still replaces the old data, after which Rebuild does nothing.
bool BingoDialog::Initialized(BINGO_TYPE bingoType, std::shared_ptr<Tarsk::BingoData> bingoData) {
  m_BingoType = bingoType;
  m_BingoData = std::move(bingoData);
  if (!m_BingoData) return false;
  m_SelectSheetLevelPage = static_cast<int>(m_BingoData->InProcessSheetLevel);
  Rebuild();
  BingoDialogShowOf(m_MissionDetailDialog, false);
  if (m_EventBingoRewardDialog) m_EventBingoRewardDialog->sceneObject()->SetActive(false);
  return true;
}

// Moves the open dialog from the state before to the state after and jumps to the sheet now in
// process, which may differ from the one on view. Null keeps the present data and page, unlike
// Initialized.
void BingoDialog::ChangeAfterData(std::shared_ptr<Tarsk::BingoData> afterEventBingoData) {
  if (!afterEventBingoData) return;
  m_BingoData = std::move(afterEventBingoData);
  m_SelectSheetLevelPage = static_cast<int>(m_BingoData->InProcessSheetLevel);
  Rebuild();
}

// Redraws everything from m_BingoData and m_SelectSheetLevelPage. Rows and selector entries are
// created anew, so looks set on them by an animation are lost unless the data carry them.
void BingoDialog::Rebuild() {
  if (!m_BingoData) return;
  const auto& sheets = m_BingoData->BingoSheetDataList();
  if (sheets.empty()) return;
  std::shared_ptr<Tarsk::BingoSheetData> sheet;
  for (const auto& s : sheets)
    if (s && static_cast<int>(s->SheetLevel()) == m_SelectSheetLevelPage) sheet = s;
  // If no sheet has the selected level, the first one is shown. The level is then read from the
  // sheet itself, so title, colors and rewards agree with the cells on view.
  if (!sheet) sheet = sheets.front();
  if (!sheet) return;
  m_CurrentBingoSheetData = sheet;
  const std::uint32_t s = sheet->SheetLevel();
  const std::uint32_t c = m_BingoData->InProcessSheetLevel;
  SetupCells(*sheet);
  BingoDialogShow(m_NotStartedObj, s > c);
  BingoDialogShowOf(m_FrameCover, s > c);
  if (m_Setting)
    for (const auto& line : m_BingoLineList) BingoDialogTint(line, m_Setting->GetBingoLineColor(BingoDialogSheetIndex(s)));
  // The drawn lines: those whose three cells are cleared, on a started sheet.
  const auto cleared = sheet->CreateAccomplishedCellNumberList();
  const std::set<std::uint32_t> clearedSet(cleared.begin(), cleared.end());
  // Line images pair with the rows of BingoLineTable by position, so their order in the layout has
  // to match the table. The loop stops at the shorter of the two.
  for (std::size_t i = 0; i < m_BingoLineList.size() && i < Tarsk::BingoSheetData::BingoLineTable.size(); ++i) {
    const auto& line = Tarsk::BingoSheetData::BingoLineTable[i];
    const bool done = c >= s && std::all_of(line.begin(), line.end(), [&](std::uint32_t n) { return clearedSet.contains(n); });
    BingoDialogShowOf(m_BingoLineList[i], done);
  }
  BingoDialogText(m_SheetTitleText, Tarsk::TextMstTable::GetText("BeginnerMission_BingoSheetTitle", s));

  const auto& settings = sheet->BingoRewardSettingMstList();
  if (m_SheetClearReward) m_SheetClearReward->Setup(s, c, sheet->BingoRewardSettingMstOnAccomplish.get(), *sheet);
  if (m_BingoRewardScroll) {
    // Entry 0 of the settings is not used for a row: nine settings give eight rows, and row n
    // reads settings[n]. The sheet reward comes from its own field above. An empty list would give
    // -1, hence the max with 0.
    const int lines = std::max(0, static_cast<int>(settings.size()) - 1);
    const auto items = m_BingoRewardScroll->Rebuild<BingoScrollItem>(lines);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::uint32_t n = static_cast<std::uint32_t>(i) + 1;
      items[i]->Setup(s, c, n, n < settings.size() ? settings[n].get() : nullptr, *sheet);
      // The dot is shown on every row but the last.
      items[i]->SetActiveLivelyDot(n != items.size());
    }
  }
  if (m_BingoSheetSelectScroll) {
    const int count = static_cast<int>(m_BingoData->MaxSheetLevel());
    const auto items = m_BingoSheetSelectScroll->Rebuild<BingoSheetScrollItem>(count);
    Engine::Ref<BingoDialog> self(this);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::uint32_t m = static_cast<std::uint32_t>(i) + 1;
      // Sheets before the one in process count as cleared; that sheet and the later ones do so
      // only when the whole bingo is. With sheet 2 in process, sheet 1 has the mark and sheets 2
      // and 3 wait for the whole bingo.
      const bool isClear = m < c ? true : m_BingoData->IsCleared;
      // Locked sheets get the tap action too, so the player can look ahead; Rebuild then shows
      // them as not started.
      items[i]->Setup(m, m > c, m == s, isClear, System::Action<>([self, m] {
                        if (self) self->ChangeSheet(static_cast<int>(m));
                      }));
    }
  }
}

void BingoDialog::SetupCells(const Tarsk::BingoSheetData& sheet) {
  const auto& cells = sheet.BingoCellDataList();
  const auto clearedNumbers = sheet.CreateAccomplishedCellNumberList();
  const std::set<std::uint32_t> cleared(clearedNumbers.begin(), clearedNumbers.end());
  // Collects the cells that belong to at least one full line. A cleared cell outside any full line
  // is left out and rests in the plain look.
  std::set<std::uint32_t> lineCells;
  for (const auto& line : Tarsk::BingoSheetData::BingoLineTable)
    if (std::all_of(line.begin(), line.end(), [&](std::uint32_t n) { return cleared.contains(n); })) lineCells.insert(line.begin(), line.end());
  const std::uint32_t s = sheet.SheetLevel();
  const std::uint32_t c = m_BingoData ? m_BingoData->InProcessSheetLevel : 1;
  Engine::Ref<BingoDialog> self(this);
  for (std::size_t i = 0; i < m_BingoItemList.size(); ++i) {
    auto& item = m_BingoItemList[i];
    if (!item) continue;
    // Cells pair with the view by position; a view position without a cell stays empty.
    if (i >= cells.size() || !cells[i]) {
      item->SetupEmpty();
      continue;
    }
    const auto& cell = cells[i];
    const std::uint32_t missionId = cell->MissionMst() ? cell->MissionMst()->Id() : 0;
    item->Setup(s, c, cell, System::Action<>([self, missionId] {
                  if (self) self->OnTapCell(missionId);
                }));
    const bool inLine = lineCells.contains(cell->CellNumber());
    Engine::Ref<BingoCellItem> ref(item.Get());
    // The resting look arrives in steps: the plain state one frame later, then the bingo state a
    // frame after that for cells in a full line. An animation started on a cell straight after
    // Rebuild would be replaced by these waits, so let them pass first.
    item->StopCellAnimation();
    item->CallWaitForOneFrame(System::Action<>([ref, inLine] {
      if (!ref) return;
      ref->PlayNoneCellAnimation();
      if (inLine)
        ref->CallWaitForOneFrame(System::Action<>([ref] {
          if (ref) ref->PlayBingoCellAnimation();
        }));
    }));
  }
  // Surplus cells are left out of the view and reported, while the positions that exist are still
  // filled.
  if (cells.size() > m_BingoItemList.size())
    Engine::Log::Warning("bingo: sheet " + std::to_string(s) + " has " + std::to_string(cells.size()) + " cells, the view shows " +
                         std::to_string(m_BingoItemList.size()));
}

// The mission is looked up by id at the time of the tap, so the detail shows what the manager
// holds now. It is playable only when the viewed sheet is the one in process. The first callback
// redraws the bingo; the second closes the detail and then this dialog.
void BingoDialog::OnTapCell(std::uint32_t missionId) {
  if (!m_MissionDetailDialog || !m_BingoData || !m_CurrentBingoSheetData) return;
  const bool isPlayable = m_CurrentBingoSheetData->SheetLevel() == m_BingoData->InProcessSheetLevel;
  Engine::Ref<BingoDialog> self(this);
  Engine::Ref<Scenes::Mission::MissionDetailDialog> detail = m_MissionDetailDialog;
  m_MissionDetailDialog->Open(Tarsk::MngMissionData::GetMissionData(missionId), isPlayable, System::Action<>([self] {
                                if (self) self->Rebuild();
                              }),
                              System::Action<>([self, detail] {
                                if (detail) detail->Close();
                                if (self) self->Close();
                              }));
}

// The level is clamped to the existing sheets, so 0 becomes 1 and 4 of 3 becomes 3. It changes at
// once, but the view follows only when Rebuild runs at half of m_ChangeSheetTime.
void BingoDialog::ChangeSheet(int level) {
  const int max = m_BingoData ? std::max<int>(1, static_cast<int>(m_BingoData->MaxSheetLevel())) : 1;
  m_SelectSheetLevelPage = std::clamp(level, 1, max);
  // The lock is handed on through both callbacks, and each path through them ends in one Unlock.
  // An early return added there has to unlock as well, or input stays blocked.
  auto lock = Tarsk::InputManager::Lock(this);
  BingoDialogShow(m_ChangeSheetAnimation, true);
  Engine::Ref<BingoDialog> self(this);
  // The page turns halfway through the animation; the lock goes at its end, whatever happens.
  CallWaitForSeconds(m_ChangeSheetTime * 0.5f, System::Action<>([self, lock] {
    if (!self) return Tarsk::InputManager::Unlock(lock);
    self->Rebuild();
    self->CallWaitForSeconds(self->m_ChangeSheetTime * 0.5f, System::Action<>([self, lock] {
      if (self) BingoDialogShow(self->m_ChangeSheetAnimation, false);
      Tarsk::InputManager::Unlock(lock);
    }));
  }));
}

LUMEVA_DERIVED_COMPONENT_DEFINE(BingoDialog, Tarsk::DialogBase, "Lumeva.Bingo.BingoDialog", m_BingoItemList, m_MissionDetailDialog,
                                m_SheetClearReward, m_BingoRewardScroll, m_BingoSheetSelectScroll, m_NotStartedObj, m_FrameCover,
                                m_ChangeSheetAnimation, m_BingoLineList, m_Setting, m_SheetTitleText, m_PrevButton, m_NextButton,
                                m_EventBingoRewardDialog, m_RewardListButton, m_ChangeSheetTime);

}  // namespace Lumeva::Bingo
