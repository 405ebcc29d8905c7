/*
 * Drives a stack of screens: a push or pop runs as a coroutine that loads or reuses the entering
 * scene, takes both screens through their hooks and keeps the records in step. All of it shares
 * one lazily built State holding the record stack, the cache of loaded scenes and the flags for
 * loading and switching. A request passes the login-notice check, waits for the running switch,
 * changes the stack and then hands over to SwitchSceneCoroutine. Input locks are held across the
 * waits. Micro scenes take a separate path that leaves the stack alone.
 */
#include "tarsk/scene/SceneController.h"

#include <algorithm>
#include <optional>

#include "engine/Enumerator.h"
#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/scene/SceneSleep.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"

namespace Tarsk {

namespace {

using Engine::Coroutine;
using Engine::LoadSceneMode;
using SceneData = SceneController::SceneData;
using Action = System::Action<>;

// The engine's name of a scene's own UI event dispatcher object.
constexpr const char* kEventSystemName = "EventSystem";

// Callbacks that count once each; the routine waits until all have come.
class Completion {
 public:
  // Each callback owns its flag, so one that fires twice cannot stand in for another that has not
  // come. The flag is shared, so a late call stays valid after the Completion is gone.
  Action Next() {
    auto flag = std::make_shared<bool>(false);
    m_Flags.push_back(flag);
    return [flag] { *flag = true; };
  }
  // True when no callback was handed out, so a phase without work does not block.
  bool Done() const {
    return std::all_of(m_Flags.begin(), m_Flags.end(), [](const auto& f) { return *f; });
  }

 private:
  std::vector<std::shared_ptr<bool>> m_Flags;
};

// done tells "no answer yet" apart from an answer of false, which value alone could not.
struct Answer {
  bool done = false;
  bool value = false;
};

// Loaded screens ready for reuse, ordered from least to most recently used. The references turn
// empty when their object is destroyed, so readers test them before use.
class SceneCache {
 public:
  void Push(SceneBase* scene) {
    if (!Engine::IsAlive(scene) || !scene->IsCachable()) return;
    m_SceneHandleTable.emplace_back(scene);
    ShiftWindow();
  }
  // A hit moves to the back as the most recently used: with Home, A, B in the table, peeking A
  // leaves Home, B, A. This delays its eviction.
  SceneBase* Peek(SceneType type) {
    auto it = std::find_if(m_SceneHandleTable.begin(), m_SceneHandleTable.end(),
                           [type](const Engine::Ref<SceneBase>& s) { return s && s->SceneType() == type; });
    if (it == m_SceneHandleTable.end()) return nullptr;
    // Copied out first, because the erase below ends the life of the element it points to.
    Engine::Ref<SceneBase> scene = *it;
    m_SceneHandleTable.erase(it);
    SceneBase* result = nullptr;
    if (scene) {
      m_SceneHandleTable.push_back(scene);
      result = scene.Get();
    }
    ShiftWindow();
    return result;
  }
  bool Contains(SceneType type) const {
    return std::any_of(m_SceneHandleTable.begin(), m_SceneHandleTable.end(),
                       [type](const Engine::Ref<SceneBase>& s) { return s && s->SceneType() == type; });
  }
  void DropDestroyed() {
    std::erase_if(m_SceneHandleTable, [](const Engine::Ref<SceneBase>& s) { return !s; });
  }
  void Initialize() { m_SceneHandleTable.clear(); }
  std::vector<SceneType> Types() const {
    std::vector<SceneType> types;
    for (const auto& s : m_SceneHandleTable)
      if (s) types.push_back(s->SceneType());
    return types;
  }

 private:
  // Evicts at most one entry per call. A HomeScene at the front is passed over: if Home, A, B, C
  // is one too many, A is unloaded and Home stays. Index 1 exists as long as CACHE_SIZE is at
  // least 1.
  void ShiftWindow() {
    // Destroyed entries must go first: they would count towards the limit, and the front entry is
    // dereferenced below.
    DropDestroyed();
    if (static_cast<int>(m_SceneHandleTable.size()) <= SceneController::CACHE_SIZE) return;
    std::size_t index = m_SceneHandleTable.front()->SceneType() == SceneType::HomeScene ? 1 : 0;
    Engine::Ref<SceneBase> removed = m_SceneHandleTable[index];
    m_SceneHandleTable.erase(m_SceneHandleTable.begin() + static_cast<std::ptrdiff_t>(index));
    if (removed) SceneController::UnloadScene(removed.Get(), nullptr);
  }

  std::vector<Engine::Ref<SceneBase>> m_SceneHandleTable;
};

// Disposes a scene load handle when its object is destroyed.
class SceneHandleKeeper final : public Engine::Behaviour {
 public:
  SceneController::SceneHandle Handle;

 protected:
  void OnDestroy() override {
    if (Handle) Handle->Dispose();
    Handle = nullptr;
  }
};

// Runs the controller's routines; kept across single-mode loads.
class SceneStackBehaviour final : public Fenlow::FenlowBehaviour {};

// Everything the controller remembers between calls, kept in one object so that a static reset
// drops it as a whole.
struct State {
  Engine::Ref<Fenlow::FenlowBehaviour> ms_Behaviour;
  SceneCache ms_SceneCache;
  // The back is the screen shown. Depth is counted from 1, so a new record gets the stack size
  // before it is added plus one.
  std::vector<SceneData> ms_SceneDataStack;
  // Taken in WaitForTurn and held until the switch ends; later pushes and pops wait for it, so two
  // switches do not interleave.
  bool ms_SceneSwitchingLock = false;
  std::unique_ptr<SceneSleep> ms_SceneSleep;
  bool IsLoading = false;
  // How many steps ManyPopScene may go back before it turns to Home instead. ClampHistory keeps it
  // between 0 and the number of records below the top.
  int SceneHistoryCount = 0;
};

std::unique_ptr<State> ms_State;
System::StaticReset resetSceneController([] { ms_State.reset(); });

void MyLog(const std::string&) {}

State& S() {
  if (!ms_State) {
    ms_State = std::make_unique<State>();
    auto* object = Engine::SceneObject::Create("SceneStack");
    Engine::Object::DontDestroyOnLoad(object);
    ms_State->ms_Behaviour = object->AddComponent<SceneStackBehaviour>();
    ms_State->ms_SceneSleep = std::make_unique<SceneSleep>();
  }
  // The state can outlive its behaviour object. In that case just the object is rebuilt, and the
  // stack and cache stay as they were.
  if (!ms_State->ms_Behaviour) {
    auto* object = Engine::SceneObject::Create("SceneStack");
    Engine::Object::DontDestroyOnLoad(object);
    ms_State->ms_Behaviour = object->AddComponent<SceneStackBehaviour>();
  }
  return *ms_State;
}

void Run(Coroutine coroutine) { S().ms_Behaviour->ProcessCoroutine(std::move(coroutine)); }

// SizeOf stands for "no screen" throughout, so callers need no separate null case.
SceneType TypeOf(const SceneData* data) { return data ? data->SceneType : SceneType::SizeOf; }

void ClearStack() {
  S().SceneHistoryCount = 0;
  S().ms_SceneDataStack.clear();
}

void ClampHistory(int count) {
  auto& s = S();
  // The order of the two bounds matters: an empty stack gives -1 here, which the next line raises
  // to 0. With three records, a count of 5 becomes 2.
  s.SceneHistoryCount = std::min(count, static_cast<int>(s.ms_SceneDataStack.size()) - 1);
  s.SceneHistoryCount = std::max(s.SceneHistoryCount, 0);
}

// Binds the scene's requests to the static operations. The lambdas capture nothing, so they hold
// no reference to the scene. SceneBase::OnDestroy unbinds them.
void InitializeSceneBase(SceneBase* scene) {
  using T = SceneBase::TypeRequest;
  scene->RequestCleanPushSceneAdditive = T([](SceneType t, std::any d) { SceneController::CleanPushSceneAdditive(t, std::move(d)); });
  scene->RequestCleanPushSceneSingle = T([](SceneType t, std::any d) { SceneController::CleanPushSceneSingle(t, std::move(d)); });
  scene->RequestPushSceneAdditive = T([](SceneType t, std::any d) { SceneController::PushSceneAdditive(t, std::move(d)); });
  scene->RequestPushSceneSingle = T([](SceneType t, std::any d) { SceneController::PushSceneSingle(t, std::move(d)); });
  scene->RequestPopScene = Action([] { SceneController::PopScene(); });
  scene->RequestManyPopScene = System::Action<int>([](int n) { SceneController::ManyPopScene(n); });
  scene->RequestPopToFirstSceneAdditive = T([](SceneType t, std::any d) { SceneController::PopToFirstSceneAdditive(t, std::move(d)); });
  scene->RequestPopToFirstSceneSingle = T([](SceneType t, std::any d) { SceneController::PopToFirstSceneSingle(t, std::move(d)); });
  scene->RequestPopToLastSceneAdditive = T([](SceneType t, std::any d) { SceneController::PopToLastSceneAdditive(t, std::move(d)); });
  scene->RequestPopToLastSceneSingle = T([](SceneType t, std::any d) { SceneController::PopToLastSceneSingle(t, std::move(d)); });
}

Coroutine WaitLoginNotice(SceneType current, SceneType next, std::shared_ptr<Answer> answer) {
  ScenePorts::LoginNotice().CheckUpdate(current, next, [answer](bool takesOver) {
    // The first answer counts and later ones are ignored. An answer given during the CheckUpdate
    // call itself ends the wait without a frame passing.
    if (answer->done) return;
    answer->done = true;
    answer->value = takesOver;
  });
  while (!answer->done) co_yield nullptr;
}

// Asks the login-notice check; unless it takes over (the lock is then released), waits for
// the running switch and takes the switching flag.
Coroutine WaitForTurn(SceneType exitType, SceneType enterType, InputManager::LockPtr lock, std::shared_ptr<Answer> takenOver) {
  co_yield WaitLoginNotice(exitType, enterType, takenOver);
  // The lock passed in is released here, so a caller that finds value set must return without
  // unlocking it again.
  if (takenOver->value) {
    InputManager::Unlock(lock);
    co_return;
  }
  while (S().ms_SceneSwitchingLock) co_yield nullptr;
  // No co_yield stands between the test and this assignment, so when several routines wait, the
  // first to resume takes the flag and the others go on waiting.
  S().ms_SceneSwitchingLock = true;
}

// Loads a scene and finds its SceneBase; the callback always runs once (null on failure).
// The loading flag and the input lock are released on both paths, before the callback, so
// the callback may start the next load.
Coroutine LoadSceneCoroutine(SceneType type, LoadSceneMode mode, System::Action<SceneBase*> onLoadComplete) {
  auto& s = S();
  // A load requested during another one is refused with null, not queued.
  if (s.IsLoading) {
    onLoadComplete.Call(nullptr);
    co_return;
  }
  s.IsLoading = true;
  auto lock = InputManager::Lock();
  const std::string& name = SceneTypeExtensions::ToName(type);
  // Scene types in the table go through EmptyScene first when loaded in single mode, so the old
  // scene is closed before the target starts to load. If EmptyScene is not registered the step is
  // skipped.
  if (mode == LoadSceneMode::Single &&
      std::find(SceneController::ms_InsertEmptySceneTable.begin(), SceneController::ms_InsertEmptySceneTable.end(), type) !=
          SceneController::ms_InsertEmptySceneTable.end()) {
    if (Engine::SceneManager::IsRegistered(SceneTypeExtensions::ToName(SceneType::EmptyScene))) {
      auto empty = SceneTypeExtensions::LoadLevelAsync(SceneType::EmptyScene, LoadSceneMode::Single);
      if (empty) co_yield empty;
    }
  }
  auto op = ScenePorts::LevelLoader().LoadLevel(SceneTypeExtensions::ToPath(type), mode);
  while (op && !op->IsDone()) co_yield nullptr;
  if (!op || op->IsError()) {
    Engine::Log::Error("シーン読み込み失敗：" + name);
    S().IsLoading = false;
    InputManager::Unlock(lock);
    // No scene object exists to carry the handle, so it is disposed here.
    if (op) op->Dispose();
    onLoadComplete.Call(nullptr);
    co_return;
  }
  S().IsLoading = false;
  SceneBase* result = nullptr;
  const auto scene = Engine::SceneManager::GetSceneByName(name);
  if (scene.IsValid()) {
    const auto roots = scene.GetRootGameObjects();
    for (auto* root : roots) {
      auto* candidate = root->GetComponentInChildren<SceneBase>(false);
      // The type is compared as well, so a SceneBase of another type is passed over. If none
      // matches, the callback gets null although the load itself succeeded.
      if (Engine::IsAlive(candidate) && candidate->SceneType() == type) {
        result = candidate;
        break;
      }
    }
    if (result) {
      InitializeSceneBase(result);
      // From here on the handle lives as long as the scene object and is disposed when that object
      // is destroyed.
      SceneController::TieHandle(op, result->sceneObject());
    }
    for (auto* root : roots) {
      if (root->name() == kEventSystemName) {
        root->SetActive(false);
        Engine::Log::Message("<color=red>" + root->name() + " を無効化しました</color>");
      }
    }
  }
  InputManager::Unlock(lock);
  onLoadComplete.Call(result);
}

void LoadScene(SceneType type, LoadSceneMode mode, System::Action<SceneBase*> onLoadComplete) {
  Run(LoadSceneCoroutine(type, mode, std::move(onLoadComplete)));
}

// One switch from the leaving to the entering screen. False when the entering screen could
// not be loaded; the locks it took are released either way.
Coroutine SwitchSceneCoroutine(LoadSceneMode mode, Engine::Ref<SceneBase> exitScene, std::shared_ptr<SceneData> exitData,
                               Engine::Ref<SceneBase> enterScene, std::shared_ptr<SceneData> enterData, bool isForward,
                               std::shared_ptr<bool> succeeded) {
  auto& s = S();
  s.ms_SceneSwitchingLock = true;
  const SceneType exitType = TypeOf(exitData.get());
  const SceneType enterType = TypeOf(enterData.get());
  s.ms_SceneSleep->SetScene(enterType);
  auto lock = InputManager::Lock();
  std::any outputData;
  // Taken before the exit hooks run, and just on the way back: it becomes the return data of the
  // screen underneath.
  if (!isForward && exitScene) outputData = exitScene->CreateSceneOutputData();
  // Additive switches tell the leaving screen the real direction; single-mode switches pass false,
  // even for a push.
  const bool exitDirection = mode == LoadSceneMode::Additive ? isForward : false;
  // A single-mode load closes every other scene, the leaving one included: the leaving
  // screen then runs PreExitScene and ExitScene before the load starts, so its exit work
  // is done while it is still there. Otherwise ExitScene runs beside EnterScene.
  const bool exitsBeforeLoad = mode == LoadSceneMode::Single && !enterScene && exitScene;

  // Phase 1: the leaving screen's PreExitScene while the entering one is made ready.
  Completion phase1;
  if (exitScene) exitScene->PreExitScene(exitDirection, phase1.Next());
  if (exitsBeforeLoad) {
    while (!phase1.Done()) co_yield nullptr;
    // Tested again because the screen may have been destroyed during the wait.
    if (exitScene) {
      Completion exited;
      exitScene->ExitScene(exitDirection, exited.Next());
      while (!exited.Done()) co_yield nullptr;
    }
  }
  // Drawn after the wait above on purpose. Had it been handed out earlier, that wait could not
  // end, since setup starts further down.
  auto setupDone = phase1.Next();
  auto loadFailed = std::make_shared<bool>(false);
  // Makes the entering screen ready, whether it came from the cache or a load. A failure also
  // calls setupDone, so the waiting routine goes on and reads loadFailed instead of waiting
  // forever.
  auto setUp = [=](SceneBase* scene) {
    if (!Engine::IsAlive(scene)) {
      *loadFailed = true;
      setupDone.Call();
      return;
    }
    if (isForward) {
      // A forward entry names the screen being left as its input scene. A backward entry below
      // passes the record's own type there and the left screen as the return scene.
      scene->SetSceneDataForward(enterData->Depth, exitType, enterData->InputData);
    } else {
      scene->SetSceneDataBackward(enterData->Depth, enterData->SceneType, enterData->InputData, enterData->SaveData, exitType,
                                  outputData);
    }
    // The data is set before this, so code that runs on enabling can already read it; Setup
    // follows on an active object.
    scene->sceneObject()->SetActive(true);
    scene->Setup(isForward, setupDone);
  };
  // Shared with the load callback, which fills it in later, possibly after several frames.
  auto entering = std::make_shared<Engine::Ref<SceneBase>>(enterScene);
  if (enterScene) {
    setUp(enterScene.Get());
  } else {
    LoadScene(enterType, mode, System::Action<SceneBase*>([=](SceneBase* loaded) {
                if (loaded) {
                  // Cached before setup, so the screen is the most recent entry. The push may
                  // unload the least recently used screen.
                  S().ms_SceneCache.Push(loaded);
                  *entering = loaded;
                }
                setUp(loaded);
              }));
  }
  while (!phase1.Done()) co_yield nullptr;

  // The second test also catches a screen that was destroyed while it was being set up.
  if (*loadFailed || !*entering) {
    Engine::Log::Error("Scene switch abandoned: " + SceneTypeExtensions::ToName(enterType) + " could not be set up");
    InputManager::Unlock(lock);
    s.ms_SceneSwitchingLock = false;
    *succeeded = false;
    co_return;
  }
  Engine::Ref<SceneBase> enter = *entering;

  // Phase 2: ExitScene and EnterScene together.
  Completion phase2;
  if (exitScene && !exitsBeforeLoad) {
    auto done = phase2.Next();
    // The leaving screen is put away after its exit work is done: hidden if it may be cached, so
    // that a later Peek can show it again, and unloaded otherwise.
    exitScene->ExitScene(exitDirection, Action([exitScene, done] {
                           if (exitScene) {
                             if (exitScene->IsCachable())
                               exitScene->sceneObject()->SetActive(false);
                             else
                               SceneController::UnloadScene(exitScene.Get(), nullptr);
                           }
                           done.Call();
                         }));
  }
  if (enter) enter->EnterScene(isForward, phase2.Next());
  while (!phase2.Done()) co_yield nullptr;

  // Stands between EnterScene and PostEnterScene, so back-key actions registered in PostEnterScene
  // survive, while those of the old screen and of EnterScene are dropped.
  BackKeyManager::ClearActionStack();
  ScenePorts::Sound().ReleaseUnusedAll();

  if (enter) {
    Completion post;
    enter->PostEnterScene(isForward, post.Next());
    while (!post.Done()) co_yield nullptr;
  }
  InputManager::Unlock(lock);
  S().ms_SceneSwitchingLock = false;
  *succeeded = true;
  // One more frame passes with these locks released; the calling push or pop still holds its own
  // input lock.
  co_yield nullptr;
}

// `leavingScene`: the shown screen when its record has already been cleared; it runs its exit
// hooks though the push starts from an empty stack.
Coroutine PushSceneCoroutine(bool isCleanPush, LoadSceneMode mode, SceneType enterType, std::any inputData, Action onCompleted,
                             Engine::Ref<SceneBase> leavingScene) {
  // SizeOf names no screen, so the request ends here without locks and without calling
  // onCompleted.
  if (enterType == SceneType::SizeOf) co_return;
  auto lock = InputManager::Lock();
  auto& stack = S().ms_SceneDataStack;
  // A copy, because the stack may grow, shrink or be cleared while this routine waits. Later
  // changes to the record have to be written to both.
  std::shared_ptr<SceneData> exitData = stack.empty() ? nullptr : std::make_shared<SceneData>(stack.back());
  const SceneType exitType = TypeOf(exitData.get());
  Engine::Ref<SceneBase> exitScene = exitData ? SceneController::LatestActiveScene(exitType) : leavingScene.Get();

  // Pushing the type already on top does not switch: its record is replaced and the screen rolls
  // back in place, with no login-notice check and no switching flag. If the scene is not in the
  // cache, the normal path below is taken.
  if (enterType == SceneController::TopSceneType()) {
    if (SceneBase* cached = S().ms_SceneCache.Peek(enterType)) {
      Engine::Ref<SceneBase> scene = cached;
      if (isCleanPush)
        ClearStack();
      else
        S().ms_SceneDataStack.pop_back();
      // With three records the top one is popped and the new one gets depth 3 again; after a clean
      // push it gets depth 1.
      S().ms_SceneDataStack.emplace_back(static_cast<int>(S().ms_SceneDataStack.size()) + 1, enterType, inputData);
      scene->SetSceneDataForward(scene->Depth(), enterType, inputData);
      Completion rollback;
      scene->RollbackScene(rollback.Next());
      while (!rollback.Done()) co_yield nullptr;
      InputManager::Unlock(lock);
      co_yield nullptr;
      onCompleted.Call();
      co_return;
    }
  }

  auto takenOver = std::make_shared<Answer>();
  co_yield WaitForTurn(exitType, enterType, lock, takenOver);
  if (takenOver->value) co_return;

  auto& records = S().ms_SceneDataStack;
  if (isCleanPush) {
    ClearStack();
  } else if (exitData) {
    if (exitScene && !records.empty()) {
      // The save data goes into the stack record, where a later pop finds it and returns it to
      // this screen.
      records.back().SaveData = exitScene->CreateSceneSaveData();
      exitData->SaveData = records.back().SaveData;
    }
  } else {
    // Fills the place below the first screen, so a plain push onto an empty stack gives the new
    // screen depth 2; a clean push gives it depth 1.
    records.emplace_back(1, SceneType::SizeOf, std::any{});
  }
  records.emplace_back(static_cast<int>(records.size()) + 1, enterType, inputData);
  // Bounded by the limit first and by the stack second: after a clean push the count would be 1,
  // but the single record brings it down to 0.
  ClampHistory(std::min(S().SceneHistoryCount + 1, SceneController::SCENE_HISTORY_LIMIT));
  auto enterData = std::make_shared<SceneData>(records.back());
  // Looked up after the waits, since the cache may have changed during them.
  Engine::Ref<SceneBase> enterScene = S().ms_SceneCache.Peek(enterType);

  auto succeeded = std::make_shared<bool>(false);
  // The switch clears the switching flag itself, before its last frame.
  co_yield SwitchSceneCoroutine(mode, exitScene, exitData, enterScene, enterData, true, succeeded);

  InputManager::Unlock(lock);
  co_yield nullptr;
  onCompleted.Call();
}

Coroutine PopSceneCoroutine(LoadSceneMode mode, int popNum) {
  // One record must remain to return to, so three records allow a popNum of 2 at most.
  if (popNum <= 0 || static_cast<int>(S().ms_SceneDataStack.size()) < popNum + 1) co_return;
  auto lock = InputManager::Lock();
  const auto& stack = S().ms_SceneDataStack;
  auto exitData = std::make_shared<SceneData>(stack.back());
  const SceneType exitType = exitData->SceneType;
  // With four records and a popNum of 2 this reads index 1, the record that is on top after the
  // pops.
  const SceneType enterType = stack[stack.size() - 1 - static_cast<std::size_t>(popNum)].SceneType;

  auto takenOver = std::make_shared<Answer>();
  co_yield WaitForTurn(exitType, enterType, lock, takenOver);
  if (takenOver->value) co_return;

  Engine::Ref<SceneBase> exitScene = SceneController::LatestActiveScene(exitType);
  auto& records = S().ms_SceneDataStack;
  // The stack may have changed while waiting; pop only what is there.
  const int available = static_cast<int>(records.size()) - 1;
  for (int i = 0; i < std::min(popNum, available); ++i) records.pop_back();
  std::shared_ptr<SceneData> enterData = records.empty() ? nullptr : std::make_shared<SceneData>(records.back());
  Engine::Ref<SceneBase> enterScene = S().ms_SceneCache.Peek(TypeOf(enterData.get()));
  ClampHistory(std::max(S().SceneHistoryCount - popNum, 0));

  auto succeeded = std::make_shared<bool>(false);
  if (enterData)
    co_yield SwitchSceneCoroutine(mode, exitScene, exitData, enterScene, enterData, false, succeeded);
  else
    S().ms_SceneSwitchingLock = false;
  InputManager::Unlock(lock);
  co_yield nullptr;
}

void ProcessPushScene(bool isCleanPush, LoadSceneMode mode, SceneType type, std::any data, Action onCompleted,
                      SceneBase* leavingScene = nullptr) {
  Run(PushSceneCoroutine(isCleanPush, mode, type, std::move(data), std::move(onCompleted), leavingScene));
}

void ProcessPopScene(LoadSceneMode mode, int popNum) { Run(PopSceneCoroutine(mode, popNum)); }

// Rearranges the records so that a single pop lands on the target, then pops once. For Home, A, B,
// A, C and target A, the first-scene form leaves Home, A, C and the last-scene form leaves the
// order as it was; popping C then shows A.
void PopToScene(SceneType target, LoadSceneMode mode, bool toFirstScene, std::any inputData) {
  auto& records = S().ms_SceneDataStack;
  // Home is pushed from an empty stack, but the screen shown still leaves through its exit.
  SceneBase* leaving = nullptr;
  if (target == SceneType::HomeScene && toFirstScene && !SceneController::IsExistStashSceneType(SceneType::HomeScene)) {
    // Must come before ClearStack, because TopSceneType reads the stack.
    leaving = SceneController::LatestActiveScene(SceneController::TopSceneType());
    ClearStack();
  }
  // With no history left the way back ends at Home whatever the target: pushed anew if it is not
  // the bottom record, otherwise the pop is redirected to it.
  if (S().SceneHistoryCount <= 0) {
    if (records.empty() || records.front().SceneType != SceneType::HomeScene) {
      ProcessPushScene(true, mode, SceneType::HomeScene, {}, nullptr, leaving);
      return;
    }
    target = SceneType::HomeScene;
    toFirstScene = true;
  }
  if (records.empty()) return;
  // The shown screen is set aside so that a search for its own type finds an earlier record and
  // not itself. It goes back on top at the end, as the pop expects it there.
  SceneData top = records.back();
  records.pop_back();
  // Counted before records are removed, so a target that is not there leaves the stack as it was.
  const int matches = static_cast<int>(
      std::count_if(records.begin(), records.end(), [target](const SceneData& d) { return d.SceneType == target; }));
  if (matches == 0) {
    records.push_back(std::move(top));
    return;
  }
  // Going down from the top, the first occurrence is the last match met, so with two matches the
  // loop stops at the second.
  int toPass = toFirstScene ? matches : 1;
  std::optional<SceneData> destination;
  while (toPass > 0) {
    SceneData d = records.back();
    records.pop_back();
    if (d.SceneType == target) {
      --toPass;
      if (toPass == 0) destination = std::move(d);
    }
  }
  // New input replaces the recorded one while the save data is kept; without new input the screen
  // gets what it was first given.
  if (inputData.has_value()) destination = SceneData(destination->Depth, destination->SceneType, std::move(inputData), destination->SaveData);
  records.push_back(std::move(*destination));
  records.push_back(std::move(top));
  // The history falls by one here, and ClampHistory then fits it to the shortened stack: from
  // Home, A, B, C straight to Home it goes from 3 to 0.
  ProcessPopScene(mode, 1);
}

Coroutine UnloadSceneCoroutine(SceneType type, Action onComplete) {
  // A type that is not valid skips the unload, but the memory refresh and the callback still
  // follow.
  if (SceneTypeExtensions::IsValid(type)) {
    auto op = SceneTypeExtensions::UnloadAsync(type);
    if (op) co_yield op;
  }
  Completion refresh;
  TarskUtils::RefreshMemory(refresh.Next());
  while (!refresh.Done()) co_yield nullptr;
  co_yield nullptr;
  onComplete.Call();
}

Coroutine MicroSceneCoroutine(SceneType type, System::Action<SceneController::SceneHandle, std::vector<Engine::SceneObject*>> onComplete) {
  const std::string& name = SceneTypeExtensions::ToName(type);
  auto op = ScenePorts::LevelLoader().LoadLevel(SceneTypeExtensions::ToPath(type), LoadSceneMode::Additive);
  while (op && !op->IsDone()) co_yield nullptr;
  if (!op || op->IsError()) {
    Engine::Log::Error("マイクロシーン読み込み失敗：" + name);
    if (op) op->Dispose();
    // A failed load reports a null handle and no roots, so the callback has nothing to dispose.
    onComplete.Call(nullptr, {});
    co_return;
  }
  const auto scene = Engine::SceneManager::GetSceneByName(name);
  // The handle passes to the callback, which has to tie it to an object or dispose it. A scene not
  // found by name still gives the handle, with an empty root list.
  onComplete.Call(op, scene.IsValid() ? scene.GetRootGameObjects() : std::vector<Engine::SceneObject*>{});
}

Coroutine PreCacheCoroutine(std::vector<SceneType> types, Action onComplete) {
  // One scene at a time: the next load waits for the callback of the one before. A scene that
  // fails to load is skipped and the rest go on.
  for (SceneType type : types) {
    Completion step;
    auto done = step.Next();
    SceneController::LoadMicroScene<SceneBase>(type, System::Action<SceneBase*>([done](SceneBase* scene) {
                                                 if (scene) {
                                                   // Cached scenes stay hidden until a switch activates
                                                   // them.
                                                   scene->sceneObject()->SetActive(false);
                                                   InitializeSceneBase(scene);
                                                   S().ms_SceneCache.Push(scene);
                                                 }
                                                 done.Call();
                                               }));
    while (!step.Done()) co_yield nullptr;
  }
  onComplete.Call();
}

}  // namespace

SceneType SceneController::TopSceneType() {
  const auto& st = S().ms_SceneDataStack;
  return st.empty() ? SceneType::SizeOf : st.back().SceneType;
}

SceneType SceneController::BottomSceneType() {
  const auto& st = S().ms_SceneDataStack;
  return st.empty() ? SceneType::SizeOf : st.front().SceneType;
}

SceneBase* SceneController::LatestActiveScene(SceneType type) {
  const auto& list = SceneBase::ActiveList();
  // Searched from the newest object back. A cached screen that is hidden still counts, because the
  // list drops a scene when it is destroyed, not when it is deactivated.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it && (*it)->SceneType() == type) return it->Get();
  return nullptr;
}

SceneType SceneController::PrevSceneType() {
  const auto& st = S().ms_SceneDataStack;
  if (st.empty()) return SceneType::SizeOf;
  // With a single record there is nothing below it, so its own type is returned.
  return st.size() == 1 ? st.back().SceneType : st[st.size() - 2].SceneType;
}

int SceneController::SceneStackCount() { return static_cast<int>(S().ms_SceneDataStack.size()); }
int SceneController::SceneHistoryCount() { return S().SceneHistoryCount; }
bool SceneController::IsLoading() { return S().IsLoading; }
bool SceneController::IsSwitching() { return S().ms_SceneSwitchingLock; }

bool SceneController::IsExistStashSceneType(SceneType type) {
  const auto& st = S().ms_SceneDataStack;
  return std::any_of(st.begin(), st.end(), [type](const SceneData& d) { return d.SceneType == type; });
}

int SceneController::GetIndexStashSceneType(SceneType type) {
  const auto& st = S().ms_SceneDataStack;
  for (auto it = st.rbegin(); it != st.rend(); ++it)
    if (it->SceneType == type) return it->Depth;
  return -1;
}

const std::vector<SceneData>& SceneController::Stack() { return S().ms_SceneDataStack; }

std::vector<SceneType> SceneController::CachedSceneTypes() { return S().ms_SceneCache.Types(); }

void SceneController::AppendSceneStackInfo(std::string& sb) {
  for (const auto& d : S().ms_SceneDataStack) {
    sb += Fenlow::StringExtensions::AsFormat("{0:00} -- {1}", d.Depth, SceneTypeExtensions::ToName(d.SceneType));
    sb += '\n';
  }
}

void SceneController::Init() {
  auto& s = S();
  // Forgets the cached scenes without unloading them.
  s.ms_SceneCache.Initialize();
  ClearStack();
  s.ms_SceneSwitchingLock = false;
  s.IsLoading = false;
  MyLog("Init");
}

void SceneController::PreCache(Action onComplete) {
  auto& cache = S().ms_SceneCache;
  cache.DropDestroyed();
  const int n = std::min(CACHE_SIZE, static_cast<int>(PreCacheSceneList.size()));
  std::vector<SceneType> types;
  // Walks backwards so that the first entry of the list is loaded last and becomes the most recent
  // one in the cache, which is evicted latest. With n = 3 the order is 2, 1, 0.
  for (int i = n - 1; i >= 0; --i)
    if (!cache.Contains(PreCacheSceneList[static_cast<std::size_t>(i)])) types.push_back(PreCacheSceneList[static_cast<std::size_t>(i)]);
  if (types.empty()) {
    onComplete.Call();
    return;
  }
  Run(PreCacheCoroutine(std::move(types), std::move(onComplete)));
}

void SceneController::SetSceneAsSceneStackBottom(SceneBase* scene) {
  if (!Engine::IsAlive(scene)) return;
  S().ms_SceneCache.Push(scene);
  auto& st = S().ms_SceneDataStack;
  // The scene becomes the sole record at depth 1; no exit or enter hook runs.
  st.clear();
  st.emplace_back(1, scene->SceneType(), std::any{});
}

Fenlow::FenlowBehaviour* SceneController::Behaviour() { return S().ms_Behaviour.Get(); }

void SceneController::LoadSingle(SceneType type, System::Action<SceneBase*> onLoadComplete) {
  // Empties the stack and adds no record for the loaded scene. The exit and enter hooks are not
  // run either.
  ClearStack();
  BackKeyManager::ClearActionStack();
  LoadScene(type, LoadSceneMode::Single, std::move(onLoadComplete));
}

void SceneController::LoadAdditive(SceneType type, System::Action<SceneBase*> onLoadComplete) {
  LoadScene(type, LoadSceneMode::Additive, std::move(onLoadComplete));
}

void SceneController::PushSceneSingle(SceneType next, std::any data, Action onCompleted) {
  ProcessPushScene(false, LoadSceneMode::Single, next, std::move(data), std::move(onCompleted));
}
void SceneController::PushSceneAdditive(SceneType next, std::any data, Action onCompleted) {
  ProcessPushScene(false, LoadSceneMode::Additive, next, std::move(data), std::move(onCompleted));
}
void SceneController::CleanPushSceneSingle(SceneType next, std::any data, Action onCompleted) {
  ProcessPushScene(true, LoadSceneMode::Single, next, std::move(data), std::move(onCompleted));
}
void SceneController::CleanPushSceneAdditive(SceneType next, std::any data, Action onCompleted) {
  ProcessPushScene(true, LoadSceneMode::Additive, next, std::move(data), std::move(onCompleted));
}

void SceneController::ManyPopScene(int popNum) {
  if (popNum <= 0) return;
  // Going back further than the history reaches leads to Home instead of failing.
  if (popNum <= S().SceneHistoryCount)
    ProcessPopScene(LoadSceneMode::Single, popNum);
  else
    PopToFirstSceneSingle(SceneType::HomeScene);
}

void SceneController::PopToFirstSceneSingle(SceneType t, std::any d) { PopToScene(t, LoadSceneMode::Single, true, std::move(d)); }
void SceneController::PopToFirstSceneAdditive(SceneType t, std::any d) { PopToScene(t, LoadSceneMode::Additive, true, std::move(d)); }
void SceneController::PopToLastSceneSingle(SceneType t, std::any d) { PopToScene(t, LoadSceneMode::Single, false, std::move(d)); }
void SceneController::PopToLastSceneAdditive(SceneType t, std::any d) { PopToScene(t, LoadSceneMode::Additive, false, std::move(d)); }

void SceneController::UnloadScene(SceneType type, Action onComplete) { Run(UnloadSceneCoroutine(type, std::move(onComplete))); }

void SceneController::UnloadScene(SceneBase* scene, Action onComplete) {
  // The type is read now, so the scene object may be gone by the time the routine runs.
  UnloadScene(Engine::IsAlive(scene) ? scene->SceneType() : SceneType::SizeOf, std::move(onComplete));
}

void SceneController::LoadMicroScene(SceneType type, System::Action<SceneHandle, std::vector<Engine::SceneObject*>> onComplete) {
  Run(MicroSceneCoroutine(type, std::move(onComplete)));
}

void SceneController::LoadMicroScene(SceneType type, Action onComplete) {
  LoadMicroScene(type, System::Action<SceneHandle, std::vector<Engine::SceneObject*>>(
                           [onComplete](SceneHandle handle, std::vector<Engine::SceneObject*> roots) {
                             // Some component is enough here, as it serves just to find an object
                             // that can carry the handle. If none is found, TieHandle gets null
                             // and disposes the handle at once.
                             auto* found = FindInRoots<Engine::Component>(roots);
                             TieHandle(handle, found ? found->sceneObject() : nullptr);
                             onComplete.Call();
                           }));
}

void SceneController::TieHandle(const SceneHandle& handle, Engine::SceneObject* object) {
  if (!handle) return;
  // Without a living object no keeper could dispose the handle later, so it is done right away.
  if (!Engine::IsAlive(object)) {
    handle->Dispose();
    return;
  }
  object->AddComponent<SceneHandleKeeper>()->Handle = handle;
}

}  // namespace Tarsk
