/*
 * Brings the core services up once, then watches the log for errors and turns them into a dialog
 * and an application reset. Startup collects callers in a waiting list, loads the core scene,
 * waits for the services and lets OnLoaded answer the list. The scene's root subscribes
 * OnCatchError to the log in Awake and joins the update routines in Start. From then on OnUpdate
 * either drives the protocol or, when entries were caught, stops the work in progress and opens
 * the dialog. The set-up state is shared through S(), the caught entries through Q() and its lock.
 */
#include "lumeva/boot/CoreSystemScene.h"

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "fenlow/debug/DebugUtils.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "system/Statics.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/platform/attribution/AttributionManager.h"
#include "tarsk/platform/permission/RequestPermission.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/sound/SoundDatabase.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace Lumeva {

namespace {

// Set-up state shared by the static methods. The first Startup sets ms_isBooting and it stays set
// after completion, so only ms_isInit tells that the set-up is done.
struct CoreState {
  Engine::Ref<CoreSystemScene> ms_instance;
  bool ms_isInit = false;
  bool ms_isBooting = false;
  std::vector<System::Action<>> ms_loaded;
  System::Action<> ms_onErrorDialog;
};
CoreState& S() {
  static CoreState s;
  return s;
}

// The caught log entries: written from any thread, drained by the frame tick.
struct ErrorQueue {
  std::mutex lock;
  std::deque<CoreSystemScene::ErrorHDL> entries;
};
// Built on first use; C++ guarantees a single construction even when several threads log their
// first error together.
ErrorQueue& Q() {
  static ErrorQueue q;
  return q;
}

// The log watch is subscribed by identity, so one handler object serves every subscription.
const Fenlow::DebugUtils::LogHandler& Watch() {
  static const Fenlow::DebugUtils::LogHandler handler(&CoreSystemScene::OnCatchError);
  return handler;
}

// Puts both statics back to their starting state, which also drops waiting callbacks and the
// dialog hook. The queue is emptied under its lock because other threads may be logging meanwhile.
const System::StaticReset s_coreSystemSceneReset([] {
  S() = CoreState{};
  std::lock_guard<std::mutex> guard(Q().lock);
  Q().entries.clear();
});

bool ServicesReady() {
  return Tarsk::SoundManager::IsInitialize() && Tarsk::MovieManager::IsInitialize() && Tarsk::Loader::IsInit();
}

}  // namespace

void CoreSystemScene::Register() {
  // Links the component registrations the system dialog's template uses.
  [[maybe_unused]] volatile auto keepLayout = &Engine::HorizontalLayoutGroup::setSpacing;
  [[maybe_unused]] volatile auto keepMask = &Engine::RectMask2D::canvasRect;
  const std::string& name = Tarsk::SceneName::GetSceneName(Tarsk::SceneType::CoreSystemScene);
  Engine::SceneManager::RegisterScene(name, [name](Engine::Scene) {
    Engine::SceneObject* root = Engine::SceneObject::CreateUI(name);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->setSortingOrder(kSortingOrder);
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1320, 1080});
    scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    root->AddComponent<Engine::GraphicRaycaster>();
    try {
      // The dialog is made before CoreSystemScene is added below, since that component's Awake
      // looks for it among the children. If the template throws, the scene goes on without a
      // dialog.
      Engine::SceneObject* dialog = Engine::SceneTemplate::Load(kSystemDialogTemplate)->Instantiate(root->transform());
      dialog->SetActive(false);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("CoreSystemScene: ") + e.what());
    }
    root->AddComponent<CoreSystemScene>();
    // Starts the analytics service with the application (push tokens, the installation id).
    root->AddComponent<Tarsk::AnalyticsManager>();
  });
}

namespace {
// The scene stack loads one scene at a time and answers a load asked meanwhile at once,
// without it: the start scene is still loading when it asks for the core system scene. Asked
// again once the stack is free, until the root object is there (a load that fails is logged
// by the stack and the set-up goes on without it).
void LoadCoreScene(System::Action<> next) {
  Tarsk::SceneController::LoadAdditive(Tarsk::SceneType::CoreSystemScene, System::Action<Tarsk::SceneBase*>([next](Tarsk::SceneBase*) {
                                         // Done when the root exists, or when the stack is idle
                                         // and a further attempt would not differ from a failed
                                         // load. Otherwise the request met another load: wait for
                                         // that to end, then ask again.
                                         if (CoreSystemScene::Instance() != nullptr || !Tarsk::SceneController::IsLoading()) {
                                           next.Call();
                                           return;
                                         }
                                         Fenlow::CoroutineManager::CallWaitForCondition(
                                             Fenlow::CoroutineManager::Condition([] { return !Tarsk::SceneController::IsLoading(); }),
                                             System::Action<>([next] { LoadCoreScene(next); }));
                                       }));
}
}  // namespace

void CoreSystemScene::Startup(System::Action<> onLoaded) {
  auto& s = S();
  // Queued before the state is looked at, so all three cases share one list: already set up
  // answers at once, still booting waits for the running chain, and the first call starts it.
  s.ms_loaded.push_back(std::move(onLoaded));
  if (s.ms_isInit) {
    OnLoaded();
    return;
  }
  if (s.ms_isBooting) return;
  s.ms_isBooting = true;
  // The managers come before the steps: LoadCoreScene and the wait for the services both use
  // CoroutineManager, and the root's Start registers with RoutineManager.
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::InputManager::Construct();
  Tarsk::BackKeyManager::Construct();
  Tarsk::Loader::Construct(Parvelin::ParvelinLog::LogLevel::Simple);
  OrrinLib::ActivityListener::Init();
  Tarsk::AppSettings::SetDefaultFps();
  Tarsk::TarskUtils::SetFixScreen(Tarsk::MngSaveData::OptionSaveData().OptionData().IsFixScreen());
  Tarsk::ButtonSeSettings::Load();
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([](System::Action<> next) { LoadCoreScene(next); }));
  steps.Push(Fenlow::TaskSequence::Task([](System::Action<> next) {
    if (ServicesReady()) {
      next.Call();
      return;
    }
    Fenlow::CoroutineManager::CallWaitForCondition(Fenlow::CoroutineManager::Condition(&ServicesReady), next);
  }));
  steps.Process(System::Action<>([] {
    // Set before the callbacks run, so one that calls Startup again is answered at once and not
    // left in the list.
    S().ms_isInit = true;
    OnLoaded();
  }));
}

bool CoreSystemScene::IsBooting() { return S().ms_isBooting; }
bool CoreSystemScene::IsInit() { return S().ms_isInit; }
CoreSystemScene* CoreSystemScene::Instance() { return S().ms_instance.Get(); }

void CoreSystemScene::OnLoaded() {
  // The list is moved out first: a callback may call Startup, which pushes to ms_loaded and enters
  // OnLoaded again, and that must not disturb this loop or call anyone twice.
  auto loaded = std::move(S().ms_loaded);
  S().ms_loaded.clear();
  for (auto& callback : loaded) callback.Call();
}

// Runs on the logging thread, so it only filters and queues; cancelling and the dialog are left to
// OnUpdate. The filters come before the lock, so ordinary messages never contend for it.
void CoreSystemScene::OnCatchError(Engine::LogType logType, const std::string& logString, const std::string& stackTrace) {
  if (logType != Engine::LogType::Error && logType != Engine::LogType::Exception) return;
  if (Tarsk::Sound::MiddlewareError::IsHarmlessError(logString)) return;
  std::lock_guard<std::mutex> guard(Q().lock);
  Q().entries.push_back(ErrorHDL{logType, logString, stackTrace});
}

int CoreSystemScene::PendingErrorCount() {
  std::lock_guard<std::mutex> guard(Q().lock);
  return static_cast<int>(Q().entries.size());
}

void CoreSystemScene::Awake() {
  // A second root destroys itself and returns before subscribing. Its m_Subscribed stays false,
  // which keeps its OnDestroy from removing the handler it shares with the live root.
  if (CoreSystemScene* live = S().ms_instance.Get(); live != nullptr && live != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  S().ms_instance = this;
  Engine::Object::DontDestroyOnLoad(sceneObject());
  // Register leaves the dialog inactive, hence the true, which includes inactive children in the
  // search.
  if (auto* dialog = sceneObject()->GetComponentInChildren<Tarsk::SystemDialogObject>(true)) dialog->InitializeSystemDialog();
  Fenlow::DebugUtils::AddOnAllThreadLog(Watch());
  m_Subscribed = true;
}

void CoreSystemScene::Start() {
  if (S().ms_instance.Get() != this) return;
  Fenlow::RoutineManager::Update(this);
  if (Engine::EventSystem* events = Engine::EventSystem::current()) {
    const float dpi = Engine::Screen::dpi();
    // Scales the drag threshold with the screen's density: at 450 dpi a threshold of 10 becomes
    // 450 / 300 * 10 = 15. A dpi of zero leaves it as it is.
    if (dpi > 0) events->setPixelDragThreshold(static_cast<int>(dpi / 300.0f * static_cast<float>(events->pixelDragThreshold())));
  }
}

void CoreSystemScene::OnDestroy() {
  if (m_Subscribed) Fenlow::DebugUtils::RemoveOnAllThreadLog(Watch());
  // Only the registered root clears the shared state; a copy going away leaves the instance and
  // the waiting callbacks alone.
  if (S().ms_instance.Get() == this) {
    S().ms_loaded.clear();
    S().ms_instance = nullptr;
  }
  Fenlow::FenlowBehaviour::OnDestroy();
}

void CoreSystemScene::OnUpdate(float) {
  std::deque<ErrorHDL> caught;
  {
    std::lock_guard<std::mutex> guard(Q().lock);
    // Takes the whole queue in one swap and frees the lock at once. The code below may log errors
    // itself, and OnCatchError would then block on this non-recursive mutex if it were still held.
    caught.swap(Q().entries);
  }
  if (caught.empty()) {
    Tarsk::Protocol::Update();
    return;
  }
  // The dialog names the first entry's message (never its stack trace, which stays in the log).
  if (m_ErrorLogString.empty()) {
    std::string text = caught.front().LogString.substr(0, 120);
    // Angle brackets and line breaks become spaces, one for one, so the text stays on one line:
    // "a<b>" turns into "a b ".
    for (char& c : text)
      if (c == '<' || c == '>' || c == '\n' || c == '\r') c = ' ';
    m_ErrorLogString = text;
  }
  Tarsk::Protocol::Cancel();
  Tarsk::Loader::Cancel();
  // The installed end of multiplayer play (the room disconnected, its handlers dropped) runs in
  // ErrorDialog.
  ErrorDialog();
}

void CoreSystemScene::SetOnErrorDialog(System::Action<> onErrorDialog) { S().ms_onErrorDialog = std::move(onErrorDialog); }

bool CoreSystemScene::HasOnErrorDialog() { return static_cast<bool>(S().ms_onErrorDialog); }

void CoreSystemScene::ErrorDialog() {
  // The hook runs before either dialog is created, and again on each later call, since it is not
  // cleared here.
  S().ms_onErrorDialog.Call();
  // The closing handlers hold a Ref and not this: if the root has been destroyed by then, Get
  // gives null, the texts are skipped and the application is still reset.
  Engine::Ref<CoreSystemScene> self(this);
  // With no dialog rows loaded, "ErrorTitle" has no table to come from, so an error this early
  // uses the dialog that takes no key or message.
  if (Tarsk::DialogMstTable::Count() == 0) {
    Tarsk::SystemDialog::Create_IrregularErrorDialog();
    Tarsk::SystemDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode) {
      if (CoreSystemScene* core = self.Get()) core->m_ErrorLogString.clear();
      Tarsk::TarskUtils::ResetApplication();
    }));
  } else {
    Tarsk::SystemDialog::Create("ErrorTitle", {});
    Tarsk::SystemDialog::SetMessageParameters({m_ErrorLogString + m_ErrorStackTrace});
    Tarsk::SystemDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode) {
      if (CoreSystemScene* core = self.Get()) {
        core->m_ErrorLogString.clear();
        core->m_ErrorStackTrace.clear();
      }
      Tarsk::TarskUtils::ResetApplication();
    }));
  }
  Tarsk::SystemDialog::Open();
}

}  // namespace Lumeva
