/*
 * Shows the details of one reward in a dialog that is registered once and then reused. Open goes
 * through Find, which takes the registered dialog or loads its scene, and then either hands a card
 * to the installed viewer or fills in this dialog. The dialog registers itself when it awakes and
 * withdraws when it is destroyed, so Instance may be null and is checked after loading. The
 * caller's close callback goes to whichever view is shown, or is called at once when loading
 * failed.
 */
#include "lumeva/reward/RewardDetailDialog.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "system/Statics.h"
#include "engine/Transform.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
// The template's reward name, amount, description and expiry nodes register with this header.
#include "tarsk/ui/nodes/NodeBases.h"
#include "tarsk/ui/nodes/RecordNodes.h"

namespace Lumeva {

namespace {

Engine::Ref<RewardDetailDialog>& RewardDetailRegistered() {
  static Engine::Ref<RewardDetailDialog> instance;
  return instance;
}
RewardDetailDialog::CardViewer& RewardDetailCardViewer() {
  static RewardDetailDialog::CardViewer viewer;
  return viewer;
}
System::StaticReset s_RewardDetailDialogReset([] {
  RewardDetailRegistered() = nullptr;
  RewardDetailCardViewer() = nullptr;
});

// A dialog that is open or busy is left alone, so a call to Find does not make it vanish from the
// screen.
void RewardDetailHide(RewardDetailDialog* dialog) {
  if (dialog->IsClosed() && !dialog->IsBusy()) dialog->sceneObject()->SetActive(false);
}

}  // namespace

RewardDetailDialog::RewardDetailDialog()
    : m_RewardTextIdDict{{RewardTextType::CanBeAcquired, TextIdOf(RewardTextType::CanBeAcquired)},
                         {RewardTextType::Acquired, TextIdOf(RewardTextType::Acquired)},
                         {RewardTextType::Possession, TextIdOf(RewardTextType::Possession)}} {}

const char* RewardDetailDialog::TextIdOf(RewardTextType type) {
  switch (type) {
    case RewardTextType::Acquired:
      return "RewardDetailDialog_Acquired";
    case RewardTextType::Possession:
      return "RewardDetailDialog_Possession";
    // Other values also get a text id, so the result is never null.
    default:
      return "RewardDetailDialog_CanBeAcquired";
  }
}

RewardDetailDialog* RewardDetailDialog::Instance() { return RewardDetailRegistered().Get(); }
void RewardDetailDialog::SetCardViewer(CardViewer viewer) { RewardDetailCardViewer() = std::move(viewer); }
bool RewardDetailDialog::HasCardViewer() { return static_cast<bool>(RewardDetailCardViewer()); }

void RewardDetailDialog::DoAwake() {
  // The first dialog keeps the registration. A second one destroys its own scene object and leaves
  // before it can register.
  if (RewardDetailRegistered() && RewardDetailRegistered().Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  RewardDetailRegistered() = this;
}

void RewardDetailDialog::DoOnDestroy() {
  // The comparison matters for a rejected duplicate: its destruction must not remove the
  // registration of the dialog in use.
  if (RewardDetailRegistered().Get() == this) RewardDetailRegistered() = nullptr;
}

// onComplete runs at once when a dialog is registered, otherwise after the load. It also runs when
// the load brought no dialog, so callers must test Instance themselves.
void RewardDetailDialog::Find(Action onComplete) {
  if (auto* dialog = Instance()) {
    RewardDetailHide(dialog);
    onComplete.Call();
    return;
  }
  // The lock is captured by the load callback, which gives it back, so input stays locked for the
  // whole load.
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<RewardDetailDialog>(
      Tarsk::SceneType::RewardDetailDialogScene,
      System::Action<RewardDetailDialog*>([lock, onComplete](RewardDetailDialog* loaded) {
        Tarsk::InputManager::Unlock(lock);
        // Covers a loaded dialog that has not registered itself yet. An existing registration is
        // not replaced.
        if (!RewardDetailRegistered() && Engine::IsAlive(loaded)) RewardDetailRegistered() = loaded;
        if (auto* dialog = Instance()) RewardDetailHide(dialog);
        onComplete.Call();
      }));
}

void RewardDetailDialog::Open(const Tarsk::RewardData& rewardData, RewardTextType rewardTextType, Action onClosedOnce) {
  // The reward is copied because loading may finish after the caller's reference has gone.
  auto reward = std::make_shared<Tarsk::RewardData>(rewardData);
  Find(Action([reward, rewardTextType, onClosedOnce] {
    RewardDetailDialog* dialog = Instance();
    if (dialog == nullptr) {
      Engine::Log::Error("RewardDetailDialog: the dialog could not be loaded");
      onClosedOnce.Call();
      return;
    }
    // When ShowCard takes the card it also takes the callback, so nothing more is done here. When
    // it returns false, the card is shown in this dialog like other rewards.
    if (Tarsk::RewardTypeExtensions::IsCard(reward->RewardType) && dialog->ShowCard(reward->RewardValue, onClosedOnce)) return;
    // Set before Show so that the callback is in place when the dialog opens. The wrapper drops
    // the result code, which callers do not receive.
    dialog->OnClosedOnce = ResultAction([onClosedOnce](Tarsk::DialogResultCode) { onClosedOnce.Call(); });
    dialog->Show(*reward, rewardTextType);
  }));
}

void RewardDetailDialog::Open(Tarsk::REWARD_TYPE rewardType, RewardTextType rewardTextType, std::uint32_t rewardValue,
                              std::int32_t rewardAmount, std::int32_t level, Action onClosedOnce) {
  Open(Tarsk::RewardData(rewardType, rewardValue, rewardAmount, level, Tarsk::GIVE_TYPE::DIRECT), rewardTextType,
       std::move(onClosedOnce));
}

void RewardDetailDialog::Open(const Tarsk::IRewardMst& rewardMst, RewardTextType rewardTextType, Action onClosedOnce) {
  Open(Tarsk::IRewardMstExtensions::ToRewardData(rewardMst), rewardTextType, std::move(onClosedOnce));
}

void RewardDetailDialog::Show(const Tarsk::RewardData& reward, RewardTextType type) {
  const auto it = m_RewardTextIdDict.find(type);
  if (m_NumTitleText) m_NumTitleText->SetText(Tarsk::TextMstTable::GetText(it != m_RewardTextIdDict.end() ? it->second : TextIdOf(type)));
  if (m_RewardIcon) m_RewardIcon->Load(reward, Tarsk::RewardIcon::Visibility::Core, nullptr);
  // An expiry time of 0 means no expiry, so the frame is hidden; other values show it.
  if (m_ExpireDataFlameObj) m_ExpireDataFlameObj->SetActive(reward.RewardExpireDate().UnixTime() != 0);
  // The nodes get their own shared copy and do not depend on the caller's reward.
  if (m_RewardDataNode) m_RewardDataNode->Broadcast(std::make_shared<const Tarsk::RewardData>(reward), nullptr);
  // Find may have switched the scene object off, so it is made active before the base class opens
  // the dialog.
  sceneObject()->SetActive(true);
  DialogBase::Open();
}

// Returns false without changing anything when there is no viewer or no card could be made for the
// id, which lets Open fall back to the ordinary display.
bool RewardDetailDialog::ShowCard(std::uint32_t cardId, Action onClosedOnce) {
  const auto& viewer = RewardDetailCardViewer();
  if (!viewer) return false;
  std::shared_ptr<const Tarsk::CardData> card(Tarsk::CardData::CreateSampleCard(cardId, 0, false, 0));
  if (!card) return false;
  // This dialog stays hidden; the view takes the caller's close callback.
  OnClosedOnce = nullptr;
  sceneObject()->SetActive(false);
  Engine::Transform* parent = transform()->parent();
  // The previous card dialog is passed along and the returned one is remembered, so the viewer
  // gets the chance to use it again. Without a parent the viewer receives null.
  m_PickupMemberDialog = viewer(parent ? parent->sceneObject() : nullptr, m_PickupMemberDialog.Get(), std::move(card), std::move(onClosedOnce));
  return true;
}

void RewardDetailDialog::DoOnClosed() {
  // The icon and every data-bound node under the dialog drop what they show, so that their
  // pictures can be unloaded while the dialog waits hidden for its next opening.
  if (m_RewardIcon) m_RewardIcon->ReleaseResource();
  for (auto* node : sceneObject()->GetComponentsInChildren<Tarsk::DataNode::UINodeBase>(true)) node->ReleaseResource();
}

void RewardDetailDialogHolder::Awake() {
  if (!m_DialogTemplate) {
    Engine::Log::Error("RewardDetailDialogHolder: no dialog template");
    return;
  }
  Engine::SceneObject* copy = m_DialogTemplate->Instantiate(transform());
  auto* dialog = copy ? copy->GetComponentInChildren<RewardDetailDialog>(true) : nullptr;
  // The holder stays only if its copy is the registered dialog. If another one was there first,
  // the holder is destroyed together with the copy beneath it. The copy must have registered by
  // now, since a null Instance also differs from it.
  if (dialog != nullptr && RewardDetailDialog::Instance() != dialog) Engine::Object::Destroy(sceneObject());
}

LUMEVA_DERIVED_COMPONENT_DEFINE(RewardDetailDialog, Tarsk::DialogBase, "Lumeva.RewardDetailDialog", m_RewardDataNode,
                                m_RewardIcon, m_NumTitleText, m_ExpireDataFlameObj);
LUMEVA_COMPONENT_DEFINE(RewardDetailDialogHolder, "Lumeva.RewardDetailDialogHolder", m_DialogTemplate);

}  // namespace Lumeva
