/*
 * Checks the path rules against a fixed table and against a slower reference that splits the text
 * at each slash, then runs Background through engine frames. The path tests work on text alone and
 * touch no files. The Background test starts one work that returns and one that throws, and runs
 * frames on the main thread until both callbacks have come. Those callbacks write to locals of the
 * test, so both must be handed back before it ends.
 */
#include "parvelin/base/SafePath.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "parvelin/base/Background.h"

namespace {

using Parvelin::SafePath;

TEST(SafePathTest, RelativePathsOfSafeSegmentsOnly) {
  struct Case {
    const char* path;
    bool safe;
  };
  // Dots are refused only as a whole segment: "..a/b" passes, while "a/.." fails on its last
  // segment and "a/" on the empty one after the slash.
  const Case cases[] = {
      {"ui/common", true}, {"a.bundle", true},   {"a b/c~d", true},  {"", false},    {"..", false},     {"a/../b", false},
      {"./a", false},      {"/abs", false},      {"a//b", false},    {"a/", false},  {"a\\b", false},   {"C:x", false},
      {"http://x", false}, {"a\nb", false},      {"..a/b", true},    {"a/..", false}, {"\x7f", false}};
  for (const auto& c : cases) EXPECT_EQ(SafePath::IsSafeRelativePath(c.path), c.safe) << c.path;
  EXPECT_EQ(*SafePath::Under("/root", "a/b"), std::filesystem::path("/root/a/b"));
  EXPECT_FALSE(SafePath::Under("/root", "../etc"));
  EXPECT_TRUE(SafePath::IsInside("/root/", "/root/a/b"));
  EXPECT_FALSE(SafePath::IsInside("/root", "/root"));
  // The path is normalised first: it becomes "/etc", which seen from "/root" is "../etc".
  EXPECT_FALSE(SafePath::IsInside("/root", "/root/a/../../etc"));
  // Elements are compared, not text, so sharing the prefix "/root" is not enough: the relative
  // path is "../rooted/a".
  EXPECT_FALSE(SafePath::IsInside("/root", "/rooted/a"));
}

// The one-pass checks answer as segment-by-segment checks do, on every text of up to four of
// the bytes that matter.
TEST(SafePathTest, OnePassChecksAgreeWithSegmentBySegmentChecks) {
  const auto name = [](std::string_view text) {
    if (text.empty() || text == "." || text == "..") return false;
    for (const char c : text) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
  };
  const auto path = [&name](std::string_view text) {
    if (text.empty()) return false;
    for (;;) {
      const auto slash = text.find('/');
      if (!name(text.substr(0, slash))) return false;
      if (slash == std::string_view::npos) return true;
      text.remove_prefix(slash + 1);
    }
  };
  const std::string alphabet = std::string("a./:\\\x01\x7f", 7);
  // The NUL needs the explicit length, or the literal would end at "a". The others cover a long
  // segment and bytes above 0x7f, which are negative where char is signed.
  std::vector<std::string> cases = {"", std::string("a\0b", 3), std::string(300, 'x') + "/y", "\xe3\x81\x82/\xff"};
  std::vector<std::string> level = {""};
  // Each round appends every one of the 7 bytes to every text of the round before: 7 + 49 + 343 +
  // 2401 = 2800 texts.
  for (int length = 1; length <= 4; ++length) {
    std::vector<std::string> next;
    for (const auto& prefix : level)
      for (char c : alphabet) next.push_back(prefix + c);
    cases.insert(cases.end(), next.begin(), next.end());
    level = std::move(next);
  }
  for (const auto& text : cases) {
    EXPECT_EQ(SafePath::IsSafeRelativePath(text), path(text)) << '"' << text << '"';
    EXPECT_EQ(SafePath::IsSafeName(text), name(text)) << '"' << text << '"';
  }
}

class BackgroundTest : public ::Testing::EngineTest {};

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
  // Nothing is handed back before a frame runs, even if a worker has finished by now.
  EXPECT_TRUE(results.empty());
  for (int i = 0; i < 2000 && results.size() < 2; ++i) {
    Parvelin::Background::WaitForActivity(5);
    Frames();
  }
  // Extra frames would expose a callback that runs twice, as a third result.
  Frames(3);
  // The two works may finish in either order.
  std::sort(results.begin(), results.end());
  EXPECT_EQ(results, (std::vector<int>{-1, 7}));
  EXPECT_TRUE(offMain);
  EXPECT_EQ(failure, "boom");
  EXPECT_EQ(Parvelin::Background::Pending(), 0u);
}

}  // namespace
