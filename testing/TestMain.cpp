// Test entry point: every test starts from clean static state.
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "ScratchFolder.h"
#include "system/Statics.h"

namespace {

// The reset after a test may still write into the test's folder (a loader restarted, a
// storage table closed): the engine fixture's folder goes once more after it.
class ResetStatics : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { System::Statics::ResetAll(); }
  void OnTestEnd(const ::testing::TestInfo&) override {
    System::Statics::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(Testing::ScratchFolder("lumeva-test"), ec);  // the engine fixture's
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
  return RUN_ALL_TESTS();
}
