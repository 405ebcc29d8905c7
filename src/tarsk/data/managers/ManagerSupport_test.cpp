/*
 * Checks the run-once construction guard across a static reset, and the way RunMissionNotice hands
 * a list to a route and empties it. Small local routines record what arrives in place of real
 * notice screens.
 */
#include "tarsk/data/managers/ManagerSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "system/Statics.h"

namespace Tarsk {
namespace {

// ManagerConstruction takes a plain function pointer, which cannot carry captures, so the count
// lives at file level and the test sets it to zero itself.
int s_constructions = 0;
void CountConstruction() { ++s_constructions; }
ManagerConstruction s_construction(&CountConstruction);

TEST(ManagerConstruction, RunsOnceUntilAStaticReset) {
  s_constructions = 0;
  s_construction.Ensure();
  s_construction.Ensure();
  EXPECT_EQ(s_constructions, 1);
  EXPECT_TRUE(s_construction.IsConstructed());
  System::Statics::ResetAll();
  EXPECT_FALSE(s_construction.IsConstructed());
  s_construction.Ensure();
  // One run before the reset and one after it; the repeated Ensure in between added nothing.
  EXPECT_EQ(s_constructions, 2);
}

TEST(MissionNoticeRoute, HandsANonEmptyListOnceAndEmptiesIt) {
  std::vector<std::vector<std::uint32_t>> shown;
  MissionNoticeRoute::SetMissionClearNotice(
      MissionNoticeRoute::Routine([&](const std::vector<std::uint32_t>& ids) { shown.push_back(ids); }));
  std::vector<std::uint32_t> cleared{7, 9};
  RunMissionNotice(cleared);
  RunMissionNotice(cleared);  // the second run finds the list empty
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (std::vector<std::uint32_t>{7, 9}));
  EXPECT_TRUE(cleared.empty());
}

TEST(MissionNoticeRoute, GachaListsGoToTheAutomaticQueue) {
  std::vector<std::uint32_t> queued;
  MissionNoticeRoute::SetAutoNoticeQueue(
      MissionNoticeRoute::Routine([&](const std::vector<std::uint32_t>& ids) { queued = ids; }));
  std::vector<std::uint32_t> cleared{3};
  RunMissionNotice(cleared, &MissionNoticeRoute::RegistAutoNoticeQueue);
  EXPECT_EQ(queued, std::vector<std::uint32_t>{3});
  EXPECT_FALSE(MissionNoticeRoute::IsMissionClearNoticeInstalled());
}

TEST(MissionNoticeRoute, WithoutARoutineTheListIsStillEmptied) {
  std::vector<std::uint32_t> cleared{1};
  RunMissionNotice(cleared);
  // The list is moved out and cleared before the route is called, so it ends empty whether or not
  // a routine takes it.
  EXPECT_TRUE(cleared.empty());
}

}  // namespace
}  // namespace Tarsk
