/*
 * Takes small sample tables through the whole master-data road: CSV text becomes a table file
 * under the content root, the loader delivers it, and static lookups answer from it. Three sample
 * tables share one row type and differ in their key, so the same text can be checked with an id
 * key, a tuple key and no key. Later cases call the CSV reader, the binary format, the debug texts
 * and the registry directly. The release-label cases load their own table in SetUp, then move the
 * game clock around its period ends. Table contents are reached through static calls, so a case
 * loads what it needs before it asserts.
 */
#include "tarsk/masterdata/GameMstTable.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "crypto/Gzip.h"
#include "fenlow/text/ObjectText.h"
#include "fenlow/time/GameTime.h"
#include "system/Exceptions.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk::Testing {
// A CSV cell may give the member name or its number: RED and 2 both parse. An unknown name ends as
// NONE.
FENLOW_ENUM(SAMPLE_KIND, int, NONE = 0, RED = 1, BLUE = 2);

// A row with every kind of member, counting AfterParsed calls.
struct SampleMst final : IGameMst {
  // The order of this list matters: constructor arguments, column positions and the debug texts
  // all follow it.
  LUMEVA_MST_ROW(SampleMst, "Tarsk.SampleMst",
                 (std::uint32_t, Id, _id),
                 (std::int32_t, Num, _num),
                 (std::string, Name, _name),
                 (SAMPLE_KIND, Kind, _kind),
                 (std::vector<std::string>, Tags, _tags),
                 (std::vector<std::int32_t>, Values, _values),
                 (double, Rate, _rate),
                 (bool, Flag, _flag),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
  // The count lets a test tell the two roads apart: rows loaded from a file show 1, rows read
  // straight from CSV show 0.
  void AfterParsed() override { ++m_Parsed; }
  int Parsed() const { return m_Parsed; }

 private:
  int m_Parsed = 0;
};
LUMEVA_MST_ROW_DEFINE(SampleMst);

class SampleMstTable final : public GameMstTableBase<SampleMstTable, SampleMst, std::uint32_t> {
  LUMEVA_MST_TABLE(SampleMstTable, "Mst/sample");
  static std::uint32_t KeyOf(const SampleMst& row) { return row.Id(); }
};

// With a tuple key, lookups take the parts as separate arguments, as in Get("a",
// SAMPLE_KIND::BLUE).
class SamplePairMstTable final
    : public GameMstTableBase<SamplePairMstTable, SampleMst, std::tuple<std::string, SAMPLE_KIND>> {
  LUMEVA_MST_TABLE(SamplePairMstTable, "Mst/sample_pair");
  static auto KeyOf(const SampleMst& row) { return std::make_tuple(row.Name(), row.Kind()); }
};

// Without a key type there is no KeyOf, and rows are reached by position through Items().
class SampleListMstTable final : public GameMstTableBase<SampleListMstTable, SampleMst> {
  LUMEVA_MST_TABLE(SampleListMstTable, "Mst/sample_list");
};

}  // namespace Tarsk::Testing

// These definitions stand at global scope with full names, so the namespace is closed before them
// and reopened after.
LUMEVA_MST_TABLE_DEFINE(Tarsk::Testing::SampleMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::Testing::SamplePairMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::Testing::SampleListMstTable);

namespace Tarsk::Testing {
namespace {

using MstTesting::LoadTable;
using MstTesting::WriteAndLoad;
using MstTesting::WriteTable;

// The second row has a comma inside quotes and its kind as a number. The third repeats id 1 and
// leaves most cells empty.
constexpr std::string_view kSampleCsv =
    "id,num,name,kind,tags,values,rate,flag,master_release_label_id\n"
    "1,-5,first,RED,[a/b],[1/2/3],1.5,True,10\n"
    "2,7,\"quoted, name\",2,[],[],0,False,11\n"
    "1,9,duplicate,BLUE,,,,,12\n";

class GameMstTableTest : public ::Testing::EngineTest {};

TEST_F(GameMstTableTest, SourceTableToFileToLookups) {
  ASSERT_TRUE(WriteAndLoad<SampleMstTable>(kSampleCsv));

  // Count() gives the number of distinct keys: ids 1, 2, 1 make 2.
  EXPECT_EQ(SampleMstTable::Count(), 2);
  ASSERT_EQ(SampleMstTable::Table().Count(), 3);  // the duplicate stays in the row array
  // The first row of a repeated key wins, so this finds "first" and not "duplicate".
  auto first = SampleMstTable::Get(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "first");
  EXPECT_EQ(first->Num(), -5);
  EXPECT_EQ(first->Kind(), SAMPLE_KIND::RED);
  EXPECT_EQ(first->Tags(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(first->Values(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_DOUBLE_EQ(first->Rate(), 1.5);
  EXPECT_TRUE(first->Flag());
  EXPECT_EQ(first->MasterReleaseLabelId(), 10u);
  auto second = SampleMstTable::Get(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Name(), "quoted, name");
  EXPECT_EQ(second->Kind(), SAMPLE_KIND::BLUE);
  EXPECT_TRUE(second->Tags().empty());
  // The index is the position in the row array, so id 2 in the second row gives 1. An absent key
  // gives -1.
  EXPECT_EQ(SampleMstTable::GetIndex(2), 1);
  EXPECT_EQ(SampleMstTable::GetIndex(3), -1);
  EXPECT_TRUE(SampleMstTable::Has(1));
  EXPECT_TRUE(SampleMstTable::NotHas(3));
  EXPECT_EQ(SampleMstTable::Get(3), nullptr);
  // The loop runs over the array, so the duplicate that no key reaches must have been through
  // AfterParsed once as well.
  for (const auto& row : SampleMstTable::Table()) EXPECT_EQ(row->Parsed(), 1);
  EXPECT_EQ(SampleMstTable::Items()[0], first);
}

// Before a load the lookups answer as on an empty table instead of throwing. This needs a start
// without rows from an earlier case.
TEST_F(GameMstTableTest, EmptyBeforeFirstLoad) {
  EXPECT_EQ(SampleMstTable::Count(), 0);
  EXPECT_TRUE(SampleMstTable::Items().empty());
  EXPECT_EQ(SampleMstTable::Get(1), nullptr);
  EXPECT_EQ(SampleMstTable::GetIndex(1), -1);
  EXPECT_FALSE(SampleMstTable::Has(1));
  EXPECT_TRUE(SampleMstTable::NotHas(1));
  EXPECT_EQ(SampleListMstTable::Count(), 0);
  EXPECT_EQ(SampleMstTable::ToString(), "");
}

TEST_F(GameMstTableTest, ReloadReplacesRowsAndHeldRowsStayValid) {
  ASSERT_TRUE(WriteAndLoad<SampleMstTable>(kSampleCsv));
  // The held pointer must keep its row alive when the reload below replaces the table's rows.
  auto held = SampleMstTable::Get(1);
  ASSERT_TRUE(WriteAndLoad<SampleMstTable>("id,name\n5,five\n"));
  EXPECT_EQ(SampleMstTable::Count(), 1);
  // A reload replaces the keys and does not merge them: id 1 is gone because the new text has only
  // id 5.
  EXPECT_EQ(SampleMstTable::Get(1), nullptr);
  EXPECT_EQ(SampleMstTable::Get(5)->Name(), "five");
  EXPECT_EQ(held->Name(), "first");
}

TEST_F(GameMstTableTest, MissingFileWritesOneErrorAndNeverCompletes) {
  ASSERT_TRUE(WriteAndLoad<SampleMstTable>(kSampleCsv));
  std::filesystem::remove(Loader::ContentRoot() / "Mst/sample.bytes");
  EXPECT_FALSE(LoadTable<SampleMstTable>());
  ASSERT_EQ(CountLogs(Engine::LogType::Error), 1u);
  // This is the text Loader writes for a request without a failure action. It returns before the
  // loaded action runs, so the table is never touched.
  EXPECT_EQ(logs.back().message, "LoadAsset Error:Mst/sample.bytes");
  EXPECT_EQ(SampleMstTable::Count(), 2);  // keeps what it held
}

// A file that exists but cannot be read ends differently from a missing one: the table is emptied
// instead of keeping its rows.
TEST_F(GameMstTableTest, UnreadableFilesEndInOneExceptionEntryAndAnEmptyTable) {
  const auto good = MstTesting::FileOf<SampleMstTable>(kSampleCsv);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
  };
  std::vector<Case> cases;
  // Twenty bytes end before offset 32, where the next case finds the IV length.
  cases.push_back({"truncated header", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)});
  auto ivLength = good;
  ivLength[32] = 8;
  cases.push_back({"IV length 8", ivLength});
  // Each damaged file starts from a fresh copy of the good one, so a single byte is the sole cause
  // of the failure.
  auto damaged = good;
  damaged.back() ^= 0x5A;
  cases.push_back({"damaged padding", damaged});
  // Encrypted properly, so decryption passes and the failure comes from the unzip step.
  cases.push_back({"not gzip", GameMstKey::Encrypt(std::vector<std::uint8_t>{1, 2, 3, 4})});
  const std::vector<std::uint8_t> noStream{'n', 'o', 't', ' ', 'a', ' ', 's', 't', 'r', 'e', 'a', 'm'};
  // One stage further: this decrypts and unzips, and fails only when the rows are read.
  cases.push_back({"not a row stream", GameMstKey::Encrypt(Cryptograph::Gzip::Compress(noStream))});
  // A well-formed file of another table, which must be refused for its row class.
  cases.push_back({"other row class", MstTesting::FileOf<ReleaseLabelMstTable>("id\n1\n")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows are loaded first, so that the zero count below proves the table was emptied and not
    // just never filled.
    ASSERT_TRUE(WriteAndLoad<SampleMstTable>(kSampleCsv));
    // Drops what the good load may have logged, so the counts below cover the bad file alone.
    logs.clear();
    MstTesting::WriteFile(SampleMstTable::AssetPath, c.file);
    EXPECT_FALSE(LoadTable<SampleMstTable>());
    EXPECT_EQ(CountLogs(Engine::LogType::Exception), 1u);
    EXPECT_EQ(logs.size(), 1u);
    EXPECT_EQ(SampleMstTable::Count(), 0);
  }
}

TEST_F(GameMstTableTest, ChangedHashStillLoads) {
  auto file = MstTesting::FileOf<SampleMstTable>(kSampleCsv);
  // The hash fills the first 16 bytes. With them zeroed the same two keys still load, so their
  // value does not decide whether a file is accepted.
  for (int i = 0; i < 16; ++i) file[i] = 0;
  MstTesting::WriteFile(SampleMstTable::AssetPath, file);
  ASSERT_TRUE(LoadTable<SampleMstTable>());
  EXPECT_EQ(SampleMstTable::Count(), 2);
}

// Covers a keyed and a list-only table, each filled beforehand so that a zero count means it was
// cleared.
TEST_F(GameMstTableTest, NullAssetEmptiesTheTable) {
  ASSERT_TRUE(WriteAndLoad<SampleMstTable>(kSampleCsv));
  SampleMstTable::LoadFromAsset(nullptr);
  EXPECT_EQ(SampleMstTable::Count(), 0);
  ASSERT_TRUE(WriteAndLoad<SampleListMstTable>(kSampleCsv));
  SampleListMstTable::LoadFromAsset(nullptr);
  EXPECT_EQ(SampleListMstTable::Count(), 0);
}

TEST_F(GameMstTableTest, TupleKeyAndListOnlyTables) {
  ASSERT_TRUE(WriteAndLoad<SamplePairMstTable>(
      "id,name,kind\n1,a,RED\n2,a,BLUE\n3,b,RED\n4,a,RED\n"));
  // Rows 1 and 4 share the key (a, RED), so four rows give three keys and the lookup below returns
  // id 1.
  EXPECT_EQ(SamplePairMstTable::Count(), 3);
  EXPECT_EQ(SamplePairMstTable::Get("a", SAMPLE_KIND::BLUE)->Id(), 2u);
  EXPECT_EQ(SamplePairMstTable::Get("a", SAMPLE_KIND::RED)->Id(), 1u);
  EXPECT_EQ(SamplePairMstTable::GetIndex("b", SAMPLE_KIND::RED), 2);
  EXPECT_FALSE(SamplePairMstTable::Has("b", SAMPLE_KIND::BLUE));
  // String parts of a key are compared with case: "A" does not find "a".
  EXPECT_FALSE(SamplePairMstTable::Has("A", SAMPLE_KIND::RED));

  ASSERT_TRUE(WriteAndLoad<SampleListMstTable>("id,name\n1,a\n1,a\n2,b\n"));
  // With no key nothing counts as a duplicate, so both equal rows stay and Count() is the number
  // of rows.
  ASSERT_EQ(SampleListMstTable::Count(), 3);
  EXPECT_EQ(SampleListMstTable::Items()[1]->Name(), "a");
  EXPECT_EQ(SampleListMstTable::Items()[2]->Id(), 2u);
}

TEST_F(GameMstTableTest, SourceTableCellConventions) {
  // No "num" header: read from column 0; a short line leaves later members at their defaults.
  auto rows = SampleMstTable::ParseCsvToObjects("id,name,kind,values\r\n3,x,PURPLE,[4//-7/]\r\n4\r\n");
  ASSERT_EQ(rows.size(), 2u);
  // The 3 comes from the id cell, which is column 0.
  EXPECT_EQ(rows[0].Num(), 3);
  // PURPLE is no member, and an unknown enum name falls back to NONE without an error.
  EXPECT_EQ(rows[0].Kind(), SAMPLE_KIND::NONE);
  // Empty pieces are skipped and not read as 0: [4//-7/] gives 4 and -7.
  EXPECT_EQ(rows[0].Values(), (std::vector<std::int32_t>{4, -7}));
  // A list piece that is not a number fails the whole read: a typo must not ship as 0.
  for (const char* cell : {"[4/x]", "[1.5]", "[4 ]", "[99999999999]"})
    EXPECT_THROW(SampleMstTable::ParseCsvToObjects(std::string("id,name,kind,values\n3,x,A,") + cell + "\n"),
                 System::FormatException)
        << cell;
  // The second line holds the single cell 4, so only the members read from column 0 get a value.
  EXPECT_EQ(rows[1].Id(), 4u);
  EXPECT_EQ(rows[1].Name(), "");
  EXPECT_EQ(rows[1].Parsed(), 0);  // the source-table road runs no AfterParsed
  // A header alone and an empty text both mean no rows, not an error.
  EXPECT_TRUE(SampleMstTable::ParseCsvToObjects("id,name\n").empty());
  EXPECT_TRUE(SampleMstTable::ParseCsvToObjects("").empty());
  // A quote still open at the end of the text fails the read.
  EXPECT_THROW(SampleMstTable::ParseCsvToObjects("id,name\n1,\"open\n"), System::FormatException);
}

TEST_F(GameMstTableTest, SourceTableReaderByParts) {
  const std::vector<std::string> headers{"name", "id"};
  const auto positions = SampleMstTable::CreateMstColumnIndexList(headers);
  // One position for each row member in declared order, however many headers there are: two
  // headers still give nine.
  ASSERT_EQ(positions.size(), 9u);
  EXPECT_EQ(positions[0], 1);  // id
  EXPECT_EQ(positions[1], 0);  // num: no such header
  EXPECT_EQ(positions[2], 0);  // name
  // Columns without a header read the first cell: here the list column reads the name's cell,
  // which must then hold numbers.
  const SampleMst row = SampleMstTable::CreateMst(positions, {"[7]", "12"});
  // The headers are name, id, so cell 1 becomes the id and cell 0 the name.
  EXPECT_EQ(row.Id(), 12u);
  EXPECT_EQ(row.Name(), "[7]");
  EXPECT_EQ(row.Values(), (std::vector<std::int32_t>{7}));
  // The list column has no header and reads "n" from cell 0, which is no number. Num reads the
  // same cell, yet "[7]" above did not fail the row, so the strictness belongs to list pieces.
  EXPECT_THROW(SampleMstTable::CreateMst(positions, {"n", "12"}), System::FormatException);
  auto isId = [](const std::string& c) { return c == "id"; };
  EXPECT_EQ(SampleMstTable::FindIndex(headers, isId), 1);
  // No match gives 0, the same answer as a match in the first column, so a caller cannot tell the
  // two apart.
  EXPECT_EQ(SampleMstTable::FindIndex({"a", "b"}, isId), 0);
  EXPECT_EQ(SampleMstTable::FindIndex({}, isId), 0);
  // The two-argument form returns a pointer, null when the index is negative or past the end. The
  // form with a default returns that value instead.
  EXPECT_EQ(SampleMstTable::ElementAtOrDefault(headers, -1), nullptr);
  EXPECT_EQ(SampleMstTable::ElementAtOrDefault(headers, 2), nullptr);
  EXPECT_EQ(*SampleMstTable::ElementAtOrDefault(headers, 1), "id");
  EXPECT_EQ(SampleMstTable::ElementAtOrDefault(headers, 3, "d"), "d");
  // The second argument makes the name match ignore case. Without it "blue" is not BLUE and
  // throws.
  EXPECT_EQ(SampleMstTable::ToParse<SAMPLE_KIND>("blue", true), SAMPLE_KIND::BLUE);
  EXPECT_THROW(SampleMstTable::ToParse<SAMPLE_KIND>("blue", false), System::ArgumentException);
}

TEST_F(GameMstTableTest, DebugText) {
  SampleMst row(7, -1, "n", SAMPLE_KIND::BLUE, {"a", "b"}, {1, 2}, 0.25, true, 3);
  // Text is written without quotes and lists in braces, so this is for reading and is not valid
  // JSON.
  EXPECT_EQ(row.ToString(),
            "{\"Id\":7, \"Num\":-1, \"Name\":n, \"Kind\":BLUE, \"Tags\":{a, b}, \"Values\":{1, 2}, \"Rate\":0.25, "
            "\"Flag\":True, \"MasterReleaseLabelId\":3}");
  ASSERT_TRUE(WriteAndLoad<SampleMstTable>("id,name\n1,a\n2,b\n"));
  EXPECT_EQ(SampleMstTable::ToStrings().size(), 2u);
  // Rows are joined by a line break, with none after the last.
  EXPECT_EQ(SampleMstTable::ToString(), SampleMstTable::Get(1)->ToString() + "\n" + SampleMstTable::Get(2)->ToString());
}

TEST_F(GameMstTableTest, FieldAndPropertyTextsOfARow) {
  const SampleMst row(7, -1, "n", SAMPLE_KIND::BLUE, {"a", "b"}, {1, 2}, 0.25, true, 3);
  // Stored members by their stored names, accessors by theirs; the derived count is not listed.
  EXPECT_EQ(Fenlow::GenericUtils::ToStringFields(row),
            "_id:7,_num:-1,_name:n,_kind:BLUE,_tags:[a,b],_values:[1,2],_rate:0.25,_flag:True,_masterReleaseLabelId:3");
  EXPECT_EQ(Fenlow::GenericUtils::ToStringProperties(row),
            "Id:7,Num:-1,Name:n,Kind:BLUE,Tags:[a,b],Values:[1,2],Rate:0.25,Flag:True,MasterReleaseLabelId:3");
  const TextMst text("title", "タイトル", "Title", 1);
  EXPECT_EQ(Fenlow::GenericUtils::ToStringProperties(&text), "Id:title,TextJa:タイトル,TextEn:Title,MasterReleaseLabelId:1");
  const TextMst* none = nullptr;
  EXPECT_THROW(Fenlow::GenericUtils::ToStringProperties(none), System::NullReferenceException);
}

// A row may name a column its stored member does not spell out; a name for a member the row
// lacks is a fault of the row.
TEST_F(GameMstTableTest, ARowNamesColumnsItsMembersDoNotSpellOut) {
  // A copy, so the renaming below leaves the row's shared description as it was.
  MstRowInfo info = MstRowInfoOf<SampleMst>();
  // The key is the stored member's name with its underscore, not the accessor's name.
  const MstColumnName named[] = {{"_num", "num_1"}};
  MstDetail::DescribeColumns(info, named);
  EXPECT_EQ(info.Columns[1].Column, "num_1");
  // Only the column name changes; the property name stays.
  EXPECT_EQ(info.Columns[1].Property, "Num");
  EXPECT_EQ(info.Columns[8].Column, "master_release_label_id");
  const MstColumnName unknown[] = {{"_number", "number"}};
  EXPECT_THROW(MstDetail::DescribeColumns(info, unknown), std::logic_error);
}

TEST_F(GameMstTableTest, BinaryRoundTrip) {
  auto rows = SampleMstTable::ParseCsvToObjects(kSampleCsv);
  auto back = SampleMstTable::ParseBinaryToObjects(SampleMstTable::SerializeObjectsToBinary(rows));
  ASSERT_EQ(back.size(), rows.size());
  // Rows are compared by their text, which covers the nine listed members but not the AfterParsed
  // count.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(back[i].ToString(), rows[i].ToString());
}

TEST_F(GameMstTableTest, KeyPathAndRegistry) {
  // The extension is added only when it is missing.
  EXPECT_EQ(GameMstKey::GetPath("Mst/const"), "Mst/const.bytes");
  EXPECT_EQ(GameMstKey::GetPath("Mst/const.bytes"), "Mst/const.bytes");
  // The MstTable ending is dropped and each further capital starts a new part: AlbumCardM becomes
  // album_card_m.
  EXPECT_EQ(MstTableRegistry::AssetPathOf("Tarsk.AlbumCardMMstTable"), "Mst/album_card_m");
  EXPECT_EQ(MstTableRegistry::AssetPathOf("Tarsk.LiveTapSeMstTable"), "Mst/live_tap_se");
  const MstTableInfo* info = MstTableRegistry::Find("release_label");
  ASSERT_NE(info, nullptr);
  // The short name, the full class name and the bare class name must all lead to the same entry,
  // hence the pointer comparison.
  EXPECT_EQ(info, MstTableRegistry::Find("Tarsk.ReleaseLabelMstTable"));
  EXPECT_EQ(info, MstTableRegistry::Find("ReleaseLabelMstTable"));
  EXPECT_EQ(info->RowClassName, "Tarsk.ReleaseLabelMst");
  EXPECT_EQ(MstTableRegistry::Find("nothing"), nullptr);
}

// Every table in the registry follows the naming rule of asset paths and row classes.
TEST_F(GameMstTableTest, RegisteredTablesFollowTheNamingRule) {
  for (const MstTableInfo* table : MstTableRegistry::All()) {
    SCOPED_TRACE(std::string(table->ClassName));
    if (table->ClassName.starts_with("Tarsk.Sample")) continue;  // the test tables above share a row
    EXPECT_EQ(table->AssetPath, MstTableRegistry::AssetPathOf(table->ClassName));
    std::string row(table->ClassName);
    // Tarsk.ReleaseLabelMstTable loses five characters and becomes Tarsk.ReleaseLabelMst.
    row.resize(row.size() - 5);  // "Table"
    EXPECT_EQ(table->RowClassName, row);
  }
}

// ---- release labels ----

class ReleaseLabelTest : public ::Testing::EngineTest {
 protected:
  // The rows cover no period, both ends, opening only and closing only. The second row with id 2
  // has no times, so the period tests would fail if it replaced the first.
  void SetUp() override {
    EngineTest::SetUp();
    // 2024-05-31 10:00:00 UTC = 1717149600; 2024-06-01 00:00:00 UTC = 1717200000.
    ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n"
        "1,always,0,all,,\n"
        "2,window,1,all,2024-05-31 10:00:00,2024-06-01 00:00:00\n"
        "3,open only,0,all,2024-05-31 10:00:00\n"
        "4,offset ignored,0,all,,2024-06-01T00:00:00+09:00\n"
        "2,duplicate,0,all,,\n"));
  }
  static void At(std::int64_t unixTime) { Fenlow::GameTime::SetBaseTime(unixTime); }
};

TEST_F(ReleaseLabelTest, PeriodEndsAreInclusive) {
  // One second before opening the label is neither available nor closed, so the two are not
  // opposites.
  At(1717149600 - 1);
  EXPECT_FALSE(ReleaseLabelMstTable::IsAvailable(2));
  EXPECT_FALSE(ReleaseLabelMstTable::IsClosed(2));
  EXPECT_FALSE(ReleaseLabelMstTable::IsAvailable(3));
  At(1717149600);
  EXPECT_TRUE(ReleaseLabelMstTable::IsAvailable(2));
  EXPECT_TRUE(ReleaseLabelMstTable::IsAvailable(3));
  // The closing second still belongs to the period; the label closes one second later.
  At(1717200000);
  EXPECT_TRUE(ReleaseLabelMstTable::IsAvailable(2));
  EXPECT_FALSE(ReleaseLabelMstTable::IsClosed(2));
  At(1717200001);
  EXPECT_FALSE(ReleaseLabelMstTable::IsAvailable(2));
  EXPECT_TRUE(ReleaseLabelMstTable::IsClosed(2));
  EXPECT_TRUE(ReleaseLabelMstTable::IsTimeLimited(2));
  // Only a closing time makes a label time limited; an opening time alone does not.
  EXPECT_FALSE(ReleaseLabelMstTable::IsTimeLimited(3));
  EXPECT_FALSE(ReleaseLabelMstTable::IsClosed(3));
  EXPECT_TRUE(ReleaseLabelMstTable::IsAvailable(1));
  EXPECT_FALSE(ReleaseLabelMstTable::IsTimeLimited(1));
  EXPECT_FALSE(ReleaseLabelMstTable::IsClosed(1));
  EXPECT_EQ(ReleaseLabelMstTable::Get(2)->Description(), "window");
  EXPECT_EQ(ReleaseLabelMstTable::Count(), 4);
}

TEST_F(ReleaseLabelTest, OffsetInTimeTextIsDisregarded) {
  // With the +09:00 applied this would be 1717167600, nine hours earlier.
  EXPECT_EQ(ReleaseLabelMstTable::Get(4)->ClosedAt().UnixTime(), 1717200000);
  // An empty time cell reads as Unix time 0, which the period tests treat as no limit.
  EXPECT_EQ(ReleaseLabelMstTable::Get(1)->OpenedAt().UnixTime(), 0);
  // A label row answers with its own id as its release label.
  EXPECT_EQ(ReleaseLabelMstTable::Get(1)->MasterReleaseLabelId(), 1u);
}

TEST_F(ReleaseLabelTest, RowsWithoutLabelAreClosed) {
  At(1717149600);
  SampleMst labelled(1, 0, "", SAMPLE_KIND::NONE, {}, {}, 0, false, 2);
  // No label has id 99. A missing label makes the row unavailable and closed but not time limited,
  // so a wrong id hides content instead of showing it.
  SampleMst unlabelled(1, 0, "", SAMPLE_KIND::NONE, {}, {}, 0, false, 99);
  EXPECT_TRUE(IGameMstExtensions::IsAvailable(labelled));
  EXPECT_TRUE(IGameMstExtensions::IsTimeLimited(labelled));
  EXPECT_FALSE(IGameMstExtensions::IsClosed(labelled));
  EXPECT_EQ(IGameMstExtensions::GetReleaseLabelMst(labelled)->Id(), 2u);
  EXPECT_FALSE(IGameMstExtensions::IsAvailable(unlabelled));
  EXPECT_FALSE(IGameMstExtensions::IsTimeLimited(unlabelled));
  EXPECT_TRUE(IGameMstExtensions::IsClosed(unlabelled));
  EXPECT_EQ(IGameMstExtensions::GetReleaseLabelMst(unlabelled), nullptr);
}

}  // namespace
}  // namespace Tarsk::Testing
