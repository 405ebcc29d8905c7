/*
 * Pins down the code, level and message of the result factories, the progress and completion rules
 * of the load process combinators, and the conversions between access points and locations. The
 * factories run as a table of cases; the combinators are fed FixedProcess members whose state is
 * set by hand, so each expected value can be worked out on paper.
 */
#include "parvelin/downloads/ResultCode.h"

#include <gtest/gtest.h>

#include "parvelin/downloads/AccessLocation.h"
#include "parvelin/downloads/LoadStatus.h"

namespace {

using namespace Parvelin::Downloads;

struct CodeCase {
  const char* name;
  ResultCode code;
  std::int64_t value;
  ErrorLevel level;
  const char* message;
};

// Messages are compared in full, so a change to the wording of a factory shows up here.
class ResultCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ResultCodeTest, FactoryGivesCodeLevelAndMessage) {
  const auto& c = GetParam();
  EXPECT_EQ(c.code.Code(), c.value);
  EXPECT_EQ(c.code.Level(), c.level);
  EXPECT_EQ(c.code.Message(), c.message);
  EXPECT_EQ(c.code.IsError(), c.level == ErrorLevel::Error);
}

// Results hold a copy of the path, not a pointer to this location.
const UrlLocation kUrl("http://cdn/x.bundle");

// Codes with a response part are sums: 200000 + 404 gives 200404, and a network error with
// response 0 stays at 100000. HttpNoLocation shows that a null location leaves just the line break
// after the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultCodeTest,
    ::testing::Values(
        CodeCase{"Invalid", ParvelinResult::Invalid(), 0, ErrorLevel::None, "Invalid"},
        CodeCase{"Generic", ParvelinResult::Generic(), 0, ErrorLevel::Error, "Error Generic"},
        CodeCase{"Success", ParvelinResult::Success(), -1, ErrorLevel::Success, "None"},
        CodeCase{"Network", ParvelinResult::NetworkError(&kUrl, 0, "reset"), 100000, ErrorLevel::Error, "reset\nhttp://cdn/x.bundle"},
        CodeCase{"Http", ParvelinResult::HttpError(&kUrl, 404, "HTTP/1.1 404 Not Found"), 200404, ErrorLevel::Error,
                 "HTTP/1.1 404 Not Found\nhttp://cdn/x.bundle"},
        CodeCase{"HttpNoLocation", ParvelinResult::HttpError(nullptr, 500, "m"), 200500, ErrorLevel::Error, "m\n"},
        CodeCase{"Timeout", ParvelinResult::Timeout("u"), 300100, ErrorLevel::Error, "Timeout : u"},
        CodeCase{"Client", ParvelinResult::ClientError("c"), 300000, ErrorLevel::Error, "c"},
        CodeCase{"NotFoundId", ParvelinResult::NotFoundIdentifier("i"), 300300, ErrorLevel::Warning, "Not Found Identifier. i"},
        CodeCase{"NotFoundSave", ParvelinResult::NotFoundSaveData("i"), 300400, ErrorLevel::Warning, "Not Found SaveData. i"},
        CodeCase{"FileNotFound", ParvelinResult::FileNotFound("p"), 300500, ErrorLevel::Warning, "File Not Found . p"},
        CodeCase{"FileCheck", ParvelinResult::FileCheckError(3, 4), 300600, ErrorLevel::Warning,
                 "File Size Different. local::3 / remove::4"},
        CodeCase{"CantDelete", ParvelinResult::CantDeleteSaveData("i"), 300700, ErrorLevel::Warning, "Can't Delete SaveData. i"},
        CodeCase{"Merge", ParvelinResult::FileMergeError("i"), 300800, ErrorLevel::Error, "Can't Merge Files. i"},
        CodeCase{"Checksum", ParvelinResult::FileValidationError("i"), 300900, ErrorLevel::Error,
                 "Checksum Validation Failed. i"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultCodeEqualityTest, ComparesCodeAndLevelOnly) {
  // Both have code 0, so only the levels None and Error make them differ.
  EXPECT_NE(ParvelinResult::Invalid(), ParvelinResult::Generic());
  EXPECT_EQ(ResultCode(5, ErrorLevel::Error, "a"), ResultCode(5, ErrorLevel::Error, "b"));
  EXPECT_EQ(ResultCode(5, ErrorLevel::Error, "a").GetHashCode(), ResultCode(5, ErrorLevel::Error, "b").GetHashCode());
  EXPECT_EQ(ParvelinResult::Timeout("M").ToString(), "Error[Code=300100]::Timeout : M");
  // A warning is neither a success nor an error.
  EXPECT_FALSE(ResultCode(1, ErrorLevel::Warning, "").IsSuccess());
  EXPECT_FALSE(ResultCode(1, ErrorLevel::Warning, "").IsError());
}

// A load process that stands still: progress, completion and error come from the constructor, and
// only Dispose changes anything. It always reports that it is running.
class FixedProcess final : public ILoadProcess {
 public:
  FixedProcess(float p, bool done, bool error = false) : m_P(p), m_Done(done), m_Error(error) {}
  float Progress() const override { return m_P; }
  bool IsRunning() const override { return true; }
  bool IsCompleted() const override { return m_Done; }
  bool IsFinish() const override { return m_Done; }
  bool IsError() const override { return m_Error; }
  bool IsCanceled() const override { return false; }
  bool IsDisposed() const override { return m_Disposed; }
  void Dispose() override { m_Disposed = true; }

 private:
  float m_P;
  bool m_Done, m_Error, m_Disposed = false;
};

TEST(LoadProcessTest, CombinatorsReportTheirMembers) {
  auto empty = ToParallel({});
  // Joining nothing gives the shared empty process, which is complete and disposed from the start.
  EXPECT_EQ(empty, SkipLoadProcess::Empty());
  EXPECT_TRUE(empty->IsCompleted() && empty->IsDisposed() && empty->IsRunning());
  EXPECT_FLOAT_EQ(empty->Progress(), 1.0f);
  EXPECT_FALSE(empty->MoveNext());

  // Built directly, a parallel process without members reports progress 0 although it is complete.
  ParallelLoadProcess direct({});
  EXPECT_FLOAT_EQ(direct.Progress(), 0.0f);
  EXPECT_TRUE(direct.IsCompleted() && direct.IsFinish());

  auto a = std::make_shared<FixedProcess>(0.4f, false);
  auto b = std::make_shared<FixedProcess>(1.0f, true);
  auto join = ToJoin(a, b);
  // The mean of the members: (0.4 + 1.0) / 2 = 0.7. One unfinished member keeps the join from
  // completing.
  EXPECT_FLOAT_EQ(join->Progress(), 0.7f);
  EXPECT_FALSE(join->IsCompleted());
  EXPECT_TRUE(join->MoveNext());
  // A member reporting 3.0 does not push the joint progress above 1.
  EXPECT_FLOAT_EQ(ToJoin(std::make_shared<FixedProcess>(3.0f, true), b)->Progress(), 1.0f);

  auto one = ToParallel({a});
  // A single member is returned as it is, without a wrapper.
  EXPECT_EQ(one, a);
  auto failed = ToParallel({a, std::make_shared<FixedProcess>(0.0f, false, true)});
  EXPECT_TRUE(failed->IsError());
  EXPECT_FALSE(failed->MoveNext());  // a failure ends the wait
  // Disposing the group disposes its members too.
  failed->Dispose();
  EXPECT_TRUE(a->IsDisposed());

  bool ready = false;
  auto wait = WaitLoadProcess::Wait([&] { return ready; });
  EXPECT_TRUE(wait->MoveNext());
  ready = true;
  // The condition is asked anew on each call, so the change of the flag shows at once.
  EXPECT_TRUE(wait->IsCompleted() && wait->IsFinish());
  wait->Dispose();
  // After Dispose the wait counts as completed but no longer as finished, although the condition
  // still holds.
  EXPECT_TRUE(wait->IsCompleted() && wait->IsDisposed());
  EXPECT_FALSE(wait->IsFinish());
  EXPECT_FALSE(wait->MoveNext());
}

TEST(AccessLocationTest, PointsAndLocationsConvert) {
  NetworkAccessPoint server("http://cdn.test/app");
  // A missing slash is added at the end, so that relative names extend the folder.
  EXPECT_EQ(server.Path(), "http://cdn.test/app/");
  auto bundle = server.ToLocation("Android/a b.bundle");
  // The space is escaped as %20 in a URL, while the file path further down keeps it.
  EXPECT_EQ(bundle->FullPath(), "http://cdn.test/app/Android/a%20b.bundle");
  EXPECT_FALSE(bundle->IsLocal());
  EXPECT_EQ(bundle->ToFileSystemAccessPoint(), nullptr);
  EXPECT_EQ(server.ToAppend("Android")->Path(), "http://cdn.test/app/Android/");
  // A leading slash starts from the host, so the app folder drops out.
  EXPECT_EQ(server.ToLocation("/root.txt")->FullPath(), "http://cdn.test/root.txt");

  FileSystemAccessPoint folder("/data/files");
  auto file = folder.ToLocation("cache/x y.bin");
  EXPECT_EQ(file->FullPath(), "/data/files/cache/x y.bin");
  EXPECT_EQ(folder.ToRelative(file->FullPath()), "cache/x y.bin");
  auto url = file->ToUrlAccessPoint();
  EXPECT_EQ(url->FullPath(), "file:///data/files/cache/x%20y.bin");
  EXPECT_TRUE(url->IsLocalFile());
  EXPECT_EQ(url->ToFileSystemAccessPoint()->FullPath(), "/data/files/cache/x y.bin");
  EXPECT_EQ(url->ToAssetBundleAccessPoint()->FullPath(), "/data/files/cache/x y.bin");

  // An entry inside an archive is local without being a file of its own, and as an asset bundle
  // location it returns itself.
  auto jar = std::make_shared<UrlLocation>("jar:file:///app.apk!/assets/a.bundle");
  EXPECT_TRUE(jar->IsLocal());
  EXPECT_FALSE(jar->IsLocalFile());
  EXPECT_NE(jar->ToFileSystemAccessPoint(), nullptr);
  EXPECT_EQ(jar->ToAssetBundleAccessPoint(), jar);
}

}  // namespace
