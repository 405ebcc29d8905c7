/*
 * Tests of the asset facade's callback loads: plain loads that hand over a text asset, and decoded
 * loads that pass the file's bytes through a caller's function first. The tests write their input
 * under the current content root, start loads and then step frames, since callbacks arrive while
 * frames run and not inside the load call. Where the end depends on a worker thread, Settle steps
 * frames until a condition holds or its limit is reached. Outcomes are read from captured locals
 * and from the fixture's logs.
 */
#include "tarsk/loader/Loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/Resources.h"
#include "tarsk/loader/DecodeWorkers.h"

#include <functional>
#include <thread>

namespace Tarsk {
namespace {

class ResourcesLoadTest : public ::Testing::EngineTest {
 protected:
  // The stream is a temporary, so the file is flushed and closed by the end of the statement,
  // before a load can ask for it. Binary mode keeps the bytes as given.
  void Put(const std::string& assetPath, const std::string& text) {
    const auto path = Loader::ContentRoot() / assetPath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

TEST_F(ResourcesLoadTest, DeliversInALaterFrame) {
  Put("Mst/a.bytes", "abc");
  std::string got;
  Loader::LoadAsset("Mst/a.bytes", [&got](Engine::TextAsset* asset) { got = asset->text(); });
  // Still empty straight after the call: a callback run inside LoadAsset would fail here.
  EXPECT_EQ(got, "");
  Frames(1);
  EXPECT_EQ(got, "abc");
}

TEST_F(ResourcesLoadTest, MissingFilesFailOnceEach) {
  int failures = 0;
  int loaded = 0;
  System::Action<Engine::TextAsset*> onLoaded([&loaded](Engine::TextAsset*) { ++loaded; });
  Loader::LoadAsset("Mst/missing.bytes", onLoaded, [&failures] { ++failures; });
  Loader::LoadAsset("../outside.bytes", onLoaded, [&failures] { ++failures; });
  // Joining an absolute path to a root with std::filesystem yields the absolute path alone, so
  // this load must fail even where such a file exists.
  Loader::LoadAsset("/etc/passwd", onLoaded, [&failures] { ++failures; });
  // The one load without a failure callback, and so the one that logs: three callbacks plus one
  // log line account for the four loads.
  Loader::LoadAsset("Mst/missing.bytes", onLoaded);
  Frames(3);
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(loaded, 0);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].message, "LoadAsset Error:Mst/missing.bytes");
}

TEST_F(ResourcesLoadTest, DisposedLoadsCallNothingAndAThrowingCallbackStopsNoOther) {
  Put("Mst/a.bytes", "a");
  int calls = 0;
  auto handle = Loader::LoadAsset("Mst/a.bytes", [&calls](Engine::TextAsset*) { ++calls; });
  // Disposed before any frame has run, so its callback must never fire; the single call counted
  // below belongs to the third load.
  handle.Dispose();
  Loader::LoadAsset("Mst/a.bytes", [](Engine::TextAsset*) { throw std::runtime_error("boom"); });
  Loader::LoadAsset("Mst/a.bytes", [&calls](Engine::TextAsset*) { ++calls; });
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CountLogs(Engine::LogType::Exception), 1u);
}

TEST_F(ResourcesLoadTest, ContentRootIsASetting) {
  const auto other = root / "other";
  Loader::SetContentRoot(other);
  EXPECT_EQ(Loader::ContentRoot(), other);
  Put("x.bytes", "x");
  bool loaded = false;
  Loader::LoadAsset("x.bytes", [&loaded](Engine::TextAsset*) { loaded = true; });
  Frames(1);
  EXPECT_TRUE(loaded);
  // An empty path takes the setting back to the default, the application's data path.
  Loader::SetContentRoot({});
  EXPECT_EQ(Loader::ContentRoot(), Engine::Application::dataPath());
}

}  // namespace
}  // namespace Tarsk

namespace Tarsk {
namespace {

class DecodedLoadTest : public ::Testing::EngineTest {
 protected:
  void Put(const std::string& assetPath, const std::string& text) {
    const auto path = Loader::ContentRoot() / assetPath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // Worker threads finish at no fixed frame, so this waits for activity and runs a frame, at most
  // 500 times. The condition is tested once more at the end, so one met by the last frame still
  // counts.
  bool Settle(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      DecodeWorkers::WaitForActivity(2);
      Frames(1);
    }
    return done();
  }
};

TEST_F(DecodedLoadTest, DecodesOnAWorkerAndDeliversOnTheMainThread) {
  Put("Mst/a.bytes", "abc");
  const auto main = std::this_thread::get_id();
  std::thread::id decodedOn;
  std::string got;
  Loader::LoadDecoded(
      "Mst/a.bytes",
      [&decodedOn](std::vector<std::uint8_t> bytes) {
        decodedOn = std::this_thread::get_id();
        // The added mark proves that the delivered bytes are the decoder's result and not the raw
        // file.
        bytes.push_back('!');
        return bytes;
      },
      System::Action<std::vector<std::uint8_t>&>([&got, main](std::vector<std::uint8_t>& plain) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        got.assign(plain.begin(), plain.end());
      }));
  ASSERT_TRUE(Settle([&got] { return !got.empty(); }));
  EXPECT_EQ(got, "abc!");
  EXPECT_NE(decodedOn, main);
}

TEST_F(DecodedLoadTest, FailuresAndCancelledLoadsEndOnceOrNotAtAll) {
  Put("Mst/a.bytes", "abc");
  int failures = 0, delivered = 0;
  auto count = System::Action<std::vector<std::uint8_t>&>([&delivered](std::vector<std::uint8_t>&) { ++delivered; });
  auto same = [](std::vector<std::uint8_t> bytes) { return bytes; };
  Loader::LoadDecoded("Mst/a.bytes", [](std::vector<std::uint8_t>) -> std::vector<std::uint8_t> { throw std::runtime_error("bad"); },
                      count, [&failures] { ++failures; });
  Loader::LoadDecoded("Mst/missing.bytes", same, count, [&failures] { ++failures; });
  Loader::LoadDecoded("Mst/a.bytes", [](std::vector<std::uint8_t>) -> std::vector<std::uint8_t> { throw std::runtime_error("bad"); },
                      count);
  auto handle = Loader::LoadDecoded("Mst/a.bytes", same, count, [&failures] { ++failures; });
  handle.Dispose();
  // Two failures come from the throwing decoder and the missing file; the one error log comes from
  // the throwing decoder that has no failure callback.
  ASSERT_TRUE(Settle([&failures, this] { return failures == 2 && CountLogs(Engine::LogType::Error) == 1; }));
  // Further frames give a repeated failure or a delivery from the disposed load time to show up.
  Frames(5);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(delivered, 0);
  std::vector<std::string> errors;
  for (const auto& entry : logs)
    if (entry.type == Engine::LogType::Error) errors.push_back(entry.message);
  EXPECT_EQ(errors, std::vector<std::string>{"LoadAsset Error:Mst/a.bytes (bad)"});
}

TEST_F(DecodedLoadTest, TheResultFormHandsOverTheDecodedBytesOrTheDecodesFailure) {
  Put("Mst/a.bytes", "abc");
  std::vector<std::string> outcomes;
  // A null pointer means that the decode threw; rethrowing the exception pointer is how its
  // message is read.
  auto record = Loader::DecodeResult([&outcomes](std::vector<std::uint8_t>* decoded, std::exception_ptr failure) {
    if (decoded != nullptr) {
      outcomes.emplace_back(decoded->begin(), decoded->end());
      return;
    }
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      outcomes.push_back(std::string("failed: ") + e.what());
    }
  });
  int missing = 0;
  Loader::LoadDecodedResult("Mst/a.bytes", [](std::vector<std::uint8_t> bytes) { return bytes; }, record);
  Loader::LoadDecodedResult("Mst/a.bytes", [](std::vector<std::uint8_t>) -> std::vector<std::uint8_t> { throw std::runtime_error("bad"); },
                            record);
  // A missing file goes to the separate callback and never reaches the recorder, hence two
  // outcomes and one miss.
  Loader::LoadDecodedResult("Mst/missing.bytes", [](std::vector<std::uint8_t> bytes) { return bytes; }, record, [&missing] { ++missing; });
  Frames(2);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"abc", "failed: bad"}));
  EXPECT_EQ(missing, 1);
  EXPECT_TRUE(logs.empty());
}

}  // namespace
}  // namespace Tarsk
