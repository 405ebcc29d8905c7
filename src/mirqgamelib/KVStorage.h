#pragma once
// The platform library's small persistent key-value store: a map of texts saved to a named
// file as JSON ({"pairs": [{"key": ..., "value": ...}, ...]}) and read back.
// Storage is the medium: the base keeps nothing; FileStorage keeps files in a folder and writes
// them crash-safely (a synced temporary file renamed over the old one, then the folder synced),
// so a crash at any point leaves either the old or the new file whole.

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace MirqGameLib {

class FileNotExistException : public std::runtime_error {
 public:
  FileNotExistException() : std::runtime_error("The file does not exist.") {}
  explicit FileNotExistException(const std::string& message) : std::runtime_error(message) {}
};

using Bytes = std::vector<unsigned char>;

class Storage {
 public:
  virtual ~Storage() = default;
  virtual void SaveToFile(const std::string& fileName, const Bytes& data);
  std::future<void> SaveToFileAsync(const std::string& fileName, Bytes data);
  // None when the medium holds nothing for the name.
  virtual std::optional<Bytes> LoadFromFile(const std::string& fileName);
  std::future<std::optional<Bytes>> LoadFromFileAsync(const std::string& fileName);
  virtual void DeleteAll();
  std::future<void> DeleteAllAsync();
};

class FileStorage final : public Storage {
 public:
  explicit FileStorage(std::filesystem::path folder);
  // Names are plain file names; anything else throws std::invalid_argument.
  void SaveToFile(const std::string& fileName, const Bytes& data) override;
  // None for a missing file.
  std::optional<Bytes> LoadFromFile(const std::string& fileName) override;
  void DeleteAll() override;
  // Called at each step of a write (tests stop the process there).
  void SetStepHook(std::function<void()> step) { m_Step = std::move(step); }
  const std::filesystem::path& Folder() const { return m_Folder; }

 private:
  std::filesystem::path PathOf(const std::string& fileName) const;
  void Step() const {
    if (m_Step) m_Step();
  }
  std::filesystem::path m_Folder;
  std::function<void()> m_Step;
};

class KVStorage {
 public:
  explicit KVStorage(std::string file, std::shared_ptr<Storage> storage = std::make_shared<Storage>());

  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  std::map<std::string, std::string>& getAll() { return data; }

  // The backup copy of the file, "<file>_bk", written after it by every save.
  static constexpr std::string_view kBackupSuffix = "_bk";

  // Replaces the map with the file's pairs (a later pair of a key wins). A missing file, or one
  // that does not read as the pairs' form (logged), reads its backup; without a sound backup
  // the map is empty.
  void Load();
  // Writes the file, then its backup.
  void Save();
  std::future<void> LoadAsync();
  std::future<void> SaveAsync();

 private:
  std::shared_ptr<Storage> _storage;
  std::map<std::string, std::string> data;
  std::string file;
};

}  // namespace MirqGameLib
