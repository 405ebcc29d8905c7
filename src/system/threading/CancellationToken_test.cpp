/*
 * Checks that a token taken before cancellation and one taken after it both see the source's flag,
 * and that default tokens can never be cancelled.
 */
#include "system/threading/CancellationToken.h"

#include <gtest/gtest.h>

namespace {

using System::Threading::CancellationToken;
using System::Threading::CancellationTokenSource;

TEST(CancellationTokenTest, TokensFollowTheirSourceAndTheDefaultNeverCancels) {
  CancellationTokenSource source;
  const CancellationToken before = source.Token();
  EXPECT_FALSE(before.IsCancellationRequested());
  EXPECT_TRUE(before.CanBeCanceled());
  source.Cancel();
  // The second call shows that cancelling twice does no harm.
  source.Cancel();
  EXPECT_TRUE(before.IsCancellationRequested());
  EXPECT_TRUE(source.Token().IsCancellationRequested());
  EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
  EXPECT_FALSE(CancellationToken().CanBeCanceled());
}

}  // namespace
