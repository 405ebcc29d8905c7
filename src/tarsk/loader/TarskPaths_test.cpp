/*
 * Checks the pieces that make up a login group's configuration, and the loader's folder constants.
 * The server path, version loader and builder tests hand in lambdas that capture local strings by
 * reference, then change those strings. This shows when a value is read: the root and hash at each
 * Get, the environment once at Build. The LoaderConstFolders tests change process-wide state
 * instead, so they need the fixture's teardown.
 */
#include "tarsk/loader/TarskPaths.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "fenlow/native/testing/ScriptedBridge.h"
#include "system/Exceptions.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/LoaderConst.h"

namespace {

TEST(TarskManifestPathTest, TheBundleIsNamedByItsVersionFolder) {
  const auto path = Tarsk::TarskManifestPath::Make({"manifest_{0}"},
                                                   Parvelin::FilePathFormat("{0}/{1}/{2}.bundle", Tarsk::LoaderConst::PlatformNames()));
  // Upper-case letters stand in the first half only, so a name built from the wrong form of the
  // hash fails the comparison.
  const std::string hash = "0123456789ABCDEF0123456789abcdef";
  // The folder carries the normalised hash text, the format's {2} the text as given.
  EXPECT_EQ(path.GetManifestName("Android", hash),
            "Android/manifest_0123456789abcdef0123456789abcdef/0123456789ABCDEF0123456789abcdef.bundle");
  EXPECT_EQ(path.GetManifestName("IPhonePlayer", hash).substr(0, 4), "iOS/");
  const Parvelin::EntryPoint entry(std::make_shared<Parvelin::InputUrlPath>("https://cdn.test/app"), path);
  EXPECT_EQ(entry.GetManifest("Android", hash),
            "https://cdn.test/app/Android/manifest_0123456789abcdef0123456789abcdef/0123456789ABCDEF0123456789abcdef.bundle");
  // The last text has the right length and fails on its final g; the others are too short.
  for (const char* bad : {"", "0123", "0123456789abcdef0123456789abcdeg"})
    EXPECT_THROW(path.GetManifestName("Android", bad), System::FormatException) << bad;
}

TEST(TarskPlatformDomainTest, FixedTableWithoutFallback) {
  const Tarsk::TarskPlatformDomain domain(std::make_shared<Mirq::Tov::LegacyAssetBundles::ServerDomain>("https://old.test/"));
  for (const auto& [platform, name] : std::vector<std::pair<std::string, std::string>>{
           {"WindowsEditor", "Editor"}, {"OSXPlayer", "Editor"}, {"Android", "Android"}, {"IPhonePlayer", "iOS"}})
    EXPECT_EQ(domain.GetPlatformName(platform), name) << platform;
  EXPECT_EQ(domain.GetUri("Android"), "https://old.test/Android/");
  // Unlike the loader's table, a platform outside it has no folder.
  EXPECT_THROW(domain.GetPlatformName("LinuxPlayer"), System::KeyNotFoundException);
  // LoaderConst answers Editor for the same platform that the domain rejects, so the two lookups
  // are not interchangeable.
  EXPECT_EQ(Tarsk::LoaderConst::GetPlatformName("LinuxPlayer"), "Editor");
}

TEST(TarskServerPathTest, TheCurrentCdnRootForEveryPlatform) {
  std::string cdn = "https://cdn.test/v1";
  const Tarsk::TarskServerPath path([&cdn] { return cdn; });
  // A root without a final slash gains one, which lets relative names be appended.
  EXPECT_EQ(path.Get("Android")->Path(), "https://cdn.test/v1/");
  cdn = "https://cdn.test/v2/";
  // This root already ends in a slash and gets no second one; the path object made earlier sees
  // the changed text.
  EXPECT_EQ(path.Get("IPhonePlayer")->ToLocation("Android/a.bundle")->FullPath(), "https://cdn.test/v2/Android/a.bundle");
  cdn.clear();
  EXPECT_THROW(path.Get("Android"), System::InvalidOperationException);
  // A path with no function at all fails with the same exception as one whose function gives empty
  // text.
  EXPECT_THROW(Tarsk::TarskServerPath(nullptr).Get("Android"), System::InvalidOperationException);
}

TEST(TarskVersionLoaderTest, TheVersionIsTheLoginsHashWhenAsked) {
  std::string loginHash = "0123456789abcdef0123456789abcdef";
  // The lambda refers to loginHash, so later assignments reach this loader without building
  // another.
  Tarsk::TarskVersionLoader loader(std::make_shared<Tarsk::TarskVersionPath>([&loginHash] { return loginHash; }), "prod");
  auto first = loader.Get("Android");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->environment, "prod");
  EXPECT_EQ(first->asset_hash, loginHash);
  // Every platform gets the hash the login holds at that moment.
  loginHash = "FEDCBA9876543210FEDCBA9876543210";
  auto second = loader.Get("IPhonePlayer");
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->asset_hash, "fedcba9876543210fedcba9876543210");
  EXPECT_FALSE(loader.Error().has_value());
  // A login without a hash gives no version and says why.
  loginHash.clear();
  EXPECT_FALSE(loader.Get("Android").has_value());
  ASSERT_TRUE(loader.Error().has_value());
  EXPECT_TRUE(loader.Error()->IsError());
  // The version path throws here for want of a function, and the loader turns that into an empty
  // result, so no exception reaches the caller.
  Tarsk::TarskVersionLoader unsourced(std::make_shared<Tarsk::TarskVersionPath>(nullptr), "prod");
  EXPECT_FALSE(unsourced.Get("Android").has_value());
}

// A fresh loader per build, on the version path, with the environment of the moment it is built.
TEST(TarskVersionLoaderBuilderTest, EachBuildIsANewLoaderOnTheVersionPath) {
  std::string loginHash = "0123456789abcdef0123456789abcdef";
  std::string environment = "prod";
  const Tarsk::TarskVersionLoaderBuilder builder(std::make_shared<Tarsk::TarskVersionPath>([&loginHash] { return loginHash; }),
                                                 [&environment] { return environment; });
  const auto first = builder.Build("Android");
  // The first loader is already built and keeps prod; the second reads staging.
  environment = "staging";
  const auto second = builder.Build("IPhonePlayer");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  // Both loaders exist by now, yet both must give this new hash, because they ask the shared
  // version path at Get.
  loginHash = "fedcba9876543210fedcba9876543210";
  const auto a = first->Get("Android"), b = second->Get("Android");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->environment, "prod");
  EXPECT_EQ(b->environment, "staging");
  EXPECT_EQ(a->asset_hash, loginHash);
  EXPECT_EQ(b->asset_hash, loginHash);
}

class LoaderConstFolders : public ::Testing::EngineTest {
 protected:
  void TearDown() override {
    // Tests on this fixture set the content root, data path and native bridge through static calls
    // that outlive the test body, so statics are reset before the base teardown.
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
};

// Every kind's folders are its prefix under the package's roots and the data-source root,
// read when asked.
TEST_F(LoaderConstFolders, EachKindsFoldersLieUnderTheRoots) {
  using Tarsk::LoaderConst;
  Tarsk::Loader::SetContentRoot("/pkg/content");
  Engine::Application::SetDataPath("/app/data");
  // The parent steps stay in the expected text, since the folder is compared as a string and not
  // as a resolved path.
  const std::string source = "/app/data/../../../../../resources/downloads/";
  // The folders are worked out while this array is filled, so changing the root later does not
  // alter these strings.
  const std::pair<std::string, std::string> cases[] = {
      {LoaderConst::IncludeFolderRoot(), "/pkg/content/"},
      {LoaderConst::LocalInstallFolderRoot(), "/pkg/content/LocalInstall/"},
      {LoaderConst::TutorialBundleFolderRoot(), "/pkg/content/BuiltinBundle/"},
      {LoaderConst::DataSourceFolderRoot(), source},
      {LoaderConst::AssetBundle::LocalInstallDirPath(), "/pkg/content/LocalInstall/AssetBundle/"},
      {LoaderConst::AssetBundle::TutorialBundleDirPath(), "/pkg/content/BuiltinBundle/AssetBundle/"},
      {LoaderConst::AssetBundle::DataSourceDirPath(), source + "AssetBundle/"},
      {LoaderConst::Sounds::LocalInstallPath(), "/pkg/content/LocalInstall/Sounds/"},
      {LoaderConst::Sounds::TutorialBundleDirPath(), "/pkg/content/BuiltinBundle/Sounds/"},
      {LoaderConst::Sounds::DataSourceDirPath(), source + "Sounds/"},
      {LoaderConst::Movies::LocalInstallDirPathFormat(), "/pkg/content/LocalInstall/Movies/"},
      {LoaderConst::Movies::TutorialBundleDirFormat(), "/pkg/content/BuiltinBundle/Movies/"},
      {LoaderConst::Movies::DataSourceDirPathFormat(), source + "Movies/"},
      {LoaderConst::Movies::IncludeDirPath(), "/pkg/content/Movies/"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
  // Asking again after the change shows that the folder is not kept from the first call.
  Tarsk::Loader::SetContentRoot("/other");
  EXPECT_EQ(LoaderConst::Movies::IncludeDirPath(), "/other/Movies/");
}

// The native path service's data folder, the same for every platform; none is an error.
TEST_F(LoaderConstFolders, TheSaveDataPathIsTheDevicesDataFolder) {
  auto bridge = std::make_shared<Fenlow::Native::Testing::ScriptedBridge>();
  Fenlow::Native::Android::SetBridge(bridge);
  const Tarsk::TarskSaveDataPath path;
  EXPECT_EQ(path.Get("Android")->Path(), path.Get("IPhonePlayer")->Path());
  EXPECT_EQ(path.Get("WindowsPlayer")->ToLocation("Loader/storage.json")->FullPath(), "/data/user/0/app/files/Loader/storage.json");
  bridge = std::make_shared<Fenlow::Native::Testing::ScriptedBridge>();
  // With this reset the bridge gives no data folder. The path object is the one used above, so the
  // error also shows that it kept no earlier answer.
  bridge->files.reset();
  Fenlow::Native::Android::SetBridge(bridge);
  EXPECT_THROW(path.Get("Android"), System::InvalidOperationException);
}

}  // namespace
