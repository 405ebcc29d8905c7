#include "app/launch/ClientBoot.h"

#include <cstring>
#include <memory>

#include "app/launch/ScreenProbe.h"
#include "app/ports/ClientPorts.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/audio/AudioEngine.h"
#include "engine/Application.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/boot/CoreSystemScene.h"
#include "lumeva/boot/LogoScene.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/boot/StartupScene.h"
#include "lumeva/notice/NoticeInstall.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/install/ClientShell.h"
#include "tarsk/sound/ClientSound.h"

namespace App {

void ClientBoot::Start(const LaunchOptions& options, const ClientFolders& folders) {
  // The package and the resources folder (the built content folder, where the shell's art and
  // the build's configuration objects are read) first: the ports take the build's facts from it.
  Tarsk::Loader::SetContentRoot(options.content);
  Engine::Application::SetResourcesPath(folders.uiBuilt);
  // Every port of the client gets its real implementation before anything runs (the
  // location service with the settings' position).
  ClientPorts::Install(options.location);
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Launch::Apply(options);
  // Sound banks and movies load through the facade's media managers; the BGM fades come
  // with the package.
  Tarsk::Sound::StartClientSound(options.headless);
  // A silent output plays only as far as it is advanced: each frame advances it by the frame's
  // time, so sounds end and songs run as on a device (the live loading waits for its sound).
  if (auto* audio = Engine::Audio::AudioEngine::Instance(); audio && std::strcmp(audio->OutputName(), "headless") == 0) {
    auto pending = std::make_shared<double>(0.0);
    Engine::Player::AddFrameStartHook(System::Action<>([pending] {
      auto* engine = Engine::Audio::AudioEngine::Instance();
      if (engine == nullptr) return;
      *pending += static_cast<double>(Engine::Time::unscaledDeltaTime()) * engine->SampleRate();
      const auto frames = static_cast<std::int64_t>(*pending);
      *pending -= static_cast<double>(frames);
      if (frames > 0) engine->Advance(frames);
    }));
  }
  // The boot's own scenes, then the shell (every other scene, the root canvas, the UI
  // database); then the start scene opens as the only scene.
  Lumeva::StartupScene::Register();
  Lumeva::CoreSystemScene::Register();
  Lumeva::LogoScene::Register();
  Lumeva::MainUIScene::Register();
  Tarsk::ClientShellSettings settings;
  settings.templateFolder = folders.uiBuilt;
  settings.sceneFolder = folders.sceneTemplates;
  settings.firstScene = Tarsk::SceneType::SizeOf;
  // The system dialog lives on the core system scene.
  settings.systemDialogTemplate.clear();
  // The screen-wide fade and the comic wipe between screens, each over every screen.
  settings.fadeTemplate = "anim/Fade";
  settings.wipeTemplate = "anim/WipeSystem";
  // The tap effects over every screen, switched on by the screens that show them.
  settings.tapEffectTemplate = "UI/Decor/TapEffectManager";
  Tarsk::ClientShell::Install(settings, System::Action<Tarsk::SceneBase*>([](Tarsk::SceneBase*) {
    Tarsk::SceneController::LoadSingle(Tarsk::SceneType::StartupScene, nullptr);
  }));
  // The toasts of cleared missions and released chats play on the shell's notice layer.
  Tarsk::Notice::InstallNoticeChannels();
  // The screen probe of the window road, only when LUMEVA_PROBE names its file.
  ScreenProbe::InstallFromEnvironment();
}

}  // namespace App
