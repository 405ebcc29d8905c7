// Runs the client in a window under a virtual display (Xvfb) for a few frames and checks the
// pixels read back from the window. Skipped only when xvfb-run is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Object.h"
#include "engine/render/Texture.h"

namespace {

bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

TEST(Window, ShowsTheFirstScreenUnderXvfb) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path out = std::filesystem::path(LUMEVA_WINDOW_OUT) / "window.png";
  std::filesystem::remove(out);
  // The display libraries keep memory to the end: leaks are checked by the unit tests, not here.
  const std::string log = (std::filesystem::path(LUMEVA_WINDOW_OUT) / "window.log").string();
  auto quoted = [](const std::string& s) { return "'" + s + "'"; };
  const std::string command = std::string("env -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 800x600x24' ") +
                              quoted(LUMEVA_CLIENT) + " --frames 20 --size 640x360 --screenshot " + quoted(out.string()) +
                              " > " + quoted(log) + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  ASSERT_TRUE(std::filesystem::exists(out));
  Engine::Texture2D* shot = Engine::Texture2D::Load(out);
  ASSERT_EQ(shot->width(), 640);
  ASSERT_EQ(shot->height(), 360);
  // The background's purple at a corner, the panel's light frame edge left of the centre.
  const Engine::Color32 corner = shot->GetPixel32(5, 5);
  EXPECT_NEAR(corner.r, 41, 3);
  EXPECT_NEAR(corner.g, 28, 3);
  EXPECT_NEAR(corner.b, 69, 3);
  // The panel is 900 x 260 reference pixels (300 x 86.7 at 640 x 360): its left frame edge.
  int edge = 0;
  for (int x = 166; x <= 174; ++x) edge = std::max<int>(edge, shot->GetPixel32(x, 180).r);
  EXPECT_GT(edge, 200);
  // The progress bar is full once the master data has loaded: its light blue near the right.
  const Engine::Color32 bar = shot->GetPixel32(320 + 100, 180);
  EXPECT_GT(bar.b, 200);
  EXPECT_LT(bar.r, 180);
  Engine::Object::DestroyImmediate(shot);
}

}  // namespace
