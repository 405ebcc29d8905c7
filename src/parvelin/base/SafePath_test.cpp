#include "parvelin/base/SafePath.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "EngineFixture.h"
#include "parvelin/base/Background.h"

namespace {

using Parvelin::SafePath;

TEST(SafePathTest, RelativePathsOfSafeSegmentsOnly) {
  struct Case {
    const char* path;
    bool safe;
  };
  const Case cases[] = {
      {"ui/common", true}, {"a.bundle", true},   {"a b/c~d", true},  {"", false},    {"..", false},     {"a/../b", false},
      {"./a", false},      {"/abs", false},      {"a//b", false},    {"a/", false},  {"a\\b", false},   {"C:x", false},
      {"http://x", false}, {"a\nb", false},      {"..a/b", true},    {"a/..", false}, {"\x7f", false}};
  for (const auto& c : cases) EXPECT_EQ(SafePath::IsSafeRelativePath(c.path), c.safe) << c.path;
  EXPECT_EQ(*SafePath::Under("/root", "a/b"), std::filesystem::path("/root/a/b"));
  EXPECT_FALSE(SafePath::Under("/root", "../etc"));
  EXPECT_TRUE(SafePath::IsInside("/root/", "/root/a/b"));
  EXPECT_FALSE(SafePath::IsInside("/root", "/root"));
  EXPECT_FALSE(SafePath::IsInside("/root", "/root/a/../../etc"));
  EXPECT_FALSE(SafePath::IsInside("/root", "/rooted/a"));
}

class BackgroundTest : public Testing::EngineTest {};

TEST_F(BackgroundTest, WorkRunsOffTheMainThreadAndHandsBackOnceInAFrame) {
  const auto main = std::this_thread::get_id();
  std::atomic<bool> offMain{false};
  std::vector<int> results;
  std::string failure;
  Parvelin::Background::Run<int>(
      [&] {
        offMain = std::this_thread::get_id() != main;
        return 7;
      },
      [&](std::optional<int> r, std::exception_ptr) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        results.push_back(r.value_or(-1));
      });
  Parvelin::Background::Run<int>([]() -> int { throw std::runtime_error("boom"); },
                                 [&](std::optional<int> r, std::exception_ptr e) {
                                   results.push_back(r.value_or(-1));
                                   try {
                                     std::rethrow_exception(e);
                                   } catch (const std::exception& ex) {
                                     failure = ex.what();
                                   }
                                 });
  EXPECT_TRUE(results.empty());
  for (int i = 0; i < 2000 && results.size() < 2; ++i) {
    Parvelin::Background::WaitForActivity(5);
    Frames();
  }
  Frames(3);
  std::sort(results.begin(), results.end());
  EXPECT_EQ(results, (std::vector<int>{-1, 7}));
  EXPECT_TRUE(offMain);
  EXPECT_EQ(failure, "boom");
  EXPECT_EQ(Parvelin::Background::Pending(), 0u);
}

}  // namespace
