#pragma once
// The login-bonus screens. The launcher (LoginBonusLauncherScene) is pushed by the login-notice
// sequence with the bonuses the server gave; it loads the login-bonus scene as a micro scene on
// top of itself. That scene builds one board per bonus, queues every board's production into one
// skippable chain and plays it; when the chain is empty it fades out and the launcher pushes the
// scene the sequence asked for. The server has granted the rewards already.

#include <any>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/loginbonus/LoginBonusController.h"
#include "lumeva/loginbonus/SkipableTask.h"
#include "lumeva/loginbonus/SpecialLoginBonusBoard.h"
#include "system/Delegate.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva {

class LoginBonusTaskCreator final : public Fenlow::FenlowBehaviour {
 public:
  // Creates, fills and hides one board per bonus, in list order, queueing their productions;
  // a bonus whose board cannot be made is left out so that the chain still completes. A calendar
  // bonus is shown on a special board of the board manager instead: its production makes the
  // board when it begins (the first calendar on the front slot, each later one turning the page),
  // plays today's cell, speaks the bonus's voice line and waits for a tap.
  void Create(const std::vector<Tarsk::ProtocolData::LoginBonus>& datas, SkipableTask* loginBonusTask, System::Action<> onCreateEnd);
  // Whether a bonus is shown on a special board.
  static bool IsSpecial(const Tarsk::LoginBonusMst& row);
  Tarsk::ButtonEvent* TapButton() const { return m_tapButton.Get(); }
  Engine::Transform* BoardRoot() const { return m_boardRootTransform.Get(); }
  LoginBonusBoardManager* BoardManager() const { return m_boardManager.Get(); }
  const std::vector<Engine::Ref<LoginBonusController>>& Boards() const { return m_Boards; }

 private:
  void AddSpecialProduction(const Tarsk::MstPtr<Tarsk::LoginBonusMst>& row, const Tarsk::ProtocolData::LoginBonus& data, bool first,
                            SkipableTask& loginBonusTask);

  Engine::Ref<Tarsk::ButtonEvent> m_tapButton;
  Engine::Ref<Engine::Transform> m_boardRootTransform;
  Engine::Ref<LoginBonusBoardManager> m_boardManager;
  std::vector<Engine::Ref<LoginBonusController>> m_Boards;

 public:
  LUMEVA_COMPONENT_DECLARE(LoginBonusTaskCreator);
};

class LoginBonusScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    std::vector<Tarsk::ProtocolData::LoginBonus> LoginBonusList;
  };
  static std::any CreateInputData(std::vector<Tarsk::ProtocolData::LoginBonus> loginBonusList);
  const MyInput* GetSceneData() const { return std::any_cast<MyInput>(&InputData()); }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LoginBonusScene; }
  void SetMainHeader() override;
  bool IsCachable() const override { return false; }
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  // An animation event of a skeletal animation: "OnPlaySound" plays its value as a sound effect.
  static void OnSkeletonEvent(const std::string& name, const std::string& value);

  Action OnLoginBonusSceneEnd;
  SkipableTask& Chain() { return *m_LoginBonusTask; }
  LoginBonusTaskCreator* TaskCreator() const { return m_taskCreator.Get(); }
  Tarsk::ButtonEvent* SkipButton() const { return m_skipButton.Get(); }

 protected:
  void DoOnDestroy() override;

 private:
  void OnSceneEnd();

  Engine::Ref<LoginBonusTaskCreator> m_taskCreator;
  Engine::Ref<Tarsk::ButtonEvent> m_skipButton;
  std::unique_ptr<SkipableTask> m_LoginBonusTask = std::make_unique<SkipableTask>();
  bool m_Ended = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LoginBonusScene);
};

class LoginBonusLauncherScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    Tarsk::SceneType InputSceneType = Tarsk::SceneType::HomeScene;
    Tarsk::SceneType NextSceneType = Tarsk::SceneType::HomeScene;
    std::vector<Tarsk::ProtocolData::LoginBonus> LoginBonusList;
    std::any InputData;
  };
  static std::any CreateInputData(std::vector<Tarsk::ProtocolData::LoginBonus> loginBonusList, Tarsk::SceneType inputSceneType,
                                  Tarsk::SceneType nextSceneType, std::any inputData);

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LoginBonusLauncherScene; }
  void LoadScene(bool, Action onComplete) override { onComplete.Call(); }
  void ReloadScene(bool, Action onComplete) override { onComplete.Call(); }
  void PostEnterScene(bool, Action onComplete) override { RollbackScene(std::move(onComplete)); }
  void RollbackScene(Action onComplete) override;
  void OnLoginBonusSceneEnd(Tarsk::SceneType nextSceneType, std::any nextSceneInputData);
  LoginBonusScene* LoadedScene() const { return m_LoginBonusScene.Get(); }

 protected:
  void DoOnDestroy() override { UnloadLoginBonusScene(); }

 private:
  void UnloadLoginBonusScene();
  Engine::Ref<LoginBonusScene> m_LoginBonusScene;
  bool m_Handing = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LoginBonusLauncherScene);
};

}  // namespace Lumeva
