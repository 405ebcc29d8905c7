#pragma once
// FriendListScene: the friend screen with four tabs (friends, sent requests, received
// requests, search). Each list is loaded page by page through the friend manager, every tab
// with its own page counter, kept per relation, filtered (favourites, saved groups and
// members) and sorted on the client and shown in a virtualised list of friend rows; a scroll
// near the end of a page loads the next one under an input lock. The row operations (delete,
// cancel, accept, reject, request, details, favourite), the id search, the recommended search
// and the switch that refuses requests patch the loaded lists on success and lay the tab out
// again. Every server call ends once, on success or failure, and releases what it holds.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/friend/FriendListParts.h"
#include "lumeva/friend/FriendListState.h"
#include "system/Delegate.h"
#include "tarsk/data/save/ScreenMarkSaveData.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/sortdialog/FriendListRefineDialog.h"

namespace Lumeva {

class FriendListScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using TabType = FriendListState::TabType;
  using SortType = FriendListState::SortType;
  using FriendListScrollItem = Tarsk::Scenes::FriendList::FriendListScrollItem;
  static constexpr float kRandomSearchGrayoutSeconds = 10;

  struct MySave {
    std::int32_t CurrentTab = 0;
    bool IsRefineFavorite = false;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::FriendListScene; }
  static FriendListScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override { return MySave{m_State.CurrentTab(), m_State.IsRefineFavorite()}; }
  void SetMainHeader() override;

  // Screen operations.
  void SelectTab(int index);
  void SetLayout(int tab, Action onComplete = nullptr);
  void SendList(Tarsk::FRIEND_STATUS status, bool isAddLoad, Action onComplete);
  void ToggleRefineFavorite();
  void SwitchSortType();
  void SwitchSortOrder();
  void OpenRefineDialog();

  // Operations on rows and the search.
  void DeleteFriend(const Tarsk::FriendData& row);            // after its confirmation
  void CancelFriendRequest(const Tarsk::FriendData& row);     // after its confirmation
  void AcceptFriendRequest(const Tarsk::FriendData& row);
  void RejectFriendRequest(const Tarsk::FriendData& row);     // after its confirmation
  void SendFriendRequest(const Tarsk::FriendData& row);
  void OpenDetail(const Tarsk::FriendData& row);
  void ConfirmThen(const char* confirmDialogId, const Tarsk::FriendData& row, void (FriendListScene::*operation)(const Tarsk::FriendData&));
  bool SetGoodFriendSelect(const Tarsk::UserData* userData);
  void SearchById();
  void SendRandomSearch();
  void FlipFriendRequestReject();

  // For the screen's tests.
  const FriendListState& State() const { return m_State; }
  FriendListState& MutableState() { return m_State; }
  Tarsk::Scenes::FriendList::FriendListScroll* ListScroll() const { return m_FriendListScroll.Get(); }
  Tarsk::Scenes::FriendList::FriendListTextLayout* TextLayout() const { return m_TextLayout.Get(); }
  Tarsk::Scenes::FriendList::FriendTab* Tabs() const { return m_FriendTab.Get(); }
  Tarsk::FriendListRefineDialog* RefineDialog() const { return m_RefineDialog.Get(); }
  Tarsk::ButtonEvent* RandomSearchButton() const { return m_RandomSearchButton.Get(); }
  Tarsk::ButtonEvent* SearchButton() const { return m_SearchButton.Get(); }
  Tarsk::ButtonEvent* RefuseButton() const { return m_RefuseButton.Get(); }
  Engine::SceneObject* PendingBadge() const { return m_PendingBadge.Get(); }
  bool IsFirstSendList() const { return m_IsFirstSendList; }
  bool IsFriendRequestReject() const { return m_IsFriendRequestReject; }
  bool IsScrollAddLoad() const { return m_IsScrollAddLoad; }
  Tarsk::MenuTween* MenuTween() const { return m_MenuTween.Get(); }
  Tarsk::AnimatorPlayerLite* SideAnimator() const { return m_SideAnimator.Get(); }
  Tarsk::AnimatorPlayerLite* ButtonAnimator() const { return m_ButtonAnimator.Get(); }
  Tarsk::AnimatorPlayerLite* ScrollAnimator() const { return m_ScrollAnimator.Get(); }
  // The page-load gate the list calls before it fills a recycled row.
  void OnUpdateItem(int index, bool isUnder, Action fill);

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void SendListAndId(Tarsk::FRIEND_STATUS status, Action onComplete);
  void SetupItem(FriendListScrollItem* item);
  void LoadScrollList(Action fill);
  void FinishScrollLoad(Action fill);
  void StopScroll();
  void SaveViewedFriend();
  void SendFriendRequestReject();
  void AfterOperation(Tarsk::RESULT_CODE code, const char* errorDialogId, System::Action<> onSuccess);
  using ManagerCall = void (*)(std::uint64_t, System::Action<Tarsk::RESULT_CODE>);
  using Patch = std::function<void(FriendListScene&, const Tarsk::FriendData&)>;
  // Sends one guarded friend action; its result dialog, and on success the patch of the
  // loaded lists and a new layout.
  void RunOperation(ManagerCall call, const Tarsk::FriendData& row, const char* errorDialogId, Patch onSuccess);
  int CountMaxOf(int tab) const;
  void WireControls();
  void ShowSortButtons();
  Tarsk::FriendListRefineDialog* EnsureRefineDialog();

  static inline Engine::Ref<FriendListScene> ms_Instance;
  FriendListState m_State;
  Tarsk::Data::SaveData::FriendSaveData m_Saved;
  bool m_IsFriendRequestReject = false;
  bool m_IsFirstSendList = false;
  bool m_IsMyfriendDataSet = false;
  bool m_IsScrollAddLoad = false;
  std::vector<Action> m_ScrollLoadTask;
  Tarsk::InputManager::LockPtr m_ScrollLoadLock;
  float m_RandomSerchGrayoutTime = kRandomSearchGrayoutSeconds;
  std::uint64_t m_LayoutGeneration = 0;

  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  // The side (tabs), the buttons (toolbar) and the list: state 0 their entry, 1 their exit.
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_SideAnimator, m_ButtonAnimator, m_ScrollAnimator;
  Engine::Ref<Tarsk::Scenes::FriendList::FriendTab> m_FriendTab;
  Engine::Ref<Tarsk::Scenes::FriendList::FriendListScroll> m_FriendListScroll;
  Engine::Ref<Tarsk::Scenes::FriendList::FriendListTextLayout> m_TextLayout;
  Engine::Ref<Tarsk::ButtonEvent> m_RefineFavoriteButton;
  Engine::Ref<Engine::SceneObject> m_RefineFavoriteCheck;
  Engine::Ref<Tarsk::ButtonEvent> m_RefuseButton;
  Engine::Ref<Engine::SceneObject> m_RefuseCheck;
  Engine::Ref<Engine::SceneObject> m_FriendIdInputGroup;
  Engine::Ref<Tarsk::ButtonEvent> m_SearchButton;
  Engine::Ref<Tarsk::ButtonEvent> m_RandomSearchButton;
  Engine::Ref<Tarsk::ButtonEvent> m_GuestSettingButton;
  Engine::Ref<Tarsk::ButtonEvent> m_RefineButton;
  Engine::Ref<Engine::SceneObject> m_PendingBadge;
  Engine::Ref<Tarsk::ButtonEvent> m_AscendingButton, m_DescendingButton, m_LastLoginSortButton, m_RankSortButton;
  // The shared refine dialog, made from its template the first time it is needed.
  Engine::Ref<Tarsk::FriendListRefineDialog> m_RefineDialog;
  std::string m_RefineDialogTemplate = "UI/Menus/FriendListRefineDialog";

 public:
  LUMEVA_COMPONENT_DECLARE(FriendListScene);
};

}  // namespace Lumeva
