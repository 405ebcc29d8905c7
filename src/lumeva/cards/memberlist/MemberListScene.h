#pragma once
// The member list: the player's owned cards as a grid of icons, sorted and filtered by the
// saved settings, leading from a card to one of the four card screens (the mode). The mode
// bar switches the mode in place, the sort bar drives the sort-and-filter controller and the
// size button switches between small and large icons.

#include <any>
#include <memory>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/MemberSortController.h"
#include "lumeva/cards/memberlist/MemberListItem.h"
#include "lumeva/cards/memberlist/MemberSortMenu.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"

namespace Tarsk {
class EventData;
}

namespace Lumeva {

class MemberListScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = MemberListSceneInput;
  struct MySave {
    Tarsk::SceneType SceneType = Tarsk::SceneType::CardDetailScene;
    CardPtr RecommendCardData;
  };
  static std::any CreateMyInput(Tarsk::SceneType sceneType) { return MyInput::CreateMyInput(sceneType); }
  static std::any CreateMyInputWithCardData(Tarsk::SceneType sceneType, CardPtr recommendCardData) {
    return MyInput::CreateMyInputWithCardData(sceneType, std::move(recommendCardData));
  }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MemberListScene; }
  static MemberListScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  // Pushed again while it is shown (a mode of the deck menu chosen on the list): the list takes
  // the new input as a change on its mode bar does.
  void RollbackScene(Action onComplete) override { Reenter(std::move(onComplete)); }
  std::any CreateSceneSaveData() override { return MySave{m_PrevSceneType, m_currentCardData}; }
  void SetMainHeader() override;

  // The list rebuild (`isEnter` for the one of the screen's entry); `onBuilt` once the grid
  // holds its items.
  void SetCharaList(bool isEnter, Action onBuilt = nullptr);
  void OnClickCard(const CardPtr& card);
  void OnSortMenuButton(MemberSortMenu::ButtonType type);
  void OnChangeMode(Tarsk::SceneType sceneType);
  void OpenSizeChangeDialog();
  void ChangeScroll(bool small);
  void OnBack();

  // State for the screen's tests.
  Tarsk::SceneType Mode() const { return m_PrevSceneType; }
  const CardList& ShownCards() const { return m_cardDataList; }
  bool IsAscendingOrder() const { return m_isAscendingOrder; }
  bool IsAllViewSave() const { return m_isAllViewSave; }
  Scenes::MemberList::MemberListScroll* Scroll() const { return m_memberListScroll.Get(); }
  Scenes::MemberList::MemberListScroll* SmallScroll() const { return m_memberListScrollSmall.Get(); }
  Scenes::MemberList::MemberListScroll* LargeScroll() const { return m_memberListScrollLarge.Get(); }
  MemberSortController* SortController() const { return m_memberSortController.Get(); }
  MemberListNavigation* Navigation() const { return m_memberListNavigation.Get(); }
  MemberSortMenu* SortMenu() const { return m_memberSortMenu.Get(); }
  MemberList::MemberListSizeChangeContent* SizeChange() const { return m_sizeChange.Get(); }
  MemberList::MemberListSizeChangeDialog* SizeChangeDialog() const { return m_sizeChangeDialog.Get(); }
  // The last focus index a build found (-1 for none).
  int LastFocusIndex() const { return m_LastFocusIndex; }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void BindControls();
  // The input taken again in place: reload forward, enter backward (no header or list entry
  // anew from the screen itself), post-enter forward.
  void Reenter(Action onComplete);

  static inline Engine::Ref<MemberListScene> ms_Instance;

  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Scenes::MemberList::MemberListScroll> m_memberListScrollSmall;
  Engine::Ref<Scenes::MemberList::MemberListScroll> m_memberListScrollLarge;
  Engine::Ref<MemberSortController> m_memberSortController;
  Engine::Ref<MemberListNavigation> m_memberListNavigation;
  Engine::Ref<MemberSortMenu> m_memberSortMenu;
  Engine::Ref<MemberList::MemberListSizeChangeContent> m_sizeChange;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  // The sort and filter dialog and the size dialog, made under the screen from their templates.
  Engine::Ref<Engine::SceneTemplate> m_SortDialogTemplate;
  Engine::Ref<Engine::SceneTemplate> m_SizeDialogTemplate;
  Engine::Ref<Engine::Transform> m_DialogRoot;

  Tarsk::SceneType m_PrevSceneType = Tarsk::SceneType::CardDetailScene;
  CardPtr m_currentCardData;
  bool m_isAscendingOrder = true;
  bool m_isAllViewSave = true;
  MemberSortController::SortType m_SortType = MemberSortController::SortType::Rarity;
  CardList m_cardDataList;
  CardList m_TrainingList;
  std::shared_ptr<Tarsk::EventData> m_EventData;
  bool m_ShowEventBonus = true;
  Engine::Ref<Scenes::MemberList::MemberListScroll> m_memberListScroll;
  Engine::Ref<MemberList::MemberListSizeChangeDialog> m_sizeChangeDialog;
  int m_LastFocusIndex = -1;
  bool m_ControlsBound = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberListScene);
};

}  // namespace Lumeva
