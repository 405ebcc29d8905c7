// The screen probe on the offline road, headless: the file it writes names the screen and the
// controls shown, each rect where a finger presses it (a press at a reported middle works the
// control), covered controls are not topmost, and a screen is written once it has settled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "ScratchFolder.h"
#include "app/launch/ScreenProbe.h"
#include "app/launch/testing/ClientRoadTest.h"
#include "engine/input/Input.h"

namespace {

using App::Testing::ClientDriver;

class ScreenProbeRoad : public App::Testing::ClientRoadTest {
 protected:
  void SetUp() override {
    ClientRoadTest::SetUp();
    std::filesystem::create_directories(folder);
    App::ScreenProbe::Install(path.string());
  }
  void TearDown() override {
    ClientRoadTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  nlohmann::json Read() const {
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }
  // The control of that name (its last path part) in the file's newest screen; null if none.
  nlohmann::json Control(const nlohmann::json& screen, const std::string& name) const {
    if (!screen.is_object()) return {};
    for (const auto& c : screen["controls"]) {
      const std::string full = c["name"];
      if (full.size() >= name.size() + 1 && full.compare(full.size() - name.size() - 1, std::string::npos, "/" + name) == 0) return c;
    }
    return {};
  }
  // Frames until the file's newest screen is settled and holds `done`.
  bool UntilWritten(const std::function<bool(const nlohmann::json&)>& done, int seconds) {
    return Until([&] {
      const auto screen = Read();
      return screen.is_object() && screen["stable"] == true && done(screen);
    }, seconds);
  }
  // A finger down and up at the middle of a reported rect (window pixels from the top left).
  void PressAt(const nlohmann::json& control) {
    const auto& r = control["rect"];
    const Engine::Vector2 at(r[0].get<float>() + r[2].get<float>() / 2, static_cast<float>(height) - r[1].get<float>() - r[3].get<float>() / 2);
    Engine::Input::queue().PushTouchDown(1, at);
    driver.Step();
    Engine::Input::queue().PushTouchUp(1, at);
    driver.Step();
  }

  std::filesystem::path folder = ::Testing::ScratchFolder("lumeva-probe");
  std::filesystem::path path = folder / "screen.json";
};

TEST_F(ScreenProbeRoad, ReportsTheSettledControlsWhereAFingerPressesThem) {
  Boot({});
  ASSERT_TRUE(UntilWritten([this](const nlohmann::json& s) { return !Control(s, "Agree").is_null(); }, 60)) << Trail();
  auto screen = Read();
  EXPECT_EQ(screen["scene"], "TitleScene");
  EXPECT_EQ(screen["switching"], false);
  EXPECT_EQ(screen["screen"], nlohmann::json::array({width, height}));
  const auto agree = Control(screen, "Agree");
  EXPECT_EQ(agree["interactable"], true);
  EXPECT_EQ(agree["topmost"], true);
  const auto& r = agree["rect"];
  EXPECT_GT(r[2].get<int>(), 0);
  EXPECT_GT(r[3].get<int>(), 0);
  EXPECT_GE(r[0].get<int>(), 0);
  EXPECT_LE(r[0].get<int>() + r[2].get<int>(), width);
  // The title's own button lies under the terms: shown, but not what a press there reaches.
  const auto title = Control(screen, "BgButton");
  ASSERT_FALSE(title.is_null()) << screen.dump();
  EXPECT_EQ(title["topmost"], false);
  const long seq = screen["seq"];

  // A press at the reported middle (a rect flipped or moved would miss it) closes the terms and
  // brings the offline buttons, which the next settled screen lists.
  PressAt(agree);
  ASSERT_TRUE(UntilWritten([this](const nlohmann::json& s) { return !Control(s, "Album").is_null(); }, 30)) << Trail() << Read().dump();
  screen = Read();
  EXPECT_GT(screen["seq"].get<long>(), seq);
  EXPECT_TRUE(Control(screen, "Agree").is_null());
  const auto album = Control(screen, "Album");
  EXPECT_EQ(album["topmost"], true);
  PressAt(album);
  ASSERT_TRUE(UntilWritten([](const nlohmann::json& s) { return s["top"] == "MemberIllustrateListScene"; }, 30)) << Trail();
  EXPECT_TRUE(SettledOn(Tarsk::SceneType::MemberIllustrateListScene));

  // A settled screen is written once: frames that change nothing leave the file as it is.
  const long settled = Read()["seq"];
  driver.Run(kSecond);
  EXPECT_EQ(Read()["seq"].get<long>(), settled);
}

}  // namespace
