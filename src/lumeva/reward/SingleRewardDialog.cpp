#include "lumeva/reward/SingleRewardDialog.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Scenes.h"
#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/ids/DialogId.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
// The template's reward name and amount nodes register with this header.
#include "tarsk/ui/nodes/RecordNodes.h"

namespace Lumeva {

namespace {

Engine::Ref<SingleRewardDialog>& SingleRewardRegistered() {
  static Engine::Ref<SingleRewardDialog> instance;
  return instance;
}
System::StaticReset s_SingleRewardDialogReset([] { SingleRewardRegistered() = nullptr; });

void SingleRewardHide(SingleRewardDialog* dialog) {
  if (dialog->IsClosed() && !dialog->IsBusy()) dialog->sceneObject()->SetActive(false);
}

}  // namespace

SingleRewardDialog* SingleRewardDialog::Instance() { return SingleRewardRegistered().Get(); }

SingleRewardDialog::Layout SingleRewardDialog::LayoutOf(const Tarsk::RewardData& reward, const Settings& settings) {
  Layout layout{std::string(), RewardNamePosition::Message, settings.RewardIconVisibility};
  switch (settings.Type) {
    case Type::ReceiveDirectly:
      if (reward.RewardType == Tarsk::REWARD_TYPE::TITLE) {
        layout.DialogId = Tarsk::DialogId::SingleReward_Title;
        layout.NamePosition = RewardNamePosition::None;
      } else if (reward.RewardType == Tarsk::REWARD_TYPE::MUSIC) {
        layout.DialogId = Tarsk::DialogId::SingleReward_Music;
        layout.IconVisibility = Tarsk::RewardIcon::Visibility::Core;
      } else {
        layout.DialogId = Tarsk::DialogId::SingleReward_CommonDirectly;
      }
      break;
    case Type::ReceivePresentBox:
      layout.DialogId = Tarsk::DialogId::SingleReward_CommonPresentBox;
      break;
    case Type::View:
      layout.DialogId = Tarsk::DialogId::SingleReward_CommonView;
      break;
    default:
      layout.DialogId = settings.DialogId;
      layout.NamePosition = settings.RewardNamePosition;
      break;
  }
  return layout;
}

std::pair<std::string, std::string> SingleRewardDialog::TextsOf(const Tarsk::RewardData& reward, const Settings& settings) {
  const Layout layout = LayoutOf(reward, settings);
  std::string title = settings.TitleText;
  std::string message = settings.MessageText;
  if (!layout.DialogId.empty()) {
    if (const auto row = Tarsk::DialogMstTable::Get(layout.DialogId)) {
      title = row->Title();
      message = row->Message();
    }
  }
  const std::string& name = reward.RewardName();
  if (!name.empty()) {
    if (layout.NamePosition == RewardNamePosition::Title)
      title = Fenlow::StringExtensions::AsFormat(title, name, reward.RewardAmount);
    else if (layout.NamePosition == RewardNamePosition::Message)
      message = Fenlow::StringExtensions::AsFormat(message, name, reward.RewardAmount);
  }
  return {std::move(title), std::move(message)};
}

void SingleRewardDialog::DoAwake() {
  if (SingleRewardRegistered() && SingleRewardRegistered().Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  SingleRewardRegistered() = this;
}

void SingleRewardDialog::DoOnDestroy() {
  if (SingleRewardRegistered().Get() == this) SingleRewardRegistered() = nullptr;
}

void SingleRewardDialog::Find(Action onComplete) {
  if (auto* dialog = Instance()) {
    SingleRewardHide(dialog);
    onComplete.Call();
    return;
  }
  auto lock = Tarsk::InputManager::Lock();
  if (auto* tagged = Engine::SceneManager::FindActiveWithTag(kTag))
    SingleRewardRegistered() = tagged->GetComponentInChildren<SingleRewardDialog>(true);
  if (auto* dialog = Instance()) {
    Tarsk::InputManager::Unlock(lock);
    SingleRewardHide(dialog);
    onComplete.Call();
    return;
  }
  Tarsk::SceneController::LoadMicroScene<SingleRewardDialog>(
      Tarsk::SceneType::SingleRewardDialogScene,
      System::Action<SingleRewardDialog*>([lock, onComplete](SingleRewardDialog* loaded) {
        Tarsk::InputManager::Unlock(lock);
        if (!SingleRewardRegistered() && Engine::IsAlive(loaded)) SingleRewardRegistered() = loaded;
        if (auto* dialog = Instance()) SingleRewardHide(dialog);
        onComplete.Call();
      }));
}

void SingleRewardDialog::Open(Engine::Component* checkLifecycleComponent, const Tarsk::RewardData& rewardData,
                              Settings settings, Action onClosedOnce, Action onRewardIconClick) {
  Engine::Ref<Engine::Component> owner(checkLifecycleComponent);
  const bool watch = Engine::IsAlive(checkLifecycleComponent);
  auto shared = std::make_shared<std::pair<Tarsk::RewardData, Settings>>(rewardData, std::move(settings));
  Find(Action([owner, watch, shared, onClosedOnce, onRewardIconClick] {
    SingleRewardDialog* dialog = Instance();
    if (dialog == nullptr) {
      // Nothing to show the reward with: the caller still hears back once.
      Engine::Log::Error("SingleRewardDialog: the dialog could not be loaded");
      onClosedOnce.Call();
      return;
    }
    // A dialog already showing keeps its earlier caller's callback beside the new one.
    ResultAction earlier = dialog->IsClosed() && !dialog->IsBusy() ? ResultAction() : std::move(dialog->OnClosedOnce);
    dialog->OnClosedOnce = ResultAction([earlier, onClosedOnce](Tarsk::DialogResultCode code) {
      earlier.Call(code);
      onClosedOnce.Call();
    });
    dialog->Show(shared->first, shared->second);
    dialog->DialogBase::Open();
    dialog->WatchLifecycle(watch ? owner.Get() : nullptr);
    if (onRewardIconClick && dialog->m_RewardIcon) dialog->m_RewardIcon->SetButtonAction(onRewardIconClick, onRewardIconClick);
  }));
}

void SingleRewardDialog::Open(Engine::Component* checkLifecycleComponent, Tarsk::REWARD_TYPE rewardType,
                              std::uint32_t rewardValue, std::int32_t rewardAmount, std::int32_t rewardLevel,
                              Settings settings, Action onClosedOnce) {
  Open(checkLifecycleComponent, Tarsk::RewardData(rewardType, rewardValue, rewardAmount, rewardLevel, Tarsk::GIVE_TYPE::DIRECT),
       std::move(settings), std::move(onClosedOnce));
}

void SingleRewardDialog::Open(Engine::Component* checkLifecycleComponent, const Tarsk::IRewardMst& rewardMst,
                              Settings settings, Action onClosedOnce) {
  Open(checkLifecycleComponent, Tarsk::IRewardMstExtensions::ToRewardData(rewardMst), std::move(settings),
       std::move(onClosedOnce));
}

void SingleRewardDialog::ForceCloseDialog() {
  Find(Action([] {
    SingleRewardDialog* dialog = Instance();
    if (dialog == nullptr || (dialog->IsClosed() && !dialog->IsBusy())) return;
    dialog->sceneObject()->SetActive(true);
    dialog->CloseAfterOpened();
  }));
}

void SingleRewardDialog::CloseAfterOpened() {
  ClearEvents();
  if (IsBusy() && !IsOpened()) {
    Engine::Ref<SingleRewardDialog> self(this);
    OnOpenedOnce = Action([self] {
      if (self) self->Close();
    });
    return;
  }
  Close();
}

void SingleRewardDialog::WatchLifecycle(Engine::Component* component) {
  if (component == nullptr) {
    if (m_LifecycleCheckObject) m_LifecycleCheckObject->Release();
    m_LifecycleCheckObject = nullptr;
    return;
  }
  if (!m_LifecycleCheckObject) m_LifecycleCheckObject = sceneObject()->AddComponent<Tarsk::LifecycleCheckObject>();
  Engine::Ref<SingleRewardDialog> self(this);
  m_LifecycleCheckObject->SetLifecycleComponent(component, Action([self] {
    if (self) self->CloseAfterOpened();
  }));
}

void SingleRewardDialog::Show(const Tarsk::RewardData& reward, const Settings& settings) {
  if (m_RewardDataNode) {
    m_RewardDataNode->sceneObject()->SetActive(true);
    m_RewardDataNode->Broadcast(std::make_shared<const Tarsk::RewardData>(reward), nullptr);
  }
  const auto [charaName, eponym] = Tarsk::RewardUtils::GetCharaNameAndEponym(&reward);
  if (m_RewardText) m_RewardText->SetText(eponym);
  if (m_RewardCharacterNameText) m_RewardCharacterNameText->SetText(charaName);
  const auto [title, message] = TextsOf(reward, settings);
  if (m_TitleText) m_TitleText->SetText(title);
  if (m_MessageText) m_MessageText->SetText(message);
  if (m_RewardIcon) {
    m_RewardIcon->SetButtonAction(nullptr, nullptr);
    m_RewardIcon->Load(reward, LayoutOf(reward, settings).IconVisibility, nullptr);
  }
  if (m_FxRoot) m_FxRoot->SetActive(settings.UseRewardEffectEnable);
}

void SingleRewardDialog::DoOnClose() {
  if (m_FxRoot) m_FxRoot->SetActive(false);
}

void SingleRewardDialog::DoOnClosed() {
  if (m_RewardIcon) m_RewardIcon->ReleaseResource();
}

void SingleRewardDialogHolder::Awake() {
  if (!m_DialogTemplate) {
    Engine::Log::Error("SingleRewardDialogHolder: no dialog template");
    return;
  }
  Engine::SceneObject* copy = m_DialogTemplate->Instantiate(transform());
  auto* dialog = copy ? copy->GetComponentInChildren<SingleRewardDialog>(true) : nullptr;
  if (dialog != nullptr && SingleRewardDialog::Instance() != dialog) Engine::Object::Destroy(sceneObject());
}

LUMEVA_DERIVED_COMPONENT_DEFINE(SingleRewardDialog, Tarsk::DialogBase, "Lumeva.SingleRewardDialog", m_TitleText,
                                m_MessageText, m_RewardIcon, m_RewardDataNode, m_RewardCharacterNameText, m_RewardText,
                                m_FxRoot, m_LifecycleCheckObject);
LUMEVA_COMPONENT_DEFINE(SingleRewardDialogHolder, "Lumeva.SingleRewardDialogHolder", m_DialogTemplate);

}  // namespace Lumeva
