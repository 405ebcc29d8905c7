/*
 * Checks the error-level entries of DebugUtils and the removal of its debug-only calls, in a build
 * that leaves ENABLE_DEBUG_UTILS undefined. The fixture registers a handler that copies the level
 * and message of each entry into a vector, and the tests then compare that vector with what they
 * wrote.
 */
#include "fenlow/debug/DebugUtils.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "EngineFixture.h"

namespace {

using Fenlow::DebugUtils;
using Engine::LogType;

struct Seen {
  LogType type;
  std::string message;
};

class DebugUtilsTest : public Testing::EngineTest {
 protected:
  // The engine fixture is set up before the handler is registered, so the callback joins an
  // environment that is already prepared.
  void SetUp() override {
    EngineTest::SetUp();
    handler = DebugUtils::LogHandler([this](LogType t, const std::string& m, const std::string&) { seen.push_back({t, m}); });
    DebugUtils::AddOnAllThreadLog(handler);
  }
  DebugUtils::LogHandler handler;
  std::vector<Seen> seen;
};

TEST_F(DebugUtilsTest, ShippedErrorFormatWritesExactlyTheFormattedTextOnce) {
  DebugUtils::ErrorFormat("missing row {0} in {1}", 42, "Mst/music");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].type, LogType::Error);
  EXPECT_EQ(seen[0].message, "missing row 42 in Mst/music");
}

// ErrorFalse writes when its condition is false and ErrorTrue when it is true, so the first two
// calls add nothing. A null message still makes an entry, with empty text.
TEST_F(DebugUtilsTest, ConditionalFormsAndNullMessages) {
  DebugUtils::ErrorFalse(true, "not written");
  DebugUtils::ErrorTrue(false, "not written");
  DebugUtils::ErrorFalse(false, "written");
  DebugUtils::Error(nullptr);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, "written");
  EXPECT_EQ(seen[1].message, "");
}

TEST_F(DebugUtilsTest, ExceptionEntriesCarryTheExceptionLevel) {
  DebugUtils::Exception("state lost");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].type, LogType::Exception);
  EXPECT_NE(seen[0].message.find("state lost"), std::string::npos);
}

// Placeholders count from zero, so "{1}" has no match among one argument, and "{0" is never
// closed.
TEST_F(DebugUtilsTest, MalformedFormatThrowsAndWritesNothing) {
  EXPECT_THROW(DebugUtils::ErrorFormat("{1}", 1), System::FormatException);
  EXPECT_THROW(DebugUtils::ErrorFormat("{0", 1), System::FormatException);
  EXPECT_TRUE(seen.empty());
}

TEST_F(DebugUtilsTest, MainThreadCallbackOnlyForMainThreadEntries) {
  int mainCount = 0;
  DebugUtils::AddOnMainThreadLog(DebugUtils::LogHandler([&](LogType, const std::string&, const std::string&) { ++mainCount; }));
  DebugUtils::Error("main");
  std::thread worker([] { Engine::Log::Error("worker"); });
  // Joining first lets the worker's entry reach the unlocked vector before it is read.
  worker.join();
  EXPECT_EQ(mainCount, 1);
  EXPECT_EQ(seen.size(), 2u);
}

// The macros drop their argument unevaluated, so neither increment runs.
TEST_F(DebugUtilsTest, DebugOnlyCallsVanishWithTheirArgumentsInShippedBuilds) {
  int sideEffects = 0;
  FENLOW_DEBUG_LOG(std::to_string(++sideEffects));
  FENLOW_DEBUG_ASSERT(std::to_string(++sideEffects));
  EXPECT_EQ(sideEffects, 0);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(DebugUtils::Header(LogType::Error), "");
}

}  // namespace
