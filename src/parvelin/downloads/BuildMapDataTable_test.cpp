/*
 * Sends one sample build map through the JSON, binary and gzip-compressed binary forms and checks
 * that the same records come back. The parameterised tests take a builder from the form, write
 * with Content and read with Parse, or hand the builder's parser to BuildMap::Read to fill a
 * LoadDatabase. Faults show in two ways: Parse throws, while BuildMap::Read returns an error code
 * and message. The plain tests at the end cover the table by itself: replacing by name, the JSON
 * member names, and each reader refusing the other form.
 */
#include "parvelin/downloads/BuildMapDataTable.h"

#include <gtest/gtest.h>

#include <memory>

#include "parvelin/downloads/BuildMap.h"
#include "system/Exceptions.h"

namespace {

using namespace Parvelin;
using namespace Parvelin::Downloads;

// The two bundles name each other as dependencies, one has every list filled and the other has
// empty asset and label lists, and 0xffffffff is the largest 32-bit checksum, so a form that loses
// empty lists or reads the checksum as signed fails the comparison. Name and identifier differ in
// ui/title and ui_title to show which of them is used where.
BuildMapDataTable Sample() {
  BuildMapDataTable table;
  table.SetPrefix("pre");
  table.Add(BundleBuildData{"ui/title", "ui_title", {"Assets/a.png", "Assets/b.png"}, {"base"}, "abc", 0xffffffffu, 10, {"ui"}});
  table.Add(BundleBuildData{"base", "base", {}, {"ui_title"}, "h", 1, 2, {}});
  table.Add(AssetBuildData{"Assets/a.png", "g1"});
  table.Add(AssetBuildData{"Assets/b.png", "g2"});
  return table;
}

// Maps may pass through any converter; gzip here.
struct GzipConverterBuilder final : FileConverterBuilder {
  std::shared_ptr<const IFileConverter> Build() const override { return std::make_shared<CompressConverter>(); }
};

// One test parameter: the name becomes the suffix of the test name, and the shared pointer lets
// copies of the parameter use one builder.
struct Form {
  const char* name;
  std::shared_ptr<const BuildMapDataTableBuilder> builder;
};

class BuildMapFormTest : public ::testing::TestWithParam<Form> {};

TEST_P(BuildMapFormTest, WritesAndReadsTheSameRecords) {
  const auto builder = GetParam().builder->Build();
  const auto written = Sample();
  const auto read = builder.Parse(builder.Content(written));
  EXPECT_EQ(read.Prefix(), "pre");
  ASSERT_EQ(read.BundleList().size(), 2u);
  ASSERT_EQ(read.AssetList().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // The list elements are dereferenced so that the records are compared by value; comparing the
    // pointers would fail for two separate tables.
    EXPECT_EQ(*read.BundleList()[i], *written.BundleList()[i]);
    EXPECT_EQ(*read.AssetList()[i], *written.AssetList()[i]);
  }
  // Sample adds ui_title first, yet the text starts with base, so the text does not follow the
  // order of adding.
  EXPECT_EQ(read.ToString(), "base\nui_title\n");
}

TEST_P(BuildMapFormTest, RefusesTwiceTheSameIdentifierOrPath) {
  const auto builder = GetParam().builder->Build();
  BuildMapDataTable twoBundles = Sample(), twoAssets = Sample();
  // Distinct names (the key of Add) sharing one identifier, and one path by two names.
  twoBundles.Add(BundleBuildData{"other", "base", {}, {}, "h", 1, 2, {}});
  EXPECT_THROW(builder.Parse(builder.Content(twoBundles)), System::InvalidDataException);
  // The new bundle has its own name and identifier and repeats only Assets/a.png, which ui_title
  // already lists, so the refusal can come from the path alone.
  twoAssets.Add(BundleBuildData{"more", "more", {"Assets/a.png"}, {}, "h", 1, 2, {}});
  LoadDatabase db;
  PlatformName names{std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}}};
  GroupConfig config{"assets", "map", std::make_shared<InputUrlPath>("https://cdn.test/app"),
                     std::make_shared<InputUrlPath>("https://cdn.test/remote"), FilePathFormat("{0}/{1}_{2}", names),
                     SaveDataConfig("s.json", std::make_shared<InputUrlPath>("file:///tmp/x"), FilePathFormat("{1}", names))};
  const auto parser = GetParam().builder->GetParser();
  const auto result = BuildMap::Read(db, builder.Content(twoAssets), parser, "Android", config, ".ab");
  EXPECT_EQ(result.Code(), ParvelinResult::Code::ClientErrorStart);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // binary forms are expected to give the same "Json Parse Error" heading.
  EXPECT_EQ(result.Message().rfind("Json Parse Error\n", 0), 0u) << result.Message();
  EXPECT_TRUE(db.BundleList().empty());
  // A sound map fills the database through the same parser.
  ASSERT_TRUE(BuildMap::Read(db, builder.Content(Sample()), parser, "Android", config, ".ab").IsSuccess());
  ASSERT_NE(db.GetBundleData("ui_title"), nullptr);
  EXPECT_EQ(db.GetAssetData("Assets/b.png")->BundleData, db.GetBundleData("ui_title"));
  // The pattern {0}/{1}_{2} gives Android, the name ui/title and the hash abc, and the extension
  // follows; the name goes into the URL, not the identifier, and the table's prefix "pre" does not
  // appear.
  EXPECT_EQ(db.GetBundleData("ui_title")->Url()->FullPath(), "https://cdn.test/app/Android/ui/title_abc.ab");
  // Bytes of the other form, or none, are no table.
  EXPECT_EQ(BuildMap::Read(db, Bytes{}, parser, "Android", config, ".ab").Message().rfind("Json Parse Error", 0), 0u);
}

// Each parameterised test runs once per form. GoogleTest needs the generated names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Forms, BuildMapFormTest,
                         ::testing::Values(Form{"Json", std::make_shared<JsonBuildMapDataTableBuilder>()},
                                           Form{"Binary", std::make_shared<BinaryBuildMapDataTableBuilder>()},
                                           Form{"BinaryGzip", std::make_shared<BinaryBuildMapDataTableBuilder>(
                                                                  std::make_shared<GzipConverterBuilder>())}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuildMapDataTableTest, AddKeepsTheLastRecordOfAName) {
  BuildMapDataTable table;
  table.Add(BundleBuildData{"n", "first", {}, {}, "h1", 1, 1, {}});
  table.Add(BundleBuildData{"n", "second", {}, {}, "h2", 2, 2, {}});
  ASSERT_EQ(table.BundleList().size(), 1u);
  EXPECT_EQ(table.BundleList()[0]->m_identifier, "second");
}

TEST(BuildMapDataTableTest, TheJsonFormNamesTheSerialisedMembers) {
  const auto bytes = BuildMapDataTable::ToJson(Sample());
  const std::string text(bytes.begin(), bytes.end());
  const auto prefix = text.find("\"m_prefix\""), bundles = text.find("\"m_bundleList\""), assets = text.find("\"m_assetDBList\"");
  EXPECT_LT(prefix, bundles);
  EXPECT_LT(bundles, assets);
  EXPECT_NE(text.find("\"m_fileSize\": 10"), std::string::npos);
  // A binary map is no JSON map and the other way round.
  EXPECT_THROW(BuildMapDataTable::FromJson(BuildMapDataTable::ToBinary(Sample())), System::InvalidDataException);
  // The two readers report foreign bytes with different exception types, so a caller that tries
  // both has to handle both.
  EXPECT_THROW(BuildMapDataTable::FromBinary(bytes), System::SerializationException);
}

}  // namespace
