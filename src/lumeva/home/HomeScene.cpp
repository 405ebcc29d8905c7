/*
 * Runs the home screen from loading to leaving, together with the windows, banners, presets and
 * character voice it offers. LoadScene fetches the missions and fills the front UI. EnterScene
 * then shows the preset, and PostEnterScene runs a chain of notices, dialogs, chat data, tutorial
 * and voice that continues after the scene switch has been reported. PreExitScene must end that
 * chain and undo what entering registered before ExitScene hides the object. Answers that arrive
 * late are held back by two pieces of shared state, m_Chain for the entry steps and isAnime for
 * the voice balloon and the background. Closing the announcement window refreshes the home record
 * before the home goes on.
 */
#include "lumeva/home/HomeScene.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "system/Statics.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/multi/core/MultiEventTopInput.h"
#include "lumeva/home/HomeBackground.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/reward/DueDateDialog.h"
#include "lumeva/shop/ShopBilling.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/masterdata/DateConditionMstTable.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/sound/SysVoice.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "lumeva/mission/BeginnerMissionScene.h"
#include "lumeva/mission/MissionDialog.h"
#include "lumeva/presentbox/PresentBoxDialog.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/MngPresentBoxData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/network/Protocol.h"
#include "lumeva/loginnotice/LoginNotice.h"
#include "tarsk/records/recv/RecvNoticeRewardGetR.h"
#include "tarsk/platform/notification/LocalNotificationManager.h"
#include "tarsk/scene/ScenePorts.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/tapeffect/TapEffectManager.h"

namespace Tarsk::Home {

// Input stays locked from the close until the home record has been refreshed or a request has
// failed. Either way onComplete runs, so a failed refresh does not hold the player on the home
// screen.
void AnnouncementWindow::CloseSendAnnouncement(System::Action<> onComplete) {
  auto lock = InputManager::Lock();
  // Ends the close step once, on whichever path answers first.
  auto finished = std::make_shared<bool>(false);
  // The lock is captured by value, so the callback that ends the step releases exactly the lock
  // taken here, after this function has returned. Unlocking comes before onComplete, which may
  // open something that needs input.
  const auto finish = [lock, finished, onComplete] {
    if (*finished) return;
    *finished = true;
    InputManager::Unlock(lock);
    onComplete.Call();
  };
  const System::Action<RESULT_CODE> failed([finish](RESULT_CODE code) {
    Engine::Log::Warning("home: the home record was not refreshed after the announcements (" +
                         std::to_string(static_cast<int>(code)) + ")");
    finish();
  });
  // Used directly or as the success callback of the announcement request. Both requests share the
  // failure path, so a failed announcement request skips the home request and still ends the step.
  const auto sendHome = [finish, failed] { MngHomeData::SendGetHomeData(true, System::Action<>(finish), failed); };
  if (MngHomeData::IsNewAnnouncement()) MngHomeData::SendGetAnnouncement(System::Action<>(sendHome), failed);
  else sendHome();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(AnnouncementWindow, WebViewDialog, "Tarsk.Home.AnnouncementWindow");

}  // namespace Tarsk::Home

namespace Lumeva {

namespace {

using Tarsk::InputManager;
using Tarsk::SceneType;
using Action = System::Action<>;

// Hook that LoadScene runs before anything else. Running it does not clear it, so it runs again at
// later loads until SetOnLoad replaces it or the static reset drops it.
System::Action<> s_OnLoad;
System::StaticReset s_homeSceneReset([] {
  s_OnLoad = nullptr;
});

// Gives an empty string both when there is no configuration and when reading it throws. The
// exception is caught here, so opening a window cannot fail because of it.
std::string ApiBase() {
  try {
    if (const auto config = Tarsk::ServerConfig::Get()) return config->Api();
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("home: no server configuration: ") + e.what());
  }
  return {};
}

}  // namespace

// ---- set-up ----

void HomeScene::SetMainHeader() {
  Tarsk::MainHeader::Setup(false, "", true, true, "", false, false, Tarsk::SceneType::HomeScene);
}

void HomeScene::SetOnLoad(System::Action<> onLoad) { s_OnLoad = std::move(onLoad); }

bool HomeScene::HasOnLoad() { return static_cast<bool>(s_OnLoad); }

// The mission list is queued before the front UI is set up and before the prompts, whose check
// reads mission states. ReloadScene runs inside the flow, so on a forward load onComplete also
// waits for the front UI update.
void HomeScene::LoadScene(bool isForward, Action onComplete) {
  s_OnLoad.Call();
  // The preset manager and the background are set up before the flow starts, because the later
  // steps and EnterScene read the preset manager's instance.
  HomePresetManager::Init();
  HomeBackground::Install();
  sceneObject()->SetActive(true);
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  // The announcement canvas is drawn within the home's own canvas: this client has no core
  // system camera of its own to hand it to.
  Tarsk::TapEffectManager::SetEnableEffect(true);
  Engine::Ref<HomeScene> self(this);
  // The flow outlives this function, so it is held by a shared pointer that its own final callback
  // captures.
  auto flow = std::make_shared<Fenlow::TaskFlow>();
  flow->Parallel(Fenlow::TaskSequence::Task([](Action done) { MainUIScene::Create(done); }));
  flow->Parallel(Fenlow::TaskSequence::Task([](Action done) { CommonBgMovieScene::Create(done); }));
  flow->Step(Fenlow::TaskSequence::Task([](Action done) { Tarsk::MngMissionData::SendGetMissionList(done); }));
  flow->Step(Action([self] {
    if (!self) return;
    if (self->m_FrontUI) {
      self->m_FrontUI->SetHomeScene(self.Get());
      self->m_FrontUI->Initialize(Tarsk::TutorialController::IsTutorialDoing());
    }
    // The requests are bound to m_FrontUI after its Initialize, and before ReloadScene adds the
    // preset button handler and fills in the banners.
    self->BindFrontUIRequests();
    self->SetLocalNotification();
  }));
  flow->Step(Fenlow::TaskSequence::Task([self, isForward](Action done) {
    if (self) self->ReloadScene(isForward, done);
  }));
  flow->Step(Action([self] {
    if (self) self->SetupPromptBalloon();
  }));
  // The final callback owns the flow and the flow owns the callback. The lambda is mutable so that
  // reset() can drop this reference at the end; without it the two would keep each other alive.
  flow->Process(Action([flow, onComplete]() mutable {
    onComplete.Call();
    flow.reset();
  }));
}

// The order of the entries is their priority, since CurrentPrompt takes the first one whose
// mission is still open. Clearing first keeps a second load from doubling the entries and replaces
// the footer buttons held from the earlier one.
void HomeScene::SetupPromptBalloon() {
  using Anchor = Tarsk::NavigationBalloon::Anchor;
  using Tarsk::ConstMstTable;
  m_PromptSettings.clear();
  m_PromptSettings.emplace_back(ConstMstTable::GetUInt(Tarsk::ConstId::TUTORIAL_SPEECH_BUBBLE_MISSION_1, 0),
                                Tarsk::MainFooter::GetMusicSelectButton(), "Tutorial_Recommend_Live", Anchor::RIGHT);
  m_PromptSettings.emplace_back(ConstMstTable::GetUInt(Tarsk::ConstId::TUTORIAL_SPEECH_BUBBLE_MISSION_2, 0),
                                Tarsk::MainFooter::GetGachaButton(), "Tutorial_Recommend_Gacha", Anchor::CENTER);
  m_PromptSettings.emplace_back(ConstMstTable::GetUInt(Tarsk::ConstId::TUTORIAL_SPEECH_BUBBLE_MISSION_3, 0),
                                Tarsk::MainFooter::GetMemberButton(), "Tutorial_Recommend_Lesson", Anchor::LEFT);
}

// A mission that is not in the list counts as nothing to prompt for, the same as a finished one.
// CLEAR and RECEIVED both count as finished, so a reward still waiting to be collected does not
// bring the prompt back.
bool HomeScene::IsNotClearBegginerMission(std::uint32_t masterMissionId) {
  const auto mission = Tarsk::MngMissionData::GetMissionData(masterMissionId);
  if (!mission) return false;
  const auto status = mission->Status();
  return status != Tarsk::MISSION_STATUS::CLEAR && status != Tarsk::MISSION_STATUS::RECEIVED;
}

// With the first mission RECEIVED and the second still open, the result is the gacha prompt,
// whatever the state of the third. The pointer refers into m_PromptSettings and is valid until
// SetupPromptBalloon rebuilds that vector.
const HomeScene::TutorialPromptSetting* HomeScene::CurrentPrompt() const {
  for (const auto& prompt : m_PromptSettings) {
    if (IsNotClearBegginerMission(prompt.MissionId)) return &prompt;
  }
  return nullptr;
}

void HomeScene::TutorialTransition(Action onComplete) {
  // While the tutorial runs its own steps have taken the home (see the chain); nothing here.
  if (Tarsk::TutorialController::IsTutorialDoing()) return onComplete.Call();
  // Sent without a callback: the entry chain does not wait for the answer.
  Tarsk::TutorialSettings::SendStoryRead(Tarsk::MngSaveData::UserSaveData().FavoriteGroup(), nullptr);
  // A prompt whose footer button is missing shows nothing; the search does not move on to the next
  // prompt. The balloon is not waited for either, so the chain continues while it is on screen.
  if (const auto* prompt = CurrentPrompt(); prompt && prompt->Button) {
    Tarsk::Navigation::FocusBalloon(prompt->Button->rectTransform(), prompt->Anchor,
                                    Tarsk::TextMstTable::GetText(prompt->TextId));
  }
  onComplete.Call();
}

// Entering forward waits for the front UI tasks. Coming back starts the same kind of update
// without a callback and completes at once, so the screen appears while badges, banners and the
// home record are still being refreshed.
void HomeScene::ReloadScene(bool isForward, Action onComplete) {
  sceneObject()->SetActive(true);
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  if (m_FrontUI) m_FrontUI->IsEnableAutoImmersible = true;
  Engine::Ref<Tarsk::Home::FrontUI> front = m_FrontUI;
  // The header keeps this handler beyond the call, so it captures a reference to the front UI that
  // is tested before use. PreExitScene removes it again.
  Tarsk::MainHeader::SetOnUpdatePresentBoxBatch(Action([front] {
    if (front) front->UpdateNotifications();
  }));
  if (isForward) return UpdateFrontUI(true, std::move(onComplete));
  UpdateFrontUI(false, nullptr);
  onComplete.Call();
}

// The tasks run side by side and onComplete follows when they have finished. The store requests
// are the exception: their task ends as soon as they are sent.
void HomeScene::UpdateFrontUI(bool isFirstUpdate, Action onComplete) {
  Engine::Ref<HomeScene> self(this);
  Fenlow::ParallelTask tasks;
  tasks.Push(Action([isFirstUpdate] {
    if (!isFirstUpdate) return Tarsk::MainFooter::UpdateBadge();
    // Not waited for: the store's products (with the tickets), then its subscriptions, then
    // the footer's badges, each going on whether the list came or not.
    const Action badges([] { Tarsk::MainFooter::UpdateBadge(); });
    // The same action is passed for success and for failure, which is what lets the sequence go on
    // without a list.
    const Action subscriptions([badges] { ShopBilling::SendSubscriptionItems(badges, badges); });
    ShopBilling::SendProductList(subscriptions, subscriptions);
  }));
  tasks.Push(Action([self] {
    if (!self || !self->m_FrontUI) return;
    // Assigned again at each update, replacing the earlier handler. The tutorial balloon is
    // cleared before the wipe is prepared, so it does not stay over the preset screen.
    self->m_FrontUI->OnClickPresetButton = Action([self] {
      if (!self) return;
      Tarsk::Navigation::Clear();
      self->PreparePlay(Action([self] {
        if (self) self->ChangeScene(Tarsk::SceneType::HomePresetScene, {}, true);
      }));
    });
  }));
  // The banner set-up reports its own end. Without a front UI the task must still call done, or
  // the whole group would not finish.
  tasks.Push(Fenlow::TaskSequence::Task([self](Action done) {
    if (self && self->m_FrontUI) self->m_FrontUI->SetupHomeBanner(done);
    else done.Call();
  }));
  // Called directly and not pushed, so onComplete does not wait for the arrows.
  if (m_FrontUI) m_FrontUI->ArrowAnimation();
  // These steps run in order: the notice rewards are requested first, so the home record fetched
  // after them can already reflect them, and the notification marks are drawn last from that
  // record. Before the main tutorial is done the rewards are left out.
  tasks.Push(Fenlow::TaskSequence::Task([self](Action done) {
    Fenlow::StepTask steps;
    if (Tarsk::TutorialController::IsMainTutorialDone())
      steps.Push(Fenlow::TaskSequence::Task([self](Action next) {
        if (self) self->SendGetNoticeReward(next);
      }));
    steps.Push(Fenlow::TaskSequence::Task([](Action next) { Tarsk::MngHomeData::SendGetHomeData(true, next); }));
    steps.Push(Action([self] {
      if (self && self->m_FrontUI) self->m_FrontUI->UpdateNotifications();
    }));
    steps.Process(done);
  }));
  tasks.Process(std::move(onComplete));
}

void HomeScene::SendGetNoticeReward(Action onComplete) {
  Tarsk::Protocol::send_notice_reward_get(
      System::Action<const Tarsk::RecvNoticeRewardGetR&>([onComplete](const auto& answer) {
        // Both the data and its list may be absent in a successful answer; the step then ends
        // without adding rewards.
        if (answer.data && answer.data->reward_list) Tarsk::LoginNotice::AddSupportToolRewards(*answer.data->reward_list);
        onComplete.Call();
      }),
      // Without the answer the home goes on; the rewards are announced at a later entry.
      System::Action<Tarsk::RESULT_CODE>([onComplete](Tarsk::RESULT_CODE) { onComplete.Call(); }));
}

// The front UI stores these callbacks, so they capture a tested reference to the home and not a
// bare this. A request that arrives after the home is gone does nothing.
void HomeScene::BindFrontUIRequests() {
  if (!m_FrontUI) return;
  Engine::Ref<HomeScene> self(this);
  m_FrontUI->RequestMission = Action([self] {
    if (self) self->OpenMissionWindow();
  });
  m_FrontUI->RequestBannerScene = System::Action<Tarsk::SceneType, Tarsk::MstPtr<Tarsk::HomeBannerMst>>(
      [self](Tarsk::SceneType type, Tarsk::MstPtr<Tarsk::HomeBannerMst> mst) {
        if (self) self->OnFrontUIBannerRequestScene(type, mst);
      });
  m_FrontUI->RequestBanner = System::Action<Tarsk::MstPtr<Tarsk::HomeBannerMst>>([self](Tarsk::MstPtr<Tarsk::HomeBannerMst> mst) {
    if (self) self->OnFrontUIBannerRequest(mst);
  });
  m_FrontUI->RequestAnnouncement = Action([self] {
    if (!self) return;
    // The window's close handler refreshes the home record before it calls this action, so
    // AutoHidingBackOn redraws the notification marks from the new state.
    self->OpenAnnouncementWindow(Tarsk::UrlMstTable::GetUrl("Notice_Main", false), Action([self] {
                                   if (self) self->AutoHidingBackOn();
                                 }));
  });
  m_FrontUI->RequestBeginnerMission = Action([self] {
    if (self) self->OpenBeginnerMissionWindow(Action([self] {
      if (self) self->AutoHidingBackOn();
    }));
  });
  m_FrontUI->RequestPresentBox = Action([self] {
    if (!self) return;
    PresentBoxScene::Open(Action([self] {
      if (self) self->AutoHidingBackOn();
    }));
  });
}

// Common end of the announcement, mission, beginner mission and present box windows: the front UI
// may hide itself again, and its marks are redrawn because a window can have changed what is
// unread or unreceived.
void HomeScene::AutoHidingBackOn() {
  if (!m_FrontUI) return;
  m_FrontUI->IsEnableAutoImmersible = true;
  m_FrontUI->UpdateNotifications();
}

// ---- enter and leave ----

void HomeScene::EnterScene(bool isForward, Action onComplete) {
  // Marks the home as the screen being shown. It has to be set before UpdatePresetUI, whose
  // callback shows the background only while this is true; StopVoiceAnime clears it on the way
  // out.
  isAnime = true;
  CommonBgMovieScene::Stop(nullptr);
  // Passing true returns to the main preset when one is set, so a preset the player had browsed to
  // is not kept on entry.
  UpdatePresetUI(true);
  UpdateBGM();
  Tarsk::MainFooter::OpenGachaInformationBalloon();
  if (m_MenuTween) m_MenuTween->Enter(isForward, std::move(onComplete));
  else onComplete.Call();
}

// Wraps a step so that it runs, and passes control on, only while its chain is alive. The weak
// pointer is needed because the chain owns the flow and the flow owns the steps; a shared pointer
// would form a cycle.
Fenlow::TaskSequence::Task HomeScene::ChainStep(const std::shared_ptr<Chain>& chain, System::Action<Action> body) {
  std::weak_ptr<Chain> weak = chain;
  Engine::Ref<HomeScene> self(this);
  return Fenlow::TaskSequence::Task([weak, self, body](Action next) {
    const auto held = weak.lock();
    // Neither the body nor next is called for a chain that has ended, which is how leaving the
    // home stops the remaining steps. Bodies can therefore use self without a test when they
    // start.
    if (!held || !held->alive || !self) return;
    // Tested a second time on completion, since a dialog or request may answer after the home was
    // left. That answer must not start the next step over another screen.
    body.Call(Action([weak, next] {
      const auto still = weak.lock();
      if (still && still->alive) next.Call();
    }));
  });
}

// Can be called from within one of the chain's own steps, when leaving, and on destruction. A call
// with no live chain does nothing and reports no end.
void HomeScene::EndChain(EntryChainEnd how) {
  // The chain is moved out of the member before anything is called, so a nested EndChain finds no
  // chain and returns. The local pointer also keeps the object alive while one of its own steps is
  // on the stack.
  auto chain = std::move(m_Chain);
  m_Chain = nullptr;
  if (!chain || !chain->alive) return;
  chain->alive = false;
  chain->flow.Clear();
  // A chain ended early still has to report the scene switch, or its caller would go on waiting.
  // In a chain that got past its switch step this is the second call.
  chain->EndSceneSwitch();
  OnEntryChainEnded.Call(how);
}

// Parallel entry animations come first, then the end of the scene switch, then notices, dialogs
// and chat one after another, and last the tutorial, the prompt and the voice. A step begins when
// the one before it calls next, so two of these dialogs do not open together.
void HomeScene::PostEnterScene(bool isForward, Action onComplete) {
  // A chain still running from an earlier entry ends here; this entry runs its own.
  EndChain(EntryChainEnd::Left);
  // Kept in a member because PreExitScene has to hand the same action back to remove it from the
  // back key stack.
  m_BackKeyAction = Action([] { Tarsk::TarskUtils::ResetApplicationWithConfirm(); });
  Tarsk::BackKeyManager::PushAction(m_BackKeyAction, false);
  auto chain = std::make_shared<Chain>();
  // The caller's callback goes into the chain and not to the end of the flow, so the scene switch
  // can finish before the notices do.
  chain->sceneSwitchDone = std::move(onComplete);
  m_Chain = chain;
  Engine::Ref<HomeScene> self(this);
  // Read once, so a tutorial finished while the chain runs does not add the chat step to this
  // pass.
  const bool mainTutorialDone = Tarsk::TutorialController::IsMainTutorialDone();
  auto& flow = chain->flow;
  const auto step = [&](System::Action<Action> body) { flow.Step(ChainStep(chain, std::move(body))); };
  const auto parallel = [&](System::Action<Action> body) { flow.Parallel(ChainStep(chain, std::move(body))); };
  parallel([self](Action done) {
    if (self->m_FrontUI) self->m_FrontUI->Show(true, done);
    else done.Call();
  });
  parallel([self, isForward](Action done) {
    self->SetMainHeader();
    Tarsk::MainHeader::PlayEnter(isForward, done);
    // Runs after the header animation has been started and is not waited for by this task.
    self->SetLiveIcon();
  });
  parallel([isForward](Action done) { Tarsk::MainFooter::PlayEnter(isForward, Tarsk::SceneType::HomeScene, done); });
  // Multi-touch is turned on after the entry animations have been queued, and PreExitScene turns
  // it off with the same owner.
  step([self](Action next) {
    InputManager::SetMultiTouch(self.Get(), true);
    next.Call();
  });
  // The scene switch ends here; the rest runs while the player can use the screen.
  std::weak_ptr<Chain> weak = chain;
  step([weak](Action next) {
    if (const auto held = weak.lock()) held->EndSceneSwitch();
    next.Call();
  });
  step([self](Action next) {
    // A true result means a login notice production takes over. The chain then ends with
    // LoginNotice as its reason, next is not called, and the steps below do not run in this pass.
    self->CheckLoginNotice(System::Action<bool>([self, next](bool production) {
      if (production) return self->EndChain(EntryChainEnd::LoginNotice);
      next.Call();
    }));
  });
  // The end of the login-notice sequence: the wipe and fade-in, the notices' rewards, their
  // navigation guides and the notices of the last phase. (No second wipe and fade-in after it:
  // this one has played the wipe that was ready and faded the screen in.)
  step([self](Action next) { Tarsk::LoginNotice::FinishUpdate(self.Get(), next); });
  // Both notices are started and not waited for, unlike the dialog checks that follow.
  step([](Action next) {
    Tarsk::LoginNotice::RunLoginBonusMissionNotice();
    Tarsk::MngHomeData::RunHomeMissionNotice();
    next.Call();
  });
  step([self](Action next) { self->CheckAnnouncement(next); });
  step([self](Action next) { self->CheckPresentBoxDueDate(next); });
  step([self](Action next) { self->CheckEventResultAnnouncement(next); });
  if (mainTutorialDone) step([self](Action next) { self->SendGetChatData(next); });
  // A pass of the tutorial takes the home from here (no home voice plays while it runs).
  step([self](Action next) {
    // When the tutorial takes over, the chain ends as Completed and not as Left. The prompt
    // balloon and the voice below are skipped.
    if (Tarsk::TutorialScreenSteps::Home(self.Get())) return self->EndChain(EntryChainEnd::Completed);
    next.Call();
  });
  step([self](Action next) { self->TutorialTransition(next); });
  step([self](Action next) {
    self->PlayVoice(false);
    next.Call();
  });
  // Ends the chain as Completed after its last step. The comparison with m_Chain keeps an old flow
  // from ending the chain of a newer entry.
  flow.Process(Action([self, weak] {
    const auto held = weak.lock();
    if (self && held && held->alive && self->m_Chain == held) self->EndChain(EntryChainEnd::Completed);
  }));
}

// Brings the home back by running the reload, enter and post-enter stages as a forward entry. The
// callback goes to PostEnterScene, so it runs at the scene switch and not after the notices. If
// the home is gone between stages, onComplete is called at once so that the caller is not left
// waiting.
void HomeScene::RollbackScene(Action onComplete) {
  Engine::Ref<HomeScene> self(this);
  ReloadScene(true, Action([self, onComplete] {
    if (!self) return onComplete.Call();
    self->EnterScene(true, Action([self, onComplete] {
      if (!self) return onComplete.Call();
      self->PostEnterScene(true, onComplete);
    }));
  }));
}

void HomeScene::PreExitScene(bool isForward, Action onComplete) {
  // Ending the chain comes first: otherwise a pending step could open a dialog or start the voice
  // while the screen is being taken down.
  EndChain(EntryChainEnd::Left);
  if (m_BackKeyAction) Tarsk::BackKeyManager::PopAction(m_BackKeyAction);
  m_BackKeyAction = nullptr;
  InputManager::SetMultiTouch(this, false);
  Tarsk::BackKeyManager::SetEnableQuitApplication(false);
  Tarsk::MainHeader::SetOnUpdatePresentBoxBatch(nullptr);
  // Also clears isAnime, so text and background callbacks still under way leave the next screen
  // alone.
  StopVoiceAnime();
  // Header, footer and gacha balloon leave at the same time, and the exit goes on when the slowest
  // of them is done.
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([isForward](Action done) { Tarsk::MainHeader::PlayExit(isForward, done); }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { Tarsk::MainFooter::CloseGachaInformationBalloon(done); }));
  tasks.Push(Fenlow::TaskSequence::Task([isForward](Action done) { Tarsk::MainFooter::PlayExit(isForward, done); }));
  tasks.Process(std::move(onComplete));
}

void HomeScene::ExitScene(bool isForward, Action onComplete) {
  Engine::Ref<HomeScene> self(this);
  // The object is hidden after the exit animation, since hiding it earlier would cut the animation
  // off. onComplete runs even if the home is gone by then.
  const auto done = Action([self, onComplete] {
    if (self) self->sceneObject()->SetActive(false);
    onComplete.Call();
  });
  if (!m_MenuTween) return done.Call();
  m_MenuTween->setTweenMode(Tarsk::MenuTween::Mode::Both);
  m_MenuTween->Exit(isForward, done);
}

// Covers a home destroyed without PreExitScene. After a normal exit m_Chain is already empty and
// this does nothing.
void HomeScene::DoOnDestroy() { EndChain(EntryChainEnd::Left); }

// ---- presets ----

void HomeScene::NextApplyPresets(bool isRight, Action onComplete) {
  // The index moves before ApplyPresets reads the current preset. isMain is false there, since
  // true would jump back to the main preset and undo the step.
  HomePresetManager::Instance()->NextIndex(isRight);
  ApplyPresets(false, std::move(onComplete), false);
}

// onComplete is called at once and does not wait for the preset view, which may still be building
// under its own input lock.
void HomeScene::ApplyPresets(bool isMain, Action onComplete, bool voiceSkip) {
  UpdatePresetUI(isMain);
  SetLiveIcon();
  UpdateBGM();
  if (!voiceSkip) PlayVoice(false);
  onComplete.Call();
}

void HomeScene::UpdatePresetUI(bool isMain) {
  auto* manager = HomePresetManager::Instance();
  // Has to come before GetPrest below, which returns the preset at the index chosen here.
  if (isMain && manager->IsSetMain()) manager->UseMain();
  if (m_FrontUI) {
    // With a single valid preset there is nothing to switch to, so the arrows are hidden.
    m_FrontUI->SetActivePresetArrow(manager->ValidPresetNum() > 1);
    m_FrontUI->MainIconUpdate();
  }
  if (!m_PresetViewManager) return;
  // Input stays locked while the view is built, so the player cannot switch presets halfway. The
  // callback unlocks before it tests self, so the lock is released even if the home is gone.
  auto lock = InputManager::Lock(this);
  const auto preset = manager->GetPrest();
  Engine::Ref<HomeScene> self(this);
  m_PresetViewManager->UpdatePresetView(preset, Action([lock, preset, self] {
    InputManager::Unlock(lock);
    // The background behind the preset, while the home is still the screen shown.
    if (self && self->isAnime) HomeBackground::ShowFor(preset.get(), nullptr);
  }));
}

void HomeScene::UpdateBGM() {
  Tarsk::SoundManager::PlayOption option;
  option.isLoop = true;
  option.loopOption = Tarsk::SoundManager::LoopOption::ForceLoop;
  Tarsk::SoundManager::PlayBgm(LumevaBgmUtil::GetHomeBgmSoundKey(), option);
}

// A set main preset decides alone: if it is empty or has no card, the result is 0 and the others
// are not tried. Without a main preset the first one with a card counts; cards 0, 1201 and 1305
// give 1201. 0 means no card.
std::uint32_t HomeScene::LiveIconCardMasterId() const {
  auto* manager = HomePresetManager::Instance();
  if (manager->IsSetMain()) {
    const auto& main = manager->GetPresets()[static_cast<std::size_t>(manager->MainIndex())];
    return main ? main->GetCardMasterID() : 0;
  }
  for (const auto& preset : manager->GetPresets())
    if (preset && preset->GetCardMasterID() != 0) return preset->GetCardMasterID();
  return 0;
}

// The figure is hidden first and shown again once a character is known, so the early returns leave
// it hidden and not showing an earlier member. During the tutorial the favourite member is used in
// place of a preset's card.
void HomeScene::SetLiveIcon() {
  // The footer's small figure shows the member (the default figure for one without a figure
  // of its own).
  Tarsk::MainFooter::SetSdCharaActive(false);
  std::uint32_t characterId = 0;
  if (Tarsk::TutorialController::IsTutorialDoing()) {
    characterId = Tarsk::MngSaveData::UserSaveData().FavoriteMember();
  } else {
    const std::uint32_t cardId = LiveIconCardMasterId();
    if (cardId == 0) return;
    const auto card = Tarsk::CardMstTable::Get(cardId);
    if (!card) return;
    characterId = card->MasterCharacterId();
  }
  if (characterId == 0) return;
  Tarsk::MainFooter::SetSdCharaActive(true);
  Tarsk::MainFooter::SetSDChara(characterId, nullptr);
}

// Silent during the tutorial and when the current preset has no card in the card table. The entry
// chain, ApplyPresets and a tap share this route; tap only changes which kinds of line are
// candidates.
void HomeScene::PlayVoice(bool tap) {
  if (Tarsk::TutorialController::IsTutorialDoing()) return;
  const auto preset = HomePresetManager::Instance()->GetPrest();
  const auto card = preset ? Tarsk::CardMstTable::Get(preset->GetCardMasterID()) : nullptr;
  if (!card) return;
  const VoiceData voice = CreateVoiceData(*preset, *card, tap);
  const std::uint32_t characterId = card->MasterCharacterId();
  Engine::Ref<HomeScene> self(this);
  // The line and the member's name go into the character-line balloon; the balloon's talk
  // animation frames it in as the line starts and out when the line has been spoken. The sound
  // service also reports the end at once when nothing plays (no line of the candidate types, or
  // a line without its voice); then nothing was said and the balloon is left as it is.
  auto spoken = std::make_shared<bool>(false);
  // The flag is shared by the two callbacks: the text callback sets it and the end callback reads
  // it. It is set before the screen checks, so it records whether a line was chosen, not whether
  // the balloon was shown.
  Tarsk::SysVoice::PlayCharaSysVoice(
      characterId, true,
      Tarsk::SysVoice::TextCallback([self, characterId, spoken](std::string text) {
        *spoken = !text.empty();
        // A line chosen after the screen was left stays off the next screen.
        if (!self || !self->isAnime || !self->m_FrontUI || text.empty()) return;
        auto* ui = self->m_FrontUI.Get();
        if (auto* serif = ui->Serif()) {
          ui->SetupCharacterSerif(characterId, false);
          serif->PlayTalkText(text);
        }
        if (ui->CharacterTextUi()) ui->CharacterTextUi()->SetActive(true);
        if (auto* animation = ui->CharaTalkAnimation())
          animation->Play(static_cast<int>(Tarsk::Home::FrontUI::AnimationIndex::FrameIn));
      }),
      Action([self, spoken] {
        // Without a line there was no FrameIn, so playing FrameOut would animate a balloon that
        // was not opened.
        if (!*spoken || !self || !self->isAnime || !self->m_FrontUI) return;
        if (auto* animation = self->m_FrontUI->CharaTalkAnimation())
          animation->Play(static_cast<int>(Tarsk::Home::FrontUI::AnimationIndex::FrameOut));
      }),
      std::vector<std::uint32_t>(voice.dateConditionIdSet.begin(), voice.dateConditionIdSet.end()), voice.sytemVoiceTypeList);
}

// The condition id and the DAY type are added together, so DAY is in the list only if the set
// holds an id that allows it. Two rows with different valid dates leave two ids and two DAY
// entries; the same id twice is kept once in the set.
void HomeScene::VoiceData::DayCheckAndAddSystemVoiceType(std::uint32_t id, const Fenlow::GameTime& time) {
  if (!Tarsk::DateConditionMstTable::CheckDate(id, time)) return;
  dateConditionIdSet.insert(id);
  sytemVoiceTypeList.push_back(Tarsk::SYSTEM_VOICE_TYPE::DAY);
}

// For a DAY row the value is the id of a date condition, not a voice id. Rows of other types are
// skipped, as their value is not checked as a date here.
void HomeScene::VoiceData::AddCharacterSysVoice(std::uint32_t masterCharacterId, const Fenlow::GameTime& time) {
  for (const auto& row : Tarsk::CharacterSysVoiceMstTable::Items())
    if (row->MasterCharacterId() == masterCharacterId && row->SystemVoiceType() == Tarsk::SYSTEM_VOICE_TYPE::DAY)
      DayCheckAndAddSystemVoiceType(row->Value(), time);
}

// Reads the clock once and passes it on, so date, hour, season and event checks all use the same
// moment.
HomeScene::VoiceData HomeScene::CreateVoiceData(const HomePresetData& preset, const Tarsk::CardMst& cardMst, bool isTap) const {
  return CreateVoiceData(preset, cardMst, isTap, Fenlow::GameTime::Now());
}

HomeScene::VoiceData HomeScene::CreateVoiceData(const HomePresetData& preset, const Tarsk::CardMst& cardMst, bool isTap,
                                                const Fenlow::GameTime& now) const {
  using T = Tarsk::SYSTEM_VOICE_TYPE;
  VoiceData data;
  auto& types = data.sytemVoiceTypeList;
  // Day lines have to be gathered first, because the next test looks for them.
  data.AddCharacterSysVoice(cardMst.MasterCharacterId(), now);
  // On a valid day the line spoken on entry is limited to the day's lines. A tap keeps DAY as one
  // candidate among the rest, so repeated taps can bring other lines.
  if (!isTap && std::find(types.begin(), types.end(), T::DAY) != types.end()) return data;
  types.push_back(T::RANDOM);
  if (preset.IsEvolveCard) types.push_back(T::RANDOM_EVOLUTION);
  // Relies on the enum: each evolved type must lie 3 above the unevolved type of the same card
  // type. An evolved PURE card takes RANDOM_UNEVOLUTION_PURE + 3. Inserting or reordering values
  // there changes the voices chosen here.
  const int evolved = preset.IsEvolveCard ? 3 : 0;
  switch (cardMst.Type()) {
    case Tarsk::CARD_TYPE::SMILE: types.push_back(static_cast<T>(static_cast<int>(T::RANDOM_UNEVOLUTION_SMILE) + evolved)); break;
    case Tarsk::CARD_TYPE::PURE: types.push_back(static_cast<T>(static_cast<int>(T::RANDOM_UNEVOLUTION_PURE) + evolved)); break;
    case Tarsk::CARD_TYPE::COOL: types.push_back(static_cast<T>(static_cast<int>(T::RANDOM_UNEVOLUTION_COOL) + evolved)); break;
    default: break;
  }
  if (isTap) types.push_back(T::TOUCH);
  types.push_back(T::TIME);
  // Both bounds inside; a window whose first value is not below its last wraps around.
  const auto within = [](int value, int from, int to) { return from < to ? value >= from && value <= to : value >= from || value <= to; };
  const int hour = now.Hour();
  // Neighbouring windows share their border hour, so types overlap there. Hour 17 gives
  // TIME_FIRSTHALF, TIME_LATTERHALF, TIME_NOON and TIME_EVENING. Hour 2 gives TIME_LATTERHALF and
  // TIME_NIGHT, both through the wrap past midnight.
  const std::pair<T, std::pair<int, int>> hours[] = {{T::TIME_FIRSTHALF, {5, 17}}, {T::TIME_LATTERHALF, {17, 5}},
                                                      {T::TIME_MORNING, {5, 11}},   {T::TIME_NOON, {11, 17}},
                                                      {T::TIME_EVENING, {17, 23}},  {T::TIME_NIGHT, {23, 5}}};
  for (const auto& [type, window] : hours)
    if (within(hour, window.first, window.second)) types.push_back(type);
  const int month = now.Month();
  // Season borders do not overlap, so a month gives one season. Winter wraps: month 1 is not at
  // least 12 but is at most 2, so it matches.
  const std::pair<T, std::pair<int, int>> seasons[] = {{T::SEASON_SPRING, {3, 5}}, {T::SEASON_SUMMER, {6, 8}},
                                                        {T::SEASON_AUTUMN, {9, 11}}, {T::SEASON_WINTER, {12, 2}}};
  for (const auto& [type, window] : seasons)
    if (within(month, window.first, window.second)) types.push_back(type);
  // From here on a type is a candidate only if its advice fits the player's state, so the
  // character does not point to presents, missions or stories that are not there.
  if (Tarsk::MngHomeData::NotReceivedPresent()) types.push_back(T::ADVICE_PRESENT);
  if (Tarsk::MngHomeData::IsNewAnnouncement()) types.push_back(T::ADVICE_INFOMATION);
  if (Tarsk::MngHomeData::IsUnreceivedDailyMissionGift()) types.push_back(T::ADVICE_MISSION);
  if (Tarsk::MngHomeData::IsUnreadStory()) {
    types.push_back(T::ADVICE_STORY);
    types.push_back(T::TRIGGER_STORY);
  }
  if (!Tarsk::MngCardData::AllUnitsLevelIsMaxed()) types.push_back(T::ADVICE_LESSON);
  if (Tarsk::MngGachaData::DailyGachaIsPossible()) types.push_back(T::ADVICE_GACHA);
  const std::int32_t stamina = Tarsk::MngStaminaData::Stamina();
  const std::int32_t maxStamina = Tarsk::MngStaminaData::MaxStamina();
  // LIVE_LP is the least stamina for the live advice, with the bound itself included. Both this
  // and the low-stamina advice below can apply at once when LIVE_LP is under half of the maximum.
  if (stamina >= LIVE_LP) types.push_back(T::ADVICE_LIVE);
  // A maximum of 0 gives no share of stamina: no stamina advice.
  if (maxStamina > 0 && static_cast<double>(stamina) * 100.0 / static_cast<double>(maxStamina) < 50.0) {
    // Stays empty until a recovery item is found, so a shop without one gives no advice, and a
    // price of 0 is not mistaken for nothing found. With prices 50 and 30 and 40 gems, the
    // cheapest is 30 and the advice is added.
    std::optional<std::int64_t> cheapest;
    for (const auto& item : Tarsk::MngShopItemData::AvailableShopItemDataList())
      if (item && item->IsStaminaRecovery())
        cheapest = std::min<std::int64_t>(cheapest.value_or(item->Price()), item->Price());
    if (cheapest && Tarsk::MngCurrencyData::TotalGemAmount() >= *cheapest) {
      types.push_back(T::ADVICE_LP);
      types.push_back(T::TRIGGER_SHOP);
    }
  }
  // The opening second counts as open and the closing second as closed. The loop stops at the
  // first open event, so several events do not add ADVICE_EVENT more than once.
  for (const auto& event : Tarsk::MngEventData::FindAvaliableEventDataCollection())
    if (event && event->OpenedAt().UnixTime() <= now.UnixTime() && event->ClosedAt().UnixTime() > now.UnixTime()) {
      types.push_back(T::ADVICE_EVENT);
      break;
    }
  if (Tarsk::MngHomeData::IsActiveFriend()) types.push_back(T::TRIGGER_FRIEND);
  return data;
}

void HomeScene::StopVoiceAnime() {
  // The text is ended and the balloon animation skipped to its end before the voice is stopped, so
  // the exit does not show a half-open balloon.
  if (m_FrontUI && m_FrontUI->Serif()) m_FrontUI->Serif()->End();
  // The balloon stands as its talk animation ends.
  if (m_FrontUI && m_FrontUI->CharaTalkAnimation()) m_FrontUI->CharaTalkAnimation()->Skip();
  // Cleared before the voices are stopped: if stopping them reports the end of the line, the end
  // callback sees false and does not play FrameOut over the final state.
  isAnime = false;
  Tarsk::SoundManager::StopOption option;
  option.fadeOutSec = VoiceFadeTime / 1000;
  Tarsk::SoundManager::StopAllVoice(option);
}

// ---- entry chain steps ----

void HomeScene::CheckLoginNotice(System::Action<bool> onComplete) {
  // The result is true when a login notice production takes over; PostEnterScene then ends its
  // chain.
  Tarsk::ScenePorts::LoginNotice().CheckUpdate(Tarsk::SceneType::HomeScene, Tarsk::SceneType::HomeScene, std::move(onComplete));
}

void HomeScene::CheckPresentBoxDueDate(Action onComplete) {
  // The count is the server's; the present list may be older than it (nothing left to receive).
  if (Tarsk::MngPresentBoxData::UnreceivedPresentCount() < 1) return onComplete.Call();
  Tarsk::DueDateDialog::CheckPresentBox(std::move(onComplete));
}

void HomeScene::CheckEventResultAnnouncement(Action onComplete) {
  // The event and its points may be null, so the condition below tests the event before using it.
  // The dialog is shown for an event in its result period that has reward entries and has not been
  // announced before.
  const auto event = Tarsk::MngEventData::FindAvailableEventData();
  const auto* points = event ? event->EventPointData() : nullptr;
  auto& save = Tarsk::MngSaveData::DialogSaveData();
  auto& announced = save.EventResultAnnounceCheck();
  if (!event || !event->IsInResultSessionAgreetingEnd() || !points || points->RewardStatus().empty() ||
      std::find(announced.begin(), announced.end(), event->EventId()) != announced.end())
    return onComplete.Call();
  // The text parameters and the close handler are set between Create and Open, so they apply to
  // the dialog just created. The chain goes on when it is closed.
  Tarsk::TextDialog::Create(this, "Event_ResultAnnouncement", {});
  Tarsk::TextDialog::SetMessageParameters({event->EventName()});
  Tarsk::TextDialog::SetOnClosedOnce([onComplete](Tarsk::DialogResultCode) { onComplete.Call(); });
  Tarsk::TextDialog::Open();
  // The list is a reference into the save section, so adding the id here is what Save writes. It
  // is recorded on opening, not on closing, so leaving the dialog by another way does not repeat
  // it. If the write fails, the entry in memory still stops a repeat while that section stays
  // loaded.
  announced.push_back(event->EventId());
  if (!save.Save()) Engine::Log::Warning("home: the dialog save section was not written");
}

void HomeScene::SendGetChatData(Action onComplete) {
  // The chats are known already (the chat screen or an earlier entry brought them).
  if (!Chat::MngChatData::ProgressList().empty()) return onComplete.Call();
  // A failed chat home has shown its dialog; the home goes on.
  Chat::MngChatData::SendHome(onComplete, Chat::MngChatData::OnError([onComplete](Tarsk::RESULT_CODE) { onComplete.Call(); }));
}

// The first missing point takes secondsToNextPoint and each further one recoverTime. With stamina
// 7 of 10, 120 seconds to the next point and 300 per point, missing is 10 - 7 - 1 = 2 and the
// result is 120 + 2 * 300 = 720. Full stamina or a maximum of 0 or less gives no value.
std::optional<std::int64_t> HomeScene::SecondsUntilFullStamina(std::int32_t stamina, std::int32_t maxStamina,
                                                                std::int64_t secondsToNextPoint, std::int64_t recoverTime) {
  if (maxStamina <= 0 || stamina >= maxStamina) return std::nullopt;
  // The cap stays 86400 below the largest 64-bit value, which leaves room to add up to that much
  // to the result without overflow.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() - 86400;
  const std::int64_t next = std::clamp<std::int64_t>(secondsToNextPoint, 0, kLimit);
  const std::int64_t each = std::clamp<std::int64_t>(recoverTime, 0, kLimit);
  // Widened to 64 bits before subtracting. Negative stamina counts as 0, and the 1 taken off is
  // the point already covered by next.
  const std::int64_t missing = static_cast<std::int64_t>(maxStamina) - std::max<std::int64_t>(stamina, 0) - 1;
  // Tests by division, because the product itself could overflow. If next + each * missing would
  // pass the cap, the cap is returned.
  if (missing > 0 && each > (kLimit - next) / missing) return kLimit;
  return next + each * std::max<std::int64_t>(missing, 0);
}

std::optional<std::int64_t> HomeScene::SecondsUntilFullStaminaNow() {
  return SecondsUntilFullStamina(Tarsk::MngStaminaData::Stamina(), Tarsk::MngStaminaData::MaxStamina(),
                                 Tarsk::MngStaminaData::TimeToRecoverStamina(), Tarsk::MngStaminaData::RecoverInterval());
}

void HomeScene::SetLocalNotification() {
  // One pause handler while the manager holds one (the application's reset drops it).
  if (Tarsk::LocalNotificationManager::HasLocalNotification()) return;
  // The handler captures nothing and reads the managers when it runs, so it stays valid after the
  // home is gone and uses the stamina at the moment of pausing.
  Tarsk::LocalNotificationManager::SetLocalNotification(System::Action<bool>([](bool pause) {
    const auto seconds = SecondsUntilFullStaminaNow();
    // The notification is scheduled when the application pauses with stamina still recovering and
    // the option on. Resuming, full stamina or a disabled option cancels it, so none is left over
    // from an earlier pause.
    if (pause && seconds && Tarsk::MngSaveData::OptionSaveData().OptionData().IsInfoFullRecovery())
      Tarsk::LocalNotificationManager::Send(*seconds);
    else
      Tarsk::LocalNotificationManager::Cancel();
  }));
}

// ---- requests ----

void HomeScene::PreparePlay(Action onReady) {
  // Taps are blocked while the wipe is prepared, so a second tap cannot request another scene. The
  // lock is released before onReady, which usually starts the scene change.
  auto lock = InputManager::Lock(this);
  WipeSystem::PreparePlay(Action([lock, onReady] {
    InputManager::Unlock(lock);
    onReady.Call();
  }));
}

// The flag chooses between replacing through CleanPushSceneSingle and adding on top through
// PushSceneAdditive. inputData is handed on as it is, so its type must be the one the target scene
// reads.
void HomeScene::ChangeScene(Tarsk::SceneType sceneType, std::any inputData, bool isSinglePushScene) {
  if (isSinglePushScene) CleanPushSceneSingle(sceneType, std::move(inputData));
  else PushSceneAdditive(sceneType, std::move(inputData));
}

// A numeric value goes into the address unchanged. Anything else is logged and encoded byte by
// byte, so it cannot add path or query parts: "a b/1" becomes "a%20b%2F1". An empty value also
// takes the second way and stays empty.
std::string HomeScene::NoticeDetailUrl(const std::string& value) {
  const bool digits = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits) return Tarsk::UrlMstTable::GetDetailUrl(value, false);
  Engine::Log::Warning("home: the notice banner value \"" + value + "\" is not a number; it is percent-encoded");
  std::string encoded;
  // Read as unsigned char so that bytes above 127 stay positive. A negative char would be widened
  // to int and print as eight hex digits, which the buffer would cut off.
  for (unsigned char c : value) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      encoded += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the closing null.
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", c);
      encoded += buffer;
    }
  }
  return Tarsk::UrlMstTable::GetDetailUrl(encoded, false);
}

// Handles banners that lead to another scene; types not listed go on to OnFrontUIBannerRequest. A
// value that is no id is logged and the tap ends there for the types that need one.
void HomeScene::OnFrontUIBannerRequestScene(Tarsk::SceneType sceneType, const Tarsk::MstPtr<Tarsk::HomeBannerMst>& mst) {
  if (!mst) return;
  const auto value = Tarsk::Home::ParseBannerValue(mst->Value());
  Engine::Ref<HomeScene> self(this);
  // Captures by reference, which holds because it is called before this function returns and is
  // not stored.
  const auto warnValue = [&] {
    Engine::Log::Warning("home: banner " + std::to_string(mst->Id()) + " has the value \"" + mst->Value() +
                         "\", which is no id; the tap is ignored");
  };
  switch (mst->Type()) {
    case Tarsk::HOME_BANNER_TYPE::LOTTERY: {
      if (!value) return warnValue();
      // The gacha top reads only its own record: the banner's offer is the one it opens on.
      const GachaSceneData::MyInput input = GachaSceneData::CreateMyInput(*value);
      // The input and scene type are copied into the callback, since the wipe may be ready after
      // this function has returned.
      return PreparePlay(Action([self, sceneType, input] {
        if (self) self->ChangeScene(sceneType, std::any(input), false);
      }));
    }
    case Tarsk::HOME_BANNER_TYPE::EVENT: {
      if (!value) return warnValue();
      const std::uint32_t eventId = *value;
      const auto event = Tarsk::MngEventData::GetEventData(eventId);
      // The event is checked at the tap, because it can have closed since the banner was shown.
      // The player then gets a dialog and stays on the home.
      if (!event || !event->IsAvailable()) return Tarsk::TextDialog::Open(this, "Event_ErrorNotSession", {});
      // The multiplayer event top is entered with its own record, without its selection view;
      // the other event tops take the event id itself (their records belong to the event
      // screens, which build on the home).
      std::any input = sceneType == SceneType::MultiEventTopScene ? std::any(MultiEventTopInput{eventId, false})
                                                                   : std::any(eventId);
      return PreparePlay(Action([self, sceneType, input] {
        if (self) self->ChangeScene(sceneType, input, true);
      }));
    }
    case Tarsk::HOME_BANNER_TYPE::SHOP:
      if (!value) return warnValue();
      // The shop screen builds on the home; it takes the shop id itself as its input.
      return ChangeScene(sceneType, std::any(*value), false);
    case Tarsk::HOME_BANNER_TYPE::GPS: return ChangeScene(sceneType, {}, false);
    default: return OnFrontUIBannerRequest(mst);
  }
}

// Handles banners that open a window over the home. The closed action gives the front UI its
// automatic hiding back once the window is done.
void HomeScene::OnFrontUIBannerRequest(const Tarsk::MstPtr<Tarsk::HomeBannerMst>& mst) {
  if (!mst) return;
  Engine::Ref<HomeScene> self(this);
  const Action closed([self] {
    if (self) self->AutoHidingBackOn();
  });
  switch (mst->Type()) {
    case Tarsk::HOME_BANNER_TYPE::NOTICE:
    case Tarsk::HOME_BANNER_TYPE::CAMPAIGN: return OpenAnnouncementWindow(NoticeDetailUrl(mst->Value()), closed);
    case Tarsk::HOME_BANNER_TYPE::MISSION: {
      const auto missionId = Tarsk::Home::ParseBannerValue(mst->Value());
      if (!missionId)
        Engine::Log::Warning("home: mission banner " + std::to_string(mst->Id()) + " names no mission; the daily tab is used");
      // Both a value that is no id and an id without a row lead to the daily tab, so the banner
      // still opens the mission window.
      const auto missionRow = missionId ? Tarsk::MissionMstTable::Get(*missionId) : nullptr;
      return OpenMissionWindow(missionRow ? MissionSceneUtil::ConvertMissionTabType(missionRow->Type()) : MissionTabType::Daily);
    }
    case Tarsk::HOME_BANNER_TYPE::THEATER: return OpenTheaterWindow(Tarsk::UrlMstTable::GetUrl("Theater_Dialog"));
    case Tarsk::HOME_BANNER_TYPE::EVENT:
      Engine::Log::Message("home: banner " + std::to_string(mst->Id()) + " leads to an event that is not open");
      return;
    case Tarsk::HOME_BANNER_TYPE::CUSTOMIZE_SHOP: return;
    default: return;
  }
}

// Without a window the error is logged and onClosedOnce still runs, so the caller gets its front
// UI back as after a normal close.
void HomeScene::OpenAnnouncementWindow(const std::string& url, Action onClosedOnce) {
  if (!m_AnnouncementWindow) {
    Engine::Log::Error("home: the home template has no announcement window");
    return onClosedOnce.Call();
  }
  // The handler is stored in the window it refers to, so it holds a tested reference. It is set
  // before Open and replaces one left from an earlier opening.
  Engine::Ref<Tarsk::Home::AnnouncementWindow> window = m_AnnouncementWindow;
  m_AnnouncementWindow->OnClosedOnce = [window, onClosedOnce](Tarsk::DialogResultCode) {
    if (window) window->CloseSendAnnouncement(onClosedOnce);
    else onClosedOnce.Call();
  };
  m_AnnouncementWindow->Open(Tarsk::TarskUtils::CombineUrl(ApiBase(), url),
                             Tarsk::TextMstTable::GetText("Announcement_DialogTitle"));
}

void HomeScene::OpenTheaterWindow(const std::string& url) {
  if (!m_AnnouncementWindow) return Engine::Log::Error("home: the home template has no announcement window for the theater");
  // The announcement window is shared, so a handler left from an announcement is removed;
  // otherwise closing the theater would refresh the home record. The address is opened as given,
  // without the API base.
  m_AnnouncementWindow->OnClosedOnce = nullptr;
  m_AnnouncementWindow->Open(url, Tarsk::TextMstTable::GetText("Theater_DialogTitle"));
}

void HomeScene::OpenBeginnerMissionWindow(Action onClosedOnce) {
  BeginnerMissionScene::Open(std::move(onClosedOnce));
}

// Closing goes through CloseMissionWindow, which redraws the marks, as rewards may have been
// received in the window.
void HomeScene::OpenMissionWindow(MissionTabType missionTabType) {
  Engine::Ref<HomeScene> self(this);
  MissionScene::Open(missionTabType, Action([self] {
    if (self) self->CloseMissionWindow();
  }));
}

void HomeScene::CloseMissionWindow() { AutoHidingBackOn(); }

// Run-time state such as m_Chain, m_PromptSettings and m_BackKeyAction is not listed here;
// LoadScene and PostEnterScene build it.
LUMEVA_COMPONENT_DEFINE(HomeScene, "Lumeva.HomeScene", m_FrontUI, m_MenuTween, m_AnnouncementCanvas, m_AnnouncementWindow,
                        m_PresetViewManager, LIVE_LP, VoiceFadeTime, isAnime);

}  // namespace Lumeva
