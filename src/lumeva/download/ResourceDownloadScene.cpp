/*
 * Drives the bulk download screen from its entry calls to its exit. An entry call fades out and
 * pushes the scene with its input; Setup then chooses the carousel or the fallback, builds the
 * tasks and fades in. PostEnterScene starts the run, and OnDownloaded either offers a retry or
 * leads to Finish, which restarts, pops or moves to the loading screen. The chosen panel must be
 * set before BuildTasks and RunDownload, which both work on it. Delayed callbacks hold an
 * Engine::Ref and test it, since the scene may be gone when they run.
 */
#include "lumeva/download/ResourceDownloadScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/download/RuntimeDownload.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/loading/LoadingScene.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/StorageManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/tapeffect/TapEffectManager.h"

namespace Lumeva {

namespace {


// Plays animation 1 once and then goes over to animation 0. The end callback is set before Play(1)
// so that it is in place when that animation ends.
void PlayIntro(Tarsk::AnimatorPlayerLite* animator) {
  if (animator == nullptr) return;
  Engine::Ref<Tarsk::AnimatorPlayerLite> ref(animator);
  animator->NotifyEndOnce = System::Action<>([ref] {
    if (ref) ref->Play(0);
  });
  animator->Play(1);
}

void SetActive(Engine::RectTransform* root, bool active) {
  if (root != nullptr) root->sceneObject()->SetActive(active);
}

}  // namespace

// ---- scene ----

void ResourceDownloadScene::ProcessToLoadingScene(std::vector<std::string> categories) {
  Process(MyInput{std::move(categories), false, false}, false);
}
void ResourceDownloadScene::ProcessToReset(std::vector<std::string> categories) {
  Process(MyInput{std::move(categories), true, false}, false);
}
// Pushed additively, so the scene below stays on the stack and Finish can return to it with
// PopScene.
void ResourceDownloadScene::ProcessToLoadingSceneStoryMovieDownload() { Process(MyInput{{"Story"}, false, true}, true); }

void ResourceDownloadScene::Process(MyInput input, bool additive) {
  // The push happens in a callback that may run after this function has returned, so the input is
  // moved into the callback instead of being referenced.
  Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, Action([input = std::move(input), additive] {
    if (additive) Tarsk::SceneController::PushSceneAdditive(Tarsk::SceneType::ResourceDownloadScene, input);
    else Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::ResourceDownloadScene, input);
  }));
}

// The result follows the order of kProfileMemberIds, with at most one path per id, and an id
// without a picture is skipped. It is all or nothing: three pictures found and all cached give
// three paths, but one of them uncached gives an empty list.
std::vector<std::string> ResourceDownloadScene::CachedProfilePaths() {
  const auto found = Tarsk::Loader::GetAssetFileList(kProfileSearchKey);
  std::vector<std::string> taken;
  for (const auto& id : kProfileMemberIds) {
    auto it = std::find_if(found.begin(), found.end(), [&id](const std::string& path) { return path.find(id) != std::string::npos; });
    if (it != found.end()) taken.push_back(*it);
  }
  if (taken.empty()) return {};
  for (const auto& path : taken)
    if (!Tarsk::StorageManager::HasCachedAsset(path)) return {};
  return taken;
}

// Serves both the first load and a reload. Every path ends in onComplete, since the scene switch
// waits for it.
void ResourceDownloadScene::Setup(Action onComplete) {
  Tarsk::TapEffectManager::SetEnableEffect(true);
  // The pointer form of any_cast gives null for another type instead of throwing; the fields then
  // keep their present values.
  if (const auto* input = std::any_cast<MyInput>(&InputData())) {
    m_Categories = input->Categories;
    m_IsReset = input->IsReset;
    m_isBackBeforeScene = input->IsBackBeforeScene;
  }
  // On a reload the interval of the earlier setup may still run, and it has to end before a new
  // one is started.
  StopChangeBg();
  Engine::Ref<ResourceDownloadScene> self(this);
  // Runs after either setup has chosen the panel, because BuildTasks hands the list to that panel.
  // The fade in comes last, so the screen is not shown half built.
  auto afterScreen = Action([self, onComplete] {
    if (!self) return onComplete.Call();
    self->BuildTasks();
    Tarsk::Fade::FadeIn(onComplete);
  });
  if (m_Scroll && HasCachedProfiles()) return SetupNormal(afterScreen);
  SetupNoResource();
  afterScreen.Call();
}

void ResourceDownloadScene::SetupNormal(Action onComplete) {
  Engine::Ref<ResourceDownloadScene> self(this);
  // The carousel takes its items once its objects are alive (the screen is still faded out).
  SetActive(m_CanvasRoot.Get(), true);
  SetActive(m_NoResourceCanvasRoot.Get(), false);
  // Every member of the main bands, in random rotation.
  m_Scroll->Initialize(Tarsk::BAND_CATEGORY::NONE, true, Action([self, onComplete] {
    if (!self) return onComplete.Call();
    self->m_Scroll->BgParticleSet(false);
    PlayIntro(self->m_Animator.Get());
    Engine::Ref<MemberProfileListParent> list(self->m_Scroll.Get());
    // The first page turns after 0.2 seconds and later ones follow at m_BgChangeSecond, which is
    // 15 seconds by default.
    self->m_CoroutineChangeBG = Fenlow::CoroutineManager::CallPerSeconds(self.Get(), 0.2f, self->m_BgChangeSecond, Action([list] {
      if (list) list->UpdatePage(true);
    }));
    self->m_CurrentDLProgress = self->m_DownloadProgress.Get();
    onComplete.Call();
  }));
}

void ResourceDownloadScene::SetupNoResource() {
  PlayIntro(m_NoResourceAnimator.Get());
  SetActive(m_CanvasRoot.Get(), false);
  SetActive(m_NoResourceCanvasRoot.Get(), true);
  Engine::Ref<MemberProfileListBg> background(m_NoResourceBackground.Get());
  Fenlow::CoroutineManager::Construct();
  // No owner is passed here, unlike in SetupNormal, so the interval ends through StopChangeBg and
  // the callback tests its own reference.
  m_CoroutineChangeBG = Fenlow::CoroutineManager::CallPerSeconds(0.2f, m_BgChangeSecond, Action([background] {
    if (background) background->UpdateRandomBg();
  }));
  m_CurrentDLProgress = m_NoResourceDownloadProgress.Get();
}

void ResourceDownloadScene::StopChangeBg() { m_CoroutineChangeBG.Dispose(); }

void ResourceDownloadScene::EnterScene(bool, Action onComplete) {
  Tarsk::SoundManager::PlayBgm(std::string(Tarsk::SoundKey::LoadingScene::Bgm::Main));
  onComplete.Call();
}

void ResourceDownloadScene::PostEnterScene(bool, Action onComplete) {
  onComplete.Call();  // the screen switch ends while the download goes on
  RunDownload();
}

void ResourceDownloadScene::RunDownload() {
  // Keeps a second call from starting the panel again while a run is under way.
  if (m_IsDownloading) return;
  // At most one disable request is held. After a failure Unsuppress has given it back, so a retry
  // takes a new one.
  if (!m_Suppressing) {
    m_Suppressing = true;
    LoadingProgressUI::IsEnableLoading(false);
  }
  m_IsDownloading = true;
  ++m_Runs;
  if (!m_CurrentDLProgress) {
    Engine::Log::Error("ResourceDownloadScene: the screen has no progress panel");
    return OnDownloaded();
  }
  m_CurrentDLProgress->sceneObject()->SetActive(true);
  Engine::Ref<ResourceDownloadScene> self(this);
  m_CurrentDLProgress->StartDownload(Action([self] {
    if (self) self->OnDownloaded();
  }));
}

void ResourceDownloadScene::OnDownloaded() {
  // Cleared first, because the retry below goes through RunDownload, which returns at once while
  // this is set.
  m_IsDownloading = false;
  const int failed = m_CurrentDLProgress ? m_CurrentDLProgress->FailedCount() : 0;
  if (failed > 0) {
    Unsuppress();
    Engine::Log::Warning("ResourceDownloadScene: " + std::to_string(failed) + " downloads failed");
    // A retry runs again what is still missing.
    Engine::Ref<ResourceDownloadScene> self(this);
    // The dialog is closed even when the scene has gone. Rebuilding the tasks before the run drops
    // the files that did arrive: with four files and one fetched, the retry gets three.
    Tarsk::SystemDialog::Open(kDownloadErrorDialog, {Action([self] {
      Tarsk::SystemDialog::Close();
      if (!self) return;
      self->BuildTasks();
      self->RunDownload();
    })});
    return;
  }
  Engine::Ref<ResourceDownloadScene> self(this);
  CallWaitForSeconds(1.0f, Action([self] {
    if (self) self->Finish();
  }));
}

void ResourceDownloadScene::Finish() {
  Unsuppress();
  // The interval is not stopped on this branch, so the background goes on changing behind the
  // restart dialog until the application resets.
  if (m_IsReset) {
    Tarsk::SoundManager::ResetIsSetupMst();
    Tarsk::MovieManager::ResetIsSetupMst();
    Tarsk::TextDialog::Create(this, kRestartDialog, {});
    Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([](Tarsk::DialogResultCode) {
      Tarsk::TarskUtils::ResetApplication();
    }));
    Tarsk::TextDialog::Open();
    return;
  }
  StopChangeBg();
  auto hidePanel = [](Tarsk::ResourceDLProgress* panel) {
    if (panel != nullptr) panel->sceneObject()->SetActive(false);
  };
  if (m_isBackBeforeScene) {
    hidePanel(m_CurrentDLProgress.Get());
    Tarsk::SoundManager::ResetAddRemoteMstData();
    Tarsk::MovieManager::ResetAddRemoteMstData();
    Tarsk::SceneController::PopScene();
    return;
  }
  // The scene may be gone when the fade ends, so the callback holds only the panel; hidePanel
  // accepts null.
  Engine::Ref<Tarsk::ResourceDLProgress> panel(m_CurrentDLProgress.Get());
  Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, Action([panel, hidePanel] {
    hidePanel(panel.Get());
    Tarsk::SoundManager::ResetAddRemoteMstData();
    Tarsk::MovieManager::ResetAddRemoteMstData();
    LoadingScene::StartDataLoading();
  }));
}

// The old tasks are disposed before the list is asked for again, so no earlier operation runs on
// beside the new ones. An empty list is handed over too, and the panel then completes at once.
void ResourceDownloadScene::BuildTasks() {
  ClearTasks();
  m_DownloadTaskList = Tarsk::Scenes::ResourceDownload::GetDownLoadList(m_Categories);
  if (m_CurrentDLProgress) m_CurrentDLProgress->SetData(m_DownloadTaskList);
}

// OnDownloaded, Finish and DoOnDestroy may each call this in turn. The flag makes sure that one
// request is given back once, so the shared disable count is not lowered twice.
void ResourceDownloadScene::Unsuppress() {
  if (!m_Suppressing) return;
  m_Suppressing = false;
  LoadingProgressUI::IsEnableLoading(true);
}

void ResourceDownloadScene::ClearTasks() {
  // Dispose belongs to RuntimeDownload and not to the interface, hence the cast; tasks of other
  // types are just released.
  for (auto& task : m_DownloadTaskList)
    if (auto* runtime = dynamic_cast<Tarsk::Scenes::ResourceDownload::RuntimeDownload*>(task.get())) runtime->Dispose();
  m_DownloadTaskList.clear();
}

// Covers a scene that is destroyed in mid-run: running operations are abandoned, the interval ends
// and the now-loading indicator is given back to the other screens.
void ResourceDownloadScene::DoOnDestroy() {
  ClearTasks();
  StopChangeBg();
  Unsuppress();
  m_CurrentDLProgress = nullptr;
}

LUMEVA_COMPONENT_DEFINE(ResourceDownloadScene, "Lumeva.ResourceDownloadScene", m_CanvasRoot, m_DownloadProgress, m_Scroll, m_Animator, m_NoResourceCanvasRoot, m_NoResourceDownloadProgress, m_NoResourceBackground, m_NoResourceAnimator, m_BgChangeSecond, m_Categories);

}  // namespace Lumeva
