/*
 * Drives the scene controller through its public calls against recording scenes and checks what
 * each call leaves behind. A call such as a push returns at once, so a test starts it, runs frames
 * until switches and input locks are gone, then reads the stack, the cache, the history and the
 * lock count. The recording scenes write their hooks into one shared journal, which the tests
 * compare as ordered strings and can also use to hold back a screen's enter or exit. The tests
 * cover hook order, history and cache limits, pop targets, failed loads, back key handling, micro
 * scenes and filling the cache ahead of use. State left in the journal would reach the next check,
 * so tests empty it before the part they measure.
 */
#include "tarsk/scene/SceneController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/scene/testing/SceneTestSupport.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"

namespace {

using Tarsk::SceneController;
using Tarsk::SceneType;
using Testing::SceneJournal;
using ST = SceneType;

// The journal uses the scenes' own names, so A appears as "Mission" and B as "Shop". Of these
// screens only Home is in the controller's table of screens that get the empty scene put in first,
// which is why "Empty.Destroyed" shows up only in cases that load Home in single mode.
constexpr ST Home = ST::HomeScene, A = ST::MissionScene, B = ST::ShopScene, C = ST::AlbumScene, D = ST::ChatScene,
             Title = ST::TitleListScene;

// Walks the active list backwards, so with two scenes of one type the newer one wins; null entries
// are skipped. It reads the scenes themselves and not the controller's records, so it tells
// whether a screen is really loaded.
Tarsk::SceneBase* SceneBase_Latest(ST type) {
  const auto& list = Tarsk::SceneBase::ActiveList();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it && (*it)->SceneType() == type) return it->Get();
  return nullptr;
}

// The whole message must match, not a part of it.
bool HasLog(const std::vector<Testing::LogEntry>& logs, const std::string& message) {
  for (const auto& e : logs)
    if (e.message == message) return true;
  return false;
}

using Hooks = std::vector<std::string>;

// One step of a sequence: an operation and the state after it settles.
struct Step {
  const char* what;
  std::function<void()> run;
  std::vector<ST> stack;
  // Expected steps back. In the worked sequence this is one less than the number of records.
  int history;
  // Least recently used first; the screen now shown counts as cached too.
  std::vector<ST> cache;
  // Without a value the hooks are not compared. An empty list is a real expectation: no hook may
  // have run.
  std::optional<std::vector<std::string>> hooks;
};

// The managers are built anew for each test, and the journal is reset on both sides, so held
// screens, non-cachable types and old entries do not carry over.
class SceneControllerTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    SceneJournal::Get() = {};
    // GachaScene is left out on purpose of this list: the failure tests rely on its load not
    // succeeding. A test that needs a further screen has to register it itself.
    for (ST t : {ST::EmptyScene, Home, A, B, C, D, Title, ST::ResetScene}) Testing::RegisterRecordingScene(t);
    Frames(1);
  }
  void TearDown() override {
    SceneJournal::Get() = {};
    EngineTest::TearDown();
  }
  // Runs frames until no switch or lock is left (at most 200).
  void Settle() {
    // Reaching the limit does not fail by itself; the checks after it do. A lock counts as well as
    // a switch, because loads outside the stack are waited for here too.
    for (int i = 0; i < 200 && (SceneController::IsSwitching() || Tarsk::InputManager::LockCount() > 0); ++i) Frames(1);
    // A push's completion comes one frame after its switch ends, so stopping at the loop's end
    // would miss it.
    Frames(2);
  }
  // Reduces the records to their types, since the std::any data in them cannot be compared.
  static std::vector<ST> StackTypes() {
    std::vector<ST> types;
    for (const auto& d : SceneController::Stack()) types.push_back(d.SceneType);
    return types;
  }
  // Clean-pushes the first, pushes the others, all additively.
  void PushAll(const std::vector<ST>& types) {
    // The list must not be empty. The clean push drops earlier records, so the stack ends up
    // holding exactly the given types.
    SceneController::CleanPushSceneAdditive(types[0]);
    Settle();
    for (std::size_t i = 1; i < types.size(); ++i) {
      SceneController::PushSceneAdditive(types[i]);
      // Each push has to finish before the next, so that the order of use in the cache follows the
      // order of the list.
      Settle();
    }
  }
  // Returns the entries and leaves the journal empty, so the next call sees only what ran in
  // between. Holds and other settings stay as they are.
  std::vector<std::string> TakeJournal() { return std::exchange(SceneJournal::Get().entries, {}); }
  // Steps build on each other: each starts from the stack, cache and history the previous one
  // left.
  void RunSteps(const std::vector<Step>& steps) {
    for (const auto& step : steps) {
      SCOPED_TRACE(step.what);
      step.run();
      Settle();
      EXPECT_EQ(StackTypes(), step.stack);
      EXPECT_EQ(SceneController::SceneHistoryCount(), step.history);
      EXPECT_EQ(SceneController::CachedSceneTypes(), step.cache);
      // Taken even when the step expects no particular hooks, or its entries would be counted
      // against the next step.
      auto hooks = TakeJournal();
      if (step.hooks) {
        EXPECT_EQ(hooks, *step.hooks);
      }
      EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
    }
  }
};

// Pushing B in single mode closes Home and A, so the cache shrinks to {B} while the stack still
// holds three records. The pop therefore has to load A again, seen as "Mission.Load(B)". A screen
// entered from an existing record gets (B), one entered with a new record gets (F). The last step
// shows that a pop with Home as the only record does nothing.
TEST_F(SceneControllerTest, WorkedSequenceOfPushesAndPops) {
  RunSteps({
      {"clean push home", [] { SceneController::CleanPushSceneSingle(Home); }, {Home}, 0, {Home}, Hooks{"Home.Load(F)", "Home.Enter(F)", "Home.PostEnter(F)"}},
      {"push A additive", [] { SceneController::PushSceneAdditive(A); }, {Home, A}, 1, {Home, A},
       Hooks{"Home.PreExit(F)", "Mission.Load(F)", "Home.Exit(F)", "Mission.Enter(F)", "Mission.PostEnter(F)"}},
      {"push B single", [] { SceneController::PushSceneSingle(B); }, {Home, A, B}, 2, {B},
       Hooks{"Mission.PreExit(B)", "Mission.Exit(B)", "Shop.Load(F)", "Shop.Enter(F)", "Shop.PostEnter(F)"}},
      {"pop to A", [] { SceneController::PopScene(); }, {Home, A}, 1, {A},
       Hooks{"Shop.PreExit(B)", "Shop.Exit(B)", "Mission.Load(B)", "Mission.Enter(B)", "Mission.PostEnter(B)"}},
      {"pop to home", [] { SceneController::PopScene(); }, {Home}, 0, {Home},
       Hooks{"Mission.PreExit(B)", "Mission.Exit(B)", "Home.Load(B)", "Home.Enter(B)", "Home.PostEnter(B)"}},
      {"pop on home alone", [] { SceneController::PopScene(); }, {Home}, 0, {Home}, Hooks{}},
  });
}

// A single-mode load closes every other scene: the leaving screen runs its whole exit before
// that load, on every road that ends in one.
TEST_F(SceneControllerTest, LeavingScreenExitsBeforeASingleModeLoadClosesIt) {
  using SC = SceneController;
  // The steps in "before" are settled one by one and not measured; "hooks" covers only what
  // "leave" causes. In the last case A was left earlier by an additive push and is merely cached,
  // so it is destroyed without running its exit hooks a second time.
  struct Case {
    const char* what;
    std::vector<std::function<void()>> before;
    std::function<void()> leave;
    std::vector<ST> stack;
    Hooks hooks;
  } cases[] = {
      {"back to a screen loaded anew",
       {[] { SC::CleanPushSceneSingle(A); }, [] { SC::PushSceneSingle(B); }},
       [] { SC::PopScene(); },
       {A},
       {"Shop.PreExit(B)", "Shop.Exit(B)", "Shop.Destroyed", "Mission.Load(B)", "Mission.Enter(B)", "Mission.PostEnter(B)"}},
      {"forward in single mode",
       {[] { SC::CleanPushSceneSingle(A); }},
       [] { SC::PushSceneSingle(B); },
       {A, B},
       {"Mission.PreExit(B)", "Mission.Exit(B)", "Mission.Destroyed", "Shop.Load(F)", "Shop.Enter(F)", "Shop.PostEnter(F)"}},
      {"clean push home, the empty scene first",
       {[] { SC::CleanPushSceneSingle(A); }},
       [] { SC::CleanPushSceneSingle(Home); },
       {Home},
       {"Mission.PreExit(B)", "Mission.Exit(B)", "Mission.Destroyed", "Empty.Destroyed", "Home.Load(F)", "Home.Enter(F)",
        "Home.PostEnter(F)"}},
      {"back beyond the history: home from a cleared stack",
       {[] { SC::CleanPushSceneSingle(A); }},
       [] { SC::PopScene(); },
       {Home},
       {"Mission.PreExit(B)", "Mission.Exit(B)", "Mission.Destroyed", "Empty.Destroyed", "Home.Load(F)", "Home.Enter(F)",
        "Home.PostEnter(F)"}},
      {"back home with no home record, a cached screen below",
       {[] { SC::CleanPushSceneSingle(A); }, [] { SC::PushSceneAdditive(B); }},
       [] { SC::PopToFirstSceneSingle(Home); },
       {Home},
       {"Shop.PreExit(B)", "Shop.Exit(B)", "Mission.Destroyed", "Shop.Destroyed", "Empty.Destroyed", "Home.Load(F)",
        "Home.Enter(F)", "Home.PostEnter(F)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Off during preparation, so that clearing away the previous case's scenes writes no destroy
    // entries.
    SceneJournal::Get().noteDestroyed = false;
    SC::Init();
    // A scene still loaded from the previous case would be destroyed by this case's single-mode
    // load and add an entry to its journal.
    for (ST t : {ST::EmptyScene, Home, A, B}) Tarsk::SceneTypeExtensions::UnloadAsync(t);
    Settle();
    for (const auto& step : c.before) {
      step();
      Settle();
    }
    // Drops the hooks of the preparation; destroy entries are switched on only after this.
    TakeJournal();
    SceneJournal::Get().noteDestroyed = true;
    c.leave();
    Settle();
    EXPECT_EQ(StackTypes(), c.stack);
    EXPECT_EQ(TakeJournal(), c.hooks);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  }
}

// The single-mode load waits for the leaving screen's ExitScene to call back.
TEST_F(SceneControllerTest, SingleModeLoadWaitsForTheLeavingScreensExit) {
  SceneController::CleanPushSceneSingle(A);
  Settle();
  TakeJournal();
  // A's ExitScene is still called and noted, but its callback is kept back until Release.
  SceneJournal::Get().holdExit = {A};
  SceneController::PushSceneSingle(B);
  Frames(10);
  // Taking the entries here also empties the journal, so the check after Release sees B's hooks
  // alone.
  EXPECT_EQ(TakeJournal(), (Hooks{"Mission.PreExit(B)", "Mission.Exit(B)"}));
  // While the exit is pending A must stay loaded, B's load must not have begun and the input lock
  // must hold.
  EXPECT_NE(SceneBase_Latest(A), nullptr);
  EXPECT_FALSE(Tarsk::SceneTypeExtensions::IsValid(B));
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0);
  SceneJournal::Get().Release();
  Settle();
  EXPECT_EQ(TakeJournal(), (Hooks{"Shop.Load(F)", "Shop.Enter(F)", "Shop.PostEnter(F)"}));
  EXPECT_EQ(SceneBase_Latest(A), nullptr);
  EXPECT_EQ(StackTypes(), (std::vector<ST>{A, B}));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(SceneControllerTest, ReturningScreenSeesItsSaveDataAndTheLeftScreensOutput) {
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  SceneController::PushSceneAdditive(A, std::string("a-in"));
  Settle();
  SceneController::PushSceneAdditive(B, std::string("b-in"));
  Settle();
  auto* b = dynamic_cast<Testing::RecordingScene*>(SceneBase_Latest(B));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::any_cast<std::string>(b->InputData()), "b-in");
  // On a push the input type names the screen that was left, and SizeOf as return type means that
  // no screen has come back to this one yet.
  EXPECT_EQ(b->InputSceneType(), A);
  EXPECT_EQ(b->ReturnSceneType(), ST::SizeOf);
  SceneController::PopScene();
  Settle();
  auto* a = SceneBase_Latest(A);
  ASSERT_NE(a, nullptr);
  // The input comes back from A's record, the save data is what A gave when it was left, and the
  // return data is what B put out on leaving.
  EXPECT_EQ(std::any_cast<std::string>(a->InputData()), "a-in");
  EXPECT_EQ(std::any_cast<std::string>(a->SaveData()), "Mission.save");
  EXPECT_EQ(std::any_cast<std::string>(a->ReturnData()), "Shop.out");
  EXPECT_EQ(a->ReturnSceneType(), B);
  // After a return this is the screen's own type, not Home's; the screen just left is found in
  // ReturnSceneType.
  EXPECT_EQ(a->InputSceneType(), A);
  // Cached: the second entry reloads.
  EXPECT_EQ(TakeJournal().back(), "Mission.PostEnter(B)");
}

TEST_F(SceneControllerTest, HistoryIsCappedAtTenAndThenPopsLeadHome) {
  SceneController::CleanPushSceneAdditive(Title);
  Settle();
  const ST cycle[] = {A, B, C, D};
  for (int i = 0; i < 11; ++i) {
    SceneController::PushSceneAdditive(cycle[i % 4]);
    Settle();
  }
  // One clean push and eleven pushes make 12 records, but the history stops at 10: records are
  // kept beyond the steps back that are allowed.
  EXPECT_EQ(SceneController::SceneStackCount(), 12);
  EXPECT_EQ(SceneController::SceneHistoryCount(), 10);
  for (int i = 0; i < 10; ++i) {
    SceneController::PopScene();
    Settle();
    // The count goes from 11 at i = 0 to 2 at i = 9. Title and A are then left with a history of
    // 0, so the next pop goes to Home and not to Title.
    EXPECT_EQ(SceneController::SceneStackCount(), 11 - i);
  }
  EXPECT_EQ(SceneController::SceneHistoryCount(), 0);
  SceneController::PopScene();
  Settle();
  EXPECT_EQ(StackTypes(), (std::vector<ST>{Home}));
}

// The fourth push goes past the limit of three. With Home, A, B, C the oldest is Home, which is
// spared, so A goes; with A, Home, B, C it is A anyway.
TEST_F(SceneControllerTest, CacheEvictsTheLeastRecentButSparesHome) {
  struct Case {
    std::vector<ST> pushes;
    std::vector<ST> cache;
  } cases[] = {
      {{Home, A, B, C}, {Home, B, C}},
      {{A, Home, B, C}, {Home, B, C}},
      {{A, B, C, D}, {B, C, D}},
  };
  for (const auto& c : cases) {
    SceneController::Init();
    PushAll(c.pushes);
    // The index picks the expected victim: the second push if Home came first, otherwise the
    // first.
    EXPECT_EQ(SceneController::CachedSceneTypes(), c.cache);
    // The evicted scene was unloaded.
    EXPECT_FALSE(Tarsk::SceneTypeExtensions::IsValid(c.pushes[c.pushes[0] == Home ? 1 : 0]));
    for (ST t : c.cache) EXPECT_TRUE(Tarsk::SceneTypeExtensions::IsValid(t));
    // Screens still loaded would make the IsValid checks of the next case meaningless.
    for (ST t : c.pushes) Tarsk::SceneTypeExtensions::UnloadAsync(t);
    Settle();
  }
}

TEST_F(SceneControllerTest, PopCountsOfZeroOrLessPopNothing) {
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  SceneController::PushSceneAdditive(A);
  Settle();
  TakeJournal();
  for (int n : {0, -1, -100}) {
    SceneController::ManyPopScene(n);
    Settle();
    EXPECT_EQ(StackTypes(), (std::vector<ST>{Home, A})) << n;
  }
  // The stack alone would not show a top screen that was left and entered again; the empty journal
  // does.
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(SceneControllerTest, PushingTheCachedTopAgainRollsItBack) {
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  SceneController::PushSceneAdditive(A, std::string("first"));
  Settle();
  TakeJournal();
  int completed = 0;
  SceneController::PushSceneAdditive(A, std::string("second"), [&] { ++completed; });
  Settle();
  // A is already on top and cached, so it gets Rollback in place of exit, load and enter. No
  // second record is added, the record count stays at two, the new input replaces the old and the
  // completion still runs.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Mission.Rollback"}));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(StackTypes(), (std::vector<ST>{Home, A}));
  EXPECT_EQ(std::any_cast<std::string>(SceneBase_Latest(A)->InputData()), "second");
}

TEST_F(SceneControllerTest, CompletionComesOneFrameAfterTheLockIsReleased) {
  int completed = 0;
  SceneController::CleanPushSceneAdditive(Home, {}, [&] { ++completed; });
  int lockedFrames = 0;
  // Ends at the first frame without a lock. The completion must still be outstanding there and
  // come with the very next frame; the bound of 100 keeps a lock that is never released from
  // hanging the test.
  while (Tarsk::InputManager::LockCount() > 0 && lockedFrames < 100) {
    EXPECT_EQ(completed, 0);
    Frames(1);
    ++lockedFrames;
  }
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_EQ(completed, 1);
  // Further frames show that the completion is not called again.
  Frames(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(SceneControllerTest, SecondPushWaitsForTheRunningSwitch) {
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  TakeJournal();
  // Keeps A's switch open for as long as the test wants, so that the second push surely meets a
  // running one.
  SceneJournal::Get().holdEnter = {A};
  SceneController::PushSceneAdditive(A);
  Frames(3);
  // The push is neither refused nor merged: it waits, and its record lies above A's in the end.
  SceneController::PushSceneAdditive(B);
  Frames(5);
  // B's switch has not started while A's Enter is held.
  for (const auto& e : SceneJournal::Get().entries) EXPECT_EQ(e.find("Shop"), std::string::npos) << e;
  SceneJournal::Get().holdEnter.clear();
  SceneJournal::Get().Release();
  Settle();
  EXPECT_EQ(StackTypes(), (std::vector<ST>{Home, A, B}));
  const auto journal = TakeJournal();
  EXPECT_EQ(journal.back(), "Shop.PostEnter(F)");
}

// With Home, A, B, A, C the first A is the second record, so three are dropped; the last A is the
// fourth, so only C is. A target without a record leaves the stack alone, except Home, which is
// then entered on a cleared stack. A single record other than Home has no history, so popping it
// also leads to Home.
TEST_F(SceneControllerTest, PopToTargetsAndHomeRules) {
  struct Case {
    const char* what;
    std::vector<ST> pushes;  // first clean-pushed
    std::function<void()> pop;
    std::vector<ST> stack;
  } cases[] = {
      {"first A", {Home, A, B, A, C}, [] { SceneController::PopToFirstSceneAdditive(A); }, {Home, A}},
      {"last A", {Home, A, B, A, C}, [] { SceneController::PopToLastSceneAdditive(A); }, {Home, A, B, A}},
      {"missing target", {Home, A, B}, [] { SceneController::PopToLastSceneAdditive(C); }, {Home, A, B}},
      {"home first", {Home, A, B}, [] { SceneController::PopToFirstSceneAdditive(Home); }, {Home}},
      {"home missing", {A, B}, [] { SceneController::PopToFirstSceneAdditive(Home); }, {Home}},
      {"pop alone not home", {A}, [] { SceneController::PopScene(); }, {Home}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SceneController::Init();
    PushAll(c.pushes);
    c.pop();
    Settle();
    EXPECT_EQ(StackTypes(), c.stack);
  }
}

TEST_F(SceneControllerTest, PopToWithInputDataReentersWithItAndItsSaveData) {
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  SceneController::PushSceneAdditive(A, std::string("old"));
  Settle();
  SceneController::PushSceneAdditive(B);
  Settle();
  SceneController::PushSceneAdditive(C);
  Settle();
  SceneController::PopToLastSceneAdditive(A, std::string("new"));
  Settle();
  EXPECT_EQ(StackTypes(), (std::vector<ST>{Home, A}));
  auto* a = SceneBase_Latest(A);
  // The data given to the pop replaces the "old" input of A's record, while the save data from
  // when A was left is kept. B, between the two, is skipped.
  EXPECT_EQ(std::any_cast<std::string>(a->InputData()), "new");
  EXPECT_EQ(std::any_cast<std::string>(a->SaveData()), "Mission.save");
  EXPECT_EQ(SceneController::SceneHistoryCount(), 1);
}

TEST_F(SceneControllerTest, NonCachableScreenIsUnloadedWhenLeft) {
  SceneJournal::Get().nonCachable = {A};
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  SceneController::PushSceneAdditive(A);
  Settle();
  SceneController::PushSceneAdditive(B);
  Settle();
  // Both screens were left by an additive push: the non-cachable one is unloaded, whereas Home
  // stays loaded and is only made inactive.
  EXPECT_FALSE(Tarsk::SceneTypeExtensions::IsValid(A));
  EXPECT_TRUE(Tarsk::SceneTypeExtensions::IsValid(Home));
  EXPECT_FALSE(SceneBase_Latest(Home)->sceneObject()->activeSelf());
  EXPECT_EQ(SceneController::CachedSceneTypes(), (std::vector<ST>{Home, B}));
}

TEST_F(SceneControllerTest, FailedLoadsCallBackOnceAndReleaseTheirLocks) {
  int calls = 0;
  // A non-null marker that is never dereferenced. It shows that the callback really passed null,
  // which a variable starting at null could not.
  Tarsk::SceneBase* got = reinterpret_cast<Tarsk::SceneBase*>(1);
  // Gives the load something to clear: the count of 0 below shows that back key actions are
  // dropped even when the load fails.
  Tarsk::BackKeyManager::PushAction([] {}, false);
  SceneController::LoadSingle(ST::GachaScene, [&](Tarsk::SceneBase* s) {
    ++calls;
    got = s;
  });
  Settle();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(Tarsk::BackKeyManager::Object()->ActionCount(), 0u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_TRUE(HasLog(logs, "シーン読み込み失敗：GachaScene"));
  EXPECT_FALSE(SceneController::IsLoading());

  // The failure leaves nothing behind: the next load goes ahead without an Init.
  Tarsk::SceneBase* next = nullptr;
  SceneController::LoadAdditive(Home, [&](Tarsk::SceneBase* s) { next = s; });
  Settle();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->SceneType(), Home);
  EXPECT_FALSE(SceneController::IsLoading());

  // A push whose scene cannot load ends, releases its locks and calls back once; so does a
  // push failing right after it.
  int pushed = 0;
  // For a push, a failed load still ends in the completion, so a caller cannot take the completion
  // as proof that the screen is shown.
  SceneController::CleanPushSceneAdditive(ST::GachaScene, {}, [&] { ++pushed; });
  Settle();
  EXPECT_EQ(pushed, 1);
  EXPECT_FALSE(SceneController::IsSwitching());
  EXPECT_FALSE(SceneController::IsLoading());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // B can be loaded, so this push goes through although the one before it failed. The count of 2
  // is its own completion, and B is on top and active.
  SceneController::CleanPushSceneAdditive(B, {}, [&] { ++pushed; });
  Settle();
  EXPECT_EQ(pushed, 2);
  EXPECT_EQ(SceneController::TopSceneType(), B);
  ASSERT_NE(SceneBase_Latest(B), nullptr);
}

TEST_F(SceneControllerTest, LoginNoticeTakeOverAbandonsThePush) {
  struct TakeOver : Tarsk::ILoginNoticeCheck {
    // Answering true takes over the switch. Home gets false and is pushed as usual; only the push
    // of B is stopped.
    void CheckUpdate(ST, ST next, System::Action<bool> done) override { done.Call(next == B); }
  };
  Tarsk::ScenePorts::SetLoginNotice(std::make_shared<TakeOver>());
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  int completed = 0;
  SceneController::PushSceneAdditive(B, {}, [&] { ++completed; });
  Settle();
  EXPECT_EQ(StackTypes(), (std::vector<ST>{Home}));
  // Unlike a failed load, an abandoned push never calls its completion; it leaves the records as
  // they were and holds no lock.
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(SceneControllerTest, BackKeyActionsPushedBeforePostEnterAreCleared) {
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  // Belongs to Home's time on screen. If the switch kept it, the back key on A would run it.
  Tarsk::BackKeyManager::PushAction([] {}, false);
  SceneController::PushSceneAdditive(A);
  Settle();
  EXPECT_EQ(Tarsk::BackKeyManager::Object()->ActionCount(), 0u);
}

TEST_F(SceneControllerTest, BackKeyIsIgnoredDuringASwitchUnlessLockIgnoring) {
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  std::string ran;
  SceneJournal::Get().holdEnter = {A};
  SceneController::PushSceneAdditive(A);
  Frames(3);
  // The rest only means something while the lock is held, so the test stops here otherwise.
  ASSERT_GT(Tarsk::InputManager::LockCount(), 0);
  Tarsk::BackKeyManager::PushAction([&] { ran += "screen "; }, false);
  Tarsk::BackKeyManager::Object()->OnBackKey();
  EXPECT_EQ(ran, "");
  // The second argument lets an action run in spite of the input lock. The blocked "screen" action
  // below it must not run along with it.
  Tarsk::BackKeyManager::PushAction([&] { ran += "system "; }, true);
  Tarsk::BackKeyManager::Object()->OnBackKey();
  EXPECT_EQ(ran, "system ");
  SceneJournal::Get().holdEnter.clear();
  SceneJournal::Get().Release();
  Settle();
  // The switch cleared both; a new screen action runs once the lock is gone.
  Tarsk::BackKeyManager::PushAction([&] { ran += "after "; }, false);
  Tarsk::BackKeyManager::Object()->OnBackKey();
  EXPECT_EQ(ran, "system after ");
}

TEST_F(SceneControllerTest, MicroSceneHandsOverItsComponentAndLeavesTheStackAlone) {
  Testing::RecordingScene* found = nullptr;
  int calls = 0;
  // Naming the Action type picks the overload that ties the handle to the found component's
  // object; the other typed overload would leave the handle to the caller.
  SceneController::LoadMicroScene<Testing::RecordingScene>(C, System::Action<Testing::RecordingScene*>([&](Testing::RecordingScene* s) {
                                                              ++calls;
                                                              found = s;
                                                            }));
  Settle();
  EXPECT_EQ(calls, 1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->m_Type, C);
  // Micro scenes are neither recorded nor cached, so pops and eviction do not reach them.
  EXPECT_TRUE(SceneController::IsSceneStackEmpty());
  EXPECT_TRUE(SceneController::CachedSceneTypes().empty());

  int failed = 0;
  SceneController::LoadMicroScene<Testing::RecordingScene>(ST::GachaScene, System::Action<Testing::RecordingScene*>([&](Testing::RecordingScene* s) {
                                                              ++failed;
                                                              EXPECT_EQ(s, nullptr);
                                                            }));
  Settle();
  // A failed micro load still calls back, once and with null, and logs a message of its own,
  // different from that of an ordinary load.
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(HasLog(logs, "マイクロシーン読み込み失敗：GachaScene"));
}

TEST_F(SceneControllerTest, StackInfoListsRecordsBottomFirst) {
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  SceneController::PushSceneAdditive(A);
  Settle();
  std::string info;
  SceneController::AppendSceneStackInfo(info);
  EXPECT_EQ(info, "01 -- HomeScene\n02 -- MissionScene\n");
  // Positions count from 1 at the bottom, as in the printed list, so A above Home is 2. A type
  // without a record gives -1, not 0.
  EXPECT_EQ(SceneController::GetIndexStashSceneType(A), 2);
  EXPECT_EQ(SceneController::GetIndexStashSceneType(B), -1);
  EXPECT_EQ(SceneController::PrevSceneType(), Home);
}

TEST_F(SceneControllerTest, BoundRequestsOfADestroyedSceneDoNothing) {
  SceneController::CleanPushSceneAdditive(Home);
  Settle();
  auto* home = SceneBase_Latest(Home);
  // The controller binds this request when it sets the screen up; the call on the next line goes
  // through it and not directly to the controller.
  ASSERT_TRUE(home->RequestPushSceneAdditive);
  home->PushSceneAdditive(A);
  Settle();
  EXPECT_EQ(StackTypes(), (std::vector<ST>{Home, A}));
  // Home is hidden but still loaded at this point. No frame is run before the lookup, so it must
  // leave the active list at once.
  Engine::Object::DestroyImmediate(home->sceneObject());
  EXPECT_EQ(SceneBase_Latest(Home), nullptr);
}

// Filling the cache ahead of use: the first three listed screens, the last of them first,
// loaded beside the others, hidden and bound, and nothing loaded again once they are cached.
TEST_F(SceneControllerTest, PreCacheLoadsTheFirstThreeListedScreensOnce) {
  // The second entry of the controller's list is not among the fixture's screens and could not be
  // loaded without this.
  Testing::RegisterRecordingScene(ST::HomePresetScene);
  int done = 0;
  SceneController::PreCache([&done] { ++done; });
  Settle();
  // Settle watches only switches and locks, so extra frames leave room for loads that run without
  // either.
  Frames(10);
  EXPECT_EQ(done, 1);
  // The list begins with Home, HomePresetScene and A. Loading them last to first makes Home the
  // most recently used and A the first to be evicted.
  EXPECT_EQ(SceneController::CachedSceneTypes(), (std::vector<ST>{A, ST::HomePresetScene, Home}));
  EXPECT_TRUE(SceneController::IsSceneStackEmpty());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  auto* home = SceneBase_Latest(Home);
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->sceneObject()->activeSelf());
  EXPECT_TRUE(home->RequestPushSceneAdditive) << "bound to the controller";
  SceneController::PreCache([&done] { ++done; });
  // Checked without running a frame: with the screens already cached, the callback comes from
  // within the call.
  EXPECT_EQ(done, 2) << "nothing to load: at once";
  EXPECT_EQ(SceneController::CachedSceneTypes(), (std::vector<ST>{A, ST::HomePresetScene, Home}));
}

}  // namespace
