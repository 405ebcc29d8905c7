/*
 * Runs the storage database against real files under the fixture's root, stepping its coroutines
 * by hand. Most tests take one route: Bundle describes a version, Put writes its file where the
 * database would look for it, Save records it, and then HasStorage, the table file or the folder
 * is checked. The table is written on a worker thread, so a test usually calls Sync before it
 * reads the table from disk. The write hook is static and outlives a database, so each test that
 * sets one clears it before it ends.
 */
#include "parvelin/downloads/StorageDatabase.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "EngineFixture.h"
#include "parvelin/downloads/StorageProvider.h"
#include "parvelin/testing/CutWrite.h"
#include "parvelin/testing/Damage.h"

namespace {

using namespace Parvelin;
using namespace Parvelin::Downloads;
namespace fs = std::filesystem;

class StorageDatabaseTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    auto storage = std::make_shared<SubStorage>(std::make_shared<PersistentDataPath>(), "bundles");
    PlatformName names(std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}});
    // The save format "{1}/{2}" is filled with name and hash, and the extension is added behind
    // it: name "ui/title" with hash "h1" is kept as ui/title/h1.bundle inside the "bundles"
    // folder. Two versions of a bundle therefore lie side by side until Save removes the older
    // one.
    config = std::make_unique<GroupConfig>("assets", "buildmap", std::make_shared<InputUrlPath>("http://127.0.0.1:1/server"),
                                           std::make_shared<InputUrlPath>("http://127.0.0.1:1/remote"),
                                           FilePathFormat("{0}/{1}_{2}", names),
                                           SaveDataConfig("storage.json", storage, FilePathFormat("{1}/{2}", names)));
    Init();
  }
  // Stands for a restart. The old database is replaced, which first writes the changes it still
  // holds, and the new one then reads the table file; what the old one only knew in memory, such
  // as files already checked, is forgotten. Without a form the table is JSON.
  void Init(const BundleSaveDataBuilder* form = nullptr) {
    db = form != nullptr ? StorageDatabase(form->Build()) : StorageDatabase();
    // The coroutine only advances through MoveNext, so it is driven to its end here, with engine
    // frames run between the steps. Until then the database is not ready for use.
    auto routine = db.Initialize("Android", *config, ".bundle");
    while (routine.MoveNext()) Frames();
  }
  void RunFlush() {
    auto routine = db.Flush();
    while (routine.MoveNext()) Frames();
  }
  // The CRC-32 of "data", the bytes Put writes by default.
  static constexpr std::uint32_t kDataCrc = 2918445923u;
  // The default size 4 and the CRC both belong to the bytes "data". A test that passes other bytes
  // to Put therefore gets a file that does not match its bundle.
  CachableBundle Bundle(const std::string& id, const std::string& hash, std::int64_t size = 4) {
    return {id, "ui/" + id, hash, kDataCrc, size};
  }
  // Writes the file at its final place, since Save records a file where it lies. The location is
  // used without a null check, so the bundle's name must be one the cache accepts.
  FileInfo Put(const CachableBundle& b, const std::string& bytes = "data") {
    const auto path = db.GetSaveLocation(b)->FullPath();
    fs::create_directories(fs::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // FileInfo::Of looks at the file.
    std::ofstream(path) << bytes;
    return FileInfo::Of(path);
  }
  fs::path Cache() const { return root / "persistent" / "bundles"; }

  // Declared before db and so destroyed after it: the database keeps a plain pointer to the
  // configuration.
  std::unique_ptr<GroupConfig> config;
  StorageDatabase db;
};

TEST_F(StorageDatabaseTest, SavesVersionsAndAnswersWhatIsCached) {
  EXPECT_EQ(db.SaveDirRoot(), Cache());
  const auto v1 = Bundle("title", "h1");
  EXPECT_EQ(db.GetSaveLocation(v1)->FullPath(), (Cache() / "ui" / "title" / "h1.bundle").string());
  EXPECT_EQ(db.Save(Put(v1), v1), ParvelinResult::Success());
  EXPECT_TRUE(db.HasStorage(v1));
  EXPECT_EQ(db.GetVersion(v1), "h1");
  auto sizeChanged = v1;
  // The file has 4 bytes, so a manifest that announces 5 no longer matches it, although hash and
  // CRC are unchanged.
  sizeChanged.PreviewSize = 5;
  EXPECT_FALSE(db.HasStorage(sizeChanged));
  auto crcChanged = v1;
  crcChanged.Crc = kDataCrc + 1;
  EXPECT_FALSE(db.HasStorage(crcChanged));

  const auto v2 = Bundle("title", "h2");
  // Seven bytes where the bundle announces 4: Save refuses the file, and the record of h1 must
  // stay as it was.
  const auto wrong = Put(v2, "toolong");
  EXPECT_EQ(db.Save(wrong, v2).Code(), ParvelinResult::Code::FileCheckError);
  EXPECT_EQ(db.GetVersion(v1), "h1");
  EXPECT_EQ(db.Save(Put(v2), v2), ParvelinResult::Success());
  EXPECT_FALSE(fs::exists(Cache() / "ui" / "title" / "h1.bundle"));  // the old version is gone
  EXPECT_TRUE(db.HasStorage(v2));
  // The table is keyed by identifier, so h2 took the place of h1 instead of adding a second row.
  EXPECT_EQ(db.GetCachedList().size(), 1u);

  // A broken copy fetched again at the same place keeps the new file.
  EXPECT_EQ(db.Save(Put(v2), v2), ParvelinResult::Success());
  EXPECT_TRUE(db.HasStorage(v2));

  EXPECT_EQ(db.Delete(Bundle("none", "h")).Code(), ParvelinResult::Code::NotFoundSaveData);
  EXPECT_EQ(db.Save(FileInfo::Of((root / "nofile").string()), v2).Code(), ParvelinResult::Code::FileNotFound);
  EXPECT_EQ(db.Delete(v2), ParvelinResult::Success());
  EXPECT_FALSE(db.HasStorage(v2));
  EXPECT_FALSE(fs::exists(Cache() / "ui" / "title" / "h2.bundle"));
}

TEST_F(StorageDatabaseTest, InitializeKeepsRecordsWithFilesAndSurvivesABadTable) {
  const auto a = Bundle("a", "h"), b = Bundle("b", "h");
  db.Save(Put(a), a);
  db.Save(Put(b), b);
  fs::remove(db.GetSaveLocation(b)->FullPath());
  // No Sync is needed before this: replacing the database writes both rows, and reading them back
  // drops b, whose file is gone.
  Init();
  EXPECT_TRUE(db.HasStorage(a));
  EXPECT_FALSE(db.HasStorage(b));

  // A cut document, a row that lacks members, and a CRC of -1, which an unsigned 32-bit field
  // cannot hold. One bad row discards the whole table.
  for (const char* bad : {"{", R"({"m_list":[{"m_key":"a"}]})", R"({"m_list":[{"m_key":"a","m_path":"ui/a","m_hash":"h","m_crc":-1}]})"}) {
    std::ofstream(db.VersionFile()) << bad;
    Init();
    EXPECT_TRUE(db.GetCachedList().empty()) << bad;
  }
}

// A copy damaged on disk (each way a kept file is found damaged) is no longer cached: the
// first look of a session checks the file against the manifest's CRC and removes it with one
// warning naming it, and the bundle is downloaded again. A damaged table starts the cache
// empty with one warning naming the table.
TEST_F(StorageDatabaseTest, ADamagedCopyOrTableIsNamedRemovedAndDownloadedAgain) {
  for (const auto damage : Parvelin::Testing::kDamages) {
    SCOPED_TRACE(Parvelin::Testing::DamageName(damage));
    const auto a = Bundle("a", "h");
    ASSERT_EQ(db.Save(Put(a), a), ParvelinResult::Success());
    db.Sync();
    const auto file = db.GetSaveLocation(a)->FullPath();
    ASSERT_TRUE(Parvelin::Testing::DamageFile(file, damage));
    // A new session starts with no file marked as checked, so the next look reads the damaged copy
    // and compares its CRC again.
    Init();
    logs.clear();
    EXPECT_FALSE(db.HasStorage(a));
    // The second look finds the copy already removed and must not warn again; the count below
    // stays at 1.
    EXPECT_FALSE(db.HasStorage(a));
    EXPECT_FALSE(fs::exists(file));
    ASSERT_EQ(CountLogs(Engine::LogType::Warning), 1u);
    EXPECT_NE(logs.back().message.find(file), std::string::npos);
    // The fresh download is trusted again.
    ASSERT_EQ(db.Save(Put(a), a), ParvelinResult::Success());
    EXPECT_TRUE(db.HasStorage(a));
    // Nothing may be left waiting here. Otherwise Init, on replacing the database, would write a
    // good table over the damaged one.
    db.Sync();

    ASSERT_TRUE(Parvelin::Testing::DamageFile(db.VersionFile(), damage));
    logs.clear();
    Init();
    EXPECT_TRUE(db.GetCachedList().empty());
    ASSERT_EQ(CountLogs(Engine::LogType::Warning), 1u);
    EXPECT_NE(logs.back().message.find(db.VersionFile().string()), std::string::npos);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
    // With the table empty no record claims the file, so the flush deletes it. The next kind of
    // damage then starts from an empty cache.
    RunFlush();
    db.Sync();
    EXPECT_FALSE(fs::exists(file));  // unclaimed now: it goes, and comes again when needed
  }
}

TEST_F(StorageDatabaseTest, FlushDeletesUnclaimedBundlesAndEmptyFolders) {
  const auto a = Bundle("a", "h");
  db.Save(Put(a), a);
  // Two levels deep on purpose: once x.bundle is deleted "deep" is empty, and only after that goes
  // is "old" empty too.
  fs::create_directories(Cache() / "old" / "deep");
  std::ofstream(Cache() / "old" / "deep" / "x.bundle") << "orphan";
  // Only files with the bundle extension are candidates for deletion, which also spares the table
  // file in the same folder.
  std::ofstream(Cache() / "notes.txt") << "other extension";
  RunFlush();
  db.Sync();
  EXPECT_TRUE(db.HasStorage(a));
  EXPECT_FALSE(fs::exists(Cache() / "old"));
  EXPECT_TRUE(fs::exists(Cache() / "notes.txt"));
  EXPECT_TRUE(fs::exists(db.VersionFile()));

  db.CleanUp();
  db.Sync();
  EXPECT_TRUE(db.GetCachedList().empty());
  // Clearing leaves a table file with no rows rather than no table file.
  EXPECT_EQ(StorageFileTable::Read(db.VersionFile()).m_list.size(), 0u);
  // The location is worked out from name and hash alone, so it can be asked for without a record.
  EXPECT_FALSE(fs::exists(db.GetSaveLocation(a)->FullPath()));
  EXPECT_TRUE(fs::exists(root / "persistent"));
}

TEST_F(StorageDatabaseTest, NamesThatLeaveTheCacheAreRefused) {
  fs::create_directories(root / "persistent");
  std::ofstream(root / "persistent" / "keep.bundle") << "keep";
  // The last name starts inside the cache but climbs out: bundles/ui/../../keep is
  // persistent/keep. Checking only the beginning of a name would miss it.
  for (const char* name : {"../keep", "/etc/passwd", "a\\b", "C:x", "..", "ui/../../keep"}) {
    CachableBundle bad{"bad", name, "h", 0, 4};
    EXPECT_EQ(db.GetSaveLocation(bad), nullptr) << name;
    // The file exists and has the 4 bytes the bundle announces, so neither a missing file nor a
    // wrong length accounts for the refusal.
    EXPECT_EQ(db.Save(FileInfo::Of((root / "persistent" / "keep.bundle").string()), bad).Code(),
              ParvelinResult::Code::ClientErrorStart)
        << name;
  }
  EXPECT_TRUE(fs::exists(root / "persistent" / "keep.bundle"));
  // An empty subfolder would make the persistent folder itself the cache, and ".." its parent, and
  // clearing would then reach files that are not bundles.
  EXPECT_THROW(SubStorage(std::make_shared<PersistentDataPath>(), ""), System::ArgumentException);
  EXPECT_THROW(SubStorage(std::make_shared<PersistentDataPath>(), ".."), System::ArgumentException);
  EXPECT_THROW(PlatformName().Get("Android"), System::InvalidOperationException);
}

TEST_F(StorageDatabaseTest, AFailureBeforeTheRenameKeepsThePreviousTable) {
  const auto a = Bundle("a", "h"), b = Bundle("b", "h");
  db.Save(Put(a), a);
  db.Sync();
  // Throws after the temporary file is complete but before it replaces the table, the last moment
  // at which a write can be lost.
  StorageFileTable::SetWriteHook([](const fs::path&) { throw System::IOException("crash"); });
  // Save still succeeds, because it answers for the bundle file and the record in memory. The
  // failed table write happens on the worker and surfaces in Sync.
  EXPECT_EQ(db.Save(Put(b), b), ParvelinResult::Success());
  EXPECT_THROW(db.Sync(), System::IOException);
  StorageFileTable::SetWriteHook(nullptr);
  const auto table = StorageFileTable::Read(db.VersionFile());
  ASSERT_EQ(table.m_list.size(), 1u);
  EXPECT_EQ(table.m_list[0].m_key, "a");
  Init();
  EXPECT_TRUE(db.HasStorage(a));
}

TEST_F(StorageDatabaseTest, AClearingWaitsForTheWriteUnderWay) {
  const auto a = Bundle("a", "h");
  // Atomic because the hook sets it on the writer's thread while the test polls it.
  std::atomic<bool> entered{false};
  StorageFileTable::SetWriteHook([&](const fs::path&) {
    // Only the first write is held up; the one that follows the clearing passes at once.
    if (entered.exchange(true)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  });
  db.Save(Put(a), a);
  while (!entered) std::this_thread::yield();
  // The write of "a" is between its temporary file and the rename.
  db.CleanUp();
  // Had the clearing removed the temporary file under the running write, the rename would have
  // failed and Sync would throw here.
  EXPECT_NO_THROW(db.Sync());
  StorageFileTable::SetWriteHook(nullptr);
  // The held write carries the row of a, so it must not land after the empty table.
  EXPECT_TRUE(StorageFileTable::Read(db.VersionFile()).m_list.empty());
  EXPECT_FALSE(fs::exists(db.GetSaveLocation(a)->FullPath()));
  EXPECT_FALSE(fs::exists(db.VersionFile().string() + ".tmp"));
}

TEST_F(StorageDatabaseTest, SavesWithinTheWriteIntervalShareOneWrite) {
  // A plain int is enough: it is read only after Sync or the end of the database has waited for
  // the writer.
  int writes = 0;
  StorageFileTable::SetWriteHook([&](const fs::path&) { ++writes; });
  // An hour cannot run out during the test, so each write counted below was forced and not due by
  // time.
  db.SetWriteInterval(std::chrono::hours(1));
  const auto a = Bundle("a", "h"), b = Bundle("b", "h"), c = Bundle("c", "h");
  db.Save(Put(a), a);
  db.Sync();
  ASSERT_EQ(writes, 1);
  // Within the interval the table keeps the last write; nothing is cut or lost from it.
  db.Save(Put(b), b);
  db.Save(Put(c), c);
  db.Delete(a);
  // Memory now holds b and c, but the file still shows the single row of a from the first write.
  EXPECT_EQ(StorageFileTable::Read(db.VersionFile()).m_list.size(), 1u);
  db.Sync();
  EXPECT_EQ(writes, 2);
  const auto table = StorageFileTable::Read(db.VersionFile());
  ASSERT_EQ(table.m_list.size(), 2u);
  // Rows keep the order in which they were saved, also after a was deleted from the front.
  EXPECT_EQ(table.m_list[0].m_key, "b");
  EXPECT_EQ(table.m_list[1].m_key, "c");
  // Ending the database writes what is waiting.
  db.Save(Put(a), a);
  // Assigning over the database ends the old one, which writes its rows b, c and a. The new one
  // has no table path yet, so the path is spelled out below.
  db = StorageDatabase();
  EXPECT_EQ(StorageFileTable::Read(root / "persistent" / "bundles" / "storage.json").m_list.size(), 3u);
  EXPECT_EQ(writes, 3);
  StorageFileTable::SetWriteHook(nullptr);
}

TEST_F(StorageDatabaseTest, DisposingOrReopeningWritesTheWaitingChangesFirst) {
  db.SetWriteInterval(std::chrono::hours(1));
  const auto a = Bundle("a", "h"), b = Bundle("b", "h");
  db.Save(Put(a), a);
  db.Sync();
  db.Save(Put(b), b);  // waits out the interval
  // The row of b has nearly an hour left to wait, so only Dispose can have brought it into the
  // file.
  db.Dispose();
  EXPECT_EQ(StorageFileTable::Read(db.VersionFile()).m_list.size(), 2u);

  db = StorageDatabase();
  // Set up by hand instead of through Init, because the long interval has to be in place on this
  // very database before c is saved.
  db.SetWriteInterval(std::chrono::hours(1));
  auto routine = db.Initialize("Android", *config, ".bundle");
  while (routine.MoveNext()) Frames();
  const auto c = Bundle("c", "h");
  db.Save(Put(c), c);
  // The same database set up again (a new login) reads what it saved, and a flush keeps the files.
  routine = db.Initialize("Android", *config, ".bundle");
  while (routine.MoveNext()) Frames();
  // Had the second Initialize read the table before the row of c was written, c would be unclaimed
  // and this flush would delete its file.
  RunFlush();
  EXPECT_TRUE(db.HasStorage(a));
  EXPECT_TRUE(db.HasStorage(b));
  EXPECT_TRUE(db.HasStorage(c));
  EXPECT_TRUE(fs::exists(db.GetSaveLocation(c)->FullPath()));
}

// The writer's child may grow no file past the cut, so the write of the large table stops at
// that byte for certain (failing short, or killing the child there); the table on disk is then
// the small one whole, never a cut large one. Without a cut the large one lands.
TEST_F(StorageDatabaseTest, KillingAWriterMidFlushLosesNoTable) {
  const auto file = root / "table.json";
  StorageFileTable small, large;
  small.m_list.push_back({"only", "ui/only", "h", 1});
  for (int i = 0; i < 20000; ++i) large.m_list.push_back({"k" + std::to_string(i), "ui/k", "h", 2});
  // Write without a builder produces this same JSON, so its length gives the exact size of the
  // file and the cuts can be placed by it.
  const auto largeSize = StorageFileTable::ToJson(large).size();
  for (const auto mode : {Parvelin::Testing::CutMode::FailShort, Parvelin::Testing::CutMode::Die}) {
    // The cuts fall after the first byte, after 4096 bytes, in the middle and one byte before the
    // end, where the file is all but complete.
    for (const std::uint64_t cut : {std::uint64_t{1}, std::uint64_t{4096}, std::uint64_t{largeSize / 2},
                                    std::uint64_t{largeSize - 1}}) {
      // Restores the one-row table for each round, so that a result cannot come from the round
      // before.
      small.Write(file);
      const auto outcome = Parvelin::Testing::RunWithFileSizeLimit([&] { large.Write(file); }, cut, mode);
      if (mode == Parvelin::Testing::CutMode::Die) {
        EXPECT_TRUE(outcome.Killed && outcome.Signal == SIGXFSZ) << cut;
      } else {
        EXPECT_TRUE(outcome.Exited && outcome.Threw) << cut;  // the short write is reported
      }
      // One row means the old table is still in place; a cut large table would fail to parse, and
      // a whole one would give 20000.
      EXPECT_EQ(StorageFileTable::Read(file).m_list.size(), 1u) << "cut at " << cut;
    }
  }
  // The limit lies one byte above the file's size and is never reached, so even in the mode that
  // kills, the child ends normally.
  const auto whole = Parvelin::Testing::RunWithFileSizeLimit([&] { large.Write(file); }, largeSize + 1, Parvelin::Testing::CutMode::Die);
  EXPECT_TRUE(whole.Exited && !whole.Threw);
  EXPECT_EQ(StorageFileTable::Read(file).m_list.size(), 20000u);
}

TEST_F(StorageDatabaseTest, TheBinaryTableKeepsItsRecordsAndItsRename) {
  const BinaryBundleSaveDataBuilder binary;
  Init(&binary);
  const auto a = Bundle("a", "h1"), b = Bundle("b", "h2");
  ASSERT_EQ(db.Save(Put(a), a), ParvelinResult::Success());
  db.Sync();
  const auto builder = binary.Build();
  // The file does not tell the reader which form to expect; the caller must pass the builder that
  // matches it.
  auto table = StorageFileTable::Read(db.VersionFile(), &builder);
  ASSERT_EQ(table.m_list.size(), 1u);
  EXPECT_EQ(table.m_list[0].ToString(), "a[h1](" + std::to_string(kDataCrc) + ")");
  // Not JSON: the JSON reader refuses it, and a JSON database starts empty over it.
  EXPECT_THROW(StorageFileTable::Read(db.VersionFile()), System::InvalidDataException);
  // A crash before the rename keeps the previous binary table.
  StorageFileTable::SetWriteHook([](const fs::path&) { throw System::IOException("crash"); });
  db.Save(Put(b), b);
  EXPECT_THROW(db.Sync(), System::IOException);
  StorageFileTable::SetWriteHook(nullptr);
  EXPECT_EQ(StorageFileTable::Read(db.VersionFile(), &builder).m_list.size(), 1u);
  Init(&binary);
  EXPECT_TRUE(db.HasStorage(a));
  // The file of b is in the folder, but its row never reached the table, and a file without a
  // record does not count as cached.
  EXPECT_FALSE(db.HasStorage(b));
  Init();
  EXPECT_FALSE(db.HasStorage(a));
}

TEST(StorageFileTableTest, BothFormsRoundTripAndRefuseTheOther) {
  StorageFileTable table;
  // The largest 32-bit CRC, which either form would spoil by storing it as a signed number.
  table.m_list.push_back({"k", "ui/k", "0123456789abcdef0123456789abcdef", 0xffffffffu});
  // Empty path and hash must come back as empty strings, not as missing members.
  table.m_list.push_back({"l", "", "", 0});
  for (const auto& [write, read] : {std::pair{&StorageFileTable::ToJson, &StorageFileTable::FromJson},
                                    std::pair{&StorageFileTable::ToBinary, &StorageFileTable::FromBinary}}) {
    const auto back = read(write(table));
    ASSERT_EQ(back.m_list.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(back.m_list[i].m_key, table.m_list[i].m_key);
      EXPECT_EQ(back.m_list[i].m_path, table.m_list[i].m_path);
      EXPECT_EQ(back.m_list[i].m_hash, table.m_list[i].m_hash);
      EXPECT_EQ(back.m_list[i].m_crc, table.m_list[i].m_crc);
    }
  }
  // The two parsers may refuse with different exception types, so only the common base is
  // expected.
  EXPECT_THROW(StorageFileTable::FromBinary(StorageFileTable::ToJson(table)), System::Exception);
  EXPECT_THROW(StorageFileTable::FromJson(StorageFileTable::ToBinary(table)), System::Exception);
}

TEST_F(StorageDatabaseTest, TheProviderListsWhatIsMissingAndClearsOneBundleAFrame) {
  LoadDatabase loads;
  StorageProvider provider(loads, db);
  const auto a = Bundle("a", "h"), b = Bundle("b", "h"), c = Bundle("c", "h");
  // The manifest side lists all three bundles, while only a and c are saved below; the difference
  // is what the provider must report.
  for (const auto& bundle : {a, b, c}) loads.AddBundle(bundle, nullptr, {});
  ASSERT_EQ(provider.Save(*loads.GetBundleData("a"), Put(a)), ParvelinResult::Success());
  ASSERT_EQ(provider.Save(*loads.GetBundleData("c"), Put(c)), ParvelinResult::Success());
  const auto missing = provider.GetNeedUpdateList();
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0]->Identifier(), "b");
  const std::string crc = std::to_string(kDataCrc);
  // One block for each stored bundle, with name, path, hash and CRC, closed by a line of 49 equals
  // signs; b has no file and is left out.
  EXPECT_EQ(provider.ToString(), "\nui/a\n[Local]\n" + db.GetSaveLocation(a)->FullPath() + "\nh\n" + crc + "\n\n" +
                                     std::string(49, '=') + "\n\nui/c\n[Local]\n" + db.GetSaveLocation(c)->FullPath() + "\nh\n" +
                                     crc + "\n\n" + std::string(49, '=') + "\n");
  auto clear = provider.AllClear();
  // Each step removes one stored bundle: first a, then c. The missing b takes no step, so the
  // third call already reports the end.
  ASSERT_TRUE(clear.MoveNext());
  EXPECT_FALSE(db.HasStorage(a));
  EXPECT_TRUE(db.HasStorage(c));
  ASSERT_TRUE(clear.MoveNext());
  EXPECT_FALSE(db.HasStorage(c));
  EXPECT_FALSE(clear.MoveNext());
  // Clearing empties the cache but not the manifest side, so all three bundles are wanted again.
  EXPECT_EQ(provider.GetNeedUpdateList().size(), 3u);
  db.Sync();
  EXPECT_TRUE(StorageFileTable::Read(db.VersionFile()).m_list.empty());
}

}  // namespace
