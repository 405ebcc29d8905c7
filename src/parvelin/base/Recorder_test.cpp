/*
 * Drives the file recorder through the static calls and directly, and compares whole files with
 * the expected text. Dumps are named after the current minute, so the tests find them by listing
 * the folder; the name format is checked separately with fixed times. The remaining cases are
 * calls with no recorder installed and a folder that cannot be created.
 */
#include "parvelin/base/Recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "system/Exceptions.h"

namespace {

using namespace Parvelin;
namespace fs = std::filesystem;

class RecorderTest : public ::Testing::EngineTest {
 protected:
  // Read in binary so the comparison sees the exact bytes written.
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::tm At(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
  }
};

TEST_F(RecorderTest, DumpsDistinctValuesPerTagInTheOrderTagsWereFirstCaught) {
  const auto folder = (root / "records").string();
  auto recorder = std::make_shared<FileRecorder>(folder, "load");
  Recorder::Setup(recorder);
  Recorder::Catch("early", "ignored");  // before Start: nothing
  Recorder::Start();
  Recorder::Catch("z-tag", "b");
  Recorder::Catch("a-tag", "x");
  // Caught after "b" but dumped before it, since values are sorted within a tag; z-tag still comes
  // before a-tag because it was caught first. The second "b" below adds nothing.
  Recorder::Catch("z-tag", "a");
  Recorder::Catch("z-tag", "b");
  Recorder::Dump();
  const std::string rule(28, '-');
  const std::string expected = rule + "\n--------[z-tag]--------\n" + rule + "\na\nb\n" + rule + "\n--------[a-tag]--------\n" +
                               rule + "\nx\n";
  ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  const auto file = fs::directory_iterator(folder)->path();
  EXPECT_EQ(Read(file), expected);

  // A later dump (the same file within the minute) writes from the start of its file.
  Recorder::Start();  // resets the table
  Recorder::Catch("only", "1");
  Recorder::Dump();
  // If the minute turned between the two dumps there are two files, otherwise the second dump
  // replaced the first. Looking for the one that holds the new tag works in both cases.
  int withOnly = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const auto text = Read(entry.path());
    if (text.find("[only]") == std::string::npos) continue;
    ++withOnly;
    // Comparing the whole text shows that no z-tag or a-tag content is left, neither from the
    // table nor from the longer earlier dump.
    EXPECT_EQ(text, rule + "\n--------[only]--------\n" + rule + "\n1\n");
  }
  EXPECT_EQ(withOnly, 1);
  Recorder::Stop();
  EXPECT_FALSE(recorder->IsLogging());
  Recorder::Catch("late", "v");
  const auto before = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  Recorder::Dump();  // not recording: no file
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), before);
}

TEST_F(RecorderTest, FileNamesUseTheTwelveHourClockAndForwardSlashes) {
  FileRecorder recorder("logs\\deep", "rec");
  // 14:05 becomes 0205 on the 12-hour clock, and the backslash in the directory becomes a slash.
  EXPECT_EQ(recorder.FileAt(At(2026, 3, 7, 14, 5)).string(), "logs/deep/rec_20260307_0205.txt");
  // Two in the morning and two in the afternoon therefore share a file name.
  EXPECT_EQ(recorder.FileAt(At(2026, 3, 7, 2, 5)), recorder.FileAt(At(2026, 3, 7, 14, 5)));
  // Midnight is hour 12 on this clock, not 00.
  EXPECT_EQ(recorder.FileAt(At(2026, 12, 31, 0, 0)).string(), "logs/deep/rec_20261231_1200.txt");
}

TEST_F(RecorderTest, WithoutARecorderEveryCallDoesNothingAndAnUnwritableFolderThrows) {
  Recorder::Start();
  Recorder::Catch("t", "v");
  Recorder::Dump();
  Recorder::Stop();
  // A plain file stands where a parent folder is needed, so creating the folder below it must
  // fail.
  std::ofstream(root / "file") << "x";
  FileRecorder blocked((root / "file" / "sub").string(), "rec");
  // Needed for the throw: a recorder that is not recording returns from Dump before it touches the
  // disk.
  blocked.Start();
  EXPECT_THROW(blocked.Dump(), System::IOException);
}

}  // namespace
