#pragma once
// SceneBase: the root component of every stacked screen. The scene controller binds its
// request operations, hands it its input, save and return data and drives its hooks in a
// fixed order; every hook with a callback calls it exactly once.

#include <any>
#include <vector>

#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "system/Event.h"
#include "tarsk/enums/SceneType.h"

namespace Tarsk {

class ISceneType {
 public:
  virtual ~ISceneType() = default;
  virtual Tarsk::SceneType SceneType() const = 0;
};

class SceneBase : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  using TypeRequest = System::Action<Tarsk::SceneType, std::any>;

  // Live scene objects in creation order.
  static const std::vector<Engine::Ref<SceneBase>>& ActiveList();

  bool IsBrandNew() const { return m_IsBrandNew; }
  int Depth() const { return m_Depth; }
  Tarsk::SceneType InputSceneType() const { return m_InputSceneType; }
  const std::any& InputData() const { return m_InputData; }
  const std::any& SaveData() const { return m_SaveData; }
  Tarsk::SceneType ReturnSceneType() const { return m_ReturnSceneType; }
  const std::any& ReturnData() const { return m_ReturnData; }
  Tarsk::SceneType RecentSceneType() const { return m_RecentSceneType; }
  // The ISceneType answer; SizeOf when the object does not implement it.
  Tarsk::SceneType SceneType() const;

  TypeRequest RequestCleanPushSceneAdditive, RequestCleanPushSceneSingle, RequestPushSceneAdditive, RequestPushSceneSingle;
  Action RequestPopScene;
  System::Action<int> RequestManyPopScene;
  TypeRequest RequestPopToFirstSceneAdditive, RequestPopToFirstSceneSingle, RequestPopToLastSceneAdditive,
      RequestPopToLastSceneSingle;

  // Requests; an object the controller has not bound ignores them.
  void CleanPushSceneSingle(Tarsk::SceneType t, std::any data = {}) { RequestCleanPushSceneSingle.Call(t, std::move(data)); }
  void CleanPushSceneAdditive(Tarsk::SceneType t, std::any data = {}) { RequestCleanPushSceneAdditive.Call(t, std::move(data)); }
  void PushSceneSingle(Tarsk::SceneType t, std::any data = {}) { RequestPushSceneSingle.Call(t, std::move(data)); }
  void PushSceneAdditive(Tarsk::SceneType t, std::any data = {}) { RequestPushSceneAdditive.Call(t, std::move(data)); }
  void PopScene() { RequestPopScene.Call(); }
  void ManyPopScene(int popNum) { RequestManyPopScene.Call(popNum); }
  void PopToFirstSceneAdditive(Tarsk::SceneType t, std::any data = {}) { RequestPopToFirstSceneAdditive.Call(t, std::move(data)); }
  void PopToFirstSceneSingle(Tarsk::SceneType t, std::any data = {}) { RequestPopToFirstSceneSingle.Call(t, std::move(data)); }
  void PopToLastSceneAdditive(Tarsk::SceneType t, std::any data = {}) { RequestPopToLastSceneAdditive.Call(t, std::move(data)); }
  void PopToLastSceneSingle(Tarsk::SceneType t, std::any data = {}) { RequestPopToLastSceneSingle.Call(t, std::move(data)); }
  void PopToHomeSceneAdditive() { PopToFirstSceneAdditive(Tarsk::SceneType::HomeScene); }
  void PopToHomeSceneSingle() { PopToFirstSceneSingle(Tarsk::SceneType::HomeScene); }

  // Used by the controller.
  void SetSceneDataForward(int depth, Tarsk::SceneType inputSceneType, std::any inputData);
  void SetSceneDataBackward(int depth, Tarsk::SceneType inputSceneType, std::any inputData, std::any saveData,
                            Tarsk::SceneType returnSceneType, std::any returnData);
  void SetInputData(std::any data) { m_InputData = std::move(data); }
  // LoadScene on the first entry, ReloadScene on every later one.
  void Setup(bool isForward, Action onComplete);

  virtual void SetMainHeader() {}
  virtual bool IsCachable() const { return true; }
  virtual std::any CreateSceneSaveData() { return {}; }
  virtual std::any CreateSceneOutputData() { return {}; }
  virtual void LoadScene(bool isForward, Action onComplete) = 0;
  virtual void ReloadScene(bool isForward, Action onComplete) = 0;
  virtual void EnterScene(bool isForward, Action onComplete) { onComplete.Call(); }
  virtual void PostEnterScene(bool isForward, Action onComplete) { onComplete.Call(); }
  virtual void RollbackScene(Action onComplete) { onComplete.Call(); }
  virtual void PreExitScene(bool isForward, Action onComplete) { onComplete.Call(); }
  virtual void ExitScene(bool isForward, Action onComplete) { onComplete.Call(); }

  // Raised each time a scene root is enabled (the dialog stack renews its canvas there).
  static System::Event<SceneBase*>& OnSceneRootEnabled();

 protected:
  SceneBase() = default;
  SceneBase(const SceneBase& other) : Fenlow::FenlowBehaviour(other) {}
  virtual void DoAwake() {}
  virtual void DoStart() {}
  virtual void DoOnDestroy() {}

  void Awake() final;
  void OnEnable() override;
  void Start() final;
  void OnDestroy() final;

 private:
  bool m_IsBrandNew = true;
  int m_Depth = -1;
  Tarsk::SceneType m_InputSceneType = Tarsk::SceneType::StampScene;
  std::any m_InputData;
  std::any m_SaveData;
  Tarsk::SceneType m_ReturnSceneType = Tarsk::SceneType::StampScene;
  std::any m_ReturnData;
  Tarsk::SceneType m_RecentSceneType = Tarsk::SceneType::StampScene;
};

}  // namespace Tarsk
