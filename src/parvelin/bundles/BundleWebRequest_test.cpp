#include "parvelin/bundles/BundleWebRequest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "EngineFixture.h"
#include "engine/Resources.h"
#include "parvelin/base/Background.h"
#include "parvelin/bundles/AssetBundleWriter.h"
#include "parvelin/bundles/Caching.h"
#include "parvelin/testing/CdnPeer.h"
#include "parvelin/testing/Damage.h"
#include "system/Statics.h"

namespace {

using namespace Parvelin::Bundles;
using Parvelin::Testing::CdnPeer;
namespace fs = std::filesystem;

class BundleWebRequestTest : public ::Testing::EngineTest {
 protected:
  void TearDown() override {
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
  std::uint32_t Publish(const std::string& path, const std::string& text, const std::string& version = "") {
    const auto file = root / "build.bundle";
    const auto crc = AssetBundleWriter("manifest").Add("m", AssetType::TextAsset, text).Write(file);
    std::ifstream in(file, std::ios::binary);
    peer.Put("server", path, std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}}, version);
    return crc;
  }
  std::shared_ptr<BundleWebRequest> Run(std::shared_ptr<BundleWebRequest> request) {
    int completions = 0;
    request->AddCompleted([&](Engine::AsyncOperation*) { ++completions; });
    for (int i = 0; i < 3000 && !request->isDone(); ++i) {
      Engine::WebRequest::WaitForActivity(1);
      Parvelin::Background::WaitForActivity(1);
      Frames();
    }
    Frames(2);
    EXPECT_EQ(completions, 1);
    return request;
  }
  std::string Text(AssetBundle* bundle) {
    auto* asset = bundle != nullptr ? bundle->LoadAsset<Engine::TextAsset>("m", AssetType::TextAsset) : nullptr;
    return asset != nullptr ? asset->text() : "<none>";
  }
  CdnPeer peer;
  const Hash128 v1 = Hash128::Parse("00000000000000000000000000000001");
  const Hash128 v2 = Hash128::Parse("00000000000000000000000000000002");
};

TEST_F(BundleWebRequestTest, DownloadsOnceThenOpensFromTheCache) {
  const auto crc = Publish("m1.bundle", "one");
  auto first = Run(BundleWebRequest::Get(peer.Url() + "m1.bundle", "manifest", v1, crc));
  ASSERT_TRUE(first->error().empty()) << first->error();
  EXPECT_FALSE(first->fromCache());
  EXPECT_EQ(Text(first->assetBundle()), "one");
  EXPECT_TRUE(Caching::IsVersionCached("manifest", v1));
  first->assetBundle()->Unload(true);

  auto second = Run(BundleWebRequest::Get(peer.Url() + "m1.bundle", "manifest", v1, crc));
  EXPECT_TRUE(second->fromCache());
  EXPECT_EQ(Text(second->assetBundle()), "one");
  EXPECT_EQ(peer.RequestCount("server", "m1.bundle"), 1);
  second->assetBundle()->Unload(true);

  // A new version is fetched beside the old one, which can then go.
  const auto crc2 = Publish("m2.bundle", "two");
  auto third = Run(BundleWebRequest::Get(peer.Url() + "m2.bundle", "manifest", v2, crc2));
  EXPECT_EQ(Text(third->assetBundle()), "two");
  EXPECT_EQ(Caching::GetCachedVersions("manifest"), (std::vector<Hash128>{v1, v2}));
  Caching::ClearOtherCachedVersions("manifest", v2);
  EXPECT_EQ(Caching::GetCachedVersions("manifest"), std::vector<Hash128>{v2});
}

TEST_F(BundleWebRequestTest, FailuresLeaveNothingInTheCache) {
  const auto crc = Publish("m.bundle", "one");
  auto wrongCrc = Run(BundleWebRequest::Get(peer.Url() + "m.bundle", "manifest", v1, crc ^ 1u));
  EXPECT_NE(wrongCrc->error().find("CRC mismatch"), std::string::npos);
  auto missing = Run(BundleWebRequest::Get(peer.Url() + "none.bundle", "manifest", v1, 0));
  EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
  // A download that arrives damaged (no CRC to compare: its entries are checked) is not kept.
  peer.Put("server", "junk.bundle", std::string("PK\x03\x04 not a bundle"));
  auto junk = Run(BundleWebRequest::Get(peer.Url() + "junk.bundle", "manifest", v1, 0));
  EXPECT_NE(junk->error().find("not a bundle"), std::string::npos) << junk->error();
  auto refused = Run(BundleWebRequest::Get(peer.Url() + "m.bundle", "../escape", v1, 0));
  EXPECT_FALSE(refused->error().empty());
  auto aborted = BundleWebRequest::Get(peer.Url() + "m.bundle", "manifest", v1, crc);
  aborted->Abort();
  Run(aborted);
  EXPECT_EQ(aborted->error(), "Request aborted");
  EXPECT_TRUE(Caching::GetCachedVersions("manifest").empty());
  for (const auto& entry : fs::recursive_directory_iterator(Caching::CacheFolder()))
    EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

// A cached version damaged on disk (each of the ways a kept file is found damaged, with and
// without a CRC to compare, and one changed byte inside an entry) is removed with one warning
// naming it and downloaded again: the request gives the bundle as if it had never been cached.
TEST_F(BundleWebRequestTest, ADamagedCachedVersionIsFetchedAgain) {
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> damage;
  };
  std::vector<Case> cases;
  for (const auto damage : Parvelin::Testing::kDamages)
    cases.push_back({Parvelin::Testing::DamageName(damage), [damage](const fs::path& file) {
                       ASSERT_TRUE(Parvelin::Testing::DamageFile(file, damage));
                     }});
  // One byte of the asset's stored bytes: the archive opens, the entry's CRC does not match.
  cases.push_back({"entry", [](const fs::path& file) {
                     std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
                     const std::string bytes{std::istreambuf_iterator<char>(io), {}};
                     // The local header of the asset's entry "a/0": its data follows the name
                     // and the extra field, whose lengths the header holds.
                     std::size_t at = std::string::npos;
                     for (auto h = bytes.find(std::string("PK\x03\x04", 4)); h != std::string::npos; h = bytes.find(std::string("PK\x03\x04", 4), h + 4)) {
                       const auto u16 = [&](std::size_t i) {
                         return static_cast<std::size_t>(static_cast<unsigned char>(bytes[i])) |
                                static_cast<std::size_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
                       };
                       if (bytes.compare(h + 30, u16(h + 26), "a/0") == 0) at = h + 30 + u16(h + 26) + u16(h + 28);
                     }
                     ASSERT_NE(at, std::string::npos);
                     io.seekp(static_cast<std::streamoff>(at));
                     io.put(static_cast<char>(bytes[at] ^ 0x5a));
                   }});
  const auto crc = Publish("m.bundle", "payload-payload-payload");
  int round = 0;
  for (const auto& c : cases)
    for (const std::uint32_t expected : {0u, crc}) {
      SCOPED_TRACE(c.name + (expected != 0 ? " with its CRC" : " without a CRC"));
      const auto version = Hash128::Parse("0000000000000000000000000000" + std::to_string(1000 + round++));
      Run(BundleWebRequest::Get(peer.Url() + "m.bundle", "manifest", version, expected))->assetBundle()->Unload(true);
      const auto file = *Caching::VersionFile("manifest", version);
      c.damage(file);
      const auto fetches = peer.RequestCount("server", "m.bundle");
      logs.clear();
      auto again = Run(BundleWebRequest::Get(peer.Url() + "m.bundle", "manifest", version, expected));
      ASSERT_TRUE(again->error().empty()) << again->error();
      EXPECT_FALSE(again->fromCache());
      EXPECT_EQ(Text(again->assetBundle()), "payload-payload-payload");
      EXPECT_EQ(peer.RequestCount("server", "m.bundle"), fetches + 1);
      EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
      ASSERT_EQ(CountLogs(Engine::LogType::Warning), 1u);
      EXPECT_NE(logs.back().message.find(file.string()), std::string::npos) << logs.back().message;
      again->assetBundle()->Unload(true);
      // The copy fetched again is kept and opens from the cache.
      auto third = Run(BundleWebRequest::Get(peer.Url() + "m.bundle", "manifest", version, expected));
      EXPECT_TRUE(third->fromCache());
      EXPECT_EQ(Text(third->assetBundle()), "payload-payload-payload");
      third->assetBundle()->Unload(true);
    }
}

// An abort while the cached file is still opening: the bundle that arrives after it is let go
// of, so a later request of the same name can load it.
TEST_F(BundleWebRequestTest, ABundleArrivingAfterItsAbortIsLetGoOf) {
  const auto crc = Publish("m.bundle", "one");
  Run(BundleWebRequest::Get(peer.Url() + "m.bundle", "manifest", v1, crc))->assetBundle()->Unload(true);

  auto aborted = BundleWebRequest::Get(peer.Url() + "m.bundle", "manifest", v1, crc);
  ASSERT_TRUE(aborted->fromCache());
  aborted->Abort();
  Run(aborted);
  for (int i = 0; i < 100; ++i) {
    Parvelin::Background::WaitForActivity(5);
    Frames();
  }
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  auto again = Run(BundleWebRequest::Get(peer.Url() + "m.bundle", "manifest", v1, crc));
  EXPECT_EQ(Text(again->assetBundle()), "one");
}

}  // namespace
