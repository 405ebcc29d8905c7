/*
 * Shows a live on a cassette and lets the player choose a level from a row of buttons. The
 * selector's Setup gives the buttons their levels and listens to their NotifySelect. A click then
 * goes from the button to the selector's OnSelect, which tells all the buttons and passes the
 * level on through the selector's own NotifySelect.
 */
#include "lumeva/liveselect/LimitedLive.h"

#include "engine/SceneObject.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/ui/nodes/RecordNodes.h"

namespace Tarsk::Scenes::LimitedLive {

// --- cassette ---

void LimitedLiveCassette::Setup(DataRef<LiveData> live, DataRef<MusicData> song) {
  // Kept because SetLevel finds the song through it; the live node below gets the member, as the
  // parameter has been moved from.
  m_Live = std::move(live);
  if (m_MusicDataNode) m_MusicDataNode->Broadcast(std::move(song), nullptr);
  if (m_LiveDataNode) m_LiveDataNode->Broadcast(m_Live, nullptr);
}

void LimitedLiveCassette::SetLevel(LIVE_LEVEL level) {
  // Without a live or a table row this is null, and the numbers are still set up with the level
  // alone.
  const auto music = m_Live ? MusicMstTable::Get(m_Live->MusicId()) : nullptr;
  for (auto* number : sceneObject()->GetComponentsInChildren<DataNode::MusicLevelNumber>(true))
    number->Setup(level, music ? music.get() : nullptr, nullptr);
}

// --- level buttons ---

void LimitedLiveLevelSelectorButton::Start() {
  if (!m_Button) return;
  const Engine::Ref<LimitedLiveLevelSelectorButton> self(this);
  m_Button->SetOnClick(System::Action<>([self] {
    // m_Level is read at the click, so a level assigned after Start is the one reported.
    if (self) self->NotifySelect.Call(self->m_Level);
  }));
}

void LimitedLiveLevelSelectorButton::Begin(LIVE_LEVEL initLevel) {
  if (m_Animator) m_Animator->SetBool(IS_VISIBLE, true);
  SetSelect(initLevel);
}

void LimitedLiveLevelSelectorButton::End() {
  // Only the visibility changes; the selection stays until the next Begin or SetSelect.
  if (m_Animator) m_Animator->SetBool(IS_VISIBLE, false);
}

void LimitedLiveLevelSelectorButton::SetSelect(LIVE_LEVEL level) {
  // A button of level 3 given level 3 shows its selected object and hides the other; given level 2
  // it does the reverse.
  m_IsSelected = level == m_Level;
  if (m_Animator) m_Animator->SetBool(IS_SELECT, m_IsSelected);
  if (m_SelectedObj) m_SelectedObj->SetActive(m_IsSelected);
  if (m_UnselectedObj) m_UnselectedObj->SetActive(!m_IsSelected);
}

// --- level selector ---

void LimitedLiveLevelSelector::Configure(std::vector<LimitedLiveLevelSelectorButton*> buttons, Engine::SceneObject* rewardHint) {
  // Replaces the earlier list. The order matters, because Setup derives each level from the
  // position.
  m_Buttons.assign(buttons.begin(), buttons.end());
  m_RewardHint = rewardHint;
}

LimitedLiveLevelSelectorButton* LimitedLiveLevelSelector::Button(int index) const {
  // Null for a negative index or one past the end, and also for an empty slot, so callers must
  // check.
  return index >= 0 && static_cast<std::size_t>(index) < m_Buttons.size() ? m_Buttons[static_cast<std::size_t>(index)].Get() : nullptr;
}

void LimitedLiveLevelSelector::Setup() {
  const Engine::Ref<LimitedLiveLevelSelector> self(this);
  for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
    auto* button = m_Buttons[i].Get();
    if (!button) continue;
    // Slots count from 0 and levels from 1: slot 0 gets level 1, slot 3 level 4. An empty slot
    // still uses up its number, so later levels do not shift.
    button->Setup(static_cast<LIVE_LEVEL>(static_cast<int>(i) + 1));
    button->NotifySelect = System::Action<LIVE_LEVEL>([self](LIVE_LEVEL level) {
      if (self) self->OnSelect(level);
    });
  }
}

void LimitedLiveLevelSelector::Begin(LIVE_LEVEL initLiveLevel) {
  for (auto& button : m_Buttons)
    if (button) button->Begin(initLiveLevel);
  if (m_RewardHint) m_RewardHint->SetActive(true);
}

void LimitedLiveLevelSelector::End() {
  for (auto& button : m_Buttons)
    if (button) button->End();
  if (m_RewardHint) m_RewardHint->SetActive(false);
}

void LimitedLiveLevelSelector::OnSelect(LIVE_LEVEL level) {
  // The buttons are told before the outside listener runs. Nothing here filters the level already
  // chosen, so a second click on it is reported again.
  for (auto& button : m_Buttons)
    if (button) button->PlayChange(level);
  NotifySelect.Call(level);
}

LUMEVA_COMPONENT_DEFINE(LimitedLiveCassette, "Tarsk.Scenes.LimitedLive.LimitedLiveCassette", m_MusicDataNode, m_LiveDataNode,
                        m_BonusCardTypeIcon);
LUMEVA_COMPONENT_DEFINE(LimitedLiveLevelSelectorButton, "Tarsk.Scenes.LimitedLive.LimitedLiveLevelSelectorButton", m_Button,
                        m_Animator, m_UnselectedObj, m_SelectedObj);
LUMEVA_COMPONENT_DEFINE(LimitedLiveLevelSelector, "Tarsk.Scenes.LimitedLive.LimitedLiveLevelSelector", m_Buttons, m_RewardHint);
LUMEVA_COMPONENT_DEFINE(LimitedLiveLotteryPlayer, "Tarsk.Scenes.LimitedLive.LimitedLiveLotteryPlayer");
LUMEVA_DERIVED_COMPONENT_DEFINE(LimitedLiveDetailDialog, DialogBase, "Tarsk.Scenes.LimitedLive.LimitedLiveDetailDialog");
LUMEVA_DERIVED_COMPONENT_DEFINE(LimitedLiveListScrollItem, ScrollItemBase, "Tarsk.Scenes.LimitedLive.LimitedLiveListScrollItem");
LUMEVA_DERIVED_COMPONENT_DEFINE(LimitedLiveUnlockDialog, MstDialog, "Tarsk.Scenes.LimitedLive.LimitedLiveUnlockDialog");

}  // namespace Tarsk::Scenes::LimitedLive
