// Loading a table from the plain row stream of its file: the registry's entry, and the facade's
// road that decrypts, inflates and reads rows on worker threads and fills the table on the main
// thread.
#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "crypto/Gzip.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "tarsk/masterdata/GameMstKey.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"

namespace Tarsk::Testing {

struct PlainSampleMst final : IGameMst {
  LUMEVA_MST_ROW(PlainSampleMst, "Tarsk.PlainSampleMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::vector<std::string>, Tags, _tags),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};
LUMEVA_MST_ROW_DEFINE(PlainSampleMst);

// Records the thread of each post-process, which runs once the rows are in.
class PlainSampleMstTable final : public GameMstTableBase<PlainSampleMstTable, PlainSampleMst, std::uint32_t> {
  LUMEVA_MST_TABLE(PlainSampleMstTable, "Mst/plain_sample");
  static std::uint32_t KeyOf(const PlainSampleMst& row) { return row.Id(); }
  // Runs once per successful load, so the length of the list counts loads and its entries tell
  // which thread filled the table.
  static void LoadPostProcess() { PostProcessThreads().push_back(std::this_thread::get_id()); }
  static std::vector<std::thread::id>& PostProcessThreads() {
    // The list lives as long as the process, beyond a single test, so SetUp has to clear it.
    static std::vector<std::thread::id> threads;
    return threads;
  }
};

}  // namespace Tarsk::Testing

// Puts the table into the registry, where InfoOf looks it up; without this line InfoOf would throw
// "is not registered".
LUMEVA_MST_TABLE_DEFINE(Tarsk::Testing::PlainSampleMstTable);

namespace Tarsk::Testing {
namespace {

using Table = PlainSampleMstTable;

// Three lines but two keys: id 1 comes twice, so the loaded table counts 2 rows and Get(1) gives
// "one", not "again". The cell [a/b] becomes two tags and [] becomes none.
constexpr std::string_view kCsv =
    "id,name,tags,master_release_label_id\n"
    "1,one,[a/b],1\n"
    "2,two,[],1\n"
    "1,again,[c],2\n";

class PlainLoadTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Table::PostProcessThreads().clear();
  }
  const MstTableInfo& Info() { return MstTesting::InfoOf<Table>(); }
  // CsvToContent compresses but does not encrypt (FileOf adds that), so inflating its result is
  // enough to get the plain stream.
  static std::vector<std::uint8_t> Plain(std::string_view csv) {
    return Cryptograph::Gzip::Decompress(MstTesting::InfoOf<Table>().CsvToContent(csv));
  }
};

TEST_F(PlainLoadTest, RegistryEntryReadsWhatTheFileRoadReads) {
  MstTesting::WriteTable<Table>(kCsv);
  ASSERT_TRUE(MstTesting::LoadTable(Info()));
  const auto fromFile = Table::ToStrings();
  const auto tableFromFile = Table::Table().Count();

  // A different single row goes in first, so that the comparison below cannot pass on rows left
  // over from the file. The count of 1 also shows that a load replaces the rows instead of adding
  // to them.
  Info().LoadFromPlain(Plain("id,name,tags,master_release_label_id\n9,nine,[],1\n"));
  EXPECT_EQ(Table::Count(), 1);
  Info().LoadFromPlain(Plain(kCsv));
  EXPECT_EQ(Table::ToStrings(), fromFile);
  EXPECT_EQ(Table::Table().Count(), tableFromFile);
  EXPECT_EQ(Table::Get(1)->Name(), "one");  // the first row of a key wins
  EXPECT_EQ(Table::Get(1)->Tags(), (std::vector<std::string>{"a", "b"}));
  // One post-process per load: one from the file and two from the plain streams.
  EXPECT_EQ(Table::PostProcessThreads().size(), 3u);
}

TEST_F(PlainLoadTest, RegistryEntryRefusesWhatIsNotTheTablesRowStreamAndLeavesTheTableEmpty) {
  const auto good = Plain(kCsv);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> stream;
  };
  // The cases fail at different depths: no data, a stream cut in half, bytes that LoadFromPlain
  // does not inflate itself, a well-formed stream of a different row class, and plain text.
  const Case cases[] = {
      {"empty", {}},
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
      {"still gzip", MstTesting::InfoOf<Table>().CsvToContent(kCsv)},
      {"another table's rows", Cryptograph::Gzip::Decompress(MstTesting::InfoOf<ReleaseLabelMstTable>().CsvToContent("id\n1\n"))},
      {"not a row stream", {'n', 'o', 't', ' ', 'r', 'o', 'w', 's'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refilling the table in each round makes the final count meaningful: it goes from 2 to 0
    // because of the refused stream, not because an earlier case had already emptied it.
    Info().LoadFromPlain(good);
    ASSERT_EQ(Table::Count(), 2);
    EXPECT_ANY_THROW(Info().LoadFromPlain(c.stream));
    EXPECT_EQ(Table::Count(), 0);
  }
}

TEST_F(PlainLoadTest, LoadReadsOffTheMainThreadAndFillsTheTableOnItOneFrameAfterTheFile) {
  MstTesting::WriteTable<Table>(kCsv);
  bool done = false;
  Info().Load([&done] { done = true; });
  Frames(1);  // the file arrives and goes to a worker
  EXPECT_FALSE(done);
  EXPECT_EQ(Table::Count(), 0);
  Frames(1);  // its rows, read by the worker, become the table on the main thread
  EXPECT_TRUE(done);
  EXPECT_EQ(Table::Count(), 2);
  ASSERT_EQ(Table::PostProcessThreads().size(), 1u);
  // The test body runs on the main thread, so its own id is the one to compare with.
  EXPECT_EQ(Table::PostProcessThreads()[0], std::this_thread::get_id());
  EXPECT_TRUE(logs.empty());
}

TEST_F(PlainLoadTest, EveryLoadOfManyCompletesOnceInRequestOrder) {
  MstTesting::WriteTable<Table>(kCsv);
  std::vector<int> completed;
  // All 40 requests are made before the first frame runs. Each callback copies its own i, so the
  // list shows both the order and any callback that is lost or repeated.
  for (int i = 0; i < 40; ++i) Info().Load([&completed, i] { completed.push_back(i); });
  Frames(4);
  ASSERT_EQ(completed.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(completed[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(Table::Count(), 2);
}

TEST_F(PlainLoadTest, AFileThatDoesNotDecryptEmptiesTheTableWithOneExceptionEntry) {
  MstTesting::WriteTable<Table>(kCsv);
  ASSERT_TRUE(MstTesting::LoadTable(Info()));
  auto file = MstTesting::FileOf<Table>(kCsv);
  file.back() ^= 0x5A;  // padding
  MstTesting::WriteFile(Table::AssetPath, file);
  // Drops earlier entries, so the size checked below counts only what the failing load logs.
  logs.clear();
  // False means that the completion callback did not run within LoadTable's five frames; a failed
  // load reports through the log instead. The two rows loaded before are gone as well.
  EXPECT_FALSE(MstTesting::LoadTable(Info()));
  EXPECT_EQ(Table::Count(), 0);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].type, Engine::LogType::Exception);
}

TEST_F(PlainLoadTest, ALoadStillDecodingWhenTheFacadeEndsCallsNothingLaterOn) {
  MstTesting::WriteTable<Table>(kCsv);
  bool done = false;
  Info().Load([&done] { done = true; });
  Frames(1);  // decoding now
  // Destroys the facade's root object at once, while the worker may still hold the file, so that
  // Exists is already false on the next check.
  for (Engine::SceneObject* object : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (object->name() == "Loader") Engine::Object::DestroyImmediate(object);
  ASSERT_FALSE(Loader::Exists());
  Loader::Construct();  // a new facade polls the workers from now on
  // An ordinary load completes in two frames, so three give the new facade enough time to pick up
  // a leftover result if there were one.
  Frames(3);
  EXPECT_FALSE(done);
  EXPECT_EQ(Table::Count(), 0);
  EXPECT_TRUE(logs.empty());
}

}  // namespace
}  // namespace Tarsk::Testing
