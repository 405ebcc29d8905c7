/*
 * Runs three dialogs: picking the live levels for a new room, typing the room text to search for,
 * and counting down a penalty. Each Initialize sets the dialog's start state and binds its
 * buttons, and the handlers hold a Ref to the dialog which they test before use. The first two
 * dialogs hand their result on through an action called after Close, and stay open when the input
 * cannot be used. Pressing OK in the creation dialog does not save the levels; StoreSelection is a
 * separate call.
 */
#include "lumeva/multi/screens/RoomDialogs.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "lumeva/multi/core/MultiUtil.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/multi/screens/MemberWidgets.h"
#include "tarsk/data/save/MngSaveData.h"
#include "fenlow/linq/IEnumerableExtensions.h"
#include "fenlow/text/StringExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/events/MultieventTables.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"

namespace Lumeva {

using Tarsk::LIVE_LEVEL;
using Tarsk::TextMstTable;

namespace MultiDialogs {
// The caller owns the slot, so a filled one is reused: a second message replaces the text and
// opens the same dialog again instead of creating another.
void OpenShortMessage(Engine::Ref<Tarsk::ShortMessageDialog>& slot, const std::string& text) {
  if (!slot) {
    if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
    slot = Tarsk::UIController::OpenUI<Tarsk::ShortMessageDialog>("", false);
  }
  if (!slot) return;
  slot->Initialize(text, Multi::kShortMessageSeconds);
  slot->Open();
}
}  // namespace MultiDialogs

// ---- room creation dialog ----

std::vector<LIVE_LEVEL> MultiEventRoomCreationDialog::PreviousSelection(MultiJoinType type) {
  // Only a missing list falls back to NORMAL. A list that exists but is empty is returned as it
  // is, and the dialog then starts with nothing selected.
  const auto* list = Tarsk::MngSaveData::MultiSaveData().GetPrebSelectLevelList(type);
  return list ? *list : std::vector<LIVE_LEVEL>{LIVE_LEVEL::NORMAL};
}

void MultiEventRoomCreationDialog::StoreSelection(MultiJoinType type, const std::vector<LIVE_LEVEL>& levels) {
  MultiSaveData::LevelFlags flags;
  // Only the chosen levels are passed on, each flagged true; the ones not chosen are left out
  // rather than written as false.
  for (const auto level : levels) flags.emplace_back(level, true);
  if (!Tarsk::MngSaveData::MultiSaveData().SaveLevel(type, flags)) Engine::Log::Warning("multi: the level selection was not saved");
}

void MultiEventRoomCreationDialog::Initialize(MultiJoinType type, const Tarsk::MultieventSettingMst* multiMst) {
  struct Texts {
    const char *title, *caption, *detail;
  };
  Texts t{"", "", ""};
  switch (type) {
    case MultiJoinType::NORMAL:
      t = {"EventTop_Multi_MatchingTitle", "EventTop_Multi_RoomCreateDialog_Info", "EventTop_Multi_RoomCreateDialog_Info2"};
      break;
    case MultiJoinType::HELPER:
      t = {"EventTop_Multi_MatchingTitleHelper", "EventTop_Multi_RoomCreateDialog_Info3", "EventTop_Multi_RoomCreateDialog_Info4"};
      break;
    case MultiJoinType::PRIVATE:
      t = {"EventTop_Multi_PrivateMatching", "EventTop_Multi_RoomCreateDialog_Info3", ""};
      break;
  }
  // An empty id skips the table and gives empty text, which also covers a join type that matches
  // no case above.
  auto textOf = [](const char* id) { return *id ? TextMstTable::GetText(id) : std::string(); };
  Tarsk::TrySetText(dialogTitle.Get(), textOf(t.title));
  Tarsk::TrySetText(dialogDifficult.Get(), textOf(t.caption));
  Tarsk::TrySetText(dialogDetail.Get(), textOf(t.detail));
  // Has to be set before InUse() is called below, because it decides which of the two toggle lists
  // is filled, bound and clicked.
  m_Single = type != MultiJoinType::NORMAL;
  MultiWidgets::SetShown(difficultToggleMultipleParent.Get(), !m_Single);
  MultiWidgets::SetShown(difficultToggleSingleParent.Get(), m_Single);
  m_Exclusion = multiMst ? multiMst->ExclusionLevel() : LIVE_LEVEL::NONE;
  difficultyList.clear();
  for (const auto level : PreviousSelection(type)) Multi::SetLevel(difficultyList, level, true);
  for (const auto& toggle : InUse()) {
    if (!toggle.m_Value) continue;
    const LIVE_LEVEL level = toggle.m_Key;
    // The excluded level only loses its toggle here. If it was part of the previous selection it
    // stays in difficultyList until OnOk removes it.
    toggle.m_Value->sceneObject()->SetActive(m_Exclusion == LIVE_LEVEL::NONE || level != m_Exclusion);
    const bool selected = std::any_of(difficultyList.begin(), difficultyList.end(),
                                      [level](const auto& e) { return e.first == level && e.second; });
    toggle.m_Value->SetSelect(selected);
    Engine::Ref<MultiEventRoomCreationDialog> self(this);
    toggle.m_Value->OnClick = [self, level] {
      if (self) self->ClickToggle(level);
    };
  }
  Engine::Ref<MultiEventRoomCreationDialog> self(this);
  if (button0001ButtonEvent)
    button0001ButtonEvent->SetOnClick([self] {
      if (self) self->Close();
    });
  if (button0002ButtonEvent)
    button0002ButtonEvent->SetOnClick([self] {
      if (self) self->OnOk();
    });
}

Tarsk::ToggleButton* MultiEventRoomCreationDialog::ToggleOf(LIVE_LEVEL level) const {
  for (const auto& t : InUse())
    if (t.m_Key == level) return t.m_Value.Get();
  return nullptr;
}

// In single mode every toggle is switched off before the clicked one is inverted, so clicking the
// level already chosen leaves it chosen. In multiple mode the same click just flips that level,
// and the selection can become empty.
void MultiEventRoomCreationDialog::ClickToggle(LIVE_LEVEL level) {
  auto* clicked = ToggleOf(level);
  if (clicked == nullptr) return;
  if (m_Single) {
    difficultyList.clear();
    for (const auto& t : InUse())
      if (t.m_Value) t.m_Value->SetSelect(false);
  }
  clicked->InvertSelect();
  Multi::SetLevel(difficultyList, level, clicked->IsSelected());
}

void MultiEventRoomCreationDialog::OnOk() {
  // The exclusion goes first so that a hidden level cannot pass the check below. If the previous
  // selection held only the excluded level, the map counts as empty, the message appears and the
  // dialog stays open.
  if (m_Exclusion != LIVE_LEVEL::NONE) Multi::RemoveLevel(difficultyList, m_Exclusion);
  if (!Multi::AnySelected(difficultyList)) {
    m_LastMessage = TextMstTable::GetText("EventTop_Multi_RoomCreateDialog_Error");
    MultiDialogs::OpenShortMessage(messageDialog, m_LastMessage);
    return;
  }
  Close();
  OnCreateRoom.Call(difficultyList);
}

// ---- room search dialog ----

void MultiEventRoomSearchDialog::Initialize() {
  if (InputField) InputField->setText("");
  Engine::Ref<MultiEventRoomSearchDialog> self(this);
  // These listeners are added with +=, so they are bound once per dialog; without the flag each
  // further Initialize would add another pair. The flag stays false while there is no field, so a
  // later call can still bind.
  if (!m_Bound && InputField) {
    m_Bound = true;
    InputField->onValueChanged += [self](const std::string&) {
      if (self) self->UpdateOk();
    };
    InputField->onEndEdit += [self](const std::string&) {
      if (self) self->UpdateOk();
    };
  }
  if (CancelButton)
    CancelButton->SetOnClick([self] {
      if (self) self->Close();
    });
  if (OkButton)
    OkButton->SetOnClick([self] {
      if (self) self->SearchStart();
    });
  // Run last because the field was emptied above: OK starts disabled and grey until something is
  // typed.
  UpdateOk();
}

// Looks at the raw text, so a field of blanks enables OK; SearchStart trims and turns such input
// away. Without a field OK stays disabled.
void MultiEventRoomSearchDialog::UpdateOk() {
  const bool any = InputField && !InputField->text().empty();
  if (OkButton) {
    OkButton->SetEnable(any);
    OkButton->SetGrayout(!any);
  }
}

void MultiEventRoomSearchDialog::SearchStart() {
  std::string text = InputField ? InputField->text() : std::string();
  const auto first = text.find_first_not_of(" \t\r\n");
  const auto last = text.find_last_not_of(" \t\r\n");
  // Cuts blanks from both ends. For two spaces, "ab" and one space, first is 2 and last is 3, so
  // substr(2, 2) gives "ab". When all is blank, first is npos and the subtraction is never
  // reached.
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  if (text.empty()) {
    if (InputField) InputField->setText("");
    Tarsk::SystemDialog::Open("DeckNameChangeEmpty", {});
    return;
  }
  Close();
  OnSearchStart.Call(text);
}

// ---- illegal-play dialog ----

void MultiIllegalPlayDialog::Initialize(std::int64_t penaltyTime) {
  Engine::Ref<MultiIllegalPlayDialog> self(this);
  if (m_CloseButton)
    m_CloseButton->SetOnClick([self] {
      if (self && self->IsOpened()) self->Close();
    });
  // With zero or less the close button still works, but no countdown starts and the time text is
  // left alone.
  if (penaltyTime <= 0) return;
  m_Remain = penaltyTime;
  m_SinceTick = 0;
  m_Running = true;
  UpdateView(m_Remain);
}

void MultiIllegalPlayDialog::UpdateView(std::int64_t penaltyTime) {
  Tarsk::TrySetText(m_PenaltyTimeText.Get(), MultiUtil::PenaltyRemainText(penaltyTime));
}

void MultiIllegalPlayDialog::Update() {
  if (!m_Running) return;
  m_SinceTick += Engine::Time::deltaTime();
  // Whole seconds only.
  while (m_SinceTick >= 1.0f && m_Remain > 0) {
    m_SinceTick -= 1.0f;
    --m_Remain;
  }
  UpdateView(m_Remain);
  if (m_Remain > 0) return;
  // Stops the later updates at the check on top, so the end is handled once. The player may have
  // closed the dialog before, hence the IsOpened test.
  m_Running = false;
  if (IsOpened()) Close();
}

// These lists name the widget references; run-time state such as m_Remain, m_Bound or
// difficultyList is not in them.
LUMEVA_DERIVED_COMPONENT_DEFINE(MultiIllegalPlayDialog, Tarsk::DialogBase, "Lumeva.MultiIllegalPlayDialog", m_PenaltyTimeText, m_CloseButton);
LUMEVA_DERIVED_COMPONENT_DEFINE(MultiEventRoomCreationDialog, Tarsk::DialogBase, "Lumeva.MultiEventRoomCreationDialog",
                                dialogTitle, dialogDifficult, dialogDetail, difficultToggleSingleParent,
                                difficultToggleListSingle, difficultToggleMultipleParent, difficultToggleListMultiple,
                                button0001ButtonEvent, button0002ButtonEvent);
LUMEVA_DERIVED_COMPONENT_DEFINE(MultiEventRoomSearchDialog, Tarsk::DialogBase, "Lumeva.MultiEventRoomSearchDialog", InputField,
                                CancelButton, OkButton);

}  // namespace Lumeva
