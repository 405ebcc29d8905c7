#pragma once
// The root system object of the client, on the core system scene (loaded additively once at
// start-up, alive until the process ends). Three duties:
//  - the core set-up (Startup): the process-wide managers are made, the core scene is loaded,
//    and once the movie, sound and asset services report ready every waiting caller is
//    called back, once;
//  - the frame tick: an update routine that drives the server protocol's request engine;
//  - the failure exit: every error and exception logged on any thread (but the audio port's
//    harmless ones) is queued; the next tick cancels the protocol and the asset loader, shows
//    the error dialog and, when it is closed, resets the application to the title.
// The scene also holds the system dialog's object, so the dialog exists from its load on.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "engine/Log.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/runtime/IRoutine.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneBase.h"

namespace Lumeva {

class CoreSystemScene final : public Fenlow::FenlowBehaviour, public Fenlow::IUpdateRoutine, public Tarsk::ISceneType {
 public:
  struct ErrorHDL {
    Engine::LogType LogType = Engine::LogType::Error;
    std::string LogString;
    std::string StackTrace;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::CoreSystemScene; }

  // The system dialog's template on the core scene.
  static constexpr const char* kSystemDialogTemplate = "UI/Dialogs/SystemDialog";
  // Above every screen and the shell, so the error dialog is always on top.
  static constexpr int kSortingOrder = 5000;

  // Registers the core scene: a canvas root with the system dialog and this component.
  static void Register();

  // Runs the core set-up once; onLoaded when it has completed (at once when it has).
  static void Startup(System::Action<> onLoaded);
  static bool IsBooting();
  static bool IsInit();
  static CoreSystemScene* Instance();
  // Calls the waiting callbacks once and forgets them.
  static void OnLoaded();
  // The log watch; any thread.
  static void OnCatchError(Engine::LogType logType, const std::string& logString, const std::string& stackTrace);
  static int PendingErrorCount();
  // Runs as the error dialog opens (the client installs the end of multiplayer play there).
  static void SetOnErrorDialog(System::Action<> onErrorDialog);
  static bool HasOnErrorDialog();

  void OnUpdate(float deltaTime) override;
  void ErrorDialog();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::string m_ErrorLogString;
  std::string m_ErrorStackTrace;
  bool m_Subscribed = false;
};

}  // namespace Lumeva
