/*
 * Lets the player pick a guest for a live and passes the choice on to the deck confirmation. The
 * screen's load copies its input, wires the list's callbacks and runs a chain of requests whose
 * last answer becomes the list's items. The list and its rows share one context object: a tapped
 * row reports its index through it, the list turns the index into an item, and the screen gets the
 * guest record from that item. The callbacks have to be wired before the list is filled, since
 * filling is what creates the rows that use them. Callbacks hold references that they test before
 * use, because an answer can arrive after the row or screen is gone.
 */
#include "lumeva/friend/GuestSelect.h"

#include <algorithm>

#include "engine/Transform.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/friend/FriendListParts.h"
#include "lumeva/friend/FriendUtils.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "lumeva/tutorial/NavigationId.h"
#include "lumeva/tutorial/TutorialController.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvLiveGuestListR.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete
#include "tarsk/ui/anim/WipeSystem.h"

namespace Lumeva {

using Tarsk::MngFriendData;
using Tarsk::RESULT_CODE;
using Action = System::Action<>;

// ---- the row ----

void GuestSelectScrollCell::Start() {
  Engine::Ref<GuestSelectScrollCell> self(this);
  if (m_Button)
    m_Button->SetOnClick(Action([self] {
      // The index is read at the tap, not when the handler is set, so a row reused for another
      // candidate reports the one it shows now.
      if (!self || !self->m_Context) return;
      Tarsk::UiSound::PlaySe(Tarsk::ButtonSeSettings::GetSoundKey(Tarsk::ButtonSeKey::Select00));
      self->m_Context->OnCellClicked.Call(self->Index());
    }));
  if (m_FriendRequestButton)
    m_FriendRequestButton->SetOnClick(Action([self] {
      if (self) self->SendRequest();
    }));
  // The first row to start with a context claims the slot and later rows leave it alone. The two
  // first-button getters of the list depend on it, so they find nothing until a row has started.
  if (m_Context && !m_Context->FirstCell) m_Context->FirstCell = this;
}

void GuestSelectScrollCell::SetRequestUsable(bool usable) {
  if (!m_FriendRequestButton) return;
  m_FriendRequestButton->SetEnable(usable);
  m_FriendRequestButton->SetGrayout(!usable);
}

void GuestSelectScrollCell::UpdateContent(std::shared_ptr<const GuestSelectSelectScrollItemData> itemData) {
  // Stored before the null test, so a row given no item also drops its old one and SendRequest
  // then does nothing.
  m_Item = std::move(itemData);
  if (!m_Item) return;
  const Tarsk::FriendData& data = m_Item->Data();
  const Tarsk::UserData& user = data.UserData;
  Tarsk::Scenes::FriendList::SetPlainText(m_UserNameText.Get(), user.UserName());
  if (m_RankText) m_RankText->SetText(static_cast<long long>(user.Rank()));
  // Zero stands for no card shown; the id is set only when the candidate has a card of the live's
  // type with a nonzero id.
  m_ShownCardId = 0;
  if (const auto card = data.GetFavoriteCard(m_Item->Type()); card && card->CardId() != 0) {
    m_ShownCardId = card->CardId();
    if (card->CenterSkill()) {
      if (m_SkillNameText) m_SkillNameText->SetText(card->CenterSkill()->Name());
      if (m_SkillInfoText) m_SkillInfoText->SetText(card->CenterSkill()->DetailText());
    }
    if (m_CharaIcon) {
      m_CharaIcon->SetVisibility(Lumeva::UI::CharaImageIcon::Visibility::All);
      m_CharaIcon->Initialize(*card, nullptr);
    }
  }
  // The first title's image, hidden until it has loaded so a reused row never shows the
  // previous candidate's.
  m_TitleLoad.Dispose();
  if (m_TitleImage) {
    m_TitleImage->sceneObject()->SetActive(false);
    const auto& title = user.Titles()[0];
    Engine::Ref<Engine::Image> image(m_TitleImage.Get());
    m_TitleLoad = Tarsk::TitleLoader::LoadImage(this, title ? title->TitleId() : 0, [image](Engine::Sprite* sprite) {
      // Without a sprite the image stays hidden, as it was left before the load began.
      if (!image || !sprite) return;
      image->setSprite(sprite);
      image->sceneObject()->SetActive(true);
    });
  }
  const auto& friends = MngFriendData::FriendIdList();
  const bool isFriend = std::find(friends.begin(), friends.end(), data.UserId()) != friends.end();
  if (m_FriendObj) m_FriendObj->SetActive(isFriend);
  if (m_FriendRequestButton) m_FriendRequestButton->sceneObject()->SetActive(!isFriend);
  const auto& sent = MngFriendData::RequestIdList();
  // The button needs both conditions: a candidate whose id is already among the sent requests is
  // grayed out even with space left, and without space it is grayed out on every row filled.
  SetRequestUsable(std::find(sent.begin(), sent.end(), data.UserId()) == sent.end() && MngFriendData::HasRequestSpace());
}

void GuestSelectScrollCell::SendRequest() {
  if (!m_Item) return;
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<GuestSelectScrollCell> self(this);
  // The lock is captured by value and released before the row is tested, so input comes back even
  // when the row has gone in the meantime. The dialog is static for the same reason. Whatever the
  // code, the button then stays disabled until UpdateContent works its state out again.
  MngFriendData::SendSubmitFriendRequest(m_Item->Data().UserId(), System::Action<RESULT_CODE>([self, lock](RESULT_CODE code) {
                                           Tarsk::InputManager::Unlock(lock);
                                           OpenSendResultDialog(code);
                                           if (self) self->SetRequestUsable(false);
                                         }));
}

void GuestSelectScrollCell::OpenSendResultDialog(RESULT_CODE resultCode) { FriendUtils::OpenGuestRequestResultDialog(resultCode); }

// ---- the list ----

void GuestSelectScroll::Initialize() {
  Engine::Ref<GuestSelectScroll> self(this);
  // Indexes are checked against the current items because the list may have been refilled since
  // the row was made.
  m_Context->OnCellClicked = System::Action<int>([self](int index) {
    if (!self || index < 0 || index >= static_cast<int>(self->m_Items.size())) return;
    // Copying the shared pointer keeps the record alive while OnSelect runs, even if a handler
    // replaces m_Items; the handler receives only a reference into it.
    const Item item = self->m_Items[static_cast<std::size_t>(index)];
    self->OnSelect.Call(item->Friend());
  });
  OnInitializeItem = System::Action<GuestSelectScrollCell*>([self](GuestSelectScrollCell* cell) {
    if (!self || cell == nullptr) return;
    cell->SetContext(self->m_Context);
    const int index = cell->Index();
    // Rows outside the items are hidden instead of filled: with 3 items, indexes 0 to 2 are shown
    // and index 3 is switched off.
    const bool has = index >= 0 && index < static_cast<int>(self->m_Items.size());
    cell->sceneObject()->SetActive(has);
    if (has) cell->UpdateContent(self->m_Items[static_cast<std::size_t>(index)]);
  });
}

void GuestSelectScroll::UpdateData(std::vector<Item> items, System::Action<> onComplete) {
  // The new items must be in place before Create, because the row callback reads m_Items by index
  // and the count passed on is taken from it.
  m_Items = std::move(items);
  Clear();
  Create(static_cast<int>(m_Items.size()), std::move(onComplete));
}

std::optional<Engine::Rect> GuestSelectScroll::GetFirstContentButtonRect() const {
  const auto& first = m_Context->FirstCell;
  if (!first || !first->Button()) return std::nullopt;
  const auto* rt = dynamic_cast<const Engine::RectTransform*>(first->Button()->transform());
  if (rt == nullptr) return std::nullopt;
  return rt->rect();
}

Engine::RectTransform* GuestSelectScroll::FirstContentButton() const {
  const auto& first = m_Context->FirstCell;
  return first && first->Button() ? dynamic_cast<Engine::RectTransform*>(first->Button()->transform()) : nullptr;
}

// ---- the screen ----

void LiveGuestSelectScene::ReloadScene(bool isForward, Action onComplete) {
  // Going forward, the input handed over wins. Coming back, the saved state wins and the input
  // serves only when nothing was saved. If neither holds a MyInput, m_Input keeps what it had.
  if (const auto* input = std::any_cast<MyInput>(&InputData()); input && isForward) m_Input = *input;
  else if (const auto* save = std::any_cast<MyInput>(&SaveData())) m_Input = *save;
  else if (input) m_Input = *input;
  // A guest that came along with the input or the saved state is dropped, so the choice starts
  // open on each load.
  m_Input.Guest = nullptr;
  // Stays invisible until PostEnterScene sets the alpha back to 1 under the opening wipe.
  if (canvasGroup) canvasGroup->setAlpha(0.0f);
  // The song and level of the live, and its preview looping.
  const auto liveRow = Tarsk::LiveMstTable::Get(m_Input.LiveId);
  // An unknown live id gives null music, and the status panel is still set up with it.
  const auto music = liveRow ? Tarsk::MngMusicData::GetMusicData(liveRow->MasterMusicId()) : nullptr;
  if (m_MusicStatus) m_MusicStatus->Setup(music, m_Input.LiveLevel, 0);
  if (const auto live = Tarsk::MngLiveData::GetLiveData(m_Input.LiveId))
    Tarsk::SoundManager::PlayBgmForceLoop(Tarsk::Sound::SoundId::Create(live->PreviewBgmId()));
  if (m_Scroll) {
    m_Scroll->Initialize();
    Engine::Ref<LiveGuestSelectScene> self(this);
    m_Scroll->OnSelect = System::Action<const Tarsk::ProtocolData::Friend&>([self](const Tarsk::ProtocolData::Friend& guest) {
      if (self) self->Choose(guest);
    });
  }
  if (m_ReloadButton) {
    Engine::Ref<LiveGuestSelectScene> self(this);
    m_ReloadButton->SetOnClick(Action([self] {
      if (self) self->Reload();
    }));
  }
  Refill(std::move(onComplete));
}

void LiveGuestSelectScene::Refill(Action onComplete) {
  Engine::Ref<LiveGuestSelectScene> self(this);
  const auto type = [](std::uint32_t liveId) {
    const auto row = Tarsk::LiveMstTable::Get(liveId);
    // Without a master row the type is NONE, and the rows look up their guest card with that.
    return row ? row->Type() : Tarsk::CARD_TYPE::NONE;
  }(m_Input.LiveId);
  // Every step goes on whatever its answer: a failed call has had the transport's message.
  auto fill = [self, type, onComplete](const Tarsk::RecvLiveGuestListR* answer) {
    std::vector<GuestSelectScroll::Item> items;
    // A failed call (null answer), missing data and a missing list all end as zero items, so each
    // of them shows the empty text.
    if (answer && answer->data && answer->data->guest_list)
      for (const auto& record : *answer->data->guest_list) items.push_back(std::make_shared<const GuestSelectSelectScrollItemData>(record, type));
    // The completion has to run even when the screen or its list is gone, since Reload releases
    // its input lock there.
    if (!self || !self->m_Scroll) return onComplete.Call();
    // Has to come before the move in the next call, after which the vector no longer tells whether
    // there were candidates.
    if (self->m_EmptyText) self->m_EmptyText->SetActive(items.empty());
    self->m_Scroll->UpdateData(std::move(items), onComplete);
  };
  const auto guests = [self, fill] {
    // With the screen gone no request is sent, but fill still runs so that the completion is
    // called.
    if (!self) return fill(nullptr);
    Tarsk::Protocol::send_live_guest_list(
        self->m_Input.LiveId, static_cast<std::int32_t>(self->m_Input.LiveLevel),
        System::Action<const Tarsk::RecvLiveGuestListR&>([fill](const Tarsk::RecvLiveGuestListR& answer) { fill(&answer); }),
        System::Action<RESULT_CODE>([fill](RESULT_CODE) { fill(nullptr); }));
  };
  // Turns the next step into a success and an error handler that both just continue, so a failed
  // page never stops the chain.
  const auto onFriendPage = [](Action next) {
    return std::make_pair(System::Action<const std::vector<Tarsk::FriendData>&>([next](const auto&) { next.Call(); }),
                          System::Action<RESULT_CODE>([next](RESULT_CODE) { next.Call(); }));
  };
  // The chain is built backwards, as each step captures the one after it: the friend page runs
  // first, then the sent requests, then the guests. The rows read both id lists while being
  // filled, so the guest answer has to come last.
  const auto requests = onFriendPage(Action(guests));
  const auto friends = onFriendPage(Action([requests] {
    MngFriendData::SendGetFriendList(Tarsk::FRIEND_STATUS::REQUEST, 1, requests.first, requests.second);
  }));
  MngFriendData::SendGetFriendList(Tarsk::FRIEND_STATUS::FRIEND, 1, friends.first, friends.second);
}

void LiveGuestSelectScene::DoAwake() {
  // Makes this screen the one that Instance returns, replacing an earlier one.
  ms_Instance = this;
  if (m_RefreshObj) m_RefreshObj->SetActive(true);
  if (m_TimerObj) m_TimerObj->SetActive(false);
}

void LiveGuestSelectScene::ShowReloadTimer(int secondsLeft) {
  // Zero ends the wait: the button is enabled, the refresh object returns and the timer hides with
  // its old text left in place.
  const bool waiting = secondsLeft > 0;
  if (m_ReloadButton) {
    m_ReloadButton->SetEnable(!waiting);
    m_ReloadButton->SetGrayout(waiting);
  }
  if (m_RefreshObj) m_RefreshObj->SetActive(!waiting);
  if (m_TimerObj) m_TimerObj->SetActive(waiting);
  if (waiting && m_TimerText) m_TimerText->SetText(Tarsk::TextMstTable::GetText("Common_Second", secondsLeft));
}

void LiveGuestSelectScene::Reload() {
  // The button's enabled state doubles as the guard against a second countdown running over the
  // first.
  if (m_ReloadButton && !m_ReloadButton->enabled()) return;
  // Input waits for the list; the button waits the full time, whenever the list answers.
  auto lock = Tarsk::InputManager::Lock(this);
  ShowReloadTimer(m_ReloadTime);
  Refill(Action([lock] { Tarsk::InputManager::Unlock(lock); }));
  // The countdown lives with the screen: destroyed, it ends without giving the button back.
  Engine::Ref<LiveGuestSelectScene> self(this);
  // All ticks are scheduled at once, each with its own delay. With 5 seconds the text shows 5
  // immediately, then 4, 3, 2 and 1 after seconds 1 to 4, and the fifth tick passes 0, which frees
  // the button. Each tick reads m_ReloadTime when it fires, so the field must not change during a
  // countdown.
  for (int passed = 1; passed <= m_ReloadTime; ++passed)
    Fenlow::CoroutineManager::CallWaitForSeconds(this, static_cast<float>(passed), Action([self, passed] {
      if (self) self->ShowReloadTimer(self->m_ReloadTime - passed);
    }));
}

void LiveGuestSelectScene::Choose(const Tarsk::ProtocolData::Friend& guest) {
  // The guest goes into a copy, so m_Input, which is also the saved state, stays without one.
  MyInput next = m_Input;
  next.Guest = std::make_shared<const Tarsk::FriendData>(guest);
  // The first-run tutorial's pointer at the first guest goes with the choice.
  if (Tarsk::TutorialController::IsTutorialDoing()) Tarsk::Navigation::Clear();
  PushSceneAdditive(Tarsk::SceneType::DeckConfirmScene, next);
}

void LiveGuestSelectScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "GuestSelect", true, true, false, false, Tarsk::SceneType::SizeOf);
}

void LiveGuestSelectScene::PostEnterScene(bool isForward, Action onComplete) {
  Engine::Ref<LiveGuestSelectScene> self(this);
  // The wipe the music selection prepared opens, then the header and the screen's panels come
  // in together.
  WipeSystem::Play(Action([self, isForward, onComplete] {
    if (!self) return onComplete.Call();
    Fenlow::ParallelTask parts;
    parts.Push(Fenlow::TaskSequence::Task([self, isForward](Action done) {
      self->SetMainHeader();
      Tarsk::MainHeader::PlayEnter(isForward, done);
    }));
    // Done before the parts start, so that the panels are already visible while their opening
    // animation plays.
    if (self->canvasGroup) self->canvasGroup->setAlpha(1.0f);
    if (self->animator) {
      Engine::Ref<InOutAnimatorsController> panels = self->animator;
      parts.Push(Fenlow::TaskSequence::Task([panels, isForward](Action done) {
        // Reports completion itself when the animator has gone, otherwise this part would never
        // count as finished.
        if (!panels) return done.Call();
        if (isForward)
          panels->PlayOpen(done);
        else
          panels->PlayReOpen(done);
      }));
    }
    // The GuestList call sits inside the condition on purpose of order: it runs only on a forward
    // entry, and the guide plays only if it returns false and the tutorial is done. The completion
    // runs in every case.
    parts.Process(Action([self, isForward, onComplete] {
      // Only a forward entry points the player on: at the first guest during the first-run
      // tutorial, else the guest guide the first time.
      if (self && isForward && !Tarsk::TutorialScreenSteps::GuestList(self->m_Scroll ? self->m_Scroll->FirstContentButton() : nullptr) &&
          Tarsk::TutorialController::IsTutorialDone())
        Tarsk::Navigation::PlayNavigation(Tarsk::NavigationId::SubTutorial_Guest, nullptr);
      onComplete.Call();
    }));
  }));
}

void LiveGuestSelectScene::PreExitScene(bool isForward, Action onComplete) {
  Fenlow::ParallelTask parts;
  parts.Push(Fenlow::TaskSequence::Task([isForward](Action done) { Tarsk::MainHeader::PlayExit(isForward, done); }));
  if (animator) {
    Engine::Ref<InOutAnimatorsController> panels = animator;
    parts.Push(Fenlow::TaskSequence::Task([panels](Action done) {
      if (!panels) return done.Call();
      panels->PlayClose(done);
    }));
  }
  // Going on to the deck confirmation brings the first wipe along, unless one is up already.
  if (isForward && !WipeSystem::IsActive())
    parts.Push(Fenlow::TaskSequence::Task([](Action done) { WipeSystem::PreparePlay(1, done); }));
  // The exit is complete only when the header, the panels and, if added, the wipe have each called
  // done.
  parts.Process(std::move(onComplete));
}

void LiveGuestSelectScene::DoOnDestroy() {
  // Clears the instance only if it is still this screen; a newer one may have registered itself
  // before the old one is destroyed.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

// The fields named here are not assigned anywhere in the class's own code, so their values come
// from outside; the load handle, context and item are set at run time and are not listed.
LUMEVA_DERIVED_COMPONENT_DEFINE(GuestSelectScrollCell, Tarsk::ScrollItemBase, "Lumeva.GuestSelectScrollCell", m_Button, m_CharaIcon,
                                m_SkillNameText, m_SkillInfoText, m_RankText, m_UserNameText, m_TitleImage, m_FriendObj,
                                m_FriendRequestButton);
LUMEVA_DERIVED_COMPONENT_DEFINE(GuestSelectScroll, Tarsk::ScrollBase<GuestSelectScrollCell>, "Lumeva.GuestSelectScroll");
LUMEVA_COMPONENT_DEFINE(LiveGuestSelectScene, "Lumeva.LiveGuestSelectScene", animator, m_Scroll, m_MusicStatus, m_ReloadButton, m_RefreshObj,
                        m_TimerObj, m_TimerText, canvasGroup, m_EmptyText);

}  // namespace Lumeva
