// lumeva: compile alone (its definition must come before every include; cmake/Modules.cmake)
// The debug-only members, as a build with ENABLE_DEBUG_UTILS sees them.
#define ENABLE_DEBUG_UTILS 1
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "fenlow/debug/DebugUtils.h"

namespace {

using Fenlow::DebugUtils;
using Engine::LogType;

class DebugUtilsEnabledTest : public Testing::EngineTest {};

TEST_F(DebugUtilsEnabledTest, HeaderStylesPrefixEachLevel) {
  struct Case {
    DebugUtils::LogHeader style;
    const char* warning;
    const char* log;
  };
  const Case cases[] = {
      {DebugUtils::LogHeader::None, "w", "l"},
      {DebugUtils::LogHeader::Initial, "[W] w", "[-] l"},
      {DebugUtils::LogHeader::Full, "[Warning] w", "[-] l"},
  };
  for (const Case& c : cases) {
    logs.clear();
    DebugUtils::SetLogHeader(c.style);
    DebugUtils::Warning("w");
    DebugUtils::Log("l");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].message, c.warning);
    EXPECT_EQ(logs[0].type, LogType::Warning);
    EXPECT_EQ(logs[1].message, c.log);
  }
}

TEST_F(DebugUtilsEnabledTest, AssertWritesTheBannerAtTheErrorLevelUnlessPassed) {
  DebugUtils::SetLogHeader(DebugUtils::LogHeader::None);
  DebugUtils::Assert("broken");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].type, LogType::Error);
  EXPECT_EQ(logs[0].message, "!!!!!!!!!!!!!!!! ASSERTION FAILED !!!!!!!!!!!!!!!!\nbroken");
  DebugUtils::PassAssertionFailed = true;
  DebugUtils::Assert("ignored");
  EXPECT_EQ(logs.size(), 1u);
  int sideEffects = 0;
  FENLOW_DEBUG_LOG(std::to_string(++sideEffects));
  EXPECT_EQ(sideEffects, 1);
}

// The first use of the facade in this test is the style change, which the first entry keeps;
// so is a pass of assertions set before any entry.
TEST_F(DebugUtilsEnabledTest, ContextFormsWriteLikeTheMessageForms) {
  DebugUtils::SetLogHeader(DebugUtils::LogHeader::Initial);
  auto* context = Engine::SceneObject::Create("context");
  DebugUtils::Log("l", context);
  DebugUtils::Warning("w", context);
  DebugUtils::Assert("a", context);
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_EQ(logs[0].type, LogType::Log);
  EXPECT_EQ(logs[0].message, "[-] l");
  EXPECT_EQ(logs[1].type, LogType::Warning);
  EXPECT_EQ(logs[1].message, "[W] w");
  EXPECT_EQ(logs[2].type, LogType::Error);
  EXPECT_EQ(logs[2].message, "!!!!!!!!!!!!!!!! ASSERTION FAILED !!!!!!!!!!!!!!!!\n[A] a");
  DebugUtils::SetLogHeader(DebugUtils::LogHeader::None);
}

TEST_F(DebugUtilsEnabledTest, AssertionPassSetBeforeTheFirstEntryIsKept) {
  DebugUtils::PassAssertionFailed = true;
  DebugUtils::Assert("ignored");
  EXPECT_TRUE(logs.empty());
}

}  // namespace
