/*
 * Shows the held items as one scroll list per tab and carries the screen through loading, entry
 * and exit. ReloadScene takes the tab and scroll position from the save data and hands them to
 * CreateScroll, which fills m_Rows; the list then binds its row objects by index into m_Rows. Rows
 * and side panel are paused at the start of their animations during setup, and PostEnterScene lets
 * them run from the wipe's callback. Callbacks hold engine references and test them first, since
 * the scene or a row may be gone by then.
 */
#include "lumeva/shop/scene/ItemListScene.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "fenlow/time/GameTime.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/exchange/ExchangeRowMotion.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/shop/scene/ItemListData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ids/MovieKey.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Tarsk::Scenes::ItemList {

void ItemListScrollItem::Setup(const Tarsk::RewardData& rewardData) {
  if (m_RewardIcon) m_RewardIcon->Load(rewardData, nullptr);
  // A Unix time of 0 means no expiry: the frame is hidden and the text is left untouched.
  const auto expire = rewardData.RewardExpireDate();
  if (m_ExpireFrame) m_ExpireFrame->SetActive(expire.UnixTime() != 0);
  if (m_ExpireText && expire.UnixTime() != 0)
    m_ExpireText->SetText(Tarsk::TextMstTable::GetText("ItemList_LimitDate", expire.ToPattern(Fenlow::DateTimePattern::YMD_HM)));
  if (m_RewardDataNode) m_RewardDataNode->Broadcast(std::make_shared<const Tarsk::RewardData>(rewardData), nullptr);
  SetEnableDetailButton(rewardData);
}

void ItemListScrollItem::SetEnableDetailButton(const Tarsk::RewardData& rewardData) {
  const bool enable = rewardData.RewardType != Tarsk::REWARD_TYPE::STAMP;
  if (!m_DetailButton) return;
  m_DetailButton->SetEnable(enable);
  m_DetailButton->SetGrayout(!enable);
  Engine::Ref<ItemListScrollItem> self(this);
  // OnClick is looked up at the press, not copied here: CreateScroll assigns it only after Setup,
  // so a copy would hold the handler of the row's previous binding.
  m_DetailButton->SetOnClick(System::Action<>([self] {
    if (self) self->OnClick.Call();
  }));
}

// Later bindings of the same object return early, so a row reused for another index is not sent
// back to the start of its entry.
void ItemListScrollItem::PrepareEnter() {
  Tarsk::AnimatorPlayerLite* player = m_AnimatorPlayer.Get();
  if (!player || m_isPrepared) return;
  m_isPrepared = true;
  player->Play(0);
  player->Pause();
  if (auto* motion = player->GetComponent<Lumeva::ExchangeRowMotion>()) motion->Sample();
}

// The index counts from the topmost row shown, not from the start of the list: 0 resumes after 0
// s, 4 after 4 x 0.05 = 0.2 s.
void ItemListScrollItem::Enter(int index) {
  if (!m_AnimatorPlayer) return;
  Engine::Ref<ItemListScrollItem> self(this);
  Fenlow::CoroutineManager::CallWaitForSeconds(this, static_cast<float>(index) * AnimWaitTime, System::Action<>([self] {
    if (self && self->m_AnimatorPlayer) self->m_AnimatorPlayer->Resume();
  }));
}

LUMEVA_COMPONENT_DEFINE(ItemListScrollItem, "Tarsk.Scenes.ItemList.ItemListScrollItem", m_RewardIcon, m_RewardDataNode, m_DetailButton,
                        m_ExpireFrame, m_ExpireText, m_AnimatorPlayer);

}  // namespace Tarsk::Scenes::ItemList

namespace Lumeva {

using Action = System::Action<>;

void ItemListScene::ReloadScene(bool isForward, Action onComplete) {
  // The pointer form of any_cast gives null for empty or foreign save data, so a first visit
  // starts with the defaults of MySave.
  if (const auto* save = std::any_cast<MySave>(&SaveData()))
    m_MySave = *save;
  else
    m_MySave = MySave{};
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  // The side panel waits at the start of its entry until the screen has come in.
  if (m_SideAnimator) {
    m_SideAnimator->Play(0);
    m_SideAnimator->Pause();
  }
  if (m_EmptyText) m_EmptyText->SetText(Tarsk::TextMstTable::GetText("ItemList_Empty"));
  Engine::Ref<ItemListScene> self(this);
  // Tab values start at 1 while the buttons start at 0, so button 0 selects tab value 1.
  // CreateScroll applies the same shift to the selected marks.
  for (std::size_t i = 0; i < m_TabButtons.size(); ++i)
    if (m_TabButtons[i])
      m_TabButtons[i]->SetOnClick(Action([self, i] {
        if (self) self->SelectTab(static_cast<Tarsk::ITEM_TAB>(i + 1));
      }));
  CreateScroll(m_MySave.itemTab, m_MySave.scrollFactor, std::move(onComplete));
}

void ItemListScene::CreateScroll(Tarsk::ITEM_TAB tab, float scrollFactor, Action onComplete) {
  m_Tab = tab;
  for (std::size_t i = 0; i < m_TabSelected.size(); ++i)
    if (m_TabSelected[i]) m_TabSelected[i]->SetActive(static_cast<int>(i) + 1 == static_cast<int>(tab));
  // The rows must be replaced before Create, because the binding callback reads them by index.
  m_Rows = ItemListData::CreateScrollDataList(tab);
  if (m_EmptyObject) m_EmptyObject->SetActive(m_Rows.empty());
  // Without a list the completion still has to be called, or whoever waits for the load would
  // never go on.
  if (!m_List) return onComplete.Call();
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<ItemListScene> self(this);
  m_List->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
    auto* row = dynamic_cast<Tarsk::Scenes::ItemList::ItemListScrollItem*>(item);
    if (!self || !row) return;
    const auto i = static_cast<std::size_t>(row->Index());
    // A negative index turns into a huge unsigned number, so this one comparison rejects it too.
    if (i >= self->m_Rows.size()) return;
    // A copy, because the click handler keeps it and m_Rows is replaced at the next tab change.
    const Tarsk::RewardData reward = self->m_Rows[i];
    row->Setup(reward);
    // Worded as what the player holds, with the stack's expiry.
    row->OnClick = Action([reward] { RewardDetailDialog::Open(reward, RewardDetailDialog::RewardTextType::Possession, nullptr); });
    row->PrepareEnter();
  });
  m_List->Create(static_cast<int>(m_Rows.size()), 0, Action([self, lock, scrollFactor, onComplete] {
                   // Unlocking comes before the check of self, so input is released even if the
                   // scene was destroyed meanwhile.
                   Tarsk::InputManager::Unlock(lock);
                   if (self && self->m_List) self->m_List->SetVerticalNormalizedPosition(scrollFactor);
                   onComplete.Call();
                 }),
                 false);
}

// Pressing the current tab keeps its scroll position. Another tab starts at 1.0, as a fresh MySave
// does, and row objects first made for it are still paused, so their entry is started once the
// list is built.
void ItemListScene::SelectTab(Tarsk::ITEM_TAB tab) {
  if (tab == m_Tab) return;
  Engine::Ref<ItemListScene> self(this);
  CreateScroll(tab, 1.0f, Action([self] {
    if (self) self->EnterListItem();
  }));
}

void ItemListScene::EnterListItem() {
  if (!m_List) return;
  const auto rows = m_List->sceneObject()->GetComponentsInChildren<Tarsk::Scenes::ItemList::ItemListScrollItem>(false);
  // Counted from the highest row shown, wherever the list stands.
  int top = -1;
  for (auto* row : rows)
    if (row->Index() >= 0 && (top < 0 || row->Index() < top)) top = row->Index();
  for (auto* row : rows)
    if (row->Index() >= 0) row->Enter(row->Index() - top);
}

float ItemListScene::ScrollFactor() const { return m_List ? m_List->VerticalNormalizedPosition() : 1.0f; }

std::any ItemListScene::CreateSceneSaveData() {
  // SelectTab does not write to m_MySave, so tab and position are read from the live scene here.
  m_MySave.itemTab = m_Tab;
  m_MySave.scrollFactor = ScrollFactor();
  return m_MySave;
}

void ItemListScene::EnterScene(bool, Action onComplete) {
  // The background movie is waited for; the home BGM starts beside it.
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  Lumeva::CommonBgMovieScene::PlayKey(std::string(Tarsk::MovieKey::Common_Item), std::move(onComplete), false);
}

void ItemListScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  // The wipe the leaving screen prepared opens first, then the header and the rows come in.
  Engine::Ref<ItemListScene> self(this);
  Lumeva::WipeSystem::Play(Action([self, isForward, onComplete]() mutable {
    if (self) {
      if (self->m_MenuTween) self->m_MenuTween->Enter(isForward, nullptr);
      self->EnterListItem();
      if (self->m_SideAnimator) self->m_SideAnimator->Resume();
    }
    // Outside the check of self, so that onComplete is passed on even when the scene is gone.
    Tarsk::MainHeader::PlayEnter(isForward, std::move(onComplete));
  }));
}

void ItemListScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void ItemListScene::ExitScene(bool isForward, Action onComplete) {
  // The panel's exit only runs alongside; completion is tied to the menu tween, or is immediate
  // without one.
  if (m_SideAnimator) m_SideAnimator->Play(1);
  if (!m_MenuTween) return onComplete.Call();
  m_MenuTween->Exit(isForward, std::move(onComplete));
}

void ItemListScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "ItemList", true, true, false, false, Tarsk::SceneType::ItemListScene);
  Engine::Ref<ItemListScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
    if (!self) return;
    // Locked from the press until the wipe is prepared, so a second press cannot pop another
    // scene.
    auto lock = Tarsk::InputManager::Lock(self.Get());
    Lumeva::WipeSystem::PreparePlay(Action([self, lock] {
      Tarsk::InputManager::Unlock(lock);
      if (self) self->PopScene();
    }));
  }));
}

void ItemListScene::DoOnDestroy() {
  // A newer scene may already have registered itself in DoAwake; its entry must not be cleared by
  // the old one.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

LUMEVA_COMPONENT_DEFINE(ItemListScene, "Lumeva.ItemListScene", m_List, m_TabButtons, m_TabSelected, m_EmptyObject, m_EmptyText,
                        m_MenuTween, m_SideAnimator);

}  // namespace Lumeva
