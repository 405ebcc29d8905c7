// Download sizes in megabytes, as the download screens show them.
#include <gtest/gtest.h>

#include <string>

#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk;

class ByteToMBTest : public Testing::ControlsTest {};

// A positive constant is the divisor itself: 2500000 / 1000000 gives 2.5. With 0, -5 or no row the
// expected sizes fit a divisor of 1048576, so 3145728 bytes give 3.0 and 524288 give 0.5.
TEST_F(ByteToMBTest, ConstantDividesAndAMissingOrZeroOneFallsBackToTheBinaryMegabyte) {
  const struct {
    const char* table;  // the constant's row, or none
    std::int64_t bytes;
    float mb;
  } cases[] = {
      {"ONE_MEGA_BYTE_TO_BYTE,1000000,1\n", 2500000, 2.5f},
      {"ONE_MEGA_BYTE_TO_BYTE,0,1\n", 3145728, 3.0f},
      {"ONE_MEGA_BYTE_TO_BYTE,-5,1\n", 1048576, 1.0f},
      {"", 524288, 0.5f},
      {"", 0, 0.0f},
  };
  for (const auto& c : cases) {
    // The header is written even when the case has no row, which leaves the constant missing.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>(std::string("id,value,master_release_label_id\n") + c.table));
    EXPECT_FLOAT_EQ(TarskUtils::ByteToMB(c.bytes), c.mb) << c.table << c.bytes;
  }
}

}  // namespace
