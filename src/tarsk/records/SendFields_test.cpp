// Reading rules checked field by field, and write-read round trips, over every request body.

#include <gtest/gtest.h>

#include "tarsk/records/RecordChecks.h"

namespace Tarsk::RecordSamples {
namespace {

TEST(RequestFields, EveryRequestFollowsTheReadingRules) {
  for (const RecordType& type : RequestTypes()) CheckFieldRules(type);
}

TEST(RequestFields, EveryRequestRoundTrips) {
  for (const RecordType& type : RequestTypes()) {
    SCOPED_TRACE(type.name);
    const RecordValue value = RecordValue::Filled(type, 11);
    EXPECT_EQ(RecordValue::Read(type, value.Json()), value);
  }
}

}  // namespace
}  // namespace Tarsk::RecordSamples
