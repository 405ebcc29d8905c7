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

TEST(Window, ShowsTheFirstScreenUnderXvfb) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const std::filesystem::path dir(LUMEVA_WINDOW_OUT);
  const std::filesystem::path out = dir / "window.png";
  std::filesystem::remove(out);
  const std::string log = (dir / "window.log").string();
  const std::string serverLog = (dir / "xvfb.log").string();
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
      "env -u WAYLAND_DISPLAY -u XAUTHORITY DISPLAY=\":$display\" ASAN_OPTIONS=detect_leaks=0 \"$1\" --frames 120 "
      "--size 640x360 --screenshot \"$2\" >\"$3\" 2>&1\n"
      "status=$?\n"
      "kill $server\n"
      "wait $server\n"
      "exit $status\n";
  auto quoted = [](const std::string& s) { return "'" + s + "'"; };
  const std::string command = "sh -c " + quoted(script) + " window " + quoted(LUMEVA_CLIENT) + " " + quoted(out.string()) +
                              " " + quoted(log) + " " + quoted(serverLog);
  const int status = std::system(command.c_str());
  ASSERT_EQ(status, 0) << command << "\n--- client ---\n" << ReadFile(log) << "--- Xvfb ---\n" << ReadFile(serverLog);
  // The offline boot from the package, then the scene stack's first scene.
  const std::string client = ReadFile(log);
  EXPECT_NE(client.find("offline boot from the package"), std::string::npos) << client;
  EXPECT_NE(client.find("first scene pushed"), std::string::npos) << client;
  ASSERT_TRUE(std::filesystem::exists(out));
  Engine::Texture2D* shot = Engine::Texture2D::Load(out);
  ASSERT_EQ(shot->width(), 640);
  ASSERT_EQ(shot->height(), 360);
  // (Rows count from the bottom.) The first scene is the title: its pink sky at the top left corner, the logo's ribbon (pink on the
  // left, violet in the middle) under the name, and the white offline buttons at the top right.
  const Engine::Color32 corner = shot->GetPixel32(5, 354);
  EXPECT_GT(corner.r, 235);
  EXPECT_NEAR(corner.g, 192, 12);
  EXPECT_NEAR(corner.b, 210, 12);
  const Engine::Color32 ribbonLeft = shot->GetPixel32(250, 187);
  EXPECT_GT(ribbonLeft.r, 220);
  EXPECT_LT(ribbonLeft.g, 150);
  const Engine::Color32 ribbonMiddle = shot->GetPixel32(320, 187);
  EXPECT_GT(ribbonMiddle.b, 180);
  EXPECT_LT(ribbonMiddle.g, 160);
  const Engine::Color32 button = shot->GetPixel32(600, 323);
  EXPECT_GT(button.g, 225);
  Engine::Object::DestroyImmediate(shot);
}

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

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
