// The sound and movie storage over the media file managers, with stand-in managers whose
// downloads end when the test says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "parvelin/downloads/AccessLocation.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/sound/MediaStorage.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/testing/TestBank.h"

namespace Tarsk {
namespace {

namespace Media = Parvelin::Downloads::Media;
namespace Dl = Parvelin::Downloads;

// A download that runs until ended by the test.
class StubProcess final : public Dl::ILoadProcess {
 public:
  // The test sets these flags by hand. Dispose sets only disposed, so a cancelled process still
  // reports IsRunning true and IsFinish false; it never looks completed or failed.
  bool completed = false, failed = false, disposed = false;
  float Progress() const override { return completed ? 1.0f : 0.0f; }
  bool IsRunning() const override { return !completed && !failed; }
  bool IsCompleted() const override { return completed; }
  bool IsFinish() const override { return completed || failed; }
  bool IsError() const override { return failed; }
  bool IsCanceled() const override { return disposed; }
  bool IsDisposed() const override { return disposed; }
  void Dispose() override { disposed = true; }
};

// What both stand-in managers share: files that are playable, running downloads, deletions.
struct StubFiles {
  // For a sound the value is a path without extension, for a movie the whole file path; the two
  // GetFileLocation overrides below rely on that.
  std::map<std::string, std::string> playable;  // identifier -> file
  std::map<std::string, std::shared_ptr<StubProcess>> running;
  std::vector<std::string> deletedCaches, deletedBundles, cacheList;
  // An identifier that is already playable gets a process completed from the start, so the first
  // Update in PreloadOperations::Follow has nothing to wait for. Otherwise the process stays open
  // until the test changes its flags through the running map. Preparing the same identifier again
  // replaces its entry there.
  Media::MediaPreloadOperationPtr Prepare(const std::string& id) {
    auto process = std::make_shared<StubProcess>();
    if (playable.count(id)) process->completed = true;
    running[id] = process;
    return std::make_shared<Media::MediaPreloadOperation>(process);
  }
};

// Holds what the sound and movie interfaces have in common. Setup, Find, GetFileLocation and
// GetList differ in their types and are left to the two derived classes.
template <class Interface>
class StubManagerBase : public Interface {
 public:
  StubFiles files;
  void SetOnStartAny(System::Action<>) override {}
  void SetOnStopAny(System::Action<>) override {}
  void SetOnError(System::Action<const std::vector<Dl::ResultCode>&>) override {}
  Engine::Coroutine Login(Parvelin::Platform, const Dl::IManifestLoader&, const Parvelin::GroupConfig&) override { return {}; }
  void Logout() override {}
  void DoUpdate() override {}
  void Stop() override {}
  Engine::Coroutine ClearStorage() override { return {}; }
  Engine::Coroutine Clean() override { return {}; }
  void Dispose() override {}
  // Playing and caching take the same path here, so the running map does not tell which of them
  // was asked for.
  Media::MediaPreloadOperationPtr PrepareForPlaying(const std::string& id) override { return files.Prepare(id); }
  Media::MediaPreloadOperationPtr PrepareForCaching(const std::string& id) override { return files.Prepare(id); }
  bool HasPlayableFile(const std::string& id) const override { return files.playable.count(id) != 0; }
  // The exact opposite of HasPlayableFile: adding an identifier to the playable map changes both
  // answers at once.
  bool NeedsCacheDownload(const std::string& id) const override { return !HasPlayableFile(id); }
  Dl::ResultCode DeleteBundleData(const std::string& id) override {
    files.deletedBundles.push_back(id);
    return {};
  }
  Dl::ResultCode DeleteSplitFileCache(const std::string& id) override {
    files.deletedCaches.push_back(id);
    return {};
  }
  std::vector<std::string> GetSplitFileCacheList() const override { return files.cacheList; }
};

class StubSoundFiles final : public StubManagerBase<Media::ISoundFileManager> {
 public:
  Engine::Coroutine Setup(Parvelin::Platform, const Dl::IManifestLoader&, const Media::SoundConfig&) override { return {}; }
  // With no bank data, MediaSoundLocater::ToLocation cannot ask HasAwb and keeps the wave
  // location, so both paths reach the caller.
  Media::ISoundFileData* Find(const std::string&) const override { return nullptr; }
  // A playable value ending in "media/SE_A" yields "media/SE_A.cue" and "media/SE_A.waves". An
  // unknown sheet yields two null locations, which the locater turns into empty paths.
  std::pair<Dl::AccessLocationPtr, Dl::AccessLocationPtr> GetFileLocation(const std::string& sheet) const override {
    auto it = files.playable.find(sheet);
    if (it == files.playable.end()) return {};
    return {std::make_shared<Dl::FileLocation>(it->second + ".cue"), std::make_shared<Dl::FileLocation>(it->second + ".waves")};
  }
  std::vector<Media::ISoundFileData*> GetList() const override { return {}; }
};

class StubMovieFiles final : public StubManagerBase<Media::IMovieFileManager> {
 public:
  Engine::Coroutine Setup(Parvelin::Platform, const Dl::IManifestLoader&, const Media::MovieConfig&) override { return {}; }
  // Null makes MediaMovieStorage::PlayableFilePath return an empty path for a movie missing from
  // the playable map, before it compares any file size.
  Media::IMovieFileData* Find(const std::string&) const override { return nullptr; }
  Dl::AccessLocationPtr GetFileLocation(const std::string& id) const override {
    auto it = files.playable.find(id);
    return it == files.playable.end() ? nullptr : std::make_shared<Dl::FileLocation>(it->second);
  }
  bool ExistsStaleFileCache(const std::string&) const override { return false; }
  std::vector<Media::IMovieFileData*> GetList() const override { return {}; }
};

class MediaStorageTest : public ::Testing::EngineTest {
 protected:
  // The row ties sound 1,0 to cue se_a of sheet SE_A, and has to be loaded before AddLocalMstData.
  // The fixture and the locater share one stub, and the locater asks it at every call, so a change
  // to its files counts from the next call on.
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Audio::AudioEngine::Initialize({48000, true, 0});
    SoundTesting::WriteBank(root / "media", "SE_A", {{"se_a", 200}}, 0.25f);
    ASSERT_TRUE(MstTesting::WriteAndLoad<SeMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n1,0,SE_A,se_a,1\n"));
    sounds = std::make_shared<StubSoundFiles>();
    SoundManager::SetSoundLocater(std::make_shared<Sound::MediaSoundLocater>(sounds));
    Engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
    Frames(1);
    SoundManager::AddLocalMstData();
  }
  // Instance can be null when a failed assertion ended SetUp early. The manager is destroyed at
  // once, while the audio engine still exists.
  void TearDown() override {
    if (auto* m = SoundManager::Instance()) Engine::Object::DestroyImmediate(m->sceneObject());
    Engine::Audio::AudioEngine::Finalize();
    EngineTest::TearDown();
  }
  std::shared_ptr<StubSoundFiles> sounds;
};

// Each case leaves the download open for three frames, ends it in one way, and expects exactly one
// completion call; only the completed case may start a voice.
TEST_F(MediaStorageTest, BanksArriveThroughTheSoundFileManager) {
  struct Case {
    const char* label;
    bool complete, fail, cancel;
    bool plays;
  };
  const Case cases[] = {{"completed", true, false, false, true},
                        {"failed", false, true, false, false},
                        {"cancelled", false, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Without this reset the bank of the completed case would still be playable, and the next
    // Prepare would return a process that is already complete.
    SoundManager::ReleaseAll();
    sounds->files.playable.clear();
    int done = 0;
    auto op = SoundManager::PlaySe(Sound::SoundId(1, 0), SoundManager::DefaultSePlayOption, SoundManager::Done([&] { ++done; }));
    // No frame has run yet, so PlaySe must ask for the bank before it returns.
    ASSERT_TRUE(sounds->files.running.count("SE_A"));
    Frames(3);
    EXPECT_EQ(done, 0);  // downloading
    auto process = sounds->files.running["SE_A"];
    // The files are listed before the next frame, in which the operation finds its process
    // completed and the bank is looked up.
    if (c.complete) {
      sounds->files.playable["SE_A"] = (root / "media" / "SE_A").string();
      process->completed = true;
    }
    if (c.fail) process->failed = true;
    // Cancelling goes through the handle PlaySe returned, not through the process, whose completed
    // and failed flags both stay false.
    if (c.cancel) op->Dispose();
    Frames(1);
    EXPECT_EQ(Engine::Audio::AudioEngine::Instance()->VoiceCount() > 0, c.plays);
    Frames(30, 0.02);
    // 48000 / 2 is 24000 samples, half a second at the fixture's rate and longer than the 200 ms
    // wave, so a started voice has run out before done is checked.
    Engine::Audio::AudioEngine::Instance()->Advance(48000 / 2);
    Frames(1);
    EXPECT_EQ(done, 1);
  }
  sounds->files.cacheList = {"SE_A", "SE_OLD"};
  SoundManager::DeleteUnusedSplitCache();
  // Only the latest deletion is compared, so requests recorded earlier do not matter; the bundle
  // list below is compared whole.
  EXPECT_EQ(sounds->files.deletedCaches.back(), "SE_OLD");
  SoundManager::DeleteBundleData("SE_OLD");
  EXPECT_EQ(sounds->files.deletedBundles, std::vector<std::string>{"SE_OLD"});
}

TEST_F(MediaStorageTest, MoviesArriveThroughTheMovieFileManager) {
  auto movies = std::make_shared<StubMovieFiles>();
  MovieManager::SetStorage(std::make_shared<MediaMovieStorage>(movies));
  Engine::SceneObject::Create("MovieManager")->AddComponent<MovieManager>();
  Frames(1);
  // Folder and name join to the key "Movie/Dl/remote", under which the stub files everything; 10
  // is the number the player prepares by.
  MovieManager::AddData(std::make_shared<MovieMstData_External>(10, "Movie/Dl/", "remote"));
  const auto mst = MovieManager::GetMstData(10);
  EXPECT_TRUE(MovieManager::NeedsMovieCacheDownload(mst.get()));
  EXPECT_FALSE(MovieManager::HasFile(mst.get()));
  auto* player = Engine::SceneObject::Create("Movie")->AddComponent<MoviePlayer>();
  player->Initialize();
  int prepared = 0;
  player->Prepare(10u, false, System::Action<>([&] { ++prepared; }));
  ASSERT_TRUE(movies->files.running.count("Movie/Dl/remote"));
  Frames(3);
  EXPECT_EQ(prepared, 0);
  // This has to be a real movie file, because the player must become ready from it.
  movies->files.playable["Movie/Dl/remote"] = (std::filesystem::path(LUMEVA_MOVIE_CONTENT) / "sample.webm").string();
  movies->files.running["Movie/Dl/remote"]->completed = true;
  Frames(3);
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(player->IsReady());
  EXPECT_FALSE(MovieManager::NeedsMovieCacheDownload(mst.get()));
  player->Dispose();
  EXPECT_EQ(movies->files.deletedCaches, std::vector<std::string>{"Movie/Dl/remote"});  // the last reference went
  MovieManager::DeleteBundleData("Movie/Dl/remote");
  EXPECT_EQ(movies->files.deletedBundles, std::vector<std::string>{"Movie/Dl/remote"});
  // The storage is set through a static call and this fixture's TearDown does not touch it, so the
  // test removes it itself.
  MovieManager::SetStorage(nullptr);
}

}  // namespace
}  // namespace Tarsk
