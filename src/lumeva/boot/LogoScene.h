#pragma once
// The logo scene after the start scene: the text language becomes Japanese, the logo
// production plays (a tap skips a phase) and then the application resets, which reaches the
// title through the reset scene.

#include "engine/Enumerator.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/logo/LogoProductionUI.h"

namespace Lumeva {

class LogoScene final : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  static constexpr const char* kTemplate = "UI/Decor/LogoProduction";
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LogoScene; }

  // Registers the logo scene: a canvas with the logo production and this component.
  static void Register();

  void SetLogoProduction(Scenes::Logo::LogoProductionUI* logo) { m_logoPrpducitonUI = logo; }
  Scenes::Logo::LogoProductionUI* LogoProduction() const { return m_logoPrpducitonUI.Get(); }
  bool IsResetAsked() const { return m_ResetAsked; }

 protected:
  void Start() override;

 private:
  Engine::Coroutine Run();
  Engine::Ref<Scenes::Logo::LogoProductionUI> m_logoPrpducitonUI;
  bool m_ResetAsked = false;
};

}  // namespace Lumeva
