/*
 * Shows lists of rewards in one shared dialog that is kept between uses. The static calls go
 * through Load, which takes the registered dialog, else searches by tag, else loads the micro
 * scene, and then runs the caller's continuation. Load, DoAwake and DoOnDestroy share the
 * registered reference, and a second copy that wakes destroys itself. The rewards and bonus flags
 * stay in the dialog after Open returns, because the scroll asks for its rows by index whenever it
 * binds them.
 */
#include "tarsk/ui/reward/MultiRewardDialog.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/Scenes.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "system/Statics.h"
#include "tarsk/ids/DialogId.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/scene/SceneController.h"
// The row template's reward name and amount nodes register with this header.
#include "tarsk/ui/nodes/RecordNodes.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva {

namespace {

Engine::Ref<MultiRewardDialog>& Registered() {
  static Engine::Ref<MultiRewardDialog> instance;
  return instance;
}
System::StaticReset s_multiRewardDialogReset([] { Registered() = nullptr; });

// Hidden between uses; a dialog that shows or is on its way stays as it is.
void Deactivate(MultiRewardDialog* dialog) {
  if (dialog->IsClosed() && !dialog->IsBusy()) dialog->sceneObject()->SetActive(false);
}

}  // namespace

// Rows are recycled, so whatever one reward sets has to be overwritten for the next. The character
// name is therefore written even when empty. The eponym is written only when there is one, and
// after the broadcast, so other rewards keep the text the row holds by then.
void MultiRewardDialogScrollItem::Setup(const Tarsk::RewardData& rewardData, bool isBonus) {
  if (m_RewardIcon) m_RewardIcon->Load(rewardData, nullptr);
  if (m_RewardDataNode) m_RewardDataNode->Broadcast(std::make_shared<const Tarsk::RewardData>(rewardData), nullptr);
  const auto [charaName, eponym] = Tarsk::RewardUtils::GetCharaNameAndEponym(&rewardData);
  if (!eponym.empty() && m_RewardText) m_RewardText->SetText(eponym);
  if (m_CharacterName) m_CharacterName->SetText(charaName);
  if (m_RewardBonus) m_RewardBonus->SetActive(isBonus);
}

// The default branch returns a view into settings.DialogId, so the result must not outlive the
// settings. For the three fixed types a DialogId in the settings is ignored.
std::string_view MultiRewardDialog::DialogIdOf(const Settings& settings) {
  switch (settings.Type) {
    case Type::ReceiveDirectly:
      return Tarsk::DialogId::MultiReward_CommonDirectly;
    case Type::ReceivePresentBox:
      return Tarsk::DialogId::MultiReward_CommonPresentBox;
    case Type::View:
      return Tarsk::DialogId::MultiReward_CommonView;
    default:
      return settings.DialogId;
  }
}

MultiRewardDialog* MultiRewardDialog::Instance() { return Registered().Get(); }

void MultiRewardDialog::DoAwake() {
  // The comparison with this is needed because Load can register a dialog found by tag before it
  // has ever woken; its own later awakening must not destroy it.
  if (Registered() && Registered().Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  Registered() = this;
}

void MultiRewardDialog::DoOnDestroy() {
  // A copy that gave way ends here too, and must not unregister the dialog that stayed.
  if (Registered().Get() == this) Registered() = nullptr;
}

// onComplete can run before Load returns, when a dialog is registered or found by tag, or later
// from the micro scene's callback. It also runs when no dialog came of it, so a continuation has
// to check Instance() for null.
void MultiRewardDialog::Load(Action onComplete) {
  if (auto* dialog = Instance()) {
    Deactivate(dialog);
    onComplete.Call();
    return;
  }
  // From here input is locked, and each way out has to unlock it once: the tag search on success,
  // otherwise the micro scene's callback.
  auto lock = Tarsk::InputManager::Lock();
  if (auto* tagged = Engine::SceneManager::FindActiveWithTag(kTag)) Registered() = tagged->GetComponentInChildren<MultiRewardDialog>(true);
  if (auto* dialog = Instance()) {
    Tarsk::InputManager::Unlock(lock);
    Deactivate(dialog);
    onComplete.Call();
    return;
  }
  Tarsk::SceneController::LoadMicroScene<MultiRewardDialog>(
      Tarsk::SceneType::MultiRewardDialogScene,
      System::Action<MultiRewardDialog*>([lock, onComplete](MultiRewardDialog* loaded) {
        Tarsk::InputManager::Unlock(lock);
        // Normally the dialog has registered itself on waking. The reference is filled only while
        // empty, because two loads can overlap and the later one must not replace a dialog already
        // in use.
        if (!Registered() && Engine::IsAlive(loaded)) Registered() = loaded;
        if (auto* dialog = Instance()) Deactivate(dialog);
        onComplete.Call();
      }));
}

void MultiRewardDialog::Open(Engine::Component* checkLifecycleComponent, std::vector<Tarsk::RewardData> rewardList,
                             Settings settings, Action onClosedOnce) {
  Engine::Ref<Engine::Component> owner(checkLifecycleComponent);
  // The continuation has to be copyable, so rewards and settings are held by shared pointers
  // instead of being copied with it. The rewards are moved out when it runs, so it is good for one
  // run.
  auto rewards = std::make_shared<std::vector<Tarsk::RewardData>>(std::move(rewardList));
  auto shared = std::make_shared<Settings>(std::move(settings));
  Load(Action([owner, rewards, shared, onClosedOnce] {
    MultiRewardDialog* dialog = Instance();
    if (dialog == nullptr) {
      // Nothing to show the rewards with: the caller still hears back once.
      Engine::Log::Error("MultiRewardDialog: the dialog could not be loaded");
      onClosedOnce.Call();
      return;
    }
    // A dialog already showing keeps its earlier caller's callback beside the new one.
    ResultAction earlier = dialog->IsClosed() && !dialog->IsBusy() ? ResultAction() : std::move(dialog->OnClosedOnce);
    // Callbacks chain in the order of the calls: opens A, B and C during one showing run A, then
    // B, then C at the close. For a dialog at rest the earlier part is empty.
    dialog->OnClosedOnce = ResultAction([earlier, onClosedOnce](Tarsk::DialogResultCode code) {
      earlier.Call(code);
      onClosedOnce.Call();
    });
    dialog->Open(std::move(*rewards), *shared);
    dialog->WatchLifecycle(owner.Get());  // none when it is already gone
  }));
}

void MultiRewardDialog::ForceCloseDialog() {
  Load(Action([] {
    MultiRewardDialog* dialog = Instance();
    // Load has already hidden a dialog at rest, so returning here leaves it closed and inactive.
    if (dialog == nullptr || (dialog->IsClosed() && !dialog->IsBusy())) return;
    dialog->sceneObject()->SetActive(true);
    dialog->CloseAfterOpened();
  }));
}

void MultiRewardDialog::CloseAfterOpened() {
  // Clearing comes before the handler below is set, so that handler survives. The callers' close
  // callbacks are dropped with the events, which is why this way of closing reports to nobody.
  ClearEvents();
  if (IsBusy() && !IsOpened()) {
    // Still opening: closes once it has opened. Armed only then, so no later opening closes.
    Engine::Ref<MultiRewardDialog> self(this);
    OnOpenedOnce = Action([self] {
      if (self) self->Close();
    });
    return;
  }
  Close();
}

void MultiRewardDialog::WatchLifecycle(Engine::Component* component) {
  // An open without an owner also ends the watch of the open before it; otherwise the earlier
  // owner's end would close a dialog that no longer belongs to it.
  if (component == nullptr) {
    if (m_LifecycleCheckObject) m_LifecycleCheckObject->Release();
    m_LifecycleCheckObject = nullptr;
    return;
  }
  if (!m_LifecycleCheckObject) m_LifecycleCheckObject = sceneObject()->AddComponent<Tarsk::LifecycleCheckObject>();
  Engine::Ref<MultiRewardDialog> self(this);
  m_LifecycleCheckObject->SetLifecycleComponent(component, Action([self] {
    if (self) self->CloseAfterOpened();
  }));
}

void MultiRewardDialog::SetText(const Settings& settings) {
  const std::string_view id = DialogIdOf(settings);
  // An empty id is not looked up. Both an empty id and one without a row leave row null, and title
  // and message then both come from the settings.
  const auto row = id.empty() ? nullptr : Tarsk::DialogMstTable::Get(std::string(id));
  if (m_TitleText) m_TitleText->SetText(row ? row->Title() : settings.TitleText);
  if (m_MessageText) m_MessageText->SetText(row ? row->Message() : settings.MessageText);
}

void MultiRewardDialog::Open(std::vector<Tarsk::RewardData> rewardDataList, const Settings& settings) {
  SetText(settings);
  if (m_FxRoot) m_FxRoot->SetActive(settings.UseRewardEffectEnable);
  DialogBase::Open();
  // Has to be filled before Create below, since the row callback reads the rewards and flags from
  // the dialog.
  m_Rewards = std::move(rewardDataList);
  m_BonusDispList = settings.BonusDispList;
  if (!m_Scroll) return;
  Engine::Ref<MultiRewardDialog> self(this);
  m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
    auto* row = dynamic_cast<MultiRewardDialogScrollItem*>(item);
    if (!self || row == nullptr) return;
    const int index = row->Index();
    if (index < 0 || index >= static_cast<int>(self->m_Rewards.size())) return;
    const auto i = static_cast<std::size_t>(index);
    // Flags may be fewer than rewards: with {false, true} and five rewards only index 1 is marked,
    // and indexes 2 to 4 count as no bonus.
    row->Setup(self->m_Rewards[i], i < self->m_BonusDispList.size() && self->m_BonusDispList[i]);
  });
  Engine::Ref<Tarsk::SimpleScroll> scroll = m_Scroll;
  m_Scroll->Create(static_cast<int>(m_Rewards.size()), 0, Action([scroll] {
                     // The jump to the first row waits one frame after the list is created. The
                     // scroll may be gone by then, hence the captured reference and its check.
                     Fenlow::CoroutineManager::CallWaitForOneFrame(Action([scroll] {
                       if (scroll) scroll->SetIndexPosition(0);
                     }));
                   }),
                   false);
}

// The effects go off here, while the rows stay until DoOnClosed, so the list does not empty before
// the dialog has closed.
void MultiRewardDialog::DoOnClose() {
  if (m_FxRoot) m_FxRoot->SetActive(false);
}

void MultiRewardDialog::DoOnClosed() {
  if (m_Scroll) m_Scroll->Clear();
}

void MultiRewardDialogHolder::Awake() {
  if (!m_DialogTemplate) {
    Engine::Log::Error("MultiRewardDialogHolder: no dialog template");
    return;
  }
  Engine::SceneObject* copy = m_DialogTemplate->Instantiate(transform());
  // The copy wakes and registers while it is instantiated, so the registered instance can be
  // compared right away. The search includes inactive objects.
  auto* dialog = copy ? copy->GetComponentInChildren<MultiRewardDialog>(true) : nullptr;
  // A dialog registered before this one: the copy gave way, and the scene goes with it.
  if (dialog != nullptr && MultiRewardDialog::Instance() != dialog) Engine::Object::Destroy(sceneObject());
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MultiRewardDialogScrollItem, Tarsk::ScrollItemBase,
                                "Lumeva.MultiRewardDialogScrollItem", m_RewardIcon, m_RewardDataNode, m_RewardBonus,
                                m_CharacterName, m_RewardText);
// The rewards and bonus flags are not in this list; Open fills them on each use.
LUMEVA_DERIVED_COMPONENT_DEFINE(MultiRewardDialog, Tarsk::DialogBase, "Lumeva.MultiRewardDialog", m_TitleText,
                                m_MessageText, m_Scroll, m_FxRoot, m_LifecycleCheckObject);
LUMEVA_COMPONENT_DEFINE(MultiRewardDialogHolder, "Lumeva.MultiRewardDialogHolder", m_DialogTemplate);

}  // namespace Lumeva
