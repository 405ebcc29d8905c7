/*
 * Exercises the media version table in memory, its JSON and binary file forms, the builders that
 * keep it on disk, and the MD5 check of media files. The suite parameterised over Form runs the
 * same bodies against both parser and writer pairs, while the fixture tests work on real files
 * below the fixture's root. Two ways of failing run through the tests: the parsers throw
 * InvalidDataException on malformed input, but a builder made with its default settings reads a
 * damaged file as an empty table. The asynchronous hash test must also pump Background itself,
 * because results are delivered only through it.
 */
#include "parvelin/media/MediaVersionTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "parvelin/base/Background.h"
#include "parvelin/base/NrbfTable.h"
#include "parvelin/media/FileHash.h"
#include "system/Exceptions.h"

namespace {

using namespace Parvelin::Downloads::Media;
namespace fs = std::filesystem;

// The size is fixed at 0 because a table row holds only key, path and hash.
MediaFileData File(std::string id, std::string hash, std::string name = "bgm/a") {
  return MediaFileData(std::move(id), std::move(name), std::move(hash), 0);
}

Parvelin::Bytes Text(std::string_view s) { return {s.begin(), s.end()}; }

TEST(MediaFileData, TextShowsWholeMebibytes) {
  // The size is rounded down: 3 * 1048576 - 1 = 3145727 bytes is one short of 3 MiB and prints as
  // 2MB.
  EXPECT_EQ(MediaFileData("bgm_acb", "bgm/a", "ff", 3 * 1048576 - 1).ToString(), "bgm_acb[[hash:ff,bgm/a,2MB]]");
  // The cast selects construction from the interface. The temporary is gone after this statement,
  // so the reads below need a copy that holds its own values.
  const MediaFileData copy(static_cast<const IMediaFileData&>(MediaFileData("x", "n", "h", 5)));
  EXPECT_EQ(copy.Name(), "n");
  EXPECT_EQ(copy.Size(), 5);
}

TEST(MediaVersionTable, AddOrReplaceKeepsOneEntryPerKeyInPlace) {
  MediaVersionTable table;
  table.AddOrReplace(File("a_acb", "11"));
  table.AddOrReplace(File("b_acb", "22"));
  // A known key overwrites its row with the new path and hash, so the order stays a_acb, b_acb and
  // no third row appears.
  table.AddOrReplace(File("a_acb", "33", "bgm/new"));
  ASSERT_EQ(table.GetList().size(), 2u);
  EXPECT_EQ(table.GetList()[0], (MediaVersionTable::FileData{"a_acb", "bgm/new", "33"}));
  EXPECT_EQ(table.ToString(), "a_acb/33\nb_acb/22\n");
  EXPECT_TRUE(table.IsSameVersion(File("a_acb", "33")));
  EXPECT_FALSE(table.IsSameVersion(File("a_acb", "11")));
  // Hash 33 is in the table, but under a_acb; key and hash must match in the same row.
  EXPECT_FALSE(table.IsSameVersion(File("c_acb", "33")));
  // Removing an absent key still reports true and leaves the rows alone.
  EXPECT_TRUE(table.Remove("missing"));
  EXPECT_EQ(table.GetList().size(), 2u);
  // Removal goes by key alone: the empty hash here differs from the stored 33, yet the row goes.
  EXPECT_TRUE(table.Remove(File("a_acb", "")));
  EXPECT_EQ(table.Find("a_acb"), nullptr);
  ASSERT_NE(table.Find("b_acb"), nullptr);
}

TEST(MediaVersionTable, HashComparisonIsExact) {
  MediaVersionTable table;
  table.AddOrReplace(File("a", "ABCDEF"));
  // Unlike FileHash::Validate, which takes hex digits in either case, the table compares hashes as
  // plain text.
  EXPECT_FALSE(table.IsSameVersion(File("a", "abcdef")));
}

TEST(MediaVersionTable, JsonFormWritesItsKeysInOrder) {
  MediaVersionTable table;
  table.AddOrReplace(File("z_usm", "00ff", "movie/z"));
  const auto bytes = MediaVersionTable::WriteJson(table);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_LT(text.find("\"key\""), text.find("\"path\""));
  EXPECT_LT(text.find("\"path\""), text.find("\"hash\""));
  EXPECT_TRUE(MediaVersionTable::ParseJson(Text(R"({"m_list": []})")).GetList().empty());
}

TEST(MediaVersionTable, HostileTablesAreRefused) {
  // The first five break the structure: cut text, a wrong root, a wrong list, a wrong row and a
  // wrong field type. The other four are well formed but carry one unsafe value each: a parent
  // path or drive prefix in the key, an absolute path, or a slash in the hash.
  const char* cases[] = {
      "{", "[]", R"({"m_list": {}})", R"({"m_list": [1]})", R"({"m_list": [{"key": 1}]})",
      R"({"m_list": [{"key": "../../x", "path": "a", "hash": "1"}]})",
      R"({"m_list": [{"key": "a", "path": "/etc/passwd", "hash": "1"}]})",
      R"({"m_list": [{"key": "a", "path": "a", "hash": "x/y"}]})",
      R"({"m_list": [{"key": "C:a", "path": "a", "hash": "1"}]})",
  };
  for (const char* c : cases) EXPECT_THROW(MediaVersionTable::ParseJson(Text(c)), System::InvalidDataException) << c;
}

// Both file forms: parser and writer.
struct Form {
  // Becomes part of the generated test name, so it must be unique and hold only characters
  // googletest accepts there.
  const char* name;
  MediaVersionTable (*parse)(const Parvelin::Bytes&);
  Parvelin::Bytes (*write)(const MediaVersionTable&);
};
const Form kForms[] = {{"Json", &MediaVersionTable::ParseJson, &MediaVersionTable::WriteJson},
                       {"Binary", &MediaVersionTable::ParseBinary, &MediaVersionTable::WriteBinary}};

class MediaVersionTableForm : public ::testing::TestWithParam<Form> {};

TEST_P(MediaVersionTableForm, RoundTripsInTableOrderAndEmpty) {
  MediaVersionTable table;
  // The keys are deliberately not in alphabetical order, so a form that sorted its rows would fail
  // the comparison.
  table.AddOrReplace(File("z_usm", "00ff", "movie/z"));
  table.AddOrReplace(File("a_acb", "11", "bgm/a"));
  // An empty hash is a legal value and has to survive both forms.
  table.AddOrReplace(File("n_awb", "", "bgm/n"));
  EXPECT_EQ(GetParam().parse(GetParam().write(table)).GetList(), table.GetList());
  EXPECT_TRUE(GetParam().parse(GetParam().write(MediaVersionTable())).GetList().empty());
}

TEST_P(MediaVersionTableForm, CutOrFlippedBytesAreRefusedOrReadWithinBounds) {
  MediaVersionTable table;
  for (int i = 0; i < 20; ++i) table.AddOrReplace(File("k" + std::to_string(i), "ab" + std::to_string(i), "bgm/p"));
  const auto good = GetParam().write(table);
  // Tries prefixes of 0, 7, 14 and so on bytes, always shorter than the whole, so each one must be
  // refused, the empty input included.
  for (std::size_t cut = 0; cut < good.size(); cut += 7) {
    const Parvelin::Bytes part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_THROW(GetParam().parse(part), System::InvalidDataException) << cut;
  }
  for (std::size_t at = 0; at < good.size(); ++at) {
    auto flipped = good;
    // XOR with a nonzero mask changes the byte whatever its value, so no round tests the intact
    // file.
    flipped[at] ^= 0x5a;
    try {
      const auto read = GetParam().parse(flipped);  // a flip inside a text may still read
      // Damage may lose rows but must not produce more than the 20 written. Any exception other
      // than InvalidDataException escapes the catch and fails the test.
      EXPECT_LE(read.GetList().size(), table.GetList().size());
    } catch (const System::InvalidDataException&) {
    }
  }
}

// Names the instances by form, so a failure shows Json or Binary instead of an index.
INSTANTIATE_TEST_SUITE_P(Forms, MediaVersionTableForm, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

// A binary table of the given rows under the given class name.
Parvelin::Bytes BinaryOf(const std::vector<MediaVersionTable::FileData>& rows,
                         const char* className = MediaVersionTable::kClassName) {
  // Writes the rows directly, past AddOrReplace, so repeated keys and unsafe names reach the
  // parser as given.
  Parvelin::NrbfTable::Writer out(className);
  out.List("m_list", rows);
  return out.Finish();
}

TEST(MediaVersionTable, BinaryFormRefusesUnsafeNamesOtherClassesAndOversizedFiles) {
  // Each inner list is a table of one row with a single bad value, so one refusal cannot hide
  // another.
  const std::vector<std::vector<MediaVersionTable::FileData>> unsafe = {
      {{"../../x", "a", "1"}}, {{"a", "/etc/passwd", "1"}}, {{"a", "a", "x/y"}}, {{"C:a", "a", "1"}}, {{"", "a", "1"}}};
  for (const auto& rows : unsafe)
    EXPECT_THROW(MediaVersionTable::ParseBinary(BinaryOf(rows)), System::InvalidDataException) << rows[0].key;
  // The row itself is valid here; only the class name differs from the expected one.
  EXPECT_THROW(MediaVersionTable::ParseBinary(BinaryOf({{"a", "a", "1"}}, "Parvelin.Downloads.StorageFileTable")),
               System::InvalidDataException);
  EXPECT_THROW(MediaVersionTable::ParseBinary(Parvelin::Bytes(MediaVersionTable::kMaxFileBytes + 1, 0)),
               System::InvalidDataException);
  // JSON text given to the binary parser is an error, not an empty table.
  EXPECT_THROW(MediaVersionTable::ParseBinary(Text("{\"m_list\": []}")), System::InvalidDataException);
}

TEST(MediaVersionTable, ARepeatedKeyReadsAsOneEntryInItsFirstPlace) {
  // The last row supplies the values and the first one the position: a, b, a reads as a with p3
  // and 3, then b.
  const auto bytes = BinaryOf({{"a", "p1", "1"}, {"b", "p2", "2"}, {"a", "p3", "3"}});
  const auto list = MediaVersionTable::ParseBinary(bytes).GetList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], (MediaVersionTable::FileData{"a", "p3", "3"}));
  EXPECT_EQ(list[1].key, "b");
  // The same rows as JSON, except that b has no hash, which this parser accepts.
  const auto json = MediaVersionTable::ParseJson(
      Text(R"({"m_list": [{"key": "a", "path": "p1", "hash": "1"}, {"key": "b", "path": "p2"}, {"key": "a", "path": "p3", "hash": "3"}]})"));
  EXPECT_EQ(json.GetList()[0], list[0]);
}

class MediaFileTest : public ::Testing::EngineTest {};

TEST_F(MediaFileTest, TheBinaryTableFileIsReplacedWholeThroughItsConverter) {
  const auto builder = BinaryMediaSaveDataBuilder::Build(std::make_shared<Parvelin::CompressConverter>());
  const auto path = root / "movie" / "version.bytes";
  MediaVersionTable table;
  table.AddOrReplace(File("intro_usm", "ab"));
  builder.Write(path, table);
  EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
  EXPECT_EQ(builder.Read(path).GetList(), table.GetList());
  table.AddOrReplace(File("outro_usm", "cd"));
  builder.Write(path, table);
  EXPECT_EQ(builder.Read(path).GetList().size(), 2u);
  // The unnamed stream closes at the end of the statement, so the text is on disk before the next
  // Read.
  std::ofstream(path, std::ios::binary) << "damaged";
  EXPECT_TRUE(builder.Read(path).GetList().empty());
  // Built with 0 as its second argument, the builder passes the parser's exception on instead of
  // returning an empty table. The raw converter is used, so no decompression comes first.
  const auto strict = BinaryMediaSaveDataBuilder::Build(Parvelin::RawFileConverter::Default(), 0);
  EXPECT_THROW(strict.Read(path), System::InvalidDataException);
}

TEST_F(MediaFileTest, TableFileIsReplacedWholeAndADamagedOneReadsEmpty) {
  const auto builder = JsonMediaSaveDataBuilder::Build();
  const auto path = root / "sound" / "version.json";
  MediaVersionTable table;
  table.AddOrReplace(File("a_acb", "11"));
  builder.Write(path, table);
  EXPECT_EQ(builder.Read(path).GetList(), table.GetList());
  EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
  // Opening the stream truncates the good table, leaving JSON that breaks off inside the list.
  std::ofstream(path) << "{\"m_list\": [";
  EXPECT_TRUE(builder.Read(path).GetList().empty());
  EXPECT_TRUE(builder.Read(root / "missing.json").GetList().empty());
}

TEST_F(MediaFileTest, ValidateComparesTheMd5InEitherCase) {
  const auto path = root / "f.bin";
  std::ofstream(path, std::ios::binary) << "abc";
  const std::string md5 = "900150983cd24fb0d6963f7d28e17f72";  // MD5("abc")
  std::string upper = md5;
  // std::toupper is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(FileHash::Validate(path, md5));
  EXPECT_TRUE(FileHash::Validate(path, upper));
  std::string bad = md5;
  bad[5] = 'g';
  // One digit short, one too many, a character that is not hex, a well-formed digest of other
  // content, and no digest at all.
  const std::string cases[] = {md5.substr(0, 31), md5 + "0", bad, std::string(32, '0'), ""};
  for (const auto& c : cases) EXPECT_FALSE(FileHash::Validate(path, c)) << c;
  EXPECT_FALSE(FileHash::Validate(root / "missing", md5));
  EXPECT_EQ(FileHash::ConvertHexCharacterToInt32('f'), 15);
  // G is the first letter past the hex digits; -1 marks it as invalid.
  EXPECT_EQ(FileHash::ConvertHexCharacterToInt32('G'), -1);
}

TEST_F(MediaFileTest, ValidateAsyncAnswersOnceOnTheMainThread) {
  const auto path = root / "f.bin";
  std::ofstream(path, std::ios::binary) << "abc";
  std::vector<bool> results;
  // The callback holds a reference to the local results, so that vector has to outlive the polling
  // below.
  FileHash::ValidateAsync(path, "900150983cd24fb0d6963f7d28e17f72", [&](bool ok) { results.push_back(ok); });
  FileHash::ValidateAsync(root / "missing", "900150983cd24fb0d6963f7d28e17f72", [&](bool ok) { results.push_back(ok); });
  // Nothing may be answered from inside ValidateAsync, not even for the missing file; callbacks
  // wait for Poll.
  EXPECT_TRUE(results.empty());
  // The bounded number of rounds turns a lost callback into a failed assertion instead of an
  // endless wait.
  for (int i = 0; i < 1000 && results.size() < 2; ++i) {
    Parvelin::Background::WaitForActivity(10);
    Parvelin::Background::Poll();
  }
  ASSERT_EQ(results.size(), 2u);
  // Only the number of successes is checked, so the two jobs may finish in either order.
  EXPECT_EQ(std::count(results.begin(), results.end(), true), 1);
}


TEST_F(MediaFileTest, TheOlderJsonTableReadsWhatItCanAndNeverFails) {
  const auto path = root / "old" / "version.json";
  // std::ofstream creates no folders, so the parent must exist before the file is written.
  fs::create_directories(path.parent_path());
  std::ofstream(path) << R"({"m_list": [{"key": "a_acb", "path": "a", "hash": "11"}, {"key": "b_awb", "path": "b"}]})";
  auto table = MediaVersionTableJson::ReadLocal(path);
  EXPECT_EQ(table.GetVersion("a_acb"), "11");
  EXPECT_EQ(table.GetVersion("b_awb"), "");  // no hash
  EXPECT_EQ(table.GetVersion("c_acb"), "");  // no entry
  table.Replace({"a_acb", "a", "22"});
  table.AddOrReplace({"c_acb", "c", "33"});
  EXPECT_EQ(table.GetList().front().hash, "22");  // replaced in place
  EXPECT_TRUE(table.IsSameVersion(MediaFileData("c_acb", "c", "33", 0)));
  // The row without a hash still prints, with nothing after its slash.
  EXPECT_EQ(table.ToString(), "a_acb/22\nb_awb/\nc_acb/33\n");
  std::ofstream(path) << "{ damaged";
  EXPECT_TRUE(MediaVersionTableJson::ReadLocal(path).GetList().empty());
  EXPECT_TRUE(MediaVersionTableJson::ReadLocal(root / "none.json").GetList().empty());
}

}  // namespace
