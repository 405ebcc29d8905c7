// The players load through the asset facade's media managers: the shipped package offline, and
// the content peer online with its failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/LoaderTesting.h"
#include "tarsk/loader/TarskManifestConfig.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/MovieTables.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/ClientSound.h"
#include "tarsk/sound/MediaStorage.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/sound/SoundLoader.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/testing/TestBank.h"

namespace Tarsk {
namespace {

namespace fs = std::filesystem;
using Engine::Audio::AudioEngine;
using Parvelin::Testing::CdnPeer;
using Parvelin::Testing::Fault;
using Tarsk::Content::ContentPackage;
using Tarsk::Content::MediaSource;
using Tarsk::Downloads::TarskManifestConfig;
using Tarsk::LoaderTesting::Pump;

constexpr int kRate = 48000;

// A bank of one 200 ms wave "se_a", its cue file padded to several split blocks.
MediaSource Bank(const std::string& sheet, bool split) {
  auto bank = SoundTesting::MakeBank({{"se_a", 200}}, 0.25f, kRate);
  bank.cue.resize(3000, ' ');
  return MediaSource{sheet, std::move(bank.cue), std::move(bank.waves), split, {"se"}};
}

// The online road: a bank and a movie on the content peer, not in the package.
struct OnlineCase {
  const char* label;
  bool split;
  Fault fault;     // on the file fetched last (the secondary part of a split file)
  bool corrupt;    // that file is served with other bytes of its length
  bool cancel;     // the facade is cancelled while that file stalls
  bool playable;
};

class FacadeMediaTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioEngine::Initialize({kRate, true, 0});
  }
  void TearDown() override {
    System::Statics::ResetAll();
    AudioEngine::Finalize();
    EngineTest::TearDown();
  }
  // The facade from `config` (none: the content root's package), set up and logged in.
  void StartFacade(std::optional<TarskManifestConfig> config) {
    if (config) Loader::SetConfig(std::move(*config));
    Loader::Construct();
    ASSERT_TRUE(Pump([] { return Loader::IsInit(); }));
    bool loggedIn = false;
    Loader::Login([&loggedIn] { loggedIn = true; });
    ASSERT_TRUE(Pump([&loggedIn] { return loggedIn; }));
  }
  // Serves the case's bank and movie on the peer, then starts the facade over it and the
  // client's sound with a row for each.
  void Serve(const OnlineCase& c) {
    ContentPackage boot;
    boot.AddBundle(Content::BundleSource{"boot", {{"Boot/hello.txt", Parvelin::Bundles::AssetType::TextAsset, LoaderTesting::Bytes("x")}}, {}, {"boot"}});
    boot.Write(root / "package", "prod");
    ContentPackage served;
    served.AddSound(Bank("SE_T", c.split));
    served.AddMovie(MediaSource{"Movie/Test/intro", Content::ReadFileBytes(fs::path(LUMEVA_MOVIE_CONTENT) / "sample.webm"), {}, c.split, {"movie"}});
    const auto folder = root / "server";
    const auto written = served.Write(folder, "prod");
    LoaderTesting::Publish(peer, folder, written, "v1");
    peer.SetVersion("v1");
    for (const auto& file : written.Files) {
      const std::string name = file.filename().string();
      for (const char* last : {"SE_T_awb", "intro_usm"}) {
        if (name != std::string(last) + (c.split ? "SecondaryPart" : "")) continue;
        const std::string path = file.generic_string();
        if (c.fault != Fault::None) peer.SetFault("server", path, c.fault);
        if (c.corrupt) {
          auto bytes = Content::ReadFileBytes(folder / file);
          bytes[bytes.size() / 2] ^= 0x5A;
          peer.Put("server", path, bytes, "v1");
        }
      }
    }
    StartOnline();
  }
  // The client (again, after a restart) on the peer.
  void StartOnline() {
    Loader::SetContentRoot(root / "resources");
    Sound::StartClientSound(root / "none.json", true);
    StartFacade(TarskManifestConfig(TarskManifestConfig::Group("download", peer.Url("server"), "", root / "storage", "prod", 1),
                                    TarskManifestConfig::Group("builtIn", (root / "package").string(), "", root / "storage", "prod", 0)));
    ASSERT_TRUE(MstTesting::WriteAndLoad<SeMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n1,0,SE_T,se_a,1\n"));
    Frames(1);
    SoundManager::AddLocalMstData();
    MovieManager::AddData(std::make_shared<MovieMstData_External>(10, "Movie/Test/", "intro"));
  }
  CdnPeer peer;
  template <class Table>
  void LoadTable() {
    bool done = false;
    MstTesting::InfoOf<Table>().Load([&done] { done = true; });
    ASSERT_TRUE(Pump([&done] { return done; }));
  }
  MoviePlayer* Player() {
    auto* player = Engine::SceneObject::Create("Movie")->AddComponent<MoviePlayer>();
    player->Initialize();
    return player;
  }
  // Audible output over the next second.
  static float Peak() {
    std::vector<float> out(2 * kRate);
    AudioEngine::Instance()->Render(out.data(), kRate);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    return peak;
  }
};

TEST_F(FacadeMediaTest, OfflineTheShippedPackageGivesTheTitleBgmAndTheBackgroundMovie) {
  Loader::SetContentRoot(LUMEVA_PACKAGE);
  StartFacade(std::nullopt);
  LoadTable<BgmMstTable>();
  LoadTable<SoundKeyMstTable>();
  LoadTable<MovieMstTable>();
  Sound::StartClientSound(true);
  Frames(1);
  // The scene BGM fades came with the package.
  const auto fades = SoundManager::BgmFadeSceneSettings();
  ASSERT_NE(fades, nullptr);
  std::int32_t fadeIn = 0, fadeOut = 0;
  fades->GetSoundFadeTime("HomeScene", fadeIn, fadeOut);
  EXPECT_EQ(std::make_pair(fadeIn, fadeOut), std::make_pair(1500, 800));
  Sound::PlayTitleBgm();
  ASSERT_TRUE(SoundManager::IsPlayingBgm());
  EXPECT_GT(Peak(), 0.05f);
  // The bank was opened where the package holds it.
  const auto row = SoundKeyMstTable::Get(std::string(SoundKey::TitleScene::Bgm::Main));
  std::string sheet;
  for (const auto& bgm : BgmMstTable::Items())
    if (bgm->SoundId() == row->SoundId()) sheet = bgm->CueSheetName();
  const auto location = Sound::MediaSoundLocater().ToLocation(SOUND_TYPE::BGM, sheet);
  EXPECT_EQ(location.AcbFilePath.rfind(fs::absolute(LUMEVA_PACKAGE).generic_string(), 0), 0u) << location.ToString();

  auto* player = Player();
  int prepared = 0;
  player->PrepareFromKey("", false, System::Action<>([&] { ++prepared; }));  // no row: at once
  EXPECT_EQ(prepared, 1);
  player->Prepare(12u, false, System::Action<>([&] { ++prepared; }));  // Movie/Common/common_sea_blue
  ASSERT_TRUE(Pump([&] { return prepared == 2; }));
  EXPECT_TRUE(player->IsReady());
  EXPECT_EQ(player->MoviePath().rfind(fs::absolute(LUMEVA_PACKAGE).generic_string(), 0), 0u) << player->MoviePath();
  EXPECT_EQ(MovieManager::ReferenceCount("Movie/Common/common_sea_blue"), 1);
  // The package names the movie by its row's key, not by its file name.
  ASSERT_NE(Sound::FacadeMovieFiles(), nullptr);
  EXPECT_NE(Sound::FacadeMovieFiles()->Find("Movie/Common/common_sea_blue"), nullptr);
  EXPECT_EQ(Sound::FacadeMovieFiles()->Find("common_sea_blue"), nullptr);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}


class FacadeMediaOnlineTest : public FacadeMediaTest, public ::testing::WithParamInterface<OnlineCase> {
 protected:
  void SetUp() override {
    FacadeMediaTest::SetUp();
    Serve(GetParam());
  }
};

TEST_P(FacadeMediaOnlineTest, BankAndMoviePrepareOnceThenPlayWhenTheirFilesArrived) {
  const auto& c = GetParam();
  int played = 0, prepared = 0;
  SoundManager::PlaySe(Sound::SoundId(1, 0), SoundManager::DefaultSePlayOption, SoundManager::Done([&] { ++played; }));
  auto* player = Player();
  player->Prepare(10u, false, System::Action<>([&] { ++prepared; }));
  bool heard = false;
  if (c.cancel) {
    Pump([] { return false; }, 30);
    EXPECT_EQ(prepared, 0);
    Loader::Cancel();
  }
  ASSERT_TRUE(Pump([&] {
    heard = heard || AudioEngine::Instance()->VoiceCount() > 0;
    if (heard) AudioEngine::Instance()->Advance(kRate / 60);
    return prepared == 1 && played == 1;
  }));
  Pump([] { return false; }, 10);  // nothing is called twice
  EXPECT_EQ(played, 1);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(heard, c.playable);
  EXPECT_EQ(player->IsReady(), c.playable);
  EXPECT_EQ(Sound::MediaSoundLocater().HasPlayableSoundFile("SE_T"), c.playable);
  EXPECT_EQ(MovieManager::HasFile(MovieManager::GetMstData(10).get()), c.playable);
  if (c.split && c.playable) {
    EXPECT_EQ(Loader::GetSplitFileSoundCacheList(), std::vector<std::string>{"SE_T"});
    EXPECT_EQ(Loader::GetSplitFileMovieCacheList(), std::vector<std::string>{"Movie/Test/intro"});
  }
  const bool failed = c.fault != Fault::None && !c.cancel;
  EXPECT_EQ(CountLogs(Engine::LogType::Error) > 0, failed || c.corrupt);
  // Nothing half-written or failing its hash stays in the storage.
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(root / "storage", ec)) {
    const auto name = entry.path().filename().string();
    if (!c.playable) {
      EXPECT_TRUE(name.find("SE_T_awb") == std::string::npos || name.find("Part") != std::string::npos) << name;
    }
    EXPECT_EQ(name.find(".merging"), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, FacadeMediaOnlineTest,
                         ::testing::Values(OnlineCase{"Downloaded", false, Fault::None, false, false, true},
                                           OnlineCase{"SplitAndMerged", true, Fault::None, false, false, true},
                                           OnlineCase{"MissingFile", false, Fault::NotFound, false, false, false},
                                           OnlineCase{"MissingSplitPart", true, Fault::NotFound, false, false, false},
                                           OnlineCase{"FailedMd5", false, Fault::None, true, false, false},
                                           OnlineCase{"FailedMd5AfterMerge", true, Fault::None, true, false, false},
                                           OnlineCase{"Cancelled", false, Fault::Stall, false, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// A downloaded movie lies at its full length in the download storage while its hash is being
// checked; until the check registers it, it does not count as playable (a corrupt file would
// otherwise be played when the check is slow).
TEST_F(FacadeMediaTest, AnUncheckedFileInTheDownloadStorageIsNotPlayable) {
  Serve(OnlineCase{"Downloaded", false, Fault::None, false, false, true});
  auto* files = Sound::FacadeMovieFiles();
  ASSERT_NE(files, nullptr);
  const auto* movie = files->Find("Movie/Test/intro");
  const auto location = files->GetFileLocation("Movie/Test/intro");
  ASSERT_TRUE(movie != nullptr && location != nullptr);
  const fs::path path = location->FullPath();
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << std::string(static_cast<std::size_t>(movie->Usm().Size()), 'x');
  EXPECT_FALSE(MovieManager::HasFile(MovieManager::GetMstData(10).get()));
}

class ScenarioOwner final : public Engine::Behaviour {};

// A scenario's voice table comes from "Sound/VoiceMst/<id>.csv" through the facade; its voices
// are then prepared (here downloaded). A scenario without a table completes with no rows.
TEST_F(FacadeMediaTest, ScenarioVoiceTablesLoadThroughTheFacade) {
  Serve(OnlineCase{"Downloaded", false, Fault::None, false, false, true});
  fs::create_directories(root / "resources" / "Sound" / "VoiceMst");
  std::ofstream(root / "resources" / "Sound" / "VoiceMst" / "55.csv") << "100,1,SE_T,se_a\r\n\n";
  auto* owner = Engine::SceneObject::Create("Story")->AddComponent<ScenarioOwner>();
  const struct {
    const char* id;
    bool rows;
  } cases[] = {{"55", true}, {"56", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    int done = 0;
    SoundLoader::LoadScenarioVoice(owner, c.id, SoundManager::Done([&] { ++done; }));
    ASSERT_TRUE(Pump([&] { return done > 0; }));
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(SoundManager::Has(SOUND_TYPE::VOICE, Sound::SoundId(100, 1)), true);  // from the first case on
    EXPECT_TRUE(SoundManager::Instance()->Database()->ContainsAny("SE_T"));
  }
  SoundManager::RemoveAppendData();
  EXPECT_FALSE(SoundManager::Has(SOUND_TYPE::VOICE, Sound::SoundId(100, 1)));
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_F(FacadeMediaTest, ALoginAfterARestartDeletesTheMergedCachesNothingUses) {
  Serve(OnlineCase{"SplitAndMerged", true, Fault::None, false, false, true});
  bool done = false;
  SoundManager::PrepareSound(SOUND_TYPE::SE, Sound::SoundId(1, 0), nullptr, SoundManager::Done([&] { done = true; }));
  bool prepared = false;
  Player()->Prepare(10u, false, System::Action<>([&] { prepared = true; }));
  ASSERT_TRUE(Pump([&] { return done && prepared; }));
  ASSERT_EQ(Loader::GetSplitFileSoundCacheList(), std::vector<std::string>{"SE_T"});
  ASSERT_EQ(Loader::GetSplitFileMovieCacheList(), std::vector<std::string>{"Movie/Test/intro"});
  // A login while the bank is in use keeps its cache.
  bool again = false;
  Loader::Logout([] {});
  Loader::Login([&again] { again = true; });
  ASSERT_TRUE(Pump([&again] { return again; }));
  EXPECT_EQ(Loader::GetSplitFileSoundCacheList(), std::vector<std::string>{"SE_T"});
  EXPECT_EQ(Loader::GetSplitFileMovieCacheList(), std::vector<std::string>{"Movie/Test/intro"});
  // After a restart nothing uses it: the login deletes the merged files, keeping the primary parts.
  System::Statics::ResetAll();
  Engine::Time::SetClock(clock);
  Engine::Application::SetRoot(root);
  AudioEngine::Initialize({kRate, true, 0});
  StartOnline();
  EXPECT_TRUE(Loader::GetSplitFileSoundCacheList().empty());
  EXPECT_TRUE(Loader::GetSplitFileMovieCacheList().empty());
  EXPECT_FALSE(Sound::MediaSoundLocater().HasPlayableSoundFile("SE_T"));
  ASSERT_NE(Sound::FacadeSoundFiles(), nullptr);
  EXPECT_FALSE(Sound::FacadeSoundFiles()->NeedsCacheDownload("SE_T"));
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace Tarsk
