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

#include "app/launch/ClientBoot.h"
#include "app/launch/LaunchOptions.h"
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
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "engine/Scenes.h"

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

bool WritePng(Engine::Texture2D* picture, const std::string& path) {
  if (picture == nullptr) return false;
  const auto bytes = picture->EncodeToPNG();
  Engine::Object::DestroyImmediate(picture);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())));
}

}  // namespace

int main(int argc, char** argv) {
  // The client's status lines are written as they happen, also into a file or a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  App::LaunchOptions defaults;
  defaults.content = LUMEVA_DEFAULT_CONTENT;
  const App::LaunchParse parsed = App::Launch::Parse(argc, argv, defaults);
  if (parsed.help) {
    std::fputs(App::Launch::Usage(), stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "lumeva: %s\n%s", parsed.error.c_str(), App::Launch::Usage());
    return 2;
  }
  const App::LaunchOptions& options = *parsed.options;
  long frames = options.frames;
  const std::string& content = options.content;
  const std::string& screenshot = options.screenshot;
  const bool headless = options.headless;
  const int width = options.width, height = options.height;

  Engine::Log::SetMainThread();
  Engine::Log::SetEcho(true);
  Engine::Time::setTargetFrameRate(60);
  std::unique_ptr<Engine::SdlWindow> window;
  if (!headless && (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr)) {
    std::string error;
    window = Engine::SdlWindow::Open("Lumeva", width, height, error);
    if (window == nullptr) std::printf("lumeva: no window (%s); running headless\n", error.c_str());
    else if (!window->vsync()) std::printf("lumeva: the display gives no vertical sync: frames are paced by sleeping\n");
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
  // The client's composition, the launch settings, the sound, the boot scenes and the shell;
  // the start scene opens in the first frame.
  try {
    App::ClientBoot::Start(options, App::ClientFolders{LUMEVA_UI_BUILT, LUMEVA_SCENE_TEMPLATES});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lumeva: %s\n", e.what());
    return 2;
  }
  // Without a device the audio port runs silent (the boot advances it frame by frame); said
  // once, here.
  if (std::strcmp(Engine::Audio::AudioEngine::Instance()->OutputName(), "headless") == 0 && !headless)
    std::printf("lumeva: no audio device: sound is off\n");
  if (!options.servers.Empty() || options.serviceEnd != Lumeva::LumevaGameUtil::ServiceEnd::Table)
    std::printf("lumeva: server %s, content server %s, service end %s\n",
                options.servers.api_server.empty() ? "(built in)" : options.servers.api_server.c_str(),
                options.servers.cdn_server.empty() ? "(built in)" : options.servers.cdn_server.c_str(),
                options.serviceEnd == Lumeva::LumevaGameUtil::ServiceEnd::Never ? "never"
                : options.serviceEnd == Lumeva::LumevaGameUtil::ServiceEnd::At
                    ? Fenlow::GameTime::CreateUtc(options.serviceEndAt).ToString().c_str()
                    : "(from the master data)");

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
