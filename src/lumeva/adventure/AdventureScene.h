#pragma once
// AdventureScene: the screen that plays one story, a script found by scenario type and id or
// commands handed over directly. It finds the script, has the command manager load and play
// it, lets the style of the mode decide how the story begins and how control goes back, and
// scales the sound volumes while the story plays. It is pushed on the scene stack, hosted as
// a micro scene, or started over the current screen (AdditiveStart, for tutorials).
//
// A screen a story line pushes over it (the name input of the tutorial) stills the story; when
// that screen is popped, the story comes back where it stood and goes on, instead of being set
// up again from its first line.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/adventure/AdventureStageView.h"
#include "lumeva/adventure/AdventureStyle.h"
#include "lumeva/adventure/CommandManager.h"
#include "tarsk/enums/ADV_SCENARIO_TYPE.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva {

class AdventureScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using AdventureMode = Tarsk::Scenes::Adventure::AdventureDefine::AdventureMode;
  using CommandList = Tarsk::Scenes::Adventure::CommandList;
  static constexpr const char* kCommandComponentError = "コマンドコンポーネントエラー";

  struct MyInput {
    std::string ScenarioId;
    AdventureMode Mode = AdventureMode::Normal;
    Tarsk::ADV_SCENARIO_TYPE Type = Tarsk::ADV_SCENARIO_TYPE::MAIN;
    Action OnComplete;
    CommandList DirectCommandDatas;
  };

  static std::any CreateInput(const std::string& scenarioId, AdventureMode mode, Tarsk::ADV_SCENARIO_TYPE type,
                              Action onComplete = nullptr, CommandList commands = {});
  static std::any CreateInput(std::uint32_t scenarioId, AdventureMode mode, Tarsk::ADV_SCENARIO_TYPE type,
                              Action onComplete = nullptr, CommandList commands = {});
  static std::any CreateNavigationInput(std::uint32_t scenarioId);
  static std::any CreateNoticeInput(const std::string& scenarioId);

  static void AdditiveStart(const std::string& scenarioId, AdventureMode mode, Tarsk::ADV_SCENARIO_TYPE type,
                            Action scenarioComplete);
  static void AdditiveTutorialStart(const std::string& scenarioId, Action scenarioComplete);
  // A guide's talk over the current screen: the scene is loaded as a micro scene with the
  // navigation input (mode Talk) and entered forward under an input lock. Its pop request
  // does not pop the screen below: it leaves the scene through its exit hooks (backward, under
  // a lock) and calls onEnd, once; the talk's exit then unloads the scene. The screen's header
  // and footer stay as the screen set them.
  static void NavigationStart(std::uint32_t scenarioId, Action onEnd);
  static void ReleaseScene();
  // Forgets the script path table (title initialisation); the next story builds it again.
  static void Release();
  // Played as one step of a host screen (a login notice) that leaves it through its exit hooks
  // after its own ending and then unloads it: the story's exit leaves the unloading to the host.
  void LeaveUnloadToHost() { m_UnloadedByHost = true; }
  static AdventureScene* AdditiveInstance() { return ms_Instance.Get(); }
  static AdventureScene* Current() { return ms_Current.Get(); }
  // Where the script paths come from: by default the asset facade's search of the script root.
  static void SetScriptSearch(std::function<std::vector<std::string>()> search);
  // The guide and tutorial plays through this scene, for the tutorial.
  static void InstallTutorialStory();

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::AdventureScene; }
  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  void OnClickEscapeButton();

  Tarsk::Scenes::Adventure::CommandManager* Commands() const { return m_CommandManager.Get(); }
  AdventureStageView* StageView() const { return m_StageView.Get(); }
  Tarsk::Scenes::Adventure::AdventureUIManager* UiManager() const { return m_UiManager.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  void Setup(const std::string& scenarioId, AdventureMode mode, Tarsk::ADV_SCENARIO_TYPE type, const CommandList& commands,
             Action action, Action onComplete);
  void SetupStage(Action onReady);
  void ScaleVolumes();
  // The loaded micro scene made the one played over the screen; none (the lock released and
  // the failure logged) when it could not be loaded.
  static AdventureScene* OverTheScreen(AdventureScene* scene, Tarsk::InputManager::LockPtr lock, const std::string& what);
  void FinishAdvScene();
  static void CreateScriptPathTable();
  static std::string Key(Tarsk::ADV_SCENARIO_TYPE type, const std::string& scenarioId);

  static inline Engine::Ref<AdventureScene> ms_Instance;
  static inline Engine::Ref<AdventureScene> ms_Current;
  static inline std::map<std::string, std::string> m_ScriptPathTable;

  Engine::Ref<Tarsk::Scenes::Adventure::CommandManager> m_CommandManager;
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureUIManager> m_UiManager;
  Engine::Ref<AdventureStageView> m_StageView;
  std::unique_ptr<Tarsk::Scenes::Adventure::AdventureStyle> m_AdventureStyle;
  // The set-up found nothing to play: the exit already ran.
  bool m_NothingToPlay = false;
  // Over a screen for a guide: what the pop request does instead of popping.
  Action m_OnPopRequest;
  bool m_Finished = false;
  // Came back to from a screen pushed over the playing story: the entry lets it go on.
  bool m_Resumed = false;
  bool m_LoadingBlocked = false;
  bool m_UnloadedByHost = false;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureScene);
};

}  // namespace Lumeva
