/*
 * Builds the objects that outlive the screens and then starts the scene system, keeping the root
 * canvas and an installed flag in one shared state. Install goes in a fixed order: template
 * source, root canvas, loose layers, scene registry, dialog hook, scene controller, and last the
 * database and the first push. A template that throws is logged and skipped, so the shell comes up
 * without that part. The caller's callback waits behind two nested ones, the database's and then
 * the push's.
 */
#include "tarsk/ui/install/ClientShell.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "system/Statics.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/screen/SafeArea.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/notice/NoticeManager.h"

namespace Tarsk {

namespace {

struct State {
  Engine::Ref<Engine::Canvas> root;
  bool installed = false;
};
// The state is created on first use, so the reset object below does not depend on the order in
// which static objects are initialised.
State& S() {
  static State s;
  return s;
}
// Clearing the flag lets the next Install run in full again.
System::StaticReset s_clientShellReset([] { S() = State{}; });

// The object must have a RectTransform, as the cast is unchecked. Corner anchors with a zero size
// delta make it exactly as large as its parent.
Engine::RectTransform* Stretch(Engine::SceneObject* o) {
  auto* rt = static_cast<Engine::RectTransform*>(o->transform());
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});
  rt->setSizeDelta({0, 0});
  return rt;
}

Engine::Canvas* MakeRoot(const ClientShellSettings& settings) {
  auto* root = Engine::SceneObject::CreateUI(ClientShell::kRootName);
  auto* canvas = root->AddComponent<Engine::Canvas>();
  canvas->setSortingOrder(ClientShell::kRootSortingOrder);
  auto* scaler = root->AddComponent<Engine::CanvasScaler>();
  scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({settings.referenceWidth, settings.referenceHeight});
  // Expand takes the smaller scale, so the canvas never falls below the reference size: 1080 x
  // 2160 px against 1320 x 1080 scales by about 0.82 and gives 1320 x 2640 units.
  scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
  root->AddComponent<Engine::GraphicRaycaster>();
  root->AddComponent<Engine::EventSystem>();
  auto* notice = Engine::SceneObject::CreateUI("NoticeLayer");
  notice->transform()->SetParent(root->transform(), false);
  Stretch(notice);
  // Notices keep inside the device's safe area.
  notice->AddComponent<SafeArea>();
  notice->AddComponent<NoticeManager>();
  if (!settings.systemDialogTemplate.empty()) {
    try {
      Engine::SceneObject* o = Engine::SceneTemplate::Load(settings.systemDialogTemplate)->Instantiate(root->transform());
      // Kept inactive until something opens it; if the component is missing, the object stays
      // hidden under the root.
      o->SetActive(false);
      if (auto* dialog = o->GetComponent<SystemDialogObject>()) {
        dialog->InitializeSystemDialog();
      } else {
        Engine::Log::Error("ClientShell: " + settings.systemDialogTemplate + " has no system dialog");
      }
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("ClientShell: ") + e.what());
    }
  }
  Engine::Object::DontDestroyOnLoad(root);
  return canvas;
}

}  // namespace

void ClientShell::Install(const ClientShellSettings& settings, System::Action<SceneBase*> onFirstScene) {
  auto& s = S();
  // The flag is set before the work starts, so a call made while the first push is still running
  // is also answered at once, with whatever scene is on top by then.
  if (s.installed) {
    onFirstScene.Call(SceneController::LatestActiveScene(SceneController::TopSceneType()));
    return;
  }
  s.installed = true;
  // Must come before MakeRoot, which already loads the system dialog's template.
  if (!settings.templateFolder.empty()) Engine::SceneTemplate::SetSource(Engine::SceneTemplate::FolderSource(settings.templateFolder));
  s.root = MakeRoot(settings);
  for (const std::string& layer : {settings.fadeTemplate, settings.wipeTemplate, settings.tapEffectTemplate}) {
    if (layer.empty()) continue;
    // The try sits inside the loop so that one broken layer does not keep the others from loading.
    try {
      Engine::Object::DontDestroyOnLoad(Engine::SceneTemplate::Load(layer)->Instantiate());
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("ClientShell: ") + e.what());
    }
  }
  SceneRegistry::RegisterScenes(settings.sceneFolder);
  // Added before the first push so that the first screen also triggers it, and behind the
  // installed check so that it is not added twice.
  SceneBase::OnSceneRootEnabled() += System::Action<SceneBase*>([](SceneBase*) { UIController::Initialize(); });
  SceneController::Init();
  const SceneType first = settings.firstScene;
  // Copied because the callbacks below may run after the caller's settings are gone.
  std::any input = settings.firstSceneInput;
  // Without a first scene the boot loads its own scenes, and the title the UI database once
  // the asset loader has logged in.
  if (first == SceneType::SizeOf) {
    onFirstScene.Call(nullptr);
    return;
  }
  UIDB::Initialize(false, System::Action<>([first, input, onFirstScene] {
    SceneController::CleanPushSceneSingle(first, input, System::Action<>([first, onFirstScene] {
      // If another scene type is on top by now, the push counts as failed: an error is logged and
      // the callback still runs, with null.
      SceneBase* scene = SceneController::TopSceneType() == first ? SceneController::LatestActiveScene(first) : nullptr;
      if (scene == nullptr) Engine::Log::Error("ClientShell: the first scene " + SceneName::GetSceneName(first) + " did not open");
      onFirstScene.Call(scene);
    }));
  }));
}

bool ClientShell::IsInstalled() { return S().installed; }

Engine::Canvas* ClientShell::RootCanvas() { return S().root.Get(); }

}  // namespace Tarsk
