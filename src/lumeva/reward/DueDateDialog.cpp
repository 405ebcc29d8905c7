/*
 * Announces presents in the box that are about to expire, each of them once. CheckPresentBox()
 * collects them, finds or makes the dialog, records their ids in the save data and opens the list.
 * Its callback runs at once when there is nothing to show or no dialog to show it with, and
 * otherwise when the dialog closes. The dialog registers itself in one shared reference, and its
 * scroll rows are filled from a copy of the list that is kept until closing.
 */
#include "lumeva/reward/DueDateDialog.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngPresentBoxData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/reward/DueDateDialogScrollItem.h"

namespace Tarsk {

namespace {

// A function-local static is constructed on first use, so the reset object below and the dialogs
// can use it whatever the order of static initialization.
Engine::Ref<DueDateDialog>& DueDateRegistered() {
  static Engine::Ref<DueDateDialog> instance;
  return instance;
}
System::StaticReset s_DueDateDialogReset([] { DueDateRegistered() = nullptr; });

DueDateDialog* DueDateMake() {
  auto* controller = UIController::Instance();
  if (controller == nullptr || controller->MainCanvas() == nullptr) return nullptr;
  try {
    Engine::SceneObject* o = Engine::SceneTemplate::Load("reward/DueDateDialog")->Instantiate(controller->MainCanvas()->transform());
    o->SetActive(false);
    // The root was just switched off, so the search is told to include inactive objects.
    return o->GetComponentInChildren<DueDateDialog>(true);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("DueDateDialog: ") + e.what());
    return nullptr;
  }
}

}  // namespace

DueDateDialog* DueDateDialog::Instance() { return DueDateRegistered().Get(); }

// Here the newest dialog wins and the one registered before is destroyed, whereas DoAwake() leaves
// an earlier registration alone.
void DueDateDialog::Initialize() {
  if (DueDateRegistered() && DueDateRegistered().Get() != this) Engine::Object::Destroy(DueDateRegistered()->sceneObject());
  DueDateRegistered() = this;
}

void DueDateDialog::DoAwake() {
  if (!DueDateRegistered()) DueDateRegistered() = this;
}

void DueDateDialog::DoOnDestroy() {
  if (DueDateRegistered().Get() == this) DueDateRegistered() = nullptr;
}

DueDateDialog::PresentList DueDateDialog::CollectExpiringPresents() {
  auto& saved = MngSaveData::PresentBoxSaveData().NotifiedExpirationPresentIdList();
  // Ids whose present has left the box are dropped, which keeps the saved list from growing
  // without end.
  std::erase_if(saved, [](std::uint64_t id) { return !MngPresentBoxData::HasPresentBoxData(id); });
  // With a setting of 24 hours and a current time of 1,000,000, the limit is 1,086,400: a present
  // expiring at 1,050,000 is listed and one at 1,100,000 is not.
  const std::int64_t limit = Fenlow::GameTime::Now().AddHours(ConstMstTable::GetInt(ConstId::PRESENT_BOX_EXPIRE_NOTIFY_HOUR, 0)).UnixTime();
  PresentList list;
  for (const auto& present : MngPresentBoxData::PresentBoxDataList()) {
    if (!present || present->Amount() <= 0 || present->IsReceived()) continue;
    const std::int64_t expire = present->ExpireDateTime().UnixTime();
    // An expiry time of zero or less is skipped, since it would otherwise pass as earlier than the
    // limit.
    if (expire <= 0 || expire > limit) continue;
    if (std::find(saved.begin(), saved.end(), present->UniqueId()) != saved.end()) continue;
    list.push_back(present);
  }
  // The soonest to expire comes first, and presents with equal times keep their order in the box.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a->ExpireDateTime().UnixTime() < b->ExpireDateTime().UnixTime();
  });
  return list;
}

void DueDateDialog::CheckPresentBox(System::Action<> onComplete) {
  const PresentList list = CollectExpiringPresents();
  if (list.empty()) {
    onComplete.Call();
    return;
  }
  if (!Instance()) DueDateRegistered() = DueDateMake();
  DueDateDialog* dialog = Instance();
  if (dialog == nullptr) {
    // Nothing to tell it with: the presents stay to be announced next time.
    Engine::Log::Error("DueDateDialog: no dialog");
    onComplete.Call();
    return;
  }
  auto& data = MngSaveData::PresentBoxSaveData();
  // The ids are recorded only once a dialog is certain to exist; recorded earlier, a present could
  // count as announced without having been shown.
  for (const auto& present : list) data.NotifiedExpirationPresentIdList().push_back(present->UniqueId());
  // A failed save is only logged, and the dialog opens all the same.
  if (!data.Save()) Engine::Log::Error("DueDateDialog: the present-box section was not saved");
  // Set before Open(), so the caller's continuation is in place however soon the dialog closes.
  dialog->OnClosedOnce = ResultAction([onComplete](DialogResultCode) { onComplete.Call(); });
  dialog->Open(list);
}

void DueDateDialog::Open(const PresentList& list) {
  // The rows read this copy by index after the call, when the caller's own list may be gone.
  m_List = list;
  if (m_Title) m_Title->SetText(TextMstTable::GetText("DueDate_DialogTitle_PresentBox"));
  if (m_Caution) m_Caution->SetText(TextMstTable::GetText("DueDate_DialogCaution_PresentBox"));
  sceneObject()->SetActive(true);
  DialogBase::Open();
  if (!m_Scroll) return;
  Engine::Ref<DueDateDialog> self(this);
  // The handler is in place before Create(), so that rows made during that call are filled too. It
  // tests the reference because a row may ask for its data after the dialog is gone.
  m_Scroll->OnInitializeItem = System::Action<ScrollItemBase*>([self](ScrollItemBase* item) {
    auto* row = dynamic_cast<Scenes::MainUIScene::DueDateDialogScrollItem*>(item);
    if (!self || row == nullptr) return;
    const int index = row->Index();
    if (index < 0 || index >= static_cast<int>(self->m_List.size())) return;
    row->Setup(*self->m_List[static_cast<std::size_t>(index)], nullptr);
  });
  m_Scroll->Create(static_cast<int>(m_List.size()), 0, nullptr, false);
}

void DueDateDialog::DoOnClosed() {
  // The rows go before the list they are filled from.
  if (m_Scroll) m_Scroll->Clear();
  m_List.clear();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(DueDateDialog, DialogBase, "Tarsk.DueDateDialog", m_Scroll, m_Title, m_Caution);

}  // namespace Tarsk
