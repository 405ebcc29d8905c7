#pragma once
// SingleRewardDialog: the one dialog of the application that tells of one reward received
// (directly or into the present box) or shows one for viewing: a title, a message naming the
// reward, its icon and a reward effect. Found by its tag or loaded from its micro scene on
// first use, hidden between uses.
//
// The eponym label of a card reward is written at every opening, also with the empty eponym
// of a reward that is not a card: the label is always shown, so keeping the text of an
// earlier card there would name that card under the next reward.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/enums/REWARD_SCENE.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/ui/anim/LifecycleCheckObject.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva {

class SingleRewardDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kTag = "SingleRewardDialog";

  enum class Type : int { ReceiveDirectly = 0, ReceivePresentBox = 1, View = 2, Custom = 3 };
  enum class RewardNamePosition : int { None = 0, Title = 1, Message = 2 };

  class Settings {
   public:
    Settings() = default;
    explicit Settings(SingleRewardDialog::Type type) : Type(type) {}

    SingleRewardDialog::Type Type = SingleRewardDialog::Type::ReceiveDirectly;
    std::string DialogId;
    std::string TitleText;
    std::string MessageText;
    SingleRewardDialog::RewardNamePosition RewardNamePosition = SingleRewardDialog::RewardNamePosition::None;
    Tarsk::RewardIcon::Parts RewardIconVisibility = Tarsk::RewardIcon::Visibility::Default;
    Tarsk::REWARD_SCENE RewardScene{};
    bool UseRewardEffectEnable = true;
  };

  // What the dialog shows for a reward and settings: the row id, where the name goes and the
  // icon parts.
  struct Layout {
    std::string DialogId;
    RewardNamePosition NamePosition = RewardNamePosition::None;
    Tarsk::RewardIcon::Parts IconVisibility;
  };
  static Layout LayoutOf(const Tarsk::RewardData& reward, const Settings& settings);
  // The title and message for a reward and settings: the dialog row's (else the settings'
  // own), the reward's name and amount filled in at the name position.
  static std::pair<std::string, std::string> TextsOf(const Tarsk::RewardData& reward, const Settings& settings);

  // Finds or loads the dialog and shows the reward; onClosedOnce runs once when it has closed.
  // The dialog closes by itself, without calling back, once checkLifecycleComponent is gone.
  static void Open(Engine::Component* checkLifecycleComponent, const Tarsk::RewardData& rewardData, Settings settings,
                   Action onClosedOnce, Action onRewardIconClick = nullptr);
  static void Open(Engine::Component* checkLifecycleComponent, Tarsk::REWARD_TYPE rewardType, std::uint32_t rewardValue,
                   std::int32_t rewardAmount, std::int32_t rewardLevel, Settings settings, Action onClosedOnce);
  static void Open(Engine::Component* checkLifecycleComponent, const Tarsk::IRewardMst& rewardMst, Settings settings,
                   Action onClosedOnce);
  // Closes the dialog without calling back whoever opened it.
  static void ForceCloseDialog();
  static SingleRewardDialog* Instance();

  Tarsk::TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  Tarsk::TextMeshUI* MessageText() const { return m_MessageText.Get(); }
  Tarsk::TextMeshUI* CharacterNameText() const { return m_RewardCharacterNameText.Get(); }
  Tarsk::TextMeshUI* RewardText() const { return m_RewardText.Get(); }
  Tarsk::RewardIcon* Icon() const { return m_RewardIcon.Get(); }
  Engine::SceneObject* FxRoot() const { return m_FxRoot.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;
  void DoOnClose() override;
  void DoOnClosed() override;

 private:
  static void Find(Action onComplete);
  void Show(const Tarsk::RewardData& reward, const Settings& settings);
  void WatchLifecycle(Engine::Component* component);
  void CloseAfterOpened();

  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::TextMeshUI> m_MessageText;
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Tarsk::RewardDataNode> m_RewardDataNode;
  Engine::Ref<Tarsk::TextMeshUI> m_RewardCharacterNameText;
  Engine::Ref<Tarsk::TextMeshUI> m_RewardText;
  Engine::Ref<Engine::SceneObject> m_FxRoot;
  Engine::Ref<Tarsk::LifecycleCheckObject> m_LifecycleCheckObject;

 public:
  LUMEVA_COMPONENT_DECLARE(SingleRewardDialog);
};

// The root of the dialog's micro scene: builds the dialog from its template under itself.
class SingleRewardDialogHolder : public Fenlow::FenlowBehaviour {
 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::SceneTemplate> m_DialogTemplate;

 public:
  LUMEVA_COMPONENT_DECLARE(SingleRewardDialogHolder);
};

}  // namespace Lumeva
