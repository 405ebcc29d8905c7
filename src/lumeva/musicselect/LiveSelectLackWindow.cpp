/*
 * Creates the stamina lack window on first need, hands it the stored callbacks and opens it; if it
 * can't be created, the next step runs straight away.
 */
#include "lumeva/musicselect/LiveSelectLackWindow.h"

#include <exception>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"

namespace Lumeva {

Tarsk::IStaminaLackWindow* LiveSelectLackWindow::Under(Engine::Transform* parent) {
  m_Parent = parent;
  return this;
}

void LiveSelectLackWindow::OpenDialog(Tarsk::SceneType scene) {
  if (!m_Window && m_Parent) {
    try {
      auto* tmpl = Engine::SceneTemplate::Load(kTemplate);
      auto* root = tmpl ? tmpl->Instantiate(m_Parent.Get()) : nullptr;
      if (root) root->SetActive(false);
      m_Window = root ? root->GetComponent<StaminaBoostLackWindow>() : nullptr;
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("stamina lack window: ") + e.what());
    }
  }
  // Both callbacks leave the members before either outcome, so neither can fire again on a later
  // open, and ones set during next.Call() aren't wiped.
  auto next = std::move(m_OnNextScene);
  auto cancel = std::move(m_OnCancel);
  m_OnNextScene = nullptr;
  m_OnCancel = nullptr;
  if (!m_Window) {
    Engine::Log::Error(std::string("stamina lack window: no window ") + kTemplate);
    next.Call();
    return;
  }
  m_Window->OnNextScene = std::move(next);
  m_Window->OnCancel = std::move(cancel);
  m_Window->OpenDialog(scene);
}

}  // namespace Lumeva
