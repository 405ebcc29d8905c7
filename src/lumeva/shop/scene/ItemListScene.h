#pragma once
// ItemListScene: what the player holds, by item tab (enhancement, boost, tickets, stamps,
// other). Each row shows the reward icon, name, amount and, for items that expire, the expiry;
// its detail button opens the reward detail. The tab and the scroll position are kept in the
// scene save data, so returning to the list restores both.
//
// The screen's motion: the menu tween brings the tabs and the list in, the side animator the
// side panel (its first state in, its second out), and the rows enter one after another.
//
// The scene is its own list controller: it builds the list of a tab, switches tabs, starts the
// rows' entry and tells the tab and scroll position; a row of tab buttons stands for a tab bar.

#include <any>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/ITEM_TAB.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Tarsk {
class RewardDataNode;
}

namespace Tarsk::Scenes::ItemList {

class ItemListScrollItem : public Tarsk::ScrollItemBase {
 public:
  void Setup(const Tarsk::RewardData& rewardData);
  void SetEnableDetailButton(const Tarsk::RewardData& rewardData);
  // The entry: the first time a row object is bound its animator waits at the start of its
  // entry (the row unseen below its place); Enter(index) lets it play index x AnimWaitTime
  // later, so rows appear one after another from the top.
  static constexpr float AnimWaitTime = 0.05f;
  void PrepareEnter();
  void Enter(int index);
  bool IsPrepared() const { return m_isPrepared; }
  System::Action<> OnClick;
  Tarsk::ButtonEvent* DetailButton() const { return m_DetailButton.Get(); }
  Engine::SceneObject* ExpireFrame() const { return m_ExpireFrame.Get(); }

 private:
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Tarsk::RewardDataNode> m_RewardDataNode;
  Engine::Ref<Tarsk::ButtonEvent> m_DetailButton;
  Engine::Ref<Engine::SceneObject> m_ExpireFrame;
  Engine::Ref<Tarsk::TextMeshUI> m_ExpireText;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  bool m_isPrepared = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ItemListScrollItem);
};

}  // namespace Tarsk::Scenes::ItemList

namespace Lumeva {

class ItemListScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MySave {
    Tarsk::ITEM_TAB itemTab = Tarsk::ITEM_TAB::ENHANCEMENT;
    float scrollFactor = 1.0f;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::ItemListScene; }
  static ItemListScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override;
  void SetMainHeader() override;

  void SelectTab(Tarsk::ITEM_TAB tab);
  // Starts the entry of every row made so far.
  void EnterListItem();
  Tarsk::ITEM_TAB ItemTab() const { return m_Tab; }
  float ScrollFactor() const;
  const std::vector<Tarsk::RewardData>& Rows() const { return m_Rows; }
  Tarsk::SimpleScroll* List() const { return m_List.Get(); }
  Tarsk::AnimatorPlayerLite* SideAnimator() const { return m_SideAnimator.Get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void CreateScroll(Tarsk::ITEM_TAB tab, float scrollFactor, Action onComplete);

  static inline Engine::Ref<ItemListScene> ms_Instance;
  MySave m_MySave;
  Tarsk::ITEM_TAB m_Tab = Tarsk::ITEM_TAB::ENHANCEMENT;
  std::vector<Tarsk::RewardData> m_Rows;
  Engine::Ref<Tarsk::SimpleScroll> m_List;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_TabButtons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_TabSelected;
  Engine::Ref<Engine::SceneObject> m_EmptyObject;
  Engine::Ref<Tarsk::TextMeshUI> m_EmptyText;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_SideAnimator;

 public:
  LUMEVA_COMPONENT_DECLARE(ItemListScene);
};

}  // namespace Lumeva
