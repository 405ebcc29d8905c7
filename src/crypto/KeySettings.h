#pragma once
// Secret settings of the file ciphers: the master-data pass phrase and the AES key and IV of
// each kind of locally encrypted file. Each defaults to the client's built-in value and may be
// replaced at start-up. The values are never logged, printed or put into error messages.

#include <string>
#include <string_view>

#include "crypto/AesEncrypt.h"

namespace Encrypt {

enum class FileKind {
  SaveData,       // local save files
  Manifest,       // asset manifests
  Configuration,  // encrypted configuration objects
};

class KeySettings {
 public:
  static constexpr std::size_t PassPhraseSize = 32;
  static constexpr std::size_t KeySize = 32;
  static constexpr std::size_t IvSize = 16;

  // The pass phrase of every master-data file: 32 bytes of UTF-8.
  static std::string MasterDataPassPhrase();
  // Throws System::ArgumentException unless `pass` is 32 bytes.
  static void SetMasterDataPassPhrase(std::string_view pass);

  // The key (32 bytes) and IV (16 bytes) of a kind of file, as texts for AesEncrypt.
  static AesEncrypt::Key FileKey(FileKind kind);
  // Throws System::ArgumentException unless the key is 32 bytes and the IV 16.
  static void SetFileKey(FileKind kind, AesEncrypt::Key key);

  // Puts every setting back to its built-in value.
  static void Restore();
};

}  // namespace Encrypt
