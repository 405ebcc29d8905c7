#include "parvelin/manifest/ManifestLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "EngineFixture.h"
#include "parvelin/base/Background.h"
#include "parvelin/bundles/AssetBundleWriter.h"
#include "parvelin/bundles/Caching.h"
#include "parvelin/testing/CdnPeer.h"
#include "system/Statics.h"

namespace {

using namespace Parvelin;
using namespace Parvelin::Downloads;
namespace fs = std::filesystem;

const std::string kV1 = "00000000000000000000000000000001";
const std::string kV2 = "00000000000000000000000000000002";

class ManifestLoaderTest : public ::Testing::EngineTest {
 protected:
  void TearDown() override {
    loader.reset();
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
  void PublishList(const std::string& hash) {
    peer.Put("server", "versions.csv", "environment,develop_version,asset_hash,date_time\nprod,1.0," + hash + ",2026/01/01 00:00:00\n");
  }
  void PublishManifest(const std::string& hash, const std::string& buildMap) {
    const auto file = root / "manifest.bundle";
    Bundles::AssetBundleWriter("manifest/" + hash)
        .Add("Assets/Manifest/buildmap.json", Bundles::AssetType::TextAsset, buildMap)
        .Add("Assets/Manifest/empty.json", Bundles::AssetType::TextAsset, "")
        .Write(file);
    std::ifstream in(file, std::ios::binary);
    peer.Put("server", "Android/manifest.ab", std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}}, hash);
  }
  void Make() {
    auto versions = std::make_unique<DLManifestVersionLoader>(
        NetworkAccessPoint(peer.Url()).ToLocation("versions.csv"), DLManifestVersionLoader::Form::Csv,
        NewestVersionSelector(std::make_shared<TextEnvGetter>("prod"), std::make_shared<TextEnvGetter>("1.0")));
    loader = std::make_unique<RuntimeManifestLoader>(std::move(versions), root / "manifests");
  }
  void Load(bool isDisableCache) {
    auto routine = loader->LoadWait("Android", entry, isDisableCache);
    std::vector<Engine::IEnumerator*> stack{&routine};
    for (int i = 0; i < 5000 && !stack.empty(); ++i) {
      if (!stack.back()->MoveNext()) {
        stack.pop_back();
        continue;
      }
      if (auto* nested = stack.back()->Current().AsEnumerator()) {
        stack.push_back(nested);
        continue;
      }
      Engine::WebRequest::WaitForActivity(1);
      Background::WaitForActivity(1);
      Frames();
    }
  }
  std::string Manifest(const std::string& name) {
    auto m = loader->GetManifest(name);
    return m ? std::string(m->RawData().begin(), m->RawData().end()) : "<none>";
  }

  Parvelin::Testing::CdnPeer peer;
  PlatformName names{std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}}};
  EntryPoint entry{std::make_shared<InputUrlPath>(peer.Url()), ManifestPath("manifest", ".ab", FilePathFormat("{0}/{1}", names))};
  std::unique_ptr<RuntimeManifestLoader> loader;
};

TEST_F(ManifestLoaderTest, LoadsTheManifestsOfTheChosenVersion) {
  PublishList(kV1);
  PublishManifest(kV1, "map one");
  peer.SetVersion(kV1);
  Make();
  EXPECT_EQ(loader->GetManifest("buildmap"), nullptr);
  Load(false);
  ASSERT_FALSE(loader->Error()) << loader->Error()->ToString();
  EXPECT_EQ(Manifest("buildmap"), "map one");
  EXPECT_FALSE(loader->GetManifest("empty")->IsValid());
  EXPECT_EQ(loader->GetManifest("Buildmap"), nullptr);
  EXPECT_EQ(loader->GetManifest("buildmap.json"), nullptr);
  Load(true);  // cached: no second download
  EXPECT_EQ(peer.RequestCount("server", "Android/manifest.ab"), 1);
  EXPECT_EQ(Bundles::Caching::GetCachedVersions("manifest").size(), 1u);
}

TEST_F(ManifestLoaderTest, DisabledCacheKeepsOnlyTheFirstManifestEver) {
  PublishList(kV1);
  PublishManifest(kV1, "map one");
  PublishManifest(kV2, "map two");
  peer.SetVersion(kV1);
  Make();
  Load(true);
  EXPECT_EQ(Manifest("buildmap"), "map one");
  EXPECT_EQ(Bundles::Caching::GetCachedVersions("manifest"), std::vector<Bundles::Hash128>{Bundles::Hash128::Parse(kV1)});
  PublishList(kV2);
  peer.SetVersion(kV2);
  Load(true);
  EXPECT_EQ(Manifest("buildmap"), "map two");
  EXPECT_EQ(Bundles::Caching::GetCachedVersions("manifest"), std::vector<Bundles::Hash128>{Bundles::Hash128::Parse(kV1)});
}

TEST_F(ManifestLoaderTest, FailuresEndTheLoadWithTheirError) {
  PublishList(kV1);
  Make();
  Load(false);
  ASSERT_TRUE(loader->Error());
  EXPECT_EQ(loader->Error()->Message(), "HTTP/1.1 404 Not Found\n" + peer.Url() + "Android/manifest.ab");
  EXPECT_EQ(loader->GetManifest("buildmap"), nullptr);

  peer.SetFault("server", "versions.csv", Parvelin::Testing::Fault::NotFound);
  Load(false);
  ASSERT_TRUE(loader->Error());
  EXPECT_EQ(loader->Error()->Code(), 200404);
}

TEST(OtherManifestLoadersTest, EmptyAndResources) {
  EmptyManifestLoader empty;
  EXPECT_TRUE(empty.GetManifest("any")->IsValid());
  EXPECT_TRUE(empty.GetManifest("any")->RawData().empty());
  ResourcesManifestLoader resources;
  EXPECT_FALSE(resources.GetManifest("Manifest/none")->IsValid());
}

}  // namespace
