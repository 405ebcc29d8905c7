/*
 * Feeds small in-memory manifests to the load database and checks where each bundle is placed, how
 * records link, how faulty input is refused and what the two emptying calls leave behind. A test
 * builds records, optionally writes package files, then calls Use and Create in that order,
 * because Use makes the database that Create fills. The lookups afterwards go through the database
 * itself, mostly by Where and InPackage. A local server folder brings the package's list or the
 * probing into play, while an address on the peer makes every bundle remote.
 */
#include "tarsk/loader/TarskLoadDatabase.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/loader/LoaderTesting.h"
#include "tarsk/loader/TarskManifestConfig.h"

namespace {

using namespace Tarsk::Downloads;
using namespace Tarsk::LoaderTesting;
using Parvelin::Downloads::IVersionManifest;
namespace fs = std::filesystem;

// Bytes and validity are set apart from each other, so a test can pair well-formed bytes with an
// invalid flag, or garbage with a valid one, and reach each refusal on its own.
class Manifest final : public IVersionManifest {
 public:
  Manifest(std::vector<std::uint8_t> bytes, bool valid) : m_Bytes(std::move(bytes)), m_Valid(valid) {}
  const std::vector<std::uint8_t>& RawData() const override { return m_Bytes; }
  bool IsValid() const override { return m_Valid; }

 private:
  std::vector<std::uint8_t> m_Bytes;
  bool m_Valid;
};

// The identifier also serves as name and as input of the hash, so "a" and "A" get different hashes
// although the database treats them as the same identifier.
TarskBundleManifest Record(const std::string& id, std::vector<std::string> assets, std::vector<std::string> deps = {}) {
  TarskBundleManifest record;
  record.m_identifier = id;
  record.m_name = id;
  record.m_hash = Parvelin::Bundles::Hash128::Compute(id).ToString();
  record.m_crc = 1;
  record.m_length = 10;
  record.m_assets = std::move(assets);
  record.m_dependencies = std::move(deps);
  record.m_labels = {"l-" + id};
  return record;
}

class TarskLoadDatabaseTest : public ::Testing::EngineTest {
 protected:
  // A group whose server folder is `server` (a folder or an address); remote bundles on the peer.
  void Use(const std::string& server) {
    group = TarskManifestConfig::Group("g", server, peer.Url("server"), root / "storage", "prod", 0);
    database = std::make_unique<TarskLoadDatabase>("Android", *group.Bundle, ".bundle", ManifestForm::Binary);
  }
  // The assertion covers only the run of the routine: a refused manifest passes it too, so tests
  // must read CreateResult themselves. A failed ASSERT here leaves this helper, not the calling
  // test.
  void Create(const std::vector<TarskBundleManifest>& records, bool valid = true) {
    TarskBundleSingleManifest manifest{records};
    auto bytes = WriteManifest(ManifestForm::Binary, manifest);
    ASSERT_TRUE(RunRoutine(database->Create(std::make_shared<Manifest>(std::move(bytes), valid))));
  }
  // Must run before Create, which is when the package is read. The paths lie under the folder that
  // the tests hand to Use as server.
  void Package(const std::string& relative, const std::string& text) {
    Tarsk::Content::WriteFileAtomic(root / "package" / relative, Bytes(text));
  }
  // Only for identifiers the database holds: GetBundleData gives null for others, and the result
  // is dereferenced unchecked.
  std::string Where(const std::string& id) { return database->GetBundleData(id)->Url()->FullPath(); }
  bool InPackage(const std::string& id) { return database->GetBundleData(id)->Url()->IsLocalFile(); }

  Parvelin::Testing::CdnPeer peer;
  // Declared before the database, which keeps a reference to *group.Bundle. Members are destroyed
  // in reverse order, so the database goes first.
  ConfigGroup group;
  std::unique_ptr<TarskLoadDatabase> database;
};

TEST_F(TarskLoadDatabaseTest, ThePackagesFileListDecidesWhereEachBundleComesFrom) {
  const auto a = Record("a", {"A/one.txt"}, {"b"});
  const auto b = Record("b", {"B/two.txt"});
  const auto c = Record("c", {"C/three.txt"});
  // "c" differs only in letter case: not listed.
  Package("Android/filelist.json", "[\"" + a.m_hash + "/a.bundle\", \"" + b.m_hash + "/b.bundle\", \"" + c.m_hash + "/C.bundle\"]");
  Use((root / "package").string());
  Create({a, b, c});
  ASSERT_TRUE(database->CreateResult().IsSuccess()) << database->CreateResult().Message();
  ASSERT_TRUE(database->FileList().has_value());
  EXPECT_TRUE(InPackage("a"));
  EXPECT_TRUE(InPackage("b"));
  EXPECT_FALSE(InPackage("c"));
  // A remote address is the group's remote folder, the platform, the hash, then name and
  // extension. The name is the record's "c", not the list's "C".
  EXPECT_EQ(Where("c"), peer.Url("server") + "Android/" + c.m_hash + "/c.bundle");
  ASSERT_EQ(database->GetBundleData("a")->Dependencies().size(), 1u);
  // Asking for "B" finds the record of "b", and the link points to that very record rather than to
  // a copy.
  EXPECT_EQ(database->GetBundleData("a")->Dependencies()[0], database->GetBundleData("B"));
  EXPECT_EQ(database->GetAssetData("a/ONE.txt")->BundleData, database->GetBundleData("a"));
  // The lookup ignores case, but the path keeps the manifest's spelling; the loader relies on this
  // when it asks a bundle for an asset.
  EXPECT_EQ(database->GetAssetData("a/ONE.txt")->Path, "A/one.txt");
  EXPECT_EQ(database->BundleList().size(), 3u);
  EXPECT_EQ(database->AssetPaths(), (std::vector<std::string>{"A/one.txt", "B/two.txt", "C/three.txt"}));
}

TEST_F(TarskLoadDatabaseTest, WithoutAFileListThePackageIsProbed) {
  const auto a = Record("a", {"A/one.txt"});
  const auto b = Record("b", {"B/two.txt"});
  // Only a's file exists in the package and no list is written, so "a" is found at its path and
  // "b" falls back to the remote folder.
  Package("Android/" + a.m_hash + "/a.bundle", "bundle");
  Use((root / "package").string());
  Create({a, b});
  ASSERT_TRUE(database->CreateResult().IsSuccess());
  EXPECT_FALSE(database->FileList().has_value());
  EXPECT_TRUE(InPackage("a"));
  EXPECT_FALSE(InPackage("b"));
}

TEST_F(TarskLoadDatabaseTest, AWebServerHasNoFileListAndEveryBundleIsRemote) {
  const auto a = Record("a", {"A/one.txt"});
  Use(peer.Url("remote"));
  Create({a});
  ASSERT_TRUE(database->CreateResult().IsSuccess());
  // Zero requests: for a web address the list is not even asked for, rather than asked for and
  // missed.
  EXPECT_EQ(peer.RequestCount("remote", "Android/filelist.json"), 0);
  EXPECT_FALSE(InPackage("a"));
  EXPECT_EQ(Where("a"), peer.Url("server") + "Android/" + a.m_hash + "/a.bundle");
}

TEST_F(TarskLoadDatabaseTest, FaultyManifestsFailTheCreationAndLeaveNothing) {
  // Each row carries a single fault. In the first the asset paths differ, so only the identifiers
  // clash; in the second the identifiers differ and only "X/1" and "x/1" clash.
  struct Case {
    const char* name;
    std::vector<TarskBundleManifest> records;
    const char* fault;
  } cases[] = {
      {"identifiers differing in case", {Record("a", {"A/1"}), Record("A", {"A/2"})}, "Duplicate bundle identifier"},
      {"an asset twice", {Record("a", {"X/1"}), Record("b", {"x/1"})}, "Duplicate asset path"},
      {"an unknown dependency", {Record("a", {"A/1"}, {"nowhere"})}, "Unknown dependency"},
  };
  for (const auto& c : cases) {
    // A new database for every row, so neither entries nor a result carry over from the row
    // before.
    Use(peer.Url("remote"));
    Create(c.records);
    EXPECT_TRUE(database->CreateResult().IsError()) << c.name;
    EXPECT_NE(database->CreateResult().Message().find(c.fault), std::string::npos) << c.name << ": "
                                                                                    << database->CreateResult().Message();
    EXPECT_TRUE(database->BundleList().empty()) << c.name;
    // In the first and third rows "A/1" belongs to a record that is sound in its assets, so its
    // absence shows that a fault empties the tables as a whole.
    EXPECT_FALSE(database->Contains("A/1")) << c.name;
  }
  Use(peer.Url("remote"));
  // The bytes would parse; the flag alone stops the creation, hence the exact message without a
  // parse fault.
  Create({Record("a", {"A/1"})}, false);
  EXPECT_EQ(database->CreateResult().Message(), "Manifest Not Valid");
  Use(peer.Url("remote"));
  // The reverse case: the flag lets the bytes through to the parser, which refuses them. Only the
  // fixed part of the message is compared.
  ASSERT_TRUE(RunRoutine(database->Create(std::make_shared<Manifest>(Bytes("not a manifest"), true))));
  EXPECT_NE(database->CreateResult().Message().find("Manifest Create Error"), std::string::npos);
}

// The game's manifest lists direct dependencies: a deep reference follows every path, so a
// bundle reached over two paths counts two references.
TEST_F(TarskLoadDatabaseTest, DeepReferencesFollowEveryPath) {
  Use(peer.Url("remote"));
  // A diamond: a leads to b and c, and both lead to d. One reference on a's asset therefore gives
  // 1 to a, b and c, and 1 + 1 = 2 to d.
  Create({Record("a", {"A/1"}, {"b", "c"}), Record("b", {"B/1"}, {"d"}), Record("c", {"C/1"}, {"d"}), Record("d", {"D/1"})});
  ASSERT_TRUE(database->CreateResult().IsSuccess()) << database->CreateResult().Message();
  auto count = [&](const char* id) { return database->GetBundleData(id)->RefCount(); };
  database->GetAssetData("A/1")->AddRef();
  EXPECT_EQ(count("a"), 1);
  EXPECT_EQ(count("b"), 1);
  EXPECT_EQ(count("c"), 1);
  EXPECT_EQ(count("d"), 2);
  database->GetAssetData("A/1")->ReleaseRef();
  // The release follows the same paths as AddRef, so d drops by two as well.
  EXPECT_EQ(count("a") + count("b") + count("c") + count("d"), 0);
}

TEST_F(TarskLoadDatabaseTest, ClearKeepsTheEntriesAndDisposeEmptiesThem) {
  Use(peer.Url("remote"));
  Create({Record("a", {"A/1"}), Record("b", {"B/1"})});
  auto* a = database->GetBundleData("a");
  a->AddRef();
  database->Clear();
  // The reference taken above was never released; Clear dropped it.
  EXPECT_EQ(a->RefCount(), 0);
  // The same pointer as before: records survive a Clear, so pointers to them stay usable.
  EXPECT_EQ(database->GetBundleData("a"), a);
  EXPECT_TRUE(database->Contains("b/1"));
  // The result is reset although the entries remain, so it does not tell whether the tables are
  // filled.
  EXPECT_FALSE(database->CreateResult().IsSuccess());
  database->Dispose();
  // The database owned the record, so `a` must not be used from here on.
  EXPECT_EQ(database->GetBundleData("a"), nullptr);
  EXPECT_FALSE(database->Contains("B/1"));
  EXPECT_TRUE(database->BundleList().empty());
}

TEST(TarskLoadDatabaseList, AnEntryIsHashNameAndTheLocationsExtension) {
  // The extension comes from the location and the comparison is exact: "h", "a" and "bundle" make
  // "h/a.bundle", which neither "h/A.bundle" nor "h/a.ab" equals. A location without a dot counts
  // as extension in full, which gives "h/a.noextension".
  struct Case {
    const char* location;
    const char* entry;
    bool holds;
  } cases[] = {
      {"file:///p/Android/h/a.bundle", "h/a.bundle", true},
      {"file:///p/Android/h/a.bundle", "h/A.bundle", false},
      {"file:///p/Android/h/a.bundle", "h/a.ab", false},
      {"noextension", "h/a.noextension", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TarskLoadDatabase::ListHolds({c.entry}, "h", "a", c.location), c.holds) << c.location << " " << c.entry;
}

}  // namespace
