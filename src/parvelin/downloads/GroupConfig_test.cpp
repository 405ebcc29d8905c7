#include "parvelin/downloads/GroupConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "fenlow/native/testing/ScriptedBridge.h"
#include "parvelin/downloads/FileMaps.h"
#include "parvelin/downloads/LocalFileWriter.h"
#include "system/Exceptions.h"

namespace {

using namespace Parvelin;

class PathAssetTest : public ::Testing::EngineTest {};

TEST_F(PathAssetTest, LocalFoldersAndUrlRoots) {
  const auto data = Engine::Application::dataPath().string();
  const auto persistent = std::make_shared<PersistentDataPath>();
  struct Case {
    const char* what;
    ServerPathPtr path;
    Platform platform;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"application data", std::make_shared<ApplicationDataPath>(), "Android", data + "/"},
      {"streaming assets, desktop", std::make_shared<StreamingAssetsPath>(), "WindowsPlayer",
       "file://" + data + "/StreamingAssets/"},
      {"streaming assets, inside the package", std::make_shared<StreamingAssetsPath>(), "Android",
       "jar:file://" + data + "!/assets/"},
      {"local folder as a URL root", std::make_shared<FileProtocolPath>(std::make_shared<SubStorage>(persistent, "a b")),
       "Android", "file://" + Engine::Application::persistentDataPath().string() + "/a%20b/"},
      {"link", std::make_shared<ServerPathLink>(std::make_shared<InputUrlPath>("https://cdn.test/app")), "Android",
       "https://cdn.test/app/"},
      {"root storage of the platform",
       std::make_shared<RootStorage>(std::vector<std::pair<Platform, ServerPathPtr>>{
           {"IPhonePlayer", std::make_shared<InputUrlPath>("https://ios.test")},
           {"Android", persistent},
           {"Android", std::make_shared<InputUrlPath>("https://second.test")}}),
       "Android", Engine::Application::persistentDataPath().string() + "/"},
      {"root storage without the platform",
       std::make_shared<RootStorage>(std::vector<std::pair<Platform, ServerPathPtr>>{{"IPhonePlayer", persistent}}),
       "Android", data + "/"},
      {"project folder", std::make_shared<ProjectDirPath>(std::make_shared<DirectoryServerPath>("tools")), "Android",
       (std::filesystem::current_path() / "tools").string() + "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.path->Get(c.platform)->Path(), c.expected) << c.what;
}

// The save-data storage is rooted at the data folder the platform gives.
TEST_F(PathAssetTest, ThePersistentFolderIsTheDataFolderOfThePlatform) {
  auto bridge = std::make_shared<Fenlow::Native::Testing::ScriptedBridge>();
  Fenlow::Native::Android::SetBridge(bridge);
  EXPECT_EQ(SubStorage(std::make_shared<PersistentDataPath>(), "bundles").Get("Android")->Path(), "/data/user/0/app/files/bundles/");
  bridge->files.reset();
  Fenlow::Native::Android::SetBridge(bridge);
  EXPECT_THROW(PersistentDataPath().Get("Android"), System::InvalidOperationException);
}

TEST_F(PathAssetTest, VersionPathsParseTheirHashOrFail) {
  const std::string hash = "0123456789abcdef0123456789abcdef";
  EXPECT_EQ(InputVersionPath(hash).Get("Android").ToString(), hash);
  EXPECT_THROW(InputVersionPath("").Get("Android"), System::FormatException);
  EXPECT_THROW(InputVersionPath("0123").Get("Android"), System::FormatException);

  const auto resources = root / "res";
  std::filesystem::create_directories(resources / "Version");
  Engine::Application::SetResourcesPath(resources);
  std::ofstream(resources / "Version" / "Android.json") << "{\"m_hash\": \"" << hash << "\"}";
  std::ofstream(resources / "Version" / "iOS.json") << "{\"hash\": 1}";
  const PlatformName names({{"Android", "Android"}, {"IPhonePlayer", "iOS"}, {"WindowsPlayer", "Windows"}});
  const ResourcesVersionPath version("Version/{0}", names);
  EXPECT_EQ(version.Get("Android").ToString(), hash);
  EXPECT_THROW(version.Get("IPhonePlayer"), System::InvalidOperationException);   // no m_hash
  EXPECT_THROW(version.Get("WindowsPlayer"), System::InvalidOperationException);  // no asset
}

TEST(DirectoryPathFormatTest, PlatformAndIdentifier) {
  const DirectoryPathFormat format("{0}/{1}/{2}", PlatformName({{"Android", "Android"}, {"WindowsPlayer", "Windows"}}));
  EXPECT_EQ(format.Format("Android", "Sound"), "Android/Sound/{2}");
  EXPECT_THROW(format.Format("IPhonePlayer", "Sound"), System::InvalidOperationException);
}


TEST_F(PathAssetTest, FileMapsReadTheirListOrStayEmpty) {
  const auto resources = root / "res";
  std::filesystem::create_directories(resources / "Maps");
  Engine::Application::SetResourcesPath(resources);
  std::ofstream(resources / "Maps" / "files.json") << R"({"m_list": ["a.bundle", "b c.bundle"]})";
  std::ofstream(resources / "Maps" / "broken.json") << "{";
  const std::vector<std::string> expected{"a.bundle", "b c.bundle"};
  EXPECT_EQ(Parvelin::Downloads::ResourcesFileMap("Maps/files.json").AssetList(), expected);
  Parvelin::Downloads::StreamingAssetsFileMap streaming("Maps/files.json");
  EXPECT_EQ(streaming.AssetList(), expected);
  EXPECT_TRUE(streaming.Exists("b c.bundle"));
  EXPECT_FALSE(streaming.Exists("b"));
  streaming.Dispose();
  EXPECT_FALSE(streaming.Exists("a.bundle"));
  for (const char* missing : {"Maps/none.json", "Maps/broken.json"}) {
    EXPECT_TRUE(Parvelin::Downloads::ResourcesFileMap(missing).AssetList().empty()) << missing;
    EXPECT_FALSE(Parvelin::Downloads::StreamingAssetsFileMap(missing).Exists("a.bundle")) << missing;
  }
}

TEST_F(PathAssetTest, TheLocalFileWriterReplacesAFileWholeOrNotAtAll) {
  const Parvelin::Downloads::FileLocation target((root / "deep" / "folder" / "table.bin").string());
  Parvelin::Downloads::LocalFileWriter writer;
  EXPECT_FALSE(writer.Write(target, {}));
  EXPECT_FALSE(std::filesystem::exists(target.FullPath()));
  ASSERT_TRUE(writer.Write(target, {1, 2, 3}));
  ASSERT_TRUE(writer.Write(target, {4, 5}));
  EXPECT_EQ(std::filesystem::file_size(target.FullPath()), 2u);
  EXPECT_FALSE(std::filesystem::exists(target.FullPath() + ".tmp"));
  // A target that cannot be replaced (a folder stands there) keeps what it was.
  std::filesystem::create_directories(root / "blocked");
  EXPECT_FALSE(writer.Write(Parvelin::Downloads::FileLocation((root / "blocked").string()), {1}));
  EXPECT_TRUE(std::filesystem::is_directory(root / "blocked"));
}

}  // namespace
