/*
 * Builds the logo scene's objects when the scene is loaded and drives them from one coroutine that
 * Start begins. The builder passes the production found on the canvas content to the component,
 * and the coroutine hides it for a frame, then shows it and plays it with the reset as its
 * callback.
 */
#include "lumeva/boot/LogoScene.h"

#include "engine/Scenes.h"
#include "lumeva/boot/BootCanvas.h"
#include "tarsk/masterdata/LanguageSetting.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/system/TarskUtils.h"

namespace Lumeva {

void LogoScene::Register() {
  const std::string& name = Tarsk::SceneName::GetSceneName(Tarsk::SceneType::LogoScene);
  Engine::SceneManager::RegisterScene(name, [name](Engine::Scene) {
    Engine::SceneObject* content = nullptr;
    Engine::SceneObject* root = MakeBootCanvas(name, 0, kTemplate, &content);
    auto* scene = root->AddComponent<LogoScene>();
    // With no content the reference stays empty, and Run then goes directly to the reset.
    if (content != nullptr) scene->SetLogoProduction(content->GetComponent<Scenes::Logo::LogoProductionUI>());
  });
}

void LogoScene::Start() { ProcessCoroutine(Run()); }

Engine::Coroutine LogoScene::Run() {
  Scenes::Logo::LogoProductionUI* logo = m_logoPrpducitonUI.Get();
  if (logo != nullptr) logo->sceneObject()->SetActive(false);
  co_yield nullptr;
  ::LanguageSetting::Set(Tarsk::LANGUAGE::JA);
  // The callback may run after the scene is gone, so it reaches the scene through a Ref and tests
  // it; while the scene lives, m_ResetAsked lets only the first call reset.
  Engine::Ref<LogoScene> self(this);
  const auto reset = System::Action<>([self] {
    if (LogoScene* scene = self.Get()) {
      if (scene->m_ResetAsked) return;
      scene->m_ResetAsked = true;
    }
    Tarsk::TarskUtils::ResetApplication();
  });
  if (logo = m_logoPrpducitonUI.Get(); logo == nullptr) {
    // Without its production the scene goes straight on to the title.
    reset.Call();
    co_return;
  }
  logo->sceneObject()->SetActive(true);
  logo->Play(reset);
}

}  // namespace Lumeva
