// Reading rules checked field by field, and write-read round trips, over every entity record.

#include <gtest/gtest.h>

#include "tarsk/records/RecordChecks.h"

namespace Tarsk::RecordSamples {
namespace {

TEST(RecordFields, EveryEntityRecordFollowsTheReadingRules) {
  for (const RecordType& type : EntityRecordTypes()) CheckFieldRules(type);
}

TEST(RecordFields, EveryEntityRecordRoundTrips) {
  for (const RecordType& type : EntityRecordTypes()) {
    SCOPED_TRACE(type.name);
    const RecordValue value = RecordValue::Filled(type, 7);
    EXPECT_EQ(RecordValue::Read(type, value.Json()), value);
    const RecordValue initial(type);
    EXPECT_EQ(RecordValue::Read(type, initial.Json()), initial);
  }
}

}  // namespace
}  // namespace Tarsk::RecordSamples
