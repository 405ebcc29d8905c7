/*
 * Keeps the list of living scene roots and the data a screen is given when it is entered, and
 * turns engine events into the hooks of the derived class. Awake enters the object into the shared
 * list and OnDestroy takes it out. The data setters are meant to run before Setup, which picks the
 * first-load or the reload hook.
 */
#include "tarsk/scene/SceneBase.h"

#include <algorithm>

#include "system/Statics.h"

namespace Tarsk {

namespace {
std::vector<Engine::Ref<SceneBase>> sm_ActiveList;
System::Event<SceneBase*> ms_OnSceneRootEnabled;
System::StaticReset resetSceneBase([] {
  sm_ActiveList.clear();
  ms_OnSceneRootEnabled = {};
});
}  // namespace

const std::vector<Engine::Ref<SceneBase>>& SceneBase::ActiveList() { return sm_ActiveList; }

System::Event<SceneBase*>& SceneBase::OnSceneRootEnabled() { return ms_OnSceneRootEnabled; }

Tarsk::SceneType SceneBase::SceneType() const {
  const auto* typed = dynamic_cast<const ISceneType*>(this);
  return typed ? typed->SceneType() : Tarsk::SceneType::SizeOf;
}

void SceneBase::SetSceneDataForward(int depth, Tarsk::SceneType inputSceneType, std::any inputData) {
  m_Depth = depth;
  m_InputSceneType = inputSceneType;
  m_InputData = std::move(inputData);
  // A forward entry drops the save and return data of an earlier visit, since a cached object is
  // used again.
  m_SaveData.reset();
  m_ReturnData.reset();
  m_ReturnSceneType = Tarsk::SceneType::SizeOf;
  m_RecentSceneType = inputSceneType;
}

void SceneBase::SetSceneDataBackward(int depth, Tarsk::SceneType inputSceneType, std::any inputData, std::any saveData,
                                     Tarsk::SceneType returnSceneType, std::any returnData) {
  m_Depth = depth;
  m_InputSceneType = inputSceneType;
  m_InputData = std::move(inputData);
  m_SaveData = std::move(saveData);
  m_ReturnSceneType = returnSceneType;
  m_ReturnData = std::move(returnData);
  // The recent scene is the one just left: the returning screen here, the input scene on a forward
  // entry.
  m_RecentSceneType = returnSceneType;
}

void SceneBase::Setup(bool isForward, Action onComplete) {
  if (m_IsBrandNew) {
    // Cleared before the hook runs, so a Setup called from within LoadScene would already take the
    // reload path.
    m_IsBrandNew = false;
    LoadScene(isForward, std::move(onComplete));
  } else {
    ReloadScene(isForward, std::move(onComplete));
  }
}

void SceneBase::Awake() {
  sm_ActiveList.emplace_back(this);
  DoAwake();
}

void SceneBase::OnEnable() {
  auto handlers = ms_OnSceneRootEnabled;
  handlers.Call(this);  // no listener is no fault
}

void SceneBase::Start() { DoStart(); }

void SceneBase::OnDestroy() {
  // Runs while the requests are still bound, so the derived class can use them in its cleanup;
  // afterwards they are ignored.
  DoOnDestroy();
  RequestCleanPushSceneAdditive = nullptr;
  RequestCleanPushSceneSingle = nullptr;
  RequestPushSceneAdditive = nullptr;
  RequestPushSceneSingle = nullptr;
  RequestPopScene = nullptr;
  RequestManyPopScene = nullptr;
  RequestPopToFirstSceneAdditive = nullptr;
  RequestPopToFirstSceneSingle = nullptr;
  RequestPopToLastSceneAdditive = nullptr;
  RequestPopToLastSceneSingle = nullptr;
  std::erase_if(sm_ActiveList, [this](const Engine::Ref<SceneBase>& s) { return !s || s.Get() == this; });
}

}  // namespace Tarsk
