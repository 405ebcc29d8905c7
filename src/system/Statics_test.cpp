#include "system/Statics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string g_staticsTestOrder;

// Registered at start-up like every hook: the one marked first runs before the others, which
// run in reverse order of registration.
const System::StaticReset s_staticsTestInner([] { g_staticsTestOrder += "inner "; });
const System::StaticReset s_staticsTestOuter([] { g_staticsTestOrder += "outer "; });
const System::StaticReset s_staticsTestFirst([] { g_staticsTestOrder += "first "; }, true);

TEST(Statics, AHookMarkedFirstRunsBeforeTheOthersWhichRunDependentsFirst) {
  g_staticsTestOrder.clear();
  System::Statics::ResetAll();
  EXPECT_EQ(g_staticsTestOrder.rfind("first ", 0), 0u) << g_staticsTestOrder;
  EXPECT_LT(g_staticsTestOrder.find("outer "), g_staticsTestOrder.find("inner ")) << g_staticsTestOrder;
}

}  // namespace
