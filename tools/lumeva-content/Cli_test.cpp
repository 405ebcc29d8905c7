/*
 * Runs the content tool's build and dump commands on small files and checks the exit status, the
 * printed text and the folders written. Build tests first lay out a source tree with Sources, then
 * call Build, which fills a server and a package folder beside it. Dump tests write a single file
 * and pass its path to the tool. Across the tests status 0 means success, 1 a fault in the input
 * and 2 wrong arguments.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "system/Json.h"
#include <sstream>
#include <string>

#include "parvelin/base/NrbfTable.h"
#include "parvelin/bundles/BundleArchive.h"
#include "parvelin/bundles/Hash128.h"
#include "parvelin/media/MediaVersionTable.h"
#include "tarsk/assets/TarskManifestParser.h"
#include "tarsk/loader/content/ContentPackage.h"
#include "ToolTest.h"

namespace {

namespace fs = std::filesystem;
using Tarsk::Downloads::ManifestForm;

using Result = Testing::ToolResult;

std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

using VersionEntry = Parvelin::Downloads::Media::MediaVersionTable::FileData;
// A media version table in the binary form with the given entries.
std::vector<std::uint8_t> BinaryVersionTable(const std::vector<VersionEntry>& entries) {
  Parvelin::NrbfTable::Writer out(Parvelin::Downloads::Media::MediaVersionTable::kClassName);
  out.List("m_list", entries);
  return out.Finish();
}

// All paths lie below the fixture's dir: src and built are the tool's inputs, server and package
// its outputs. A test that builds twice therefore builds over its own earlier output.
class LumevaContentTest : public Testing::ToolTest {
 protected:
  LumevaContentTest() : ToolTest(LUMEVA_CONTENT_EXE, "lumeva-content-test") {}
  // Returns the full path so that a test can put the new file straight into a command line.
  fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    Tarsk::Content::WriteFileAtomic(dir / name, bytes);
    return dir / name;
  }
  // A small source tree: two master files, a template and a picture, a chart, a sound bank big enough to
  // be split and a movie.
  void Sources() {
    Write("built/Mst/const.bytes", Bytes("const"));
    Write("built/Mst/text.bytes", Bytes("text"));
    Write("built/UI/Dialogs/TextDialog.json", Bytes("{\"root\":{}}"));
    Write("built/UI/Anim/wipe.png", Bytes("picture"));
    Write("src/charts/chart_1_1.json", Bytes("{\"notes\":[]}"));
    // The build splits a bank only from 64 KiB (65536 bytes) on, and when there is a waves file
    // that one must qualify too. 70000 and 80000 bytes are both above the limit; shrinking either
    // below it would end the split that the first test looks for.
    Write("src/sound/banks/BGM.cue", std::vector<std::uint8_t>(70000, 7));
    Write("src/sound/banks/BGM.waves", std::vector<std::uint8_t>(80000, 9));
    Write("src/movie/intro.webm", Bytes("movie"));
  }
  Result Build() {
    return Run("build --source " + (dir / "src").string() + " --built " + (dir / "built").string() + " --server " +
               (dir / "server").string() + " --package " + (dir / "package").string());
  }
  // The folder is found by its content, as its name is not known to the test. An empty path means
  // that no folder directly below Android holds a manifest.bundle.
  fs::path ManifestBundleFolder(const fs::path& root) {
    for (const auto& entry : fs::directory_iterator(root / "Android"))
      if (entry.is_directory() && fs::exists(entry.path() / "manifest.bundle")) return entry.path();
    return {};
  }
};

TEST_F(LumevaContentTest, BuildWritesTheServerAndThePackageFolders) {
  Sources();
  const auto result = Build();
  ASSERT_EQ(result.status, 0) << result.err;
  // The three bundles are mst and ui, from the two top-level folders of built, and charts. The
  // settings and resources bundles have no files here, and the build adds no empty bundle.
  EXPECT_NE(result.out.find("3 bundles, 1 sound banks, 1 movies"), std::string::npos) << result.out;
  for (const fs::path& root : {dir / "server", dir / "package"}) {
    EXPECT_TRUE(fs::exists(root / "versions.csv"));
    EXPECT_FALSE(ManifestBundleFolder(root).empty());
    const auto list = nlohmann::json::parse(Read(root / "Android" / "filelist.json"));
    // The list names bundles only, as paths relative to the Android folder; the sound bank and the
    // movie do not count towards the three.
    ASSERT_EQ(list.size(), 3u);
    for (const auto& entry : list) EXPECT_TRUE(fs::exists(root / "Android" / entry.get<std::string>())) << entry;
  }
  EXPECT_TRUE(fs::exists(dir / "package" / "Config" / "TarskManifestConfig.json"));
  // The split parts sit beside the whole file.
  bool split = false;
  // The search is recursive because the test does not fix the folder in which the part lies.
  for (const auto& entry : fs::recursive_directory_iterator(dir / "server"))
    split = split || entry.path().filename() == "BGM_acbPrimaryPart";
  EXPECT_TRUE(split);
  // The same sources give the same version.
  const std::string versions = Read(dir / "server" / "versions.csv");
  // This build finds versions.csv in both targets and so clears their old platform folders before
  // writing. An equal versions.csv shows that the version depends neither on the time of the build
  // nor on what was there before.
  ASSERT_EQ(Build().status, 0);
  EXPECT_EQ(Read(dir / "server" / "versions.csv"), versions);
}

TEST_F(LumevaContentTest, DumpPrintsEveryKindOfFileAsJson) {
  TarskBundleSingleManifest bundles;
  TarskBundleManifest record;
  record.m_identifier = "ui";
  record.m_name = "ui";
  record.m_hash = Parvelin::Bundles::Hash128::Compute("ui").ToString();
  record.m_crc = 7;
  record.m_length = 10;
  record.m_assets = {"UI/a.json"};
  bundles.m_manifestCollection.push_back(record);
  TarskSoundSingleManifest sounds;
  TarskSoundManifest sound;
  sound.m_identifier = sound.m_name = "BGM";
  sound.m_hash = "abc";
  sound.m_acbHash = "def";
  sound.m_acbSize = 3;
  sounds.m_manifestCollection.push_back(sound);
  // Each case pairs a file with a fragment its dump must contain. The bundle manifest appears in
  // binary and in JSON form, so both readers are covered by one record. The last three are tables
  // with an m_list, whose entries differ in their field names: m_key and m_crc in storage.json,
  // key and hash in the version tables. The fragments include the space after the colon, so they
  // also depend on the layout of the printed JSON.
  struct Case {
    const char* file;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {"bundle.bytes", Tarsk::Downloads::WriteManifest(ManifestForm::Binary, bundles), "\"m_identifier\": \"ui\""},
      {"bundle.json", Tarsk::Downloads::WriteManifest(ManifestForm::Json, bundles), "\"m_crc\": 7"},
      {"sound.bytes", Tarsk::Downloads::WriteManifest(ManifestForm::Binary, sounds), "\"m_acbHash\": \"def\""},
      {"storage.json", Bytes("{\"m_list\": [{\"m_key\": \"ui\", \"m_path\": \"ui\", \"m_hash\": \"h\", \"m_crc\": 5}]}"),
       "\"m_crc\": 5"},
      {"versions.json", Bytes("{\"m_list\": [{\"key\": \"BGM_acb\", \"path\": \"BGM\", \"hash\": \"0a\"}]}"), "\"key\": \"BGM_acb\""},
      {"versions.bytes", BinaryVersionTable({{"intro_usm", "intro", "0b"}}), "\"key\": \"intro_usm\""},
  };
  for (const auto& c : cases) {
    const auto result = Run("dump " + Write(c.file, c.bytes).string());
    EXPECT_EQ(result.status, 0) << c.file << ": " << result.err;
    EXPECT_NE(result.out.find(c.expected), std::string::npos) << c.file << ": " << result.out;
    // A successful dump must leave stderr empty, so a warning there would fail the test.
    EXPECT_TRUE(result.err.empty()) << c.file;
  }
}

TEST_F(LumevaContentTest, DumpRefusesAJsonFileOfNoKnownKind) {
  Sources();
  // A real build supplies the file: an array of strings, which parses well but has none of the
  // fields a manifest or table has.
  ASSERT_EQ(Build().status, 0);
  // The package's file list is JSON but of no dumped kind.
  const auto result = Run("dump " + (dir / "package" / "Android" / "filelist.json").string());
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.out.empty());
}

TEST_F(LumevaContentTest, BadAndHostileFilesFailWithOneLine) {
  TarskBundleSingleManifest hostile;
  TarskBundleManifest record;
  record.m_identifier = "ui";
  record.m_name = "../../etc/passwd";
  record.m_hash = Parvelin::Bundles::Hash128::Compute("ui").ToString();
  hostile.m_manifestCollection.push_back(record);
  const std::string escaping = "{\"m_manifestCollection\": [{\"m_identifier\": \"ui\", \"m_name\": \"../../x\", \"m_hash\": \"" +
                               record.m_hash + "\"}]}";
  // The cases fail at different depths: no bytes at all, bytes of no known form, JSON cut off in
  // the middle, and then well-formed tables with a bad value, such as a path that climbs out of
  // its folder, an absolute path or a negative checksum.
  struct Case {
    const char* file;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty.bytes", {}},
      {"garbage.bytes", std::vector<std::uint8_t>(100, 0x5a)},
      {"blocks.bytes", std::vector<std::uint8_t>(64, 0x00)},
      {"truncated.json", Bytes("{\"m_list\": [")},
      {"escaping.json", Bytes(escaping)},
      {"badcrc.json", Bytes("{\"m_list\": [{\"m_key\": \"a\", \"m_path\": \"a\", \"m_hash\": \"h\", \"m_crc\": -1}]}")},
      {"unsafe.json", Bytes("{\"m_list\": [{\"key\": \"../a\", \"path\": \"a\", \"hash\": \"0a\"}]}")},
      {"unsafe-versions.bytes", BinaryVersionTable({{"a", "/etc/passwd", "0a"}})},
  };
  for (const auto& c : cases) {
    const auto result = Run("dump " + Write(c.file, c.bytes).string());
    EXPECT_EQ(result.status, 1) << c.file << ": " << result.out;
    // Nothing may be printed before the fault is found, so that a reader of stdout never gets half
    // a dump.
    EXPECT_TRUE(result.out.empty()) << c.file;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << c.file << ": " << result.err;
    EXPECT_NE(result.err.find(c.file), std::string::npos) << c.file << ": " << result.err;
  }
  // A missing file is a fault of the input and gives 1. The calls after it are wrong usage and
  // give 2: no file named, an option without its value, an unknown command.
  EXPECT_EQ(Run("dump " + (dir / "missing.bytes").string()).status, 1);
  EXPECT_EQ(Run("dump").status, 2);
  EXPECT_EQ(Run("build --source").status, 2);
  EXPECT_EQ(Run("frobnicate").status, 2);
}

// The movie files below the package's movie folder (the version's hash folder left out).
std::vector<std::string> MovieFiles(const fs::path& root) {
  std::vector<std::string> files;
  const fs::path movies = root / "Android" / "Movie";
  // A build without movies may leave no such folder, which counts as an empty list.
  if (!fs::is_directory(movies)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(movies)) {
    if (!entry.is_regular_file()) continue;
    const auto relative = fs::relative(entry.path(), movies);
    // The first path component is the hash folder, and taking the path relative to it drops it:
    // HASH/Movie/Live/x_usm becomes Movie/Live/x_usm.
    files.push_back(fs::relative(relative, *relative.begin()).generic_string());
  }
  // Directory iteration has no fixed order, so the names are sorted before they are compared.
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(LumevaContentTest, MoviesAreNamedByTheKeyTheirRowsAskFor) {
  // The name has three states: text for a movie that ships, an empty string for a build that
  // succeeds without a movie, and nullptr for a refusal. Only the last extension is dropped, so
  // live_bg.0001.webm keeps its .0001, while ..webm leaves the name "." and is refused.
  struct Case {
    const char* source;  // below the movie folder
    const char* name;    // the movie's name, or nullptr when the build refuses it
  } cases[] = {
      {"intro.webm", "intro"},
      {"Movie/Common/common_sea_blue.webm", "Movie/Common/common_sea_blue"},
      {"Movie/Live/live_bg.0001.webm", "Movie/Live/live_bg.0001"},
      {"Movie/Live/notes.txt", ""},  // not a movie
      {"Movie/Bad/a:b.webm", nullptr},
      {"Movie/Bad/back\\slash.webm", nullptr},
      {"Movie/Bad/..webm", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // Every round starts from empty folders, so neither a source nor an output of the round before
    // can satisfy or spoil this one.
    fs::remove_all(dir / "src");
    fs::remove_all(dir / "package");
    fs::remove_all(dir / "server");
    Sources();
    // Sources always writes intro.webm. It is removed so that the case's own file is the only
    // movie; the first case then writes it again.
    fs::remove(dir / "src" / "movie" / "intro.webm");
    Write(std::string("src/movie/") + c.source, Bytes("movie"));
    const auto result = Build();
    if (c.name == nullptr) {
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
      EXPECT_NE(result.err.find("not a usable movie name"), std::string::npos) << result.err;
      // A refused name stops the build while it still collects its sources, before it writes to a
      // target, so there are no movie files to compare.
      continue;
    }
    ASSERT_EQ(result.status, 0) << result.err;
    // The test of the first character tells the empty name from a real one. A real name gains the
    // suffix of the stored file: intro is expected as intro_usm.
    const std::vector<std::string> expected =
        *c.name ? std::vector<std::string>{std::string(c.name) + "_usm"} : std::vector<std::string>{};
    EXPECT_EQ(MovieFiles(dir / "package"), expected);
    EXPECT_EQ(MovieFiles(dir / "server"), expected);
  }
}

TEST_F(LumevaContentTest, ThePackageShipsTheSceneBgmFadeSettings) {
  Sources();
  const std::string fades = "{\"default\": {\"fade_in_ms\": 700, \"fade_out_ms\": 900}}";
  Write("src/sound/BgmSoundFadeSceneSettings.json", Bytes(fades));
  ASSERT_EQ(Build().status, 0);
  EXPECT_EQ(Read(dir / "package" / "Config" / "BgmSoundFadeSceneSettings.json"), fades);
  // The fades are read by the client only, so the server folder must not get them.
  EXPECT_FALSE(fs::exists(dir / "server" / "Config" / "BgmSoundFadeSceneSettings.json"));
  // Sources without the file leave no stale copy in the package.
  fs::remove(dir / "src" / "sound" / "BgmSoundFadeSceneSettings.json");
  // Config lies outside the platform folder that a rebuild clears, so the old copy goes only
  // because the build removes it when the source is missing.
  ASSERT_EQ(Build().status, 0);
  EXPECT_FALSE(fs::exists(dir / "package" / "Config" / "BgmSoundFadeSceneSettings.json"));
}

TEST_F(LumevaContentTest, BuildWithoutMasterFilesFails) {
  // Sources is not called, so src is missing too, but the build checks for the Mst folder before
  // it reads anything else.
  const auto result = Run("build --source " + (dir / "src").string() + " --built " + (dir / "none").string() + " --server " +
                          (dir / "server").string() + " --package " + (dir / "package").string());
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("no master files"), std::string::npos) << result.err;
}

}  // namespace

// The package's bundles hand an asset out only as the type it was stored with, and pictures
// are asked for as sprites: a picture stored as text would never load.
TEST_F(LumevaContentTest, PackageBundlesStorePicturesAsSpritesAndFilesAsText) {
  Sources();
  ASSERT_EQ(Build().status, 0);
  const auto list = nlohmann::json::parse(Read(dir / "package" / "Android" / "filelist.json"));
  std::shared_ptr<Parvelin::Bundles::BundleArchive> ui;
  // The list does not tell which file holds the UI folder, so each archive is opened and searched
  // for the picture. This also proves that every listed file opens as a bundle.
  for (const auto& entry : list) {
    std::string error;
    auto archive = Parvelin::Bundles::BundleArchive::Open(dir / "package" / "Android" / entry.get<std::string>(), 0, error);
    ASSERT_NE(archive, nullptr) << entry << ": " << error;
    if (archive->Find("UI/Anim/wipe.png") != nullptr) ui = archive;
  }
  ASSERT_NE(ui, nullptr);
  // The picture's bytes are just the word "picture", so the expected Sprite type can come only
  // from the .png extension, not from the content.
  const struct {
    const char* path;
    Parvelin::Bundles::AssetType type;
  } cases[] = {
      {"UI/Anim/wipe.png", Parvelin::Bundles::AssetType::Sprite},
      {"UI/Dialogs/TextDialog.json", Parvelin::Bundles::AssetType::TextAsset},
  };
  for (const auto& c : cases) {
    const auto* asset = ui->Find(c.path);
    ASSERT_NE(asset, nullptr) << c.path;
    EXPECT_EQ(asset->type, c.type) << c.path;
  }
}
