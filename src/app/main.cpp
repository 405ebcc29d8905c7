// The client's entry point. Starts the engine loop with the base library's frame services, in
// a window when a display is there (headless otherwise, or with --headless), installs the
// screen shell and loads the start scene: the start-up sequence (core set-up, local master
// data, caution), the logo and the reset reach the title scene, which runs the login flows.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "app/ports/ClientPorts.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/UIFrame.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/audio/AudioEngine.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "engine/Scenes.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/install/ClientShell.h"
#include "lumeva/boot/CoreSystemScene.h"
#include "lumeva/boot/LogoScene.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/boot/StartupScene.h"
#include "tarsk/sound/ClientSound.h"

#ifndef LUMEVA_UI_CONTENT
#define LUMEVA_UI_CONTENT "content/ui"
#endif
#ifndef LUMEVA_DEFAULT_CONTENT
#define LUMEVA_DEFAULT_CONTENT "package"
#endif
#ifndef LUMEVA_UI_BUILT
#define LUMEVA_UI_BUILT "content"
#endif
#ifndef LUMEVA_SCENE_TEMPLATES
#define LUMEVA_SCENE_TEMPLATES "content/ui/scenes"
#endif

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: lumeva [--frames N] [--content DIR] [--headless] [--size WxH] [--screenshot PATH]\n"
               "  N > 0 (default: 180 headless; in a window until it is closed); the screenshot is\n"
               "  taken after the last frame\n");
  return 2;
}

bool ParseSize(const char* text, int& width, int& height) {
  char* end = nullptr;
  const long w = std::strtol(text, &end, 10);
  if (end == nullptr || *end != 'x') return false;
  const long h = std::strtol(end + 1, &end, 10);
  if (end == nullptr || *end != '\0' || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool WritePng(Engine::Texture2D* picture, const std::string& path) {
  if (picture == nullptr) return false;
  const auto bytes = picture->EncodeToPNG();
  Engine::Object::DestroyImmediate(picture);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())));
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 0;  // not given
  std::string content = LUMEVA_DEFAULT_CONTENT;
  std::string screenshot;
  bool headless = false;
  int width = 1280, height = 720;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || frames <= 0) return Usage();
    } else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
      content = argv[++i];
    } else if (std::strcmp(argv[i], "--headless") == 0) {
      headless = true;
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (!ParseSize(argv[++i], width, height)) return Usage();
    } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      screenshot = argv[++i];
    } else {
      return Usage();
    }
  }

  Engine::Log::SetMainThread();
  Engine::Log::SetEcho(true);
  Engine::Time::setTargetFrameRate(60);
  // Every port of the client gets its real implementation before anything runs.
  App::ClientPorts::Install();
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::Loader::SetContentRoot(content);
  // The shell's art is read from the built content folder.
  Engine::Application::SetResourcesPath(LUMEVA_UI_BUILT);
  // Sound banks and movies load through the facade's media managers; the BGM fades come
  // with the package.
  Tarsk::Sound::StartClientSound(headless);
  // Without a device the audio port runs silent; said once, here.
  if (!headless && std::strcmp(Engine::Audio::AudioEngine::Instance()->OutputName(), "headless") == 0)
    std::printf("lumeva: no audio device: sound is off\n");

  std::unique_ptr<Engine::SdlWindow> window;
  if (!headless && (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr)) {
    std::string error;
    window = Engine::SdlWindow::Open("Lumeva", width, height, error);
    if (window == nullptr) std::printf("lumeva: no window (%s); running headless\n", error.c_str());
  }
  if (window == nullptr) Engine::Screen::SetResolution(width, height);
  if (frames == 0 && window == nullptr) frames = 180;
  if (window != nullptr) {
    Engine::SdlWindow* w = window.get();
    const bool keep = !screenshot.empty();
    Engine::Player::AddRenderHook(System::Action<>([w, keep] {
      // With a screenshot asked for, every frame's pixels are kept: the last one is written.
      if (keep) w->CaptureNextFrame();
      w->Present(Engine::UIFrame::drawList());
      w->PumpEvents();
    }));
  }

  std::printf("lumeva: booting %s from the package %s, %s\n",
              window != nullptr ? "in a window" : "headless", content.c_str(),
              frames > 0 ? ("for " + std::to_string(frames) + " frames").c_str() : "until the window is closed");
  // What the log watch of the core system turns into the error dialog is counted here too.
  int failures = 0;
  Engine::Log::AddAllThreadsHandler(Engine::Log::Handler([&failures](const std::string&, const std::string&, Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ++failures;
  }));

  // Each scene the boot reaches is reported.
  Engine::SceneManager::AddSceneLoaded(System::Action<Engine::Scene, Engine::LoadSceneMode>([](Engine::Scene scene, Engine::LoadSceneMode) {
    std::printf("lumeva: scene %s at frame %lld\n", scene.name().c_str(), static_cast<long long>(Engine::Time::frameCount()));
  }));
  // The boot's own scenes, then the shell (every other scene, the root canvas, the UI
  // database); then the start scene opens as the only scene.
  Lumeva::StartupScene::Register();
  Lumeva::CoreSystemScene::Register();
  Lumeva::LogoScene::Register();
  Lumeva::MainUIScene::Register();
  Tarsk::ClientShellSettings settings;
  settings.templateFolder = LUMEVA_UI_BUILT;
  settings.sceneFolder = LUMEVA_SCENE_TEMPLATES;
  settings.firstScene = Tarsk::SceneType::SizeOf;
  // The system dialog lives on the core system scene.
  settings.systemDialogTemplate.clear();
  Tarsk::ClientShell::Install(settings, System::Action<Tarsk::SceneBase*>([](Tarsk::SceneBase*) {
    Tarsk::SceneController::LoadSingle(Tarsk::SceneType::StartupScene, nullptr);
  }));

  long ticks = 0;
  Fenlow::CoroutineManager::CallPerSeconds(1.0f, 1.0f, System::Action<>([&ticks] { ++ticks; }));
  const auto ran = Engine::Player::Run(frames);
  if (!screenshot.empty()) {
    const bool written = window != nullptr ? WritePng(window->ReadPixels(), screenshot)
                                           : (Engine::ScreenCapture::CaptureScreenshot(screenshot), true);
    std::printf("lumeva: screenshot %s %s\n", screenshot.c_str(), written ? "written" : "NOT written");
    if (!written) ++failures;
  }
  std::printf("lumeva: ran %lld frames (%.1f s of game time, %ld timed calls); scene %s; %d errors; exiting\n",
              static_cast<long long>(ran), static_cast<double>(Engine::Time::time()), ticks,
              Engine::SceneManager::GetActiveScene().name().c_str(), failures);
  // Release the window and every engine object before leaving.
  window.reset();
  System::Statics::ResetAll();
  return failures == 0 ? 0 : 1;
}
