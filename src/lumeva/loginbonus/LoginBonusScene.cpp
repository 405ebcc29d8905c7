/*
 * Turns the list of granted bonuses into one task chain, plays it and hands over to the next
 * scene. ReloadScene has the task creator build the boards and queue their productions while the
 * scene object is inactive; EnterScene begins the chain after the fade-in. The chain's completion
 * leads to OnSceneEnd, which reports through OnLoginBonusSceneEnd, a callback the launcher sets
 * before it starts the scene. The launcher then unloads the scene and pushes the next one.
 * Callbacks hold a Ref to their component and test it, since the component may be gone when they
 * run.
 */
#include "lumeva/loginbonus/LoginBonusScene.h"

#include <utility>

#include "engine/Log.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/loginbonus/LoginBonusRows.h"
#include "lumeva/shop/ShopBilling.h"
#include "tarsk/data/model/AttributionTrackEventUtils.h"
#include "tarsk/enums/LOGIN_BONUS_TYPE.h"
#include "tarsk/enums/TRACKING_TYPE.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

// ---- task creator ----

bool LoginBonusTaskCreator::IsSpecial(const Tarsk::LoginBonusMst& row) { return row.Type() == Tarsk::LOGIN_BONUS_TYPE::CALENDAR; }

// A bonus that cannot be shown (no row, no board) is left out with a warning: the rewards are
// granted already, and an error would bring up the error dialog and reset the game instead of
// going on with the next bonus.
void LoginBonusTaskCreator::Create(const std::vector<Tarsk::ProtocolData::LoginBonus>& datas, SkipableTask* loginBonusTask,
                                   System::Action<> onCreateEnd) {
  if (!loginBonusTask) return onCreateEnd.Call();
  Engine::Ref<LoginBonusTaskCreator> self(this);
  // Two chains are at work: these steps run now and build, while loginBonusTask collects the
  // productions and plays them later. A step starts only when the one before has called next, so
  // productions are queued in list order even when boards take time to load.
  Fenlow::StepTask steps;
  bool firstSpecial = true;
  for (const auto& data : datas) {
    const auto row = Tarsk::LoginBonusMstTable::Get(data.master_login_bonus_id);
    if (row && IsSpecial(*row)) {
      // Decided by list order while the steps are collected: for a normal bonus and two calendars,
      // the first calendar gets true and the second false.
      const bool first = std::exchange(firstSpecial, false);
      // Row and data are captured by copy, because a step that waits for an earlier board can run
      // after Create has returned and its list is gone.
      steps.Push(Fenlow::TaskSequence::Task([self, row, data, first, loginBonusTask](System::Action<> next) {
        if (self) self->AddSpecialProduction(row, data, first, *loginBonusTask);
        next.Call();
      }));
      continue;
    }
    steps.Push(Fenlow::TaskSequence::Task([self, row, data, loginBonusTask](System::Action<> next) {
      if (!self) return next.Call();
      if (!row) Engine::Log::Warning("login bonus: bonus " + std::to_string(data.master_login_bonus_id) + " has no row; it is not shown");
      LoginBonusController::CreateBoard(self->m_boardRootTransform.Get(), row,
                                        System::Action<LoginBonusController*>([self, data, loginBonusTask, next](LoginBonusController* board) {
                                          // Without a board the step must still call next, or the
                                          // later bonuses would not be built and onCreateEnd would
                                          // not run.
                                          if (!self || !board) return next.Call();
                                          self->m_Boards.emplace_back(board);
                                          board->Setup(data, *loginBonusTask, self->m_tapButton.Get(), next);
                                          // Boards share one root, so each is left hidden until
                                          // its own production shows it; with two boards, the
                                          // second stays inactive until the first one's tap.
                                          board->sceneObject()->SetActive(false);
                                        }));
    }));
  }
  steps.Process(std::move(onCreateEnd));
}

// The row must not be null; Create tests it before choosing this path.
void LoginBonusTaskCreator::AddSpecialProduction(const Tarsk::MstPtr<Tarsk::LoginBonusMst>& row, const Tarsk::ProtocolData::LoginBonus& data,
                                                 bool first, SkipableTask& loginBonusTask) {
  LoginBonusBoardManager* manager = m_boardManager.Get();
  if (!manager || LoginBonusBoardManager::BoardPath(*row).empty()) {
    Engine::Log::Warning("login bonus: bonus " + std::to_string(row->Id()) + " has no special board; it is not shown");
    return;
  }
  // The number of counted days stands for today: day counts 1, 2 and 3 give 3, and the third cell
  // plays its "Today".
  const auto dayCount = static_cast<std::int32_t>(data.day_counts.size());
  using Create = LoginBonusSpecialBoardCreateTask;
  loginBonusTask.AddTask(std::make_shared<LoginBonusChangeActiveTask>(manager->sceneObject(), true));
  loginBonusTask.AddTask(std::make_shared<Create>(row, dayCount, manager, first ? Create::Type::FIRST : Create::Type::THIRD, false, 0));
  // Takes the manager and not a board, because the board does not exist until the creation task
  // before it has run.
  loginBonusTask.AddTask(std::make_shared<LoginBonusSpecialIconAnimationTask>(manager, "Today", true));
  // A voice id of 0, or one without a row, adds no task, so the production goes from today's cell
  // straight to the tap.
  if (row->MasterVoiceId() != 0)
    if (auto voice = LoginBonusRows::Voice(row->MasterVoiceId())) loginBonusTask.AddTask(std::make_shared<LoginBonusPlayVoiceTask>(std::move(voice)));
  loginBonusTask.AddTask(std::make_shared<LoginBonusWaitTapTask>(m_tapButton.Get()));
  // Hides the manager again so that it does not stay over a following normal board; a later
  // calendar starts by showing it anew.
  loginBonusTask.AddTask(std::make_shared<LoginBonusChangeActiveTask>(manager->sceneObject(), false));
}

// ---- login-bonus scene ----

std::any LoginBonusScene::CreateInputData(std::vector<Tarsk::ProtocolData::LoginBonus> loginBonusList) {
  return MyInput{std::move(loginBonusList)};
}

void LoginBonusScene::SetMainHeader() {
  Tarsk::MainHeader::Setup(false, "", false, false, "", false, false, Tarsk::SceneType::SizeOf, {});
  Tarsk::MainFooter::SetHide();
}

void LoginBonusScene::ReloadScene(bool, Action onComplete) {
  sceneObject()->SetActive(false);
  const MyInput* input = GetSceneData();
  // The input is null when the stored data is not a MyInput; the scene then reports its end
  // without playing anything.
  if (!input || !m_taskCreator) {
    OnLoginBonusSceneEnd.Call();
    return onComplete.Call();
  }
  // The creator calls onComplete once the boards are built, so the scene is not entered half
  // filled.
  m_taskCreator->Create(input->LoginBonusList, m_LoginBonusTask.get(), std::move(onComplete));
}

void LoginBonusScene::EnterScene(bool, Action onComplete) {
  sceneObject()->SetActive(true);
  Engine::Ref<LoginBonusScene> self(this);
  Tarsk::Fade::FadeIn(Action([self, onComplete] {
    if (self) {
      Tarsk::SoundManager::PlayOption option;
      option.isLoop = true;
      option.isCrossFade = false;
      Tarsk::SoundManager::PlaySceneBgm(LoginBonusSoundKey::Bgm_Main, option);
      // Set before Begin, so that a chain left empty because no bonus could be shown still reaches
      // OnSceneEnd.
      self->m_LoginBonusTask->SetOnComplete(Action([self] {
        if (self) self->OnSceneEnd();
      }));
      self->m_LoginBonusTask->Begin();
      // Tested again in case Begin has ended the scene before returning.
      if (self && self->m_skipButton)
        self->m_skipButton->SetOnClick(Action([self] {
          if (self) self->m_LoginBonusTask->Skip(false);
        }));
    }
    onComplete.Call();
  }));
}

void LoginBonusScene::PostEnterScene(bool, Action onComplete) {
  SetMainHeader();
  if (WipeSystem::IsReady()) WipeSystem::Play(std::move(onComplete));
  else onComplete.Call();
}

void LoginBonusScene::OnSceneEnd() {
  // The end runs once; a second call would start another balance refresh and fade.
  if (m_Ended) return;
  m_Ended = true;
  if (m_skipButton) m_skipButton->SetOnClick(nullptr);
  Engine::Ref<LoginBonusScene> self(this);
  // Both tasks run side by side and the end is reported after the slower one: a fade of 0.3 s and
  // an answer after 1.2 s end the scene at 1.2 s.
  Fenlow::ParallelTask tasks;
  // The balance refresh counts as done on failure too.
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { ShopBilling::SendGetMyCredit(done, done); }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, done); }));
  tasks.Process(Action([self] {
    if (self) self->OnLoginBonusSceneEnd.Call();
  }));
}

void LoginBonusScene::OnSkeletonEvent(const std::string& name, const std::string& value) {
  if (name == "OnPlaySound" && !value.empty()) Tarsk::SoundManager::PlaySe(value);
}

void LoginBonusScene::DoOnDestroy() {
  if (m_LoginBonusTask) m_LoginBonusTask->Dispose();
}

// ---- launcher ----

std::any LoginBonusLauncherScene::CreateInputData(std::vector<Tarsk::ProtocolData::LoginBonus> loginBonusList,
                                                  Tarsk::SceneType inputSceneType, Tarsk::SceneType nextSceneType, std::any inputData) {
  return MyInput{inputSceneType, nextSceneType, std::move(loginBonusList), std::move(inputData)};
}

// Called on rollback, at the handover and on destruction, so it may run with nothing loaded. The
// member is cleared before Destroy, which makes a repeated call return at the first test.
void LoginBonusLauncherScene::UnloadLoginBonusScene() {
  if (!m_LoginBonusScene) return;
  LoginBonusScene* scene = m_LoginBonusScene.Get();
  m_LoginBonusScene = nullptr;
  Engine::Object::Destroy(scene->sceneObject());
  Tarsk::SceneController::UnloadScene(Tarsk::SceneType::LoginBonusScene);
}

// Also the way in on the first visit, through PostEnterScene. It completes the transition first
// instead of holding it until the micro scene has loaded, then drops any earlier login-bonus scene
// and clears m_Handing so that this round can hand over again.
void LoginBonusLauncherScene::RollbackScene(Action onComplete) {
  onComplete.Call();
  UnloadLoginBonusScene();
  m_Handing = false;
  const auto* input = std::any_cast<MyInput>(&InputData());
  // Missing input or an empty list goes to the home scene, without consulting NextSceneType.
  if (!input || input->LoginBonusList.empty()) return CleanPushSceneSingle(Tarsk::SceneType::HomeScene);
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<LoginBonusLauncherScene> self(this);
  Tarsk::SceneController::LoadMicroScene<LoginBonusScene>(
      Tarsk::SceneType::LoginBonusScene, System::Action<LoginBonusScene*>([self, lock](LoginBonusScene* scene) {
        // Unlocks before testing self, so input comes back even when the launcher was destroyed
        // during the load.
        Tarsk::InputManager::Unlock(lock);
        if (!self) return;
        // Read again from the launcher, because the pointer taken before the load may no longer be
        // valid.
        const auto* input = std::any_cast<MyInput>(&self->InputData());
        if (!scene || !input) {
          // No screen to show the bonuses on: they are granted already, so go on.
          Engine::Log::Error("login bonus: the login-bonus scene could not be loaded");
          return self->OnLoginBonusSceneEnd(input ? input->NextSceneType : Tarsk::SceneType::HomeScene,
                                            input ? input->InputData : std::any());
        }
        self->m_LoginBonusScene = scene;
        scene->SetSceneDataForward(self->Depth() + 1, input->InputSceneType, LoginBonusScene::CreateInputData(input->LoginBonusList));
        const Tarsk::SceneType next = input->NextSceneType;
        const std::any nextInput = input->InputData;
        // A push requested by the login-bonus scene is redirected: its own target and input are
        // ignored, and the launcher's next scene is used.
        scene->RequestCleanPushSceneSingle = TypeRequest([self, next, nextInput](Tarsk::SceneType, std::any) {
          if (self) self->OnLoginBonusSceneEnd(next, nextInput);
        });
        scene->OnLoginBonusSceneEnd = Action([self, next, nextInput] {
          if (self) self->OnLoginBonusSceneEnd(next, nextInput);
        });
        Engine::Ref<LoginBonusScene> held(scene);
        // The launcher drives the micro scene's steps itself, each started by the callback of the
        // one before: Setup, EnterScene, PostEnterScene.
        scene->Setup(true, Action([held] {
          if (!held) return;
          held->EnterScene(true, Action([held] {
            if (held) held->PostEnterScene(true, Action());
          }));
        }));
      }));
}

// The input is taken by value because unloading destroys the scene whose callbacks hold the
// captured copy.
void LoginBonusLauncherScene::OnLoginBonusSceneEnd(Tarsk::SceneType nextSceneType, std::any nextSceneInputData) {
  // Two callbacks lead here, the scene's end and its push request; the first wins, so tracking and
  // the push happen once per round.
  if (m_Handing) return;
  m_Handing = true;
  UnloadLoginBonusScene();
  Tarsk::AttributionTrackEventUtils::Tracking(Tarsk::TRACKING_TYPE::DAILY_LOGIN_BONUS, "");
  CleanPushSceneSingle(nextSceneType, std::move(nextSceneInputData));
}

LUMEVA_COMPONENT_DEFINE(LoginBonusTaskCreator, "Lumeva.LoginBonusTaskCreator", m_tapButton, m_boardRootTransform, m_boardManager);
LUMEVA_COMPONENT_DEFINE(LoginBonusScene, "Lumeva.LoginBonusScene", m_taskCreator, m_skipButton);
LUMEVA_COMPONENT_DEFINE(LoginBonusLauncherScene, "Lumeva.LoginBonusLauncherScene");

}  // namespace Lumeva
