// Test entry point: every test starts from clean static state.
#include <gtest/gtest.h>

#include "system/Statics.h"

namespace {

class ResetStatics : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { System::Statics::ResetAll(); }
  void OnTestEnd(const ::testing::TestInfo&) override { System::Statics::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
  return RUN_ALL_TESTS();
}
