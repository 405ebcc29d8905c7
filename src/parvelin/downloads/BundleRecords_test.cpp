/*
 * Checks the bundle and asset records without any real bundle loaded, then the helpers that follow
 * a running load. Small graphs built by Record and Diamond show how the two reaches count deep
 * references, on shared dependencies and on cycles. Asset records are tested as a thin layer that
 * passes references and loads on to their bundle, or does nothing without one. The later tests
 * drive WaitLoadProcess with predicates they control, wrap it in a LoadProcessReporter, and check
 * the static state of ParvelinTracker.
 */
#include "parvelin/downloads/BundleRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parvelin/downloads/LoadStatus.h"

namespace {

using namespace Parvelin::Downloads;

// Name, hash and URL are derived from the identifier, so records in one test can be told apart. No
// manager is passed, which makes IsCached false for all of them.
std::unique_ptr<RuntimeBundleData> Record(const std::string& id, DeepReach reach) {
  return std::make_unique<RuntimeBundleData>(CachableBundle{id, "ui/" + id, "h" + id, 7, 42},
                                             std::make_shared<UrlLocation>("https://cdn.test/" + id), std::vector<std::string>{},
                                             reach);
}

// A depends on B and C, both depend on D: D is reached over two paths.
struct Diamond {
  // The links are raw pointers to records the struct owns through unique_ptr, so they hold for as
  // long as the Diamond lives.
  explicit Diamond(DeepReach reach) : a(Record("a", reach)), b(Record("b", reach)), c(Record("c", reach)), d(Record("d", reach)) {
    a->SetDependencies({b.get(), c.get()});
    b->SetDependencies({d.get()});
    c->SetDependencies({d.get()});
  }
  std::vector<int> Counts() const { return {a->RefCount(), b->RefCount(), c->RefCount(), d->RefCount()}; }
  std::unique_ptr<RuntimeBundleData> a, b, c, d;
};

TEST(BundleRecordsTest, DeepReferencesCountByTheRecordsReach) {
  struct Case {
    DeepReach reach;
    std::vector<int> counts;  // a, b, c, d after one deep reference on a
  };
  // Listed steps a, b and c and never looks at what b and c depend on, so d stays 0. EveryPath
  // steps a, b, d, c, d, so d gets 2.
  for (const auto& c : {Case{DeepReach::Listed, {1, 1, 1, 0}}, Case{DeepReach::EveryPath, {1, 1, 1, 2}}}) {
    Diamond g(c.reach);
    g.a->AddDeepRef();
    EXPECT_EQ(g.Counts(), c.counts);
    g.a->ReleaseDeepRef();
    EXPECT_EQ(g.Counts(), (std::vector<int>{0, 0, 0, 0}));
    g.a->ReleaseDeepRef();  // never below 0
    EXPECT_EQ(g.Counts(), (std::vector<int>{0, 0, 0, 0}));
  }
}

TEST(BundleRecordsTest, EveryPathEndsOnACycle) {
  auto a = Record("a", DeepReach::EveryPath), b = Record("b", DeepReach::EveryPath);
  a->SetDependencies({b.get(), a.get()});
  b->SetDependencies({a.get()});
  a->AddDeepRef();
  // From a the walk enters b, whose dependency a is already on the path, and a's own entry for
  // itself is skipped for the same reason. With the listed reach the entry for itself would have
  // counted, giving a 2.
  EXPECT_EQ(a->RefCount(), 1);  // a record already on the path is not entered again
  EXPECT_EQ(b->RefCount(), 1);
  a->ReleaseDeepRef();
  EXPECT_EQ(a->RefCount() + b->RefCount(), 0);
}

TEST(BundleRecordsTest, AnAssetsReferencesGoToItsBundle) {
  Diamond g(DeepReach::Listed);
  const AssetData asset{"Assets/a.png", g.a.get(), "g"};
  asset.AddRef();
  EXPECT_EQ(g.Counts(), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(asset.RefCount(), 1);
  EXPECT_FALSE(asset.IsFree());
  asset.ReleaseRef();
  EXPECT_TRUE(asset.IsFree());
  asset.AddRef();
  // The deep AddRef before it had brought the counts to 1, 1, 1, 0, and only a is reset. A
  // ClearRef is therefore no replacement for ReleaseRef: b and c keep references that nobody will
  // give back.
  asset.ClearRef();  // the bundle only; its dependencies keep theirs
  EXPECT_EQ(g.Counts(), (std::vector<int>{0, 1, 1, 0}));
  const AssetData loose{"Assets/loose.png", nullptr, ""};
  loose.AddRef();
  loose.ReleaseRef();
  // Not free although the count is 0: without a bundle record there is nothing that could be
  // unloaded.
  EXPECT_FALSE(loose.IsFree());
  EXPECT_EQ(loose.RefCount(), 0);
  EXPECT_EQ(loose.ToString(), "[]Assets/loose.png");
}

TEST(BundleRecordsTest, AnAssetRecordConnectsLoadsFromItsBundleAndEnds) {
  auto bundle = Record("ui/a", DeepReach::Listed);
  AssetData asset("Assets/a.txt", nullptr, "0a");
  EXPECT_EQ(asset.LoadAsync(Parvelin::Bundles::AssetType::TextAsset), nullptr);  // no bundle record
  asset.Connect(bundle.get());
  EXPECT_EQ(asset.BundleData, bundle.get());
  EXPECT_EQ(asset.ToString(), "[ui/a]Assets/a.txt");
  // A bundle not in memory answers no request, is no scene and, without a manager, not cached.
  EXPECT_EQ(asset.LoadAsync(Parvelin::Bundles::AssetType::TextAsset), nullptr);
  EXPECT_EQ(bundle->LoadAsync("Assets/a.txt", Parvelin::Bundles::AssetType::TextAsset), nullptr);
  EXPECT_FALSE(bundle->IsScene());
  EXPECT_FALSE(bundle->IsCached());
  EXPECT_EQ(bundle->FileSize(), 42);
  EXPECT_EQ(bundle->SavePath(), nullptr);
  asset.AddRef();
  EXPECT_EQ(bundle->RefCount(), 1);
  // Dispose only forgets the bundle; it does not give back the reference taken above. A holder
  // that wants the count to fall has to call ReleaseRef first, while the asset still knows its
  // bundle.
  asset.Dispose();
  EXPECT_EQ(asset.Path, "");
  EXPECT_EQ(asset.Guid, "");
  EXPECT_EQ(asset.BundleData, nullptr);
  EXPECT_EQ(asset.ToString(), "[]");
}

TEST(BundleRecordsTest, ClearingADatabaseResetsItsCreationResult) {
  LoadDatabase db;
  // Set to a different value first, so that the check shows Clear changing the result.
  db.SetCreateResult(ParvelinResult::Success());
  db.Clear();
  EXPECT_EQ(db.CreateResult(), ParvelinResult::Invalid());
}

TEST(BundleRecordsTest, ToDetailListsTheRecordItsDependenciesAndLabels) {
  auto dep = Record("dep", DeepReach::Listed);
  RuntimeBundleData record(CachableBundle{"ui_title", "ui/title", "abc", 4294967295u, 10},
                           std::make_shared<UrlLocation>("https://cdn.test/title"), {"ui", "home"});
  record.SetDependencies({dep.get()});
  record.AddRef();
  // Dependencies appear with identifier and URL only, and theirs are not followed. The checksum is
  // printed unsigned, as 4294967295 and not -1.
  EXPECT_EQ(ToDetail(record),
            "ui_title\nUrl :: https://cdn.test/title\nHash : abc\nCrc : 4294967295\nRef : 1\nOnMemory : False\n"
            "FileSize : 10\n[Dependencies]\n   -dep\n         -Url :: https://cdn.test/dep\n[Label]\n   -ui\n   -home\n");
  // The headings remain when there are no dependencies or labels, so the text ends with two bare
  // headings.
  const auto bare = ToDetail(*dep);
  EXPECT_TRUE(bare.ends_with("[Dependencies]\n[Label]\n")) << bare;
}

TEST(BundleRecordsTest, TheEmptyDatabaseHoldsNothing) {
  EmptyDatabase empty;
  EXPECT_FALSE(empty.Contains("a"));
  EXPECT_EQ(empty.GetAssetData("a"), nullptr);
  EXPECT_EQ(empty.GetBundleData("a"), nullptr);
  EXPECT_TRUE(empty.BundleList().empty());
  EXPECT_TRUE(empty.AssetPaths().empty());
  EXPECT_EQ(empty.Priority(), -1);
  // CreateResult is not part of ILoadDatabase, so it can be asked only through the concrete type,
  // as here.
  EXPECT_EQ(empty.CreateResult(), ParvelinResult::Success());
  empty.Clear();
  EXPECT_TRUE(empty.BundleList().empty());
}

TEST(LoadProcessReporterTest, ReportsProgressEachTimeAndCompletionOnce) {
  bool done = false;
  // The predicate reads done by reference, so setting the variable later completes the process
  // without any call to it.
  auto wait = WaitLoadProcess::Wait([&] { return done; });
  LoadProcessReporter reporter(wait);
  std::vector<float> progress;
  int completions = 0;
  reporter.OnProgress = [&](float p) { progress.push_back(p); };
  reporter.OnCompleted([&] { ++completions; });
  reporter.Report();
  EXPECT_FALSE(reporter.IsCompleted());
  EXPECT_TRUE(reporter.MoveNext());
  done = true;
  reporter.Report();
  reporter.Report();
  // One report before completion gives 0 and two after it give 1 each: progress is sent on every
  // Report, while the completion callback runs only on the first report that finds the process
  // done.
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f, 1.0f}));
  EXPECT_EQ(completions, 1);
  reporter.Dispose();
  EXPECT_TRUE(wait->IsDisposed());  // the wrapped process went with it
  reporter.Report();
  EXPECT_EQ(progress.size(), 3u);  // both callbacks cleared

  // Without a process it reads as done: progress 1, completed, and one completion call.
  LoadProcessReporter none(nullptr);
  int noneCompletions = 0;
  none.OnCompleted([&] { ++noneCompletions; });
  none.Report();
  // The second report checks that completion is sent once here too, even though the reporter was
  // complete from the start.
  none.Report();
  EXPECT_EQ(none.Progress(), 1.0f);
  EXPECT_TRUE(none.IsCompleted());
  EXPECT_TRUE(none.IsDisposed());
  EXPECT_EQ(noneCompletions, 1);
}

TEST(WaitLoadProcessTest, WithASourceAsksThePredicateOnTheSource) {
  auto source = std::make_shared<int>(0);
  auto wait = WaitLoadProcess::Wait<std::shared_ptr<int>>(source, [](const std::shared_ptr<int>& s) { return *s >= 2; });
  EXPECT_EQ(wait->ToString(), "[Wait Process]");
  EXPECT_FALSE(wait->IsCompleted());
  EXPECT_EQ(wait->Progress(), 0.0f);
  // MoveNext is true while there is still something to wait for, the opposite of IsCompleted.
  EXPECT_TRUE(wait->MoveNext());
  *source = 2;
  EXPECT_TRUE(wait->IsCompleted());
  EXPECT_TRUE(wait->IsFinish());
  EXPECT_EQ(wait->Progress(), 1.0f);
  EXPECT_FALSE(wait->MoveNext());
  EXPECT_FALSE(wait->IsDisposed());
  // One owner is the local variable and the other is the copy kept by the process. The count
  // falling to 1 after Dispose shows that the process no longer keeps the source alive.
  EXPECT_EQ(source.use_count(), 2);
  wait->Dispose();  // forgets predicate and source
  EXPECT_EQ(source.use_count(), 1);
  EXPECT_TRUE(wait->IsDisposed());
  EXPECT_TRUE(wait->IsCompleted());
  // After Dispose the process counts as completed but not as finished, so IsFinish tells a wait
  // whose predicate came true from one that was ended early.
  EXPECT_FALSE(wait->IsFinish());
}

TEST(ParvelinTrackerTest, DirtyFlagIsReadOnceAndTheListIsKeptOnlyWhenRecording) {
  ParvelinTracker::SetDirty(true);
  EXPECT_TRUE(ParvelinTracker::IsUpdateCheck());
  // Reading the flag clears it, so one SetDirty answers true to a single caller.
  EXPECT_FALSE(ParvelinTracker::IsUpdateCheck());
  auto wait = WaitLoadProcess::Wait([] { return true; });
  // The tracker is given a raw pointer, so the process is removed again below, before wait goes
  // out of scope.
  ParvelinTracker::Add(wait.get());
  std::vector<int> positions;
  ParvelinTracker::ForEach([&](int position, const ILoadStatus&) { positions.push_back(position); });
  // An empty callback has to be accepted and do nothing.
  ParvelinTracker::ForEach(nullptr);
  // Positions count from 1. When records are kept, exactly one entry is expected, so nothing from
  // an earlier test may still be listed.
  EXPECT_EQ(positions, ParvelinTracker::kRecords ? std::vector<int>{1} : std::vector<int>{});
  ParvelinTracker::Remove(wait.get());
  // The callback appends, so the positions of the first pass have to go before the second one can
  // show an empty list.
  positions.clear();
  ParvelinTracker::ForEach([&](int position, const ILoadStatus&) { positions.push_back(position); });
  EXPECT_TRUE(positions.empty());
}

}  // namespace
