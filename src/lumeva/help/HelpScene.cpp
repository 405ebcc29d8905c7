/*
 * Keeps one help overlay and passes requests to its dialog. Open uses the living instance or loads
 * the scene first; Awake registers the instance and builds the dialog from its template, and
 * OnDestroy clears the registration. The closing callback is wrapped once in Open and then handed
 * along, so failures and a normal close share one guard.
 */
#include "lumeva/help/HelpScene.h"

#include <memory>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva {

namespace {

// Runs at most once, whichever path ends the opening.
HelpScene::Action Once(HelpScene::Action action) {
  // The flag is shared, so all copies of the returned action see it; a bool captured by value
  // would be separate in each copy. It is set before the call, so an action that calls back into
  // itself does nothing.
  auto done = std::make_shared<bool>(false);
  return HelpScene::Action([done, action] {
    if (*done) return;
    *done = true;
    action.Call();
  });
}

}  // namespace

void HelpScene::Open(Action onClosedOnce) {
  onClosedOnce = Once(std::move(onClosedOnce));
  if (ms_Instance) return ms_Instance->OpenDialog(onClosedOnce);
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<HelpScene>(Tarsk::SceneType::HelpScene,
                                                    System::Action<HelpScene*>([lock, onClosedOnce](HelpScene* scene) {
                                                      // Input is released first, before the outcome is
                                                      // known, so a failed load does not leave it locked.
                                                      Tarsk::InputManager::Unlock(lock);
                                                      // Awake may already have registered an instance.
                                                      // That one is kept, so if two loads overlap both
                                                      // callbacks open the same overlay.
                                                      if (!ms_Instance && scene) ms_Instance = scene;
                                                      if (!ms_Instance) {
                                                        Engine::Log::Error("help: the help overlay could not be loaded");
                                                        return onClosedOnce.Call();
                                                      }
                                                      ms_Instance->OpenDialog(onClosedOnce);
                                                    }));
}

void HelpScene::OpenDialog(Action onClosedOnce) {
  if (!m_Dialog) {
    Engine::Log::Error("help: the help overlay has no dialog");
    return onClosedOnce.Call();
  }
  m_Dialog->Open(std::move(onClosedOnce));
}

void HelpScene::Awake() {
  // A second overlay removes itself and leaves the first registered.
  if (ms_Instance && ms_Instance.Get() != this) return Engine::Object::Destroy(sceneObject());
  ms_Instance = this;
  if (!m_Dialog && m_DialogTemplate) {
    Engine::SceneObject* copy = m_DialogTemplate->Instantiate(transform());
    m_Dialog = copy ? copy->GetComponentInChildren<Scenes::Help::HelpDialog>(true) : nullptr;
  }
  if (!m_Dialog) Engine::Log::Error("help: the help overlay's template holds no help dialog");
}

void HelpScene::OnDestroy() {
  // The test keeps a duplicate's destruction from clearing the reference to the overlay still in
  // use.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

LUMEVA_COMPONENT_DEFINE(HelpScene, "Lumeva.HelpScene", m_Dialog, m_DialogTemplate);

}  // namespace Lumeva
