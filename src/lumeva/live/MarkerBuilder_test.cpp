#include "lumeva/live/MarkerBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "lumeva/live/testing/LiveTestCharts.h"

namespace Lumeva::Scenes::Live {
namespace {

using Testing::MakeChart;

const MarkerBuildParams kParams{1.0f, 0.16f, 0.18f};

MarkerData* ById(MarkerSet& s, int id) { return s.storage.at(static_cast<std::size_t>(id - 1)).get(); }

TEST(MarkerBuilder, SortsByTimeThenLaneAndRewritesLinks) {
  // Rows out of time order; a hold 30 -> 20 on lane 2 at 1.0 s / 2.0 s; a pair at 0.5 s.
  MarkerSet s = BuildMarkers(MakeChart({{30, 8, 2, 1.0f, 1, 0, 20},
                                        {20, 16, 2, 2.0f, 1, 30, 0},
                                        {5, 4, 6, 0.5f},
                                        {6, 4, 1, 0.5f}}),
                             kParams);
  ASSERT_EQ(s.storage.size(), 4u);
  EXPECT_EQ(ById(s, 1)->LaneNumber, 1);  // same time, lower lane first
  EXPECT_EQ(ById(s, 2)->LaneNumber, 6);
  MarkerData* head = ById(s, 3);
  MarkerData* tail = ById(s, 4);
  EXPECT_EQ(head->ChildUniqueId, 4);
  EXPECT_EQ(tail->ParentUniqueId, 3);
  EXPECT_EQ(head->ChildMarkerData, tail);
  EXPECT_EQ(head->GetLastMarkerUniqueId(), 4);
  EXPECT_EQ(ById(s, 1)->GroupSyncUniqueId, 2);
  EXPECT_EQ(ById(s, 2)->GroupSyncUniqueId, 1);
  EXPECT_FLOAT_EQ(head->CreateTime, 0.0f);
  EXPECT_FLOAT_EQ(head->InputTime, 1.0f - 0.16f);
  EXPECT_FLOAT_EQ(head->MissTime, 1.0f + 0.16f);
  EXPECT_EQ(head->ForceGroupMarkerId, -1);
  // Waiting list: the earliest group at the end.
  ASSERT_EQ(s.waiting.size(), 4u);
  EXPECT_EQ(s.waiting.back()->GroupId, 4);
  EXPECT_EQ(s.waiting.front()->GroupId, 16);
}

TEST(MarkerBuilder, ShapesOfChainsAndSliders) {
  // 1 (lane 0) -> 2 (lane 3) -> 3 (lane 3): a slide then a straight hold.
  MarkerSet s = BuildMarkers(MakeChart({{1, 0, 0, 1.0f, 1, 0, 2}, {2, 4, 3, 2.0f, 1, 1, 3}, {3, 8, 3, 3.0f, 1, 2, 0}}),
                             kParams);
  MarkerData* a = ById(s, 1);
  MarkerData* b = ById(s, 2);
  MarkerData* c = ById(s, 3);
  EXPECT_TRUE(a->IsRootLongMarker() && a->IsRootMarker() && a->IsParentMarker() && a->IsLongMarker());
  EXPECT_FALSE(a->IsDistanceMarker());
  EXPECT_TRUE(a->IsSliderMarker());
  EXPECT_TRUE(b->IsDistanceMarker() && b->IsSliderMarker() && b->IsSliderLongMarker());
  EXPECT_TRUE(c->IsLastLongMarker());
  EXPECT_FALSE(c->IsSliderMarker());
  // Slider markers take the slider window.
  EXPECT_FLOAT_EQ(a->MissTime, 1.0f + 0.18f);
  EXPECT_FLOAT_EQ(c->MissTime, 3.0f + 0.16f);
  c->SetInputResult(Tarsk::INPUT_RESULT_TYPE::MISS);
  EXPECT_FALSE(c->IsParentMarkerInputMiss());
  b->SetInputResult(Tarsk::INPUT_RESULT_TYPE::MISS);
  EXPECT_TRUE(c->IsParentMarkerInputMiss());
}

TEST(MarkerBuilder, StraightHoldHeadIsNotSlider) {
  MarkerSet s = BuildMarkers(MakeChart({{1, 0, 4, 1.0f, 1, 0, 2}, {2, 4, 4, 2.0f, 1, 1, 0}}), kParams);
  EXPECT_FALSE(ById(s, 1)->IsSliderMarker());
  EXPECT_FALSE(ById(s, 1)->IsSliderLongMarker());
}

TEST(MarkerBuilder, GroupsPairTwoByTwoAndForcedGroupTakesNearestLane) {
  // Group 4 has three markers: the first two pair, the third stays alone.
  // Forced group 4 from the marker on lane 7 (group 8): nearest of group 4 is lane 6.
  MarkerSet s = BuildMarkers(
      MakeChart({{1, 4, 0, 1.0f}, {2, 4, 6, 1.0f}, {3, 4, 3, 1.0f}, {4, 8, 7, 2.0f, 1, 0, 0, 4}}), kParams);
  // Renumbered by lane within the time: lanes 0, 3, 6 -> ids 1, 2, 3.
  EXPECT_EQ(ById(s, 1)->GroupSyncUniqueId, 3);  // rows 1 (lane 0) and 2 (lane 6) pair
  EXPECT_EQ(ById(s, 3)->GroupSyncUniqueId, 1);
  EXPECT_EQ(ById(s, 2)->GroupSyncUniqueId, 0);
  EXPECT_EQ(ById(s, 4)->ForceGroupMarkerData, ById(s, 3));
  EXPECT_EQ(ById(s, 3)->ForceGroupMarkerData, nullptr);
}

TEST(MarkerBuilder, ChartTypeToMarkerType) {
  EXPECT_EQ(ToMarkerType(1), MarkerType::Tap);
  EXPECT_EQ(ToMarkerType(2), MarkerType::Flick);
  EXPECT_EQ(ToMarkerType(3), MarkerType::Skill);
  EXPECT_EQ(ToMarkerType(0), MarkerType::None);
  EXPECT_EQ(ToMarkerType(4), MarkerType::None);
}

MarkerData Marker(std::int32_t uniqueId, std::int32_t lane) {
  MarkerData m;
  m.UniqueId = uniqueId;
  m.LaneNumber = lane;
  return m;
}

// Two markers of one UniqueId are the same marker whatever else they hold; the order and the
// hash are the UniqueId's.
TEST(MarkerData, ComparesOrdersAndHashesByUniqueId) {
  const MarkerData a = Marker(3, 1), sameId = Marker(3, 7), b = Marker(4, 1);
  EXPECT_TRUE(a == sameId);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_FALSE(a < sameId);
  EXPECT_FALSE(sameId < a);
  EXPECT_EQ(std::hash<MarkerData>{}(a), 3u);
  EXPECT_EQ(std::hash<MarkerData>{}(sameId), std::hash<MarkerData>{}(a));

  std::vector<MarkerData> sorted{Marker(9, 0), Marker(2, 5), Marker(5, 1)};
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted[0].UniqueId, 2);
  EXPECT_EQ(sorted[1].UniqueId, 5);
  EXPECT_EQ(sorted[2].UniqueId, 9);
}

// A set of marker pointers keeps one marker per UniqueId and finds it by a marker or by the id;
// null equals null only.
TEST(MarkerData, ASetOfMarkersIsKeyedByUniqueId) {
  MarkerData a = Marker(3, 1), sameId = Marker(3, 7), b = Marker(4, 2);
  std::unordered_set<MarkerData*, MarkerIdentity, MarkerIdentity> set;
  EXPECT_TRUE(set.insert(&a).second);
  EXPECT_FALSE(set.insert(&sameId).second);
  EXPECT_TRUE(set.insert(&b).second);
  EXPECT_EQ(set.size(), 2u);
  ASSERT_NE(set.find(4), set.end());
  EXPECT_EQ(*set.find(4), &b);
  EXPECT_EQ(*set.find(&sameId), &a);
  EXPECT_EQ(set.find(5), set.end());

  const MarkerIdentity same;
  EXPECT_TRUE(same(nullptr, static_cast<const MarkerData*>(nullptr)));
  EXPECT_FALSE(same(&a, nullptr));
  EXPECT_FALSE(same(nullptr, &a));
  EXPECT_TRUE(same(&a, &sameId));
  EXPECT_FALSE(same(&a, &b));
  EXPECT_EQ(same(&a), same(3));
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
