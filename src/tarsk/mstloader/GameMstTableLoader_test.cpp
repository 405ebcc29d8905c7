/*
 * Checks the table lists against the registry and the built files, then drives real loads frame by
 * frame. Each fixture test points the loader at a private content folder, so it can delete or
 * damage files to provoke failures. Callbacks write their names into a shared list, which shows
 * who was called and in what order. Nothing completes until frames are run, so the checks made
 * directly after a call see the set still Loading.
 */
#include "tarsk/mstloader/GameMstTableLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/Loader.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"

#ifndef LUMEVA_BUILT_CONTENT
#error "LUMEVA_BUILT_CONTENT must name the folder of the built master files"
#endif

namespace {

using Tarsk::GameMstTableLoader;
using State = GameMstTableLoader::State;
namespace fs = std::filesystem;

// Every test loads from its own copy of the master files the build made from content/mst.
class LoaderTest : public Testing::EngineTest {
 protected:
  // The base set-up runs first because the copy goes below its root folder. The content root must
  // be set before a test loads anything, or the load would not read the copy.
  void SetUp() override {
    EngineTest::SetUp();
    content = root / "content";
    fs::copy(fs::path(LUMEVA_BUILT_CONTENT), content, fs::copy_options::recursive);
    Tarsk::Loader::SetContentRoot(content);
  }
  // The action keeps a pointer to the fixture and its own copy of the name; the name is added when
  // the action is called, not when it is made.
  System::Action<> Record(std::string name) {
    return System::Action<>([this, name] { calls.push_back(name); });
  }
  // A set needs two frames, one for the labels and one for the tables, so six leave room to spare.
  void RunFrames(int n = 6) { Frames(n); }
  // Uses the lookup result without a test, so the name must be a registered one.
  // Tarsk.ConstMstTable, for example, gives Mst/const.bytes below the content folder.
  fs::path FileOf(std::string_view className) {
    return content / (std::string(Tarsk::MstTableRegistry::Find(className)->AssetPath) + ".bytes");
  }

  fs::path content;
  std::vector<std::string> calls;
};

TEST_F(LoaderTest, EveryTableOfBothSetsIsInTheProgramWithItsFile) {
  // A set drops repeats, so a size of 175 proves both the count and that no name is listed twice.
  std::set<std::string_view> full(GameMstTableLoader::FullTables().begin(), GameMstTableLoader::FullTables().end());
  EXPECT_EQ(full.size(), 175u);
  for (std::string_view name : GameMstTableLoader::LocalTables()) EXPECT_TRUE(full.contains(name)) << name;
  for (std::string_view name : GameMstTableLoader::FullTables()) {
    const Tarsk::MstTableInfo* info = Tarsk::MstTableRegistry::Find(name);
    // Has to stop the test on a null entry, since the next checks and FileOf dereference it.
    ASSERT_NE(info, nullptr) << name;
    // The path a table declares must equal the one derived from its class name, as Mst/story_part
    // does for Tarsk.StoryPartMstTable.
    EXPECT_EQ(info->AssetPath, Tarsk::MstTableRegistry::AssetPathOf(name));
    EXPECT_TRUE(fs::exists(FileOf(name))) << name;
  }
}

// The start-up set, in queue order: the tables the title and the sound and movie managers
// read before the full load (a voice played by key then needs the voice-key table).
TEST(LoaderSets, StartUpSetIsExactlyTheThirtyTablesTheTitleReads) {
  const std::vector<std::string_view> expected{
      "Tarsk.BgmMstTable", "Tarsk.BillingSubscriptionMstTable", "Tarsk.BillingSubscriptionRewardMstTable",
      "Tarsk.CardSysVoiceMstTable", "Tarsk.CharacterSysVoiceMstTable", "Tarsk.ParvelenResultCodeMstTable",
      "Tarsk.ComicMstTable", "Tarsk.ConstMstTable", "Tarsk.DateConditionMstTable",
      "Tarsk.DateConditionOthersMstTable", "Tarsk.DialogMstTable", "Tarsk.DialogButtonMstTable",
      "Tarsk.GamelibResultCodeMstTable", "Tarsk.LotteryEffMovieMstTable", "Tarsk.LotteryEffMovieRatioMstTable",
      "Tarsk.MembershipWallpaperMstTable", "Tarsk.MovieMstTable", "Tarsk.MovieKeyMstTable",
      "Tarsk.PartVoiceKeyMstTable", "Tarsk.ResourceDownloadMstTable", "Tarsk.ResultCodeMstTable",
      "Tarsk.SeMstTable", "Tarsk.SoundKeyMstTable", "Tarsk.SysVoiceKeyMstTable", "Tarsk.TextMstTable",
      "Tarsk.TitleScreenMstTable", "Tarsk.UrlMstTable", "Tarsk.UserRankMstTable", "Tarsk.VoiceMstTable",
      "Tarsk.VoiceKeyMstTable",
  };
  const auto local = GameMstTableLoader::LocalTables();
  // Compares whole sequences, so a changed order fails as well as a changed name.
  EXPECT_EQ(std::vector<std::string_view>(local.begin(), local.end()), expected);
}

TEST_F(LoaderTest, StartUpSetFillsTheVoiceKeyTable) {
  GameMstTableLoader::LoadLocal(Record("local"));
  RunFrames();
  ASSERT_EQ(GameMstTableLoader::LocalState(), State::Loaded);
  EXPECT_GT(Tarsk::MstTableRegistry::Find("Tarsk.VoiceKeyMstTable")->Count(), 0);
  // Loading one set leaves the state of the other alone.
  EXPECT_EQ(GameMstTableLoader::FullState(), State::UnLoaded);
}

TEST_F(LoaderTest, StartUpSetLoadsOnceAndCallsQueuedCallersInOrder) {
  GameMstTableLoader::LoadLocal(Record("first"));
  GameMstTableLoader::LoadLocal(Record("second"));
  // The second call must not start a flow or complete anything; both callers are waiting at this
  // point.
  EXPECT_EQ(GameMstTableLoader::LocalState(), State::Loading);
  RunFrames();
  EXPECT_EQ(GameMstTableLoader::LocalState(), State::Loaded);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_GT(Tarsk::ReleaseLabelMstTable::Count(), 0);
  GameMstTableLoader::LoadLocal(Record("late"));  // at once, inside the call
  EXPECT_EQ(calls.back(), "late");
  EXPECT_EQ(CountLogs(Engine::LogType::Error) + CountLogs(Engine::LogType::Exception), 0u);
}

TEST_F(LoaderTest, FullSetLoadsEveryTableAfterTheStartUpSet) {
  GameMstTableLoader::LoadLocal(Record("local"));
  RunFrames();
  // Asks again for the start-up tables, which already hold rows; the log check below shows that
  // loading over them raises no error.
  GameMstTableLoader::Load(Record("full"));
  EXPECT_EQ(GameMstTableLoader::FullState(), State::Loading);
  RunFrames();
  EXPECT_EQ(GameMstTableLoader::FullState(), State::Loaded);
  EXPECT_EQ(calls, (std::vector<std::string>{"local", "full"}));
  EXPECT_EQ(CountLogs(Engine::LogType::Error) + CountLogs(Engine::LogType::Exception), 0u);
  // The set is already Loaded, so this takes the immediate path and calls an empty action.
  GameMstTableLoader::Load(nullptr);  // accepted, nothing to call
}

TEST_F(LoaderTest, ReleaseLabelsLoadAloneBeforeTheOthersAreRequested) {
  // Without this file the first step never completes, so the flow does not get to the 30 other
  // tables and no callback runs.
  fs::remove(content / "Mst/release_label.bytes");
  GameMstTableLoader::LoadLocal(Record("local"));
  RunFrames();
  EXPECT_EQ(GameMstTableLoader::LocalState(), State::Loading);
  EXPECT_TRUE(calls.empty());
  // Only the release-label request failed: nothing else was asked for.
  ASSERT_EQ(CountLogs(Engine::LogType::Error), 1u);
  EXPECT_NE(logs.back().message.find("Mst/release_label"), std::string::npos);
}

TEST_F(LoaderTest, AMissingOrUnreadableTableLeavesTheSetLoadingAndTheOthersLoaded) {
  // The two faults are logged differently: a missing file as an error, unreadable content as an
  // exception.
  fs::remove(FileOf("Tarsk.ConstMstTable"));
  {
    // The inner block closes the stream, so the damaged content is on disk before the load starts.
    std::ofstream damaged(FileOf("Tarsk.TextMstTable"), std::ios::binary | std::ios::trunc);
    damaged << "not a master file";
  }
  GameMstTableLoader::LoadLocal(Record("local"));
  RunFrames();
  EXPECT_EQ(GameMstTableLoader::LocalState(), State::Loading);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);      // LoadAsset Error: Mst/const.bytes
  EXPECT_EQ(CountLogs(Engine::LogType::Exception), 1u);  // the damaged text table
  // Tables load independently of each other: the other 28 have rows although two never complete.
  // The set as a whole still cannot finish.
  for (std::string_view name : GameMstTableLoader::LocalTables()) {
    const Tarsk::MstTableInfo* info = Tarsk::MstTableRegistry::Find(name);
    ASSERT_NE(info, nullptr) << name;
    if (name == "Tarsk.ConstMstTable" || name == "Tarsk.TextMstTable") {
      EXPECT_EQ(info->Count(), 0) << name;
    } else {
      EXPECT_GT(info->Count(), 0) << name;
    }
  }
}

TEST_F(LoaderTest, InitDuringALoadKeepsTheOldFlowFromReportingIntoTheNewOne) {
  // Assets arrive one frame after they are asked for: the first flow has its release labels
  // after one frame and its tables after two; the second, started after Init, one frame later.
  GameMstTableLoader::LoadLocal(Record("before-init"));
  Frames(1);
  // Drops the first caller and raises the generation while the first flow still waits for its
  // tables.
  GameMstTableLoader::Init();
  GameMstTableLoader::LoadLocal(Record("after-init"));
  Frames(1);  // the first flow completes now: it must not report into the new set
  // Without the generation check the set would read Loaded here and "after-init" would already
  // have been called, one frame before the second flow has its tables.
  EXPECT_EQ(GameMstTableLoader::LocalState(), State::Loading);
  EXPECT_TRUE(calls.empty());
  RunFrames();
  EXPECT_EQ(GameMstTableLoader::LocalState(), State::Loaded);
  EXPECT_EQ(calls, (std::vector<std::string>{"after-init"}));
}

TEST_F(LoaderTest, AfterInitTheStartUpSetLoadsAgain) {
  GameMstTableLoader::LoadLocal(Record("one"));
  RunFrames();
  GameMstTableLoader::Init();
  GameMstTableLoader::LoadLocal(Record("two"));
  // Shows that the reset took effect: a set still marked Loaded would have called "two" inside the
  // call.
  EXPECT_EQ(GameMstTableLoader::LocalState(), State::Loading);
  RunFrames();
  EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
}

TEST_F(LoaderTest, ReleaseLabelProbeReportsPresenceWithoutTouchingTheTable) {
  int success = 0, failure = 0;
  GameMstTableLoader::CheckExistReleaseLabelMst(System::Action<>([&] { ++success; }), System::Action<>([&] { ++failure; }));
  // One request takes one frame, so two are enough for the probe.
  RunFrames(2);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(failure, 0);
  // The file was found, yet the table has no rows, because the probe does not parse what it loads.
  EXPECT_EQ(Tarsk::ReleaseLabelMstTable::Count(), 0);
  fs::remove(content / "Mst/release_label.bytes");
  GameMstTableLoader::CheckExistReleaseLabelMst(System::Action<>([&] { ++success; }), System::Action<>([&] { ++failure; }));
  RunFrames(2);
  // The counters run on over both probes: success stays at 1 from the first, and only failure
  // moves.
  EXPECT_EQ(success, 1);
  EXPECT_EQ(failure, 1);
  // For the probe a missing file is an ordinary answer, so unlike a table load it leaves no error
  // entry.
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

}  // namespace
