/*
 * Exercises FileBuilder, which turns a typed value into bytes through a writer and a converter and
 * back through a parser, with a one-string Table as the payload. The first four tests use builders
 * made from lambdas by the fixture's Builder or call the detail functions directly. The last
 * composes the same pieces from small builder classes that hand out TextOf and TableOf. Files go
 * under the root the fixture inherits, so tests that read a file first write it there.
 */
#include "parvelin/base/FileBuilder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "system/Exceptions.h"

namespace {

using namespace Parvelin;

struct Table {
  std::string text;
};

class FileBuilderTest : public ::Testing::EngineTest {
 protected:
  // The parser refuses content that starts with '!', which gives the tests a parse failure they
  // can tell apart from a missing file. The empty check comes first because b[0] must not be read
  // on empty content; empty bytes parse to an empty table.
  FileBuilder<Table> Builder(std::shared_ptr<const IFileConverter> converter, int option = 0) {
    return FileBuilder<Table>([](const Table& t) { return Bytes(t.text.begin(), t.text.end()); },
                              [](const Bytes& b) {
                                if (!b.empty() && b[0] == '!') throw System::FormatException("bad table");
                                return Table{std::string(b.begin(), b.end())};
                              },
                              std::move(converter), option);
  }
};

TEST_F(FileBuilderTest, WritesThroughTheConverterAndReadsBack) {
  // The test creates neither "new" nor "deep", so Write must make the parent directories itself.
  const auto path = root / "new" / "deep" / "table.bin";
  // Both list elements need the same type for the loop to deduce it, hence the explicit conversion
  // of the second. The second pass writes over the file of the first, so replacing an existing
  // file is covered too.
  for (auto converter : {RawFileConverter::Default(), std::shared_ptr<const IFileConverter>(std::make_shared<CompressConverter>())}) {
    auto builder = Builder(converter);
    builder.Write(path, Table{"rows"});
    EXPECT_EQ(builder.Read(path).text, "rows");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
  }
  const CompressConverter gzip;
  EXPECT_TRUE(gzip.Deserialize(gzip.Serialize({})).empty());
  EXPECT_THROW(gzip.Deserialize({'n', 'o'}), System::InvalidDataException);
  // The 100 bytes packed by the default converter exceed the bound of 10 given to this one, so
  // unpacking has to throw.
  const CompressConverter small(10);
  EXPECT_THROW(small.Deserialize(gzip.Serialize(Bytes(100, 'x'))), System::InvalidDataException);
}

TEST_F(FileBuilderTest, ReplaceFileRunsItsHookOnTheWholeTemporaryBeforeTheRename) {
  const auto path = root / "table.bin";
  detail::ReplaceFile(path, {'o', 'l', 'd'});
  std::string seen;
  // Inside the hook both files exist at once: the temporary already holds all of "new" while the
  // target still holds "old". A rename done too early would fail the second check.
  detail::ReplaceFile(path, {'n', 'e', 'w'}, [&](const std::filesystem::path& temp) {
    const Bytes bytes = detail::ReadAllBytes(temp);
    seen.assign(bytes.begin(), bytes.end());
    EXPECT_EQ(temp, path.string() + ".tmp");
    EXPECT_EQ(detail::ReadAllBytes(path), Bytes({'o', 'l', 'd'}));
  });
  EXPECT_EQ(seen, "new");
  EXPECT_EQ(detail::ReadAllBytes(path), Bytes({'n', 'e', 'w'}));
  // A crash at the hook leaves the previous file.
  EXPECT_THROW(detail::ReplaceFile(path, {'x'}, [](const std::filesystem::path&) { throw System::IOException("crash"); }),
               System::IOException);
  EXPECT_EQ(detail::ReadAllBytes(path), Bytes({'n', 'e', 'w'}));
}

// The option is a set of flags in which 2 turns a failure into an empty table. 2 | 4 is 6 and
// still has that bit, while 4 alone does not, so comparing the whole option with 2 would break the
// third check.
TEST_F(FileBuilderTest, EmptyIfFailureIsABit) {
  const auto missing = root / "none";
  EXPECT_THROW(Builder(RawFileConverter::Default()).Read(missing), System::IOException);
  EXPECT_TRUE(Builder(RawFileConverter::Default(), 2).Read(missing).text.empty());
  EXPECT_TRUE(Builder(RawFileConverter::Default(), 2 | 4).Read(missing).text.empty());
  std::ofstream(root / "bad") << "!x";
  EXPECT_THROW(Builder(RawFileConverter::Default(), 4).Read(root / "bad"), System::FormatException);
  // The same bit also covers a file that exists but does not parse, not just a missing one.
  EXPECT_TRUE(Builder(RawFileConverter::Default(), 2).Read(root / "bad").text.empty());
}

TEST_F(FileBuilderTest, ReadAsyncHandsTheTableBackOnTheMainThread) {
  const auto path = root / "t.gz";
  auto builder = Builder(std::make_shared<CompressConverter>());
  builder.Write(path, Table{"async rows"});
  std::optional<Table> got;
  int calls = 0;
  builder.ReadAsync(path, [&](std::optional<Table> t, std::exception_ptr) {
    got = std::move(t);
    ++calls;
  });
  std::exception_ptr failure;
  // This builder was made with option 0, so the missing file arrives as an exception pointer
  // instead of an empty table.
  builder.ReadAsync(root / "none", [&](std::optional<Table>, std::exception_ptr e) {
    failure = e;
    ++calls;
  });
  // Neither callback may run inside ReadAsync; they are due only once the loop below runs frames.
  EXPECT_EQ(calls, 0);
  // The bound on rounds makes a lost callback fail the count check below instead of hanging the
  // test. The callbacks write to locals by reference, so the loop waits for both.
  for (int i = 0; i < 2000 && calls < 2; ++i) {
    Background::WaitForActivity(5);
    Frames();
  }
  EXPECT_EQ(calls, 2);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->text, "async rows");
  EXPECT_TRUE(failure);
}

// Plain functions, so the builder classes below can return their addresses as Writer and Parser.
Bytes TextOf(const Table& t) { return Bytes(t.text.begin(), t.text.end()); }
Table TableOf(const Bytes& b) { return Table{std::string(b.begin(), b.end())}; }

struct TextBuilder final : FileBuilderCreater<Table> {
  using FileBuilderCreater::FileBuilderCreater;
  FileBuilder<Table>::Parser DoParser() const override { return &TableOf; }
  FileBuilder<Table>::Writer DoWriter() const override { return &TextOf; }
};
struct TextParser final : FileParserBuilder<Table> {
  using FileParserBuilder::FileParserBuilder;
  FileBuilder<Table>::Parser DoBuild() const override { return &TableOf; }
};
struct TextWriter final : FileWriterBuilder<Table> {
  using FileWriterBuilder::FileWriterBuilder;
  FileBuilder<Table>::Writer DoBuild() const override { return &TextOf; }
};
struct GzipBuilder final : FileConverterBuilder {
  std::shared_ptr<const IFileConverter> Build() const override { return std::make_shared<CompressConverter>(); }
};

TEST_F(FileBuilderTest, BuilderAssetsComposeTheFormWithTheirConverter) {
  // The raw converter builder hands out the one shared pass-through converter.
  EXPECT_EQ(RawFileConverterBuilder().Build(), RawFileConverter::Default());
  // The first pass has a null converter, which must leave the bytes as plain text; the second
  // compresses them.
  for (const bool gzip : {false, true}) {
    const std::shared_ptr<const FileConverterBuilder> converter =
        gzip ? std::shared_ptr<const FileConverterBuilder>(std::make_shared<GzipBuilder>()) : nullptr;
    const TextBuilder creator(converter, FileWriteOption::None, static_cast<int>(FileReadOption::EmptyIfFailure));
    const auto builder = creator.Build();
    EXPECT_TRUE(builder.EmptyIfFailure());
    const auto bytes = builder.Content(Table{"rows"});
    // The bytes differ from the plain text exactly when gzip is true.
    EXPECT_EQ(bytes != (Bytes{'r', 'o', 'w', 's'}), gzip);
    // GetParser takes the converted bytes, so the parser it returns has to undo the conversion
    // before calling TableOf.
    EXPECT_EQ(creator.GetParser()(bytes).text, "rows");
    // A parser and a writer built apart still invert each other when they share a converter.
    EXPECT_EQ(TextParser(converter).Build()(TextWriter(converter).Build()(Table{"one way"})).text, "one way");
    const auto file = root / (gzip ? "t.gz" : "t.txt");
    builder.Write(file, Table{"on disk"});
    EXPECT_EQ(builder.Read(file).text, "on disk");
    EXPECT_EQ(builder.Read(root / "missing").text, "");
  }
}

}  // namespace
