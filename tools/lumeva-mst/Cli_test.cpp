/*
 * Runs the built lumeva-mst as a process and checks its exit status, stdout and stderr; one test
 * calls LumevaMst::DumpRows directly instead. Good input is written as CSV into the test's folder,
 * built into a table file and dumped back to JSON. Bad input is either a damaged copy of a built
 * file or a hand-made stream that is compressed and encrypted like a real one, so that it gets as
 * far as the row reader.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "system/Json.h"
#include <sstream>
#include <string>

#include "Dump.h"
#include "crypto/Gzip.h"
#include "system/Exceptions.h"
#include "system/nrbf/TestStreams.h"
#include "tarsk/masterdata/GameMstKey.h"
#include "ToolTest.h"

namespace {

namespace fs = std::filesystem;

using Result = Testing::ToolResult;

class LumevaMstTest : public Testing::ToolTest {
 protected:
  LumevaMstTest() : ToolTest(LUMEVA_MST_EXE, "lumeva-mst-test") {}

  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir / name;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // following Run opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  fs::path WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    return Write(name, std::string(bytes.begin(), bytes.end()));
  }
  // One line on stderr naming the file, nothing on stdout, exit status 1.
  static void ExpectFailure(const Result& r, const fs::path& file) {
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
    // The tool's line ends with a newline, so exactly one newline means exactly one line, even
    // when the message carries text from the file.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }

};

TEST_F(LumevaMstTest, BuildThenDumpTheSampleConstants) {
  const fs::path bytes = dir / "const.bytes";
  Result build = Run("build --table const " + std::string(LUMEVA_CONTENT_DIR) + "/mst/const.csv '" + bytes.string() + "'");
  ASSERT_EQ(build.status, 0) << build.err;
  Result dump = Run("dump '" + bytes.string() + "'");
  ASSERT_EQ(dump.status, 0) << dump.err;
  // ordered_json keeps the members as printed, so the comparison below also checks their order;
  // plain nlohmann::json would sort them.
  const auto rows = nlohmann::ordered_json::parse(dump.out);
  // The count belongs to the sample const.csv and changes with its rows. It is asserted so that
  // rows[1] is not read from a shorter array.
  ASSERT_EQ(rows.size(), 190u);
  EXPECT_EQ(rows[1].dump(), R"({"_id":"MAX_STAMINA","_value":"999","_masterReleaseLabelId":1})");
}

TEST_F(LumevaMstTest, EnumerationsAndArraysPrintAsIntegersAndArrays) {
  // The quoted comma stays inside the title, the empty message becomes an empty string rather than
  // null, and [A/B] splits into two texts. The release label has no column here and comes out as
  // 0.
  const fs::path csv = Write("dialog.csv", "id,title,message,button_id\nD,\"T, t\",,[A/B]\n");
  const fs::path codes = Write("codes.csv", "result_code,master_dialog_id\nERROR_MAINTENANCE,D\n");
  // Tables can be named in several ways: the short "const" above, the class name here, and the
  // class name with its namespace in the next run.
  ASSERT_EQ(Run("build --table DialogMstTable '" + csv.string() + "' '" + (dir / "d.bytes").string() + "'").status, 0);
  ASSERT_EQ(Run("build --table Tarsk.ResultCodeMstTable '" + codes.string() + "' '" + (dir / "r.bytes").string() + "'").status, 0);
  EXPECT_EQ(nlohmann::ordered_json::parse(Run("dump '" + (dir / "d.bytes").string() + "'").out).dump(),
            R"([{"_id":"D","_title":"T, t","_message":"","_buttonId":["A","B"],"_masterReleaseLabelId":0}])");
  EXPECT_EQ(nlohmann::ordered_json::parse(Run("dump '" + (dir / "r.bytes").string() + "'").out).dump(),
            R"([{"_resultCode":10,"_masterDialogId":"D","_resetFlag":0,"_silentFlag":0,"_masterReleaseLabelId":0}])");
}

TEST_F(LumevaMstTest, DumpPrintsNullTextsAndNumbers) {
  using namespace NrbfTest;
  Bytes b;
  b.Header().Library(2).ClassArray(1, 1, "Tarsk.AnyMst").Ref(2);  // any class: the stream names its members
  // After the member names come one type byte for each member, then the element types of the
  // double and the Int32 array, then the library id. The values follow in member order, which is
  // why the null text comes first.
  b.ClassHead(2, "Tarsk.AnyMst", {"_name", "_rate", "_values"})
      .U8(tString).U8(tPrimitive).U8(tPrimitiveArray).U8(pDouble).U8(pInt32).I32(2)
      .Null().F64(0.5).Int32Array(3, {-1, 2});
  b.End();
  EXPECT_EQ(nlohmann::ordered_json::parse(LumevaMst::DumpRows(b.data)).dump(), R"([{"_name":null,"_rate":0.5,"_values":[-1,2]}])");
  // This stream is well formed but its root is an array of strings, which has no members to print.
  // The direct call lets the test check the exception type, which the process would only show as
  // text.
  Bytes notRows;
  notRows.Header().Library(2).StringArray(1, 1).String(2, "x").End();
  EXPECT_THROW(LumevaMst::DumpRows(notRows.data), System::SerializationException);
}

TEST_F(LumevaMstTest, BadAndHostileFilesFailWithOneLine) {
  const fs::path good = dir / "good.bytes";
  ASSERT_EQ(Run("build --table const " + std::string(LUMEVA_CONTENT_DIR) + "/mst/const.csv '" + good.string() + "'").status, 0);
  const std::string bytes = Read(good);
  // Both copies differ from a file that dumps correctly only in the bytes set here, so a failure
  // comes from those bytes and not from other damage.
  std::string ivLength = bytes;
  ivLength[32] = 17;
  std::string huge = bytes;
  huge[32] = '\xff';
  huge[35] = '\x7f';
  NrbfTest::Bytes foreign;
  foreign.Header().Library(2).ClassArray(1, 1, "System.Diagnostics.Process").Null().End();
  // The single row refers to object 42, which the stream never defines.
  NrbfTest::Bytes dangling;
  dangling.Header().Library(2).ClassArray(1, 1, "Tarsk.ConstMst").Ref(42).End();
  // The last three files are encrypted with the game's key, so each gets past decryption: the
  // first then holds 64 bytes that are not gzip, the other two unpack and fail on the stream's
  // content.
  const std::vector<fs::path> files = {
      dir / "missing.bytes",
      Write("empty.bytes", ""),
      Write("truncated.bytes", bytes.substr(0, 40)),
      Write("iv.bytes", ivLength),
      Write("huge.bytes", huge),
      Write("noise.bytes", std::string(4096, '\x5a')),
      WriteBytes("notgzip.bytes", Tarsk::GameMstKey::Encrypt(std::vector<std::uint8_t>(64, 7))),
      WriteBytes("foreign.bytes", Tarsk::GameMstKey::Encrypt(Cryptograph::Gzip::Compress(foreign.data))),
      WriteBytes("dangling.bytes", Tarsk::GameMstKey::Encrypt(Cryptograph::Gzip::Compress(dangling.data))),
  };
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    ExpectFailure(Run("dump '" + file.string() + "'"), file);
  }
}

TEST_F(LumevaMstTest, TextFromTheFileOrTheCommandLineIsEscapedOnTheErrorLine) {
  NrbfTest::Bytes forging;
  // The class name carries a line break, a terminal escape sequence and 500 letters; printed raw,
  // it would add a forged second line to stderr.
  forging.Header().Library(2).ClassArray(1, 1, "Evil\nlumeva-mst: forged\x1b[2J" + std::string(500, 'x')).Null().End();
  const fs::path file = WriteBytes("forging.bytes", Tarsk::GameMstKey::Encrypt(Cryptograph::Gzip::Compress(forging.data)));
  const Result r = Run("dump '" + file.string() + "'");
  ExpectFailure(r, file);
  EXPECT_NE(r.err.find("Evil\\x0Alumeva-mst: forged\\x1B[2J"), std::string::npos) << r.err;
  // Some of the 500 letters may appear, but never 200 in a row.
  EXPECT_EQ(r.err.find(std::string(200, 'x')), std::string::npos) << "the name is cut";

  const fs::path named = Write("line\nbreak.bytes", "");
  // ExpectFailure does not fit here: it looks for the raw path, while the tool prints the line
  // break in the name as \x0A.
  const Result byName = Run("dump '" + named.string() + "'");
  EXPECT_EQ(byName.status, 1);
  EXPECT_NE(byName.err.find("line\\x0Abreak.bytes"), std::string::npos) << byName.err;
  EXPECT_EQ(std::count(byName.err.begin(), byName.err.end(), '\n'), 1) << byName.err;
}

TEST_F(LumevaMstTest, PassPhraseFromOptionOrEnvironment) {
  const fs::path phrase = Write("phrase", "0123456789abcdef0123456789abcdef\n");
  const fs::path csv = Write("text.csv", "id,text_ja\nA,a\n");
  const fs::path file = dir / "text.bytes";
  ASSERT_EQ(Run("build --table text '" + csv.string() + "' '" + file.string() + "' --pass-phrase-file '" + phrase.string() + "'").status, 0);
  ExpectFailure(Run("dump '" + file.string() + "'"), file);  // the built-in pass phrase does not open it
  EXPECT_EQ(Run("dump '" + file.string() + "' --pass-phrase-file '" + phrase.string() + "'").status, 0);
  // No option is given, so the pass phrase can only come from the environment variable; the same
  // dump without it failed above.
  const Result env = Run("dump '" + file.string() + "'", "LUMEVA_MST_PASS_PHRASE_FILE='" + phrase.string() + "'");
  EXPECT_EQ(env.status, 0);
  // This matches the printed text itself, so the space after the colon counts.
  EXPECT_NE(env.out.find("\"_textJa\": \"a\""), std::string::npos) << env.out;
  const fs::path shortPhrase = Write("short", "too short");
  // The error must name the pass phrase file, not the table file being dumped.
  ExpectFailure(Run("dump '" + file.string() + "' --pass-phrase-file '" + shortPhrase.string() + "'"), shortPhrase);
}

TEST_F(LumevaMstTest, BuildFailuresLeaveNoOutput) {
  const fs::path out = dir / "out.bytes";
  const fs::path bad = Write("bad.csv", "id,value\n\"unterminated\n");
  ExpectFailure(Run("build --table const '" + bad.string() + "' '" + out.string() + "'"), bad);
  // An unknown table name is also reported against the CSV file.
  ExpectFailure(Run("build --table no_such_table '" + bad.string() + "' '" + out.string() + "'"), bad);
  const fs::path missing = dir / "missing.csv";
  ExpectFailure(Run("build --table const '" + missing.string() + "' '" + out.string() + "'"), missing);
  // All three failed builds were given this same output path, so one check at the end covers them.
  EXPECT_FALSE(fs::exists(out));
  // Missing arguments are a usage error with status 2, apart from the status 1 of a build that
  // fails.
  EXPECT_EQ(Run("build const").status, 2);
}

TEST_F(LumevaMstTest, TablesListsEveryTable) {
  const Result r = Run("tables");
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Tarsk.ConstMstTable Mst/const\n"), std::string::npos);
  EXPECT_NE(r.out.find("Tarsk.NavigationDialogPageMstTable Mst/navigation_dialog_page\n"), std::string::npos);
  std::istringstream lines(r.out);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_TRUE(line.starts_with("Tarsk.") && line.find(" Mst/") != std::string::npos) << line;
  }
  // A lower bound, so adding tables does not break the test; the loop above checks the form of
  // each line.
  EXPECT_GE(count, 16);
}

}  // namespace
