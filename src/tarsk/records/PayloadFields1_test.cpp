// Reading rules checked field by field, and write-read round trips, over the answer payloads
// of part 1 (RecordChecks.h).

#include <gtest/gtest.h>

#include "tarsk/records/RecordChecks.h"

namespace Tarsk::RecordSamples {
namespace {

TEST(PayloadFields, EveryPayloadOfPart1FollowsTheReadingRules) { CheckPayloadReadingRules(1); }

TEST(PayloadFields, EveryPayloadOfPart1RoundTripsInItsEnvelope) { CheckPayloadRoundTrips(1); }

}  // namespace
}  // namespace Tarsk::RecordSamples
