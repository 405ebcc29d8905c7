#include "parvelin/media/MediaVersionTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "parvelin/base/Background.h"
#include "parvelin/media/FileHash.h"
#include "system/Exceptions.h"

namespace {

using namespace Parvelin::Downloads::Media;
namespace fs = std::filesystem;

MediaFileData File(std::string id, std::string hash, std::string name = "bgm/a") {
  return MediaFileData(std::move(id), std::move(name), std::move(hash), 0);
}

Parvelin::Bytes Text(std::string_view s) { return {s.begin(), s.end()}; }

TEST(MediaFileData, TextShowsWholeMebibytes) {
  EXPECT_EQ(MediaFileData("bgm_acb", "bgm/a", "ff", 3 * 1048576 - 1).ToString(), "bgm_acb[[hash:ff,bgm/a,2MB]]");
  const MediaFileData copy(static_cast<const IMediaFileData&>(MediaFileData("x", "n", "h", 5)));
  EXPECT_EQ(copy.Name(), "n");
  EXPECT_EQ(copy.Size(), 5);
}

TEST(MediaVersionTable, AddOrReplaceKeepsOneEntryPerKeyInPlace) {
  MediaVersionTable table;
  table.AddOrReplace(File("a_acb", "11"));
  table.AddOrReplace(File("b_acb", "22"));
  table.AddOrReplace(File("a_acb", "33", "bgm/new"));
  ASSERT_EQ(table.GetList().size(), 2u);
  EXPECT_EQ(table.GetList()[0], (MediaVersionTable::FileData{"a_acb", "bgm/new", "33"}));
  EXPECT_EQ(table.ToString(), "a_acb/33\nb_acb/22\n");
  EXPECT_TRUE(table.IsSameVersion(File("a_acb", "33")));
  EXPECT_FALSE(table.IsSameVersion(File("a_acb", "11")));
  EXPECT_FALSE(table.IsSameVersion(File("c_acb", "33")));
  EXPECT_TRUE(table.Remove("missing"));
  EXPECT_EQ(table.GetList().size(), 2u);
  EXPECT_TRUE(table.Remove(File("a_acb", "")));
  EXPECT_EQ(table.Find("a_acb"), nullptr);
  ASSERT_NE(table.Find("b_acb"), nullptr);
}

TEST(MediaVersionTable, HashComparisonIsExact) {
  MediaVersionTable table;
  table.AddOrReplace(File("a", "ABCDEF"));
  EXPECT_FALSE(table.IsSameVersion(File("a", "abcdef")));
}

TEST(MediaVersionTable, JsonFormRoundTripsInTableOrder) {
  MediaVersionTable table;
  table.AddOrReplace(File("z_usm", "00ff", "movie/z"));
  table.AddOrReplace(File("a_acb", "11", "bgm/a"));
  const auto bytes = MediaVersionTable::WriteJson(table);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_LT(text.find("\"key\""), text.find("\"path\""));
  EXPECT_LT(text.find("\"path\""), text.find("\"hash\""));
  EXPECT_EQ(MediaVersionTable::ParseJson(bytes).GetList(), table.GetList());
  EXPECT_TRUE(MediaVersionTable::ParseJson(Text(R"({"m_list": []})")).GetList().empty());
}

TEST(MediaVersionTable, HostileTablesAreRefused) {
  const char* cases[] = {
      "{", "[]", R"({"m_list": {}})", R"({"m_list": [1]})", R"({"m_list": [{"key": 1}]})",
      R"({"m_list": [{"key": "../../x", "path": "a", "hash": "1"}]})",
      R"({"m_list": [{"key": "a", "path": "/etc/passwd", "hash": "1"}]})",
      R"({"m_list": [{"key": "a", "path": "a", "hash": "x/y"}]})",
      R"({"m_list": [{"key": "C:a", "path": "a", "hash": "1"}]})",
  };
  for (const char* c : cases) EXPECT_THROW(MediaVersionTable::ParseJson(Text(c)), System::InvalidDataException) << c;
}

class MediaFileTest : public Testing::EngineTest {};

TEST_F(MediaFileTest, TableFileIsReplacedWholeAndADamagedOneReadsEmpty) {
  const auto builder = JsonMediaSaveDataBuilder::Build();
  const auto path = root / "sound" / "version.json";
  MediaVersionTable table;
  table.AddOrReplace(File("a_acb", "11"));
  builder.Write(path, table);
  EXPECT_EQ(builder.Read(path).GetList(), table.GetList());
  EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
  std::ofstream(path) << "{\"m_list\": [";
  EXPECT_TRUE(builder.Read(path).GetList().empty());
  EXPECT_TRUE(builder.Read(root / "missing.json").GetList().empty());
}

TEST_F(MediaFileTest, ValidateComparesTheMd5InEitherCase) {
  const auto path = root / "f.bin";
  std::ofstream(path, std::ios::binary) << "abc";
  const std::string md5 = "900150983cd24fb0d6963f7d28e17f72";  // MD5("abc")
  std::string upper = md5;
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(FileHash::Validate(path, md5));
  EXPECT_TRUE(FileHash::Validate(path, upper));
  std::string bad = md5;
  bad[5] = 'g';
  const std::string cases[] = {md5.substr(0, 31), md5 + "0", bad, std::string(32, '0'), ""};
  for (const auto& c : cases) EXPECT_FALSE(FileHash::Validate(path, c)) << c;
  EXPECT_FALSE(FileHash::Validate(root / "missing", md5));
  EXPECT_EQ(FileHash::ConvertHexCharacterToInt32('f'), 15);
  EXPECT_EQ(FileHash::ConvertHexCharacterToInt32('G'), -1);
}

TEST_F(MediaFileTest, ValidateAsyncAnswersOnceOnTheMainThread) {
  const auto path = root / "f.bin";
  std::ofstream(path, std::ios::binary) << "abc";
  std::vector<bool> results;
  FileHash::ValidateAsync(path, "900150983cd24fb0d6963f7d28e17f72", [&](bool ok) { results.push_back(ok); });
  FileHash::ValidateAsync(root / "missing", "900150983cd24fb0d6963f7d28e17f72", [&](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(results.empty());
  for (int i = 0; i < 1000 && results.size() < 2; ++i) {
    Parvelin::Background::WaitForActivity(10);
    Parvelin::Background::Poll();
  }
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(std::count(results.begin(), results.end(), true), 1);
}

}  // namespace
