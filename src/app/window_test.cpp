// Runs the client as a program: in a window under a virtual display (Xvfb) for a few frames,
// checking the pixels read back from the window (skipped only when Xvfb is not installed), and
// without a display or an audio device, checking what it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Object.h"
#include "engine/render/Texture.h"

namespace {

bool HasXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The window draws with GL where the display gives a context (Mesa's, under Xvfb), and with the
// SDL renderer where it does not (here Mesa offers only versions too old), saying so once.
struct Backend {
  const char* name;
  const char* environment;
  const char* said;
};

class Window : public ::testing::TestWithParam<Backend> {};

TEST_P(Window, BootsToTheLogoUnderXvfb) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const std::filesystem::path dir(LUMEVA_WINDOW_OUT);
  const std::string name = GetParam().name;
  const std::filesystem::path out = dir / ("window-" + name + ".png");
  std::filesystem::remove(out);
  const std::string log = (dir / ("window-" + name + ".log")).string();
  const std::string serverLog = (dir / ("xvfb-" + name + ".log")).string();
  // Xvfb picks a free display itself and writes its number to fd 3 once it accepts
  // connections, so runs in parallel never race for a display and no xauth is needed.
  // The display libraries keep memory to the end: leaks are checked by the unit tests, not here.
  const std::string script =
      "fifo=$(mktemp -u) && mkfifo \"$fifo\" || exit 90\n"
      "Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>\"$fifo\" >\"$4\" 2>&1 &\n"
      "server=$!\n"
      "read -r display <\"$fifo\"\n"
      "rm -f \"$fifo\"\n"
      "if [ -z \"$display\" ]; then kill $server 2>/dev/null; exit 91; fi\n"
      "env -u WAYLAND_DISPLAY -u XAUTHORITY DISPLAY=\":$display\" ASAN_OPTIONS=detect_leaks=0 $5 \"$1\" --frames 120 "
      "--size 640x360 --screenshot \"$2\" >\"$3\" 2>&1\n"
      "status=$?\n"
      "kill $server\n"
      "wait $server\n"
      "exit $status\n";
  auto quoted = [](const std::string& s) { return "'" + s + "'"; };
  const std::string command = "sh -c " + quoted(script) + " window " + quoted(LUMEVA_CLIENT) + " " + quoted(out.string()) +
                              " " + quoted(log) + " " + quoted(serverLog) + " " +
                              quoted(GetParam().environment);
  const int status = std::system(command.c_str());
  ASSERT_EQ(status, 0) << command << "\n--- client ---\n" << ReadFile(log) << "--- Xvfb ---\n" << ReadFile(serverLog);
  // The start scene, then the logo after the core set-up and the start-up master data.
  const std::string client = ReadFile(log);
  EXPECT_NE(client.find("lumeva: scene StartupScene"), std::string::npos) << client;
  EXPECT_NE(client.find("lumeva: scene LogoScene"), std::string::npos) << client;
  EXPECT_NE(client.find(" 0 errors"), std::string::npos) << client;
  EXPECT_EQ(CountOf(client, "The window draws with"), 1u) << client;
  EXPECT_EQ(CountOf(client, GetParam().said), 1u) << client;
  ASSERT_TRUE(std::filesystem::exists(out));
  Engine::Texture2D* shot = Engine::Texture2D::Load(out);
  ASSERT_EQ(shot->width(), 640);
  ASSERT_EQ(shot->height(), 360);
  // The logo scene's white background at a corner.
  const Engine::Color32 corner = shot->GetPixel32(5, 5);
  EXPECT_GT(corner.r, 240);
  EXPECT_GT(corner.g, 240);
  EXPECT_GT(corner.b, 240);
  Engine::Object::DestroyImmediate(shot);
}

INSTANTIATE_TEST_SUITE_P(Backends, Window,
                         ::testing::Values(Backend{"gl", "", "The window draws with OpenGL"},
                                           Backend{"sdl", "MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLES_VERSION_OVERRIDE=2.0",
                                                   "The window draws with the SDL renderer"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Client, WithoutAnAudioDeviceSaysSoOnceAndKeepsTheSoundLibrariesQuiet) {
  const std::filesystem::path dir(LUMEVA_WINDOW_OUT);
  const std::string log = (dir / "no-device.log").string();
  const std::string config = (dir / "no-device-alsa.conf").string();
  std::ofstream(config, std::ios::trunc).close();
  // The ALSA backend with an empty configuration has no device on any machine.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH='" + config +
                              "' ASAN_OPTIONS=detect_leaks=0 '" + std::string(LUMEVA_CLIENT) + "' --frames 30 >'" + log + "' 2>&1";
  std::system(command.c_str());  // 30 frames are too few for the master data: the status is not the point
  const std::string output = ReadFile(log);
  EXPECT_EQ(CountOf(output, "lumeva: no audio device: sound is off\n"), 1u) << output;
  EXPECT_EQ(CountOf(output, "ALSA lib"), 0u) << output;
  EXPECT_EQ(CountOf(output, "AL lib"), 0u) << output;
  EXPECT_NE(output.find("lumeva: ran 30 frames"), std::string::npos) << output;
}

}  // namespace
