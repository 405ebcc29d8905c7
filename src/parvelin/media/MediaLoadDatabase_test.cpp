/*
 * Checks the extension rules of the media configs, the JSON form of the build-map tables, and the
 * runtime and empty databases. Small helpers make a group config, a sound bank and a manifest over
 * given bytes. The database test writes a table with BuildMapJson, hands the bytes to Build
 * through that manifest, then looks records up and compares their locations as text.
 */
#include "parvelin/media/MediaLoadDatabase.h"

#include <gtest/gtest.h>

#include "parvelin/media/SoundFileManager.h"
#include "system/Exceptions.h"

namespace {

using namespace Parvelin;
using namespace Parvelin::Downloads;
using namespace Parvelin::Downloads::Media;

// A manifest that always counts as valid and returns the bytes it was given, so a table written in
// a test can go straight into Build.
class LoadBytesManifest final : public IVersionManifest {
 public:
  explicit LoadBytesManifest(Bytes bytes) : m_Bytes(std::move(bytes)) {}
  const Bytes& RawData() const override { return m_Bytes; }
  bool IsValid() const override { return true; }

 private:
  Bytes m_Bytes;
};

// The server format has a platform folder and the storage format has none. With name n, the first
// gives Android/n_ plus a hash, the second n_ plus a hash.
GroupConfig Group() {
  PlatformName names(std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}});
  return GroupConfig("g", "map", std::make_shared<InputUrlPath>("http://127.0.0.1:1/s"),
                     std::make_shared<InputUrlPath>("http://127.0.0.1:1/r"), FilePathFormat("{0}/{1}_{2}", names),
                     SaveDataConfig("v.json", std::make_shared<InputUrlPath>("file:///store"), FilePathFormat("{1}_{2}", names)));
}

// The bank's hash differs from the hashes of its files (h1, h2), so an expected location shows
// which of them was used.
SoundFileData Bank(const std::string& identifier, const std::string& cueSheet) {
  const MediaFileData acb(identifier + "_acb", "n", "h1", 10), awb(identifier + "_awb", "n", "h2", 0);
  return SoundFileData(identifier, cueSheet, "n", "bank", {"l"}, acb, acb, acb, awb, awb, awb, false);
}

// A part type gets the base extension followed by the part's, so .acb and .p give .acb.p. An
// unknown type gives no value, which differs from an empty text.
TEST(MediaConfig, ExtensionsOfEveryTypeAndVariant) {
  const SoundConfig sound(Group(), SoundExtensions{".awb", ".acb", ".p", ".s"}, nullptr, nullptr);
  const struct {
    SoundFileType type;
    std::optional<std::string> extension;
  } cases[] = {{SoundFileType::Acb, ".acb"},           {SoundFileType::AcbPrimaryPart, ".acb.p"},
               {SoundFileType::AcbSecondaryPart, ".acb.s"}, {SoundFileType::Awb, ".awb"},
               {SoundFileType::AwbPrimaryPart, ".awb.p"},   {SoundFileType::AwbSecondaryPart, ".awb.s"},
               {SoundFileType::Unknown, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(sound.GetExtension(c.type), c.extension) << static_cast<int>(c.type);
  const MovieConfig movie(Group(), MovieExtensions{".usm", "", ""}, nullptr, nullptr);
  // Empty part extensions give one extension to the whole family.
  for (auto v : {FileVariant::Whole, FileVariant::PrimaryPart, FileVariant::SecondaryPart}) EXPECT_EQ(movie.GetExtension(v), ".usm");
  EXPECT_EQ(movie.GetExtension(static_cast<FileVariant>(3)), std::nullopt);
  // The config holds null for its last two arguments, and asking it for a manager must throw.
  EXPECT_THROW(sound.BuildManager("Android"), System::InvalidOperationException);
}

// The second sound record is checked by position, so the test also covers the order of the list.
TEST(MediaBuildMap, SoundAndMovieTablesRoundTripInJson) {
  const SoundBuildMapTable sounds{{Bank("se/a", "a"), Bank("se/b", "b")}};
  const auto back = BuildMapJson::ParseSound(BuildMapJson::WriteSound(sounds));
  ASSERT_EQ(back.m_list.size(), 2u);
  EXPECT_EQ(back.m_list[1].Acb().Identifier(), "se/b_acb");
  EXPECT_EQ(back.m_list[1].Acb().Size(), 10);
  EXPECT_EQ(back.m_list[0].Labels(), std::vector<std::string>{"l"});
  const MediaFileData usm("mv/x_usm", "x", "u", 5);
  const MovieBuildMapTable movies{{MovieFileData("mv/x", "x", "m", {}, usm, usm, usm, true)}};
  const auto movieBack = BuildMapJson::ParseMovie(BuildMapJson::WriteMovie(movies));
  ASSERT_EQ(movieBack.m_list.size(), 1u);
  EXPECT_TRUE(movieBack.m_list[0].EnableSplit());
  EXPECT_EQ(movieBack.m_list[0].Usm().Hash(), "u");
}

// Each text breaks a rule of its own: a parent step, an absolute path, a slash in a hash, a
// negative size, a colon in a name, a number for a text, an object for the list, an array as root,
// and no JSON.
TEST(MediaBuildMap, HostileTablesAreRefused) {
  const char* cases[] = {
      R"({"m_list": [{"m_identifier": "../x", "m_cueSheet": "x"}]})",
      R"({"m_list": [{"m_identifier": "a", "m_name": "/abs"}]})",
      R"({"m_list": [{"m_identifier": "a", "m_hash": "a/b"}]})",
      R"({"m_list": [{"m_identifier": "a", "m_acb": {"m_identifier": "a_acb", "m_size": -1}}]})",
      R"({"m_list": [{"m_identifier": "a", "m_acb": {"m_name": "c:x"}}]})",
      R"({"m_list": [{"m_identifier": 5}]})",
      R"({"m_list": {}})",
      R"([1, 2])",
      "not json",
  };
  for (const char* text : cases) {
    const std::string s(text);
    EXPECT_THROW(BuildMapJson::ParseSound(Bytes(s.begin(), s.end())), System::InvalidDataException) << text;
  }
  // An object without m_list is an empty table, not an error.
  EXPECT_TRUE(BuildMapJson::ParseSound(Bytes{'{', '}'}).m_list.empty());
}

TEST(MediaLoadDatabase, DuplicateCueSheetFailsKeepingTheFirstAndDisposeEmpties) {
  const SoundConfig config(Group(), SoundExtensions{".awb", ".acb", ".p", ".s"}, nullptr, nullptr);
  SoundLoadDatabase database(&BuildMapJson::ParseSound, config);
  const SoundBuildMapTable table{{Bank("x/c", "c"), Bank("y/c", "c")}};
  const auto task = database.Build("Android", std::make_shared<LoadBytesManifest>(BuildMapJson::WriteSound(table)));
  // Build is synchronous, so the task can be checked at once without stepping it.
  ASSERT_TRUE(task->IsCompleted());
  EXPECT_TRUE(task->Error());
  // The ASSERT form ends the test here on null, before the lines below dereference the result.
  ASSERT_NE(database.Find("c"), nullptr);
  EXPECT_EQ(database.Find("c")->Identifier(), "x/c");
  EXPECT_FALSE(database.Find("c")->HasLocal());
  // Storage by the file's hash, servers by the bank's.
  const auto& bank = *database.Find("c");
  // Name n, file hash h1 and extension .acb give n_h1.acb. The server text below has the bank's
  // hash in the same place.
  EXPECT_EQ(database.GetSaveLocation(bank, bank.Acb(), SoundFileType::Acb)->FullPath(), "file:///store/n_h1.acb");
  EXPECT_EQ(database.GetServerLocation(bank, bank.Acb(), SoundFileType::Acb)->FullPath(),
            "http://127.0.0.1:1/s/Android/n_bank.acb");
  // The reference taken above points into the database's own record, which this call destroys, so
  // it must not be used from here on.
  database.Dispose();
  EXPECT_EQ(database.Find("c"), nullptr);
  EXPECT_TRUE(database.Build("Android", nullptr)->Error());
}

TEST(MediaLoadDatabase, EmptyDatabasesKnowNothingAndShareOneEmptyLocation) {
  EmptySoundLoadDatabase sound;
  const auto bank = Bank("a", "a");
  EXPECT_FALSE(sound.Contains("a"));
  EXPECT_TRUE(sound.Build("Android", nullptr)->IsCompleted());
  const auto location = sound.GetSaveLocation(bank, bank.Acb(), SoundFileType::Acb);
  EXPECT_EQ(location->FullPath(), "");
  // This compares shared pointers, so it asks for the same object and not just an equal path.
  EXPECT_EQ(sound.GetServerLocation(bank, bank.Acb(), SoundFileType::Acb), location);
  EXPECT_EQ(sound.GetRemoteServerLocation(bank, bank.Acb(), SoundFileType::Acb), location);
  EmptyMovieLoadDatabase movie;
  EXPECT_EQ(movie.Find("a"), nullptr);
  EXPECT_TRUE(movie.GetList().empty());
}

}  // namespace
