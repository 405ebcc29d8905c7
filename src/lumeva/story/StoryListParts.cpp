/*
 * Runs the refine dialog on two pairs of bit sets: the current ones, which the toggles edit at
 * once, and the Prev ones, a snapshot taken on opening. Confirming copies current to Prev, and
 * escape copies Prev back to current. The reward view and the voice dialog are thin layers that
 * pass state to their child objects or to the dialog base.
 */
#include "lumeva/story/StoryListParts.h"

#include "fenlow/scene/SceneObjectExtensions.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/controls/ToggleBits.h"

namespace Lumeva {

namespace {

using Band = StoryListRefineDialog::NarrowDownBandType;
using Read = StoryListRefineDialog::NarrowDownReadType;

}  // namespace

// Clears the snapshot along with the current sets, so a later escape cannot bring old choices
// back. The toggles are not redrawn here; DoOnOpen does that.
void StoryListRefineDialog::ResetType() {
  m_NarrowDownBandTypes = m_PrevNarrowDownBandTypes = Band::None;
  m_NarrowDownReadTypes = m_PrevNarrowDownReadTypes = Read::None;
}

void StoryListRefineDialog::DoAwake() {
  for (std::size_t i = 0; i < m_BandNameTextList.size(); ++i) {
    if (!m_BandNameTextList[i]) continue;
    // The labels may outnumber the categories: with four categories, a label at index 4 gets no
    // group, an empty text and a hidden toggle.
    const auto group = i < BandCategoryList.size() ? Tarsk::GroupUtils::GetGroupMst(BandCategoryList[i]) : nullptr;
    m_BandNameTextList[i]->SetText(group ? group->Name() : std::string());
    // A band without a group row has nothing to choose: its toggle is not shown.
    auto* toggle = m_NarrowDownBandCheckBox ? m_NarrowDownBandCheckBox->GetToggle(static_cast<int>(i)) : nullptr;
    if (toggle != nullptr) Fenlow::SceneObjectExtensions::ChangeActive(toggle->sceneObject(), group != nullptr);
  }
  // Binding to the members means a tap changes the current sets immediately, before anything is
  // confirmed; that is why the snapshot is needed.
  Tarsk::ToggleBits::Bind(m_NarrowDownBandCheckBox.Get(), this, &StoryListRefineDialog::m_NarrowDownBandTypes);
  Tarsk::ToggleBits::Bind(m_NarrowDownReadCheckBox.Get(), this, &StoryListRefineDialog::m_NarrowDownReadTypes);
  // The callbacks outlive this call, so they hold a reference they can test instead of a bare
  // this.
  Engine::Ref<StoryListRefineDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
    if (!self) return;
    self->m_PrevNarrowDownBandTypes = self->m_NarrowDownBandTypes;
    self->m_PrevNarrowDownReadTypes = self->m_NarrowDownReadTypes;
    self->Close();
  }));
  // Assigns the whole masks itself, so the sets are right even when a check box is absent.
  const auto all = [self](bool on) {
    if (!self) return;
    self->m_NarrowDownBandTypes = on ? Band::All : Band::None;
    self->m_NarrowDownReadTypes = on ? Read::All : Read::None;
    if (self->m_NarrowDownBandCheckBox) self->m_NarrowDownBandCheckBox->CheckToggleAll(on);
    if (self->m_NarrowDownReadCheckBox) self->m_NarrowDownReadCheckBox->CheckToggleAll(on);
  };
  if (m_AllSelectButton) m_AllSelectButton->SetOnClick(Action([all] { all(true); }));
  if (m_AllReleaseButton) m_AllReleaseButton->SetOnClick(Action([all] { all(false); }));
}

void StoryListRefineDialog::DoOnOpen() {
  SetScrollAdjust();
  // Taken on each opening, so values given through the setters beforehand are what escape returns
  // to.
  m_PrevNarrowDownBandTypes = m_NarrowDownBandTypes;
  m_PrevNarrowDownReadTypes = m_NarrowDownReadTypes;
  Tarsk::ToggleBits::Show(m_NarrowDownBandCheckBox.Get(), m_NarrowDownBandTypes);
  Tarsk::ToggleBits::Show(m_NarrowDownReadCheckBox.Get(), m_NarrowDownReadTypes);
}

void StoryListRefineDialog::SetScrollAdjust() {
  Engine::Ref<Tarsk::ScrollRectUI> scroll = m_ScrollRect;
  if (!scroll) return;
  // The callback captures the scroll area, not the dialog, and tests it again because a frame has
  // passed.
  CallWaitForOneFrame(Action([scroll] {
    if (!scroll) return;
    auto* content = scroll->content();
    auto* view = scroll->viewRect();
    // Strictly taller: content of 600 in a view of 600 stays fixed.
    scroll->SetEnabled(content != nullptr && view != nullptr && content->rect().height > view->rect().height);
    scroll->StopMovement();
    scroll->setVerticalNormalizedPosition(1);
  }));
}

void StoryListRefineDialog::DoOnClickEscapeButton() {
  // Restored before the base handles the escape, so whatever reacts to the closing already reads
  // the old sets.
  m_NarrowDownBandTypes = m_PrevNarrowDownBandTypes;
  m_NarrowDownReadTypes = m_PrevNarrowDownReadTypes;
  DialogBase::DoOnClickEscapeButton();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(StoryListRefineDialog, Tarsk::DialogBase, "Lumeva.StoryListRefineDialog", m_ScrollRect, m_NarrowDownBandCheckBox,
                        m_NarrowDownReadCheckBox, m_AllSelectButton, m_AllReleaseButton, m_BandNameTextList);

void StoryListReward::SetReward(const Tarsk::IRewardMst& row, bool isLock, bool isGet) {
  if (m_RewardIcon) m_RewardIcon->Load(row, nullptr);
  SetFilterActive(isLock);
  SetGetActive(isGet);
  SetFilterActive(isGet);
  if (m_AmountText) m_AmountText->SetText(Tarsk::TextMstTable::GetText("Common_IconAmount", row.Amount()));
}

void StoryListReward::SetGetActive(bool active) {
  if (m_Get) Fenlow::SceneObjectExtensions::ChangeActive(m_Get.Get(), active);
}

void StoryListReward::SetFilterActive(bool active) {
  if (m_Filter) Fenlow::SceneObjectExtensions::ChangeActive(m_Filter.Get(), active);
}

void StoryListReward::SetRewardButtonEnable(bool enable) {
  if (m_RewardIcon) m_RewardIcon->SetButtonEnable(enable);
}

LUMEVA_COMPONENT_DEFINE(StoryListReward, "Lumeva.StoryListReward", m_RewardIcon, m_Get, m_Filter, m_AmountText);

}  // namespace Lumeva

namespace Tarsk::Scenes::StoryList {

// Both buttons do nothing but close; a caller tells them apart by the result code, Append_0 or
// Append_1.
void StoryVoiceConfirmDialog::DoOnOpen() {
  Engine::Ref<StoryVoiceConfirmDialog> self(this);
  for (int i = 0; i < 2; ++i)
    SetAppendButtonAction(i, Action([self] {
      if (self) self->Close();
    }));
}

// This overload hides the base Open without arguments, so callers must state the escape's state
// each time. Both settings are written on each call, and a reused dialog keeps nothing from its
// last opening.
void StoryVoiceConfirmDialog::Open(bool disableCancelButton) {
  SetEscapeButtonEnable(!disableCancelButton);
  SetEscapeButtonGrayout(disableCancelButton);
  DialogBase::Open();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(StoryVoiceConfirmDialog, Tarsk::MstDialog, "Tarsk.Scenes.StoryList.StoryVoiceConfirmDialog");

}  // namespace Tarsk::Scenes::StoryList
