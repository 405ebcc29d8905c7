#pragma once
// The start scene's behaviour, run once per launch: readies the server protocol, sets the
// server configuration of the login and the platform library's settings, shows the caution
// (the closed caution from the closing date on), runs the core set-up, switches the tap
// effects off, applies the saved volumes and the fixed-screen option and loads the logo scene
// as the only scene.

#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/time/GameTime.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneBase.h"

namespace Lumeva {

class StartupScene final : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::StartupScene; }

  // 2024-03-31 15:00:00 in the display time zone (06:00 UTC).
  static Fenlow::GameTime ClosingDate() { return Fenlow::GameTime::CreateLocal(2024, 3, 31, 15, 0, 0); }
  // From the closing date on; a service end given at launch takes its place.
  static bool IsClosed(const Fenlow::GameTime& now);

  static constexpr const char* kTemplate = "UI/Boot/StartupScene";
  // Registers the start scene: a canvas with the two caution images (template kTemplate)
  // and this component.
  static void Register();

  Engine::Image* Caution() const { return m_Caution.Get(); }
  Engine::Image* ClosedCaution() const { return m_ClosedCaution.Get(); }
  void SetCautions(Engine::Image* caution, Engine::Image* closedCaution) {
    m_Caution = caution;
    m_ClosedCaution = closedCaution;
  }
  bool IsDone() const { return m_Done; }

 protected:
  void Start() override;

 private:
  void ShowCaution();
  Engine::Ref<Engine::Image> m_Caution;
  Engine::Ref<Engine::Image> m_ClosedCaution;
  bool m_Done = false;
};

}  // namespace Lumeva
