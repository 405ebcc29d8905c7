// Reading rules checked field by field, and write-read round trips, over the answer payloads
// of part 0 (RecordChecks.h).

#include <gtest/gtest.h>

#include "tarsk/records/RecordChecks.h"

namespace Tarsk::RecordSamples {
namespace {

TEST(PayloadFields, EveryPayloadOfPart0FollowsTheReadingRules) { CheckPayloadReadingRules(0); }

TEST(PayloadFields, EveryPayloadOfPart0RoundTripsInItsEnvelope) { CheckPayloadRoundTrips(0); }

}  // namespace
}  // namespace Tarsk::RecordSamples
