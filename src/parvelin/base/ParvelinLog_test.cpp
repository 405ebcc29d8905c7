// The library's log facade: the level each event operation tests, the logger lines go
// through, and the call form that vanishes from builds without the log switch (as the game
// is built).
#include "parvelin/base/ParvelinLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"

#ifdef PARVELIN_ENABLE_LOG
#error "the library's tests build as the game does, without the log switch"
#endif

namespace Parvelin {
namespace {

using Level = ParvelinLog::LogLevel;

// Keeps lines in the order they arrive, each with its kind, so a test can read them by index
// instead of searching the engine's log.
class CapturingLogger final : public ILogger {
 public:
  void Write(Engine::LogType type, const std::string& message) override { lines.emplace_back(type, message); }
  std::vector<std::pair<Engine::LogType, std::string>> lines;
};

// The argument for event operations that take a source. Its text, "job 7", is what a test looks
// for in the written line to see that the source's own description got there.
struct Source {
  std::string ToString() const { return "job 7"; }
};

class ParvelinLogTest : public Testing::EngineTest {
 protected:
  // The base set-up runs first because this override replaces it. The fixture keeps its own
  // pointer to the logger, since the tests read the lines through it after logging.
  void SetUp() override {
    EngineTest::SetUp();
    logger = std::make_shared<CapturingLogger>();
    ParvelinLog::SetLogger(logger);
  }
  // Whether `call` wrote a line at `level`.
  template <class F>
  bool Writes(Level level, F&& call) {
    // The level is set on every probe, so a result does not depend on the level an earlier probe
    // left behind.
    ParvelinLog::SetLogLevelMode(level);
    // The list is not emptied between probes, so growth is what counts: with 3 lines before and 4
    // after, the call wrote.
    const std::size_t before = logger->lines.size();
    call();
    return logger->lines.size() > before;
  }
  std::shared_ptr<CapturingLogger> logger;
};

TEST_F(ParvelinLogTest, EachEventOperationTestsItsLevel) {
  const Source source;
  // The four flags say whether the call writes at None, Simple, Detail and DeepDetail, in that
  // order. Log_Run has false, false, true, true: silent up to Simple, written from Detail on. Rows
  // marked "no test" expect a line even at None, because those operations do not look at the
  // level.
  struct Case {
    const char* what;
    std::function<void()> call;
    bool none, simple, detail, deep;
  } cases[] = {
      {"Log_Cancel", [&] { ParvelinLog::Log_Cancel(source); }, false, true, true, true},
      {"Log_WriteLocalBundle", [] { ParvelinLog::Log_WriteLocalBundle(std::string("a"), std::string("b")); }, false, true, true, true},
      {"Log_Run", [&] { ParvelinLog::Log_Run(source); }, false, false, true, true},
      {"Log_Cached", [&] { ParvelinLog::Log_Cached(source); }, false, false, true, true},
      {"Log_Update", [&] { ParvelinLog::Log_Update(source); }, false, false, false, true},
      {"Log_Dump_RefLog", [&] { ParvelinLog::Log_Dump_RefLog(source); }, false, false, false, true},
      {"Log_InitStorageDB (no test)", [] { ParvelinLog::Log_InitStorageDB("/save"); }, true, true, true, true},
      {"Log_Database_NotFound (no test)", [] { ParvelinLog::Log_Database_NotFound(); }, true, true, true, true},
      {"Log", [] { ParvelinLog::Log("m"); }, false, true, true, true},
      {"Warning", [] { ParvelinLog::Warning("m"); }, false, true, true, true},
      {"Assert", [] { ParvelinLog::Assert("m"); }, false, true, true, true},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message; without it the four checks below would look alike for
    // every operation.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Writes(Level::None, c.call), c.none);
    EXPECT_EQ(Writes(Level::Simple, c.call), c.simple);
    EXPECT_EQ(Writes(Level::Detail, c.call), c.detail);
    EXPECT_EQ(Writes(Level::DeepDetail, c.call), c.deep);
  }
}

TEST_F(ParvelinLogTest, LinesGoThroughTheLoggerWithTheTagAndTheirKind) {
  // Detail is the lowest level that lets every call below through: Log_Run is still silent at
  // Simple.
  ParvelinLog::SetLogLevelMode(Level::Detail);
  ParvelinLog::Warning("late");
  ParvelinLog::Assert("odd");
  ParvelinLog::Log_Run(Source{});
  ParvelinLog::Log_CatchException(std::runtime_error("broken"));
  ParvelinLog::Log_DisposeUnused(std::vector<std::string>{"ui", "mst"});
  ASSERT_EQ(logger->lines.size(), 5u);
  EXPECT_EQ(logger->lines[0], std::make_pair(Engine::LogType::Warning, std::string("[Parvelin]late")));
  EXPECT_EQ(logger->lines[1].first, Engine::LogType::Assert);
  EXPECT_NE(logger->lines[2].second.find("job 7"), std::string::npos);
  EXPECT_NE(logger->lines[3].second.find("broken"), std::string::npos);
  EXPECT_NE(logger->lines[4].second.find("ui"), std::string::npos);
  // The dump operations assemble their text in the shared builder, emptied first.
  EXPECT_EQ("[Parvelin]" + ParvelinLog::Builder(), logger->lines[4].second);
  // A second dump with a different name: if the builder were not emptied first, the "ui" of the
  // earlier dump would still be in it.
  ParvelinLog::Log_DisposeUnused(std::vector<std::string>{"base"});
  EXPECT_EQ(ParvelinLog::Builder().find("ui"), std::string::npos);
  // Nothing reaches the engine's log while another logger is set.
  EXPECT_EQ(CountLogs(Engine::LogType::Log) + CountLogs(Engine::LogType::Warning), 0u);
}

TEST_F(ParvelinLogTest, TheDefaultLoggerWritesIntoTheEngineLog) {
  // A null logger selects the default one, undoing the capturing logger that SetUp installed.
  ParvelinLog::SetLogger(nullptr);
  ParvelinLog::SetLogLevelMode(Level::Simple);
  ParvelinLog::Log_Cancel(Source{});
  ASSERT_EQ(CountLogs(Engine::LogType::Log), 1u);
  // A search from the back limited to position 0 can match only at the very start, so this checks
  // a prefix and not just that the tag occurs somewhere.
  EXPECT_EQ(logs.back().message.rfind("[Parvelin]", 0), 0u);
}

TEST_F(ParvelinLogTest, WithoutTheSwitchTheCallsAndTheirArgumentsVanish) {
  // The most talkative level, so the silence checked below cannot be put down to the level test.
  ParvelinLog::SetLogLevelMode(Level::DeepDetail);
  int evaluated = 0;
  // Counts its own evaluations. The macros drop their argument text altogether, which leaves this
  // lambda without a use; the attribute keeps that from raising a warning.
  [[maybe_unused]] const auto argument = [&evaluated] {
    ++evaluated;
    return std::string("x");
  };
  PARVELIN_LOG(argument());
  PARVELIN_WARNING(argument());
  PARVELIN_ASSERT(argument());
  PARVELIN_EVENT(Log_Update, argument());
  // The event form without an argument has to compile and vanish as well as the one with an
  // argument.
  PARVELIN_EVENT(Log_Downloader_StartInit);
  EXPECT_EQ(evaluated, 0);
  EXPECT_TRUE(logger->lines.empty());
  // The no-op members.
  ParvelinLog::AssertNotNull(static_cast<const int*>(nullptr), "null");
  // These members are called directly and not through a macro, so it is their own bodies that must
  // write nothing, even at DeepDetail.
  ParvelinLog::ProfileStart("p");
  ParvelinLog::ProfileEnd();
  EXPECT_TRUE(logger->lines.empty());
}

}  // namespace
}  // namespace Parvelin
