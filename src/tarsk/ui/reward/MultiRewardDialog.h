#pragma once
// MultiRewardDialog: the one dialog of the application that lists several rewards at once: a
// title and a message (from the dialog row of its type, else the settings' own texts), a
// scroll list of reward rows and optional reward effects. Found by its tag or loaded from its
// micro scene on first use, deactivated between uses, its list cleared after every close.
// MultiRewardDialogScrollItem: one row (the reward's icon, name and amount, a bonus mark and
// a card's character name and eponym).

#include <concepts>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/enums/REWARD_SCENE.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/ui/anim/LifecycleCheckObject.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva {

class MultiRewardDialogScrollItem : public Tarsk::ScrollItemBase {
 public:
  void Setup(const Tarsk::RewardData& rewardData, bool isBonus);

 private:
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Tarsk::RewardDataNode> m_RewardDataNode;
  Engine::Ref<Engine::SceneObject> m_RewardBonus;
  Engine::Ref<Tarsk::TextMeshUI> m_CharacterName;
  Engine::Ref<Tarsk::TextMeshUI> m_RewardText;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiRewardDialogScrollItem);
};

class MultiRewardDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kTag = "MultiRewardDialog";

  enum class Type : int { ReceiveDirectly = 0, ReceivePresentBox = 1, View = 2, Custom = 3 };

  class Settings {
   public:
    Settings() = default;
    explicit Settings(MultiRewardDialog::Type type) : Type(type) {}

    MultiRewardDialog::Type Type = MultiRewardDialog::Type::ReceiveDirectly;
    std::string DialogId;
    std::string TitleText;
    std::string MessageText;
    Tarsk::REWARD_SCENE RewardScene{};
    bool UseRewardEffectEnable = true;
    std::vector<bool> BonusDispList;
  };

  // The dialog row's id for a settings' type; Custom (and any other value) takes its own.
  static std::string_view DialogIdOf(const Settings& settings);

  // Loads the dialog when needed and shows the rewards; onClosedOnce runs once when the
  // dialog has closed. The dialog closes by itself once checkLifecycleComponent is gone
  // (without calling back).
  static void Open(Engine::Component* checkLifecycleComponent, std::vector<Tarsk::RewardData> rewardList,
                   Settings settings, Action onClosedOnce);
  // The same for reward master rows (any range of row pointers), each as reward data.
  template <class Rows>
    requires std::derived_from<std::remove_cvref_t<decltype(**std::begin(std::declval<const Rows&>()))>, Tarsk::IRewardMst>
  static void Open(Engine::Component* checkLifecycleComponent, const Rows& rewardMstList, Settings settings,
                   Action onClosedOnce) {
    std::vector<Tarsk::RewardData> rewards;
    for (const auto& row : rewardMstList)
      if (row) rewards.push_back(Tarsk::IRewardMstExtensions::ToRewardData(*row));
    Open(checkLifecycleComponent, std::move(rewards), std::move(settings), std::move(onClosedOnce));
  }
  // Closes the dialog wherever it is in its life; a closed one stays closed.
  static void ForceCloseDialog();
  static MultiRewardDialog* Instance();

  void Open(std::vector<Tarsk::RewardData> rewardDataList, const Settings& settings);
  void SetText(const Settings& settings);

  Tarsk::SimpleScroll* Scroll() const { return m_Scroll.Get(); }
  Engine::SceneObject* FxRoot() const { return m_FxRoot.Get(); }
  Tarsk::TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  Tarsk::TextMeshUI* MessageText() const { return m_MessageText.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;
  void DoOnClose() override;
  void DoOnClosed() override;

 private:
  static void Load(Action onComplete);
  void WatchLifecycle(Engine::Component* component);
  void CloseAfterOpened();

  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::TextMeshUI> m_MessageText;
  Engine::Ref<Tarsk::SimpleScroll> m_Scroll;
  Engine::Ref<Engine::SceneObject> m_FxRoot;
  Engine::Ref<Tarsk::LifecycleCheckObject> m_LifecycleCheckObject;
  std::vector<Tarsk::RewardData> m_Rewards;
  std::vector<bool> m_BonusDispList;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiRewardDialog);
};

// The root of the dialog's micro scene: builds the dialog from its template under itself when
// it wakes, and goes away with it when a registered dialog made the copy give way.
class MultiRewardDialogHolder : public Fenlow::FenlowBehaviour {
 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::SceneTemplate> m_DialogTemplate;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiRewardDialogHolder);
};

}  // namespace Lumeva
