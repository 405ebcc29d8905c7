/*
 * Carries a caller's callbacks to the name dialog inside the overlay scene. Open captures them in
 * the load continuation, which hands them to OpenDialog on the scene it receives; Awake must have
 * filled m_Dialog by then. Both failures, no scene and no dialog, are logged and still end in
 * onComplete, so a caller waiting for it goes on.
 */
#include "lumeva/profile/NameInputScene.h"

#include "engine/Log.h"
#include "tarsk/scene/MicroSceneOverlay.h"

namespace Lumeva {

namespace {
using NameInputOverlay = Tarsk::MicroSceneOverlay<NameInputScene>;
}  // namespace

NameInputScene* NameInputScene::Instance() { return NameInputOverlay::Instance(); }

void NameInputScene::Awake() {
  if (!NameInputOverlay::Claim(this)) return;
  if (!m_Dialog && m_ContentTemplate)
    if (auto* root = m_ContentTemplate->Instantiate(transform())) m_Dialog = root->GetComponent<NameInputDialog>();
}

void NameInputScene::OnDestroy() {
  NameInputOverlay::Release(this);
  Fenlow::FenlowBehaviour::OnDestroy();
}

void NameInputScene::Open(bool isTitleScene, OnNameInputDelegate onConnect, Action onComplete, Action onCancel) {
  NameInputOverlay::Load(Tarsk::SceneType::NameInputScene,
                         System::Action<NameInputScene*>([isTitleScene, onConnect, onComplete, onCancel](NameInputScene* scene) {
                           if (!scene) {
                             Engine::Log::Error("name input: the screen could not be loaded");
                             return onComplete.Call();
                           }
                           scene->OpenDialog(isTitleScene, onConnect, onComplete, onCancel);
                         }));
}

void NameInputScene::OpenDialog(bool isTitleScene, OnNameInputDelegate onConnect, Action onComplete, Action onCancel) {
  if (!m_Dialog) {
    Engine::Log::Error("name input: the screen has no dialog");
    Tarsk::SceneController::UnloadScene(Tarsk::SceneType::NameInputScene);
    return onComplete.Call();
  }
  // The dialog gets this wrapper as its completion: the scene is unloaded first, then the caller
  // goes on. An escape runs onCancel before it, so the caller sees both callbacks in that case.
  m_Dialog->Open(isTitleScene, std::move(onConnect), Action([onComplete] {
                   Tarsk::SceneController::UnloadScene(Tarsk::SceneType::NameInputScene);
                   onComplete.Call();
                 }),
                 std::move(onCancel));
}

LUMEVA_COMPONENT_DEFINE(NameInputScene, "Lumeva.NameInputScene", m_ContentTemplate);

}  // namespace Lumeva
