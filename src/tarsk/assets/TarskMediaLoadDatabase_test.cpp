/*
 * Checks that the game's sound and movie load databases turn a serialized manifest into records
 * that can be looked up, and that a record's local flag follows the answer of a package probe. The
 * fixture supplies the path configs, a fake probe that logs its questions, and a helper that
 * writes records into an in-memory manifest. A database test fills the set of package files,
 * starts a build, pumps background work and frames until the task completes, and then reads the
 * database. The final test puts managers over the same databases and steps their set-up coroutine
 * by hand.
 */
#include "tarsk/assets/TarskMediaLoadDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "EngineFixture.h"
#include "parvelin/base/Background.h"
#include "system/Exceptions.h"
#include "tarsk/assets/ManifestCrypter.h"

namespace {

using namespace Tarsk::Downloads;
using namespace Parvelin;
using namespace Parvelin::Downloads;
using namespace Parvelin::Downloads::Media;

// Reports itself valid whatever bytes it holds, so damaged content gets past the validity flag and
// has to be caught by parsing. RawData returns a reference into this object, which must therefore
// outlive its readers.
class BytesManifest final : public IVersionManifest {
 public:
  explicit BytesManifest(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)) {}
  const std::vector<std::uint8_t>& RawData() const override { return m_Bytes; }
  bool IsValid() const override { return true; }

 private:
  std::vector<std::uint8_t> m_Bytes;
};

// The hashes all differ, so a path in an expectation shows which one it was built from. Name and
// bank hash are the same for every bank, so two banks made here share their server file names. The
// secondary-part fields stay at their defaults.
TarskSoundManifest Bank(std::string identifier, std::int64_t awbSize, bool split) {
  TarskSoundManifest r;
  r.m_identifier = std::move(identifier);
  r.m_name = "bank";
  r.m_hash = "bankhash";
  r.m_acbHash = "acbhash";
  r.m_acbSize = 10;
  r.m_acbPrimaryPartHash = "acbp";
  r.m_acbPrimaryPartSize = 9;
  r.m_awbHash = "awbhash";
  r.m_awbSize = awbSize;
  r.m_awbPrimaryPartHash = "awbp";
  r.m_enableSplit = split;
  r.m_labels = {"live"};
  return r;
}

// As with the banks, name and hash are fixed, so a split and a whole movie differ in their server
// file by extension alone.
TarskMovieManifest Movie(std::string identifier, bool split) {
  TarskMovieManifest r;
  r.m_identifier = std::move(identifier);
  r.m_name = "mv";
  r.m_hash = "moviehash";
  r.m_usmHash = "usmhash";
  r.m_usmSize = 100;
  r.m_usmPrimaryPartHash = "usmp";
  r.m_enableSplit = split;
  return r;
}

class TarskMediaDatabaseTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    // The format arguments are platform, name and hash: a server path becomes
    // Android/bank_bankhash plus extension, while the save path leaves the platform out and
    // becomes bank_acbp plus extension.
    PlatformName names(std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}});
    GroupConfig group("sound", "sound_map", std::make_shared<InputUrlPath>("file:///package"),
                      std::make_shared<InputUrlPath>("http://127.0.0.1:1/remote"), FilePathFormat("{0}/{1}_{2}", names),
                      SaveDataConfig("version.json", std::make_shared<PersistentDataPath>(), FilePathFormat("{1}_{2}", names)));
    // The two null arguments are the manager and database builders. Tests that construct a
    // database directly don't need them; the manager test makes its own configs with real ones.
    sound = std::make_unique<SoundConfig>(group, SoundExtensions{".awb", ".acb", ".p", ".s"}, nullptr, nullptr);
    movie = std::make_unique<MovieConfig>(group, MovieExtensions{".usm", ".p", ".s"}, nullptr, nullptr);
  }
  // A probe that answers from `inPackage` and records what it was asked.
  PackageProbe Probe() {
    // Answers before returning, and looks the path up at call time, so files inserted after
    // Probe() still count. The lambda holds the fixture's pointer and must not outlive it.
    return [this](const std::string& path, std::function<void(bool)> answer) {
      asked.push_back(path);
      answer(inPackage.contains(path));
    };
  }
  std::string Server(const std::string& file) const { return "file:///package/Android/" + file; }
  bool Wait(const BuildTaskPtr& task) {
    // The round limit turns a build that never finishes into a failed assertion instead of a hang.
    // Both calls are made in each round, so background work and frame-driven work can both move
    // on.
    for (int i = 0; i < 500 && !task->IsCompleted(); ++i) {
      Background::WaitForActivity(2);
      Frames();
    }
    // True means finished, not succeeded; callers check Error() separately.
    return task->IsCompleted();
  }
  template <class Record>
  VersionManifestPtr Manifest(ManifestForm form, std::vector<Record> records) {
    // The form has to match the parser the database was given, because a parser throws on the
    // other form.
    return std::make_shared<BytesManifest>(WriteManifest(form, TarskSingleManifest<Record>{std::move(records)}));
  }

  // The databases are built over these configs as locals of a test body, so they are destroyed
  // before the fixture's members.
  std::unique_ptr<SoundConfig> sound;
  std::unique_ptr<MovieConfig> movie;
  std::set<std::string> inPackage;
  std::vector<std::string> asked;
};

TEST(TarskManifestParsers, BuildersParseTheirFormOverTheirConverter) {
  const TarskSingleManifest<TarskSoundManifest> manifest{{Bank("se/a", 0, false)}};
  const auto binary = WriteManifest(ManifestForm::Binary, manifest);
  const auto json = WriteManifest(ManifestForm::Json, manifest);
  EXPECT_EQ(TarskBinarySoundManifestParser().Build().Parse(binary).m_manifestCollection, manifest.m_manifestCollection);
  EXPECT_EQ(TarskJsonSoundManifestParser().Build().Parse(json).m_manifestCollection, manifest.m_manifestCollection);
  // Crossing the forms shows that a parser refuses foreign bytes with ManifestFormatError rather
  // than returning an empty collection.
  EXPECT_THROW(TarskBinarySoundManifestParser().Build().Parse(json), ManifestFormatError);
  EXPECT_THROW(TarskJsonSoundManifestParser().Build().Parse(binary), ManifestFormatError);
  // The crypt converter is the manifest crypter both ways.
  const auto converter = TarskCryptConverter().Build();
  const Bytes plain{1, 2, 3};
  // The round trip alone would also pass for a converter that changed nothing; the next check ties
  // the bytes to ManifestCrypter.
  EXPECT_EQ(converter->Deserialize(converter->Serialize(plain)), plain);
  EXPECT_EQ(converter->Serialize(plain), ManifestCrypter::Serialize(plain));
}

struct ProbeCase {
  // Becomes the suffix of the test's name, so it must be unique and made of characters GoogleTest
  // accepts there.
  const char* name;
  std::int64_t awbSize;
  bool split;
  std::vector<std::string> inPackage;  // server files present
  std::string probed;                  // the file whose answer decides
  bool hasLocal;
};

class SoundProbeTest : public TarskMediaDatabaseTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(SoundProbeTest, HasLocalFollowsTheLastFileOfTheBank) {
  const auto& c = GetParam();
  // Must come before Build, since the probe may be asked as soon as the build runs.
  for (const auto& f : c.inPackage) inPackage.insert(Server(f));
  TarskSoundLoadDatabase database(TarskBinarySoundManifestParser().Build(), *sound, Probe());
  // The identifier has folders, yet the lookup below uses its last segment: se/voice/c is found as
  // c.
  const auto task = database.Build("Android", Manifest(ManifestForm::Binary, std::vector{Bank("se/voice/c", c.awbSize, c.split)}));
  ASSERT_TRUE(Wait(task));
  ASSERT_FALSE(task->Error()) << task->ErrorMessage();
  ASSERT_FALSE(asked.empty());
  // Checks the last question alone; earlier ones, such as the acb of a bank that also has an awb,
  // are left open.
  EXPECT_EQ(asked.back(), Server(c.probed));
  const auto* bank = database.Find("c");
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->HasLocal(), c.hasLocal);
  EXPECT_EQ(bank->HasAwb(), c.awbSize > 0);
}

// With an awb size of 5 the awb is asked about last and its answer stands: acb present and awb
// absent gives false, the reverse gives true. With size 0 the acb decides. A split bank is judged
// by its .p file, so SplitWithAwb is local with nothing but the awb primary part in the package.
INSTANTIATE_TEST_SUITE_P(
    Banks, SoundProbeTest,
    ::testing::Values(ProbeCase{"AcbOnly", 0, false, {"bank_bankhash.acb"}, "bank_bankhash.acb", true},
                      ProbeCase{"AcbPrimaryOnly", 0, true, {"bank_bankhash.acb.p"}, "bank_bankhash.acb.p", true},
                      ProbeCase{"AcbInPackageAwbNot", 5, false, {"bank_bankhash.acb"}, "bank_bankhash.awb", false},
                      ProbeCase{"AwbInPackageAcbNot", 5, false, {"bank_bankhash.awb"}, "bank_bankhash.awb", true},
                      ProbeCase{"SplitWithAwb", 5, true, {"bank_bankhash.awb.p"}, "bank_bankhash.awb.p", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TarskMediaDatabaseTest, SoundRecordsAreKeyedByCueSheetWithTheirFileRecordsAndLocations) {
  TarskSoundLoadDatabase database(TarskJsonSoundManifestParser().Build(), *sound, Probe());
  ASSERT_TRUE(Wait(database.Build("Android", Manifest(ManifestForm::Json, std::vector{Bank("a/b/c", 5, true)}))));
  const auto* bank = database.Find("c");
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->Identifier(), "a/b/c");
  EXPECT_EQ(bank->Acb().Identifier(), "a/b/c_acb");
  EXPECT_EQ(bank->AwbPrimaryPart().Identifier(), "a/b/c_awbPrimaryPart");
  EXPECT_EQ(bank->AcbPrimaryPart().Hash(), "acbp");
  EXPECT_EQ(bank->Labels(), std::vector<std::string>{"live"});
  // Storage by the file's own hash, servers by the bank's.
  EXPECT_EQ(database.GetSaveLocation(*bank, bank->AcbPrimaryPart(), SoundFileType::AcbPrimaryPart)->FullPath(),
            (root / "persistent" / "bank_acbp.acb.p").string());
  // The server name uses bankhash although the acb has its own hash, acbhash; the save path above
  // used the part's acbp instead.
  EXPECT_EQ(database.GetServerLocation(*bank, bank->Acb(), SoundFileType::Acb)->FullPath(), Server("bank_bankhash.acb"));
  // Bank() sets no hash for the secondary part, so this address can only come out right if it is
  // built from the bank's hash.
  EXPECT_EQ(database.GetRemoteServerLocation(*bank, bank->AcbSecondaryPart(), SoundFileType::AcbSecondaryPart)->FullPath(),
            "http://127.0.0.1:1/remote/Android/bank_bankhash.acb.s");
}

TEST_F(TarskMediaDatabaseTest, BuildFailuresKeepWhatWasAddedAndDisposeEmpties) {
  TarskSoundLoadDatabase database(TarskBinarySoundManifestParser().Build(), *sound, Probe());
  // Two banks of one cue sheet: the build fails, the first stays.
  auto task = database.Build("Android", Manifest(ManifestForm::Binary, std::vector{Bank("x/c", 0, false), Bank("y/c", 0, false)}));
  // Both identifiers end in c, so they claim the same key. The failure arrives through the task,
  // which still completes.
  ASSERT_TRUE(Wait(task));
  EXPECT_TRUE(task->Error());
  EXPECT_NE(database.Find("c"), nullptr);
  // Taken while the table holds one bank, to be compared after another build has run.
  const auto copy = database.GetList();
  // A second build without Dispose fails on the record it adds again.
  task = database.Build("Android", Manifest(ManifestForm::Binary, std::vector{Bank("x/c", 0, false), Bank("z/d", 0, false)}));
  ASSERT_TRUE(Wait(task));
  EXPECT_TRUE(task->Error());
  EXPECT_EQ(copy.size(), 1u);  // a copy: later changes do not show in it
  // Empties the table, which is what lets the same keys be added again by a later build.
  database.Dispose();
  EXPECT_EQ(database.Find("c"), nullptr);
  EXPECT_TRUE(database.GetList().empty());
  // No manifest, or a damaged one, fails and leaves the table as it was.
  for (auto manifest : {VersionManifestPtr(), VersionManifestPtr(std::make_shared<BytesManifest>(Bytes{1, 2, 3}))}) {
    task = database.Build("Android", manifest);
    ASSERT_TRUE(Wait(task));
    // The null manifest and the three stray bytes are both reported by the task; Build itself does
    // not throw.
    EXPECT_TRUE(task->Error());
    EXPECT_TRUE(database.GetList().empty());
  }
}

TEST_F(TarskMediaDatabaseTest, MoviesProbeTheirPrimaryPartWhenSplitAndTheirWholeFileOtherwise) {
  inPackage.insert(Server("mv_moviehash.usm.p"));
  TarskMovieLoadDatabase database(TarskBinaryMovieManifestParser().Build(), *movie, Probe());
  ASSERT_TRUE(Wait(database.Build("Android", Manifest(ManifestForm::Binary, std::vector{Movie("mv/split", true), Movie("mv/whole", false)}))));
  // Compared as sets because the order of the questions across movies is not part of the check.
  // The split movie asks for .usm.p and the whole one for .usm, and the package holds just the
  // first.
  EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()),
            (std::set<std::string>{Server("mv_moviehash.usm.p"), Server("mv_moviehash.usm")}));
  // Movies are looked up by their full identifier, unlike banks, so sharing a name and hash does
  // not make them collide.
  EXPECT_TRUE(database.Find("mv/split")->HasLocal());
  EXPECT_FALSE(database.Find("mv/whole")->HasLocal());
  EXPECT_EQ(database.Find("mv/split")->UsmPrimaryPart().Identifier(), "mv/split_usmPrimaryPart");
  EXPECT_EQ(database.GetList().size(), 2u);
}

TEST_F(TarskMediaDatabaseTest, PackageFileProbeAnswersForFilesOfAPackageFolder) {
  // The temporary stream closes at the end of its statement, so the file is complete on disk
  // before the probe looks.
  const auto file = root / "package.bin";
  { std::ofstream(file) << "x"; }
  const auto probe = PackageFileProbe();
  // A file URL and a bare path both reach the existing file. The http case carries that same path
  // and must still be false, so the scheme counts as well as the path.
  const struct {
    std::string path;
    bool expected;
  } cases[] = {{"file://" + file.string(), true},
               {file.string(), true},
               {"file://" + (root / "missing").string(), false},
               {"http://127.0.0.1:1/" + file.string(), false},
               {"jar:file:///base.apk!/assets/x", false}};
  for (const auto& c : cases) {
    // Counted right after the call returns, so the probe has to answer exactly once and
    // synchronously; the callback also refers to locals of this loop.
    int answers = 0;
    probe(c.path, [&](bool exists) {
      ++answers;
      EXPECT_EQ(exists, c.expected) << c.path;
    });
    EXPECT_EQ(answers, 1) << c.path;
  }
}

// Serves manifests straight from the map, so loading finishes without waiting. The map must be
// filled before a manager's set-up asks for its manifest.
class MapLoader final : public IManifestLoader {
 public:
  Engine::Coroutine LoadWait(Platform, const EntryPoint&, bool) override { co_return; }
  VersionManifestPtr GetManifest(const std::string& name) const override {
    // An unknown name gives null rather than inserting an empty entry.
    const auto it = manifests.find(name);
    return it == manifests.end() ? nullptr : it->second;
  }
  std::map<std::string, VersionManifestPtr> manifests;
};

// The game's manager builders assemble managers over the game's databases: a bank the package
// holds is found and playable from the package after the set-up, with no download.
TEST_F(TarskMediaDatabaseTest, ManagersBuiltOverTheGameDatabasesServeThePackage) {
  inPackage.insert(Server("bank_bankhash.acb"));
  inPackage.insert(Server("mv_moviehash.usm"));
  // Takes the fixture's config where SetUp passed the group, keeping its paths while supplying the
  // builders that were null there.
  SoundConfig soundConfig(*sound, SoundExtensions{".awb", ".acb", ".p", ".s"}, std::make_shared<TarskSoundManagerBuilder>(),
                          std::make_shared<TarskSoundLoadDatabaseBuilder>(std::make_shared<TarskBinarySoundManifestParser>(), Probe()));
  MovieConfig movieConfig(*movie, MovieExtensions{".usm", ".p", ".s"}, std::make_shared<TarskMovieManagerBuilder>(),
                          std::make_shared<TarskMovieLoadDatabaseBuilder>(std::make_shared<TarskBinaryMovieManifestParser>(), Probe()));
  // The key has to be sound_map, the manifest name given to the group in SetUp.
  MapLoader package;
  package.manifests["sound_map"] = Manifest(ManifestForm::Binary, std::vector{Bank("se/voice/c", 0, false)});
  auto soundManager = soundConfig.BuildManager("Android");
  auto setup = soundManager->Setup("Android", package, soundConfig);
  // Stands in for the engine's coroutine scheduler. The top entry is the innermost running
  // enumerator, and the ones below wait for it.
  std::vector<Engine::IEnumerator*> stack{&setup};
  for (int i = 0; i < 1000 && !stack.empty(); ++i) {
    auto* current = stack.back();
    // A finished enumerator is dropped and its parent resumes in the next round.
    if (!current->MoveNext()) {
      stack.pop_back();
      continue;
    }
    // The parent is not advanced while the nested enumerator is on the stack, so what it yielded
    // stays current until the child ends.
    if (auto* nested = current->Current().AsEnumerator()) {
      stack.push_back(nested);
      continue;
    }
    Background::WaitForActivity(2);
    Frames();
  }
  // A remaining entry means the set-up did not finish within the round limit, and the checks below
  // would read a half-built manager.
  ASSERT_TRUE(stack.empty());
  ASSERT_NE(soundManager->Find("c"), nullptr);
  EXPECT_TRUE(soundManager->Find("c")->HasLocal());
  EXPECT_TRUE(soundManager->HasPlayableFile("c"));
  EXPECT_FALSE(soundManager->NeedsCacheDownload("c"));
  // No frames are pumped here: a bank served from the package has nothing to fetch, so the process
  // must already be complete.
  EXPECT_EQ(soundManager->PrepareForPlaying("c")->Process()->IsCompleted(), true);
  const auto [acb, awb] = soundManager->GetFileLocation("c");
  EXPECT_EQ(acb->FullPath(), Server("bank_bankhash.acb"));
  (void)awb;
  // The movie side is checked only as far as building a manager; its set-up is not run.
  EXPECT_NE(movieConfig.BuildManager("Android"), nullptr);
}

}  // namespace
