/*
 * Runs the loading screen from the load of its micro scene to the change to the home scene.
 * StartDataLoading goes through Load, Init, Open and StartDataLoad; the comic page, the shader
 * warm-up and the keeping of the core bundles then follow one another by callbacks. Update counts
 * finished bundles and calls Finish, which fades out, releases the screen and either leaves
 * control to the tutorial or pushes home. While the screen is open it holds one disable request
 * against the now-loading indicator, and Open and Close keep that request in step with the
 * object's active flag.
 */
#include "lumeva/loading/LoadingScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Renderers.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "system/Statics.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"

namespace Tarsk {

namespace {
bool& WarmedUp() {
  static bool warmed = false;
  return warmed;
}
}  // namespace

// Compiles nothing: it sets the flag and completes inside the call. The message appears only on
// the first warm-up after start or Release.
void ShaderLoader::Warmup(System::Action<> onComplete) {
  if (!WarmedUp()) Engine::Log::Message(std::string("ShaderLoader: no shader variants to compile (") + VariantPath + ")");
  WarmedUp() = true;
  onComplete.Call();
}
void ShaderLoader::Release() { WarmedUp() = false; }
bool ShaderLoader::IsWarmedUp() { return WarmedUp(); }

}  // namespace Tarsk

namespace Lumeva {

namespace {

struct LoadingState {
  std::function<bool()> tutorialBegin;
  std::vector<System::Action<>> waiting;  // callers of Load while the micro scene loads
  // True from the first Load until its scene has answered; calls in between only join `waiting`.
  bool loading = false;
};
LoadingState& L() {
  static LoadingState s;
  return s;
}
// Puts the tutorial hook, the waiting callers and the warm-up flag back to their initial state
// when the statics are reset.
const System::StaticReset s_loadingSceneReset([] {
  L() = LoadingState{};
  Tarsk::ShaderLoader::Release();
});

}  // namespace

void LoadingScene::SetTutorialBegin(std::function<bool()> begin) { L().tutorialBegin = std::move(begin); }
bool LoadingScene::IsTutorialBeginInstalled() { return static_cast<bool>(L().tutorialBegin); }

// `onComplete` is called even when the screen could not be loaded. It comes after StartDataLoad,
// which may already have run as far as the fade-out by then.
void LoadingScene::StartDataLoading(Action onComplete) {
  Load(Action([onComplete] {
    if (auto* self = Instance()) {
      self->Init();
      Open();
      self->StartDataLoad();
    }
    onComplete.Call();
  }));
}

// Shows the screen without its gauge and starts no data load, so the caller has to end it with
// Close or Release.
void LoadingScene::StartCommonLoading(Action onComplete) {
  Load(Action([onComplete] {
    if (auto* self = Instance()) {
      self->Init();
      if (self->m_GaugeBody) self->m_GaugeBody->sceneObject()->SetActive(false);
      Open();
    }
    onComplete.Call();
  }));
}

// Calls back at once when the screen exists. Otherwise callers share one scene load: two calls
// before the answer make one LoadMicroScene and two callbacks, in the order of the calls.
void LoadingScene::Load(Action onComplete) {
  if (Instance()) return onComplete.Call();
  L().waiting.push_back(std::move(onComplete));
  if (L().loading) return;
  L().loading = true;
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene(
      Tarsk::SceneType::LoadingScene,
      System::Action<Tarsk::SceneController::SceneHandle, LoadingScene*>([lock](Tarsk::SceneController::SceneHandle handle, LoadingScene* loaded) {
        // Awake normally registers the instance; this covers a loaded screen that has not done so.
        if (!ms_Instance && loaded) ms_Instance = loaded;
        // The micro scene goes with the screen's object.
        Tarsk::SceneController::TieHandle(handle, ms_Instance ? ms_Instance->sceneObject() : nullptr);
        if (!ms_Instance) Engine::Log::Error("LoadingScene: the scene has no loading screen root");
        // The flag and the list are reset before the callbacks run, so a callback may call Load
        // again without changing the list being walked. The callbacks run even after a failed
        // load, which is why they check Instance.
        L().loading = false;
        auto waiting = std::move(L().waiting);
        L().waiting.clear();
        for (auto& callback : waiting) callback.Call();
        // The input stays locked until every callback has run, so no tap arrives before the screen
        // is set up.
        Tarsk::InputManager::Unlock(lock);
      }));
}

// The active flag doubles as the record of the disable request: a second Open returns early and
// adds none, so a single Close balances the count.
void LoadingScene::Open() {
  auto* self = Instance();
  if (self == nullptr || self->sceneObject()->activeSelf()) return;
  LoadingProgressUI::IsEnableLoading(false);
  self->sceneObject()->SetActive(true);
}

void LoadingScene::Close() {
  auto* self = Instance();
  if (self == nullptr || !self->sceneObject()->activeSelf()) return;
  LoadingProgressUI::IsEnableLoading(true);
  self->sceneObject()->SetActive(false);
}

void LoadingScene::Release() {
  auto* self = Instance();
  if (self == nullptr) return;
  // A shown screen's disable request goes with it.
  Close();
  // Cleared before Destroy so that OnDestroy no longer takes this object for the instance and does
  // not give the disable request back a second time.
  ms_Instance = nullptr;
  Engine::Object::Destroy(self->sceneObject());
}

// The first screen stays, and a later one destroys itself without touching the shared state. The
// screen begins hidden and without a disable request, as Open expects.
void LoadingScene::Awake() {
  if (ms_Instance && ms_Instance.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
  sceneObject()->SetActive(false);
  Engine::Object::DontDestroyOnLoad(sceneObject());
  if (!m_Canvas) m_Canvas = GetComponent<Engine::Canvas>();
  if (m_LoadingEffect && m_Canvas) Engine::AddSortingOrderBelow(*m_LoadingEffect, m_Canvas->sortingOrder());
}

// Covers a screen destroyed without Release: if it was still shown, its disable request is taken
// back here. Keeps that have not ended are disposed of; ended ones are left as they are.
void LoadingScene::OnDestroy() {
  if (ms_Instance.Get() == this) {
    ms_Instance = nullptr;
    if (sceneObject()->activeSelf()) LoadingProgressUI::IsEnableLoading(true);
  }
  for (auto& keep : m_keeps)
    if (keep && !keep->IsEnded()) keep->Dispose();
  m_keeps.clear();
  Fenlow::FenlowBehaviour::OnDestroy();
}

void LoadingScene::Init() {
  Tarsk::Fade::FadeIn(nullptr);
  if (m_DebugNextButton) {
    Engine::Ref<LoadingScene> self(this);
    // The debug button skips whatever is still loading and goes straight to Finish. The reference
    // is tested because the screen may be gone when the click comes.
    m_DebugNextButton->SetOnClickOnce(Action([self] {
      if (self) self->Finish();
    }));
  }
}

void LoadingScene::StartDataLoad() {
  Tarsk::SoundManager::PlayBgm(std::string(Tarsk::SoundKey::LoadingScene::Bgm::Main));
  if (m_GaugeBody) {
    // The full size is read only on the first run, while the gauge still has its laid-out scale.
    // The next lines set it to 0, so a later reading could take a wrong maximum.
    if (!m_measured) m_gaugeMax = m_GaugeBody->localScale().x;
    auto scale = m_GaugeBody->localScale();
    m_GaugeBody->setLocalScale({0, scale.y, scale.z});
    m_GaugeBody->sceneObject()->SetActive(true);
  }
  if (m_ProgressHead) {
    if (!m_measured) m_headMax = m_ProgressHead->localPosition().x;
    // The laid-out position is the right end of the head's way. With a position of 300 and an
    // interval of 500 the head starts at -200 and stands at 50 when half is done.
    m_headMin = m_headMax - m_ProgressInterval;
    auto position = m_ProgressHead->localPosition();
    m_ProgressHead->setLocalPosition({m_headMin, position.y, position.z});
  }
  m_measured = true;
  if (m_loadAnimPlayer) m_loadAnimPlayer->Play(0);
  m_completeCount = 0;
  m_loadCount = 0;
  m_isLoading = true;
  m_changing = false;
  Engine::Ref<LoadingScene> self(this);
  // Shared by the ways with and without a comic page. Both steps test `self`, since the screen may
  // be destroyed before the comic answers.
  Action warmup([self] {
    if (!self) return;
    Tarsk::ShaderLoader::Warmup(Action([self] {
      if (self) self->StartKeeping();
    }));
  });
  // A released comic page first; then the shader warm-up. Without a page to show (none
  // released, or its picture missing) the comic's frame goes too.
  if (m_ComicContent) {
    m_ComicContent->sceneObject()->SetActive(true);
    return m_ComicContent->Setup(Action([self, warmup] {
                                   if (self && self->m_ComicContent)
                                     self->m_ComicContent->sceneObject()->SetActive(self->m_ComicContent->IsPictureShown());
                                   warmup.Call();
                                 }),
                                 0);
  }
  warmup.Call();
}

void LoadingScene::StartKeeping() {
  const auto bundles = Tarsk::Loader::GetAllABList(kKeptLabels);
  // Set before the loop because OnBundleCompleted limits its count to this number and divides by
  // it.
  m_loadCount = static_cast<int>(bundles.size());
  for (auto* bundle : bundles) {
    auto keep = Tarsk::Loader::KeepMemoryEternal(*bundle);
    // A bundle without a keep to wait for counts as done at once; leaving it out would keep the
    // count below the total for good.
    if (!keep) {
      OnBundleCompleted();
      continue;
    }
    m_keeps.push_back(keep);
  }
  // Called directly so that a load with nothing to wait for finishes now and not a frame later.
  Update();
}

void LoadingScene::OnBundleCompleted() {
  m_completeCount = std::min(m_completeCount + 1, m_loadCount);
  // With 3 of 4 bundles done the rate is 0.75, so the gauge has three quarters of its full scale
  // and the head has gone three quarters of its interval. A total of 0 counts as full and avoids
  // the division.
  const float rate = m_loadCount > 0 ? static_cast<float>(m_completeCount) / static_cast<float>(m_loadCount) : 1.0f;
  if (m_GaugeBody) {
    auto scale = m_GaugeBody->localScale();
    m_GaugeBody->setLocalScale({rate * m_gaugeMax, scale.y, scale.z});
  }
  if (m_ProgressHead) {
    auto position = m_ProgressHead->localPosition();
    m_ProgressHead->setLocalPosition({m_headMin + m_ProgressInterval * rate, position.y, position.z});
  }
}

void LoadingScene::Update() {
  if (!m_isLoading) return;
  bool failed = false;
  for (auto it = m_keeps.begin(); it != m_keeps.end();) {
    auto& keep = *it;
    if (keep->IsCompleted()) {
      OnBundleCompleted();
      // Erasing makes sure a bundle is counted once. It also ends the life of `keep`, so the loop
      // continues from the returned iterator.
      it = m_keeps.erase(it);
      continue;
    }
    failed = failed || keep->IsError() || keep->IsDisposed();
    ++it;
  }
  // Checked after the whole pass, so bundles completed in the same frame still move the gauge. The
  // screen then stays open.
  if (failed) {
    // The pipeline's error route has reported it; the screen does not go on without the bundle.
    m_isLoading = false;
    Engine::Log::Warning("LoadingScene: a core bundle could not be loaded; the data load stops");
    return;
  }
  if (m_keeps.empty() && m_completeCount >= m_loadCount) Finish();
}

// Both Update and the debug button lead here; m_changing lets only the first call start the scene
// change. Gauge and head are set to their ends, as the button can come before all bundles are
// done.
void LoadingScene::Finish() {
  if (m_changing) return;
  m_changing = true;
  m_isLoading = false;
  if (m_GaugeBody) {
    auto scale = m_GaugeBody->localScale();
    m_GaugeBody->setLocalScale({m_gaugeMax, scale.y, scale.z});
  }
  if (m_ProgressHead) {
    auto position = m_ProgressHead->localPosition();
    m_ProgressHead->setLocalPosition({m_headMax, position.y, position.z});
  }
  OnNextScene();
}

void LoadingScene::OnNextScene() {
  // The callback captures nothing of the screen, because Release destroys it in the middle. The
  // screen is gone before the tutorial hook is asked.
  Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, Action([] {
    Close();
    Release();
    bool tutorial = false;
    if (L().tutorialBegin) tutorial = L().tutorialBegin();
    else Engine::Log::Message("LoadingScene: no first-run tutorial in this client; the main tutorial counts as done");
    // When the tutorial takes over, neither the flag nor the scene stack is touched.
    if (tutorial) return;
    auto& user = Tarsk::MngSaveData::UserSaveData();
    user.IsTutorialEnd(true);
    // A failed save is only logged and home still opens; the flag is then set in memory alone.
    if (!user.Save()) Engine::Log::Warning("LoadingScene: the tutorial-ended flag was not saved");
    Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::HomeScene);
  }));
}

// The listed fields can be set by name in a scene file, as a template does with m_LoadingEffect.
LUMEVA_COMPONENT_DEFINE(LoadingScene, "Lumeva.LoadingScene", m_DebugNextButton, m_GaugeBody, m_ProgressHead, m_ProgressInterval, m_Canvas, m_LoadingEffect, m_loadAnimPlayer,
                        m_ComicContent, m_preLoadTable);

namespace Scenes::Loading {
LUMEVA_COMPONENT_DEFINE(PrepareFileTable, "Lumeva.Scenes.Loading.PrepareFileTable", m_list);
}  // namespace Scenes::Loading

}  // namespace Lumeva
