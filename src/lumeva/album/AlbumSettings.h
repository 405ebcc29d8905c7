#pragma once
// Secret settings of the album: the two enciphered parts of the archive passwords, the key and
// IV that decipher them, and the key of the album content server's access tokens. Each starts
// at the client's built-in value and may be replaced at start-up. None of them is ever logged
// or put into a message.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Lumeva::Scripts::Album {

class AlbumSettings {
 public:
  using Part = std::array<std::uint8_t, 16>;

  // The first and second password part, 16 enciphered bytes each.
  static const Part& PasswordPartA();
  static const Part& PasswordPartB();
  static void SetPasswordParts(const Part& a, const Part& b);
  // The converter's AES-256 key (32 bytes) and IV (16 bytes). Throws System::ArgumentException
  // for other sizes.
  static const std::string& ConverterKey();
  static const std::string& ConverterIV();
  static void SetConverterKey(std::string_view key, std::string_view iv);
  // The content token key: hexadecimal digits of even length. Throws System::ArgumentException
  // for another text.
  static const std::string& ContentTokenKey();
  static void SetContentTokenKey(std::string_view key);

  // The archive password of an archive name: the SHA-256 digest of part A, the name and part B
  // (both parts deciphered now and not kept), as 64 lower-case hexadecimal digits.
  static std::string CreateKey(std::string_view archiveName);

  static void Restore();
};

}  // namespace Lumeva::Scripts::Album
