/*
 * Drives MovieManager and MoviePlayer through real frames with one sample movie on disk. Rows
 * enter the manager from code or from small written tables, a player prepares a row by id, and
 * completions, reference counts and cache deletions are then compared step by step. Time moves
 * through two separate controls: Frames runs queued player steps, and the audio engine's Advance
 * moves the sound that the picture follows. Much of the checking is that a preparation's
 * completion runs exactly once, whether the movie plays, is missing or is interrupted. The manager
 * and the current working player are reached through static calls, so the order of players within
 * a test matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/story/MovieTables.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/sound/MoviePlayer.h"

namespace Tarsk {
namespace {

// Builds a fresh movie folder and manager for each test. The audio engine must be up before a
// player plays, since tests advance its clock to move the picture, and it is finalized before the
// base fixture tears down.
class MovieManagerTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Audio::AudioEngine::Initialize({});
    movies = root / "movies";
    std::filesystem::create_directories(movies / "Movie" / "Live");
    std::filesystem::copy_file(std::filesystem::path(LUMEVA_MOVIE_CONTENT) / "sample.webm",
                               movies / "Movie" / "Live" / "bg_1.webm");
    MovieManager::SetRoot(movies);
    // Stands in for the real cache deletion. It records the key, so a test can tell how often, and
    // at which moment, a count fell to zero.
    MovieManager::SetCacheDeleter([this](const std::string& key) { deleted.push_back(key); });
    manager = Engine::SceneObject::Create("MovieManager")->AddComponent<MovieManager>();
    Frames(1);
    // Row 1 has its file on disk, row 2 names a file that was never copied, and row 3 has a folder
    // that leads out of the movie root.
    MovieManager::AddData(std::make_shared<MovieMstData_External>(1, "Movie/Live/", "bg_1", true));
    MovieManager::AddData(std::make_shared<MovieMstData_External>(2, "Movie/Live/", "missing"));
    MovieManager::AddData(std::make_shared<MovieMstData_External>(3, "../", "secret"));
  }
  void TearDown() override {
    Engine::Audio::AudioEngine::Finalize();
    EngineTest::TearDown();
  }
  MoviePlayer* NewPlayer() { return Engine::SceneObject::Create("Movie")->AddComponent<MoviePlayer>(); }
  std::filesystem::path movies;
  std::vector<std::string> deleted;
  MovieManager* manager = nullptr;
};

TEST_F(MovieManagerTest, FindsFilesAndCountsReferences) {
  EXPECT_TRUE(MovieManager::IsInitialize());
  std::string path;
  EXPECT_TRUE(MovieManager::TryGetMovieFilePath(MovieManager::GetMstData(1).get(), path));
  EXPECT_NE(path.find("bg_1.webm"), std::string::npos);
  // The path still holds row 1's result here, so the next check proves that a failed lookup clears
  // it.
  EXPECT_FALSE(MovieManager::TryGetMovieFilePath(MovieManager::GetMstData(2).get(), path));
  EXPECT_TRUE(path.empty());
  EXPECT_FALSE(MovieManager::HasFile(MovieManager::GetMstData(3).get()));  // outside the movie folder
  EXPECT_EQ(MovieManager::GetMstData(1)->Key(), "Movie/Live/bg_1");
  EXPECT_FALSE(MovieManager::IsInUse(""));
  // Two up and one down leave a count of 1, so the key stays in use and nothing is deleted. The
  // second decrement reaches 0 and calls the deleter.
  MovieManager::IncrementReference("k");
  MovieManager::IncrementReference("k");
  MovieManager::DecrementReference("k");
  EXPECT_TRUE(MovieManager::IsInUse("k"));
  EXPECT_TRUE(deleted.empty());
  MovieManager::DecrementReference("k");
  EXPECT_FALSE(MovieManager::IsInUse("k"));
  // A key that was never counted still reaches the deleter, and its count stays at 0 instead of
  // going negative.
  MovieManager::DecrementReference("never");
  EXPECT_EQ(deleted, (std::vector<std::string>{"k", "never"}));
  EXPECT_EQ(MovieManager::ReferenceCount("never"), 0);
}

// The rows of the movie table as the manager holds them: their texts, and band categories from
// the main groups of their characters.
TEST_F(MovieManagerTest, RowsFromTheMovieTableCarryTheirBandCategories) {
  using B = BAND_CATEGORY;
  // Characters 1 and 2 are of group 10, 3 of group 20, 4 of a group without a row; 9 has no row.
  ASSERT_TRUE(MstTesting::WriteAndLoad<GroupMstTable>("id,category,master_release_label_id\n10,TRUV,1\n20,PLOMRE,1\n"));
  // Character 4 points to group 99, which the group table lacks, and character 9 is left out
  // altogether. Row 15 below uses both kinds of gap.
  ASSERT_TRUE(MstTesting::WriteAndLoad<CharacterMstTable>(
      "id,master_group_id,master_release_label_id\n1,10,1\n2,10,1\n3,20,1\n4,99,1\n"));
  // The closing time is left empty; row 11, which uses this label, must still be available.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>("id,opened_at,closed_at\n1,2000/01/01 00:00:00,\n"));
  ASSERT_TRUE(MstTesting::WriteAndLoad<MovieMstTable>(
      "id,length_type,movie_name,movie_detail,master_character_id_list,folder_path,file_name,thumbnail_sprite_name,"
      "get_category,master_music_id_list,master_release_label_id\n"
      "11,NONE,n,d,[1],Movie/,a,,NONE,[],1\n"
      "12,SHORT,n,d,[],Movie/,b,,NONE,[],1\n"
      "13,SHORT,n,d,[1/2],Movie/,c,,NONE,[],1\n"
      "14,LONG,n,d,[3/1/2],Movie/,d,,NONE,[],1\n"
      "15,SHORT,n,d,[4/9/1],Movie/,e,,NONE,[],1\n"
      "16,LONG,Opening,The first,[3],Movie/Story/,op,thumb_op,GACHA,[5],7\n"));
  // Turns the loaded tables into manager rows, so it has to come after all four loads above.
  MovieManager::AddLocalMstData();
  const struct {
    std::uint32_t id;
    std::vector<B> categories;
  } cases[] = {
      {11, {}},                    // length NONE: none, whatever its characters
      {12, {B::OTHER}},            // no characters
      {13, {B::TRUV}},             // two characters of one group: once
      {14, {B::PLOMRE, B::TRUV}},  // in character order
      {15, {B::OTHER, B::TRUV}},   // a character or group without a row: OTHER, once
  };
  for (const auto& c : cases) {
    // The raw pointer does not own the row. It stays usable because the manager goes on holding
    // the row.
    const auto* row = dynamic_cast<const MovieMstData_External*>(MovieManager::GetMstData(c.id).get());
    ASSERT_NE(row, nullptr) << c.id;
    // The order counts as well as the content. Row 15 goes 4 to OTHER, 9 to OTHER again (dropped),
    // 1 to TRUV, which gives OTHER, TRUV.
    EXPECT_EQ(row->BandCategoryList, c.categories) << c.id;
  }
  const auto* op = dynamic_cast<const MovieMstData_External*>(MovieManager::GetMstData(16).get());
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->Key(), "Movie/Story/op");
  EXPECT_EQ(op->MovieName, "Opening");
  EXPECT_EQ(op->MovieDetail, "The first");
  EXPECT_EQ(op->CharacterIdList, (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(op->ThumbnailSpriteName, "thumb_op");
  EXPECT_EQ(op->GetCategory, GET_CATEGORY::GACHA);
  EXPECT_EQ(op->MovieLengthType, MOVIE_LENGTH_TYPE::LONG);
  EXPECT_TRUE(op->IsSendAnalysis());  // lists a music id
  EXPECT_EQ(op->ReleaseLabelMst(), nullptr);  // label 7 has no row
  EXPECT_FALSE(op->IsAvailable());
  const auto* a = dynamic_cast<const MovieMstData_External*>(MovieManager::GetMstData(11).get());
  ASSERT_NE(a->ReleaseLabelMst(), nullptr);
  EXPECT_EQ(a->ReleaseLabelMst()->Id(), 1u);
  EXPECT_TRUE(a->IsAvailable());
  EXPECT_FALSE(a->IsSendAnalysis());
}

// Follows one movie through its whole life: prepare, play to the end, prepare again, dispose. The
// sample has 20 frames at 10 per second, so it lasts two seconds.
TEST_F(MovieManagerTest, PlayerPreparesPlaysRaisesEventsAndEnds) {
  auto* player = NewPlayer();
  player->Initialize();
  int prepared = 0, started = 0, ended = 0;
  player->OnPlayStart = System::Action<>([&] { ++started; });
  player->OnPlayEnd = System::Action<>([&] { ++ended; });
  player->Prepare(1u, false, System::Action<>([&] { ++prepared; }));
  Frames(1);
  ASSERT_EQ(prepared, 1);
  EXPECT_TRUE(player->IsReady());
  EXPECT_FLOAT_EQ(player->TotalFrames, 20);
  EXPECT_FLOAT_EQ(player->FrameRate, 10);
  // The reference is taken by preparing, before anything plays.
  EXPECT_EQ(MovieManager::ReferenceCount("Movie/Live/bg_1"), 1);
  player->Play(0, false);
  Frames(1);
  EXPECT_EQ(started, 1);
  ASSERT_NE(player->Texture(), nullptr);
  EXPECT_EQ(player->Texture()->width(), 160);
  // The bound of 200 turns a movie that never ends into a failed check instead of a hang. At 48000
  // samples a second, 800 samples are 1/60 s, so two seconds need about 120 rounds.
  for (int i = 0; i < 200 && !ended; ++i) {
    Engine::Audio::AudioEngine::Instance()->Advance(800);
    Frames(1);
  }
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(player->IsPlayEnd());
  // Frame numbers start at 0, so the last of 20 frames is 19.
  EXPECT_EQ(player->PlayedFrameNo(), 19);
  // Preparing the same movie again keeps its reference count at one.
  player->Prepare(1u, true, nullptr);
  Frames(1);
  EXPECT_EQ(MovieManager::ReferenceCount("Movie/Live/bg_1"), 1);
  player->Dispose();
  EXPECT_EQ(MovieManager::ReferenceCount("Movie/Live/bg_1"), 0);
  // A single entry also shows that the second Prepare did not let the count touch zero on its way,
  // which would have deleted the cache of a movie about to be used.
  EXPECT_EQ(deleted, (std::vector<std::string>{"Movie/Live/bg_1"}));
}

// Nothing to play must not leave a caller waiting. An unknown id and an unknown key complete
// inside the call, before any frame; the row whose file is missing is checked after one frame.
TEST_F(MovieManagerTest, MissingRowsAndFilesCompleteAtOnceAndPlayNothing) {
  auto* player = NewPlayer();
  player->Initialize();
  int prepared = 0, started = 0;
  player->OnPlayStart = System::Action<>([&] { ++started; });
  player->Prepare(99u, false, System::Action<>([&] { ++prepared; }));
  EXPECT_EQ(prepared, 1);
  player->PrepareFromKey("no-such-key", false, System::Action<>([&] { ++prepared; }));
  EXPECT_EQ(prepared, 2);
  player->Prepare(2u, false, System::Action<>([&] { ++prepared; }));
  Frames(1);
  EXPECT_EQ(prepared, 3);
  // Play after a failed preparation must be harmless: no start event, and no reference left on the
  // missing movie.
  player->Play(0, false);
  Frames(2);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(MovieManager::ReferenceCount("Movie/Live/missing"), 0);
}

// One player at a time is the working one, and Initialize takes that role over. The player that
// loses it must still answer whoever waits for its preparation.
TEST_F(MovieManagerTest, ASecondWorkingPlayerEndsTheFirstsPreparationWithItsCompletion) {
  auto* first = NewPlayer();
  auto* second = NewPlayer();
  first->Initialize();
  int firstDone = 0;
  first->Prepare(1u, false, System::Action<>([&] { ++firstDone; }));
  second->Initialize();
  EXPECT_EQ(firstDone, 1);  // called once, not dropped
  EXPECT_EQ(MoviePlayer::CurrentWorkingMoviePlayer(), second);
  EXPECT_FALSE(first->IsReady());
  // Further frames would run any step left in the first player's queue, so an unchanged count
  // shows that the queue was dropped.
  Frames(2);
  EXPECT_EQ(firstDone, 1);
  // Two players of one movie: the cache goes only with the second dispose.
  int secondDone = 0;
  second->Prepare(1u, false, System::Action<>([&] { ++secondDone; }));
  Frames(1);
  first->Prepare(1u, false, nullptr);
  Frames(1);
  EXPECT_EQ(secondDone, 1);
  // Each player holds one reference to the same key. The first dispose brings 2 down to 1 and
  // deletes nothing, the second brings it to 0.
  EXPECT_EQ(MovieManager::ReferenceCount("Movie/Live/bg_1"), 2);
  first->Dispose();
  EXPECT_TRUE(deleted.empty());
  second->Dispose();
  EXPECT_EQ(deleted.size(), 1u);
}

// A seek is held between frame 1 and the last frame: 0 becomes 1, and 500 becomes 19 for this
// movie of 20 frames. Seeking while paused leaves the player paused.
TEST_F(MovieManagerTest, SeekClampsAndKeepsPause) {
  auto* player = NewPlayer();
  player->Initialize();
  player->Prepare(1u, false, nullptr);
  Frames(1);
  player->Pause();  // not playing: nothing
  EXPECT_FALSE(player->IsPause());
  player->Play(0, true);
  Frames(1);
  player->Pause();
  player->SetPlayingSeekPosition(0);
  EXPECT_EQ(player->PlayedFrameNo(), 1);
  EXPECT_TRUE(player->IsPause());
  player->SetPlayingSeekPosition(500);
  EXPECT_EQ(player->PlayedFrameNo(), 19);
  int stopped = 0;
  player->Stop(System::Action<>([&] { ++stopped; }));
  // The second Stop finds the movie already stopped and must still call its completion, without a
  // frame in between.
  player->Stop(System::Action<>([&] { ++stopped; }));
  EXPECT_EQ(stopped, 2);
}

// Runs every interruption against a preparation that is still waiting, and expects the completion
// inside the interrupting call itself.
TEST_F(MovieManagerTest, APendingPreparationEndsWithItsCompletionWhateverInterruptsIt) {
  struct Case {
    const char* label;
    // Takes the waiting player and a second one; each case uses the one it needs.
    std::function<void(MoviePlayer*, MoviePlayer*)> interrupt;
  };
  const Case cases[] = {
      {"dispose", [](MoviePlayer* p, MoviePlayer*) { p->Dispose(); }},
      {"initialize", [](MoviePlayer* p, MoviePlayer*) { p->Initialize(); }},
      {"other player", [](MoviePlayer*, MoviePlayer* other) { other->Initialize(); }},
      {"prepare again", [](MoviePlayer* p, MoviePlayer*) { p->Prepare(1u, false, nullptr); }},
      {"play", [](MoviePlayer* p, MoviePlayer*) { p->Play(0, false); }},
      {"destroy", [](MoviePlayer* p, MoviePlayer*) { Engine::Object::DestroyImmediate(p->sceneObject()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // New players for each case, so that one which was disposed of or destroyed is not used again.
    auto* player = NewPlayer();
    auto* other = NewPlayer();
    player->Initialize();
    int done = 0;
    player->Prepare(1u, false, System::Action<>([&] { ++done; }));
    // Waiting for the decoder to be ready: the steps after it are queued.
    EXPECT_EQ(done, 0);
    // Makes sure that the preparation really is unfinished. Otherwise the cases would pass without
    // interrupting anything.
    EXPECT_GT(player->PendingSteps(), 0);
    c.interrupt(player, other);
    EXPECT_EQ(done, 1);
    // Gives a late step the chance to complete a second time.
    Frames(3);
    EXPECT_EQ(done, 1);
    // After the destroy case the pointer no longer refers to a living player, so it must not be
    // asked for its steps.
    if (std::string(c.label) != "destroy") {
      EXPECT_EQ(player->PendingSteps(), 0);
    }
  }
}

// Template, visibility and render mode are set before Initialize and must reach the controller,
// and preparing a movie reports its id for analysis.
TEST_F(MovieManagerTest, PreparationReportsAnalysisAndControllersTakeTheTemplate) {
  std::vector<std::uint32_t> reported;
  // The reporter is static and captures a local list, so it has to be cleared before this test
  // returns.
  MoviePlayer::SetAnalysisReporter([&](std::uint32_t id) { reported.push_back(id); });
  auto* player = NewPlayer();
  player->SetTemplate({true, MoviePlayer::RenderMode::OnVisibility});
  player->SetVisible(false);
  player->Initialize();
  ASSERT_NE(player->Controller(), nullptr);
  EXPECT_EQ(player->Controller()->GetRenderMode(), MoviePlayer::RenderMode::OnVisibility);
  EXPECT_FALSE(player->Controller()->IsVisible());
  player->Prepare(1u, false, nullptr);
  Frames(1);
  EXPECT_EQ(reported, std::vector<std::uint32_t>{1u});
  // A hidden movie in this mode keeps its first picture while its time runs.
  player->Play(0, false);
  Frames(1);
  // This is 28800 samples, or 0.6 s. At 10 frames a second that is about frame 6, so the later
  // check for at least 5 leaves a frame of slack.
  Engine::Audio::AudioEngine::Instance()->Advance(48000 * 6 / 10);  // the picture follows the sound
  Frames(1);
  // Still the first picture, although the sound has moved on. Once the movie is visible, one frame
  // is enough to catch up with the sound.
  EXPECT_EQ(player->PlayedFrameNo(), 0);
  player->SetVisible(true);
  Frames(1);
  EXPECT_GE(player->PlayedFrameNo(), 5);
  player->SetRenderMode(MoviePlayer::RenderMode::Never);
  EXPECT_EQ(player->Controller()->GetRenderMode(), MoviePlayer::RenderMode::Never);
  // Not reported when the player opts out.
  player->IsSendAnalysis = false;
  // The movie is prepared anew after the opt-out, so a list that still has one entry shows that
  // the flag was honoured.
  player->Dispose();
  player->Initialize();
  player->Prepare(1u, false, nullptr);
  Frames(1);
  EXPECT_EQ(reported.size(), 1u);
  MoviePlayer::SetAnalysisReporter(nullptr);
}

// Movies that arrive by download: playable once a download has stored the file.
class FakeMovieStorage final : public IMovieStorage {
 public:
  std::filesystem::path source, local;
  std::vector<std::pair<std::string, System::Action<>>> downloads;
  std::vector<std::string> cacheList, deletedCaches, deletedBundles;
  // Looks at the disk on every call, so a key becomes playable as soon as Complete has stored its
  // file. An empty string means not playable.
  std::string PlayableFilePath(const std::string& key, const std::filesystem::path&) override {
    const auto path = local / (key + ".webm");
    return std::filesystem::exists(path) ? path.generic_string() : std::string();
  }
  bool NeedsMovieCacheDownload(const std::string& joined) override { return joined == "Movie/Dl/remote"; }
  // Keeps the completion instead of calling it, so the test decides when the download ends and
  // whether it brought a file.
  void PrepareMovieForPlaying(const std::string& key, System::Action<> onCompleted) override {
    downloads.emplace_back(key, std::move(onCompleted));
  }
  void DeleteSplitCache(const std::string& key) override { deletedCaches.push_back(key); }
  void DeleteBundleData(const std::string& key) override { deletedBundles.push_back(key); }
  std::vector<std::string> GetSplitFileMovieCacheList() override { return cacheList; }
  // Ends download i. With store false it answers without a file, which is how a failed download
  // looks to the player.
  void Complete(std::size_t i, bool store) {
    if (store) {
      std::filesystem::create_directories((local / downloads[i].first).parent_path());
      std::filesystem::copy_file(source, local / (downloads[i].first + ".webm"), std::filesystem::copy_options::overwrite_existing);
    }
    downloads[i].second.Call();
    downloads[i].second.Call();  // a storage that answers twice still completes once
  }
};

// A download may succeed, fail, or end after its player has lost interest. Each way the
// preparation completes once, and the movie plays in the first case alone.
TEST_F(MovieManagerTest, MoviesThatAreNotStoredArePreparedThroughTheirDownload) {
  auto storage = std::make_shared<FakeMovieStorage>();
  storage->source = std::filesystem::path(LUMEVA_MOVIE_CONTENT) / "sample.webm";
  storage->local = root / "storage";
  MovieManager::SetStorage(storage);
  MovieManager::AddData(std::make_shared<MovieMstData_External>(10, "Movie/Dl/", "remote"));
  const auto mst = MovieManager::GetMstData(10);
  EXPECT_TRUE(MovieManager::NeedsMovieCacheDownload(mst.get()));
  struct Case {
    const char* label;
    bool store, interrupt;
    bool plays;
  };
  const Case cases[] = {{"stored", true, false, true}, {"failed", false, false, false}, {"interrupted", true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Removes the file stored by the case before, which would otherwise make the movie playable
    // without a download. Clearing the list keeps index 0 as this case's download.
    std::filesystem::remove_all(storage->local);
    storage->downloads.clear();
    auto* player = NewPlayer();
    player->Initialize();
    int prepared = 0, started = 0;
    player->OnPlayStart = System::Action<>([&] { ++started; });
    player->Prepare(10u, false, System::Action<>([&] { ++prepared; }));
    ASSERT_EQ(storage->downloads.size(), 1u);
    EXPECT_EQ(storage->downloads[0].first, "Movie/Dl/remote");
    Frames(2);
    EXPECT_EQ(prepared, 0);  // waiting for the download
    if (c.interrupt) {
      // Another player takes over while the download runs. The completion comes now, and the later
      // answer from the storage must neither repeat it nor make the movie play.
      NewPlayer()->Initialize();
      EXPECT_EQ(prepared, 1);
    }
    storage->Complete(0, c.store);
    Frames(2);
    EXPECT_EQ(prepared, 1);
    player->Play(0, false);
    Frames(2);
    EXPECT_EQ(started, c.plays ? 1 : 0);
    player->Dispose();
  }
  // Caches of counted movies stay; the others go.
  auto* holder = NewPlayer();
  holder->Initialize();
  // No download is needed here: the last case of the loop stored the file and nothing removed it.
  // Reordering the cases could change that.
  holder->Prepare(10u, false, nullptr);
  Frames(2);
  // The disposes in the loop have recorded deletions of their own, which would spoil the exact
  // comparison below.
  storage->deletedCaches.clear();
  storage->cacheList = {"Movie/Dl/remote", "Movie/Old/gone"};
  MovieManager::DeleteUnusedSplitCache();
  EXPECT_EQ(storage->deletedCaches, std::vector<std::string>{"Movie/Old/gone"});
  MovieManager::DeleteBundleData("Movie/Old/gone");
  EXPECT_EQ(storage->deletedBundles, std::vector<std::string>{"Movie/Old/gone"});
  holder->Dispose();
  EXPECT_EQ(storage->deletedCaches.back(), "Movie/Dl/remote");  // the last reference went
  // The manager is given its storage through a static call, so it is taken away again before the
  // next test.
  MovieManager::SetStorage(nullptr);
}

}  // namespace
}  // namespace Tarsk
