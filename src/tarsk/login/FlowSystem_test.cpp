/*
 * Drives the flow engine with probe steps that log their name when they run and "dispose" plus the
 * name when disposed, so one list shows both the order of steps and their clean-up. FlowRun holds
 * that list and counts how often the flow finished or was cancelled. Probes run to their end
 * inside Run unless they are told to wait; a test then ends them by hand through a raw pointer,
 * while the flow owns the step.
 */
#include "tarsk/login/FlowSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/Exceptions.h"
#include "tarsk/login/TitleFlowResult.h"

namespace {

using namespace Tarsk::Login;
using R = TitleFlowResult;
using Flow = FlowSystem<R>;
using Steps = std::vector<std::unique_ptr<FlowStep<R>>>;

// A step that records its run and either ends at once with its code or waits to be ended.
class Probe final : public FlowStep<R> {
 public:
  // The log is borrowed and also written on disposal, so it has to outlive the flow. The tests
  // declare it first, which destroys it last.
  Probe(std::string name, std::vector<std::string>* log, R code = R::Next, bool waits = false)
      : m_Name(std::move(name)), m_Log(log), m_Code(code), m_Waits(waits) {}
  // Does nothing before the step has run. The stored completion is not cleared, so a test can call
  // it twice and see the second call ignored.
  void End(R code) {
    if (m_End) m_End(code);
  }
  std::optional<std::string> Read(const std::string& key) const { return Get<std::string>(key); }
  std::optional<int> ReadInt(const std::string& key) const { return Get<int>(key); }
  void Write(const std::string& key, std::string value) { Set<std::string>(key, std::move(value)); }

 protected:
  // The name is logged before completing, because the completion runs the following steps inside
  // this very call.
  void DoExecute(std::function<void(R)> onComplete) override {
    m_Log->push_back(m_Name);
    m_End = onComplete;
    if (!m_Waits) onComplete(m_Code);
  }
  void DoDispose() override { m_Log->push_back("dispose " + m_Name); }

 private:
  std::string m_Name;
  std::vector<std::string>* m_Log;
  R m_Code;
  bool m_Waits;
  std::function<void(R)> m_End;
};

// The callbacks capture this object, so it must stay in place until the flow has ended.
struct FlowRun {
  std::vector<std::string> log;
  int finished = 0;
  int cancelled = 0;
  System::Action<> onFinish() {
    return System::Action<>([this] { ++finished; });
  }
  System::Action<> onCancel() {
    return System::Action<>([this] { ++cancelled; });
  }
};

// Takes ownership of the raw pointers and keeps their order.
template <class... P>
Steps Make(P*... probes) {
  Steps steps;
  (steps.push_back(std::unique_ptr<FlowStep<R>>(probes)), ...);
  return steps;
}

TEST(FlowSystemTest, EmptyFlowFinishesAtOnce) {
  FlowRun run;
  auto flow = Flow::Make({}, R::Cancel);
  flow->Run(run.onFinish(), run.onCancel());
  EXPECT_EQ(run.finished, 1);
  EXPECT_EQ(run.cancelled, 0);
}

// "a" answers AuthPayment, which puts "auth" in front of "b"; "auth" answers GetMGLUserId, which
// puts "xuid" there. Success has no entry, so the flow just goes on with "b" and "c".
TEST(FlowSystemTest, CodesInsertStepsAndUnknownCodesGoOn) {
  FlowRun run;
  StepBuilder<R> builder;
  builder.Add<Probe>(R::AuthPayment, std::function<std::unique_ptr<Probe>()>([&run] { return std::make_unique<Probe>("auth", &run.log, R::GetMGLUserId); }));
  builder.Add<Probe>(R::GetMGLUserId, std::function<std::unique_ptr<Probe>()>([&run] { return std::make_unique<Probe>("xuid", &run.log, R::Success); }));
  auto flow = Flow::Make(std::move(builder), R::Cancel);
  flow->AddFlow(Make(new Probe("a", &run.log, R::AuthPayment), new Probe("b", &run.log, R::Success), new Probe("c", &run.log)));
  flow->Run(run.onFinish(), run.onCancel());
  EXPECT_EQ(run.log, (std::vector<std::string>{"a", "auth", "xuid", "b", "c"}));
  EXPECT_EQ(run.finished, 1);
  EXPECT_EQ(run.cancelled, 0);
}

// The cancel code is compared before the table is asked, so "never" is not built. "a" has already
// completed and is kept undisposed; the waiting steps are disposed next-to-run first.
TEST(FlowSystemTest, TheCancelCodeCancelsEvenWithATableEntryAndDisposesTheWaitingSteps) {
  FlowRun run;
  StepBuilder<R> builder;
  builder.Add<Probe>(R::Cancel, std::function<std::unique_ptr<Probe>()>([&run] { return std::make_unique<Probe>("never", &run.log); }));
  auto flow = Flow::Make(std::move(builder), R::Cancel);
  flow->AddFlow(Make(new Probe("a", &run.log, R::Cancel), new Probe("b", &run.log), new Probe("c", &run.log)));
  flow->Run(run.onFinish(), run.onCancel());
  EXPECT_EQ(run.log, (std::vector<std::string>{"a", "dispose b", "dispose c"}));
  EXPECT_EQ(run.cancelled, 1);
  EXPECT_EQ(run.finished, 0);
}

// Steps are stacked in reverse with the next one at the back: after both calls the stack reads 2,
// 1, 4, 3 and is emptied from the right.
TEST(FlowSystemTest, LaterAddFlowRunsFirst) {
  FlowRun run;
  auto flow = Flow::Make({}, R::Cancel);
  flow->AddFlow(Make(new Probe("1", &run.log), new Probe("2", &run.log)));
  flow->AddFlow(Make(new Probe("3", &run.log), new Probe("4", &run.log)));
  flow->Run(run.onFinish(), run.onCancel());
  EXPECT_EQ(run.log, (std::vector<std::string>{"3", "4", "1", "2"}));
}

TEST(FlowSystemTest, AStepEndsOnceAndNothingReachesACancelledFlow) {
  FlowRun run;
  // The pointer stays valid after the step ends, since the flow keeps completed steps until it is
  // destroyed.
  auto* waiting = new Probe("w", &run.log, R::Next, true);
  auto flow = Flow::Make({}, R::Cancel);
  flow->AddFlow(Make(waiting, new Probe("after", &run.log)));
  flow->Run(run.onFinish(), run.onCancel());
  waiting->End(R::Next);
  waiting->End(R::Next);
  EXPECT_EQ(run.log, (std::vector<std::string>{"w", "after"}));
  EXPECT_EQ(run.finished, 1);

  FlowRun second;
  auto* late = new Probe("late", &second.log, R::Next, true);
  auto other = Flow::Make({}, R::Cancel);
  other->AddFlow(Make(late, new Probe("next", &second.log)));
  other->Run(second.onFinish(), second.onCancel());
  // Waiting steps are disposed before the running one, hence "next" before "late" in the log. The
  // late answer then meets a disposed step, and the second Cancel an ended flow.
  other->Cancel();
  late->End(R::Next);  // the answer comes after the cancel
  other->Cancel();
  EXPECT_EQ(second.cancelled, 1);
  EXPECT_EQ(second.finished, 0);
  EXPECT_EQ(second.log, (std::vector<std::string>{"late", "dispose next", "dispose late"}));
}

TEST(FlowSystemTest, ContextValues) {
  FlowRun run;
  auto* writer = new Probe("w", &run.log);
  auto* reader = new Probe("r", &run.log, R::Next, true);
  auto flow = Flow::Make({}, R::Cancel);
  flow->AddFlow(Make(writer, reader));
  // Works before Run because AddFlow has already bound the context; on an unbound step the write
  // would be dropped.
  writer->Write("uuid", "abc");
  flow->Run(run.onFinish(), run.onCancel());
  EXPECT_EQ(reader->Read("uuid"), std::optional<std::string>("abc"));
  EXPECT_EQ(reader->Read("xuid"), std::nullopt);
  EXPECT_THROW(reader->ReadInt("uuid"), System::InvalidCastException);
  // The waiting step's completion holds the flow and the flow holds the step. Cancelling breaks
  // that ring, so both can be freed.
  flow->Cancel();  // the reader never ends on its own
}

TEST(StepBuilderTest, ACodeEntersOnceAndBuildsFreshSteps) {
  std::vector<std::string> log;
  StepBuilder<R> builder;
  auto make = std::function<std::unique_ptr<Probe>()>([&log] { return std::make_unique<Probe>("x", &log); });
  builder.Add<Probe>(R::DummyLogin, make);
  // The refused entry leaves the first factory in place, which the builds below use.
  EXPECT_THROW(builder.Add<Probe>(R::DummyLogin, make), System::ArgumentException);
  auto first = builder.Build(R::DummyLogin);
  auto second = builder.Build(R::DummyLogin);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(builder.Build(R::Success), nullptr);
}

// The first action adds 1, the condition cancels, and the last action is disposed unrun, so the
// sum stays 1 and not 11.
TEST(ActionAndConditionStepTest, EndWithTheirCodes) {
  FlowRun run;
  int acted = 0;
  auto flow = Flow::Make({}, R::Cancel);
  Steps steps;
  steps.push_back(std::make_unique<ActionStep<R>>(System::Action<>([&acted] { ++acted; })));
  steps.push_back(std::make_unique<ConditionStep<R>>([] { return R::Cancel; }));
  steps.push_back(std::make_unique<ActionStep<R>>(System::Action<>([&acted] { acted += 10; })));
  flow->AddFlow(std::move(steps));
  flow->Run(run.onFinish(), run.onCancel());
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(run.cancelled, 1);
}

}  // namespace
