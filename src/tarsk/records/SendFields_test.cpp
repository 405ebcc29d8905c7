// lumeva: compile alone (a heavy file: it gains little from a batch; cmake/Modules.cmake)
// Reading rules checked field by field, and write-read round trips, over every request body.

#include <gtest/gtest.h>

#include <string>

#include "tarsk/records/RecordChecks.h"

namespace Tarsk {
namespace {

using RecordJson::Json;
using namespace RecordSamples;

TEST(RequestFields, EveryRequestFollowsTheReadingRules) {
  ForEachSendType([](auto type) { CheckFieldRules<typename decltype(type)::type>(); });
}

TEST(RequestFields, EveryRequestRoundTrips) {
  ForEachSendType([](auto type) {
    using T = typename decltype(type)::type;
    SCOPED_TRACE(TypeName<T>());
    const T value = Filled<T>(11);
    EXPECT_EQ(ReadJson<T>(WriteJson(value)), value);
  });
}

}  // namespace
}  // namespace Tarsk
