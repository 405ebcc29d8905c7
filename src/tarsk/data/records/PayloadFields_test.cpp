// Reading rules checked field by field, and write-read round trips, over every answer payload.

#include <gtest/gtest.h>

#include <string>

#include "tarsk/data/records/RecordChecks.h"

namespace Tarsk {
namespace {

using RecordJson::Json;
using namespace RecordSamples;

TEST(PayloadFields, EveryPayloadFollowsTheReadingRules) {
  ForEachRecvType([](auto type) { CheckFieldRules<typename decltype(type)::type::Payload>(); });
}

TEST(PayloadFields, EveryPayloadRoundTripsInItsEnvelope) {
  ForEachRecvType([](auto type) {
    using E = typename decltype(type)::type;
    SCOPED_TRACE(std::string(E::kName));
    E full;
    full.code = 1;
    // Larger than 2147483647, so a signed 32-bit field could not carry it through the round trip.
    full.server_time = 4102444800;
    full.data = Filled<typename E::Payload>(3);
    EXPECT_EQ(ReadJson<E>(WriteJson(full)), full);
    const auto read = ReadRecv(E::kFuncId, WriteJson(full));
    // The reader picks the type from the function id alone; the cast proves it picked E, and the
    // assert stops before a null is dereferenced.
    ASSERT_NE(dynamic_cast<const E*>(read.get()), nullptr);
    EXPECT_EQ(*dynamic_cast<const E*>(read.get()), full);

    E empty;
    // A payload that is present but all defaults must be written as an empty object and read back
    // as present.
    empty.data.emplace();
    const E back = ReadJson<E>(WriteJson(empty));
    EXPECT_EQ(back, empty);
    EXPECT_EQ(Json::parse(WriteJson(empty))["data"], Json::object());
  });
}

}  // namespace
}  // namespace Tarsk
