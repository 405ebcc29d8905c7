// Reading rules checked field by field, and write-read round trips, over the answer payloads
// of part 2 (RecordChecks.h).

#include <gtest/gtest.h>

#include "tarsk/records/RecordChecks.h"

namespace Tarsk::RecordSamples {
namespace {

TEST(PayloadFields, EveryPayloadOfPart2FollowsTheReadingRules) { CheckPayloadReadingRules(2); }

TEST(PayloadFields, EveryPayloadOfPart2RoundTripsInItsEnvelope) { CheckPayloadRoundTrips(2); }

}  // namespace
}  // namespace Tarsk::RecordSamples
