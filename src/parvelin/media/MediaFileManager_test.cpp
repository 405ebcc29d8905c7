/*
 * Runs the sound-bank and movie managers through whole sessions against an HTTP peer and compares
 * what is left on disk, in the version table, in the peer's request counts and in the reported
 * errors. Test data flows one way: Serve puts random bytes on the peer and returns records with
 * their MD5s, Login hands those records to the managers as an in-memory manifest, and frames are
 * pumped until a prepare operation ends. SetUpManagers has to come before Login, because it reads
 * the stored table and builds the package's database. The peer is shared by the tests of the
 * program, so hashes and paths carry a per-test number. The tests at the end call registration,
 * deletion and database choice directly, with small hand-written files.
 */
#include "parvelin/media/MovieFileManager.h"
#include "parvelin/media/SoundFileManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <thread>

#include "EngineFixture.h"
#include "engine/net/WebRequest.h"
#include "parvelin/base/Background.h"
#include "parvelin/media/FileHash.h"
#include "parvelin/testing/Damage.h"
#include "parvelin/media/SplitFile.h"
#include "parvelin/testing/CdnPeer.h"

namespace {

using namespace Parvelin;
using namespace Parvelin::Downloads;
using namespace Parvelin::Downloads::Media;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A manifest that is nothing more than bytes in memory, filled from the BuildMapJson writers, so
// the databases parse the same form of data they would get from a loaded manifest.
class BytesManifest final : public IVersionManifest {
 public:
  explicit BytesManifest(Bytes bytes) : m_Bytes(std::move(bytes)) {}
  const Bytes& RawData() const override { return m_Bytes; }
  bool IsValid() const override { return true; }

 private:
  Bytes m_Bytes;
};

// Answers manifest requests from a map the test fills by hand, so LoadWait has nothing to wait
// for. The keys must equal the build map names given to the configs, "sound_map" and "movie_map";
// an unknown name gives null.
class MapLoader final : public IManifestLoader {
 public:
  Engine::Coroutine LoadWait(Platform, const EntryPoint&, bool) override { co_return; }
  VersionManifestPtr GetManifest(const std::string& name) const override {
    const auto it = manifests.find(name);
    return it == manifests.end() ? nullptr : it->second;
  }
  std::map<std::string, VersionManifestPtr> manifests;
};

// The same size and seed give the same bytes in each run, so a failure can be repeated. Different
// seeds keep the contents of two families apart, and a mix-up between them shows in the byte
// comparison.
Bytes RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

// Hashes by way of a file, since FileHash::Compute takes a path. The inner braces close the stream
// first; without them the last buffered bytes might not be on disk when the file is read.
std::string Md5(const Bytes& bytes, const fs::path& scratch) {
  { std::ofstream(scratch, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size()); }
  const auto digest = FileHash::Compute(scratch);
  std::string hex;
  // Two lowercase digits per byte, high half first: 0x0A becomes "0a", so 16 bytes give the 32
  // characters a record holds.
  for (auto b : *digest) {
    static const char* digits = "0123456789abcdef";
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

// For expected lists whose names contain hashes: their order depends on the hash values, so it
// can't be written down in advance and has to be computed to match FilesIn.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// A file that can't be opened gives an empty vector and no error, so comparing it with the served
// bytes fails as it should.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One file family as served: the whole file and its two parts with their hashes.
struct Family {
  // The bytes are kept beside their records so that a test can compare a stored or merged file
  // with exactly what was served.
  Bytes whole, primary, secondary;
  MediaFileData wholeRecord, primaryRecord, secondaryRecord;
};

// The fixture of all tests here: one sound and one movie manager on a temporary storage folder,
// with the peer as both the server and the remote root. Errors and operation ends are gathered in
// lists that grow over the whole test, so expectations state the full history and not just the
// last step.
class MediaManagerTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    // The peer outlives the test, so a fault set by an earlier test would otherwise still be in
    // force.
    peer.ClearFaults();
    PlatformName names(std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}});
    // Served and stored names differ. The URL pattern gives "Android/bank_b1t1" plus extension,
    // with the bank's or movie's hash; the save pattern drops the platform, and the file's own MD5
    // takes the hash's place, as in "bank_<md5>.acb". Two versions of a file can therefore lie
    // side by side in storage until registration removes the older one.
    auto group = [&](const std::string& folder, const std::string& buildMap) {
      return GroupConfig(folder, buildMap, std::make_shared<InputUrlPath>(peer.Url("server")),
                         std::make_shared<InputUrlPath>(peer.Url("remote")), FilePathFormat("{0}/{1}_{2}", names),
                         SaveDataConfig("version.json",
                                        std::make_shared<SubStorage>(std::make_shared<PersistentDataPath>(), folder),
                                        FilePathFormat("{1}_{2}", names)));
    };
    // The last two extensions mark the parts and are appended to the whole file's extension, so a
    // primary part of an acb file ends in ".acb.p".
    soundConfig = std::make_unique<SoundConfig>(group("sound", "sound_map"), SoundExtensions{".awb", ".acb", ".p", ".s"},
                                                std::make_shared<RuntimeSoundManagerBuilder>(),
                                                std::make_shared<RuntimeSoundDatabaseBuilder>());
    movieConfig = std::make_unique<MovieConfig>(group("movie", "movie_map"), MovieExtensions{".usm", ".p", ".s"},
                                                std::make_shared<RuntimeMovieManagerBuilder>(),
                                                std::make_shared<RuntimeMovieDatabaseBuilder>());
    package.manifests["sound_map"] = std::make_shared<BytesManifest>(BuildMapJson::WriteSound({}));
    package.manifests["movie_map"] = std::make_shared<BytesManifest>(BuildMapJson::WriteMovie({}));
    // The managers are built here but not set up: a test can still place stored files or package
    // manifests before it calls SetUpManagers.
    sound = soundConfig->BuildManager("Android");
    movie = movieConfig->BuildManager("Android");
    // One inner list arrives per report, so the outer size counts reports and the inner size
    // counts the failures in one of them.
    sound->SetOnError([this](const std::vector<ResultCode>& list) { soundErrors.push_back(list); });
    movie->SetOnError([this](const std::vector<ResultCode>& list) { movieErrors.push_back(list); });
  }
  void TearDown() override {
    // The managers go first, while their configs, which the shared base holds by reference, and
    // the test's folder still exist.
    sound.reset();
    movie.reset();
    ::Testing::EngineTest::TearDown();
  }

  // The family `stem` (identifier prefix) of a bank or movie named `name` with hash `bankHash`,
  // put on the peer: the primary part on the server root, the secondary part on the remote
  // root, the whole file on the server root (for unsplit downloads).
  Family Serve(const std::string& identifier, const std::string& name, const std::string& bankHash,
               const std::string& wholeSuffix, const std::string& extension, std::size_t size, unsigned seed,
               const std::string& version = "") {
    Family f;
    f.whole = RandomBytes(size, seed);
    // Split fills both part buffers from the whole, so merging the parts has to give back f.whole
    // byte for byte.
    SplitFile::Split(f.whole, f.primary, f.secondary);
    // The scratch file lies beside the storage folders, not in them, so it neither shows up in
    // FilesIn nor gets cleaned as an orphan.
    const auto scratch = root / "scratch.bin";
    // Identifiers are built by suffix: "movie/op" with "_usm" gives "movie/op_usm" for the whole
    // file, then "movie/op_usmPrimaryPart" and "movie/op_usmSecondaryPart". The three records
    // share a name, but each has the MD5 and size of its own bytes.
    f.wholeRecord = MediaFileData(identifier + wholeSuffix, name, Md5(f.whole, scratch), static_cast<std::int64_t>(size));
    f.primaryRecord = MediaFileData(identifier + wholeSuffix + "PrimaryPart", name, Md5(f.primary, scratch),
                                    static_cast<std::int64_t>(f.primary.size()));
    f.secondaryRecord = MediaFileData(identifier + wholeSuffix + "SecondaryPart", name, Md5(f.secondary, scratch),
                                      static_cast<std::int64_t>(f.secondary.size()));
    const std::string path = "Android/" + name + "_" + bankHash + extension;
    // For the movie "op" with hash "m1t1" this serves "Android/op_m1t1.usm" and
    // "Android/op_m1t1.usm.p" under the server root and "Android/op_m1t1.usm.s" under the remote
    // root. Since the parts sit under different roots, the request counts show which of them was
    // fetched.
    peer.Put("server", path, f.whole, version);
    peer.Put("server", path + ".p", f.primary, version);
    peer.Put("remote", path + ".s", f.secondary, version);
    return f;
  }

  SoundFileData Bank(const std::string& identifier, const std::string& hash, const Family& acb, const Family* awb,
                     bool split) {
    const MediaFileData none;
    return SoundFileData(identifier, SoundFileDataUtility::GetCueSheetName(identifier), "bank", hash, {"label"},
                         acb.wholeRecord, acb.primaryRecord, acb.secondaryRecord, awb ? awb->wholeRecord : none,
                         awb ? awb->primaryRecord : none, awb ? awb->secondaryRecord : none, split);
  }

  // Replaces both remote manifests before logging in, so a second call stands for a new content
  // version. Leaving out the movies logs the movie manager in with an empty list. An ASSERT that
  // fails here returns only from this function; a caller that must stop wraps the call in
  // ASSERT_NO_FATAL_FAILURE.
  void Login(const SoundBuildMapTable& sounds, const MovieBuildMapTable& movies = {}) {
    remote.manifests["sound_map"] = std::make_shared<BytesManifest>(BuildMapJson::WriteSound(sounds));
    remote.manifests["movie_map"] = std::make_shared<BytesManifest>(BuildMapJson::WriteMovie(movies));
    auto a = sound->Login("Android", remote, *soundConfig);
    ASSERT_TRUE(Run(a));
    auto b = movie->Login("Android", remote, *movieConfig);
    ASSERT_TRUE(Run(b));
  }

  // Setup loads the version table, cleans the storage, saves the table and builds the package's
  // database. That is why "version.json" appears in the expected file lists even when no download
  // succeeded, and why package manifests must be in place before this call.
  void SetUpManagers() {
    auto a = sound->Setup("Android", package, *soundConfig);
    ASSERT_TRUE(Run(a));
    auto b = movie->Setup("Android", package, *movieConfig);
    ASSERT_TRUE(Run(b));
  }

  // Frames of 1/60 s of game time each; the waits give workers and transfers real time, so a
  // game-time stall limit is not reached only because frames run faster than real time.
  void Frame() {
    Engine::WebRequest::WaitForActivity(1);
    Background::WaitForActivity(1);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    // The engine's frame runs before the managers' updates, and both managers are updated
    // whichever one a test is about.
    Frames();
    sound->DoUpdate();
    movie->DoUpdate();
  }

  // Runs a step sequence with its nested sequences, one frame per yield.
  bool Run(Engine::IEnumerator& top) {
    // The innermost unfinished sequence is on top of the stack, and only that one is advanced. The
    // pointers are not owned: a nested sequence lives in its parent's current value, which stays
    // put because the parent moves again only after the nested one has been popped.
    std::vector<Engine::IEnumerator*> stack{&top};
    // The limit turns a sequence that never ends into a false result. It counts steps, not frames:
    // pushing a nested sequence and popping a finished one each use one up.
    for (int i = 0; i < 3000 && !stack.empty(); ++i) {
      auto* current = stack.back();
      if (!current->MoveNext()) {
        stack.pop_back();
        continue;
      }
      // A nested sequence starts at once, without a frame in between; only other yields reach
      // Frame below.
      if (auto* nested = current->Current().AsEnumerator()) {
        stack.push_back(nested);
        continue;
      }
      Frame();
    }
    return stack.empty();
  }

  // The condition is tested before the first frame, so one that already holds costs no frame.
  // After 3000 frames it is asked a last time and its answer returned, which makes a hang a failed
  // test.
  bool Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) Frame();
    return done();
  }

  // Prepares and waits; the operation's end is counted.
  bool Prepare(const MediaPreloadOperationPtr& op) {
    // The operation is already queued when the callback is set, but no frame has run since, so its
    // end is still seen. The result says only that the operation ended; whether it succeeded is
    // what `finished` records.
    op->OnFinished = [this](bool ok) { finished.push_back(ok); };
    return Pump([&] { return op->IsEnded(); });
  }

  fs::path SoundFolder() const { return root / "persistent" / "sound"; }
  fs::path MovieFolder() const { return root / "persistent" / "movie"; }
  // Paths are relative to the folder, with sub-folders included, as in "deep/inner_i.acb". Only
  // regular files are listed, so an empty folder needs its own check, and a folder that doesn't
  // exist gives an empty list.
  std::vector<std::string> FilesIn(const fs::path& folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file()) names.push_back(fs::relative(it->path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // One peer for the whole program: its shutdown waits out idle connections. Every test's
  // hashes carry the test's number, so paths and request counts are the test's own.
  static Parvelin::Testing::CdnPeer& SharedPeer() {
    static Parvelin::Testing::CdnPeer shared(std::chrono::seconds(900));
    return shared;
  }
  // In the third test, "b1" becomes "b1t3".
  std::string H(const std::string& hash) const { return hash + "t" + std::to_string(serial); }
  // The peer path that Serve used for a file. It adds the test number itself, so it takes the bare
  // hash, where Serve takes one already passed through H: in the third test, P("bank", "b1",
  // ".acb.p") gives "Android/bank_b1t3.acb.p".
  std::string P(const std::string& name, const std::string& hash, const std::string& extension) const {
    return "Android/" + name + "_" + H(hash) + extension;
  }

  // GoogleTest builds a new fixture object per test, so each one gets the next number, starting at
  // 1; fixtures derived from this one draw from the same counter.
  static inline int nextSerial = 0;
  int serial = ++nextSerial;
  Parvelin::Testing::CdnPeer& peer = SharedPeer();
  std::unique_ptr<SoundConfig> soundConfig;
  std::unique_ptr<MovieConfig> movieConfig;
  // The package loader feeds Setup and so the built-in databases; the remote one feeds Login and
  // so the remote databases.
  MapLoader package, remote;
  std::unique_ptr<ISoundFileManager> sound;
  std::unique_ptr<IMovieFileManager> movie;
  std::vector<std::vector<ResultCode>> soundErrors, movieErrors;
  // Results in the order the operations ended, true for completed. An operation that ended twice
  // would show as an extra entry.
  std::vector<bool> finished;
};

// Follows a split bank and a split movie through their stages: unknown, primary part cached, whole
// file merged, and back to the primary part alone after use.
TEST_F(MediaManagerTest, SplitBankAndMovieCacheThenDownloadMergeVerifyAndLoad) {
  SetUpManagers();
  // Both files of the bank are served under one name and one bank hash, so their paths differ only
  // in the extension: ".acb" or ".awb".
  const auto acb = Serve("se/voice/bank01_acb", "bank", H("b1"), "_acb", ".acb", 5000, 1);
  const auto awb = Serve("se/voice/bank01_awb", "bank", H("b1"), "_awb", ".awb", 9000, 2);
  // The bank's file records share the bank's identifier; rebuild them under it.
  SoundFileData bank("se/voice/bank01", "bank01", "bank", H("b1"), {},
                     MediaFileData("se/voice/bank01_acb", "bank", acb.wholeRecord.Hash(), 5000),
                     MediaFileData("se/voice/bank01_acbPrimaryPart", "bank", acb.primaryRecord.Hash(), acb.primaryRecord.Size()),
                     MediaFileData("se/voice/bank01_acbSecondaryPart", "bank", acb.secondaryRecord.Hash(), acb.secondaryRecord.Size()),
                     MediaFileData("se/voice/bank01_awb", "bank", awb.wholeRecord.Hash(), 9000),
                     MediaFileData("se/voice/bank01_awbPrimaryPart", "bank", awb.primaryRecord.Hash(), awb.primaryRecord.Size()),
                     MediaFileData("se/voice/bank01_awbSecondaryPart", "bank", awb.secondaryRecord.Hash(), awb.secondaryRecord.Size()),
                     true);
  const auto usm = Serve("movie/op", "op", H("m1"), "_usm", ".usm", 20000, 3);
  MovieFileData opening("movie/op", "op", H("m1"), {}, usm.wholeRecord, usm.primaryRecord, usm.secondaryRecord, true);
  Login({{bank}}, {{opening}});

  // Banks are looked up by cue sheet name, here "bank01" for the identifier "se/voice/bank01",
  // while movies are looked up by their full identifier.
  EXPECT_TRUE(sound->NeedsCacheDownload("bank01"));
  EXPECT_FALSE(sound->HasPlayableFile("bank01"));
  EXPECT_TRUE(movie->NeedsCacheDownload("movie/op"));

  // Caching fetches only the primary parts.
  ASSERT_TRUE(Prepare(sound->PrepareForCaching("bank01")));
  ASSERT_TRUE(Prepare(movie->PrepareForCaching("movie/op")));
  EXPECT_EQ(peer.RequestCount("server", P("bank", "b1", ".acb.p")), 1);
  EXPECT_EQ(peer.RequestCount("server", P("bank", "b1", ".awb.p")), 1);
  EXPECT_EQ(peer.RequestCount("remote", P("bank", "b1", ".acb.s")), 0);
  // A stored primary part is enough for the cache question but not for playing, which needs the
  // merged file.
  EXPECT_FALSE(sound->NeedsCacheDownload("bank01"));
  EXPECT_FALSE(movie->NeedsCacheDownload("movie/op"));
  EXPECT_FALSE(sound->HasPlayableFile("bank01"));

  // Playing fetches the secondary parts only and merges each family.
  ASSERT_TRUE(Prepare(sound->PrepareForPlaying("bank01")));
  ASSERT_TRUE(Prepare(movie->PrepareForPlaying("movie/op")));
  EXPECT_EQ(finished, (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(soundErrors.empty());
  EXPECT_TRUE(movieErrors.empty());
  // Still one request after playing: the stored primary part went into the merge and wasn't
  // fetched again.
  EXPECT_EQ(peer.RequestCount("server", P("bank", "b1", ".acb.p")), 1);
  EXPECT_EQ(peer.RequestCount("remote", P("bank", "b1", ".awb.s")), 1);
  EXPECT_TRUE(sound->HasPlayableFile("bank01"));
  EXPECT_TRUE(movie->HasPlayableFile("movie/op"));

  const auto [acbAt, awbAt] = sound->GetFileLocation("bank01");
  EXPECT_EQ(ReadFile(acbAt->FullPath()), acb.whole);
  EXPECT_EQ(ReadFile(awbAt->FullPath()), awb.whole);
  EXPECT_EQ(ReadFile(movie->GetFileLocation("movie/op")->FullPath()), usm.whole);
  EXPECT_EQ(sound->GetSplitFileCacheList(), std::vector<std::string>{"bank01"});
  EXPECT_EQ(movie->GetSplitFileCacheList(), std::vector<std::string>{"movie/op"});

  // The table file names every stored file and survives a new manager.
  auto& manager = dynamic_cast<SoundFileManager&>(*sound);
  // Two files, acb and awb, with three entries each: the whole file, the primary part and the
  // secondary part.
  EXPECT_EQ(manager.Table().GetList().size(), 6u);
  // Reading the table back with a fresh builder shows that the registrations reached the disk and
  // not only memory.
  EXPECT_EQ(JsonMediaSaveDataBuilder::Build().Read(SoundFolder() / "version.json").GetList(), manager.Table().GetList());

  // After use only the primary parts stay.
  EXPECT_TRUE(sound->DeleteSplitFileCache("bank01").IsSuccess());
  EXPECT_TRUE(movie->DeleteSplitFileCache("movie/op").IsSuccess());
  EXPECT_EQ(FilesIn(SoundFolder()), Sorted({"bank_" + acb.primaryRecord.Hash() + ".acb.p",
                                            "bank_" + awb.primaryRecord.Hash() + ".awb.p", "version.json"}));
  EXPECT_EQ(FilesIn(MovieFolder()), (std::vector<std::string>{"op_" + usm.primaryRecord.Hash() + ".usm.p", "version.json"}));
  EXPECT_TRUE(sound->GetSplitFileCacheList().empty());
  // Removing the merged files leaves the bank cached, so the next play needs only the secondary
  // parts.
  EXPECT_FALSE(sound->NeedsCacheDownload("bank01"));
}

// One way for the peer to fail and the result expected from it. The class is an integer division:
// 200404 / 100000 is 2. Where the exact code isn't fixed, code is 0 and only the class is
// compared.
struct FaultCase {
  const char* name;
  Parvelin::Testing::Fault fault;
  std::int64_t codeClass;  // code / 100000
  std::int64_t code;       // 0: any code of the class
};

class MediaFaultTest : public MediaManagerTest, public ::testing::WithParamInterface<FaultCase> {};

// The fault hits only the secondary part, so the test can tell what a half-finished split download
// keeps (the primary part) from what it must not leave behind.
TEST_P(MediaFaultTest, AFailedPartEndsWithItsCodeAndLeavesNothingHalfWritten) {
  SetUpManagers();
  const auto usm = Serve("movie/ed", "ed", H("m2"), "_usm", ".usm", 30000, 4);
  MovieFileData ending("movie/ed", "ed", H("m2"), {}, usm.wholeRecord, usm.primaryRecord, usm.secondaryRecord, true);
  Login({}, {{ending}});
  peer.SetFault("remote", P("ed", "m2", ".usm.s"), GetParam().fault);

  ASSERT_TRUE(Prepare(movie->PrepareForPlaying("movie/ed")));
  // One more update after the operation ended, so that an error list still due is delivered before
  // it is checked.
  Frame();
  EXPECT_EQ(finished, std::vector<bool>{false});
  ASSERT_EQ(movieErrors.size(), 1u);
  // The operation joins the two downloads and a merge, yet one failure is reported: the merge that
  // could not run adds no code of its own.
  ASSERT_EQ(movieErrors[0].size(), 1u) << movieErrors[0][1].Message();
  const auto code = movieErrors[0][0].Code();
  EXPECT_EQ(code / 100000, GetParam().codeClass) << code;
  if (GetParam().code != 0) {
    EXPECT_EQ(code, GetParam().code);
  }
  // The primary part arrived and is registered (its download may still be finishing when
  // the secondary part's failure ends the operation); neither the secondary part nor a whole
  // file stays.
  const auto& table = dynamic_cast<MovieFileManager&>(*movie).Table();
  EXPECT_TRUE(Pump([&] { return table.Find(usm.primaryRecord) != nullptr; }));
  EXPECT_EQ(FilesIn(MovieFolder()), (std::vector<std::string>{"ed_" + usm.primaryRecord.Hash() + ".usm.p", "version.json"}));
  EXPECT_FALSE(movie->HasPlayableFile("movie/ed"));
  // A later attempt after the fault clears succeeds with the cached primary part.
  peer.ClearFaults();
  ASSERT_TRUE(Prepare(movie->PrepareForPlaying("movie/ed")));
  EXPECT_EQ(finished, (std::vector<bool>{false, true}));
  // The count stays at one over both attempts, so the second one used the primary part that the
  // failed attempt had registered.
  EXPECT_EQ(peer.RequestCount("server", P("ed", "m2", ".usm.p")), 1);
  EXPECT_EQ(ReadFile(movie->GetFileLocation("movie/ed")->FullPath()), usm.whole);
}

// The two HTTP cases end in their status, 404 and 500. The broken transfers, Truncate and Reset,
// fix only class 1, and a wrong length has to give 300000.
INSTANTIATE_TEST_SUITE_P(Faults, MediaFaultTest,
                         ::testing::Values(FaultCase{"NotFound", Parvelin::Testing::Fault::NotFound, 2, 200404},
                                           FaultCase{"ServerError", Parvelin::Testing::Fault::ServerError, 2, 200500},
                                           FaultCase{"Truncate", Parvelin::Testing::Fault::Truncate, 1, 0},
                                           FaultCase{"Reset", Parvelin::Testing::Fault::Reset, 1, 0},
                                           FaultCase{"WrongLength", Parvelin::Testing::Fault::WrongLength, 3, 300000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediaManagerTest, AFileThatFailsItsChecksumIsReportedOnceAndNotKept) {
  SetUpManagers();
  const auto acb = Serve("bgm/title", "title", H("t1"), "_acb", ".acb", 4000, 5);
  auto bad = acb.wholeRecord;
  // A well-formed hash that the served bytes don't have, with the true size kept, so that nothing
  // but the MD5 test can reject the file.
  bad = MediaFileData(bad.Identifier(), bad.Name(), std::string(32, '0'), bad.Size());
  SoundFileData bank("bgm/title", "title", "title", H("t1"), {}, bad, acb.primaryRecord, acb.secondaryRecord, MediaFileData(),
                     MediaFileData(), MediaFileData(), false);
  Login({{bank}});
  ASSERT_TRUE(Prepare(sound->PrepareForPlaying("title")));
  Frame();
  EXPECT_EQ(finished, std::vector<bool>{false});
  ASSERT_EQ(soundErrors.size(), 1u);
  ASSERT_EQ(soundErrors[0].size(), 1u);
  EXPECT_EQ(soundErrors[0][0].Code(), ParvelinResult::Code::FileValidationError);
  EXPECT_EQ(soundErrors[0][0].Message(), "Checksum Validation Failed. bgm/title_acb");
  // The rejected download is gone from the storage folder, and no other file of it remains.
  EXPECT_EQ(FilesIn(SoundFolder()), std::vector<std::string>{"version.json"});
  EXPECT_FALSE(sound->HasPlayableFile("title"));
}

// A stored file damaged on disk (each way a kept file is found damaged), a sound bank's or a
// movie's, is checked against the manifest's MD5 the first time a session looks, removed with
// one warning naming it and downloaded again; a damaged version table starts empty with one
// warning, and its files are cleaned up and downloaded again. No error reaches the manager's
// list.
TEST_F(MediaManagerTest, ADamagedStoredFileOrTableIsNamedRemovedAndDownloadedAgain) {
  const auto acb = Serve("bgm/disk", "disk", H("d1"), "_acb", ".acb", 3000, 8);
  const SoundFileData bank("bgm/disk", "disk", "disk", H("d1"), {}, acb.wholeRecord, acb.primaryRecord, acb.secondaryRecord,
                           MediaFileData(), MediaFileData(), MediaFileData(), false);
  const auto usm = Serve("movie/disk", "reel", H("d2"), "_usm", ".usm", 5000, 11);
  const MovieFileData reel("movie/disk", "reel", H("d2"), {}, usm.wholeRecord, usm.primaryRecord, usm.secondaryRecord, false);
  // One row per manager, so that sounds and movies run through the same steps: the storage folder,
  // the stored file's name, its path on the peer and the bytes it must hold.
  struct Kind {
    const char* name;
    fs::path folder, file;
    std::string served;
    const Bytes* whole;
  };
  for (const Kind& kind : {Kind{"sound", SoundFolder(), "disk_" + acb.wholeRecord.Hash() + ".acb", P("disk", "d1", ".acb"), &acb.whole},
                           Kind{"movie", MovieFolder(), "reel_" + usm.wholeRecord.Hash() + ".usm", P("reel", "d2", ".usm"), &usm.whole}}) {
    const bool isMovie = std::string(kind.name) == "movie";
    // A new session on the same folder: a fresh manager, set up and logged in.
    auto session = [&] {
      // New managers start with an empty set of verified files. With the old ones, a damaged file
      // of the right size would pass as already checked in this session.
      sound = soundConfig->BuildManager("Android");
      movie = movieConfig->BuildManager("Android");
      sound->SetOnError([this](const std::vector<ResultCode>& list) { soundErrors.push_back(list); });
      movie->SetOnError([this](const std::vector<ResultCode>& list) { movieErrors.push_back(list); });
      ASSERT_NO_FATAL_FAILURE(SetUpManagers());
      ASSERT_NO_FATAL_FAILURE(Login({{bank}}, {{reel}}));
    };
    const auto prepare = [&] { return Prepare(isMovie ? movie->PrepareForPlaying("movie/disk") : sound->PrepareForPlaying("disk")); };
    const auto playable = [&] { return isMovie ? movie->HasPlayableFile("movie/disk") : sound->HasPlayableFile("disk"); };
    ASSERT_NO_FATAL_FAILURE(session());
    ASSERT_TRUE(prepare());
    // Counts the expected requests for this kind's file: one for the first download, then one more
    // per damage, since each round must fetch the file exactly once again.
    int fetches = 1;
    for (const bool table : {false, true})
      for (const auto damage : Parvelin::Testing::kDamages) {
        SCOPED_TRACE(std::string(kind.name) + (table ? ": the table " : ": the file ") + Parvelin::Testing::DamageName(damage));
        const fs::path file = table ? kind.folder / "version.json" : kind.folder / kind.file;
        // The running count is passed along as a varying number, so that no two rounds of a kind
        // get the same one.
        ASSERT_TRUE(Parvelin::Testing::DamageFile(file, damage, static_cast<std::uint32_t>(fetches)));
        // Cleared before the session starts, because a damaged table is already reported during
        // set-up, while a damaged file is noticed when it is first looked at.
        logs.clear();
        ASSERT_NO_FATAL_FAILURE(session());
        // For a damaged file this question itself triggers the check and the removal. For a
        // damaged table the entries are lost, so set-up has already cleaned the file away as an
        // orphan.
        EXPECT_FALSE(playable());
        ASSERT_TRUE(prepare());
        ++fetches;
        EXPECT_EQ(peer.RequestCount("server", kind.served), fetches);
        EXPECT_EQ(ReadFile(kind.folder / kind.file), *kind.whole);
        EXPECT_TRUE(playable());
        // Counts only warnings that contain the damaged file's full path; a warning that didn't
        // name the file would leave the count at zero.
        const auto named = std::count_if(logs.begin(), logs.end(), [&](const ::Testing::LogEntry& e) {
          return e.type == Engine::LogType::Warning && e.message.find(file.string()) != std::string::npos;
        });
        EXPECT_EQ(named, 1);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
        EXPECT_TRUE(soundErrors.empty());
        EXPECT_TRUE(movieErrors.empty());
      }
  }
}

TEST_F(MediaManagerTest, AVersionChangeReplacesTheStoredFile) {
  SetUpManagers();
  const auto v1 = Serve("bgm/home", "home", H("h1"), "_acb", ".acb", 3000, 6);
  // Identifier and name are the same as in the first version; only the hash, and with it the
  // content, differs. The peer serves both versions side by side.
  const auto v2 = Serve("bgm/home", "home", H("h2"), "_acb", ".acb", 3500, 7);
  auto record = [](const Family& f, const std::string& hash) {
    return SoundFileData("bgm/home", "home", "home", hash, {}, f.wholeRecord, f.primaryRecord, f.secondaryRecord,
                         MediaFileData(), MediaFileData(), MediaFileData(), false);
  };
  Login({{record(v1, H("h1"))}});
  ASSERT_TRUE(Prepare(sound->PrepareForPlaying("home")));
  EXPECT_EQ(FilesIn(SoundFolder()), (std::vector<std::string>{"home_" + v1.wholeRecord.Hash() + ".acb", "version.json"}));
  // Already stored: nothing is fetched again.
  ASSERT_TRUE(Prepare(sound->PrepareForPlaying("home")));
  EXPECT_EQ(peer.RequestCount("server", P("home", "h1", ".acb")), 1);

  // Logging out empties the remote database, so the bank can't be found any more, but the stored
  // file and its table entry stay.
  sound->Logout();
  EXPECT_EQ(sound->Find("home"), nullptr);
  Login({{record(v2, H("h2"))}});
  // The table still holds the first version's hash for "bgm/home_acb", which no longer matches the
  // record, so the file on disk doesn't count.
  EXPECT_FALSE(sound->HasPlayableFile("home"));
  EXPECT_TRUE(sound->NeedsCacheDownload("home"));
  ASSERT_TRUE(Prepare(sound->PrepareForPlaying("home")));
  EXPECT_EQ(finished, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(FilesIn(SoundFolder()), (std::vector<std::string>{"home_" + v2.wholeRecord.Hash() + ".acb", "version.json"}));
  EXPECT_EQ(ReadFile(sound->GetFileLocation("home").first->FullPath()), v2.whole);
  const auto& table = dynamic_cast<SoundFileManager&>(*sound).Table();
  // Both versions share the key "bgm/home_acb", so registering the second replaces the entry and
  // doesn't add another.
  ASSERT_EQ(table.GetList().size(), 1u);
  EXPECT_EQ(table.GetList()[0].hash, v2.wholeRecord.Hash());
}

TEST_F(MediaManagerTest, TwoRequestsForOneFileShareOneDownload) {
  SetUpManagers();
  const auto acb = Serve("bgm/live", "live", H("l1"), "_acb", ".acb", 6000, 8);
  Login({{SoundFileData("bgm/live", "live", "live", H("l1"), {}, acb.wholeRecord, acb.primaryRecord, acb.secondaryRecord,
                        MediaFileData(), MediaFileData(), MediaFileData(), false)}});
  peer.SetFault("server", P("live", "l1", ".acb"), Parvelin::Testing::Fault::Trickle, 1);
  // Both requests are made before a frame runs, so the second one always finds the first
  // unfinished. The peer's count of one then shows that they shared the transfer.
  auto first = sound->PrepareForPlaying("live");
  auto second = sound->PrepareForPlaying("live");
  first->OnFinished = [this](bool ok) { finished.push_back(ok); };
  second->OnFinished = [this](bool ok) { finished.push_back(ok); };
  ASSERT_TRUE(Pump([&] { return first->IsEnded() && second->IsEnded(); }));
  EXPECT_EQ(finished, (std::vector<bool>{true, true}));
  EXPECT_EQ(peer.RequestCount("server", P("live", "l1", ".acb")), 1);
}

TEST_F(MediaManagerTest, ASecondRequestForAFileThatFailsItsCheckEndsFailedToo) {
  SetUpManagers();
  const auto acb = Serve("bgm/event", "event", H("e1"), "_acb", ".acb", 6000, 10);
  // The size is right and the hash is not, so the shared download succeeds as a transfer and fails
  // only at the MD5 test.
  const MediaFileData bad(acb.wholeRecord.Identifier(), acb.wholeRecord.Name(), std::string(32, 'f'), acb.wholeRecord.Size());
  Login({{SoundFileData("bgm/event", "event", "event", H("e1"), {}, bad, acb.primaryRecord, acb.secondaryRecord,
                        MediaFileData(), MediaFileData(), MediaFileData(), false)}});
  peer.SetFault("server", P("event", "e1", ".acb"), Parvelin::Testing::Fault::Trickle, 1);
  auto first = sound->PrepareForPlaying("event");
  auto second = sound->PrepareForPlaying("event");
  first->OnFinished = [this](bool ok) { finished.push_back(ok); };
  second->OnFinished = [this](bool ok) { finished.push_back(ok); };
  ASSERT_TRUE(Pump([&] { return first->IsEnded() && second->IsEnded(); }));
  Frame();
  EXPECT_EQ(finished, (std::vector<bool>{false, false}));
  EXPECT_EQ(peer.RequestCount("server", P("event", "e1", ".acb")), 1);
  // Two operations fail but one code is reported: the error belongs to the shared download, not to
  // the requests waiting for it.
  ASSERT_EQ(soundErrors.size(), 1u);
  EXPECT_EQ(soundErrors[0].size(), 1u);
}

TEST_F(MediaManagerTest, StopEndsQueuedOperationsOnceAndDropsTheirErrors) {
  SetUpManagers();
  const auto acb = Serve("bgm/gacha", "gacha", H("g1"), "_acb", ".acb", 6000, 9);
  Login({{SoundFileData("bgm/gacha", "gacha", "gacha", H("g1"), {}, acb.wholeRecord, acb.primaryRecord, acb.secondaryRecord,
                        MediaFileData(), MediaFileData(), MediaFileData(), false)}});
  peer.SetFault("server", P("gacha", "g1", ".acb"), Parvelin::Testing::Fault::Stall, 1);
  auto op = sound->PrepareForPlaying("gacha");
  op->OnFinished = [this](bool ok) { finished.push_back(ok); };
  // Two frames let the download get under way, so that Stop meets a running transfer and not just
  // a queued one.
  Frame();
  Frame();
  sound->Stop();
  // Further frames give a late error or a second end the chance to show up; neither may.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(finished, std::vector<bool>{false});
  EXPECT_TRUE(soundErrors.empty());
  EXPECT_EQ(FilesIn(SoundFolder()), std::vector<std::string>{"version.json"});
}

}  // namespace

namespace {

// Gives the tests the concrete managers, for members the interfaces don't offer. The casts are to
// references, so a manager of another type would throw and not yield null.
class MediaManagerRulesTest : public MediaManagerTest {
 protected:
  SoundFileManager& Sound() { return dynamic_cast<SoundFileManager&>(*sound); }
  MovieFileManager& MovieManager() { return dynamic_cast<MovieFileManager&>(*movie); }
  fs::path Stored(const std::string& file) const { return SoundFolder() / file; }
  // Writes a file of the given size, creating its folders. The content never matches the short
  // hashes used in these tests; only presence and size matter here.
  static void Write(const fs::path& path, std::size_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
  }
  // An unsplit bank whose bank hash is the same in all cases, so two of them differ only in the
  // file hashes passed in. An empty awb hash also makes the awb size 0, which leaves a bank with
  // an acb only.
  static SoundFileData Plain(const std::string& id, const std::string& acbHash, const std::string& awbHash) {
    return SoundFileData(id, SoundFileDataUtility::GetCueSheetName(id), "n", "bank", {},
                         MediaFileData(id + "_acb", "n", acbHash, 4), MediaFileData(), MediaFileData(),
                         MediaFileData(id + "_awb", "n", awbHash, awbHash.empty() ? 0 : 4), MediaFileData(), MediaFileData(),
                         false);
  }
};

TEST_F(MediaManagerRulesTest, RegistrationReplacesOlderVersionsAndDeletionsGoOnPastWarnings) {
  SetUpManagers();
  auto& m = Sound();
  // Two versions of one file: same identifier and name, so the same table key, but stored as
  // "a_h1.acb" and "a_h2.acb".
  const MediaFileData v1("se/a_acb", "a", "h1", 4), v2("se/a_acb", "a", "h2", 4);
  Write(Stored("a_h1.acb"), 4);
  EXPECT_TRUE(m.RegisterFileData(v1).IsSuccess());  // a first version: added
  // The file's bytes don't have the MD5 "h1", yet it is accepted: once it has been registered in
  // this session, only its size of 4 is compared.
  EXPECT_TRUE(m.HasCacheFile(v1));
  EXPECT_FALSE(m.HasCacheFile(v2));  // another version
  // A stored file of another size than its record's is damaged: it goes, to come again.
  EXPECT_FALSE(m.HasCacheFile(MediaFileData("se/a_acb", "a", "h1", 5)));
  EXPECT_FALSE(fs::exists(Stored("a_h1.acb")));
  Write(Stored("a_h1.acb"), 4);
  EXPECT_TRUE(m.RegisterFileData(v1).IsSuccess());  // the same version: nothing deleted
  EXPECT_TRUE(fs::exists(Stored("a_h1.acb")));
  Write(Stored("a_h2.acb"), 4);
  EXPECT_TRUE(m.RegisterFileData(v2).IsSuccess());  // a newer version: the old file goes
  EXPECT_FALSE(fs::exists(Stored("a_h1.acb")));
  ASSERT_EQ(m.Table().GetList().size(), 1u);
  // Registration saves the table as well; no separate save is called here.
  EXPECT_EQ(JsonMediaSaveDataBuilder::Build().Read(SoundFolder() / "version.json").GetList(), m.Table().GetList());

  const MediaFileData none1("se/x_acb", "x", "h", 1), none2("se/y_acb", "y", "h", 1);
  EXPECT_EQ(m.DeleteFile(none1).Code(), ParvelinResult::Code::NotFoundSaveData);
  // The first two records have no entry, which on its own gives NotFoundSaveData, as just seen. In
  // a list such a warning neither stops the loop nor spoils the result, so v2 is still deleted.
  EXPECT_TRUE(m.DeleteFiles({&none1, &none2, &v2}).IsSuccess());
  EXPECT_FALSE(fs::exists(Stored("a_h2.acb")));
  EXPECT_TRUE(m.Table().GetList().empty());
  // An entry whose file is gone: removed, with the warning.
  m.RegisterFileData(v1);
  EXPECT_EQ(m.DeleteFile(v1).Code(), ParvelinResult::Code::FileNotFound);
}

TEST_F(MediaManagerRulesTest, StartUpCleansVanishedEntriesThenOrphansAndEmptyFolders) {
  // Before the set-up: a table naming a vanished file and a kept one, an orphan, a file in a
  // sub-folder (no candidate for sound banks) and an empty folder.
  MediaVersionTable table;
  // The entry stands for the file "kept_k.acb", made from name, hash and the extension chosen by
  // the "_acb" suffix.
  table.AddOrReplace(MediaFileData("se/kept_acb", "kept", "k", 1));
  table.AddOrReplace(MediaFileData("se/gone_acb", "gone", "g", 1));
  JsonMediaSaveDataBuilder::Build().Write(SoundFolder() / "version.json", table);
  Write(Stored("kept_k.acb"), 1);
  Write(Stored("orphan_o.acb.p"), 1);
  Write(Stored("deep/inner_i.acb"), 1);
  Write(Stored("notes.txt"), 1);
  fs::create_directories(SoundFolder() / "empty");
  // Movies: orphan whole files are found in sub-folders too; part files never are.
  Write(MovieFolder() / "deep" / "old_o.usm", 1);
  Write(MovieFolder() / "deep" / "part_p.usm.p", 1);
  SetUpManagers();
  ASSERT_EQ(Sound().Table().GetList().size(), 1u);
  EXPECT_EQ(Sound().Table().GetList()[0].key, "se/kept_acb");
  // The orphaned part is gone, though its extension is only a part's. "notes.txt" stays because
  // its extension is none of a sound bank's, and the "deep" folder stays because it isn't empty.
  EXPECT_EQ(FilesIn(SoundFolder()), Sorted({"deep/inner_i.acb", "kept_k.acb", "notes.txt", "version.json"}));
  EXPECT_FALSE(fs::exists(SoundFolder() / "empty"));
  EXPECT_EQ(FilesIn(MovieFolder()), Sorted({"deep/part_p.usm.p", "version.json"}));
  // Clearing a storage that is gone only writes an empty table.
  fs::remove_all(SoundFolder());
  auto clear = sound->ClearStorage();
  ASSERT_TRUE(Run(clear));
  EXPECT_EQ(FilesIn(SoundFolder()), std::vector<std::string>{"version.json"});
}

// One combination of where a bank is known and whether the package holds its file, with the
// database that must answer for it.
struct UseCase {
  const char* name;
  bool builtin, remote, hasLocal;
  std::string remoteAcbHash;  // the built-in one is "b"
  bool expectBuiltin;         // else remote (or none)
  bool expectFound;
};

class SoundUseTest : public MediaManagerRulesTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(SoundUseTest, TheDatabaseInUse) {
  const auto& c = GetParam();
  if (c.builtin) package.manifests["sound_map"] = std::make_shared<BytesManifest>(BuildMapJson::WriteSound({{Plain("se/c", "b", "")}}));
  SetUpManagers();
  Login(c.remote ? SoundBuildMapTable{{Plain("se/c", c.remoteAcbHash, "")}} : SoundBuildMapTable{});
  // Set by hand after the databases are built, so that each case decides for itself whether the
  // package's files count as present.
  if (c.builtin) Sound().BuiltinDatabase()->Find("c")->SetHasLocal(c.hasLocal);
  // A false expectation covers both other outcomes, the remote database and none; the next check
  // tells those two apart.
  EXPECT_EQ(Sound().GetUseDatabase("c") == Sound().BuiltinDatabase(), c.expectBuiltin);
  EXPECT_EQ(sound->Find("c") != nullptr, c.expectFound);
  // A built-in unsplit bank is playable from the package at once and needs no download.
  EXPECT_EQ(sound->HasPlayableFile("c"), c.expectBuiltin);
  EXPECT_FALSE(sound->NeedsCacheDownload("c") && c.expectBuiltin);
  // For a remote bank the operation is only queued: nothing was served for it and no frame
  // follows. A bank in the package has nothing to load, so its process is complete from the start.
  auto op = sound->PrepareForPlaying("c");
  if (c.expectBuiltin) {
    EXPECT_EQ(op->Process()->IsCompleted(), true);
  }
}

// The built-in database wins only if its files are in the package and the remote one has no
// different acb. With "b" in both and the files present it answers; without the files, or with "r"
// on the remote side, the remote one does. A bank known only to a package without its files isn't
// found at all.
INSTANTIATE_TEST_SUITE_P(
    Choices, SoundUseTest,
    ::testing::Values(UseCase{"BuiltinOnlyInPackage", true, false, true, "", true, true},
                      UseCase{"BuiltinOnlyNotInPackage", true, false, false, "", false, false},
                      UseCase{"BothAlike", true, true, true, "b", true, true},
                      UseCase{"BothAlikeNotInPackage", true, true, false, "b", false, true},
                      UseCase{"RemoteHasAnotherAcb", true, true, true, "r", false, true},
                      UseCase{"RemoteOnly", false, true, false, "r", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediaManagerRulesTest, MoviesPreferTheBuiltinUnlessTheRemoteDiffersAndTheTableDecidesStaleness) {
  // The part stands in for both parts of the records below; those are unsplit, so it is never
  // downloaded.
  const MediaFileData usm("mv/a_usm", "a", "u1", 4), part("mv/a_usmPrimaryPart", "a", "p1", 3);
  auto record = [&](const std::string& hash, const MediaFileData& whole, bool split) {
    return MovieFileData("mv/a", "a", hash, {}, whole, part, part, split);
  };
  package.manifests["movie_map"] = std::make_shared<BytesManifest>(BuildMapJson::WriteMovie({{record("m1", usm, false)}}));
  SetUpManagers();
  auto& m = MovieManager();
  // Only in the built-in database: it answers, even without HasLocal.
  Login({}, {});
  // Movies differ from sounds here: a bank known only to the package isn't found unless its files
  // are marked present.
  EXPECT_EQ(m.GetUseDatabase("mv/a"), m.BuiltinDatabase());
  EXPECT_FALSE(movie->NeedsCacheDownload("mv/a"));
  // In both with one hash: built-in only with HasLocal.
  Login({}, {{record("m1", usm, false)}});
  EXPECT_EQ(m.GetUseDatabase("mv/a"), m.RemoteDatabase());
  m.BuiltinDatabase()->Find("mv/a")->SetHasLocal(true);
  EXPECT_EQ(m.GetUseDatabase("mv/a"), m.BuiltinDatabase());
  // Another movie hash: the remote one; an older cached usm is stale.
  const MediaFileData usm2("mv/a_usm", "a", "u2", 4);
  Login({}, {{record("m2", usm2, false)}});
  EXPECT_EQ(m.GetUseDatabase("mv/a"), m.RemoteDatabase());
  // Nothing is registered yet. A cached file is stale only if the table has an entry for it with
  // another hash, so an empty table isn't stale.
  EXPECT_FALSE(movie->ExistsStaleFileCache("mv/a"));
  m.RegisterFileData(usm);
  // The entry alone decides: it holds "u1" while the record in use says "u2", and no file was ever
  // written.
  EXPECT_TRUE(movie->ExistsStaleFileCache("mv/a"));
  EXPECT_TRUE(movie->NeedsCacheDownload("mv/a"));
  // A current entry is playable once its file is there whole: the table alone is not enough.
  m.RegisterFileData(usm2);
  EXPECT_FALSE(movie->ExistsStaleFileCache("mv/a"));
  EXPECT_FALSE(movie->HasPlayableFile("mv/a"));
  // The name and size the registered record calls for: "a", "u2" and 4 bytes. The earlier failed
  // look left the entry in place, so no second registration is needed.
  Write(MovieFolder() / "a_u2.usm", 4);
  EXPECT_TRUE(movie->HasPlayableFile("mv/a"));
  // Compares with the one shared empty process, which shows that no download was created at all,
  // not merely that one finished quickly.
  EXPECT_EQ(movie->PrepareForPlaying("mv/a")->Process(), SkipLoadProcess::Empty());
  // Unknown movies: nothing to do.
  EXPECT_EQ(movie->PrepareForCaching("none")->Process(), SkipLoadProcess::Empty());
  EXPECT_EQ(movie->DeleteBundleData("none").Code(), ParvelinResult::Code::NotFoundIdentifier);
}

}  // namespace
