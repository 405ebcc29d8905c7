/*
 * Tests the merge and split on real files, then the request and the job that run the merge on a
 * worker. The fixtures write the parts as p and s in a directory of the test, and the results go
 * to out beside them. Expected builds the merged form by a separate, simpler loop, so the
 * streaming code is not compared with itself. The asynchronous tests go through WaitUntil, which
 * polls from the test thread and can drive updates and web requests between checks.
 */
#include "parvelin/media/SplitFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "EngineFixture.h"
#include "engine/net/WebRequest.h"
#include "parvelin/downloads/LoadStatus.h"
#include "parvelin/media/FileMergeRequest.h"
#include "parvelin/media/FileMergerJob.h"
#include "parvelin/testing/CdnPeer.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace {

using namespace Parvelin::Downloads;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The values repeat every 256 bytes, which does not divide the block size of 1023. The second
// block therefore starts with seed + 225 (1023 * 31 modulo 256), so swapped or shifted
// neighbouring blocks show up in a comparison.
Bytes Pattern(std::size_t n, std::uint8_t seed) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + seed);
  return b;
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  // The stream is a temporary that closes at the end of the statement, so the bytes are written
  // out before a merge opens the file.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadSplitFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The merged form, written out the slow way.
Bytes Expected(const Bytes& primary, const Bytes& secondary) {
  Bytes out;
  for (std::size_t i = 0, k = 0; i < primary.size(); i += 1023, ++k) {
    out.insert(out.end(), primary.begin() + static_cast<std::ptrdiff_t>(i),
               primary.begin() + static_cast<std::ptrdiff_t>(std::min(primary.size(), i + 1023)));
    // The checked access throws if a test supplies too few secondary bytes, instead of comparing
    // against garbage.
    out.push_back(secondary.at(k));
  }
  return out;
}

class SplitFileTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    dir = root / "media";
    fs::create_directories(dir);
  }
  void TearDown() override {
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
  void Parts(const Bytes& primary, const Bytes& secondary) {
    WriteFile(dir / "p", primary);
    WriteFile(dir / "s", secondary);
  }
  // Nothing but the two parts (and what the test put there) remains.
  std::size_t FilesIn(const fs::path& folder) const {
    // Counts regular files directly in the folder, so a leftover temporary file raises the number.
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
    return n;
  }
  fs::path dir;
};

struct SizeCase {
  std::size_t primary, secondary, merged;
};

TEST_F(SplitFileTest, MergesBlocksOf1023WithOneSecondaryByteEach) {
  // The cases sit around the block edges: 1024 primary bytes need a second block for 1 byte and
  // give 1026, while 1023 bytes with 5 secondary bytes use just one of them. 100000 bytes make 97
  // full blocks and one of 769, hence 98 extra bytes.
  const SizeCase cases[] = {{2046, 2, 2048}, {1024, 2, 1026}, {0, 0, 0}, {1, 1, 2}, {1023, 1, 1024}, {1023, 5, 1024},
                            {100000, 98, 100098}};
  for (const auto& c : cases) {
    const auto primary = Pattern(c.primary, 1), secondary = Pattern(c.secondary, 200);
    Parts(primary, secondary);
    // The empty callback is allowed and means that nothing can stop the merge. From the second
    // case on, out already exists and is replaced.
    ASSERT_TRUE(SplitFile::Merge(dir / "p", dir / "s", dir / "out", {})) << c.primary;
    const auto merged = ReadSplitFile(dir / "out");
    EXPECT_EQ(merged.size(), c.merged) << c.primary;
    EXPECT_EQ(static_cast<std::int64_t>(merged.size()), SplitFile::MergedLength(static_cast<std::int64_t>(c.primary)));
    EXPECT_EQ(merged, Expected(primary, secondary)) << c.primary;
  }
}

TEST_F(SplitFileTest, ExactLayoutOfTwoBlocks) {
  Parts(Pattern(2046, 0), {0xAA, 0xBB});
  ASSERT_TRUE(SplitFile::Merge(dir / "p", dir / "s", dir / "out", {}));
  const auto merged = ReadSplitFile(dir / "out");
  ASSERT_EQ(merged.size(), 2048u);
  // Index 1022 is the last primary byte of the first block and 1023 its secondary byte; the second
  // block then runs from 1024 to 2046, with its secondary byte at 2047.
  EXPECT_EQ(merged[1022], Pattern(2046, 0)[1022]);
  EXPECT_EQ(merged[1023], 0xAA);
  EXPECT_EQ(merged[1024], Pattern(2046, 0)[1023]);
  EXPECT_EQ(merged[2047], 0xBB);
}

TEST_F(SplitFileTest, SplitIsTheInverseOfMerge) {
  // None of these lengths leaves a remainder of 1 modulo 1024, so each has a split form; 5000, for
  // example, leaves 904. The 1025 below is the refused kind.
  for (std::size_t n : {0u, 2u, 1024u, 1026u, 5000u}) {
    const auto whole = Pattern(n, 9);
    Bytes primary, secondary;
    SplitFile::Split(whole, primary, secondary);
    Parts(primary, secondary);
    ASSERT_TRUE(SplitFile::Merge(dir / "p", dir / "s", dir / "out", {}));
    EXPECT_EQ(ReadSplitFile(dir / "out"), whole) << n;
  }
  Bytes p, s;
  EXPECT_THROW(SplitFile::Split(Pattern(1025, 0), p, s), System::ArgumentException);
}

TEST_F(SplitFileTest, StoppedOrFailedMergeLeavesNoOutput) {
  Parts(Pattern(10 * 1023, 3), Pattern(10, 4));
  int blocks = 0;
  // The callback refuses at the third of ten blocks. All ten fit into one run of the merge, so a
  // count of 3 also shows that it is asked per block and not per run.
  EXPECT_FALSE(SplitFile::Merge(dir / "p", dir / "s", dir / "out", [&](std::int64_t) { return ++blocks < 3; }));
  EXPECT_EQ(blocks, 3);
  EXPECT_FALSE(fs::exists(dir / "out"));
  // Secondary part one byte short.
  Parts(Pattern(10 * 1023, 3), Pattern(9, 4));
  EXPECT_THROW(SplitFile::Merge(dir / "p", dir / "s", dir / "out", {}), System::IOException);
  EXPECT_FALSE(fs::exists(dir / "out"));
  EXPECT_THROW(SplitFile::Merge(dir / "missing", dir / "s", dir / "out", {}), System::IOException);
  // Just p and s are left after one stopped and two failed merges, which shows that the temporary
  // file is gone as well.
  EXPECT_EQ(FilesIn(dir), 2u);
}

TEST_F(SplitFileTest, LongerExistingOutputIsReplacedWhole) {
  // The old file is far longer than the new 11 bytes (10 primary and 1 secondary), so a merge that
  // wrote over it without truncating would leave a tail.
  WriteFile(dir / "out", Pattern(50000, 7));
  Parts(Pattern(10, 1), {5});
  ASSERT_TRUE(SplitFile::Merge(dir / "p", dir / "s", dir / "out", {}));
  EXPECT_EQ(ReadSplitFile(dir / "out").size(), 11u);
}

// ---- the request and the job ----

// Waits (bounded) for a worker thread or a web request to get there.
bool WaitUntil(const std::function<bool()>& done, const std::function<void()>& step = {}) {
  // The limit on rounds makes a stuck worker fail the test instead of hanging it. The step runs
  // before the check in each round, and the condition gets one last look after the loop.
  for (int i = 0; i < 10000; ++i) {
    if (step) step();
    if (done()) return true;
    if (Engine::WebRequest::RunningCount() > 0) Engine::WebRequest::WaitForActivity(2);
    else std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

TEST_F(SplitFileTest, RequestMergesLocalPartsOnAWorker) {
  // 300000 bytes are 293 full blocks and one of 261, so 294 secondary bytes fit exactly.
  const auto primary = Pattern(300000, 1), secondary = Pattern(294, 2);
  Parts(primary, secondary);
  FileMergeRequest request(std::make_shared<FileLocation>((dir / "p").string()),
                           std::make_shared<FileLocation>((dir / "s").string()), (dir / "out").string());
  EXPECT_EQ(request.Progress(), 0.0f);
  request.Start();
  // No step is passed: with two local parts the request has to finish without any call to Update.
  ASSERT_TRUE(WaitUntil([&] { return request.IsDone() || request.IsError(); }));
  EXPECT_TRUE(request.IsDone());
  // The finished progress is expected to lie above 1, so 1 can't be taken as its upper limit.
  EXPECT_GT(request.Progress(), 1.0f);
  EXPECT_EQ(ReadSplitFile(dir / "out"), Expected(primary, secondary));
}

TEST_F(SplitFileTest, RequestReportsAMissingPartAsError) {
  FileMergeRequest request(std::make_shared<FileLocation>((dir / "none").string()),
                           std::make_shared<FileLocation>((dir / "s").string()), (dir / "out").string());
  request.Start();
  // Waiting for either outcome lets a wrong success fail at the checks below rather than after the
  // whole timeout.
  ASSERT_TRUE(WaitUntil([&] { return request.IsDone() || request.IsError(); }));
  EXPECT_TRUE(request.IsError());
  EXPECT_FALSE(request.IsDone());
  // The exception is stored by the request and rethrown here, so its type can be checked on the
  // test thread.
  EXPECT_THROW(std::rethrow_exception(request.Error()), System::IOException);
}

// The peer outlives TearDown, which closes the client's connections.
class RemoteMergeTest : public SplitFileTest {
 protected:
  Parvelin::Testing::CdnPeer peer;
};

TEST_F(RemoteMergeTest, RequestCopiesARemotePrimaryToATemporaryFileFirst) {
  const auto primary = Pattern(5000, 1), secondary = Pattern(5, 2);
  peer.Put("server", "p", primary);
  WriteFile(dir / "s", secondary);
  FileMergeRequest request(std::make_shared<UrlLocation>(peer.Url() + "p"),
                           std::make_shared<FileLocation>((dir / "s").string()), (dir / "out").string());
  request.Start();
  // The path is noted before the wait, so that its removal can be checked once the request is
  // done.
  const auto temp = fs::path(request.PrimaryTempPath());
  EXPECT_EQ(temp.filename().string().size(), 36u);
  EXPECT_EQ(temp.parent_path(), Engine::Application::temporaryCachePath());
  ASSERT_TRUE(WaitUntil([&] { return request.IsDone() || request.IsError(); },
                        [&] {
                          // The download moves forward only while this thread polls, and the
                          // request is updated after it in the same round.
                          Engine::WebRequest::PollAll();
                          request.Update();
                        }));
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(ReadSplitFile(dir / "out"), Expected(primary, secondary));
  // The copy must be gone as soon as the request is done, before Dispose is called.
  EXPECT_FALSE(fs::exists(temp));
  request.Dispose();
}

struct JobRun {
  std::shared_ptr<FileMergerJob> job;
  int successes = 0;
  std::vector<ResultCode> errors;
};

class FileMergerJobTest : public SplitFileTest {
 protected:
  std::unique_ptr<JobRun> Make(LoadProcessPtr prerequisite, const fs::path& primary) {
    auto run = std::make_unique<JobRun>();
    // The callbacks keep this raw pointer. The run is on the heap, so its address stays the same
    // when the unique_ptr is returned, and it must outlive the job's callbacks.
    auto* r = run.get();
    run->job = FileMergerJob::GetFileMerge(std::move(prerequisite), "bgm_acb", std::make_shared<FileLocation>(primary.string()),
                                           std::make_shared<FileLocation>((dir / "s").string()),
                                           std::make_shared<FileLocation>((dir / "out").string()));
    run->job->SetOnSuccess([r] { ++r->successes; });
    run->job->SetOnError([r](ResultCode code) { r->errors.push_back(code); });
    run->job->Run();
    return run;
  }
  // Updates the job as its engine line would until it ends.
  void Drive(JobRun& run) {
    // The result of the wait is not used. After a timeout neither Done nor Error is called, and
    // the tests notice it by their success and error counts.
    WaitUntil([&] { return run.job->IsCompleted() || run.job->IsError(); }, [&] { run.job->Update(); });
    if (run.job->IsCompleted()) run.job->Done();
    else if (run.job->IsError()) run.job->Error();
  }
};

TEST_F(FileMergerJobTest, WaitsForItsPrerequisiteThenCompletesWithTheFile) {
  Parts(Pattern(3000, 1), Pattern(3, 2));
  bool ready = false;
  auto run = Make(WaitLoadProcess::Wait([&] { return ready; }), dir / "p");
  // Several updates with the prerequisite still open must not start the merge: progress stays at 0
  // and no output appears.
  for (int i = 0; i < 3; ++i) run->job->Update();
  EXPECT_EQ(run->job->Source()->Progress(), 0.0f);
  EXPECT_FALSE(run->job->IsCompleted());
  EXPECT_FALSE(fs::exists(dir / "out"));
  ready = true;
  Drive(*run);
  EXPECT_EQ(run->successes, 1);
  EXPECT_TRUE(run->errors.empty());
  // 3000 primary bytes make 3 blocks, each adding one byte.
  EXPECT_EQ(run->job->Content().length, 3003);
  EXPECT_TRUE(run->job->Content().exists);
}

TEST_F(FileMergerJobTest, FailureEndsWithTheMergeErrorCode) {
  // Writes two empty files, so s exists and the missing primary part is the one cause of the
  // failure.
  Parts({}, {});
  auto run = Make(SkipLoadProcess::Empty(), dir / "missing");
  Drive(*run);
  EXPECT_EQ(run->successes, 0);
  ASSERT_EQ(run->errors.size(), 1u);
  EXPECT_EQ(run->errors[0].Code(), 300800);
  EXPECT_EQ(run->errors[0].Message(), "Can't Merge Files. " + (dir / "missing").string());
}

TEST_F(FileMergerJobTest, CancelStopsTheWorkerAndLeavesNoPartialFile) {
  // The worker stops after its current block; it may have finished first on a fast machine,
  // but a partial output or temporary file never remains.
  constexpr std::size_t n = 8 << 20;
  // The length is 8200 full blocks and 8 bytes over, so the + 1 gives the 8201 secondary bytes
  // needed. The size makes it likely that the cancel arrives during the merge.
  Parts(Pattern(n, 1), Pattern(n / 1023 + 1, 2));
  auto run = Make(SkipLoadProcess::Empty(), dir / "p");
  run->job->Update();
  run->job->Cancel();
  run->job->Dispose();
  EXPECT_EQ(run->job->Source(), nullptr);
  // Checked right after Dispose without waiting, so the worker must have let go of the temporary
  // file by the time Dispose returns.
  EXPECT_FALSE(fs::exists(dir / "out.merging"));
  // Both outcomes of the race are accepted: a worker that finished first leaves a file of the full
  // merged length, otherwise only the two parts remain.
  if (fs::exists(dir / "out")) EXPECT_EQ(fs::file_size(dir / "out"), static_cast<std::uintmax_t>(SplitFile::MergedLength(n)));
  else EXPECT_EQ(FilesIn(dir), 2u);
  // A cancelled job reports neither success nor error.
  EXPECT_EQ(run->successes, 0);
  EXPECT_TRUE(run->errors.empty());
}

}  // namespace
