// The production chain of the login bonus: steps play in order, a skip carries through the
// skippable steps up to the next one that cannot be skipped, and the chain ends exactly once.
#include "lumeva/loginbonus/SkipableTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lumeva::ISkipableTask;
using Lumeva::SkipableTask;

// A step that records what happens to it; `waits` keeps its completion until Finish or Skip.
class RecordingStep final : public ISkipableTask {
 public:
  RecordingStep(std::vector<std::string>& log, std::string name, bool canSkip, bool waits)
      : m_Log(log), m_Name(std::move(name)), m_CanSkip(canSkip), m_Waits(waits) {}
  bool CanSkip() const override { return m_CanSkip; }
  void Play(System::Action<> onCompleted) override {
    m_Log.push_back("play " + m_Name);
    if (!m_Waits) return onCompleted.Call();
    m_Done = std::move(onCompleted);
  }
  void Skip() override {
    m_Log.push_back("skip " + m_Name);
    Finish();
  }
  void Dispose() override {
    m_Log.push_back("dispose " + m_Name);
    m_Done = nullptr;
  }
  void Finish() {
    auto done = std::exchange(m_Done, nullptr);
    done.Call();
  }
  bool Waiting() const { return static_cast<bool>(m_Done); }

 private:
  std::vector<std::string>& m_Log;
  std::string m_Name;
  bool m_CanSkip, m_Waits;
  System::Action<> m_Done;
};

class SkipableTaskTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingStep> Add(const std::string& name, bool canSkip, bool waits) {
    auto step = std::make_shared<RecordingStep>(log, name, canSkip, waits);
    chain.AddTask(step);
    return step;
  }
  // The day production of a board: activate, "Show" and "Today" (waited), voice, tap, hide.
  void Board(const std::string& p) {
    show = Add(p + "show", true, true);
    today = Add(p + "today", true, true);
    Add(p + "voice", false, false);
    tap = Add(p + "tap", false, true);
    Add(p + "hide", true, true);
  }
  std::vector<std::string> Plays() const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.rfind("play ", 0) == 0 || line.rfind("skip ", 0) == 0) out.push_back(line);
    return out;
  }
  std::vector<std::string> log;
  SkipableTask chain;
  int completed = 0;
  std::shared_ptr<RecordingStep> show, today, tap;
};

TEST_F(SkipableTaskTest, StepsPlayInOrderAndTheChainCompletesOnceWhenEmpty) {
  auto a = Add("a", true, true);
  Add("b", false, false);
  auto c = Add("c", false, true);
  chain.Begin(System::Action<>([this] { ++completed; }));
  EXPECT_EQ(Plays(), (std::vector<std::string>{"play a"}));
  a->Finish();
  EXPECT_EQ(Plays(), (std::vector<std::string>{"play a", "play b", "play c"}));
  EXPECT_EQ(completed, 0);
  c->Finish();
  c->Finish();  // a second completion of a step is not a second end of the chain
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(chain.IsEmpty());
  chain.Next();
  EXPECT_EQ(completed, 1);
}

TEST_F(SkipableTaskTest, AnEmptyChainCompletesAtTheFirstNext) {
  chain.SetOnComplete(System::Action<>([this] { ++completed; }));
  chain.Next();
  EXPECT_EQ(completed, 1);
}

TEST_F(SkipableTaskTest, ASkipCarriesThroughTheSkippableStepsAndStopsAtTheTap) {
  Board("");
  chain.Begin(System::Action<>([this] { ++completed; }));
  ASSERT_TRUE(show->Waiting());
  chain.Skip(false);
  // "Show" ends by its skip, "Today" is skipped unplayed, the voice plays and ends inside its
  // Play, and the chain waits at the tap.
  EXPECT_EQ(Plays(), (std::vector<std::string>{"play show", "skip show", "skip today", "play voice", "play tap"}));
  EXPECT_TRUE(tap->Waiting());
  chain.Skip(false);  // the tap cannot be skipped
  EXPECT_TRUE(tap->Waiting());
  tap->Finish();
  EXPECT_EQ(Plays().back(), "play hide");  // the skip ended with the tap's step
  EXPECT_EQ(completed, 0);
}

TEST_F(SkipableTaskTest, ASkipDuringHideDeactivatesTheBoardAndFinishesTheNextBoardUpToItsVoice) {
  Board("1:");
  auto firstTap = tap;
  Add("1:off", true, false);
  Board("2:");
  chain.Begin(System::Action<>([this] { ++completed; }));
  chain.Skip(false);  // to the first tap
  firstTap->Finish();
  log.clear();
  chain.Skip(false);  // during the first board's "Hide"
  EXPECT_EQ(Plays(), (std::vector<std::string>{"skip 1:hide", "skip 1:off", "skip 2:show", "skip 2:today", "play 2:voice", "play 2:tap"}));
  EXPECT_TRUE(tap->Waiting());
}

TEST_F(SkipableTaskTest, AOneStepSkipFinishesOnlyTheCurrentStep) {
  Board("");
  chain.Begin(System::Action<>([this] { ++completed; }));
  chain.Skip(true);
  EXPECT_EQ(Plays(), (std::vector<std::string>{"play show", "skip show", "play today"}));
  EXPECT_TRUE(today->Waiting());
}

TEST_F(SkipableTaskTest, DisposingDropsTheCompletionAndEveryStep) {
  Board("");
  chain.Begin(System::Action<>([this] { ++completed; }));
  chain.Dispose();
  EXPECT_FALSE(show->Waiting());
  show->Finish();
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "dispose tap"), 1);
  EXPECT_TRUE(chain.IsEmpty());
}

TEST_F(SkipableTaskTest, ALongRunOfStepsThatEndAtOnceNeedsNoDeepStack) {
  for (int i = 0; i < 200000; ++i) Add("quick", false, false);
  chain.Begin(System::Action<>([this] { ++completed; }));
  EXPECT_EQ(completed, 1);
}

}  // namespace
