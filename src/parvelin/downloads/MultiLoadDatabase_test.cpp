/*
 * Builds small databases with a chosen hash and priority and checks which of them a merged lookup
 * answers from, which one supplies the lists, and how a group is replaced. The merge cases compare
 * record pointers, so they tell databases apart even where their records have equal contents.
 * Drive takes the place of a scheduler and runs the routine from Create, with its nested ones, in
 * one go.
 */
#include "parvelin/downloads/MultiLoadDatabase.h"

#include <gtest/gtest.h>

#include "system/Exceptions.h"

namespace {

using namespace Parvelin::Downloads;

// Runs a routine and the routines it yields to their ends.
void Drive(Engine::IEnumerator& routine) {
  // A nested routine runs to its end before the outer one is resumed. An exception thrown in
  // either leaves through here.
  while (routine.MoveNext())
    if (auto* nested = routine.Current().AsEnumerator()) Drive(*nested);
}

// A database of one bundle "b" with the hash given, holding the asset "a.txt".
std::shared_ptr<LoadDatabase> Group(const std::string& hash, int priority, const std::string& extraAsset = "") {
  auto db = std::make_shared<LoadDatabase>();
  std::vector<std::string> assets{"a.txt"};
  if (!extraAsset.empty()) assets.push_back(extraAsset);
  db->AddBundle({"b", "b", hash, 0, 1}, nullptr, assets);
  db->SetPriority(priority);
  return db;
}

struct MergeCase {
  const char* name;
  std::vector<std::pair<int, std::string>> groups;  // priority, hash; registered in this order
  int pickedPriority;
};

class MultiLoadDatabaseMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(MultiLoadDatabaseMerge, PrefersAHigherPriorityOnlyWhereItsBundleDiffers) {
  MultiLoadDatabase multi;
  // Keyed by priority, so the priorities within one case must differ.
  std::map<int, std::shared_ptr<LoadDatabase>> byPriority;
  int group = 0;
  for (const auto& [priority, hash] : GetParam().groups) {
    auto db = Group(hash, priority);
    byPriority[priority] = db;
    multi.Add("g" + std::to_string(group++), db);
  }
  const auto& expected = *byPriority.at(GetParam().pickedPriority);
  EXPECT_EQ(multi.GetAssetData("a.txt"), const_cast<LoadDatabase&>(expected).GetAssetData("a.txt"));
  EXPECT_EQ(multi.GetBundleData("b"), const_cast<LoadDatabase&>(expected).GetBundleData("b"));
}

// The first case registers 10 before 0 to show that order does not count: the walk starts at 0 and
// the equal hash keeps it there. In the third, h2 at 5 replaces h1 at 0, and 10 repeats h2, so 5
// answers.
INSTANTIATE_TEST_SUITE_P(Cases, MultiLoadDatabaseMerge,
                         testing::Values(MergeCase{"EqualHashesKeepTheLowest", {{10, "h"}, {0, "h"}}, 0},
                                         MergeCase{"ADifferentHashWins", {{0, "h1"}, {10, "h2"}}, 10},
                                         MergeCase{"TheWalkStaysWhereTheHashNoLongerChanges",
                                                   {{0, "h1"}, {5, "h2"}, {10, "h2"}},
                                                   5},
                                         MergeCase{"OneGroup", {{3, "h"}}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MultiLoadDatabase, TheMainDatabaseIsTheHighestPriorityWhateverTheOrder) {
  MultiLoadDatabase multi;
  EXPECT_TRUE(multi.BundleList().empty());
  EXPECT_TRUE(multi.AssetPaths().empty());
  EXPECT_EQ(multi.GetAssetData("a.txt"), nullptr);
  EXPECT_FALSE(multi.Contains("a.txt"));

  auto high = Group("h", 10, "high.txt");
  multi.Add("high", high);
  // Registered last, but 0 is below 10, so the main database stays the same.
  multi.Add("low", Group("h", 0, "low.txt"));
  EXPECT_EQ(multi.MainIdentifier(), "high");
  EXPECT_EQ(multi.AssetPaths(), (std::vector<std::string>{"a.txt", "high.txt"}));
  // Contains asks the groups one by one, while the asset paths above are the main database's
  // alone.
  EXPECT_TRUE(multi.Contains("low.txt"));
  // Among equal priorities the latest registered is the main one.
  multi.Add("later", Group("h", 10, "later.txt"));
  EXPECT_EQ(multi.MainIdentifier(), "later");
}

TEST(MultiLoadDatabase, CreateReplacesTheGroupInPlaceAndAFailedCreationRegistersNothing) {
  MultiLoadDatabase multi;
  auto first = Group("h1", 0, "first.txt");
  multi.Add("assets", first);
  multi.Add("package", Group("h0", 0));
  auto fresh = std::make_shared<LoadDatabase>();
  int created = 0;
  auto routine = multi.Create("assets", fresh, [&](ILoadDatabase& db) -> Engine::Coroutine {
    co_yield nullptr;
    static_cast<LoadDatabase&>(db).AddBundle({"n", "n", "h2", 0, 1}, nullptr, {"new.txt"});
    ++created;
  });
  EXPECT_EQ(multi.Get("assets"), first.get());  // not before the creation ended
  Drive(routine);
  EXPECT_EQ(created, 1);
  // Still two groups: the new database took the place of the first instead of being appended.
  EXPECT_EQ(multi.Count(), 2u);
  EXPECT_EQ(multi.Get("assets"), fresh.get());
  EXPECT_TRUE(first->AssetPaths().empty());  // the replaced database was cleared
  EXPECT_TRUE(multi.Contains("new.txt"));

  // The co_return is never reached, but it makes this lambda a coroutine; without it the lambda
  // would be a plain function.
  auto failing = multi.Create("other", std::make_shared<LoadDatabase>(), [](ILoadDatabase&) -> Engine::Coroutine {
    throw System::InvalidDataException("bad build map");
    co_return;
  });
  // The failure passes through Create before its Add is reached, so the group stays unknown.
  EXPECT_THROW(Drive(failing), System::InvalidDataException);
  EXPECT_EQ(multi.Get("other"), nullptr);

  multi.Clear();
  EXPECT_EQ(multi.Count(), 2u);
  EXPECT_FALSE(multi.Contains("new.txt"));
}

}  // namespace
