/*
 * Runs the download jobs against a local peer that can be told to misbehave, and checks result
 * codes, request counts and what is left on disk. Game time is stepped by hand while transfers
 * move in real time, so each loop waits briefly for activity, advances a frame and then updates
 * the job engine. Download wraps that loop for the file tests; the text, bytes and local bundle
 * tests drive their own.
 */
#include "parvelin/downloads/WRDL.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "parvelin/base/Background.h"
#include "parvelin/bundles/AssetBundleWriter.h"
#include "parvelin/downloads/JobCreator.h"
#include "parvelin/downloads/LoadProcess.h"
#include "parvelin/testing/CdnPeer.h"
#include "system/Statics.h"

namespace {

using namespace Parvelin::Downloads;
using Parvelin::Testing::CdnPeer;
using Parvelin::Testing::Fault;
namespace fs = std::filesystem;

class WRDLTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    body.assign(3000, 0);
    // The values wrap at 256 and repeat only every 256 bytes (index 37 gives 259, stored as 3), so
    // most misplaced or missing data shows up in a comparison.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<std::uint8_t>(i * 7);
    peer.Put("server", "a.bundle", body);
    local = std::make_shared<FileLocation>((root / "cache" / "a.bundle").string());
  }
  // Closes the client's connections before the peer stops.
  void TearDown() override {
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }

  struct Outcome {
    std::shared_ptr<ILoadJobOf<FileInfo>> job;
    std::shared_ptr<LoadProcess<FileInfo>> process;
    std::vector<ResultCode> errors;
    int successes = 0;
  };

  // Downloads "a.bundle" into the cache folder; `secondsPerFrame` of manual time per frame,
  // each frame waiting up to `waitMs` of real time for the transfer to move.
  std::unique_ptr<Outcome> Download(double secondsPerFrame = 1.0 / 60.0, std::int64_t size = 3000, int waitMs = 2) {
    auto out = std::make_unique<Outcome>();
    // The callbacks write through this plain pointer; the outcome lives on the heap, so its
    // address stays good when the owner is returned.
    auto* o = out.get();
    out->job = creator.FileDL(engine, "a", NetworkAccessPoint(peer.Url()).ToLocation("a.bundle"), local, size);
    out->process = LoadProcess<FileInfo>::Create(
        out->job, [o](const FileInfo&) { ++o->successes; }, [o](ResultCode code) { o->errors.push_back(code); });
    // The frame limit turns a job that never ends into failed expectations instead of a hung run.
    // At the default step, 4000 frames are about 66 seconds of game time, more than three stalled
    // attempts of 10 seconds need.
    for (int i = 0; i < 4000 && !out->process->IsCompleted() && !out->process->IsError(); ++i) {
      Engine::WebRequest::WaitForActivity(waitMs);
      Frames(1, secondsPerFrame);
      engine.Update();
    }
    return out;
  }

  // Declared before the engine and so destroyed after it.
  CdnPeer peer;
  std::vector<std::uint8_t> body;
  MultiLineJobEngine engine{2};
  WRJobCreator creator;
  AccessLocationPtr local;  // under the test's root, set in SetUp
};

TEST_F(WRDLTest, FileDownloadWritesTheFinalPath) {
  auto o = Download();
  EXPECT_EQ(o->successes, 1);
  EXPECT_TRUE(o->errors.empty());
  EXPECT_TRUE(o->process->IsCompleted());
  EXPECT_EQ(o->process->Content().length, 3000);
  EXPECT_EQ(o->process->Content().fullName, local->FullPath());
  // Binary mode keeps the bytes as they are on disk, so the comparison covers the exact content.
  std::ifstream in(local->FullPath(), std::ios::binary);
  std::vector<std::uint8_t> got{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(got, body);
  EXPECT_EQ(peer.RequestCount("server", "a.bundle"), 1);
}

// One way for the peer to fail and the outcome expected. In the cases, a count of -1 keeps the
// fault up for every attempt, while a positive count spoils that many requests and lets the next
// one through.
struct FaultCase {
  const char* name;
  Fault fault;
  int times;
  std::int64_t code;     // 0: success
  int requests;          // requests the peer sees
  const char* message;   // expected start of the message
};

class WRDLFaultTest : public WRDLTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WRDLFaultTest, EndsInItsResultCodeWithNothingHalfWritten) {
  const auto& c = GetParam();
  peer.SetFault("server", "a.bundle", c.fault, c.times);
  auto o = Download();
  if (c.code == 0) {
    EXPECT_EQ(o->successes, 1);
    EXPECT_TRUE(o->errors.empty());
    EXPECT_EQ(fs::file_size(local->FullPath()), 3000u);
  } else {
    EXPECT_EQ(o->successes, 0);
    // Fatal on mismatch, because the lines below index the first error.
    ASSERT_EQ(o->errors.size(), 1u);
    EXPECT_EQ(o->errors[0].Code(), c.code) << o->errors[0].Message();
    EXPECT_TRUE(o->errors[0].IsError());
    EXPECT_TRUE(o->errors[0].Message().starts_with(c.message)) << o->errors[0].Message();
    EXPECT_TRUE(o->process->IsError());
    // The download writes straight to its final path, so a failed one must leave no file that
    // could pass for a cached bundle.
    EXPECT_FALSE(fs::exists(local->FullPath()));
  }
  // The count tells an immediate end from a retried one: HTTP errors and wrong sizes stop after
  // one request, broken transfers use all three.
  EXPECT_EQ(peer.RequestCount("server", "a.bundle"), c.requests);
}

// The codes are a base plus the response status: 200404 is 200000 + 404. A truncated or reset
// transfer gives 100200, 100000 + 200, because the success status had arrived before the
// connection broke. The trickling transfer succeeds in one request, as slow progress is not a
// stall.
INSTANTIATE_TEST_SUITE_P(
    Cases, WRDLFaultTest,
    ::testing::Values(FaultCase{"NotFoundAtOnce", Fault::NotFound, -1, 200404, 1, "HTTP/1.1 404 Not Found\nhttp://"},
                      FaultCase{"ServerErrorAtOnce", Fault::ServerError, -1, 200500, 1, "HTTP/1.1 500"},
                      FaultCase{"TruncatedThrice", Fault::Truncate, -1, 100200, 3, ""},
                      FaultCase{"ResetThrice", Fault::Reset, -1, 100200, 3, ""},
                      FaultCase{"TruncatedOnceThenWhole", Fault::Truncate, 1, 0, 2, ""},
                      FaultCase{"ResetTwiceThenWhole", Fault::Reset, 2, 0, 3, ""},
                      FaultCase{"WrongLength", Fault::WrongLength, -1, 300000, 1, "Download File Size Error..."},
                      FaultCase{"Trickle", Fault::Trickle, -1, 0, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WRDLTest, MissingContentLengthIsComparedWithTheExpectedSize) {
  peer.SetFault("server", "a.bundle", Fault::WrongLength);
  peer.Put("server", "a.bundle", std::vector<std::uint8_t>(body.begin(), body.end()));
  // With no header to read, the size check falls back to the 2999 passed here, so the same fault
  // that fails against 3000 succeeds.
  auto o = Download(1.0 / 60.0, 2999);  // the peer sends 2999 bytes without a length
  EXPECT_EQ(o->successes, 1);
  EXPECT_TRUE(o->errors.empty());
}

TEST_F(WRDLTest, StallIsRetriedFromByteZeroThenTimesOut) {
  peer.SetFault("server", "a.bundle", Fault::Stall);
  // Half a second per frame brings the 10 second stall limit within 20 frames.
  auto o = Download(0.5);
  ASSERT_EQ(o->errors.size(), 1u);
  EXPECT_EQ(o->errors[0].Code(), ParvelinResult::Code::Timeout);
  EXPECT_EQ(o->errors[0].Message(), "Timeout : a:WRDLJob = " + peer.Url() + "a.bundle");
  EXPECT_EQ(peer.RequestCount("server", "a.bundle"), 3);
  EXPECT_FALSE(fs::exists(local->FullPath()));
  // Three attempts of 10 seconds each make 30; the upper bound leaves four frames of half a second
  // for the steps between them.
  EXPECT_GE(Engine::Time::realtimeSinceStartup(), 30.0f);
  EXPECT_LT(Engine::Time::realtimeSinceStartup(), 32.0f);
}

TEST_F(WRDLTest, StallOnceThenTheRetryFetchesTheWholeFile) {
  peer.SetFault("server", "a.bundle", Fault::Stall, 1);
  // The retry has 20 frames of game time before the stall limit: give each frame real time
  // enough for the loopback answer on a busy machine.
  auto o = Download(0.5, 3000, 100);
  EXPECT_EQ(o->successes, 1);
  // One stalled request and one good one; the size below shows that the retry did not append to
  // what the first attempt wrote.
  EXPECT_EQ(peer.RequestCount("server", "a.bundle"), 2);
  EXPECT_EQ(fs::file_size(local->FullPath()), 3000u);
}

TEST_F(WRDLTest, TextAndBytesLoads) {
  peer.Put("remote", "list.txt", std::string("v1,v2"));
  auto text = creator.TextLoad(engine, "list", NetworkAccessPoint(peer.Url("remote")).ToLocation("list.txt"));
  auto bytes = creator.BytesLoad(engine, "bytes", NetworkAccessPoint(peer.Url()).ToLocation("a.bundle"));
  // Both jobs share the engine and the loop, which runs until the slower one has finished.
  for (int i = 0; i < 2000 && !(text->IsFinish() && bytes->IsFinish()); ++i) {
    Engine::WebRequest::WaitForActivity(2);
    Frames();
    engine.Update();
  }
  EXPECT_EQ(text->Content(), "v1,v2");
  EXPECT_EQ(bytes->Content(), body);
}

TEST_F(WRDLTest, LocalBundleOpenChecksTheCrc) {
  const auto file = root / "local.bundle";
  // Write returns the checksum of the file it made, and the open below is given that value to
  // check against.
  const auto crc = Parvelin::Bundles::AssetBundleWriter("local").Add("p", Parvelin::Bundles::AssetType::Binary, "x").Write(file);
  auto location = std::make_shared<FileLocation>(file.string());
  auto good = creator.OpenLocalBundle(engine, "local", location, "", crc);
  auto bad = creator.OpenLocalBundle(engine, "local2", std::make_shared<FileLocation>((root / "none").string()), "", 0);
  std::vector<ResultCode> errors;
  // The failing open is wrapped in a process to catch its error code; the good one is read from
  // the job directly.
  auto badProcess = LoadProcess<Engine::Ref<Parvelin::Bundles::AssetBundle>>::Create(
      bad, nullptr, [&](ResultCode code) { errors.push_back(code); });
  for (int i = 0; i < 2000 && !(good->IsFinish() && badProcess->IsError()); ++i) {
    Parvelin::Background::WaitForActivity(2);
    Frames();
    engine.Update();
  }
  // Stops the test here if no bundle was opened, since the next line dereferences it.
  ASSERT_TRUE(good->Content());
  EXPECT_EQ(good->Content()->name(), "local");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Message(), "Local Asset Bundle Load Error : local2 :: " + (root / "none").string());
}

TEST_F(WRDLTest, CancellingALocalOpenThatProducedABundleUnloadsIt) {
  const auto file = root / "open.bundle";
  Parvelin::Bundles::AssetBundleWriter("open").Add("p", Parvelin::Bundles::AssetType::Binary, "x").Write(file);
  // A separate engine updated by hand, so the test decides exactly when the job advances.
  JobEngine line;
  auto job = creator.OpenLocalBundle(line, "open", std::make_shared<FileLocation>(file.string()), "", 0);
  line.Update();  // Run
  // The line is not updated in this loop: the background open produces its bundle while the job
  // has not yet had another update to take it up.
  for (int i = 0; i < 2000 && Parvelin::Bundles::AssetBundle::GetAllLoadedAssetBundles().empty(); ++i) {
    Parvelin::Background::WaitForActivity(2);
    Frames();
  }
  // Exactly one bundle must be loaded first, or the empty list after the cancel would prove
  // nothing.
  ASSERT_EQ(Parvelin::Bundles::AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
  job->Cancel();
  // Checked before the next update, so the unload has to happen within Cancel itself.
  EXPECT_TRUE(Parvelin::Bundles::AssetBundle::GetAllLoadedAssetBundles().empty());
  line.Update();  // the line drops the cancelled job
  EXPECT_TRUE(job->IsDisposed());
}

}  // namespace
