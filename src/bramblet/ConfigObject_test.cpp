/*
 * Exercises configuration assets end to end: creation with a converter, cached and uncached reads,
 * encryption under the configuration key, and loading from resource files. The fixture builds a
 * new asset for each test around a converter that counts its reads, so a cached answer can be told
 * from a fresh parse. The loading tests write their own files below the resources path before
 * calling Load, and compare pointers to see whether an object was reused.
 */
#include "bramblet/ConfigObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "bramblet/AesConverter.h"
#include "crypto/KeySettings.h"
#include "system/Exceptions.h"

namespace {

using Bramblet::ConfigObject;
using Bytes = std::vector<std::uint8_t>;

struct AccessJson {
  std::string identifier;
  std::string api_server;
  static auto JsonFields() {
    return std::make_tuple(Bramblet::Field("identifier", &AccessJson::identifier),
                           Bramblet::Field("api_server", &AccessJson::api_server));
  }
};
// A second record type, used to ask an AccessJson asset for the wrong type and to read a number
// from an encrypted file.
struct OtherJson {
  int id = 0;
  static auto JsonFields() { return std::make_tuple(Bramblet::Field("id", &OtherJson::id)); }
};

class AccessConfigObject final : public ConfigObject<AccessJson> {};
// Shares only the ConfigObject<> base with AccessConfigObject, so Load's dynamic_cast from one to
// the other gives null.
class OtherConfigObject final : public ConfigObject<OtherJson> {};

// Plain JSON that counts its reads and can be told to find no record.
class CountingConverter final : public Bramblet::ConfigConverter {
 public:
  static CountingConverter* Create() {
    return static_cast<CountingConverter*>(Engine::ObjectDB::Adopt(std::unique_ptr<CountingConverter>(new CountingConverter())));
  }
  std::vector<std::uint8_t> Serialize(const std::string& contents) const override { return {contents.begin(), contents.end()}; }
  mutable int reads = 0;
  bool findsNothing = false;

 protected:
  std::optional<std::string> DoDeserialize(std::span<const std::uint8_t> datas) const override {
    // Counts before the findsNothing check, so a read that gives no record is counted too.
    ++reads;
    if (findsNothing) return std::nullopt;
    return std::string(datas.begin(), datas.end());
  }

 private:
  CountingConverter() = default;
};

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

class ConfigObjectTest : public Testing::EngineTest {
 protected:
  CountingConverter* counting = CountingConverter::Create();
  AccessConfigObject* asset =
      ConfigObject<>::Create<AccessConfigObject>("Access", counting, ToBytes(R"({"identifier":"hand01","api_server":"https://a"})"));

  void WriteResource(const std::string& path, const std::string& converterLine, const Bytes& payload) {
    // The ".bytes" suffix exists on disk only; Load is given the path without it.
    const auto file = Engine::Application::resourcesPath() / (path + ".bytes");
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps newline bytes in the line and the ciphertext from being translated on
    // Windows.
    std::ofstream out(file, std::ios::binary);
    out << converterLine;
    out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
  }
};

TEST_F(ConfigObjectTest, GetReadsOnceAndReloadReadsAgain) {
  const auto first = asset->Get<AccessJson>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->identifier, "hand01");
  EXPECT_EQ(first->api_server, "https://a");
  // Shared pointers compare by address, so equality here means the same record object, not just
  // equal contents.
  EXPECT_EQ(asset->Get<AccessJson>(), first);
  EXPECT_EQ(counting->reads, 1);

  // The reload makes a second record with the same contents; `first` stays valid because it shares
  // ownership of the old one.
  const auto reloaded = asset->Get<AccessJson>(true);
  EXPECT_NE(reloaded, first);
  EXPECT_EQ(reloaded->identifier, "hand01");
  EXPECT_EQ(asset->Get<AccessJson>(), reloaded);
  EXPECT_EQ(counting->reads, 2);

  // Deserialize bypasses the cache.
  EXPECT_NE(asset->Deserialize<AccessJson>(), reloaded);
  EXPECT_EQ(counting->reads, 3);
}

TEST_F(ConfigObjectTest, NoRecordIsNotCachedAndFailuresKeepTheCache) {
  counting->findsNothing = true;
  EXPECT_EQ(asset->Get<AccessJson>(), nullptr);
  EXPECT_EQ(asset->Get<AccessJson>(), nullptr);
  // Two reads for two calls: a null result leaves m_CachedObject empty, so the second Get asks the
  // converter again.
  EXPECT_EQ(counting->reads, 2);

  counting->findsNothing = false;
  const auto record = asset->Get<AccessJson>();
  ASSERT_NE(record, nullptr);

  // CountingConverter stores the text unchecked, so the failure comes from the parser during the
  // reload, before Get assigns the cache.
  asset->Serialize("not json");
  EXPECT_THROW(asset->Get<AccessJson>(true), System::FormatException);
  EXPECT_EQ(asset->Get<AccessJson>(), record);

  EXPECT_THROW(asset->Get<OtherJson>(), System::InvalidCastException);
}

TEST_F(ConfigObjectTest, MissingConverterFailsClearly) {
  auto* orphan = ConfigObject<>::Create<AccessConfigObject>("Orphan", nullptr, ToBytes("{}"));
  EXPECT_THROW(orphan->Get<AccessJson>(), System::MissingReferenceException);
  EXPECT_THROW(orphan->Serialize("{}"), System::MissingReferenceException);

  // No record has been cached yet, so Get must reach the converter, and a destroyed one counts as
  // missing.
  Engine::Object::DestroyImmediate(counting);
  EXPECT_THROW(asset->Get<AccessJson>(), System::MissingReferenceException);
}

TEST_F(ConfigObjectTest, RawJsonRoundTripsThroughSerialize) {
  auto* raw = ConfigObject<>::Create<AccessConfigObject>("Raw", Bramblet::RawJsonConverter::Create(), {});
  EXPECT_THROW(raw->Get<AccessJson>(), System::FormatException);  // an empty payload is no JSON
  raw->Serialize(R"({"identifier":"ß"})");
  // The JSON leaves out api_server, which keeps its default; a missing key is no error.
  EXPECT_EQ(raw->Get<AccessJson>()->identifier, "ß");
  EXPECT_EQ(Bramblet::RawJsonConverter::Create()->Serialize("{}"), ToBytes("{}"));
}

TEST_F(ConfigObjectTest, AesPayloadUsesTheConfigurationKeySetting) {
  auto* aes = ConfigObject<>::Create<AccessConfigObject>("Aes", Bramblet::AesConverter::Create(), {});
  aes->Serialize(R"({"identifier":"prod","api_server":"https://api"})");
  // Deserialize is used rather than Get, so nothing is cached and the Get after the key change has
  // to decrypt.
  const auto record = aes->Deserialize<AccessJson>();
  EXPECT_EQ(record->api_server, "https://api");

  // The payload is the bare AES-CBC ciphertext under the built-in configuration key.
  const auto builtIn = Encrypt::KeySettings::FileKey(Encrypt::FileKind::Configuration);
  EXPECT_EQ(Bramblet::AesConverter::GetKey(), builtIn.encrypt_key);
  EXPECT_EQ(Bramblet::AesConverter::GetIV(), builtIn.encrypt_iv);
  const std::string json = R"({"id":7})";
  const auto payload = Bramblet::AesConverter::Create()->Serialize(json);
  EXPECT_EQ(payload, Encrypt::AesEncrypt::Encrypt(ToBytes(json), builtIn.encrypt_key, builtIn.encrypt_iv));
  EXPECT_EQ(Bramblet::AesConverter::Create()->DeserializeStr(payload), json);

  // Another key, set at start-up, replaces the built-in one.
  const Encrypt::AesEncrypt::Key other{"abcdefghijklmnopqrstuvwxyz012345", "0123456789abcdef"};
  // Converters created earlier are affected as well, because the key is looked up at each call.
  Encrypt::KeySettings::SetFileKey(Encrypt::FileKind::Configuration, other);
  EXPECT_EQ(Bramblet::AesConverter::GetKey(), other.encrypt_key);
  try {
    aes->Get<AccessJson>();
    FAIL() << "a payload of the old key decrypted";
  } catch (const System::CryptographicException& e) {
    EXPECT_EQ(std::string(e.what()).find(other.encrypt_key), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find(builtIn.encrypt_key), std::string::npos);
  } catch (const System::FormatException&) {
    // a wrong key may also decrypt into bytes with valid padding that are no JSON
  }
  // The failed Get cached nothing, so once the payload is encrypted again under the new key, a
  // plain Get reads it.
  aes->Serialize(R"({"identifier":"staging"})");
  EXPECT_EQ(aes->Get<AccessJson>()->identifier, "staging");
  EXPECT_EQ(Encrypt::AesEncrypt::Decrypt(Bramblet::AesConverter::Create()->Serialize("x"), other.encrypt_key,
                                         other.encrypt_iv),
            ToBytes("x"));
}

TEST_F(ConfigObjectTest, LoadFromResourcesKeepsOneObjectPerPath) {
  WriteResource("Config/AccessConfigObject", "RawJsonConverter\n", ToBytes(R"({"identifier":"dev"})"));
  auto* loaded = ConfigObject<>::Load<AccessConfigObject>("Config/AccessConfigObject");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name(), "AccessConfigObject");
  const auto record = loaded->Get<AccessJson>();
  EXPECT_EQ(record->identifier, "dev");
  EXPECT_EQ(ConfigObject<>::Load<AccessConfigObject>("Config/AccessConfigObject"), loaded);
  EXPECT_EQ(ConfigObject<>::Load<AccessConfigObject>("Config/AccessConfigObject")->Get<AccessJson>(), record);
  // The path is already loaded as an AccessConfigObject, and the failed cast gives null instead of
  // reading the file a second time.
  EXPECT_EQ(ConfigObject<>::Load<OtherConfigObject>("Config/AccessConfigObject"), nullptr);

  Engine::Object::DestroyImmediate(loaded);
  // FindLoaded drops the destroyed asset's entry, and the file is read into a new object that has
  // no cached record.
  auto* again = ConfigObject<>::Load<AccessConfigObject>("Config/AccessConfigObject");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Get<AccessJson>()->identifier, "dev");
}

TEST_F(ConfigObjectTest, LoadReadsEncryptedAssetsAndRejectsBadFiles) {
  const auto payload = Bramblet::AesConverter::Create()->Serialize(R"({"id":42})");
  // The "\r\n" ending checks that '\r' is stripped before the name is compared, while the
  // ciphertext after '\n' stays whole.
  WriteResource("Config/Aes", "AesConverter\r\n", payload);
  EXPECT_EQ(ConfigObject<>::Load<OtherConfigObject>("Config/Aes")->Get<OtherJson>()->id, 42);

  // A missing file gives null, while a file that exists but is malformed throws.
  EXPECT_EQ(ConfigObject<>::Load<OtherConfigObject>("Config/Missing"), nullptr);
  WriteResource("Config/NoLine", "RawJsonConverter", {});
  EXPECT_THROW(ConfigObject<>::Load<OtherConfigObject>("Config/NoLine"), System::InvalidDataException);
  WriteResource("Config/Unknown", "XmlConverter\n", ToBytes("{}"));
  EXPECT_THROW(ConfigObject<>::Load<OtherConfigObject>("Config/Unknown"), System::InvalidDataException);
}

}  // namespace
