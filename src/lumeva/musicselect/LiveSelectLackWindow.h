#pragma once
// The shop's stamina boost lack window as the music selection's stamina check window. A screen
// that starts a live keeps one of these and hands `Under(its transform)` to the check: the first
// time the check stops a live, the window is placed from its template under that transform and
// reused after. The callbacks the check sets go to the window as it opens; the window clears
// them when it closes.

#include <string>

#include "lumeva/musicselect/LiveSelectSceneUtility.h"
#include "lumeva/shop/scene/StaminaBoostDialogs.h"

namespace Lumeva {

class LiveSelectLackWindow final : public Tarsk::IStaminaLackWindow {
 public:
  static constexpr const char* kTemplate = "shop/StaminaBoostLackWindow";

  // This window, placed under `parent` when it is first needed.
  Tarsk::IStaminaLackWindow* Under(Engine::Transform* parent);
  void SetOnNextScene(System::Action<> action) override { m_OnNextScene = std::move(action); }
  void SetOnCancel(System::Action<> action) override { m_OnCancel = std::move(action); }
  // Without its template the check goes on (the live is not held back by a missing window).
  void OpenDialog(Tarsk::SceneType scene) override;
  // The window once placed.
  StaminaBoostLackWindow* Window() const { return m_Window.Get(); }

 private:
  Engine::Ref<Engine::Transform> m_Parent;
  Engine::Ref<StaminaBoostLackWindow> m_Window;
  System::Action<> m_OnNextScene, m_OnCancel;
};

}  // namespace Lumeva
