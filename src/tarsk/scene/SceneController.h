#pragma once
// SceneController: every change of screen. A stack of scene records (the navigation
// history), pushes and pops in single or additive mode, each switch driving the leaving and
// entering screens' hooks in a fixed order under the input lock; a cache of up to three left
// screens kept loaded but inactive; a history of at most ten steps back, beyond which a pop
// returns home; and loads outside the stack (alone, beside the others, micro scenes).
//
// Every push or pop runs as a routine on the persistent "SceneStack" object and returns at
// once; a push's completion runs one frame after its switch ends.
//
// The leaving screen runs its exit hooks (PreExitScene, then ExitScene) before anything
// closes it: when the entering screen is loaded in single mode, which closes every other
// scene, both run before that load starts; otherwise ExitScene runs beside the entering
// screen's EnterScene. A return home that starts from a cleared stack still lets the shown
// screen leave this way.
//
// A failed load releases everything it took (loading flag, input lock) before its callback,
// and a switch whose entering screen cannot be set up releases its lock and the switching
// flag and leaves the stack's records as they were pushed; Init is not needed to go on. The
// stack is shown for debugging by AppendSceneStackInfo only: no child objects under
// "SceneStack" mirror the records.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/scene/ScenePorts.h"
#include "tarsk/enums/SceneType.h"

namespace Tarsk {

class SceneController {
 public:
  using Action = System::Action<>;
  using LoadMode = Engine::LoadSceneMode;
  using SceneHandle = std::shared_ptr<ISceneLoadOperation>;

  struct SceneData {
    SceneData(int depth, Tarsk::SceneType type, std::any inputData, std::any saveData = {})
        : Depth(depth), SceneType(type), InputData(std::move(inputData)), SaveData(std::move(saveData)) {}
    int Depth;
    Tarsk::SceneType SceneType;
    std::any InputData;
    std::any SaveData;
  };

  static constexpr int CACHE_SIZE = 3;
  static constexpr int SCENE_HISTORY_LIMIT = 10;
  static constexpr std::array<Tarsk::SceneType, 2> ms_InsertEmptySceneTable{Tarsk::SceneType::HomeScene,
                                                                            Tarsk::SceneType::LiveScene};
  static constexpr std::array<Tarsk::SceneType, 9> PreCacheSceneList{
      Tarsk::SceneType::HomeScene,      Tarsk::SceneType::HomePresetScene, Tarsk::SceneType::MissionScene,
      Tarsk::SceneType::PresentBoxScene, Tarsk::SceneType::StoryTopScene,   Tarsk::SceneType::GachaScene,
      Tarsk::SceneType::EventTopScene,  Tarsk::SceneType::MusicSelectScene, Tarsk::SceneType::DeckConfirmScene};
  static inline bool EnableLog = false;

  // Queries.
  static Tarsk::SceneType TopSceneType();
  static Tarsk::SceneType BottomSceneType();
  static Tarsk::SceneType PrevSceneType();
  // The newest active scene of `type`, or null.
  static SceneBase* LatestActiveScene(Tarsk::SceneType type);
  static int SceneStackCount();
  static bool IsSceneStackEmpty() { return SceneStackCount() < 1; }
  static int SceneHistoryCount();
  static bool IsLoading();
  static bool IsSwitching();
  static bool IsExistStashSceneType(Tarsk::SceneType type);
  static int GetIndexStashSceneType(Tarsk::SceneType type);
  // The records, bottom first.
  static const std::vector<SceneData>& Stack();
  // Scene types of the cached scenes, least recently used first.
  static std::vector<Tarsk::SceneType> CachedSceneTypes();
  static void AppendSceneStackInfo(std::string& sb);

  // Life of the controller.
  static void Init();
  static void PreCache(Action onComplete);
  static void SetSceneAsSceneStackBottom(SceneBase* scene);
  static Fenlow::FenlowBehaviour* Behaviour();

  // Loads outside the stack; the callback gets the scene's SceneBase or null.
  static void LoadSingle(Tarsk::SceneType type, System::Action<SceneBase*> onLoadComplete);
  static void LoadAdditive(Tarsk::SceneType type, System::Action<SceneBase*> onLoadComplete);

  // Stack operations.
  static void PushSceneSingle(Tarsk::SceneType next, std::any inputData = {}, Action onCompleted = nullptr);
  static void PushSceneAdditive(Tarsk::SceneType next, std::any inputData = {}, Action onCompleted = nullptr);
  static void CleanPushSceneSingle(Tarsk::SceneType next, std::any inputData = {}, Action onCompleted = nullptr);
  static void CleanPushSceneAdditive(Tarsk::SceneType next, std::any inputData = {}, Action onCompleted = nullptr);
  static void PopScene() { ManyPopScene(1); }
  // Pops nothing for popNum <= 0; beyond the history it returns home.
  static void ManyPopScene(int popNum);
  static void PopToFirstSceneSingle(Tarsk::SceneType target, std::any inputData = {});
  static void PopToFirstSceneAdditive(Tarsk::SceneType target, std::any inputData = {});
  static void PopToLastSceneSingle(Tarsk::SceneType target, std::any inputData = {});
  static void PopToLastSceneAdditive(Tarsk::SceneType target, std::any inputData = {});

  // Unloads a loaded scene, then refreshes memory and calls back one frame later.
  static void UnloadScene(Tarsk::SceneType type, Action onComplete = nullptr);
  static void UnloadScene(SceneBase* scene, Action onComplete);

  // Micro scenes: loaded additively, outside the stack, owned by the caller.
  static void LoadMicroScene(Tarsk::SceneType type, System::Action<SceneHandle, std::vector<Engine::SceneObject*>> onComplete);
  static void LoadMicroScene(Tarsk::SceneType type, Action onComplete);
  // The first T under the roots (inactive included); the handle is released with its object.
  template <class T>
  static void LoadMicroScene(Tarsk::SceneType type, System::Action<T*> onComplete) {
    LoadMicroScene(type, System::Action<SceneHandle, std::vector<Engine::SceneObject*>>(
                             [onComplete](SceneHandle handle, std::vector<Engine::SceneObject*> roots) {
                               T* found = FindInRoots<T>(roots);
                               TieHandle(handle, found ? found->sceneObject() : nullptr);
                               onComplete.Call(found);
                             }));
  }
  // The caller owns the handle.
  template <class T>
  static void LoadMicroScene(Tarsk::SceneType type, System::Action<SceneHandle, T*> onComplete) {
    LoadMicroScene(type, System::Action<SceneHandle, std::vector<Engine::SceneObject*>>(
                             [onComplete](SceneHandle handle, std::vector<Engine::SceneObject*> roots) {
                               onComplete.Call(handle, FindInRoots<T>(roots));
                             }));
  }

  // Disposes the handle when the object is destroyed (at once without an object).
  static void TieHandle(const SceneHandle& handle, Engine::SceneObject* object);

 private:
  template <class T>
  static T* FindInRoots(const std::vector<Engine::SceneObject*>& roots) {
    for (auto* root : roots)
      if (auto* c = root->GetComponentInChildren<T>(true)) return c;
    return nullptr;
  }
};

}  // namespace Tarsk
