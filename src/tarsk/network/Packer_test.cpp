/*
 * Tests the body format from Base64 up to Packer, and the key settings it draws on. Where a test
 * needs a known IV, it builds the wire bytes by hand with AesCbcTransform, because Packer gives a
 * different text on each call. The settings are shared by the whole process, so the test that
 * changes them ends with a static reset.
 */
#include "tarsk/network/Packer.h"

#include <gtest/gtest.h>

#include "crypto/AesCbc.h"
#include "system/Exceptions.h"
#include "system/Statics.h"
#include "tarsk/network/Base64.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/RijndaelCryptor.h"

namespace {

using Tarsk::Network::Base64::Decode;
using Tarsk::Network::Base64::Encode;
using Tarsk::Network::NetworkSecrets;
using Tarsk::Network::Packer;

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64Test, RoundTripsAndRejectsMalformedText) {
  // Lengths 0, 1, 2, 3 and 6 cover the padding forms: one byte left over gives two '=' signs, two
  // give one, and a multiple of three gives none.
  const struct {
    std::string_view plain, encoded;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Encode(c.plain), c.encoded);
    EXPECT_EQ(Decode(c.encoded), Bytes(c.plain)) << c.encoded;
  }
  // Decoding is strict. These have missing or misplaced '=' signs, text after the padding, the '-'
  // of the URL-safe alphabet, or white space, which some decoders skip.
  for (std::string_view bad : {"Zg=", "Zg", "Z===", "Zm9v\n", "Zm 9", "Zg==Zg==", "Zm9-", "=Zm9", "Zm=v", " Zm9",
                               "Zm9 ", "Zm\n9", "Zm9v\r\nZm", "Zg=\n", "\tZm9"})
    EXPECT_THROW(Decode(bad), System::FormatException) << bad;
}

TEST(PackerTest, EncodingTwiceGivesDifferentTextsThatBothDecode) {
  const std::string json = R"({"name":"ライブ","n":1})";
  const auto a = Packer::EncodeString(json);
  const auto b = Packer::EncodeString(json);
  EXPECT_NE(a, b);
  EXPECT_EQ(Packer::DecodeString(a), json);
  EXPECT_EQ(Packer::DecodeString(b), json);
}

TEST(PackerTest, EmptyTextIsAnIvAndOnePaddingBlock) {
  const auto encoded = Packer::EncodeString("");
  // 16 bytes of IV plus 16 of padding: PKCS#7 adds a whole block when the text already ends on a
  // block boundary, as length 0 does.
  EXPECT_EQ(Decode(encoded).size(), 32u);
  EXPECT_EQ(Packer::DecodeString(encoded), "");
}

TEST(PackerTest, ABodyFromAnotherSenderDecodesWhateverIvWasUsedLast) {
  // The sender's own IV and ciphertext, made without the packer.
  const auto key = NetworkSecrets::BodyKey();
  const std::vector<std::uint8_t> iv(16, 0x5A);
  const auto plain = Bytes(R"({"code":0})");
  auto cipher = Cryptograph::detail::AesCbcTransform(
      std::span(reinterpret_cast<const std::uint8_t*>(key.View().data()), key.size()), iv, plain, true);
  // The transform returns ciphertext alone, so the IV is put in front by hand to get the wire
  // layout.
  std::vector<std::uint8_t> wire(iv);
  wire.insert(wire.end(), cipher.begin(), cipher.end());
  EXPECT_EQ(Packer::DecodeString(Encode(wire)), R"({"code":0})");
  // Encoding something else in between would upset a decoder that reused the last IV; the second
  // decode shows that the IV comes from the body itself.
  static_cast<void>(Packer::EncodeString("other"));
  EXPECT_EQ(Packer::DecodeString(Encode(wire)), R"({"code":0})");
}

TEST(PackerTest, UndecodableBodiesRaiseErrors) {
  const auto good = Decode(Packer::EncodeString(R"({"code":0,"data":{}})"));
  // A fixed IV makes the damaged padding the same on every run (a fresh IV would leave a
  // 1 in 256 chance of the flipped block still ending in valid padding).
  const auto key = NetworkSecrets::BodyKey();
  const std::vector<std::uint8_t> iv(16, 0x3C);
  auto badPadding = Cryptograph::detail::AesCbcTransform(
      std::span(reinterpret_cast<const std::uint8_t*>(key.View().data()), key.size()), iv,
      Bytes(R"({"code":0,"data":{}})"), true);
  badPadding.insert(badPadding.begin(), iv.begin(), iv.end());
  // The 20 bytes of JSON are padded to 32 with twelve bytes of value 12. Flipping one bit in the
  // last cipher block scrambles that whole block on decryption, which breaks the padding.
  badPadding.back() ^= 0x01;
  // Even an empty text has one cipher block, so an IV alone is not a valid body. The partial body
  // below is one byte short of a whole block.
  const std::vector<std::uint8_t> onlyIv(good.begin(), good.begin() + 16);
  const std::vector<std::uint8_t> partial(good.begin(), good.end() - 1);
  // The spaces and '!' already fail in Base64, before any decryption, hence the other exception
  // type.
  EXPECT_THROW(Packer::DecodeString("not base64!"), System::FormatException);
  EXPECT_THROW(Packer::DecodeString(Encode(badPadding)), System::CryptographicException);
  EXPECT_THROW(Packer::DecodeString(Encode(onlyIv)), System::CryptographicException);
  EXPECT_THROW(Packer::DecodeString(Encode(partial)), System::CryptographicException);
}

TEST(NetworkSecretsTest, SettingsAreCheckedUsedAndRestored) {
  const auto builtInKey = std::string(NetworkSecrets::BodyKey().View());
  const auto builtInSecret = std::string(NetworkSecrets::SignatureSecret().View());
  EXPECT_EQ(builtInKey.size(), NetworkSecrets::BodyKeySize);
  EXPECT_EQ(builtInSecret.size(), NetworkSecrets::SignatureSecretSize);

  const auto encodedUnderBuiltIn = Packer::EncodeString("{}");
  NetworkSecrets::SetBodyKey(std::string(32, 'b'));
  NetworkSecrets::SetSignatureSecret(std::string(16, 's'));
  EXPECT_EQ(NetworkSecrets::SignatureSecret().View(), std::string(16, 's'));
  // Under another key the old body no longer reads as itself. Its random IV leaves a padding
  // that still checks in about 1 run of 256, so a refusal alone is not asked for.
  std::string decodedUnderOther;
  bool refused = false;
  try {
    decodedUnderOther = Packer::DecodeString(encodedUnderBuiltIn);
  } catch (const System::CryptographicException&) {
    refused = true;
  }
  EXPECT_TRUE(refused || decodedUnderOther != "{}");
  EXPECT_EQ(Packer::DecodeString(Packer::EncodeString("{}")), "{}");

  // Five bytes are too few and 17 are one too many, so the exact size is tested from both sides.
  EXPECT_THROW(NetworkSecrets::SetBodyKey("short"), System::ArgumentException);
  EXPECT_THROW(NetworkSecrets::SetSignatureSecret(std::string(17, 's')), System::ArgumentException);
  // Goes through the registered reset instead of calling Restore, so the registration is tested as
  // well.
  System::Statics::ResetAll();
  EXPECT_EQ(NetworkSecrets::BodyKey().View(), builtInKey);
  EXPECT_EQ(NetworkSecrets::SignatureSecret().View(), builtInSecret);
}

}  // namespace
