/*
 * Checks the settings assets through their public getters, lookups and text output. Small helpers
 * build the assets, and each test then compares exact strings, pointers or exception types.
 * Several tests destroy an asset after another one has taken a reference to it, to pin down how
 * dead references behave.
 */
#include <gtest/gtest.h>

#include "system/Exceptions.h"
#include "tarskeditor/EditorAccessObject.h"
#include "tarskeditor/EditorAccessTable.h"
#include "tarskeditor/EditorGameLibConfig.h"
#include "tarskeditor/EditorServerConfig.h"

namespace {

using namespace TarskEditor;

// The endpoints match those written out in the custom object and the expected texts below;
// changing one here breaks those comparisons.
EditorServerConfig* MakeServer(std::string key = "k3y") {
  return EditorServerConfig::Create({"https://api.example", "https://cdn.example", "https://m.example/maint.json",
                                     "https://help.example", "https://album.example", std::move(key)});
}

CustomAccessObject* Custom(std::string identifier, std::string api) {
  CustomAccessObject::Fields fields;
  fields.m_identifier = std::move(identifier);
  fields.m_api = std::move(api);
  return CustomAccessObject::Create(std::move(fields));
}

// Leaves m_server unset, for the case of a preset that never had a config.
PresetAccessObject* Preset(std::string identifier) {
  PresetAccessObject::Fields fields;
  fields.m_identifier = std::move(identifier);
  return PresetAccessObject::Create(std::move(fields));
}

TEST(EditorAccessObjectTest, PresetAndCustomDescribeTheSameEnvironmentAndHideTheKey) {
  auto* preset = PresetAccessObject::Create({"dev", true, MakeServer()});
  auto* custom = CustomAccessObject::Create({"dev", true, "https://api.example", "https://cdn.example",
                                             "https://m.example/maint.json", "https://help.example",
                                             "https://album.example", "k3y"});
  // One text serves both objects, which proves that the preset's forwarded endpoints land under
  // the same names as the custom object's own fields. The last line reads True because the key is
  // non-empty.
  const std::string expected =
      "Identifier:dev\nIsDebug:True\nApi:https://api.example\nCdn:https://cdn.example\n"
      "Maintenance:https://m.example/maint.json\nInquiry:https://help.example\n"
      "AlbumCdn:https://album.example\nAlbumCdnEncryptKey:True\n";
  EXPECT_EQ(preset->ToString(), expected);
  EXPECT_EQ(custom->ToString(), expected);
  EXPECT_EQ(preset->AlbumCdnEncryptKey(), "k3y");
  EXPECT_EQ(preset->AlbumCdn(), "https://album.example");

  // Default fields still print every line, with nothing after the colon for empty strings.
  auto* empty = CustomAccessObject::Create();
  EXPECT_EQ(empty->ToString(),
            "Identifier:\nIsDebug:False\nApi:\nCdn:\nMaintenance:\nInquiry:\nAlbumCdn:\nAlbumCdnEncryptKey:False\n");
}

TEST(EditorAccessObjectTest, PresetWithoutServerConfigFailsOnItsEndpointsOnly) {
  auto* server = MakeServer();
  auto* preset = PresetAccessObject::Create({"stg", false, server});
  // Destroyed only after the preset holds it, so the reference was set once and is now dead.
  Engine::Object::DestroyImmediate(server);
  EXPECT_EQ(preset->Identifier(), "stg");
  EXPECT_FALSE(preset->IsDebug());
  EXPECT_THROW(preset->Api(), System::NullReferenceException);
  // ToString fails as a whole, because it reaches Api() after the identifier and debug lines.
  EXPECT_THROW(preset->ToString(), System::NullReferenceException);
  EXPECT_THROW(Preset("none")->Cdn(), System::NullReferenceException);
}

TEST(EditorAccessTableTest, FindTakesTheFirstMatchAndFailsWithoutOne) {
  auto* first = Custom("prod", "https://first");
  auto* second = Custom("prod", "https://second");
  auto* gone = Custom("old", "");
  auto* dev = PresetAccessObject::Create({"dev", true, MakeServer()});
  auto* table = EditorAccessTable::Create({gone, first, second, dev});
  // The table already holds this entry in first place, so both queries have to step over it.
  Engine::Object::DestroyImmediate(gone);

  EXPECT_EQ(table->Find("prod").Api(), "https://first");
  // Compares addresses: Find returns the asset itself, not a copy. The cast selects the
  // IServerConfig base, the type whose address Find's result has.
  EXPECT_EQ(&table->Find("dev"), static_cast<const Tarsk::IServerConfig*>(dev));
  EXPECT_THROW(table->Find("old"), System::KeyNotFoundException);
  EXPECT_THROW(table->Find("Prod"), System::KeyNotFoundException);  // ordinal comparison

  // Both "prod" entries stay in the list, in array order; only the destroyed one is missing.
  const std::vector<const Tarsk::IServerConfig*> expected{first, second, dev};
  EXPECT_EQ(table->GetList(), expected);
  EXPECT_TRUE(EditorAccessTable::Create()->GetList().empty());
}

TEST(EditorSettingsAssetTest, ToStringWritesIndentedJsonWithoutSecrets) {
  // The server is made with the key "k3y", yet no key field appears in the text.
  EXPECT_EQ(MakeServer()->ToString(),
            "{\n"
            "    \"m_apiServer\": \"https://api.example\",\n"
            "    \"m_cdnServer\": \"https://cdn.example\",\n"
            "    \"m_maintenanceFile\": \"https://m.example/maint.json\",\n"
            "    \"m_inquiryServer\": \"https://help.example\",\n"
            "    \"m_AlbumCdnServer\": \"https://album.example\"\n"
            "}");
  auto* lib = EditorGameLibConfig::Create({"app-1", "s3cret"});
  EXPECT_EQ(lib->AppId(), "app-1");
  EXPECT_EQ(lib->AppSecret(), "s3cret");
  EXPECT_EQ(lib->ToString(), "{\n    \"m_appId\": \"app-1\"\n}");
  // The quote is escaped, and the lone byte FF, which is never valid UTF-8, becomes U+FFFD,
  // written as the bytes EF BF BD.
  EXPECT_EQ(EditorGameLibConfig::Create({"a\"b\xff", ""})->ToString(), "{\n    \"m_appId\": \"a\\\"b\xEF\xBF\xBD\"\n}");
}

}  // namespace
