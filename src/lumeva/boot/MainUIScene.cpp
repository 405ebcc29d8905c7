// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "lumeva/boot/MainUIScene.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "lumeva/boot/BootCanvas.h"
#include "tarsk/screen/SafeArea.h"
#include "system/Statics.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/ui/consume/ConsumeDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

namespace {
// State shared by the static methods and the live component. A load that succeeds sets ms_IsInit,
// one that fails clears ms_IsBooting, and Destroy clears both. ms_OnCreateComplete holds the
// callers still waiting for the current load.
struct MainUIState {
  Engine::Ref<MainUIScene> ms_Instance;
  bool ms_IsInit = false;
  bool ms_IsBooting = false;
  std::vector<System::Action<>> ms_OnCreateComplete;
  System::Action<> BgButtonClickAct;
  System::Action<> overlayRemoval;
};
// Built on first use, so callers do not depend on the order in which static objects of different
// files are initialised.
MainUIState& S() {
  static MainUIState s;
  return s;
}
const System::StaticReset s_mainUISceneReset([] { S() = MainUIState{}; });

// The list is moved out before any callback runs. A callback may call Create again, and that could
// otherwise append to the vector while the loop is walking it.
void AnswerWaiting() {
  auto waiting = std::move(S().ms_OnCreateComplete);
  S().ms_OnCreateComplete.clear();
  for (auto& callback : waiting) callback.Call();
}
// A UI object over the whole of `parent`.
Engine::SceneObject* StretchedChild(const char* name, Engine::SceneObject* parent) {
  Engine::SceneObject* o = Engine::SceneObject::CreateUI(name);
  o->transform()->SetParent(parent->transform(), false);
  auto* rt = static_cast<Engine::RectTransform*>(o->transform());
  // Anchors in opposite corners with no size delta make the rectangle follow its parent: in a
  // parent 1920 wide the width is (1 - 0) * 1920 + 0 = 1920, and it changes when the parent does.
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});
  rt->setSizeDelta({0, 0});
  return o;
}
}  // namespace

void MainUIScene::Register() {
  // Links the component registration the consume dialog's template names.
  [[maybe_unused]] volatile auto keepConsume = &Tarsk::ConsumeDialogObject::SetExecuteButton;
  const std::string& name = Tarsk::SceneName::GetSceneName(Tarsk::SceneType::MainUIScene);
  Engine::SceneManager::RegisterScene(name, [name](Engine::Scene) {
    Engine::SceneObject* root = MakeBootCanvas(name, kSortingOrder, "", nullptr);
    // The background button lies under the main UI and is hidden until asked for.
    Engine::SceneObject* bg = StretchedChild("BgButton", root);
    // Alpha 0 keeps the image invisible, so showing the button does not change how the screens
    // look.
    bg->AddComponent<Engine::Image>()->setColor({1, 1, 1, 0});
    auto* button = bg->AddComponent<Tarsk::ButtonEvent>();
    bg->SetActive(false);
    // The header, footer and menus fit into the device's safe area; the background button
    // keeps the whole screen.
    Engine::SceneObject* safe = StretchedChild("SafeArea", root);
    safe->AddComponent<Tarsk::SafeArea>();
    std::vector<Engine::Ref<Engine::Behaviour>> parts;
    for (const char* path : {kTemplate, kConsumeDialogTemplate}) {
      // The try block covers one template at a time: if one throws, the error is logged and the
      // other template and the component are still set up.
      try {
        Engine::SceneObject* ui = Engine::SceneTemplate::Load(path)->Instantiate(safe->transform());
        for (auto* behaviour : ui->GetComponentsInChildren<Engine::Behaviour>(true))
          if (dynamic_cast<Tarsk::IMainUI*>(behaviour) != nullptr) parts.emplace_back(behaviour);
      } catch (const std::exception& e) {
        Engine::Log::Error(name + ": " + e.what());
      }
    }
    auto* scene = root->AddComponent<MainUIScene>();
    // Awake does not use the parts, but Start does, so they have to be handed over before Start
    // runs.
    scene->SetParts(std::move(parts), button);
  });
}

void MainUIScene::Create(System::Action<> onComplete) {
  auto& s = S();
  if (s.ms_IsInit) {
    onComplete.Call();
    return;
  }
  // Queued before the booting test, so a call during a load is kept too. With two calls in a row,
  // the first starts the load, the second only joins the list, and both are answered by
  // AnswerWaiting.
  s.ms_OnCreateComplete.push_back(std::move(onComplete));
  if (s.ms_IsBooting) return;
  s.ms_IsBooting = true;
  Tarsk::SceneController::LoadMicroScene<MainUIScene>(
      Tarsk::SceneType::MainUIScene,
      System::Action<Tarsk::SceneController::SceneHandle, MainUIScene*>(
          [](Tarsk::SceneController::SceneHandle handle, MainUIScene* scene) {
            // The micro scene is unloaded with the live main UI's object.
            Tarsk::SceneController::TieHandle(handle, scene != nullptr ? scene->sceneObject() : nullptr);
            if (scene == nullptr) {
              Engine::Log::Error("MainUIScene: the main UI did not load");
              // Without this a later Create would queue its callback and return, and no new load
              // would start.
              S().ms_IsBooting = false;
            } else {
              S().ms_IsInit = true;
            }
            // Comes after the flags are set, so a callback that calls Create again is answered at
            // once after a success and starts a new load after a failure.
            AnswerWaiting();
          }));
}

void MainUIScene::Destroy() {
  if (MainUIScene* scene = S().ms_Instance.Get()) Engine::Object::Destroy(scene->sceneObject());
  // Cleared here and not left to OnDestroy, so that IsInit and MsInstance show the removal as soon
  // as this method returns and a following Create starts a fresh load.
  S().ms_Instance = nullptr;
  S().ms_IsInit = false;
  S().ms_IsBooting = false;
  S().overlayRemoval.Call();
}

void MainUIScene::SetOverlayRemoval(System::Action<> removal) { S().overlayRemoval = std::move(removal); }
bool MainUIScene::IsOverlayRemovalInstalled() { return static_cast<bool>(S().overlayRemoval); }

void MainUIScene::SetBgButton(bool isActive, System::Action<> act) {
  // The action is stored even when no scene is live; only the showing or hiding needs one.
  S().BgButtonClickAct = std::move(act);
  if (MainUIScene* scene = S().ms_Instance.Get())
    if (Tarsk::ButtonEvent* button = scene->m_BgButton.Get()) button->sceneObject()->SetActive(isActive);
}

bool MainUIScene::IsBooting() { return S().ms_IsBooting; }
bool MainUIScene::IsInit() { return S().ms_IsInit; }
MainUIScene* MainUIScene::MsInstance() { return S().ms_Instance.Get(); }

void MainUIScene::SetParts(std::vector<Engine::Ref<Engine::Behaviour>> behaviours, Tarsk::ButtonEvent* bgButton) {
  m_Behaviours = std::move(behaviours);
  m_BgButton = bgButton;
}

void MainUIScene::Awake() {
  // Only one main UI may live: a second one destroys its own object and leaves the registered
  // instance as it is.
  if (MainUIScene* live = S().ms_Instance.Get(); live != nullptr && live != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  S().ms_Instance = this;
  Engine::Object::DontDestroyOnLoad(sceneObject());
}

void MainUIScene::Start() {
  // A part whose reference has become empty fails the cast and is skipped.
  for (auto& behaviour : m_Behaviours)
    if (auto* part = dynamic_cast<Tarsk::IMainUI*>(behaviour.Get())) part->Initialize();
  if (Tarsk::ButtonEvent* button = m_BgButton.Get())
    button->SetOnClick(Tarsk::ButtonEvent::Action([] { S().BgButtonClickAct.Call(); }));
}

void MainUIScene::OnDestroy() {
  // Only the registered instance drops the waiting callbacks. A duplicate refused in Awake must
  // not discard those that belong to the live scene's load.
  if (S().ms_Instance.Get() == this) S().ms_OnCreateComplete.clear();
  Fenlow::FenlowBehaviour::OnDestroy();
}

}  // namespace Lumeva
