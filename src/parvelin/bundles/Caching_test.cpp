/*
 * Checks the hash text form and the cache's layout, listing, clearing and refusals against real
 * files under the fixture's root. The cache tests fill the cache through Store, as a finished
 * download would, and then look at it through the other Caching calls.
 */
#include "parvelin/bundles/Caching.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"

namespace {

using namespace Parvelin::Bundles;
namespace fs = std::filesystem;

class CachingTest : public ::Testing::EngineTest {
 protected:
  // Stores the bytes as one version and returns its hash. The temporary file can have the same
  // name each time because Store moves it away.
  Hash128 Put(const std::string& name, const std::string& hashText, const std::string& bytes) {
    const auto hash = Hash128::Parse(hashText);
    const auto temp = root / "download.tmp";
    // The unnamed stream closes at the end of this statement, so the bytes are written before
    // Store renames the file.
    std::ofstream(temp) << bytes;
    EXPECT_TRUE(Caching::Store(name, hash, temp));
    return hash;
  }
};

TEST(Hash128Test, TextFormRoundTripsAndRejectsOtherTexts) {
  const auto hash = Hash128::Parse("0123456789ABCDEFfedcba9876543210");
  EXPECT_TRUE(hash.isValid());
  EXPECT_EQ(hash.ToString(), "0123456789abcdeffedcba9876543210");
  EXPECT_EQ(Hash128::Parse(hash.ToString()), hash);
  // Too short, a last digit outside a to f, and 33 digits: each breaks one condition of the parse.
  for (const char* bad : {"", "0123", "0123456789abcdeffedcba987654321g", "0123456789abcdeffedcba98765432100"})
    EXPECT_FALSE(Hash128::Parse(bad).isValid()) << bad;
  EXPECT_EQ(Hash128::Compute("").ToString(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(CachingTest, KeepsVersionsPerBundleAndRemovesOldOnes) {
  EXPECT_EQ(Caching::CacheFolder(), root / "persistent" / "BundleCache") << Caching::CacheFolder();
  const auto a = Put("ui/common", "00000000000000000000000000000001", "v1");
  const auto b = Put("ui/common", "00000000000000000000000000000002", "v2");
  // The same hash under another bundle name shows that versions are kept apart by name; `a`
  // therefore also serves to look up "other" below.
  Put("other", "00000000000000000000000000000001", "o1");
  EXPECT_TRUE(Caching::IsVersionCached("ui/common", a));
  EXPECT_EQ(Caching::GetCachedVersions("ui/common"), (std::vector<Hash128>{a, b}));
  EXPECT_EQ(*Caching::VersionFile("ui/common", b),
            Caching::CacheFolder() / "ui" / "common" / "00000000000000000000000000000002" / "__data");

  EXPECT_TRUE(Caching::ClearOtherCachedVersions("ui/common", b));
  EXPECT_EQ(Caching::GetCachedVersions("ui/common"), std::vector<Hash128>{b});
  EXPECT_TRUE(Caching::IsVersionCached("other", a));
  EXPECT_TRUE(Caching::ClearCachedVersion("ui/common", b));
  EXPECT_TRUE(Caching::GetCachedVersions("ui/common").empty());
  EXPECT_TRUE(Caching::ClearCache());
  EXPECT_FALSE(Caching::IsVersionCached("other", a));
}

TEST_F(CachingTest, RefusesNamesThatLeaveTheCacheAndInvalidHashes) {
  const auto hash = Hash128::Parse("00000000000000000000000000000001");
  std::ofstream(root / "outside") << "keep";
  // Covers parent steps, absolute paths, empty and "." segments, drive and URL prefixes, and
  // backslashes.
  for (const char* name : {"", "..", "../outside", "a/../../outside", "/abs", "a//b", "C:x", "http://x", "a\\b", "a/./b"}) {
    EXPECT_FALSE(Caching::IsValidBundleName(name)) << name;
    EXPECT_FALSE(Caching::VersionFile(name, hash)) << name;
    EXPECT_FALSE(Caching::ClearAllCachedVersions(name)) << name;
  }
  EXPECT_TRUE(fs::exists(root / "outside"));
  EXPECT_FALSE(Caching::VersionFile("ok", Hash128{}));
  // An invalid hash gives no target, so Store returns before the rename and the source stays in
  // place.
  EXPECT_FALSE(Caching::Store("ok", Hash128{}, root / "outside"));
}

}  // namespace
