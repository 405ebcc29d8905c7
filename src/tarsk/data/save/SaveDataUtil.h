#pragma once
// The store under every local save section: one encrypted file per section in the directory
// "Data" under the persistent data path, named "<Base>_<md5 of the file bytes><ext>", the
// content AES-256-CBC (PKCS#7) over the section's compact JSON. The user and dialog sections
// keep a byte copy with "_bk" appended.
//
// Every write is crash-safe: the bytes go to a hidden temporary file that is flushed and
// synced, renamed into place, and only then are the older variants deleted. A load takes the
// first variant that passes its check and decrypts, and drops the variants that fail.
// File-system failures never escape: writes answer false, loads answer none.
//
// A section saved often (the user section on every server answer) can be handed to the save
// writer thread instead, which writes it through the same crash-safe path; every direct
// operation here first waits for the writer, so the two never race over a section.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "system/Json.h"

#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk {
class IServerConfig;
}

namespace Tarsk::Data::SaveData {

// The fixed key and IV of the save files: the crypto module's setting for save data, whose
// default is the client's built-in pair. Never logged.
class SaveDataEncrypt {
 public:
  static std::string GetKey();
  static std::string GetIV();
  // Throw System::CryptographicException on bad input (DecryptSaveData: partial blocks, padding).
  static std::vector<std::uint8_t> EncryptSaveData(std::span<const std::uint8_t> bytes);
  static std::vector<std::uint8_t> DecryptSaveData(std::span<const std::uint8_t> bytes);
};

class SaveDataUtil {
 public:
  enum class FileCheck { Success = 0, Error = 1, NoFile = 2, NoHashFile = 3 };

  static constexpr std::string_view DataDir = "Data";
  static constexpr std::string_view BackupExt = "_bk";
  static constexpr std::string_view HashExt = "_hash";

  // <persistent data path>/Data, created when missing.
  static std::filesystem::path GetSaveDataPath();
  // One save directory serves every server configuration: the directory stays as it is.
  static void ChangeSaveDataPath(const IServerConfig& config);
  static bool CreateDirectory(const std::filesystem::path& path);

  // Encrypts, names by hash, writes crash-safely, then removes the older variants.
  static bool Write(std::string_view logicalName, const std::string& json);
  // Reads, decrypts and decodes a stored file; none when it is missing or unreadable.
  static std::optional<std::string> Read(const std::filesystem::path& path);

  // The first stored file of the section in the listing (file name only), or none.
  static std::optional<std::string> GetFileNameWithHash(std::string_view logicalName);
  // The text between the first "_" and the extension.
  static std::string GetFileNameToHash(std::string_view fileName);
  static FileCheck CheckFile(const std::filesystem::path& path);
  static std::string CheckSum_MD5(std::span<const std::uint8_t> bytes);

  // The text and path of the first variant of the section that checks and decrypts; the
  // variants that fail are deleted on the way.
  struct Found {
    std::string Text;
    std::filesystem::path Path;
  };
  static std::optional<Found> LoadText(std::string_view logicalName);

  // Backs the section's current main file up ("_bk" appended); older backups of the same
  // section (exact names) are deleted after the new one is in place.
  static bool Duplicate(std::string_view logicalName);
  static bool CreateDuplicateFile(const std::filesystem::path& mainPath);
  // Restores the first sound backup to its main name; answers the restored path.
  static std::optional<std::filesystem::path> RecoverFile(std::string_view logicalName);
  static bool RecoveryFile(std::string_view logicalName) { return RecoverFile(logicalName).has_value(); }

  static void DeleteData(std::string_view logicalName);
  static void Delete(const std::string& fileName);
  static bool HasData(const std::string& fileName);

  static std::string EncodeFileName(std::string_view text);
  static std::vector<std::uint8_t> StringToBytes(std::string_view text);
  static std::string BytesToString(std::span<const std::uint8_t> bytes);

  // Generic section load and save. A section has ToJson(Json&) const and FromJson(const Json&);
  // a text the section rejects yields none.
  template <class T>
  static std::optional<T> Load(std::string_view logicalName) {
    auto found = LoadText(logicalName);
    if (!found) return std::nullopt;
    return Parse<T>(found->Text);
  }
  template <class T>
  static std::optional<T> LoadPath(const std::filesystem::path& path) {
    auto text = Read(path);
    if (!text) return std::nullopt;
    return Parse<T>(*text);
  }
  template <class T>
  static bool Save(const T& record, std::string_view logicalName) {
    Json json = Json::object();
    record.ToJson(json);
    return Write(logicalName, json.dump());
  }
  template <class T>
  static std::optional<T> Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
      const Json json = Json::parse(text);
      if (!json.is_object()) return std::nullopt;
      T record;
      record.FromJson(json);
      return record;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // Hands the section's text to the save writer thread, which writes it through Write (and
  // with `backup` Duplicate) in the order handed over. A text of the same section still
  // waiting there is replaced: the latest one wins. The caller never waits for the disk.
  static void WriteInBackground(std::string_view logicalName, std::string json, bool backup);
  // The same for a section too large to turn into text on the frame: `makeJson` makes the text
  // on the writer thread (from a copy it owns), and a waiting one of the section is replaced
  // unmade. A maker that throws writes nothing and is reported with a warning.
  static void WriteInBackground(std::string_view logicalName, std::function<std::string()> makeJson, bool backup);
  // Waits until every text handed to the writer is written (or has failed, with a warning).
  // On the writer thread itself it returns at once.
  static void FlushWrites();

  // Called at every step of a write (before, inside and after each file write, rename and
  // delete); crash tests stop the process there. Empty by default.
  static void SetStepObserver(std::function<void()> observer);
};

// The value a stored field is written as: a float goes out as its shortest decimal form
// (0.7f as 0.7, not 0.699999988...), which reads back to the same float.
double StoredFloat(float value);
template <class V>
decltype(auto) Stored(const V& value) {
  if constexpr (std::is_same_v<V, float>)
    return StoredFloat(value);
  else
    return (value);
}

// Reads a stored field when the text holds it; a missing key keeps the constructed value.
template <class V>
void ReadField(const Json& json, const char* key, V& value) {
  const auto it = json.find(key);
  if (it != json.end()) value = it->template get<V>();
}

}  // namespace Tarsk::Data::SaveData
