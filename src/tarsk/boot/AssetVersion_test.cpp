#include "tarsk/boot/AssetVersion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "system/Exceptions.h"

namespace {

namespace fs = std::filesystem;

class AssetVersionTest : public ::Testing::EngineTest {
 protected:
  void Write(const std::string& path, const std::string& text) {
    const fs::path file = Engine::Application::resourcesPath() / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
};

TEST_F(AssetVersionTest, TheVersionAndEnvironmentComeFromTheirTextAssetsWithPlainDefaults) {
  EXPECT_EQ(Tarsk::CLAssetVersion::Load(), nullptr);  // no asset in the package
  Write("AssetVersion/CLAssetVersion.json", R"({"m_assetVersionFile": null, "m_environmentFile": null})");
  auto bare = Tarsk::CLAssetVersion::Load();
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->Version(), std::string(32, '0'));
  EXPECT_EQ(bare->GetEnv(), "");
  Write("AssetVersion/version.txt", "3f2a9c");
  Write("AssetVersion/environment.txt", "staging");
  Write("AssetVersion/CLAssetVersion.json",
        R"({"m_assetVersionFile": "AssetVersion/version", "m_environmentFile": "AssetVersion/environment"})");
  auto full = Tarsk::CLAssetVersion::Load();
  EXPECT_EQ(full->GetVersion(), "3f2a9c");
  EXPECT_EQ(full->Environment(), "staging");
  // A named file that is missing reads as no file; a path out of the resources is refused.
  EXPECT_EQ(Tarsk::CLAssetVersion::Parse(R"({"m_assetVersionFile": "AssetVersion/gone"})").Version(), std::string(32, '0'));
  EXPECT_THROW(Tarsk::CLAssetVersion::Parse(R"({"m_assetVersionFile": "../secret"})"), System::InvalidDataException);
  EXPECT_THROW(Tarsk::CLAssetVersion::Parse("[1]"), System::InvalidDataException);
}

TEST_F(AssetVersionTest, TheHashHistoryIsPerPlatformAndPerEnvironment) {
  EXPECT_EQ(Lumeva::AssetHashHistory::ResourcePath(""), "AssetHashHistory/AssetHashHistory");
  EXPECT_EQ(Lumeva::AssetHashHistory::ResourcePath("dev"), "AssetHashHistory/dev/AssetHashHistory");
  Write("AssetHashHistory/dev/AssetHashHistory.json",
        R"({"m_AssetHashHistory_iOS": ["i1"], "m_AssetHashHistory_Android": ["a1", "a2"]})");
  auto history = Lumeva::AssetHashHistory::Load("dev");
  ASSERT_NE(history, nullptr);
  struct Case {
    const char* platform;
    std::vector<std::string> hashes;
  };
  for (const Case& c : {Case{"Android", {"a1", "a2"}}, Case{"IPhonePlayer", {"i1"}}, Case{"WindowsPlayer", {}}, Case{"", {}}})
    EXPECT_EQ(history->GetAssetHashHistory(c.platform), c.hashes) << c.platform;
  EXPECT_EQ(Lumeva::AssetHashHistory::Load(""), nullptr);
  EXPECT_EQ(Lumeva::AssetHashHistory::Load("../dev"), nullptr);
  EXPECT_THROW(Lumeva::AssetHashHistory::Parse(R"({"m_AssetHashHistory_Android": [1]})"), System::InvalidDataException);
}

}  // namespace
