#pragma once
// The reset scene: what every reset of the application loads as the only scene (after a fatal
// error dialog, on return to the title, after the logo). Once the asset loader is set up it
// returns the process-wide managers to their initial state, logs the loader out, waits one
// frame and runs the reset's continuation once, which loads the title scene.

#include <cstdint>

#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneBase.h"

namespace Lumeva {

class ResetScene final : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::ResetScene; }

  // The continuation of the reset; cleared before it runs and when the scene is destroyed,
  // unless a newer reset has set it meanwhile (the scene being destroyed is the one that
  // newer reset replaces).
  static System::Action<> OnResetComplete;

  // Registers the scene under its scene name: one root object carrying this component.
  static void Register();
  // The application's reset: the loader's per-frame work runs again, the scene stack is
  // cleared, the continuation becomes the load of the title scene as the only scene, and the
  // reset scene is loaded as the only scene. Returns at once.
  static void ResetApplication();
  // Makes ResetApplication what Tarsk::TarskUtils::ResetApplication runs.
  static void InstallResetRoutine();

  // Whether the scene has finished its reset and handed on.
  bool IsCompleted() const { return m_Completed; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Coroutine Run();
  bool m_Completed = false;
  std::uint64_t m_Reset = 0;
};

}  // namespace Lumeva
