/*
 * Exercises the settings facade against real files in the resources folder, and the JSON parser
 * directly. The fixture writes an asset, then calls a getter, which triggers the load. The cases
 * cover defaults, partial assets, retry after failure, caching after success and the error texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "system/Exceptions.h"
#include "tarsk/ids/GameSettings.h"

namespace Tarsk {
namespace {

constexpr const char* kLoadFailure = "Load Failure GameSettings int \"Resources/GameSettings.asset\"";

class GameSettingsTest : public Testing::EngineTest {
 protected:
  // The temporary stream closes at the end of the statement, so the whole text is on disk before a
  // getter reads it; a second call replaces the first text.
  void WriteAsset(const std::string& text) {
    const auto dir = Engine::Application::resourcesPath();
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "GameSettings.json") << text;
  }
  // Any getter would do, since they all go through the same load; a call that returns normally is
  // reported as a failure.
  static void ExpectLoadFailure() {
    try {
      GameSettings::DefaultFps();
      ADD_FAILURE() << "loaded";
    } catch (const System::Exception& e) {
      EXPECT_STREQ(e.what(), kLoadFailure);
    }
  }
};

TEST_F(GameSettingsTest, ShippedAssetHoldsTheDefaults) {
  Engine::Application::SetResourcesPath(std::filesystem::path(LUMEVA_CONTENT_DIR) / "resources");
  EXPECT_EQ(GameSettings::DefaultFps(), 60);
  EXPECT_EQ(GameSettings::ScreenSize(), (Engine::Vector2{576.0f, 1024.0f}));
  EXPECT_FALSE(GameSettings::IsMultiTouch());
  EXPECT_EQ(GameSettings::AssetsPath(), "Assets/ResourcesForAssetBundle/");
  EXPECT_EQ(GameSettings::RelativePath(), "../../../../resource/data");
}

TEST_F(GameSettingsTest, MissingAssetFailsAndTheNextUseTriesAgain) {
  ExpectLoadFailure();
  // Gives y without x, so the size should mix the default 576 with 2048, and the omitted path
  // should keep its default.
  WriteAsset(R"({"m_defaultFrameRate":30,"m_isMultiTouch":true,"m_baseScreenSize":{"y":2048}})");
  EXPECT_EQ(GameSettings::DefaultFps(), 30);
  EXPECT_TRUE(GameSettings::IsMultiTouch());
  EXPECT_EQ(GameSettings::ScreenSize(), (Engine::Vector2{576.0f, 2048.0f}));
  EXPECT_EQ(GameSettings::AssetsPath(), "Assets/ResourcesForAssetBundle/");
  // Loaded once: a later change of the file is not read.
  WriteAsset(R"({"m_defaultFrameRate":15})");
  EXPECT_EQ(GameSettings::DefaultFps(), 30);
}

TEST_F(GameSettingsTest, UnreadableAssetsFailToLoad) {
  // Covers empty, non-object and cut-off text, then wrong types and out-of-range numbers.
  for (const char* text : {"", "[]", "{", R"({"m_defaultFrameRate":"60"})", R"({"m_defaultFrameRate":2147483648})",
                           R"({"m_defaultFrameRate":59.5})", R"({"m_isMultiTouch":1})", R"({"m_assetsRootPath":null})",
                           R"({"m_baseScreenSize":[576,1024]})", R"({"m_baseScreenSize":{"x":1e39}})"}) {
    SCOPED_TRACE(text);
    WriteAsset(text);
    // A failed load caches nothing, which is why the loop can try every text within one test.
    ExpectLoadFailure();
  }
}

// Calls the parser directly because the facade would hide the field name behind its general
// message.
TEST(GameSettingsJson, NamesTheBadField) {
  try {
    _GameSettings::FromJson(R"({"m_baseScreenSize":{"x":"wide"}})");
    ADD_FAILURE();
  } catch (const System::InvalidDataException& e) {
    EXPECT_STREQ(e.what(), "GameSettings: m_baseScreenSize.x is not a 32-bit number");
  }
}

}  // namespace
}  // namespace Tarsk
