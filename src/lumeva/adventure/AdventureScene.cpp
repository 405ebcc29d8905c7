/*
 * Runs a story from its input to its exit as a chain of callbacks. ReloadScene sets up the stage,
 * settings and commands through Setup, EnterScene lets the style enter and then starts the command
 * manager, and FinishAdvScene ends the run and hands over to the style's exit. The style calls
 * back into the scene through requests wired in Setup, so it never needs to know whether the scene
 * stands on the stack, over a screen or under a host. The script path table and the two instance
 * references are static and outlive a single scene. Callbacks hold an Engine::Ref and test it,
 * because the scene can be destroyed while they wait.
 */
#include "lumeva/adventure/AdventureScene.h"

#include <utility>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "fenlow/text/Format.h"
#include "fenlow/text/StringExtensions.h"
#include "lumeva/adventure/AdventureUtils.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "system/Statics.h"
#include "tarsk/data/model/AttributionTrackEventUtils.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

namespace {

using namespace Tarsk::Scenes::Adventure;
using Tarsk::ADV_SCENARIO_TYPE;

// A function-local static is built at its first use, so code running during static initialisation
// finds it ready. An empty function stands for the default asset search.
std::function<std::vector<std::string>()>& ScriptSearch() {
  static std::function<std::vector<std::string>()> search;
  return search;
}

// The search and the table built from it go together: a filled table is not rebuilt, so it would
// otherwise outlast its search.
System::StaticReset s_adventureSceneReset([] {
  ScriptSearch() = nullptr;
  AdventureScene::Release();
});

// Numeric ids are matched with file names as text, so they need the leading zeros: 10701 becomes
// "00010701".
std::string D8(std::uint32_t id) { return Fenlow::StringExtensions::AsFormat("{0:D8}", id); }

// The file name of a path without its folder and extension.
std::string Stem(const std::string& path) {
  // The folder is cut off before the dot is looked for, so a dot in a folder name does not count.
  // "MAIN/a.b.csv" gives "a.b", and a name without a dot stays whole.
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

// ReloadScene reads this back by the exact type MyInput, so the any must hold that struct and
// nothing convertible to it.
std::any AdventureScene::CreateInput(const std::string& scenarioId, AdventureMode mode, ADV_SCENARIO_TYPE type,
                                     Action onComplete, CommandList commands) {
  return std::any(MyInput{scenarioId, mode, type, std::move(onComplete), std::move(commands)});
}
std::any AdventureScene::CreateInput(std::uint32_t scenarioId, AdventureMode mode, ADV_SCENARIO_TYPE type, Action onComplete,
                                     CommandList commands) {
  return CreateInput(D8(scenarioId), mode, type, std::move(onComplete), std::move(commands));
}
std::any AdventureScene::CreateNavigationInput(std::uint32_t scenarioId) {
  return CreateInput(D8(scenarioId), AdventureMode::Talk, ADV_SCENARIO_TYPE::MAIN);
}
std::any AdventureScene::CreateNoticeInput(const std::string& scenarioId) {
  return CreateInput(scenarioId, AdventureMode::Notice, ADV_SCENARIO_TYPE::MAIN);
}

// Has no effect on a table already filled; call Release() as well to have the next story use the
// new search.
void AdventureScene::SetScriptSearch(std::function<std::vector<std::string>()> search) { ScriptSearch() = std::move(search); }

void AdventureScene::Release() { m_ScriptPathTable.clear(); }

// The type is part of the key, so two scenario types can use the same id for different scripts.
std::string AdventureScene::Key(ADV_SCENARIO_TYPE type, const std::string& scenarioId) {
  return std::string(Fenlow::EnumTraits<ADV_SCENARIO_TYPE>::Name(type)) + "_" + scenarioId;
}

void AdventureScene::CreateScriptPathTable() {
  // An empty table counts as not built, so a search that found nothing is run again by the next
  // story.
  if (!m_ScriptPathTable.empty()) return;
  const std::vector<std::string> paths =
      ScriptSearch() ? ScriptSearch()() : Tarsk::Loader::GetAssetFileList(std::string(AdventureDefine::SCRIPT_ROOT) + "*/*.csv");
  for (const auto& path : paths) {
    const std::string key = Key(AdventureUtils::ToScenarioType(path), Stem(path));
    // Two files of one key: the first one listed stays, the other is named in the log.
    if (!m_ScriptPathTable.emplace(key, path).second)
      Engine::Log::Warning("adventure: " + path + " has the key of " + m_ScriptPathTable[key] + " and is not used");
  }
}

void AdventureScene::DoAwake() { ms_Current = this; }

void AdventureScene::DoOnDestroy() {
  // Another story scene may have woken before this one is destroyed; its reference must not be
  // wiped.
  if (ms_Current.Get() == this) ms_Current = nullptr;
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &AdventureScene::OnClickEscapeButton));
  // Covers a scene destroyed in mid-story, before FinishAdvScene ran. The indicator is a global
  // switch and would stay off for the screens that follow.
  if (m_LoadingBlocked) {
    m_LoadingBlocked = false;
    LoadingProgressUI::IsEnableLoading(true);
  }
  if (m_AdventureStyle) m_AdventureStyle->Dispose();
  m_AdventureStyle.reset();
}

void AdventureScene::SetupStage(Action onReady) {
  // With no manager to set up, the chain still has to go on: whoever waits on onReady may hold an
  // input lock or a scene change.
  if (!m_UiManager || !m_CommandManager) return onReady.Call();
  m_CommandManager->SetUiManager(m_UiManager.Get());
  if (m_StageView) m_UiManager->SetStage(m_StageView->Stage());
  // The settings reach the UI manager and the stage before onReady, which loads the commands.
  // onReady is called even if the scene has gone meanwhile; its own callbacks test for that.
  Tarsk::AdventureSettings::Load(System::Action<std::shared_ptr<const Tarsk::AdventureSettings>>(
      [self = Engine::Ref<AdventureScene>(this), onReady](std::shared_ptr<const Tarsk::AdventureSettings> settings) {
        if (self && self->m_UiManager) self->m_UiManager->SetSettings(settings);
        if (self && self->m_StageView) self->m_StageView->SetSettings(settings);
        onReady.Call();
      }));
}

// The story's sound plays at the saved volumes scaled by the story's coefficients.
void AdventureScene::ScaleVolumes() {
  if (!Tarsk::SoundManager::IsInitialize()) return;
  // Starts from the saved volumes, not the current ones, so a second call on resuming does not
  // scale twice: saved 0.8 with a coefficient of 0.5 gives 0.4 each time.
  const auto volumes = Tarsk::SoundManager::GetSavedVolumes();
  Tarsk::SoundManager::SetVolumeBgm(volumes.bgm * Tarsk::ConstMstTable::GetFloat(Tarsk::ConstId::ADV_BGM_VOLUME_COEFFICIENT, 0));
  Tarsk::SoundManager::SetVolumeSe(0, volumes.se * Tarsk::ConstMstTable::GetFloat(Tarsk::ConstId::ADV_SE_VOLUME_COEFFICIENT, 0));
  Tarsk::SoundManager::SetVolumeVoice(volumes.voice * Tarsk::ConstMstTable::GetFloat(Tarsk::ConstId::ADV_VOICE_VOLUME_COEFFICIENT, 0));
}

// The two callbacks differ: action goes to the style as the story's completion, while onComplete
// only reports that the set-up is done and the scene can be entered.
void AdventureScene::Setup(const std::string& scenarioId, AdventureMode mode, ADV_SCENARIO_TYPE type,
                           const CommandList& commands, Action action, Action onComplete) {
  CreateScriptPathTable();
  m_Finished = false;
  m_NothingToPlay = false;
  if (m_AdventureStyle) m_AdventureStyle->Dispose();
  // The style and its requests are in place before the script is looked up, because the branch
  // with nothing to play already exits through them.
  m_AdventureStyle = AdventureStyle::Create(mode, std::move(action));
  Engine::Ref<AdventureScene> self(this);
  // The order is the mode's ending, then the manager's End, then next. next is called on every
  // path, since the style's exit waits for it.
  m_AdventureStyle->OnEndCommand = [self](Action next) {
    if (!self || !self->m_CommandManager) return next.Call();
    self->m_CommandManager->EndAdventureMode(Action([self, next] {
      if (self && self->m_CommandManager) self->m_CommandManager->End();
      next.Call();
    }));
  };
  m_AdventureStyle->RequestPopToFirstSceneSingle = [self](Tarsk::SceneType t, std::any data) {
    if (self) self->PopToFirstSceneSingle(t, std::move(data));
  };
  m_AdventureStyle->RequestPopScene = [self] {
    if (!self) return;
    // The request is taken out of the field before it is called, so it runs at most once even if
    // the call leads back here.
    if (self->m_OnPopRequest) return std::exchange(self->m_OnPopRequest, nullptr).Call();
    self->PopScene();
  };
  m_AdventureStyle->RequestUnloadScene = [self](Action next) {
    if (self && self->m_UnloadedByHost) return next.Call();
    Tarsk::SceneController::UnloadScene(Tarsk::SceneType::AdventureScene, next);
  };

  const std::string key = Key(type, scenarioId);
  auto found = m_ScriptPathTable.find(key);
  if (found == m_ScriptPathTable.end() && commands.empty()) {
    Engine::Log::Warning("adventure: no script for " + key);
    // The flag must stand before onComplete is called: the callers' callbacks lead to EnterScene,
    // which reads it to know that there is nothing to play.
    m_NothingToPlay = true;
    onComplete.Call();
    FinishAdvScene();
    return;
  }
  ScaleVolumes();
  // The path is empty only when commands were handed over, and then it is not used.
  const std::string path = found == m_ScriptPathTable.end() ? std::string() : found->second;
  // The steps run in a fixed order: Init, loading of the commands, the change of mode, then
  // onComplete. If the scene or its manager goes away between them, onComplete is still called so
  // that the caller is not left waiting.
  SetupStage(Action([self, path, commands, mode, onComplete] {
    if (!self || !self->m_CommandManager) return onComplete.Call();
    auto* manager = self->m_CommandManager.Get();
    manager->Init();
    Action changeMode([self, mode, onComplete] {
      if (!self || !self->m_CommandManager) return onComplete.Call();
      self->m_CommandManager->ChangeAdventureMode(mode, onComplete);
    });
    // Commands handed over win over a script found under the same key.
    if (commands.empty()) manager->Load(path, changeMode);
    else manager->DirectCommand(commands, changeMode);
  }));
}

void AdventureScene::ReloadScene(bool isForward, Action onComplete) {
  // Back from a screen pushed over the playing story: it goes on where it stood.
  if (!isForward && !m_Finished && m_CommandManager && m_CommandManager->IsPlay()) {
    // Tells the EnterScene that follows not to call Play again, which would start the running
    // story anew.
    m_Resumed = true;
    // Leaving for the pushed screen went through PreExitScene, which put the saved volumes back.
    ScaleVolumes();
    return onComplete.Call();
  }
  if (!m_CommandManager) {
    Engine::Log::Message(kCommandComponentError);
    return onComplete.Call();
  }
  // The pointer form of any_cast gives null for an empty input or one of another type, instead of
  // throwing; the fixed values below then apply.
  if (const auto* input = std::any_cast<MyInput>(&InputData()))
    return Setup(input->ScenarioId, input->Mode, input->Type, input->DirectCommandDatas, input->OnComplete, std::move(onComplete));
  Setup("10001", AdventureMode::Normal, ADV_SCENARIO_TYPE::MAIN, {}, Action([] {}), std::move(onComplete));
}

void AdventureScene::EnterScene(bool, Action onComplete) {
  // Reading the flag also clears it, so it covers one entry only.
  if (std::exchange(m_Resumed, false)) return onComplete.Call();
  if (m_NothingToPlay || !m_CommandManager || !m_AdventureStyle) {
    // Nothing was set up to play (the exit already ran, or there is no command manager).
    if (!m_CommandManager) Engine::Log::Message(kCommandComponentError);
    return onComplete.Call();
  }
  Engine::Ref<AdventureScene> self(this);
  // onComplete comes first and without a test of self: the scene change must finish even if the
  // scene is gone.
  m_AdventureStyle->Enter(Action([self, onComplete] {
    onComplete.Call();
    if (!self) return;
    // The flag records that this scene switched the indicator off, so that FinishAdvScene or
    // DoOnDestroy switches it on again once, whichever comes first.
    if (!self->m_LoadingBlocked) {
      self->m_LoadingBlocked = true;
      LoadingProgressUI::IsEnableLoading(false);
    }
    self->m_CommandManager->Play(Action([self] {
      if (self) self->FinishAdvScene();
    }));
  }));
}

// Reached from the end of play and from a set-up with nothing to play. m_Finished lets it run once
// per Setup and also keeps ReloadScene from resuming an ended story.
void AdventureScene::FinishAdvScene() {
  if (m_Finished) return;
  m_Finished = true;
  if (Tarsk::SoundManager::IsInitialize()) Tarsk::SoundManager::StopAllSe();
  if (m_LoadingBlocked) {
    m_LoadingBlocked = false;
    LoadingProgressUI::IsEnableLoading(true);
  }
  // The event needs the scene's input data. AdditiveStart passes its values straight to Setup and
  // sets none.
  if (const auto* input = std::any_cast<MyInput>(&InputData()))
    Tarsk::AttributionTrackEventUtils::Tracking(Tarsk::TRACKING_TYPE::END_OF_SCENARIO, input->ScenarioId);
  // Stays last: the exit can pop or unload the scene, so sounds and the loading indicator are
  // settled before it.
  if (m_AdventureStyle) m_AdventureStyle->Exit(Action([] {}));
}

void AdventureScene::PostEnterScene(bool, Action onComplete) {
  Tarsk::BackKeyManager::PushAction(Action::Bind(this, &AdventureScene::OnClickEscapeButton), false);
  // A pop request is set only for a talk over another screen, whose header and footer must stay.
  if (!m_OnPopRequest) SetMainHeader();
  onComplete.Call();
}

void AdventureScene::SetMainHeader() {
  Tarsk::MainHeader::Setup(false, "", false, false, "", false, false, Tarsk::SceneType::SizeOf, {});
  Tarsk::MainFooter::SetHide();
}

// Undoes ScaleVolumes, also when another screen is merely pushed over the story.
void AdventureScene::PreExitScene(bool, Action onComplete) {
  if (Tarsk::SoundManager::IsInitialize()) Tarsk::SoundManager::ApplySaveDataVolume();
  onComplete.Call();
}

void AdventureScene::ExitScene(bool, Action onComplete) {
  // Pairs with the push in PostEnterScene, so the back key does not reach the story while another
  // screen is in front.
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &AdventureScene::OnClickEscapeButton));
  onComplete.Call();
}

void AdventureScene::OnClickEscapeButton() {
  if (m_CommandManager) m_CommandManager->OnClickEscapeButton();
}

// On failure this releases the caller's lock, and the caller must not do so again; on success the
// lock stays held and the caller has to release it.
AdventureScene* AdventureScene::OverTheScreen(AdventureScene* scene, Tarsk::InputManager::LockPtr lock, const std::string& what) {
  if (scene == nullptr) {
    Engine::Log::Error("adventure: the story scene could not be loaded for " + what);
    Tarsk::InputManager::Unlock(lock);
    return nullptr;
  }
  // An instance still alive from an earlier start is kept and returned.
  if (!ms_Instance) ms_Instance = scene;
  AdventureScene* instance = ms_Instance.Get();
  // Over a screen the story plays under its caller's input lock (the tutorial holds one for the
  // whole scenario): it draws, and takes its taps, above the lock's layer.
  if (auto* canvas = instance->sceneObject()->GetComponent<Engine::Canvas>())
    canvas->setSortingOrder(Tarsk::InputManager::kCanvasLockSortingOrder + 1);
  if (!instance->m_CommandManager)
    instance->m_CommandManager = instance->sceneObject()->GetComponentInChildren<CommandManager>(true);
  return instance;
}

void AdventureScene::AdditiveStart(const std::string& scenarioId, AdventureMode mode, ADV_SCENARIO_TYPE type,
                                   Action scenarioComplete) {
  // Held from the start of loading until the set-up has finished and the story is entered, so no
  // tap reaches the screen below in between.
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<AdventureScene>(
      Tarsk::SceneType::AdventureScene,
      System::Action<AdventureScene*>([lock, scenarioId, mode, type, scenarioComplete](AdventureScene* scene) {
        AdventureScene* instance = OverTheScreen(scene, lock, scenarioId);
        // A story that cannot be loaded still reports its end, so the caller's flow goes on.
        if (instance == nullptr) return scenarioComplete.Call();
        Engine::Ref<AdventureScene> self(instance);
        instance->Setup(scenarioId, mode, type, {}, scenarioComplete, Action([self, lock] {
                          if (self) {
                            self->EnterScene(true, Action([] {}));
                            // PostEnterScene is not run on this path, so the back key is
                            // registered here; ReleaseScene or DoOnDestroy takes it off.
                            Tarsk::BackKeyManager::PushAction(Action::Bind(self.Get(), &AdventureScene::OnClickEscapeButton), true);
                          }
                          Tarsk::InputManager::Unlock(lock);
                        }));
      }));
}

void AdventureScene::NavigationStart(std::uint32_t scenarioId, Action onEnd) {
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<AdventureScene>(
      Tarsk::SceneType::AdventureScene, System::Action<AdventureScene*>([lock, scenarioId, onEnd](AdventureScene* scene) {
        AdventureScene* instance = OverTheScreen(scene, lock, "guide talk " + std::to_string(scenarioId));
        if (instance == nullptr) return onEnd.Call();
        Engine::Ref<AdventureScene> self(instance);
        // The talk's end asks to be popped: leave through the exit hooks instead.
        instance->m_OnPopRequest = Action([self, onEnd] {
          auto exitLock = Tarsk::InputManager::Lock();
          if (!self) {
            Tarsk::InputManager::Unlock(exitLock);
            return onEnd.Call();
          }
          self->PreExitScene(false, Action([self, exitLock, onEnd] {
            auto leave = Action([exitLock, onEnd] {
              // Input is freed before onEnd, so the lock of this exit is not held while the caller
              // goes on.
              Tarsk::InputManager::Unlock(exitLock);
              onEnd.Call();
            });
            if (self) self->ExitScene(false, leave);
            else leave.Call();
          }));
        });
        // ReloadScene reads the input data, so it has to be set before the set-up below.
        instance->SetSceneDataForward(100, Tarsk::SceneType::NavigationScene, CreateNavigationInput(scenarioId));
        // Qualified because this class's own Setup hides the one of the base. Each path through
        // the callbacks releases the loading lock once.
        instance->SceneBase::Setup(true, Action([self, lock] {
          // Nothing to play: the exit already ran through the pop request.
          if (!self || self->m_NothingToPlay) return Tarsk::InputManager::Unlock(lock);
          self->EnterScene(true, Action([self, lock] {
            if (!self) return Tarsk::InputManager::Unlock(lock);
            self->PostEnterScene(true, Action([lock] { Tarsk::InputManager::Unlock(lock); }));
          }));
        }));
      }));
}

void AdventureScene::AdditiveTutorialStart(const std::string& scenarioId, Action scenarioComplete) {
  AdditiveStart(scenarioId, AdventureMode::Tutorial, ADV_SCENARIO_TYPE::TUTORIAL, std::move(scenarioComplete));
}

void AdventureScene::ReleaseScene() {
  AdventureScene* instance = ms_Instance.Get();
  if (instance == nullptr) return;
  // The action is bound to the instance, so it is taken off while the instance still exists.
  // Without an instance the whole call does nothing, so it can be repeated.
  Tarsk::BackKeyManager::PopAction(Action::Bind(instance, &AdventureScene::OnClickEscapeButton));
  ms_Instance = nullptr;
  Engine::Object::Destroy(instance->sceneObject());
  Tarsk::SceneController::UnloadScene(Tarsk::SceneType::AdventureScene);
}

namespace {

// The tutorial's plays through the story scene.
class SceneTutorialStory final : public Tarsk::ITutorialStory {
 public:
  void PlayScene(const std::string& scenarioId, Tarsk::TutorialStoryKind kind, Action onComplete) override {
    const bool sub = kind == Tarsk::TutorialStoryKind::Sub;
    std::string id = scenarioId;
    // Only Sub ids are padded to eight digits, "10701" to "00010701"; one that is not a number
    // stays as given, as do the ids of the other kinds.
    if (sub) {
      if (auto number = Fenlow::StringExtensions::ToUIntOrNull(scenarioId)) id = D8(*number);
    }
    Tarsk::SceneController::CleanPushSceneSingle(
        Tarsk::SceneType::AdventureScene,
        AdventureScene::CreateInput(id, AdventureScene::AdventureMode::Tutorial, sub ? ADV_SCENARIO_TYPE::SUB : ADV_SCENARIO_TYPE::TUTORIAL,
                                    std::move(onComplete)));
  }
  void PlayAdditive(const std::string& scenarioId, Action onEnd) override {
    AdventureScene::AdditiveTutorialStart(scenarioId, std::move(onEnd));
  }
  void ReleaseAdditive() override { AdventureScene::ReleaseScene(); }
  void PlayTalk(std::uint32_t scenarioId, Action onEnd) override { AdventureScene::NavigationStart(scenarioId, std::move(onEnd)); }
};

}  // namespace

void AdventureScene::InstallTutorialStory() { Tarsk::TutorialStory::Set(std::make_shared<SceneTutorialStory>()); }

LUMEVA_COMPONENT_DEFINE(AdventureScene, "Lumeva.AdventureScene", m_CommandManager, m_UiManager, m_StageView);

}  // namespace Lumeva
