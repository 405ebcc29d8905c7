/*
 * Runs the chat screen: the controller ties the header, group, select and talk areas together with
 * callbacks, and the scene drives the controller through its load, enter and exit steps.
 * ReloadScene asks for the chat home, picks the category and calls Initialize, whose coroutine
 * waits for the areas before the first view is drawn. From then on tab, filter and sort choices
 * end in UpdateView or UpdateCollectionView, while a chosen chapter goes through TalkStart and
 * comes back through TalkEnd. The open flag of the talk window decides what the back key does.
 * Filter, order and last group live in the chat save section, which is written when a talk closes,
 * on leaving, and on pause or quit.
 */
#include "lumeva/chat/ChatController.h"

#include "engine/Log.h"
#include "lumeva/chat/data/ChatLoader.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "system/Statics.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::Chat {

namespace {

using Action = System::Action<>;
// Set by Initialize, so static calls such as GetActiveBackButton reach the controller initialized
// last.
Engine::Ref<ChatController> s_Controller;
System::StaticReset s_chatControllerReset([] { s_Controller = nullptr; });

void ChatControllerSe(std::string_view key) { Tarsk::UiSound::PlaySe(std::string(key)); }

// A failed write only logs a warning; the caller carries on as if it had been saved.
void ChatControllerSave() {
  if (!Tarsk::MngSaveData::ChatSaveData().Save()) Engine::Log::Warning("chat: the chat save section was not written");
}

}  // namespace

ChatController* ChatController::Controller() { return s_Controller.Get(); }

// Wires the areas and returns before anything is drawn: the first view comes later from WaitAreas,
// and IsReady stays false until then. The callbacks hold a Ref and test it before use, because
// they may run after the controller has gone. Each area is optional here, so a missing one is
// skipped.
void ChatController::Initialize(Tarsk::BAND_CATEGORY category) {
  s_Controller = Engine::Ref<ChatController>(this);
  m_IsReady = false;
  const auto index = static_cast<std::int32_t>(category);
  if (Group) Group->Initialize(index);
  if (Header) Header->Initialize();
  if (Select) Select->Initialize();
  Engine::Ref<ChatController> self(this);
  auto* list = Talk ? Talk->Talk() : nullptr;
  // Chapters started from within the talk list clear the old talk with its animation; those picked
  // in the select area, wired below, clear without it.
  if (list) list->Initialize(Chat::OnTalkStart([self](ChapterPtr c, Action done, Action exit) {
      if (self) self->TalkStartAnim(c, done, exit);
    }));
  ChatImageView::Initialize(m_AttachImage.Get());
  // The hidden window and the false flag must agree, since TalkWindowAnim does nothing but
  // complete when the flag already has the wanted value.
  if (m_TalkWindow) m_TalkWindow->SetActive(false);
  m_IsWindowOpen = false;

  if (Select) {
    Select->OnSelectView(OnSwitchView([self](SELECT_VIEW view, std::int32_t index, std::int32_t sub) {
      if (!self) return;
      // A chapter chosen from the stamp collection names its own view: the header's tab takes
      // it, so that the list behind the talk is the chapter's own.
      if (view != SELECT_VIEW::COLLECTION && self->Header && self->Header->Tab())
        self->Header->Tab()->SelectedIndex(static_cast<std::int32_t>(view == SELECT_VIEW::TEAM ? HEADER::TEAM : HEADER::CHARACTER));
      self->UpdateView(view, index, sub);
    }));
    Select->OnSelectTalk(Chat::OnTalkStart([self](ChapterPtr c, Action done, Action exit) {
      if (self) self->TalkStartNotAnim(c, done, exit);
    }));
    if (auto* header = Select->Header()) {
      header->OnClickFilter(Action([self] {
        if (self) self->OpenFilterDialog();
      }));
      // The switch changes the filter in memory and redraws the same group from sub index 0. It
      // reaches storage with the next save of the section, for example when a talk closes.
      header->OnClickSort(Action([self] {
        if (!self) return;
        auto& filter = Tarsk::MngSaveData::ChatSaveData().Filter();
        filter.m_Newest = !filter.m_Newest;
        self->UpdateView(self->CurrentSelectView, self->CurrentSelectIndex, 0);
      }));
      header->OnClickOrder(Action([self] {
        if (!self) return;
        auto& filter = Tarsk::MngSaveData::ChatSaveData().Filter();
        filter.m_Order = !filter.m_Order;
        self->UpdateView(self->CurrentSelectView, self->CurrentSelectIndex, 0);
      }));
    }
    if (auto* collection = Select->CollectionView())
      collection->OnBackButtonActive = System::Action<bool>([](bool v) { GetActiveBackButton(v); });
  }
  if (Header) {
    Header->OnClick_Tab(System::Action<std::int32_t>([self](std::int32_t tab) {
      if (!self) return;
      if (tab == 0) self->UpdateView(SELECT_VIEW::CHARACTER, self->GroupIndex(), 0);
      else if (tab == 1) self->UpdateView(SELECT_VIEW::TEAM, self->GroupIndex(), 0);
    }));
    // If the controller has gone, the completion is still called, so the header is not left
    // waiting for it.
    Header->OnClick_Collection(System::Action<Action>([self](Action done) {
      if (self) self->UpdateCollectionView(done);
      else done.Call();
    }));
  }
  // The collection sits among the group tabs but has no band behind it, so its index goes to the
  // collection view and never to UpdateView from here.
  if (Group) Group->OnClick_TabSelect(System::Action<std::int32_t>([self](std::int32_t index) {
      if (!self) return;
      if (index == Group::GroupArea::COLLECTION) self->UpdateCollectionView(Action([] {}));
      else self->UpdateView(self->CurrentSelectView, index, 0);
    }));
  if (list) {
    list->OnClickTalkEnd(Action([self] {
      if (self) self->OnClickTalkEnd();
    }));
    // Kept as a member because OnTalkEnd below replaces the list's action and has to run this
    // refresh in front of the new one.
    m_RefreshMarks = Action([self] {
      if (!self) return;
      if (self->Select) self->Select->UpdateScrollItem();
      if (self->Group) self->Group->UpdateGroup(GROUP_VIEW::TAB, self->GroupIndex());
      if (self->Header) self->Header->UpdateHeader(HEADER_VIEW::TAB, self->GroupIndex());
    });
    list->OnTalkEnd = m_RefreshMarks;
  }
  if (m_BackButton) m_BackButton->SetOnClick(Action([self] {
      if (self) self->OnClickBackScene();
    }));
  // Comes last, so that the callbacks are in place before the areas are first updated.
  StartCoroutine(WaitAreas(category));
}

// Yields until all four conditions on the header, group and select areas hold, then loads the face
// icons and draws the first view in that load's completion. The talk area is not waited for.
Engine::Coroutine ChatController::WaitAreas(Tarsk::BAND_CATEGORY category) {
  while (!(Header && Header->IsInitialized() && Group && Group->IsInitialized() && Select && Select->IsInitialized())) co_yield nullptr;
  Engine::Ref<ChatController> self(this);
  ChatLoader::LoadBaseFaceIcon(this, category, Action([self, category] {
                                 if (!self) return;
                                 const auto index = static_cast<std::int32_t>(category);
                                 self->UpdateView(SELECT_VIEW::CHARACTER, index, 0);
                                 if (self->Group) self->Group->SelectGroup(GROUP_VIEW::TAB, index);
                                 // Has to follow UpdateView, which itself ends by playing the
                                 // tablet: step 0 puts the rows back to their start so they can
                                 // slide in once the screen has entered.
                                 self->ChatTabletAnim(0, Action([] {}));
                                 self->m_IsReady = true;
                               }));
}

// Redraws group, header and select area for one group index. The requested view only picks the
// header and group settings; whether character or team rooms are listed follows the header's
// selected tab. A caller that wants the other list must therefore move the tab first, as the
// OnSelectView callback does.
void ChatController::UpdateView(SELECT_VIEW view, std::int32_t index, std::int32_t subIndex) {
  CurrentSelectIndex = index;
  const auto s = Settings[view];
  // The group tab first: the header's new marks are those of the group now selected.
  if (Group) Group->UpdateGroup(s.Group, index);
  if (Header) Header->UpdateHeader(s.Header, GroupIndex());
  const auto shown = HeaderIndex() == static_cast<std::int32_t>(HEADER::TEAM) ? SELECT_VIEW::TEAM : SELECT_VIEW::CHARACTER;
  if (Select) Select->UpdateSelectArea(shown, index, subIndex);
  ChatTabletAnim(1, Action([] {}));
}

// Leaves CurrentSelectIndex alone, so a later sort or order switch still redraws the group chosen
// before the collection. Without a header the first collection page, index 0, is shown.
void ChatController::UpdateCollectionView(Action onComplete) {
  if (Header) Header->UpdateHeader(HEADER_VIEW::COLLECTION, GroupIndex());
  if (Select) Select->UpdateSelectArea(SELECT_VIEW::COLLECTION, Header ? Header->SelectedCollectionIndex() : 0, 0);
  ChatTabletAnim(1, std::move(onComplete));
}

void ChatController::TalkStartAnim(ChapterPtr chapter, Action onComplete, Action onTalkExit) {
  TalkStart(chapter, std::move(onComplete), std::move(onTalkExit), true);
}
void ChatController::TalkStartNotAnim(ChapterPtr chapter, Action onComplete, Action onTalkExit) {
  TalkStart(chapter, std::move(onComplete), std::move(onTalkExit), false);
}

// Opens a chapter in a fixed chain: lock the areas, clear the old talk, set the background, slide
// the window in, fill the list, then call onComplete. The locks stay on for the whole talk and are
// released in TalkEnd. If the window is already open, TalkWindowAnim completes at once and the new
// chapter simply takes the place of the old one.
void ChatController::TalkStart(ChapterPtr chapter, Action onComplete, Action onTalkExit, bool isAnim) {
  if (Header) Header->SetInputLock(true);
  if (Group) Group->SetInputLock(true);
  if (Select) Select->SetInputLock(true);
  ChatControllerSe(Tarsk::SoundKey::ChatScene::Se::ChatOpen);
  ChatControllerSe(Tarsk::SoundKey::ChatScene::Se::WindowAnime);
  // Without a chapter the id is 0, the same value TalkEnd passes to reset the title colour.
  const std::uint32_t chatId = chapter ? chapter->MasterChatId() : 0;
  auto* list = Talk ? Talk->Talk() : nullptr;
  if (list) list->SetTitleColor(chatId);
  Engine::Ref<ChatController> self(this);
  const Action open([self, chapter, onComplete, onTalkExit, chatId] {
    if (!self) return onComplete.Call();
    if (self->Talk) self->Talk->UpdateTalkBg(chatId);
    self->TalkWindowAnim(true, Action([self, chapter, onComplete, onTalkExit] {
                           if (self && self->Talk && self->Talk->Talk()) self->Talk->Talk()->UpdateView(chapter, onTalkExit);
                           onComplete.Call();
                         }));
  });
  // With a list, the opening waits as the completion of Clear, so the new chapter is not filled in
  // before the old one is cleared; without a list it runs at once.
  if (list) list->Clear(isAnim, open);
  else open.Call();
}

void ChatController::TalkEnd(Action onComplete) {
  if (!m_IsWindowOpen) return;
  auto* list = Talk ? Talk->Talk() : nullptr;
  // An open talk summary takes the first close request and receives the completion; the window
  // itself stays open, and the areas locked, until the next request.
  if (list && list->IsOpenTalkSummary()) return list->CloseTalkSummary(std::move(onComplete));
  ChatControllerSave();
  ChatControllerSe(Tarsk::SoundKey::ChatScene::Se::ChatClose);
  if (Header) Header->UpdateHeader(HEADER_VIEW::TAB, GroupIndex());
  if (Group) Group->SetInputLock(false);
  if (Select) Select->SetInputLock(false);
  if (Header) Header->SetInputLock(false);
  if (list) list->Clear(false, Action([] {}));
  Engine::Ref<ChatController> self(this);
  // The title colour is reset only after the window has slid out, so it does not change while
  // still visible.
  TalkWindowAnim(false, Action([self, onComplete] {
                   if (self && self->Talk && self->Talk->Talk()) self->Talk->Talk()->SetTitleColor(0);
                   onComplete.Call();
                 }));
}

void ChatController::OnClickTalkEnd() {
  ChatControllerSe(Tarsk::SoundKey::ChatScene::Se::CancelButton);
  TalkEnd(Action([] {}));
}

// The device key closes an open talk first and leaves the screen only when no talk is open, unlike
// the on-screen button, which goes straight to OnClickBackScene.
void ChatController::OnClickBackKey() {
  if (m_IsWindowOpen) OnClickTalkEnd();
  else OnClickBackScene();
}

// During the tutorial this press also counts as a step. Leaving goes through the wipe: OnLeave,
// set by the scene, is called only when the wipe's preparation completes.
void ChatController::OnClickBackScene() {
  ChatControllerSe(Tarsk::SoundKey::ChatScene::Se::CancelButton);
  if (Tarsk::TutorialController::IsTutorialDoing()) Tarsk::TutorialController::StepForward(Action([] {}));
  // The collection is no band category, so it is not stored; the previously saved group remains
  // the one the screen opens with next time.
  if (GroupIndex() != Group::GroupArea::COLLECTION) {
    Tarsk::MngSaveData::ChatSaveData().PrevSelectGroup(static_cast<Tarsk::BAND_CATEGORY>(GroupIndex()));
    ChatControllerSave();
  }
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<ChatController> self(this);
  // The lock is released before the controller is tested, so input comes back even if the
  // controller has gone in the meantime.
  Lumeva::WipeSystem::PreparePlay(Action([self, lock] {
    Tarsk::InputManager::Unlock(lock);
    if (self) self->OnLeave.Call();
  }));
}

void ChatController::OpenFilterDialog() {
  Engine::Ref<ChatController> self(this);
  if (!m_SortDialog) {
    // Made once on the dialog stack (above the screen and its header) and kept for the screen.
    m_SortDialog = Engine::Ref<Select::TalkSortDialog>(
        Tarsk::UIController::OpenTemplate<Select::TalkSortDialog>(Select::TalkSortDialog::kTemplatePath, true));
    // Returns before the back button is hidden, so a dialog that could not be made leaves the
    // screen usable.
    if (!m_SortDialog) return;
    m_SortDialog->Initialize(Action([] { GetActiveBackButton(true); }));
    m_SortDialog->OnApplyData = Action([self] {
      if (!self || !self->m_SortDialog) return;
      // Apply must come before UpdateView, which redraws the list with the filter just chosen.
      self->m_SortDialog->Apply();
      self->m_SortDialog->Close();
      self->UpdateView(self->CurrentSelectView, self->CurrentSelectIndex, 0);
    });
  }
  // Hidden while the dialog is up; the action given to the dialog's Initialize shows it again.
  GetActiveBackButton(false);
  // Runs on each opening, because the kept dialog may last have been set up for another group.
  m_SortDialog->Setup(static_cast<Tarsk::BAND_CATEGORY>(GroupIndex()));
  m_SortDialog->Open();
}

void ChatController::TalkWindowAnim(bool flag, Action onComplete) {
  if (flag == m_IsWindowOpen) return onComplete.Call();
  // Changes before the animation starts, so a back key pressed while the window is still moving
  // already acts on the new state.
  m_IsWindowOpen = flag;
  if (flag && m_TalkWindow) m_TalkWindow->SetActive(true);
  Engine::Ref<ChatController> self(this);
  ChatPlayState(m_TalkWindowAnim.Get(), flag ? "TalkWindowFrameIn" : "TalkWindowFrameOut", Action([self, flag, onComplete] {
                  // A window opened again before the close had played stays.
                  if (self && !flag && !self->m_IsWindowOpen && self->m_TalkWindow) self->m_TalkWindow->SetActive(false);
                  onComplete.Call();
                }));
}

// Step 0 only holds the rows at their start and returns without calling onNotify. Other values
// play the tablet state and then slide the rows in: 1 is used for view changes, 99 by the scene
// once the wipe has opened.
void ChatController::ChatTabletAnim(int n, Action onNotify) {
  Engine::Ref<ChatController> self(this);
  const Action slide([self, onNotify] {
    if (self) self->SlideAnimation(0.05f);
    onNotify.Call();
  });
  if (n == 0) {
    // Held at its start until the screen has entered.
    m_TabletNotify = onNotify;
    for (auto* row : Select ? Select->Elements() : std::vector<Select::SelectScrollElement*>{}) row->SlideSet();
    return;
  }
  if (n != 1) m_TabletNotify = nullptr;
  ChatPlayState(m_ChatTabletAnim.Get(), "TabletIn", slide);
}

// Staggers the rows: with AnimWaitTime 0.01 and an interval of 0.05 the first three start at 0.01,
// 0.06 and 0.11. Each row is put back to its start first, so a slide still running begins anew.
void ChatController::SlideAnimation(float intervalTime) {
  if (!Select) return;
  int i = 0;
  for (auto* row : Select->Elements()) {
    row->SlideSet();
    row->SlideIn(AnimWaitTime + static_cast<float>(i++) * intervalTime);
  }
}

// Despite its name this sets the state: it shows or hides the button of the current controller,
// and does nothing when there is none.
void ChatController::GetActiveBackButton(bool flag) {
  if (s_Controller && s_Controller->m_BackButton) s_Controller->m_BackButton->sceneObject()->SetActive(flag);
}

// Keeps the button visible but greyed and without effect, where GetActiveBackButton hides it
// altogether.
void ChatController::EnableBackButton(bool flag) {
  if (!m_BackButton) return;
  m_BackButton->SetEnable(flag);
  m_BackButton->SetGrayout(!flag);
}

Select::SelectScrollElement* ChatController::GetTalkSelectElement() const { return Select ? Select->GetTopSelectElement() : nullptr; }

void ChatController::TutorialInputLock() {
  if (Select) Select->SetInputLock(true);
  if (Group) Group->SetInputLock(true);
  if (Talk && Talk->Talk()) Talk->Talk()->TutorialHeaderLock(true);
  Tarsk::MainHeader::SetSubNavigationActive(false);
}

void ChatController::OnTalkStart(Action a) {
  if (Talk && Talk->Talk()) Talk->Talk()->OnTalkStart = std::move(a);
}
// Call this after Initialize: the refresh action is copied at this moment, and before Initialize
// it is still empty.
void ChatController::OnTalkEnd(Action a) {
  // The new marks of the rows and tabs are renewed before the given action, also for a talk end
  // action of the first-run guide.
  if (Talk && Talk->Talk()) Talk->Talk()->OnTalkEnd = Action([refresh = m_RefreshMarks, a] {
    refresh.Call();
    a.Call();
  });
}

// Saves when the application goes to the background, not when it returns.
void ChatController::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) ChatControllerSave();
}
void ChatController::OnApplicationQuit() { ChatControllerSave(); }
void ChatController::OnDestroy() {
  // Another controller may already have set its own image viewer in Initialize; the test keeps
  // this one's end from removing it.
  if (s_Controller.Get() == this) ChatImageView::Initialize(nullptr);
}

LUMEVA_COMPONENT_DEFINE(ChatController, "Lumeva.Chat.ChatController", Header, Group, Select, Talk, m_AttachImage, m_BackButton, m_TalkWindow,
                        m_TalkWindowAnim, m_ChatTabletAnim);

}  // namespace Lumeva::Chat

namespace Lumeva {

using Action = System::Action<>;

// The shared header's own back button is turned off because the chat screen brings its own, which
// the controller handles.
void ChatScene::SetMainHeader() {
  Tarsk::MainHeader::Setup(true, "", Tarsk::SceneType::ChatScene, true, "SubTutorial_Chat", false, false);
  Tarsk::MainHeader::HideRightContents();
  Tarsk::MainHeader::SetBackButtonActive(false);
  Tarsk::MainHeader::SetMainNavigationActive(false);
  Tarsk::MainHeader::SetSubNavigationActive(true);
}

// A return to the scene completes at once and keeps the controller as it was; only a forward entry
// fetches the chat home and initializes it.
void ChatScene::ReloadScene(bool isForward, Action onComplete) {
  if (!isForward) return onComplete.Call();
  Engine::Ref<ChatScene> self(this);
  const auto start = Action([self, onComplete] {
    if (!self || !self->m_Controller) return onComplete.Call();
    auto category = Tarsk::MngSaveData::ChatSaveData().PrevSelectGroup();
    // The category comes from the scene input if it holds a MyInput or a bare band category; with
    // anything else, or no input, the last saved group is used.
    if (const auto* input = std::any_cast<MyInput>(&self->InputData())) category = input->Category;
    else if (const auto* band = std::any_cast<Tarsk::BAND_CATEGORY>(&self->InputData())) category = *band;
    // Set before Initialize, which wires the back button that leads to it.
    self->m_Controller->OnLeave = Action([self] {
      if (self) self->PopScene();
    });
    self->m_Controller->Initialize(category);
    self->SetMainHeader();
    Tarsk::MainHeader::PlayEnter(true, onComplete);
  });
  // A failed chat home has shown its dialog; the screen opens on what is known.
  Chat::MngChatData::SendHome(start, Chat::MngChatData::OnError([start](Tarsk::RESULT_CODE) { start.Call(); }));
}

void ChatScene::EnterScene(bool isForward, Action onComplete) {
  Tarsk::SoundManager::PlayOption option;
  option.isLoop = true;
  option.loopOption = Tarsk::SoundManager::LoopOption::ForceLoop;
  Tarsk::SoundManager::PlayBgm(LumevaBgmUtil::GetHomeBgmSoundKey(), option);
  onComplete.Call();
}

void ChatScene::PostEnterScene(bool isForward, Action onComplete) {
  Engine::Ref<ChatScene> self(this);
  // While the tutorial runs the device back key is not registered here, so it cannot leave the
  // guided steps; TutorialTransition registers it after the first talk.
  if (Tarsk::TutorialController::IsTutorialDone()) {
    m_BackKey = Action([self] {
      if (self && self->m_Controller) self->m_Controller->OnClickBackKey();
    });
    Tarsk::BackKeyManager::PushAction(m_BackKey, false);
  }
  // A spotlight or balloon the screen before left running points at nothing here.
  Tarsk::Navigation::Clear();
  Tarsk::NoticeManager::ClearChatNotice();
  // The wipe the leaving screen prepared opens, then the tablet comes in.
  Lumeva::WipeSystem::Play(Action([self, onComplete] {
    if (self && self->m_Controller) self->m_Controller->ChatTabletAnim(99, Action([] {}));
    if (self && Tarsk::TutorialController::IsTutorialDoing()) self->TutorialTransition();
    onComplete.Call();
  }));
}

// Leads through one talk: the menu and back buttons are disabled and the top room is focused; the
// talk's start removes the focus and locks the other areas. Its end steps the tutorial on, then
// enables and focuses the back button, whose press steps it once more in OnClickBackScene if the
// tutorial is still running.
void ChatScene::TutorialTransition() {
  Engine::Ref<ChatScene> self(this);
  Tarsk::Navigation::OpenNavigationDialog("SubTutorial_Chat", Action([self] {
    if (!self || !self->m_Controller) return;
    Engine::Ref<Chat::ChatController> c = self->m_Controller;
    Tarsk::MainHeader::SetMenuButtonEnable(false);
    c->EnableBackButton(false);
    if (auto* row = c->GetTalkSelectElement()) Tarsk::Navigation::FocusButton(row->Button());
    c->OnTalkStart(Action([c] {
      Tarsk::Navigation::Clear();
      if (c) c->TutorialInputLock();
    }));
    // Goes through the controller's OnTalkEnd and not straight to the list, so the new marks are
    // still refreshed before the tutorial moves on.
    c->OnTalkEnd(Action([self, c] {
      if (!self) return;
      self->m_BackKey = Action([self] {
        if (self && self->m_Controller) self->m_Controller->OnClickBackKey();
      });
      Tarsk::BackKeyManager::PushAction(self->m_BackKey, false);
      Tarsk::TutorialController::StepForward(Action([c] {
        if (!c) return;
        c->EnableBackButton(true);
        Tarsk::Navigation::FocusButton(c->GetBackButton());
      }));
    }));
  }));
}

void ChatScene::PreExitScene(bool isForward, Action onComplete) {
  // Pops the very action that was pushed. It is empty when the scene is left before the tutorial's
  // talk has ended, as nothing was registered then.
  if (m_BackKey) Tarsk::BackKeyManager::PopAction(m_BackKey);
  m_BackKey = nullptr;
  Chat::ChatLoader::ClearBaseFaceIcon();
  if (!Tarsk::MngSaveData::ChatSaveData().Save()) Engine::Log::Warning("chat: the chat save section was not written");
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::InputManager::SetMultiTouch(this, false);
  Tarsk::MainHeader::PlayExit(isForward, onComplete);
}

LUMEVA_COMPONENT_DEFINE(ChatScene, "Lumeva.ChatScene", m_Controller);

}  // namespace Lumeva
