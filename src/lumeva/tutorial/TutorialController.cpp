/*
 * Runs the first-run tutorial as a state machine whose one agent holds a local and a server
 * progress. A step adds to the local progress, kCheckpoints may move it further and send a server
 * step, and then the transition of the old value is ended before that of the new value begins.
 * Transitions load a screen or play a story, and several pass on a callback that steps again, so
 * control moves as a chain of callbacks. User-data answers come in through UpdateTutorialStep,
 * which sets the point a later Begin steps on from. Install connects the agent to the login reset
 * and to the hooks other code reads.
 */
#include "lumeva/tutorial/TutorialController.h"

#include <optional>

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/tutorial/TutorialSceneInputs.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/data/model/AttributionTrackEventUtils.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/platform/games/Achievement.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"

namespace Tarsk {

namespace {

using L = LOCAL_TUTORIAL_PROGRESS;
using P = TUTORIAL_PROGRESS;
using Action = TutorialController::Action;

// Everything here is replaced together by the static reset below. The agent is optional so that it
// can be dropped then and built again by the next call of Agent().
struct State {
  std::optional<TutorialController::DataAgent> agent;
  bool installed = false;
  int loadRun = 0;  // raised by every load of a step, so only the newest one's end counts
};
State& S() {
  static State state;
  return state;
}
System::StaticReset s_tutorialControllerReset([] { S() = State{}; });

// The enum's order carries meaning here: steps are additions and the done checks are comparisons,
// so a new value must be inserted at its place in the sequence.
int Value(L progress) { return static_cast<int>(progress); }

// The checkpoints: the value reached, what the local progress becomes, the server progress sent.
struct Checkpoint {
  L reached, becomes;
  P sent;
};
// Only a step looks values up here. From FAVORITE_GROUP_SELECT a step of 1 lands on
// FAVORITE_GROUP_SELECT_END, which is replaced by ADV2 at once while 20 is sent. Where both values
// are the same, the row only sends. UpdateTutorialStep can set ADV3_END or ADV4_END directly, and
// no row is applied then.
constexpr Checkpoint kCheckpoints[] = {
    {L::ADV1_END, L::FAVORITE_GROUP_SELECT, P::ADV_1},
    {L::FAVORITE_GROUP_SELECT_END, L::ADV2, P::FAVORITE_GROUP},
    {L::ADV2_END, L::FAVORITE_MEMBER_SELECT, P::ADV_2},
    {L::FAVORITE_MEMBER_SELECT_END, L::TUTORIAL_GACHA_HOME, P::FAVORITE_MEMBER},
    {L::TUTORIAL_GACHA_END, L::TUTORIAL_GACHA_END, P::LIVE},
    {L::ADV3, L::ADV3, P::ADV_3},
    {L::ADV3_END, L::NAME_INPUT, P::PLAYER_NAME},
    {L::NAME_INPUT_END, L::ADV4, P::ADV_4},
    {L::ADV4_END, L::CHAT, P::ADV_4},  // the home chat step is never sent
    {L::CHAT_END, L::CHAT_END, P::CHAT},
};

// ---- the loading indicator of a step's load ----

// While a step loads its screen (or, at the finish, its answer), the loading indicator follows
// its manual model: the bar stands at the step's place in the tutorial (the progress table's
// gauge) and eases there from the step before. When the load has ended, on either of its ends,
// the indicator follows the automatic model again. A newer load takes the indicator over, and
// an older load's end then leaves it be. A story's screen blocks the indicator while it plays;
// its load ends with the load of the screen the story leads to.
Action StepLoad() {
  // The returned action remembers its own number. With loads 1 and 2 started, the end of 1 finds
  // loadRun at 2 and does nothing, and the end of 2 switches the indicator back.
  const int run = ++S().loadRun;
  // Switching would start the indicator over; a load that follows a load keeps it going.
  const auto* indicator = Lumeva::LoadingProgressUI::Instance();
  if (!indicator || indicator->CurrentMode() != Lumeva::LoadingProgressUI::ProgressMode::Manual) Lumeva::LoadingProgressUI::SetMaualMode();
  // Reads the progress now, so it has to be advanced before a transition begins; StepForward keeps
  // that order.
  Lumeva::LoadingProgressUI::SetTutorial(static_cast<int>(TutorialController::LocalTutorialProgress()));
  return Action([run] {
    if (S().loadRun == run) Lumeva::LoadingProgressUI::SetAutoMode();
  });
}

// ---- transitions ----

class EmptyTransition final : public TutorialController::ITransition {
 public:
  void Begin(Action onComplete) override {
    // With the home already on top nothing is loaded, and StepLoad is not even called, so the
    // indicator keeps its mode. The completion does not wait for the load in either case.
    if (SceneController::TopSceneType() != SceneType::HomeScene) SceneController::CleanPushSceneSingle(SceneType::HomeScene, {}, StepLoad());
    onComplete.Call();
  }
  void End(Action onComplete) override { onComplete.Call(); }
};

class AdvTransition : public TutorialController::ITransition {
 public:
  virtual std::string ScenarioId() const = 0;
  void Begin(Action onComplete) override {
    StepLoad();  // ends with the load of the screen after the story
    // The caller's onComplete is not called when the story ends but handed to the next step, so it
    // runs once a later transition completes or a value without one is reached.
    TutorialStory::Get().PlayScene(ScenarioId(), TutorialStoryKind::Tutorial, Action([onComplete] {
      SoundManager::StopAllVoice();
      TutorialController::StepForward(onComplete, 1);
    }));
  }
  void End(Action onComplete) override { onComplete.Call(); }
};

// The scenario is looked up when the story begins, not when the transition is created, so the
// settings have to be loaded by then. Begin loads them before its first step.
#define LUMEVA_ADV_TRANSITION(Name, scenario)                                 \
  class Name final : public AdvTransition {                                   \
   public:                                                                    \
    std::string ScenarioId() const override { return TutorialSettings::scenario(); } \
  };
LUMEVA_ADV_TRANSITION(Adv1Transition, Scenario_Intro)
LUMEVA_ADV_TRANSITION(Adv2Transition, Scenario_GroupSelectEnd)
LUMEVA_ADV_TRANSITION(Adv3Transition, Scenario_LiveEnd)
LUMEVA_ADV_TRANSITION(Adv4Transition, Scenario_NameInputAfter)
#undef LUMEVA_ADV_TRANSITION

Action StepWhenDone(Action onComplete) {
  // Given to a screen as part of its input, so that the screen's own completion moves the
  // tutorial. From FAVORITE_GROUP_SELECT the call reaches ADV2, sends 20 and begins the second
  // story, with onComplete carried along.
  return Action([onComplete] { TutorialController::StepForward(onComplete, 1); });
}

class FavoriteGroupSelectTransition final : public TutorialController::ITransition {
 public:
  void Begin(Action onComplete) override {
    SceneController::CleanPushSceneSingle(SceneType::FavoriteBandSettingScene,
                                          std::any(FavoriteBandSettingInput{StepWhenDone(onComplete)}), StepLoad());
  }
  void End(Action onComplete) override { onComplete.Call(); }
};

class FavoriteMemberSelectTransition final : public TutorialController::ITransition {
 public:
  void Begin(Action onComplete) override {
    // The group is read from the save data as this step begins, so the group choice has to be
    // stored before its screen calls its completion.
    SceneController::CleanPushSceneSingle(
        SceneType::TitleFavoriteMemberSettingScene,
        std::any(FavoriteMemberSettingInput(MngSaveData::UserSaveData().FavoriteGroup(), StepWhenDone(onComplete))), StepLoad());
  }
  void End(Action onComplete) override { onComplete.Call(); }
};

class NameInputTransition final : public TutorialController::ITransition {
 public:
  void Begin(Action onComplete) override {
    // Taken before the fade, so the indicator is already in its manual mode while the screen
    // fades; the load itself starts only when the fade has ended.
    const Action loaded = StepLoad();
    Fade::FadeOut(Fade::FadeColor::White, Action([onComplete, loaded] {
      SceneController::PushSceneAdditive(SceneType::TitleNameInputScene, std::any(NameInputInput{StepWhenDone(onComplete)}), loaded);
    }));
  }
  void End(Action onComplete) override { onComplete.Call(); }
};

class TutorialHomeTransition final : public TutorialController::ITransition {
 public:
  static constexpr std::uint32_t kWipeId = 6;
  void Begin(Action onComplete) override {
    // Input stays locked from before the wipe until the home has been asked for. The lock travels
    // in the callback, which releases it before onComplete, and the load may still be running
    // then. The progress is not stepped here: that is left to the home screen.
    auto lock = InputManager::Lock();
    const Action loaded = StepLoad();
    Lumeva::WipeSystem::PreparePlay(kWipeId, Action([lock, onComplete, loaded] {
      SceneController::CleanPushSceneSingle(SceneType::HomeScene, {}, loaded);
      InputManager::Unlock(lock);
      onComplete.Call();
    }));
  }
  void End(Action onComplete) override { onComplete.Call(); }
};

class FinishTransition final : public TutorialController::ITransition {
 public:
  void Begin(Action onComplete) override {
    auto lock = InputManager::Lock();
    // Both answers have to release the lock and end the load, or the input or the indicator would
    // stay as set here. Only the accepted one calls onComplete; after a refusal the progress is
    // still FINISH, so the transition can be begun again.
    const Action loaded = StepLoad();
    TutorialController::Agent().FinishTutorial(
        Action([lock, onComplete, loaded] {
          InputManager::Unlock(lock);
          loaded.Call();
          Loader::StopRecord();
          onComplete.Call();
        }),
        // The transport has shown the result code (and resets where the code asks for it);
        // the finish goes no further, but the screen is not left locked.
        System::Action<RESULT_CODE>([lock, loaded](RESULT_CODE code) {
          InputManager::Unlock(lock);
          loaded.Call();
          Engine::Log::Warning("tutorial: the finish was not accepted (result " + std::to_string(static_cast<int>(code)) + ")");
        }));
  }
  void End(Action onComplete) override { onComplete.Call(); }
};

// Each transition is kept alive by the callbacks it is waiting on.
void RunTransitions(std::shared_ptr<TutorialController::ITransition> keepEnd,
                    std::shared_ptr<TutorialController::ITransition> keepBegin, Action onComplete) {
  // Prepared first but run second: the old step's End has to report before the new step's Begin is
  // called. Either pointer may be null, and with both null onComplete is called at once.
  auto startBegin = [keepBegin, onComplete] {
    if (keepBegin) keepBegin->Begin(Action([keepBegin, onComplete] { onComplete.Call(); }));
    else onComplete.Call();
  };
  if (keepEnd) keepEnd->End(Action([keepEnd, startBegin] { startBegin(); }));
  else startBegin();
}

}  // namespace

// ---- agent ----

TutorialController::DataAgent::DataAgent() {
  // The handler looks the agent up by Agent() at each call instead of capturing this, so it holds
  // no pointer to an agent that a reset has dropped.
  Protocol::OnUpdateToturialStepNotify() += [](std::uint32_t step) { TutorialController::Agent().UpdateTutorialStep(step); };
}

TutorialController::DataAgent& TutorialController::Agent() {
  auto& s = S();
  // Built in place inside the state, so the returned reference holds until the state is reset.
  if (!s.agent) s.agent.emplace();
  return *s.agent;
}

LOCAL_TUTORIAL_PROGRESS TutorialController::DataAgent::StepForwardTutorialLocalProgress(int steps) {
  // DONE is final: no step leads out of it and nothing is sent.
  if (m_LocalTutorialProgress == L::DONE) return L::DONE;
  // The sum is not clamped, so the caller picks a step that lands on a real value. Only the
  // landing value is compared with the table; a checkpoint jumped over by a larger step is not
  // sent.
  m_LocalTutorialProgress = static_cast<L>(Value(m_LocalTutorialProgress) + steps);
  for (const auto& checkpoint : kCheckpoints) {
    if (checkpoint.reached != m_LocalTutorialProgress) continue;
    m_LocalTutorialProgress = checkpoint.becomes;
    m_TutorialProgress = checkpoint.sent;
    // Not awaited: the local progress has moved on, and a lost checkpoint only means that a
    // later login resumes from the one before. An error answer has the transport's handling.
    Protocol::send_tutorial_step(static_cast<std::int32_t>(checkpoint.sent), Action());
    // One row at most applies to a step; the value a row jumps to is not looked up again.
    break;
  }
  return m_LocalTutorialProgress;
}

void TutorialController::DataAgent::ApplyFinished() {
  // Follows the same switch as the server's answers: while it is off, an accepted finish leaves
  // both progress values and the device flag as they were.
  if (!IsUpdateTutorialStep) return;
  m_TutorialProgress = P::END;
  m_LocalTutorialProgress = L::DONE;
  // Has to come after the assignment, because the flag is worked out from the local progress.
  SaveTutorialData();
}

void TutorialController::DataAgent::FinishTutorial(Action onComplete, System::Action<RESULT_CODE> onError) {
  // Nothing changes locally until the answer is in, which is what lets a refused finish be sent
  // again from FINISH.
  Protocol::send_tutorial_step(static_cast<std::int32_t>(P::END), Action([onComplete] {
                                 TutorialController::Agent().ApplyFinished();
                                 onComplete.Call();
                               }),
                               std::move(onError));
}

void TutorialController::DataAgent::SendSubTutorialSkip(Action onComplete, System::Action<RESULT_CODE> onError) {
  // A finished tutorial has nothing to skip, so the caller goes on at once without a request.
  if (Value(m_LocalTutorialProgress) >= Value(L::DONE)) return onComplete.Call();
  Protocol::send_tutorial_step(static_cast<std::int32_t>(P::CHAT), Action([onComplete] {
                                 auto& agent = TutorialController::Agent();
                                 if (agent.IsUpdateTutorialStep) {
                                   agent.m_TutorialProgress = P::CHAT;
                                   // The same place that a user answer of 110 gives, so a skipped
                                   // chat and a later login agree. With updates switched off both
                                   // values stay, but onComplete still runs.
                                   agent.m_LocalTutorialProgress = L::ADV4_END;
                                 }
                                 onComplete.Call();
                               }),
                               std::move(onError));
}

void TutorialController::DataAgent::UpdateTutorialStep(std::uint32_t tutorialStep) {
  // Switched off while the client is ahead of the server; an answer of 40 during the gacha would
  // otherwise take the progress back to the member choice.
  if (!IsUpdateTutorialStep) return;
  // The local values lie before the step to be run, because Begin steps by 1 after a login. A
  // reported 20 gives ADV1, whose next step reaches ADV1_END and so the group choice; 60 gives
  // TUTORIAL_GACHA_END, and then LIVE_HOME.
  switch (tutorialStep) {
    case 0: m_LocalTutorialProgress = L::NONE; break;
    // All three go back to the first story's value, so the group choice and the second story are
    // run again even if 20 or 30 had been reached.
    case 10: case 20: case 30: m_TutorialProgress = P::ADV_1, m_LocalTutorialProgress = L::ADV1; break;
    case 40: case 50:
      m_TutorialProgress = static_cast<P>(tutorialStep), m_LocalTutorialProgress = L::FAVORITE_MEMBER_SELECT;
      break;
    case 60: m_TutorialProgress = P::LIVE, m_LocalTutorialProgress = L::TUTORIAL_GACHA_END; break;
    case 70: m_TutorialProgress = P::ADV_3, m_LocalTutorialProgress = L::LIVE_END; break;
    case 80: m_TutorialProgress = P::PLAYER_NAME, m_LocalTutorialProgress = L::ADV3_END; break;
    case 90: m_TutorialProgress = P::ADV_4, m_LocalTutorialProgress = L::ADV4_END; break;
    case 110: m_TutorialProgress = P::CHAT, m_LocalTutorialProgress = L::ADV4_END; break;
    case 120: m_TutorialProgress = P::HOME, m_LocalTutorialProgress = L::HOME_INFO; break;
    case 130:
      m_TutorialProgress = P::END, m_LocalTutorialProgress = L::DONE;
      SaveTutorialData();
      break;
    default: break;  // 100 and unknown values change nothing
  }
}

void TutorialController::DataAgent::SaveTutorialData() {
  const bool done = Value(m_LocalTutorialProgress) >= Value(L::DONE);
  auto& save = MngSaveData::UserSaveData();
  // Guards the achievement and the tracking event as well as the write: a second 130 finds the
  // flag already set and ends here.
  if (done == save.IsTutorialEnd()) return;
  save.IsTutorialEnd(done);
  // A failed write is only logged; the flag in memory stays set and the achievement and the event
  // still follow.
  if (!save.Save()) Engine::Log::Warning("tutorial: the user save section was not written");
  Achievement::CheckAchievementTutorial(true, Action([] {}));
  AttributionTrackEventUtils::Tracking(TRACKING_TYPE::END_OF_TUTORIAL, "");
}

void TutorialController::DataAgent::SendFinishTutorialDebug(Action onComplete) {
  Protocol::send_tutorial_step(static_cast<std::int32_t>(P::END), Action([onComplete] {
    TutorialController::Agent().ApplyFinished();
    onComplete.Call();
  }));
}

void TutorialController::DataAgent::SendTutorialSkipDebug(TUTORIAL_PROGRESS progress, Action onComplete) {
  Protocol::send_tutorial_step(static_cast<std::int32_t>(progress), Action([progress, onComplete] {
    // Goes through the same mapping as a login answer, so the client lands where a real resume
    // would.
    TutorialController::Agent().UpdateTutorialStep(static_cast<std::uint32_t>(progress));
    onComplete.Call();
  }));
}

// ---- facade ----

TUTORIAL_PROGRESS TutorialController::TutorialProgress() { return Agent().m_TutorialProgress; }
LOCAL_TUTORIAL_PROGRESS TutorialController::LocalTutorialProgress() { return Agent().m_LocalTutorialProgress; }
bool TutorialController::IsTutorialDoing() {
  const int v = Value(LocalTutorialProgress());
  // NONE and DONE both lie outside. FINISH lies inside, although IsMainTutorialDone is already
  // true there, so at that one value both hold.
  return v >= 1 && v <= Value(L::FINISH);
}
bool TutorialController::IsMainTutorialDone() { return Value(LocalTutorialProgress()) >= Value(L::FINISH); }
bool TutorialController::IsTutorialDone() { return Value(LocalTutorialProgress()) >= Value(L::DONE); }
// Because of the range check this is false for NONE and DONE even when the progress equals them.
bool TutorialController::IsDoing(LOCAL_TUTORIAL_PROGRESS progress) { return IsTutorialDoing() && LocalTutorialProgress() == progress; }
void TutorialController::IsUpdateTutorialStep(bool value) { Agent().IsUpdateTutorialStep = value; }

void TutorialController::Init() {
  auto& agent = Agent();
  agent.m_TutorialProgress = P::NONE;
  agent.m_LocalTutorialProgress = L::NONE;
  // Switched on again here, since a run left with it off would ignore the next login's progress.
  agent.IsUpdateTutorialStep = true;
}

// A run resumed from the server's home checkpoint (120) reaches the end of the home information,
// which no transition follows: the home is brought, and its step goes on with the closing guide
// and the finish, so the faded-out title is not left standing.
void TutorialController::ResumeAtTheHomeInformation() {
  if (!IsDoing(L::HOME_INFO_END)) return;
  if (SceneController::TopSceneType() != SceneType::HomeScene) SceneController::CleanPushSceneSingle(SceneType::HomeScene, {}, StepLoad());
}

bool TutorialController::Begin(Action onBeginningFadeComplete) {
  // Already true at FINISH, not only at DONE. The callback is not called on this path, so the
  // caller has to act on the returned false.
  if (IsMainTutorialDone()) {
    TutorialSettings::Load(Action());
    return false;
  }
  // Each stage starts from the completion of the one before, and true is returned long before the
  // last. The settings come ahead of the step because the stories take their scenario from them.
  // The step turns NONE into ADV1 on a first run and leads on from the resume point otherwise.
  Fade::FadeOut(Fade::FadeColor::Black, Action([onBeginningFadeComplete] {
    onBeginningFadeComplete.Call();
    Lumeva::MainUIScene::Create(Action([] {
      Lumeva::CommonBgMovieScene::Create(Action([] {
        MainHeader::PlayExit(false, Action([] {
          TutorialSettings::Load(Action([] { StepForward(Action([] { ResumeAtTheHomeInformation(); }), 1); }));
        }));
      }));
    }));
  }));
  return true;
}

void TutorialController::StepForward(Action onComplete, int step) {
  if (IsTutorialDone()) return onComplete.Call();
  // Read before the step, since the agent keeps no former value. From ADV1 the pair is ADV1 and
  // FAVORITE_GROUP_SELECT; the ADV1_END between them gets no transition. The object ended is newly
  // made, not the one that was begun, so a transition cannot keep data between Begin and End.
  const L before = LocalTutorialProgress();
  const L after = Agent().StepForwardTutorialLocalProgress(step);
  RunTransitions(CreateTransition(before), CreateTransition(after), std::move(onComplete));
}

void TutorialController::StepForwardNotTransition(Action onComplete, int step) {
  // Checkpoints are sent as in StepForward; only the screens are left alone, for a caller that is
  // already showing the right one.
  if (Value(LocalTutorialProgress()) <= Value(L::FINISH)) Agent().StepForwardTutorialLocalProgress(step);
  onComplete.Call();
}

void TutorialController::StepTransition(Action onComplete) {
  // Begins the current value's transition again without moving the progress or ending anything.
  RunTransitions(nullptr, CreateTransition(LocalTutorialProgress()), std::move(onComplete));
}

void TutorialController::SendTutorialProgress(TUTORIAL_PROGRESS progress, Action onComplete) {
  if (IsTutorialDone()) return onComplete.Call();
  // Only sends: neither progress value changes here, nor when the answer comes.
  Protocol::send_tutorial_step(static_cast<std::int32_t>(progress), std::move(onComplete));
}

void TutorialController::SendSkipSubTutoria(Action onComplete) { Agent().SendSubTutorialSkip(std::move(onComplete)); }

void TutorialController::PlayAdv(Fenlow::FenlowBehaviour* owner, const std::string& scenarioId, bool isStepForward,
                                 Action onComplete) {
  // Tied to the owner's life: a screen that goes away meanwhile does not leave input locked.
  auto lock = owner ? InputManager::Lock(owner) : InputManager::Lock();
  Engine::Ref<Fenlow::FenlowBehaviour> ownerRef(owner);
  TutorialStory::Get().PlayAdditive(scenarioId, Action([lock, ownerRef, isStepForward, onComplete] {
    SoundManager::StopAllVoice();
    // When the scenario also steps, this is the step's completion, so the story is released only
    // after the next transition has reported. The lock is held for another half second after the
    // release.
    const Action then([lock, ownerRef, onComplete] {
      TutorialStory::Get().ReleaseAdditive();
      const Action finish([lock, onComplete] {
        InputManager::Unlock(lock);
        onComplete.Call();
      });
      // The owner may have gone while the scenario played, so the reference is tested again and
      // the wait falls back to the shared manager.
      if (ownerRef) ownerRef->CallWaitForSeconds(0.5f, finish);
      else Fenlow::CoroutineManager::CallWaitForSeconds(0.5f, finish);
    });
    if (isStepForward) StepForward(then, 1);
    else then.Call();
  }));
}

std::unique_ptr<TutorialController::ITransition> TutorialController::CreateTransition(LOCAL_TUTORIAL_PROGRESS progress) {
  switch (progress) {
    case L::ADV1: return std::make_unique<Adv1Transition>();
    case L::FAVORITE_GROUP_SELECT: return std::make_unique<FavoriteGroupSelectTransition>();
    case L::ADV2: return std::make_unique<Adv2Transition>();
    case L::FAVORITE_MEMBER_SELECT: return std::make_unique<FavoriteMemberSelectTransition>();
    case L::TUTORIAL_GACHA_HOME:
    case L::CHAT: return std::make_unique<TutorialHomeTransition>();
    case L::LIVE_HOME: return std::make_unique<EmptyTransition>();
    case L::ADV3: return std::make_unique<Adv3Transition>();
    case L::NAME_INPUT: return std::make_unique<NameInputTransition>();
    case L::ADV4: return std::make_unique<Adv4Transition>();
    case L::FINISH: return std::make_unique<FinishTransition>();
    // Null means there is nothing to run here: the value belongs to an ordinary screen, or is one
    // that a step passes through. RunTransitions accepts it.
    default: return nullptr;
  }
}

void TutorialController::Install() {
  // Builds the agent now, so its handler is in place before the first user answer arrives.
  Agent();
  // Adding a handler twice would run the reset twice per login; the flag keeps a repeated Install
  // from doing so.
  if (!S().installed) MngLoginData::OnInitialized() += [] { TutorialController::Init(); };
  S().installed = true;
  TutorialState::SetIsTutorialDoing([] { return TutorialController::IsTutorialDoing(); });
  // A tutorial left after its gacha without the user made on the server makes it again.
  MngLoginData::SetTutorialReLoginCheck([] {
    // LIVE is what reaching TUTORIAL_GACHA_END sends, so 60 and above ask for the user to be made
    // while 40 or 50 do not.
    return !IsTutorialDone() && !MngUserData::IsUserInitialized() &&
           static_cast<int>(TutorialProgress()) >= static_cast<int>(P::LIVE);
  });
}

}  // namespace Tarsk
