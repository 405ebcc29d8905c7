#include "parvelin/downloads/JobEngine.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "parvelin/downloads/ErrorHandler.h"
#include "parvelin/downloads/JobOptions.h"
#include "parvelin/downloads/LoadProcess.h"

namespace {

using namespace Parvelin::Downloads;

// A job whose outcome the test sets; it records the calls the line makes.
class ScriptedJob final : public LoadJob<int> {
 public:
  explicit ScriptedJob(std::string id) : LoadJob(std::move(id), nullptr) {}
  float progress = 0.0f;
  bool complete = false, error = false;
  int runs = 0, retries = 0;
  std::int64_t runFrame = -1;

 protected:
  const char* ClassName() const override { return "ScriptedJob"; }
  void DoRun() override {
    ++runs;
    runFrame = Engine::Time::frameCount();
  }
  void DoDone() override { m_Content = 42; }
  ResultCode DoError() override { return ParvelinResult::ClientError("scripted " + Identifier()); }
  void DoRetry() override { ++retries; }
  float GetProgress() override { return progress; }
  bool GetIsComplete() override { return complete; }
  bool GetIsError() override { return error; }
};

class JobEngineTest : public ::Testing::EngineTest {
 protected:
  std::shared_ptr<ScriptedJob> Job(const std::string& id) { return std::make_shared<ScriptedJob>(id); }
  void Step(IJobEngine& engine, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Frames();
      engine.Update();
    }
  }
};

TEST_F(JobEngineTest, LinesTakeJobsInTurn) {
  MultiLineJobEngine engine(2);
  std::vector<std::shared_ptr<ScriptedJob>> jobs;
  for (int i = 0; i < 4; ++i) {
    jobs.push_back(Job("j" + std::to_string(i)));
    engine.Enqueue(jobs.back());
  }
  EXPECT_EQ(engine.Line(0).QueueCount(), 2u);
  EXPECT_EQ(engine.Line(1).QueueCount(), 2u);
  Step(engine);
  EXPECT_EQ(engine.Line(0).Current(), jobs[0]);
  EXPECT_EQ(engine.Line(1).Current(), jobs[1]);
  EXPECT_TRUE(engine.HasRequest("j2"));
  EXPECT_FALSE(engine.HasRequest("j9"));
  EXPECT_THROW(MultiLineJobEngine(0), System::ArgumentOutOfRangeException);
}

TEST_F(JobEngineTest, QueuedJobsStartTwoFramesAfterTheLastEnded) {
  JobEngine line;
  auto a = Job("a"), b = Job("b");
  int successes = 0;
  auto process = LoadProcess<int>::Create(a, [&](const int& v) { successes += v; });
  line.Enqueue(a);
  line.Enqueue(b);
  Step(line);
  EXPECT_EQ(a->runs, 1);
  const auto runFrame = a->runFrame;
  a->complete = true;
  Step(line);  // done in this frame
  EXPECT_EQ(successes, 42);
  EXPECT_TRUE(process->IsCompleted());
  EXPECT_TRUE(a->IsDisposed());
  EXPECT_EQ(process->Content(), 42);
  Step(line);  // back to Wait
  EXPECT_EQ(b->runs, 0);
  Step(line);
  EXPECT_EQ(b->runs, 1);
  EXPECT_EQ(b->runFrame, runFrame + 3);
}

TEST_F(JobEngineTest, AnErrorEndsThatJobOnceAndTheLineGoesOn) {
  JobEngine line;
  auto bad = Job("bad"), next = Job("next");
  std::vector<ResultCode> errors;
  int successes = 0;
  auto process = LoadProcess<int>::Create(
      bad, [&](const int&) { ++successes; }, [&](ResultCode code) { errors.push_back(code); });
  line.Enqueue(bad);
  line.Enqueue(next);
  Step(line);
  bad->complete = true;
  bad->error = true;  // both in one update: error wins
  Step(line);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Message(), "scripted bad");
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(process->IsError());
  EXPECT_FALSE(process->IsCompleted());
  EXPECT_FALSE(process->MoveNext());
  Step(line, 2);
  EXPECT_EQ(next->runs, 1);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(JobEngineTest, CancelDisposesQueuedAndRunningJobs) {
  MultiLineJobEngine engine(2);
  auto a = Job("a"), b = Job("b"), c = Job("c");
  engine.Enqueue(a);
  engine.Enqueue(b);
  engine.Enqueue(c);
  Step(engine);
  engine.Cancel();
  EXPECT_TRUE(a->IsDisposed());
  EXPECT_TRUE(b->IsDisposed());
  EXPECT_TRUE(c->IsDisposed());  // queued: disposed, so its waiters end
  EXPECT_EQ(c->runs, 0);
  EXPECT_FALSE(engine.HasRequest("c"));
  EXPECT_EQ(engine.Line(0).State(), JobEngine::EngineStatus::Wait);
  auto d = Job("d");
  engine.Enqueue(d);
  Step(engine);
  EXPECT_EQ(d->runs, 1);
}

TEST_F(JobEngineTest, TimeOutCountsRoundedThousandths) {
  struct Case {
    float from, to;
    bool progressed;
  };
  for (const auto& c : {Case{0.4994f, 0.5004f, true}, Case{0.4996f, 0.5004f, false}}) {
    auto job = Job("t");
    TimeOutSystem timeout(1.0f);
    timeout.Start();
    job->progress = c.from;
    job->Update();
    timeout.Update(job.get());
    clock->Advance(0.6);
    job->progress = c.to;
    job->Update();
    timeout.Update(job.get());
    clock->Advance(0.6);
    timeout.Update(job.get());
    EXPECT_EQ(timeout.IsError(), !c.progressed) << c.from;
  }
}

TEST_F(JobEngineTest, StalledJobIsRetriedTwiceThenFailsWithTheTimeout) {
  auto job = Job("stall");
  RetrySystem retry(3, std::make_unique<TimeOutSystem>(10.0f));
  retry.Start();
  std::vector<int> retriesAt;
  for (int second = 1; second <= 31 && !retry.IsError(); ++second) {
    clock->Advance(1.0);
    const int before = job->retries;
    retry.Update(job.get());
    if (job->retries != before) retriesAt.push_back(second);
  }
  EXPECT_EQ(retriesAt, (std::vector<int>{10, 20}));
  EXPECT_TRUE(retry.IsError());
  EXPECT_EQ(retry.GetResultCode(job.get()).Code(), ParvelinResult::Code::Timeout);
  EXPECT_EQ(retry.GetResultCode(job.get()).Message(), "Timeout : stall:ScriptedJob = ");
}

TEST_F(JobEngineTest, MultiOptionUpdatesEveryMemberAndReportsTheFirstError) {
  std::vector<std::unique_ptr<IJobOptionSystem>> list;
  list.push_back(std::make_unique<TimeOutSystem>(0.0f));
  list.push_back(std::make_unique<TimeOutSystem>(5.0f));
  auto* second = static_cast<TimeOutSystem*>(list[1].get());
  MultiJobOption options(std::move(list));
  options.Start();
  auto job = Job("m");
  clock->Advance(6.0);
  options.Update(job.get());
  EXPECT_TRUE(options.IsError());
  EXPECT_TRUE(second->IsError());
  EXPECT_EQ(options.GetResultCode(job.get()).Code(), ParvelinResult::Code::Timeout);
  options.Reset();
  EXPECT_TRUE(options.IsError());
}

TEST_F(JobEngineTest, ErrorHandlerHandsAFramesCodesOverTogether) {
  ErrorHandler handler;
  std::vector<std::vector<ResultCode>> calls;
  handler.SetOnError([&](const std::vector<ResultCode>& list) { calls.push_back(list); });
  handler.Update();
  EXPECT_TRUE(calls.empty());
  handler.Receive(ParvelinResult::ClientError("a"));
  handler.Receive(ParvelinResult::Timeout("b"));
  handler.Update();
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ(calls[0].size(), 2u);
  EXPECT_EQ(calls[0][0].Message(), "a");
  EXPECT_EQ(calls[0][1].Code(), 300100);
  handler.Update();
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
