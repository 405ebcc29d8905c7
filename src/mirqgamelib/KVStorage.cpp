#include "mirqgamelib/KVStorage.h"

#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "system/Json.h"

#include "mirqgamelib/MGLLog.h"
#include "mirqgamelib/NativeBridge.h"

namespace MirqGameLib {
namespace {

void SyncPath(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.filename().string());
  const int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  if (rc != 0) throw std::system_error(err, std::generic_category(), "cannot sync " + path.filename().string());
}

void WriteAll(int fd, const Bytes& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "cannot write a storage file");
    }
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

void Storage::SaveToFile(const std::string&, const Bytes&) {}
std::optional<Bytes> Storage::LoadFromFile(const std::string&) { return std::nullopt; }
void Storage::DeleteAll() {}

std::future<void> Storage::SaveToFileAsync(const std::string& fileName, Bytes data) {
  return MGLTask::Run([this, fileName, data = std::move(data)] { SaveToFile(fileName, data); });
}
std::future<std::optional<Bytes>> Storage::LoadFromFileAsync(const std::string& fileName) {
  return MGLTask::Run<std::optional<Bytes>>([this, fileName] { return LoadFromFile(fileName); });
}
std::future<void> Storage::DeleteAllAsync() {
  return MGLTask::Run([this] { DeleteAll(); });
}

FileStorage::FileStorage(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

std::filesystem::path FileStorage::PathOf(const std::string& fileName) const {
  const std::filesystem::path name(fileName);
  if (fileName.empty() || name.filename() != name || fileName == "." || fileName == ".." ||
      fileName.find('/') != std::string::npos || fileName.find('\\') != std::string::npos)
    throw std::invalid_argument("A storage name must be a plain file name.");
  return m_Folder / name;
}

void FileStorage::SaveToFile(const std::string& fileName, const Bytes& data) {
  const auto target = PathOf(fileName);
  std::filesystem::create_directories(m_Folder);
  const auto temporary = m_Folder / (fileName + ".tmp");
  Step();
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot create a storage file");
  try {
    WriteAll(fd, data);
    Step();
    if (::fsync(fd) != 0) throw std::system_error(errno, std::generic_category(), "cannot sync a storage file");
  } catch (...) {
    ::close(fd);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
  ::close(fd);
  Step();
  std::filesystem::rename(temporary, target);
  Step();
  SyncPath(m_Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Step();
}

std::optional<Bytes> FileStorage::LoadFromFile(const std::string& fileName) {
  const auto path = PathOf(fileName);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes;
}

void FileStorage::DeleteAll() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(m_Folder, ec)) {
    if (entry.is_regular_file()) std::filesystem::remove(entry.path(), ec);
  }
}

KVStorage::KVStorage(std::string f, std::shared_ptr<Storage> storage) : _storage(std::move(storage)), file(std::move(f)) {}

std::string KVStorage::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = data.find(key);
  return it == data.end() ? defaultValue : it->second;
}

void KVStorage::SetString(const std::string& key, const std::string& value) { data[key] = value; }
void KVStorage::DeleteKey(const std::string& key) { data.erase(key); }

namespace {
// The pairs of a file's text; none when it does not read as their form.
std::optional<std::map<std::string, std::string>> ReadPairs(const std::optional<Bytes>& bytes) {
  if (!bytes) return std::nullopt;
  const std::string text(bytes->begin(), bytes->end());
  MGLLog::DebugJson("KVStorage.Load", text);
  const nlohmann::json decoded = nlohmann::json::parse(text, nullptr, false);
  if (decoded.is_discarded() || !decoded.is_object()) return std::nullopt;
  auto it = decoded.find("pairs");
  if (it == decoded.end() || !it->is_array()) return std::nullopt;
  std::map<std::string, std::string> loaded;
  for (const auto& pair : *it) {
    if (!pair.is_object()) continue;
    auto k = pair.find("key");
    auto v = pair.find("value");
    if (k == pair.end() || !k->is_string()) continue;
    loaded[k->get<std::string>()] = v != pair.end() && v->is_string() ? v->get<std::string>() : std::string();
  }
  return loaded;
}
}  // namespace

void KVStorage::Load() {
  const auto bytes = _storage->LoadFromFile(file);
  auto loaded = ReadPairs(bytes);
  if (!loaded) {
    // The store holds the device's identity: a damaged or missing file reads its backup copy.
    if (auto backup = ReadPairs(_storage->LoadFromFile(file + std::string(kBackupSuffix)))) {
      if (bytes) MGLLog::Warning("KVStorage: " + file + " does not hold the pairs; its backup is read.");
      loaded = std::move(backup);
    } else if (bytes) {
      MGLLog::Warning("KVStorage: " + file + " does not hold the pairs; it reads as empty.");
    }
  }
  data = loaded ? std::move(*loaded) : std::map<std::string, std::string>();
}

void KVStorage::Save() {
  nlohmann::json pairs = nlohmann::json::array();
  for (const auto& [key, value] : data) pairs.push_back({{"key", key}, {"value", value}});
  const std::string text = nlohmann::json{{"pairs", pairs}}.dump();
  MGLLog::DebugJson("KVStorage.Save", text);
  _storage->SaveToFile(file, Bytes(text.begin(), text.end()));
  // The backup follows the file, each written whole: a crash leaves at least one of them whole.
  _storage->SaveToFile(file + std::string(kBackupSuffix), Bytes(text.begin(), text.end()));
}

std::future<void> KVStorage::LoadAsync() {
  return MGLTask::Run([this] { Load(); });
}
std::future<void> KVStorage::SaveAsync() {
  return MGLTask::Run([this] { Save(); });
}

}  // namespace MirqGameLib
