#include "mirqgamelib/KVStorage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "parvelin/testing/CutWrite.h"
#include "parvelin/testing/Damage.h"

namespace {

using namespace MirqGameLib;

std::filesystem::path FreshFolder(const std::string& name) {
  auto folder = std::filesystem::temp_directory_path() / ("lumeva-kvs-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

TEST(KVStorageTest, KeysAndTheBaseStoreThatKeepsNothing) {
  KVStorage kvs("file.json");
  EXPECT_EQ(kvs.GetString("k", "d"), "d");
  kvs.SetString("k", "v");
  EXPECT_EQ(kvs.GetString("k", "d"), "v");
  kvs.DeleteKey("k");
  EXPECT_EQ(kvs.GetString("k", "d"), "d");
  kvs.SetString("k", "v");
  kvs.Save();
  kvs.Load();
  EXPECT_TRUE(kvs.getAll().empty());
}

TEST(KVStorageTest, AFileStoreGivesTheSameMapBackAndReadsBadFilesAsEmpty) {
  const auto folder = FreshFolder("roundtrip");
  auto storage = std::make_shared<FileStorage>(folder);
  KVStorage kvs("state.json", storage);
  kvs.SetString("uuid", "abc");
  kvs.SetString("名前", "値\"\n");
  kvs.SaveAsync().get();
  KVStorage again("state.json", storage);
  again.LoadAsync().get();
  EXPECT_EQ(again.getAll(), kvs.getAll());

  for (const char* text : {"not json", R"({"pairs": 3})", R"({"pairs": [{"key": "a", "value": "1"}, {"key": "a", "value": "2"}]})"}) {
    std::ofstream(folder / "bad.json") << text;
    KVStorage bad("bad.json", storage);
    bad.SetString("stale", "x");
    bad.Load();
    EXPECT_EQ(bad.GetString("stale", "gone"), "gone") << text;
  }
  KVStorage twice("bad.json", storage);
  twice.Load();
  EXPECT_EQ(twice.GetString("a", ""), "2");
  EXPECT_THROW(storage->SaveToFile("../escape.json", {}), std::invalid_argument);
  EXPECT_THROW(storage->SaveToFile("a/b.json", {}), std::invalid_argument);
  std::filesystem::remove_all(folder);
}

// The store holds the device's identity: a file damaged in any of the ways a kept file is found
// damaged reads its backup, with one warning; the next save writes both again.
TEST(KVStorageTest, ADamagedFileReadsItsBackup) {
  const auto folder = FreshFolder("backup");
  auto storage = std::make_shared<FileStorage>(folder);
  KVStorage kvs("state.json", storage);
  kvs.SetString("uuid", "abc");
  kvs.Save();
  for (const auto damage : Parvelin::Testing::kDamages) {
    ASSERT_TRUE(Parvelin::Testing::DamageFile(folder / "state.json", damage));
    KVStorage again("state.json", storage);
    again.Load();
    EXPECT_EQ(again.GetString("uuid", "lost"), "abc") << Parvelin::Testing::DamageName(damage);
    again.Save();
  }
  std::filesystem::remove(folder / "state.json");
  KVStorage missing("state.json", storage);
  missing.Load();
  EXPECT_EQ(missing.GetString("uuid", "lost"), "abc");
  std::filesystem::remove_all(folder);
}

TEST(KVStorageTest, ACrashAtAnyStepOfASaveLeavesTheOldOrTheNewFileWhole) {
  const auto folder = FreshFolder("crash");
  {
    KVStorage first("state.json", std::make_shared<FileStorage>(folder));
    first.SetString("generation", "old");
    first.Save();
  }
  for (int step = 1;; ++step) {
    const auto outcome = Parvelin::Testing::RunKilledAtStep(
        [&folder](const std::function<void()>& hook) {
          auto storage = std::make_shared<FileStorage>(folder);
          storage->SetStepHook(hook);
          KVStorage kvs("state.json", storage);
          kvs.Load();
          kvs.SetString("generation", "new");
          kvs.SetString("padding", std::string(100000, 'p'));
          kvs.Save();
        },
        step);
    KVStorage after("state.json", std::make_shared<FileStorage>(folder));
    after.Load();
    const auto generation = after.GetString("generation", "lost");
    EXPECT_TRUE(generation == "old" || generation == "new") << "step " << step << ": " << generation;
    if (generation == "new") {
      EXPECT_EQ(after.GetString("padding", "").size(), 100000u);
    }
    if (outcome.Exited) {
      EXPECT_EQ(generation, "new");
      break;
    }
    // Start again from the old file for the next step.
    KVStorage reset("state.json", std::make_shared<FileStorage>(folder));
    reset.SetString("generation", "old");
    reset.Save();
    ASSERT_LT(step, 20);
  }
  // A write cut short by the file-size limit leaves the old file.
  {
    KVStorage reset("state.json", std::make_shared<FileStorage>(folder));
    reset.SetString("generation", "old");
    reset.Save();
  }
  const auto cut = Parvelin::Testing::RunWithFileSizeLimit(
      [&folder] {
        KVStorage kvs("state.json", std::make_shared<FileStorage>(folder));
        kvs.SetString("generation", "cut");
        kvs.SetString("padding", std::string(200000, 'q'));
        kvs.Save();
      },
      50000, Parvelin::Testing::CutMode::FailShort);
  EXPECT_TRUE(cut.Threw || cut.Killed);
  KVStorage after("state.json", std::make_shared<FileStorage>(folder));
  after.Load();
  EXPECT_EQ(after.GetString("generation", "lost"), "old");
  std::filesystem::remove_all(folder);
}

}  // namespace
