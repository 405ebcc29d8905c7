/*
 * Lists the campaigns that hand out codes and shows the code of the one tapped. Opening takes the
 * input lock, fetches the campaigns, opens the dialog, makes the rows and staggers their entry; a
 * release callback handed down this chain gives the lock back at its end. The fetched vector is
 * shared by these steps: its size sets the row count, and a row's index picks its campaign.
 * Callbacks check their reference to the component before using it, since an answer or a timer can
 * come after it is gone.
 */
#include "lumeva/serialcode/SerialCodeDisplay.h"

#include <memory>

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/platform/orrin/OrrinLib.h"
#include "tarsk/records/recv/RecvSerialCodeAllocateR.h"
#include "tarsk/records/recv/RecvSerialCodeEventsR.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva {

using Action = System::Action<>;

// ---- one campaign ----

void SerialCodeScrollItem::Start() {
  Engine::Ref<SerialCodeScrollItem> self(this);
  if (m_Button) m_Button->SetOnClick(Action([self] {
    if (self) self->OnClick.Call();
  }));
}

void SerialCodeScrollItem::OnDestroy() { OnClick = nullptr; }

void SerialCodeScrollItem::ItemAnimationPrepareEnter() {
  if (!m_animatorPlayer) return;
  // Play has to come before Pause: the row is held in a started state, which ItemAnimationEnter
  // merely resumes.
  m_animatorPlayer->Play(0);
  m_animatorPlayer->Pause();
}

void SerialCodeScrollItem::ItemAnimationEnter(int index) { ItemAnimationEnter(index, nullptr); }

void SerialCodeScrollItem::ItemAnimationEnter(int index, Action onComplete) {
  const Engine::Ref<Tarsk::AnimatorPlayerLite> animator = m_animatorPlayer;
  // The delay grows with the index: row 0 waits 0.1 s, row 3 waits 3 × 0.07 + 0.1 = 0.31 s.
  // onComplete runs after the same delay, at the start of the animation and not at its end, and
  // also when the row has no animator.
  CallWaitForSeconds(static_cast<float>(index) * AnimWaitTime + 0.1f, Action([animator, onComplete] {
                       if (animator) animator->Resume();
                       onComplete.Call();
                     }));
}

void SerialCodeScrollItem::ItemAnimationEnterSkip() {
  if (m_animatorPlayer) m_animatorPlayer->Skip();
}

void SerialCodeScrollItem::Setup(const Tarsk::ProtocolData::SerialCode& campaign) {
  if (m_TitleText) m_TitleText->SetText(campaign.name);
  if (m_ConditionText) m_ConditionText->SetText(campaign.display_conditions);
  if (m_LimitText)
    m_LimitText->SetText(Fenlow::GameTime::CreateLocal(campaign.limit_date_time).ToPattern(Fenlow::DateTimePattern::YMD__) +
                         Tarsk::TextMstTable::GetText("Common_Until"));
  // Exactly 1 counts as cleared; any other progress leaves the row greyed and disabled. Both
  // objects and both button flags are written either way, so a second Setup keeps nothing from the
  // campaign before.
  const bool cleared = campaign.display_conditions_progress == 1;
  if (m_ClearObj) m_ClearObj->SetActive(cleared);
  if (m_NotClearObj) m_NotClearObj->SetActive(!cleared);
  if (m_Button) {
    m_Button->SetEnable(cleared);
    m_Button->SetGrayout(!cleared);
  }
  // Uncleared campaigns must stay out of the notified set, or their badge would be gone before the
  // player could get the code.
  if (!cleared) return;
  // Seen cleared: the selection's badge for this campaign goes at its next check.
  auto& read = Tarsk::MngSaveData::ReadSaveData();
  // insert reports true only for an id that was not in the set, so showing the same cleared row
  // again does not write the save data again.
  if (read.NotifiedSerialCodeIdHash().insert(campaign.id).second && !read.Save())
    Engine::Log::Warning("serial code: the notified campaigns were not saved");
}

LUMEVA_DERIVED_COMPONENT_DEFINE(SerialCodeScrollItem, Tarsk::ScrollItemBase, "Lumeva.SerialCodeScrollItem", m_Button, m_TitleText,
                                m_ConditionText, m_LimitText, m_ClearObj, m_NotClearObj, m_animatorPlayer);

// ---- one code ----

void SerialCodeDisplayDialog::Open(const std::string& name, const std::string& serialCode) {
  // Kept for the copy button, whose handler reads it at the moment of the tap and so copies the
  // code of the latest Open.
  m_Code = serialCode;
  if (m_TitleText) m_TitleText->SetText(Tarsk::TextMstTable::GetText("SerialCode_DisplayDialogText", name));
  if (m_CodeText) m_CodeText->SetText(serialCode);
  Engine::Ref<SerialCodeDisplayDialog> self(this);
  if (m_CopyButton) m_CopyButton->SetOnClick(Action([self] {
    if (!self) return;
    OrrinLib::Clipboard::SetText(self->m_Code);
    self->OnClickCopy.Call();
  }));
  DialogBase::Open();
}

void SerialCodeDisplayDialog::ClearEvents() {
  DialogBase::ClearEvents();
  OnClickCopy = nullptr;
}

LUMEVA_DERIVED_COMPONENT_DEFINE(SerialCodeDisplayDialog, Tarsk::DialogBase, "Lumeva.SerialCodeDisplayDialog", m_TitleText, m_CodeText,
                                m_CopyButton);

// ---- the list ----

void SerialCodeDisplay::Open() {
  Engine::Ref<SerialCodeDisplay> self(this);
  if (m_displayDialog) m_displayDialog->OnClickCopy = Action([self] {
    if (self) self->OnMessage.Call("シリアルコードをコピーしました");
  });
  // Held from the fetch until the list is shown, released once on every way out (and with
  // the dialog at the latest).
  auto lock = Tarsk::InputManager::Lock(this);
  // The flag is shared by all copies of the release callback, so whichever path calls it first
  // unlocks and later calls do nothing.
  auto released = std::make_shared<bool>(false);
  const Action release([lock, released] {
    if (!std::exchange(*released, true)) Tarsk::InputManager::Unlock(lock);
  });
  SendSerialCodeEvent(Action([self, release] {
    if (!self) return release.Call();
    const Engine::Ref<LocationNavi> navi = self->m_locationNavi;
    // With the dialog already open or in transition there is no new opening to wait for, so the
    // rows are remade directly with the fresh campaigns.
    if (self->IsOpened() || self->IsBusy()) {
      if (navi) navi->Open(nullptr);
      return self->DisplaySerialCodes(release);
    }
    self->OnOpenedOnce = Action([navi] {
      if (navi) navi->Open(nullptr);
    });
    // The rows are made when the list starts opening.
    auto displayed = std::make_shared<bool>(false);
    // Set before DialogBase::Open so that the start of the opening is not missed. OnOpen stays
    // assigned afterwards, and the flag keeps a further call from making the rows a second time.
    self->OnOpen = Action([self, release, displayed] {
      if (!self || std::exchange(*displayed, true)) return;
      self->DisplaySerialCodes(release);
    });
    self->transform()->SetAsLastSibling();
    self->DialogBase::Open();
  }));
}

void SerialCodeDisplay::SendSerialCodeEvent(Action onComplete) {
  // Emptied before the request, so a failed fetch leaves no campaigns from an earlier one.
  m_serialCodeDataList.clear();
  Engine::Ref<SerialCodeDisplay> self(this);
  // Both answer handlers share one callback. Each takes it out of the slot before calling it, so
  // it runs at most once whichever handler comes first.
  const auto done = std::make_shared<Action>(std::move(onComplete));
  Tarsk::Protocol::send_serial_code_events(
      System::Action<const Tarsk::RecvSerialCodeEventsR&>([self, done](const Tarsk::RecvSerialCodeEventsR& answer) {
        if (self && answer.data && answer.data->serial_code_list) {
          self->m_serialCodeDataList = *answer.data->serial_code_list;
          std::vector<std::uint32_t> ids;
          for (const auto& campaign : self->m_serialCodeDataList) ids.push_back(campaign.id);
          // Ids the server no longer lists are forgotten.
          Tarsk::MngSaveData::ReadSaveData().UpdateNotifiedSerialCodeIdHash(ids);
        }
        std::exchange(*done, nullptr).Call();
      }),
      // A failed fetch shows an empty list.
      System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { std::exchange(*done, nullptr).Call(); }));
}

void SerialCodeDisplay::DisplaySerialCodes(Action onComplete) {
  // Done before the scroll check, so the empty notice is right even when there is no scroll to
  // fill.
  if (m_EmptyObj) m_EmptyObj->SetActive(m_serialCodeDataList.empty());
  if (!m_Scroll) return onComplete.Call();
  Engine::Ref<SerialCodeDisplay> self(this);
  // Must be in place before Create, which makes the rows that this handler fills.
  m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
    auto* row = dynamic_cast<SerialCodeScrollItem*>(item);
    if (!self || row == nullptr) return;
    const int index = row->Index();
    if (index < 0 || index >= static_cast<int>(self->m_serialCodeDataList.size())) return;
    // A copy, because the tap handler keeps it: a later fetch clears the vector, and a reference
    // into it would dangle.
    const auto campaign = self->m_serialCodeDataList[static_cast<std::size_t>(index)];
    row->OnClick = Action([self, campaign] {
      if (self) self->OpenDisplayDialog(campaign);
    });
    row->Setup(campaign);
    row->ItemAnimationPrepareEnter();
  });
  Engine::Ref<Tarsk::SimpleScroll> scroll = m_Scroll;
  m_Scroll->Create(static_cast<int>(m_serialCodeDataList.size()), 0, Action([self, scroll, onComplete] {
                     if (scroll) scroll->SetIndexPosition(0);
                     if (!self) return onComplete.Call();
                     self->ItemAnimation(onComplete);
                   }),
                   false);
}

void SerialCodeDisplay::ItemAnimation(Action onComplete) {
  if (!m_Scroll) return onComplete.Call();
  // With five campaigns last is 4. If all five rows exist, rows 0 to 3 start after 0.10, 0.17,
  // 0.24 and 0.31 s, and the last one, with visited at 5, after 0.45 s. For an empty list last is
  // -1, which no row matches since negative indexes are skipped.
  const int last = static_cast<int>(m_serialCodeDataList.size()) - 1;
  SerialCodeScrollItem* lastRow = nullptr;
  int visited = 0;
  for (auto* row : m_Scroll->sceneObject()->GetComponentsInChildren<SerialCodeScrollItem>(false)) {
    if (row->Index() < 0) continue;
    if (row->Index() == last) lastRow = row;
    else row->ItemAnimationEnter(visited);
    ++visited;
  }
  // The row of the last campaign starts after every other one; its start ends the phase. The
  // wait runs on the list, so the phase ends even when the row goes first.
  if (lastRow == nullptr) return onComplete.Call();
  lastRow->ItemAnimationEnter(visited);
  CallWaitForSeconds(static_cast<float>(visited) * SerialCodeScrollItem::AnimWaitTime + 0.1f, std::move(onComplete));
}

void SerialCodeDisplay::OpenDisplayDialog(const Tarsk::ProtocolData::SerialCode& campaign) {
  if (!m_displayDialog) return Engine::Log::Error("serial code: the issued-code list has no code dialog");
  // A code that came with the campaign is shown without a request.
  if (!campaign.serial_code.empty()) {
    m_displayDialog->transform()->SetAsLastSibling();
    return m_displayDialog->Open(campaign.name, campaign.serial_code);
  }
  Engine::Ref<SerialCodeDisplay> self(this);
  const std::string name = campaign.name;
  // The code is not kept in the campaign: a later tap asks the server again.
  Tarsk::Protocol::send_serial_code_allocate(
      campaign.id, System::Action<const Tarsk::RecvSerialCodeAllocateR&>([self, name](const Tarsk::RecvSerialCodeAllocateR& answer) {
        if (!self || !answer.data) return;
        // A missing result code becomes 0xFF, which matches no named result and falls to the
        // default, where nothing is shown.
        const auto result = static_cast<SerialCodeResult>(answer.data->result_code.value_or(0xFF));
        switch (result) {
          case SerialCodeResult::Success:
          // Allocated is handled like Success: in both cases the answer's code is shown.
          case SerialCodeResult::Allocated:
            if (self->m_displayDialog) {
              self->m_displayDialog->transform()->SetAsLastSibling();
              self->m_displayDialog->Open(name, answer.data->serial_code.value_or(std::string()));
            }
            return;
          case SerialCodeResult::Failed: return self->OnMessage.Call(Tarsk::TextMstTable::GetText("SerialCode_FailedToCreateSerialCode"));
          case SerialCodeResult::NoAllocatableCode: return self->OnMessage.Call(Tarsk::TextMstTable::GetText("SerialCode_NoAllocatableCode"));
          default: return;
        }
      }));
}

void SerialCodeDisplay::DoOnClosed() {
  if (m_Scroll) m_Scroll->Clear();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(SerialCodeDisplay, Tarsk::DialogBase, "Lumeva.SerialCodeDisplay", m_Scroll, m_displayDialog, m_EmptyObj,
                                m_locationNavi);

}  // namespace Lumeva
