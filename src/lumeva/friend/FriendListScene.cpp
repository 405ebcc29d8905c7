/*
 * Runs the friend screen: it fetches the rows of the selected tab, filters and sorts them through
 * m_State, fills the scroll list and sends what the row buttons ask for. ReloadScene makes the
 * first load and calls SetLayout. After that, tab changes, filters, searches and finished
 * operations come back to SetLayout, which rebuilds the list from the rows in m_State. Scrolling
 * takes a separate path, in which OnUpdateItem, LoadScrollList and FinishScrollLoad append pages
 * one load at a time. Favourites and viewed ids live in m_Saved, whose address m_State is given.
 * Requests answer later, so their callbacks test that the scene still exists and still pass
 * completion on.
 */
#include "lumeva/friend/FriendListScene.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/sortdialog/FriendListRefineFilter.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/friend/FriendUtils.h"
#include "lumeva/profile/input/PlayerProfileInput.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/records/recv/RecvUserDetailR.h"
#include "tarsk/enums/PROFILE_TYPE.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/ids/MovieKey.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva {

using Tarsk::FRIEND_STATUS;
using Tarsk::FriendData;
using Tarsk::MngFriendData;
using Tarsk::RESULT_CODE;
using Action = System::Action<>;

namespace {

// The states of the side, button and scroll animators.
constexpr int kAnimatorIn = 0, kAnimatorOut = 1;

// An animator at the start of its entry, held there.
void HoldAnimator(Tarsk::AnimatorPlayerLite* animator) {
  if (!animator) return;
  animator->Play(kAnimatorIn);
  // The pause lasts until PostEnterScene calls Resume, so the entry does not run while the lists
  // are still loading.
  animator->Pause();
}

// Unset references are skipped here and in ShowComponent, so a layout without one of the controls
// still works.
void ShowObject(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void ShowComponent(const Engine::Ref<T>& component, bool shown) {
  if (component) component->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- scene hooks ----

void FriendListScene::ReloadScene(bool isForward, Action onComplete) {
  int startTab = 0;
  // The pointer form of any_cast gives null when the scene has no MySave stored, and then the
  // screen starts on tab 0.
  if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    // Keeps a stored index inside the tab range: -1 becomes 0, and anything past the end becomes
    // the last tab.
    startTab = std::clamp(save->CurrentTab, 0, FriendListState::kTabCount - 1);
    m_State.SetRefineFavorite(save->IsRefineFavorite);
  }
  m_Saved = Tarsk::Data::SaveData::FriendSaveData::Load();
  // m_State gets the address of the member, not a copy. A later Load must therefore be assigned
  // into m_Saved, as EnsureRefineDialog does, so that this address keeps pointing at the current
  // settings.
  m_State.SetSaved(&m_Saved);
  if (isForward) {
    // With this flag down, the tab selection raised further below only records its tab in
    // SelectTab. The first request is sent at the end of this method.
    m_IsFirstSendList = false;
    m_ScrollLoadTask.clear();
    m_State.Reset();
  }
  // The flag is the inverse of the profile setting: requests open means reject is false and the
  // check mark is hidden.
  m_IsFriendRequestReject = !Tarsk::MngUserData::IsOpenFriendRequest();
  WireControls();
  if (m_RandomSearchButton) {
    // A random search greys the button out until a timer ends, so the button is put back to usable
    // each time the screen is loaded.
    m_RandomSearchButton->SetGrayout(false);
    m_RandomSearchButton->SetEnable(true);
  }
  ShowObject(m_RefineFavoriteCheck, m_State.IsRefineFavorite());
  ShowObject(m_RefuseCheck, m_IsFriendRequestReject);
  ShowSortButtons();
  if (m_FriendTab) {
    Engine::Ref<FriendListScene> self(this);
    m_FriendTab->OnSelected = System::Action<int>([self](int index) {
      if (self) self->SelectTab(index);
    });
    if (m_TextLayout)
      for (int i = 0; i < m_TextLayout->TabNameIdListNum(); ++i)
        m_FriendTab->SetTabName(Tarsk::TextMstTable::GetText(m_TextLayout->GetTabNameId(i)), i);
    m_FriendTab->SetSelectTab(-1);  // so that the start tab raises its selection
    // Raises OnSelected, which leads to this class's SelectTab and sets the current tab. The first
    // load below depends on that, as it asks for m_State.CurrentStatus().
    m_FriendTab->SelectTab(startTab);
  } else {
    // Without a tab bar nothing raises the selection, so the current tab is set directly.
    SelectTab(startTab);
  }
  if (m_TextLayout) m_TextLayout->Setup();
  // The menu waits in its entry pose, the side and the buttons at the start of their entry.
  if (m_MenuTween) m_MenuTween->Prepare(isForward);
  HoldAnimator(m_ButtonAnimator.Get());
  HoldAnimator(m_SideAnimator.Get());
  Lumeva::CommonBgMovieScene::PlayKey(std::string(Tarsk::MovieKey::Common_Friend), nullptr, false);
  // A forward entry, or a return with nothing loaded yet, needs requests first. Any other return
  // lays out the rows still held in m_State.
  if (isForward || m_State.LoadedFlg() == 0) {
    Engine::Ref<FriendListScene> self(this);
    // The callback also runs when a request fails. The screen then opens with whatever rows there
    // are, and the scene change is not left waiting.
    SendListAndId(m_State.CurrentStatus(), Action([self, startTab, onComplete] {
      if (self) {
        // From here on SelectTab may send requests itself.
        self->m_IsFirstSendList = true;
        self->SetLayout(startTab);
      }
      onComplete.Call();
    }));
  } else {
    m_IsFirstSendList = true;
    SetLayout(startTab);
    onComplete.Call();
  }
}

void FriendListScene::EnterScene(bool, Action onComplete) {
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  onComplete.Call();
}

void FriendListScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  // The menu and the header come in while the wipe the leaving screen prepared opens; the
  // side and the buttons go on with their entry at once.
  Engine::Ref<Tarsk::MenuTween> tween = m_MenuTween;
  Lumeva::WipeSystem::PlayAlongside(
      [isForward, tween](Action done) {
        Fenlow::ParallelTask entries;
        entries.Push(Fenlow::TaskSequence::Task([isForward, tween](Action entered) {
          // A missing tween must still report its end, otherwise this task would never finish and
          // the entry could not complete.
          if (!tween) return entered.Call();
          tween->Enter(isForward, std::move(entered));
        }));
        entries.Push(Fenlow::TaskSequence::Task([isForward](Action entered) { Tarsk::MainHeader::PlayEnter(isForward, std::move(entered)); }));
        entries.Process(std::move(done));
      },
      std::move(onComplete));
  // Releases the two animators that ReloadScene paused at the start of their entry.
  if (m_SideAnimator) m_SideAnimator->Resume();
  if (m_ButtonAnimator) m_ButtonAnimator->Resume();
}

void FriendListScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void FriendListScene::ExitScene(bool isForward, Action onComplete) {
  // The viewed ids are stored only when the player leaves from the MyFriend tab. Leaving from
  // another tab keeps the earlier list.
  if (m_State.CurrentTab() == static_cast<int>(TabType::MyFriend)) SaveViewedFriend();
  if (m_SideAnimator) m_SideAnimator->Play(kAnimatorOut);
  if (m_ButtonAnimator) m_ButtonAnimator->Play(kAnimatorOut);
  // onComplete is handed to the tween when there is one and called directly otherwise, so it goes
  // out by exactly one route.
  if (m_MenuTween) return m_MenuTween->Exit(isForward, std::move(onComplete));
  onComplete.Call();
}

void FriendListScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "Friend", true, true, false, false, Tarsk::SceneType::SizeOf);
  Engine::Ref<FriendListScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
    if (!self) return;
    // Input stays locked while the wipe closes, so a second press cannot pop another scene.
    auto lock = Tarsk::InputManager::Lock(self.Get());
    Lumeva::WipeSystem::PreparePlay(Action([self, lock] {
      // The unlock comes before the check of self, so the lock is given back even if the scene has
      // gone meanwhile.
      Tarsk::InputManager::Unlock(lock);
      if (self) self->PopScene();
    }));
  }));
}

void FriendListScene::DoOnDestroy() {
  m_State.Reset();
  m_ScrollLoadTask.clear();
  m_IsFirstSendList = false;
  // A scroll load still under way holds this lock. Once the scene is gone its answer only calls
  // the fill and does not reach FinishScrollLoad, so the lock has to be released here.
  if (m_ScrollLoadLock) Tarsk::InputManager::Unlock(m_ScrollLoadLock);
  m_ScrollLoadLock = nullptr;
  // Another scene object may have registered itself already, so the shared instance is cleared
  // only if it is still this one.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

// ---- controls ----

void FriendListScene::WireControls() {
  Engine::Ref<FriendListScene> self(this);
  // The helper borrows self by reference, but the stored Action copies it, because the Action
  // outlives this method.
  const auto on = [&self](const Engine::Ref<Tarsk::ButtonEvent>& button, void (FriendListScene::*what)()) {
    if (button)
      button->SetOnClick(Action([self, what] {
        if (self) ((*self).*what)();
      }));
  };
  on(m_RefineFavoriteButton, &FriendListScene::ToggleRefineFavorite);
  on(m_RefuseButton, &FriendListScene::FlipFriendRequestReject);
  on(m_SearchButton, &FriendListScene::SearchById);
  on(m_RandomSearchButton, &FriendListScene::SendRandomSearch);
  // Both sort type buttons share one handler, and so do both order buttons below. Only one of each
  // pair is visible, and pressing it switches to the other.
  on(m_LastLoginSortButton, &FriendListScene::SwitchSortType);
  on(m_RankSortButton, &FriendListScene::SwitchSortType);
  on(m_AscendingButton, &FriendListScene::SwitchSortOrder);
  on(m_DescendingButton, &FriendListScene::SwitchSortOrder);
  on(m_RefineButton, &FriendListScene::OpenRefineDialog);
  if (m_GuestSettingButton)
    m_GuestSettingButton->SetOnClick(Action([self] {
      if (self) self->PushSceneAdditive(Tarsk::SceneType::GuestSettingScene);
    }));
}

// Creates the dialog on first use and returns the same one afterwards. The result is null when
// there is no template, or when it does not load or lacks the dialog component, so callers must
// check it.
Tarsk::FriendListRefineDialog* FriendListScene::EnsureRefineDialog() {
  if (!m_RefineDialog && !m_RefineDialogTemplate.empty()) {
    if (auto* tmpl = Engine::SceneTemplate::Load(m_RefineDialogTemplate)) {
      Engine::SceneObject* root = tmpl->Instantiate(transform());
      root->SetActive(false);
      m_RefineDialog = root->GetComponent<Tarsk::FriendListRefineDialog>();
      if (auto* filter = root->GetComponentInChildren<Tarsk::Scenes::FriendList::FriendListRefineFilter>(true); filter && m_RefineDialog)
        m_RefineDialog->SetFilter(Tarsk::Scenes::FriendList::FriendListRefineFilter::Port(filter));
    }
  }
  if (m_RefineDialog) {
    // The dialog's OK stores the settings; the next layout filters by them.
    Engine::Ref<FriendListScene> self(this);
    m_RefineDialog->SetOnUpdateLayout(Action([self] {
      if (!self) return;
      // This overwrites m_Saved with what is stored. Any change to m_Saved must therefore be saved
      // as soon as it is made, as SetGoodFriendSelect and DeleteFriend do, or it would be lost
      // here.
      self->m_Saved = Tarsk::Data::SaveData::FriendSaveData::Load();
      self->SetLayout(self->m_State.CurrentTab());
    }));
  }
  return m_RefineDialog.Get();
}

void FriendListScene::ShowSortButtons() {
  // The visible button shows the present setting, not the one a press leads to: with Rank and
  // ascending set, the rank and ascending buttons are shown.
  const bool byRank = m_State.Sort() == SortType::Rank;
  ShowComponent(m_RankSortButton, byRank);
  ShowComponent(m_LastLoginSortButton, !byRank);
  ShowComponent(m_AscendingButton, m_State.IsAscendingOrder());
  ShowComponent(m_DescendingButton, !m_State.IsAscendingOrder());
}

void FriendListScene::ToggleRefineFavorite() {
  // The filter works on rows already loaded. No request is sent from here; SetLayout refines the
  // list again.
  m_State.SetRefineFavorite(!m_State.IsRefineFavorite());
  ShowObject(m_RefineFavoriteCheck, m_State.IsRefineFavorite());
  SetLayout(m_State.CurrentTab());
}

void FriendListScene::SwitchSortType() {
  m_State.SetSort(m_State.Sort() == SortType::LastLogin ? SortType::Rank : SortType::LastLogin);
  ShowSortButtons();
  SetLayout(m_State.CurrentTab());
}

void FriendListScene::SwitchSortOrder() {
  m_State.SetAscendingOrder(!m_State.IsAscendingOrder());
  ShowSortButtons();
  SetLayout(m_State.CurrentTab());
}

void FriendListScene::OpenRefineDialog() {
  if (auto* dialog = EnsureRefineDialog()) dialog->Open();
}

// ---- tabs, pages and layout ----

void FriendListScene::SelectTab(int index) {
  // The tab is recorded before any early return, because ReloadScene and the layout read the
  // current status from m_State.
  m_State.SetCurrentTab(index);
  // Notes that the MyFriend tab has been selected at least once, which SaveViewedFriend requires
  // before it stores anything.
  if (index == static_cast<int>(TabType::MyFriend)) m_IsMyfriendDataSet = true;
  if (!m_IsFirstSendList) return;
  const FRIEND_STATUS status = m_State.CurrentStatus();
  // A tab whose first page is already in m_State is drawn from memory, so going back and forth
  // between tabs does not repeat requests.
  if (status == FRIEND_STATUS::NONE || m_State.IsLoadedFlg(FriendListState::FirstFlagOf(status))) return SetLayout(index);
  m_State.ResetPage(status);
  Engine::Ref<FriendListScene> self(this);
  SendList(status, false, Action([self, index] {
    // The answer may come after the player has moved on. If Pending is chosen and then Request
    // before Pending has answered, Pending's rows are stored by SendList but not laid out over the
    // Request tab.
    if (self && self->m_State.CurrentTab() == index) self->SetLayout(index);
  }));
}

void FriendListScene::SendListAndId(FRIEND_STATUS status, Action onComplete) {
  Engine::Ref<FriendListScene> self(this);
  // The first page is requested only after the id list has arrived. If the id list fails, no page
  // is requested and onComplete is called at once.
  MngFriendData::SendGetFriendIdList(
      Action([self, status, onComplete] {
        if (!self) return onComplete.Call();
        self->SendList(status, false, onComplete);
      }),
      System::Action<RESULT_CODE>([onComplete](RESULT_CODE) { onComplete.Call(); }));
}

// Loads rows for one status and ends in onComplete on success, on failure and for NONE. Callers
// rely on this to release locks and finish transitions.
void FriendListScene::SendList(FRIEND_STATUS status, bool isAddLoad, Action onComplete) {
  if (status == FRIEND_STATUS::NONE) return onComplete.Call();
  Engine::Ref<FriendListScene> self(this);
  // A failed page leaves the lists as they were and still ends the load.
  const System::Action<RESULT_CODE> failed([onComplete](RESULT_CODE) { onComplete.Call(); });
  // The search list is not paged: one answer supplies its rows, and isAddLoad plays no part.
  if (status == FRIEND_STATUS::FRIEND_SEARCH) {
    // Both lists stay empty while no refine dialog exists, which means the request goes out
    // without chosen members or groups.
    std::vector<std::uint32_t> members, groups;
    if (m_RefineDialog) {
      members = m_RefineDialog->GetRefineMemberIds();
      groups = m_RefineDialog->GetRefineBandIds();
    }
    MngFriendData::SendGetFriendSearchRecommend(
        members, groups, System::Action<const std::vector<FriendData>&>([self, onComplete](const std::vector<FriendData>& rows) {
          if (self) self->m_State.SetFriendList(FRIEND_STATUS::FRIEND_SEARCH, rows);
          onComplete.Call();
        }),
        failed);
    return;
  }
  MngFriendData::SendGetFriendList(
      status, m_State.NextPage(status),
      System::Action<const std::vector<FriendData>&>([self, status, isAddLoad, onComplete](const std::vector<FriendData>& rows) {
        if (!self) return onComplete.Call();
        self->m_State.SetFriendList(status, rows);
        // Shown() belongs to the current tab, so it is recomputed only when the answer is for that
        // tab. The rows themselves are stored either way.
        if (self->m_State.CurrentStatus() == status) self->m_State.CheckCurrentFriendRefineList(true, isAddLoad);
        // Filters can drop rows, so one fetched page may add little or nothing to see. If all its
        // rows are filtered out, Shown() stays at 0 and the next page is requested, until a page's
        // worth is visible, all is loaded or the player changes tab. The count covers the whole
        // shown list, so a scroll load that starts with kPageSize rows or more stops after a
        // single page.
        const bool enough = self->m_State.CurrentStatus() != status ||
                            static_cast<int>(self->m_State.Shown().size()) >= FriendListState::kPageSize;
        if (self->m_State.IsAllLoadedFlg(status) || enough) return onComplete.Call();
        self->SendList(status, true, onComplete);
      }),
      failed);
}

int FriendListScene::CountMaxOf(int tab) const {
  switch (static_cast<TabType>(tab)) {
    // The friend limit is read from the player's own data, while the other three limits are master
    // constants that fall back to 0.
    case TabType::MyFriend: return static_cast<int>(Tarsk::MngUserData::MaxFriend());
    case TabType::Request: return Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::MAX_FRIEND_REQUEST, 0);
    case TabType::Pending: return Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::MAX_FRIEND_PENDING, 0);
    case TabType::FriendSearch: return Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::MAX_FRIEND_SEARCH, 0);
  }
  return 0;
}

void FriendListScene::SetLayout(int tab, Action onComplete) {
  ShowObject(m_PendingBadge, MngFriendData::GetPendingCount() > 0);
  const FRIEND_STATUS status = FriendListState::StatusOfTab(tab);
  const int countMax = CountMaxOf(tab);
  // The refined list must be up to date before its size is read, since that size drives the
  // scroll, the empty message and the visibility of the list.
  m_State.CheckCurrentFriendRefineList(true, false);
  const int shown = static_cast<int>(m_State.Shown().size());
  if (m_FriendListScroll) {
    auto* list = m_FriendListScroll.Get();
    // Unhooked before the list is cleared and rebuilt, so that items placed during the rebuild do
    // not start page loads through OnUpdateItem.
    list->OnUpdateItemParent = nullptr;
    list->Clear();
    list->OnInitializeItem = System::Action<FriendListScrollItem*>::Bind(this, &FriendListScene::SetupItem);
    Engine::Ref<FriendListScene> self(this);
    // Numbers each layout so that a late Create callback can tell it has been replaced. If layout
    // 8 starts before the callback of layout 7 runs, 7 differs from 8 and the scroll hook is left
    // alone, though its onComplete is still called.
    const std::uint64_t generation = ++m_LayoutGeneration;
    list->Create(shown, Action([self, status, generation, onComplete] {
      // The search list gets no hook, because it has no further pages to load while scrolling.
      if (self && self->m_FriendListScroll && generation == self->m_LayoutGeneration && status != FRIEND_STATUS::FRIEND_SEARCH)
        self->m_FriendListScroll->OnUpdateItemParent = System::Action<int, bool, Action>::Bind(self.Get(), &FriendListScene::OnUpdateItem);
      onComplete.Call();
    }));
    list->sceneObject()->SetActive(shown > 0);
  } else {
    onComplete.Call();
  }
  ShowComponent(m_RefineFavoriteButton, status == FRIEND_STATUS::FRIEND);
  ShowComponent(m_RefuseButton, status == FRIEND_STATUS::PENDING);
  ShowObject(m_FriendIdInputGroup, status == FRIEND_STATUS::FRIEND_SEARCH);
  if (m_TextLayout) {
    m_TextLayout->SetEmptyText(FriendListState::EmptyTextIdOf(tab), shown == 0);
    // The number comes from the manager by status, not from the refined rows. With a count of 30
    // and 4 rows passing the filters, the text is given 30.
    m_TextLayout->SetFriendNumText(MngFriendData::GetCount(status), countMax);
  }
  if (m_ScrollAnimator) m_ScrollAnimator->Play(kAnimatorIn);
}

void FriendListScene::SetupItem(FriendListScrollItem* item) {
  if (item == nullptr) return;
  m_State.CheckCurrentFriendRefineList(false, false);
  const int index = item->Index();
  const auto& shown = m_State.Shown();
  // The list can be shorter than when the item was created, for instance after a row was removed.
  // Such an item is hidden instead of reading past the end.
  if (index < 0 || index >= static_cast<int>(shown.size())) {
    item->sceneObject()->SetActive(false);
    return;
  }
  // The callbacks keep this pointer rather than the index, so a press acts on the player shown in
  // the row even if the list has been reordered since.
  const FriendPtr row = shown[static_cast<std::size_t>(index)];
  item->sceneObject()->SetActive(true);
  Engine::Ref<FriendListScene> self(this);
  Engine::Ref<FriendListScrollItem> itemRef(item);
  const auto bind = [&](void (FriendListScene::*what)(const FriendData&)) {
    return Action([self, row, what] {
      if (self && row) ((*self).*what)(*row);
    });
  };
  // Delete, cancel and reject ask for confirmation first; accept, request and detail run at once
  // through bind. The dialog id is kept as a bare pointer, so it must be a string literal or live
  // equally long.
  const auto confirm = [&](const char* dialogId, void (FriendListScene::*what)(const FriendData&)) {
    return Action([self, row, dialogId, what] {
      if (self && row) self->ConfirmThen(dialogId, *row, what);
    });
  };
  item->OnDeleteClick = confirm("FriendDeleteConfirm", &FriendListScene::DeleteFriend);
  item->OnRequestCancelClick = confirm("FriendRequestCancelConfirm", &FriendListScene::CancelFriendRequest);
  item->OnPendingClick = bind(&FriendListScene::AcceptFriendRequest);
  item->OnRejectClick = confirm("FriendRejectConfirm", &FriendListScene::RejectFriendRequest);
  item->OnRequestClick = bind(&FriendListScene::SendFriendRequest);
  item->OnDetailClick = bind(&FriendListScene::OpenDetail);
  item->OnFavoriteFriendClick = Action([self, row, itemRef] {
    if (!self || !row) return;
    // The icon follows the returned state, so it matches what has just been saved.
    const bool good = self->SetGoodFriendSelect(&row->UserData);
    if (itemRef) itemRef->ActiveFavoriteFriendIcon(good);
  });
  const auto& good = m_Saved.GoodFriendIdList();
  item->Setup(row.get(), m_State.CurrentStatus(), std::find(good.begin(), good.end(), row->UserId()) != good.end());
}

// Decides when an item may be filled. At a trigger index a load runs first and the fill follows
// it; at other indexes the fill runs at once. While a load is running, both kinds are queued in
// m_ScrollLoadTask and wait for FinishScrollLoad.
void FriendListScene::OnUpdateItem(int index, bool /*isUnder*/, Action fill) {
  if (FriendListState::IsTriggerIndex(index, static_cast<int>(m_State.Shown().size()))) {
    if (m_IsScrollAddLoad) {
      StopScroll();
      Engine::Ref<FriendListScene> self(this);
      // Queues a load, not just the fill. LoadScrollList checks again when its turn comes, so no
      // request is sent if the running load has meanwhile fetched everything.
      m_ScrollLoadTask.push_back(Action([self, fill] {
        if (self) self->LoadScrollList(fill);
        else fill.Call();
      }));
      return;
    }
    return LoadScrollList(fill);
  }
  if (!m_IsScrollAddLoad) return fill.Call();
  StopScroll();
  m_ScrollLoadTask.push_back(fill);
}

void FriendListScene::LoadScrollList(Action fill) {
  // Set before the request goes out, so that items updated in the meantime are queued and no
  // second load starts beside this one.
  m_IsScrollAddLoad = true;
  m_ScrollLoadLock = Tarsk::InputManager::Lock(this);
  const FRIEND_STATUS status = m_State.CurrentStatus();
  // With nothing left to fetch it still goes through FinishScrollLoad, which releases the lock
  // just taken, clears the flag and runs the queue.
  if (m_State.IsAllLoadedFlg(status)) return FinishScrollLoad(fill);
  StopScroll();
  Engine::Ref<FriendListScene> self(this);
  SendList(status, true, Action([self, fill] {
    if (self) self->FinishScrollLoad(fill);
    else fill.Call();
  }));
}

void FriendListScene::FinishScrollLoad(Action fill) {
  // The scroll must know the new row count before the waiting item is filled.
  if (m_FriendListScroll) m_FriendListScroll->SetDataCount(static_cast<int>(m_State.Shown().size()));
  fill.Call();
  if (m_ScrollLoadLock) Tarsk::InputManager::Unlock(m_ScrollLoadLock);
  m_ScrollLoadLock = nullptr;
  // Cleared only after the fill, so an item update raised by SetDataCount or the fill is queued
  // instead of starting a nested load.
  m_IsScrollAddLoad = false;
  // Fills and loads that came meanwhile run in arrival order; a load among them stops the run
  // and takes the rest with it when it ends.
  while (!m_ScrollLoadTask.empty() && !m_IsScrollAddLoad) {
    // The task leaves the queue before it is called, because the call can append to the queue or
    // enter this method again. With a load and a fill queued, a load that sends a request raises
    // the flag and ends this loop with the fill still waiting, and the end of that load runs it.
    Action next = std::move(m_ScrollLoadTask.front());
    m_ScrollLoadTask.erase(m_ScrollLoadTask.begin());
    next.Call();
  }
}

void FriendListScene::StopScroll() {
  if (m_FriendListScroll && m_FriendListScroll->ScrollRectUi()) m_FriendListScroll->ScrollRectUi()->StopMovement();
}

void FriendListScene::SaveViewedFriend() {
  if (!m_IsMyfriendDataSet) return;
  // Replaces the stored ids with the manager's whole friend id list; nothing is merged, so former
  // friends drop out.
  m_Saved.ViewedFriendIdList() = MngFriendData::FriendIdList();
  m_Saved.Save();
}

// ---- operations ----

void FriendListScene::ConfirmThen(const char* confirmDialogId, const FriendData& row,
                                  void (FriendListScene::*operation)(const FriendData&)) {
  Engine::Ref<FriendListScene> self(this);
  // row is only a reference and the answer to the dialog comes later, so the operation works on
  // its own copy.
  auto copy = std::make_shared<const FriendData>(row);
  Tarsk::TextDialog::Open(this, confirmDialogId, {nullptr, Action([self, copy, operation] {
                                                    // Closed before the operation starts, so that this
                                                    // call cannot close a dialog the operation opens.
                                                    Tarsk::TextDialog::Close();
                                                    if (self) ((*self).*operation)(*copy);
                                                  })});
}

void FriendListScene::AfterOperation(RESULT_CODE code, const char* errorDialogId, Action onSuccess) {
  FriendUtils::OpenResultDialog("", errorDialogId, code);
  // On failure the local lists stay as they are, so the row remains and the player can try again.
  if (code != RESULT_CODE::SUCCESS) return;
  onSuccess.Call();
  SetLayout(m_State.CurrentTab());
}

// Sends one manager call for a player and, on success, applies onSuccess to the local lists
// instead of loading them again. errorDialogId is captured as a bare pointer and must outlive the
// request; the callers pass literals.
void FriendListScene::RunOperation(ManagerCall call, const FriendData& row, const char* errorDialogId, Patch onSuccess) {
  Engine::Ref<FriendListScene> self(this);
  auto entry = std::make_shared<const FriendData>(row);
  call(row.UserId(), System::Action<RESULT_CODE>([self, entry, errorDialogId, onSuccess](RESULT_CODE code) {
         if (!self) return;
         // The inner Action uses self without testing it. This relies on AfterOperation calling it
         // immediately, while the test above still holds.
         self->AfterOperation(code, errorDialogId, Action([self, entry, onSuccess] { onSuccess(*self, *entry); }));
       }));
}

void FriendListScene::DeleteFriend(const FriendData& row) {
  RunOperation(&MngFriendData::SendDeleteFriend, row, "FriendDeleteError", [](FriendListScene& s, const FriendData& entry) {
    // A deleted friend also leaves the favourites. std::erase returns the number removed, so the
    // file is written only if the player was a favourite.
    if (std::erase(s.m_Saved.GoodFriendIdList(), entry.UserId()) > 0) s.m_Saved.Save();
    s.m_State.RemoveUser(FRIEND_STATUS::FRIEND, entry.UserId());
  });
}

void FriendListScene::CancelFriendRequest(const FriendData& row) {
  RunOperation(&MngFriendData::SendCancelFriendRequest, row, "FriendRequestCancelError",
               [](FriendListScene& s, const FriendData& entry) { s.m_State.RemoveUser(FRIEND_STATUS::REQUEST, entry.UserId()); });
}

void FriendListScene::AcceptFriendRequest(const FriendData& row) {
  RunOperation(&MngFriendData::SendAcceptFriendRequest, row, "FriendPendingError", [](FriendListScene& s, const FriendData& entry) {
    s.m_State.RemoveUser(FRIEND_STATUS::PENDING, entry.UserId());
    // The accepted player is added to the friend list locally, so the MyFriend tab can show the
    // new friend without a new request.
    s.m_State.AppendAs(FRIEND_STATUS::FRIEND, entry);
  });
}

void FriendListScene::RejectFriendRequest(const FriendData& row) {
  RunOperation(&MngFriendData::SendRejectFriendRequest, row, "FriendRejectError",
               [](FriendListScene& s, const FriendData& entry) { s.m_State.RemoveUser(FRIEND_STATUS::PENDING, entry.UserId()); });
}

void FriendListScene::SendFriendRequest(const FriendData& row) {
  // The row already tells whether this player takes requests, so a refusal is shown without asking
  // the server.
  if (!row.UserData.IsOpenFriendRequest()) {
    Tarsk::TextDialog::Open(this, "FriendCanNotRequest", {});
    return;
  }
  RunOperation(&MngFriendData::SendSubmitFriendRequest, row, "FriendRequestError", [](FriendListScene& s, const FriendData& entry) {
    s.m_State.RemoveUser(FRIEND_STATUS::FRIEND_SEARCH, entry.UserId());
    s.m_State.AppendAs(FRIEND_STATUS::REQUEST, entry);
  });
}

void FriendListScene::OpenDetail(const FriendData& row) {
  if (row.UserId() == 0) return Tarsk::SystemDialog::Open("FriendSearchError", {});
  Engine::Ref<FriendListScene> self(this);
  // The status is read now because the answer carries the user's details and row may no longer
  // exist when it arrives.
  const FRIEND_STATUS status = row.FriendStatus();
  Tarsk::MngUserData::SendGetUserDetail(
      {row.UserId()}, System::Action<const Tarsk::RecvUserDetailR&>([self, status](const Tarsk::RecvUserDetailR& answer) {
        if (!self || !answer.data || !answer.data->user_detail_list || answer.data->user_detail_list->empty()) return;
        const auto& detail = answer.data->user_detail_list->front();
        if (detail.user.id == 0) return;
        self->PushSceneAdditive(Tarsk::SceneType::FriendProfileScene, PlayerProfileInput::OfAnotherPlayer(detail, status));
      }),
      // The transport has shown its message; nothing is pushed.
      System::Action<RESULT_CODE>([](RESULT_CODE) {}));
}

// Switches a player in or out of the favourites, saves, and returns the new state. With {5, 9}
// stored, id 9 leaves {5} and returns false, while id 7 gives {5, 9, 7} and returns true. A null
// user changes nothing and returns false.
bool FriendListScene::SetGoodFriendSelect(const Tarsk::UserData* userData) {
  if (userData == nullptr) return false;
  auto& good = m_Saved.GoodFriendIdList();
  const std::uint64_t id = userData->UserId();
  const auto it = std::find(good.begin(), good.end(), id);
  const bool now = it == good.end();
  if (now) good.push_back(id);
  else good.erase(it);
  m_Saved.Save();
  return now;
}

void FriendListScene::SearchById() {
  const std::uint64_t id = m_TextLayout ? m_TextLayout->InputFriendId() : 0;
  // Players cannot look themselves up; their own id gets the same error dialog as a failed search.
  if (id == Tarsk::MngUserData::UserId()) return Tarsk::SystemDialog::Open("FriendSearchError", {});
  Engine::Ref<FriendListScene> self(this);
  MngFriendData::SendSearchFriend(
      id, System::Action<const Tarsk::RecvFriendSearchR&>([self](const Tarsk::RecvFriendSearchR& answer) {
        if (!self || !answer.data || !answer.data->user) return;
        // A user id of 0 in the answer is treated as no player found.
        if (answer.data->user->id == 0) return Tarsk::SystemDialog::Open("FriendSearchError", {});
        // The found user is wrapped in a friend record so that it passes through the same list and
        // row code as the recommended players. The favourite card is optional and keeps its
        // default when absent.
        Tarsk::ProtocolData::Friend record;
        record.user = *answer.data->user;
        if (answer.data->favorite_card) record.favorite_card = *answer.data->favorite_card;
        record.status = static_cast<std::int32_t>(FRIEND_STATUS::FRIEND_SEARCH);
        // The search status is cleared first, so the found player is not handled as a further page
        // of earlier results.
        self->m_State.ClearLoaded(FRIEND_STATUS::FRIEND_SEARCH);
        self->m_State.SetFriendList(FRIEND_STATUS::FRIEND_SEARCH, {FriendData(record)});
        self->SetLayout(self->m_State.CurrentTab());
      }),
      System::Action<RESULT_CODE>([](RESULT_CODE) { Tarsk::SystemDialog::Open("FriendSearchError", {}); }));
}

void FriendListScene::SendRandomSearch() {
  m_State.ClearLoaded(FRIEND_STATUS::FRIEND_SEARCH);
  // Disabled before the request is sent, so repeated presses cannot stack up searches.
  if (m_RandomSearchButton) {
    m_RandomSearchButton->SetGrayout(true);
    m_RandomSearchButton->SetEnable(false);
  }
  Engine::Ref<FriendListScene> self(this);
  SendList(m_State.CurrentStatus(), false, Action([self] {
    if (!self) return;
    self->SetLayout(self->m_State.CurrentTab());
    // The waiting time starts when the answer arrives, not at the press. SendList also completes
    // on failure, so the button comes back then too.
    Fenlow::CoroutineManager::CallWaitForSeconds(self.Get(), self->m_RandomSerchGrayoutTime, Action([self] {
      if (!self || !self->m_RandomSearchButton) return;
      self->m_RandomSearchButton->SetGrayout(false);
      self->m_RandomSearchButton->SetEnable(true);
    }));
  }));
}

void FriendListScene::FlipFriendRequestReject() {
  m_IsFriendRequestReject = !m_IsFriendRequestReject;
  ShowObject(m_RefuseCheck, m_IsFriendRequestReject);
  SendFriendRequestReject();
}

void FriendListScene::SendFriendRequestReject() {
  using Tarsk::MngUserData;
  using Tarsk::PROFILE_TYPE;
  // The request carries the full set of open profile items, so the other settings are repeated
  // with their present values. Leaving one out would send it as not open. A new profile switch
  // needs a line here as well.
  std::vector<std::int32_t> open;
  const auto add = [&open](bool isOpen, PROFILE_TYPE type) {
    if (isOpen) open.push_back(static_cast<std::int32_t>(type));
  };
  add(MngUserData::IsOpenUserId(), PROFILE_TYPE::USER_ID);
  add(MngUserData::IsOpenLastLoginDate(), PROFILE_TYPE::LAST_LOGIN_DATE);
  add(MngUserData::IsOpenClearLiveNumber(), PROFILE_TYPE::CLEAR_LIVE_NUMBER);
  add(MngUserData::IsOpenFullComboLiveNumber(), PROFILE_TYPE::FULL_COMBO_LIVE_NUMBER);
  add(MngUserData::IsOpenAllPerfectiveNumber(), PROFILE_TYPE::ALL_PERFECT_LIVE_NUMBER);
  add(MngUserData::IsOpenGuestMember(), PROFILE_TYPE::GUEST_MEMBER);
  // Inverted: while requests are rejected, FRIEND_REQUEST is left out of the list.
  add(!m_IsFriendRequestReject, PROFILE_TYPE::FRIEND_REQUEST);
  // The switch stays as the player set it whatever the answer; the transport reports a failure.
  MngUserData::SendProfileSettings(open, Action([] {}), System::Action<RESULT_CODE>([](RESULT_CODE) {}));
}

// Names the controls, animators, template and grey-out time of the screen. Run-time state such as
// m_State, m_Saved, the load queue and the flags is not listed.
LUMEVA_COMPONENT_DEFINE(FriendListScene, "Lumeva.FriendListScene", m_MenuTween, m_FriendTab,
                                m_FriendListScroll, m_TextLayout, m_RefineFavoriteButton, m_RefineFavoriteCheck, m_RefuseButton,
                                m_RefuseCheck, m_FriendIdInputGroup, m_SearchButton, m_RandomSearchButton, m_GuestSettingButton,
                                m_RefineButton, m_PendingBadge, m_AscendingButton, m_DescendingButton, m_LastLoginSortButton,
                                m_RankSortButton, m_RefineDialogTemplate, m_RandomSerchGrayoutTime, m_SideAnimator,
                                m_ButtonAnimator, m_ScrollAnimator);

}  // namespace Lumeva
