/*
 * Keeps each save section as an encrypted file whose name carries the MD5 of its bytes. Write
 * encrypts the text, puts it in place through a temporary file and a rename, then deletes the
 * section's older files. LoadText returns the first file of the section whose hash matches and
 * whose text is not empty. Backups are byte copies with a longer extension, which RecoverFile
 * turns back into main files. Background writes pass through one thread and its queue; the calls
 * that load, write, copy or delete files wait for that queue first, so they see what was handed
 * over before.
 */
#include "tarsk/data/save/SaveDataUtil.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "crypto/AesEncrypt.h"
#include "crypto/KeySettings.h"
#include "engine/Log.h"
#include "fenlow/native/Native.h"
#include "system/Statics.h"

namespace Tarsk::Data::SaveData {

namespace fs = std::filesystem;

// Goes through the shortest text that reads back as the same float, so the double prints just as
// short: 0.1f becomes 0.1, where a plain cast would give 0.10000000149011612. to_chars writes no
// terminating zero, hence the string built from both ends.
double StoredFloat(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::strtod(std::string(text, end).c_str(), nullptr);
}

// ---- cipher ----

std::string SaveDataEncrypt::GetKey() { return Encrypt::KeySettings::FileKey(Encrypt::FileKind::SaveData).encrypt_key; }

std::string SaveDataEncrypt::GetIV() { return Encrypt::KeySettings::FileKey(Encrypt::FileKind::SaveData).encrypt_iv; }

std::vector<std::uint8_t> SaveDataEncrypt::EncryptSaveData(std::span<const std::uint8_t> bytes) {
  return Encrypt::AesEncrypt::Encrypt(bytes, GetKey(), GetIV());
}

std::vector<std::uint8_t> SaveDataEncrypt::DecryptSaveData(std::span<const std::uint8_t> bytes) {
  return Encrypt::AesEncrypt::Decrypt(bytes, GetKey(), GetIV());
}

// ---- names and files ----

namespace {

std::function<void()>& StepObserver() {
  static std::function<void()> observer;
  return observer;
}

// Marks a point between two file operations, where an observer can look at the folder or throw to
// break the write off. Without an observer it does nothing. For background writes it runs on the
// writer thread.
void Step() {
  if (StepObserver()) StepObserver()();
}

struct SectionName {
  std::string Base;
  std::string Ext;
};

// "UserSaveData.dat" -> "UserSaveData", ".dat"; "UserSaveData.dat_bk" -> "UserSaveData", ".dat_bk".
SectionName SplitLogical(std::string_view logicalName) {
  // The last dot splits the name, and the extension keeps its dot. A name without one gets an
  // empty extension.
  const auto dot = logicalName.rfind('.');
  if (dot == std::string_view::npos) return {std::string(logicalName), {}};
  return {std::string(logicalName.substr(0, dot)), std::string(logicalName.substr(dot))};
}

// A stored file of the section: exactly base, "_", a hash text (no "_" or "."), extension.
bool IsVariant(std::string_view fileName, const SectionName& section) {
  // The "_" counts as one character. A name of exactly this length would have an empty hash, so it
  // is refused too.
  const std::size_t fixed = section.Base.size() + 1 + section.Ext.size();
  if (fileName.size() <= fixed) return false;
  if (fileName.substr(0, section.Base.size()) != section.Base || fileName[section.Base.size()] != '_') return false;
  // The whole ending must match, so a lookup for ".dat" passes over the ".dat_bk" backups and the
  // reverse.
  if (fileName.substr(fileName.size() - section.Ext.size()) != section.Ext) return false;
  const auto hash = fileName.substr(section.Base.size() + 1, fileName.size() - fixed);
  // Refusing "_" keeps sections with a common start apart: for base "A", the file "A_B_12.dat"
  // leaves "B_12" as its hash and is not taken.
  return hash.find_first_of("_.") == std::string_view::npos;
}

// The hidden temporary file a write goes through; never taken for a variant.
std::string TempName(const std::string& fileName) { return "." + fileName + ".tmp"; }

// Undoes TempName, then applies the test for stored files: ".ItemSaveData_ab.dat.tmp" is checked
// as "ItemSaveData_ab.dat". The length test comes first because the substr calls below need room
// for the dot and the suffix.
bool IsTempOf(std::string_view fileName, const SectionName& section) {
  constexpr std::string_view suffix = ".tmp";
  if (fileName.size() < 1 + suffix.size() || fileName[0] != '.' ||
      fileName.substr(fileName.size() - suffix.size()) != suffix)
    return false;
  return IsVariant(fileName.substr(1, fileName.size() - 1 - suffix.size()), section);
}

// Matching file names in listing order.
std::vector<std::string> List(const fs::path& dir, const SectionName& section, bool temps = false) {
  // The names are collected before the caller acts on them, so callers can delete files in their
  // loops without disturbing the directory iterator. The order is whatever the file system gives.
  // A folder that cannot be read throws.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (temps ? IsTempOf(name, section) : IsVariant(name, section)) names.push_back(name);
  }
  return names;
}

// An empty file gives an empty vector, not an error; failing to open or read throws.
std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::system_error(errno, std::generic_category(), "cannot open " + path.filename().string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::system_error(EIO, std::generic_category(), "cannot read " + path.filename().string());
  return bytes;
}

// A rename is recorded in the directory, so the directory itself must be synced before the new
// name is sure to outlast a power loss.
void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open the save directory");
  const int rc = ::fsync(fd);
  // Saved at once, because close may overwrite errno.
  const int err = errno;
  ::close(fd);
  if (rc != 0) throw std::system_error(err, std::generic_category(), "cannot sync the save directory");
}

// write may take fewer bytes than it was given, so the loop goes on with the rest. An interrupted
// call is repeated; any other error throws.
void WriteSpan(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "cannot write a save file");
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
}

// Writes `bytes` under `fileName` so that the name holds either its old bytes or all new ones.
void WriteAtomic(const fs::path& dir, const std::string& fileName, std::span<const std::uint8_t> bytes) {
  // The temporary file lies in the same folder as its target, as rename is atomic only within one
  // file system.
  const fs::path temp = dir / TempName(fileName);
  Step();
  // O_TRUNC empties a leftover from an earlier write that was cut short; 0600 lets only the owning
  // user read and write the file.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot create a save file");
  try {
    // Writing in two halves gives the observer a point at which the temporary file is incomplete.
    const std::size_t half = bytes.size() / 2;
    WriteSpan(fd, bytes.first(half));
    Step();
    WriteSpan(fd, bytes.subspan(half));
    // The contents must reach the disk before the rename; otherwise a power loss could leave the
    // final name on a file with missing data.
    if (::fsync(fd) != 0) throw std::system_error(errno, std::generic_category(), "cannot sync a save file");
  } catch (...) {
    ::close(fd);
    // A failed clean-up is ignored so that the caller gets the error that stopped the write.
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw;
  }
  if (::close(fd) != 0) throw std::system_error(errno, std::generic_category(), "cannot close a save file");
  Step();
  fs::rename(temp, dir / fileName);
  SyncDirectory(dir);
  Step();
}

// Deletes every stored file of the section but `keep`, and leftover temporary files.
void DeleteOthers(const fs::path& dir, const SectionName& section, const std::string& keep) {
  for (const auto& name : List(dir, section))
    if (name != keep) {
      fs::remove(dir / name);
      Step();
    }
  // Runs after the rename, when the temporary file of the kept name is already gone, so what it
  // finds comes from writes that were broken off.
  for (const auto& name : List(dir, section, true)) fs::remove(dir / name);
}

void Warn(std::string_view what, std::string_view logicalName, const std::exception& e) {
  Engine::Log::Warning("Save data " + std::string(what) + " failed for " + std::string(logicalName) + ": " + e.what());
}

// A variant whose bytes match the hash in its name and decrypt, read once; none otherwise.
struct CheckedFile {
  std::vector<std::uint8_t> bytes;
  std::string text;
};
std::optional<CheckedFile> ReadChecked(const fs::path& path) {
  try {
    auto bytes = ReadAll(path);
    // The hash covers the encrypted bytes, so a damaged file is turned away before it is
    // decrypted.
    if (SaveDataUtil::CheckSum_MD5(bytes) != SaveDataUtil::GetFileNameToHash(path.filename().string())) return std::nullopt;
    auto text = SaveDataUtil::BytesToString(SaveDataEncrypt::DecryptSaveData(bytes));
    return CheckedFile{std::move(bytes), std::move(text)};
  } catch (const std::exception&) {
    return std::nullopt;  // missing, unreadable, or not our cipher text (bad padding)
  }
}

}  // namespace

// ---- background writes ----

namespace {

// Set by Run for its own thread. It lets a job call Write and Duplicate, which flush first:
// without it they would wait for m_Busy to clear, which only that same thread can do.
thread_local bool t_OnWriterThread = false;

// One thread, started by the first hand-over; on exit it finishes what is waiting.
class BackgroundWriter {
 public:
  ~BackgroundWriter() {
    {
      // The flag is set under the lock, so the writer cannot miss it between testing its condition
      // and going to sleep.
      std::lock_guard lock(m_Mutex);
      m_Stop = true;
    }
    m_Wake.notify_one();
    // The thread exists only after a first Post. Where it does, it must be joined, as destroying a
    // joinable std::thread ends the program.
    if (m_Thread.joinable()) m_Thread.join();
  }

  void Post(std::string logicalName, std::function<std::string()> makeJson, bool backup) {
    std::lock_guard lock(m_Mutex);
    if (!m_Thread.joinable()) m_Thread = std::thread([this] { Run(); });
    // A section waits at most once. A newer text takes over the waiting job and its place in the
    // queue, so three quick saves of one section can end in one write. A job that is already
    // running has left the queue, and then the new text is appended.
    auto it = std::find_if(m_Waiting.begin(), m_Waiting.end(), [&](const Job& job) { return job.Name == logicalName; });
    if (it != m_Waiting.end()) {
      it->MakeJson = std::move(makeJson);
      // A backup asked for earlier is kept: posting with true and then with false still makes one.
      it->Backup = it->Backup || backup;
    } else {
      m_Waiting.push_back({std::move(logicalName), std::move(makeJson), backup});
    }
    m_Wake.notify_one();
  }

  // Returns once the queue is empty and no job is running. Both are tested because a job leaves
  // the queue before its file is written.
  void Flush() {
    if (t_OnWriterThread) return;
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Waiting.empty() && !m_Busy; });
  }

 private:
  struct Job {
    std::string Name;
    std::function<std::string()> MakeJson;  // run on the writer thread
    bool Backup = false;
  };

  void Run() {
    t_OnWriterThread = true;
    std::unique_lock lock(m_Mutex);
    for (;;) {
      m_Wake.wait(lock, [this] { return m_Stop || !m_Waiting.empty(); });
      // The wait also ends on m_Stop, but the loop returns only when the queue is empty, so jobs
      // still waiting at shutdown are written first.
      if (m_Waiting.empty()) return;  // stopping, with nothing left
      Job job = std::move(m_Waiting.front());
      m_Waiting.pop_front();
      m_Busy = true;
      // The lock is released during the file work, so Post does not block its caller for the
      // length of a write. m_Busy stands for the job in the meantime.
      lock.unlock();
      // Both report their own failures; the next hand-over of the section tries again. So
      // does a text that cannot be made.
      try {
        // The backup is made only after a successful write, so a failed one leaves the earlier
        // backup as it is.
        if (SaveDataUtil::Write(job.Name, job.MakeJson()) && job.Backup) SaveDataUtil::Duplicate(job.Name);
      } catch (const std::exception& e) {
        Engine::Log::Warning("SaveDataUtil: " + job.Name + " could not be written: " + e.what());
      }
      job = {};  // the section's copy goes before the writer reports idle
      lock.lock();
      m_Busy = false;
      m_Idle.notify_all();
    }
  }

  // Guards the queue, both flags and the start of the thread.
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::condition_variable m_Idle;
  std::deque<Job> m_Waiting;
  bool m_Busy = false;
  bool m_Stop = false;
  std::thread m_Thread;
};

BackgroundWriter& Writer() {
  static BackgroundWriter writer;
  return writer;
}

// A reset (between tests, on a restart) leaves nothing half-written behind it; the writes end
// before any other state goes (they read the platform's data folder).
const System::StaticReset s_flushOnReset([] { Writer().Flush(); }, true);

}  // namespace

// Success is not reported to the caller; a failure ends up in the log. The text moves into the
// job, so the caller need not keep it.
void SaveDataUtil::WriteInBackground(std::string_view logicalName, std::string json, bool backup) {
  Writer().Post(std::string(logicalName), [json = std::move(json)] { return json; }, backup);
}

// makeJson runs later on the writer thread, so it must own what it reads or share it under a lock.
// When a newer job for the section replaces it in the queue, it is not called at all.
void SaveDataUtil::WriteInBackground(std::string_view logicalName, std::function<std::string()> makeJson, bool backup) {
  Writer().Post(std::string(logicalName), std::move(makeJson), backup);
}

void SaveDataUtil::FlushWrites() { Writer().Flush(); }

void SaveDataUtil::SetStepObserver(std::function<void()> observer) {
  // Step reads the observer without a lock, so the writer must be idle before the function is
  // replaced.
  FlushWrites();
  StepObserver() = std::move(observer);
}

bool SaveDataUtil::CreateDirectory(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return true;
  fs::create_directories(path, ec);
  // The folder is tested again instead of using create_directories' result, which is false when
  // the folder already exists, for example because another thread made it just before.
  return !ec && fs::is_directory(path, ec);
}

// Creates the folder if needed, so even a lookup can bring it into being. It throws when there is
// no usable folder; the callers here turn that into their own failure result.
fs::path SaveDataUtil::GetSaveDataPath() {
  const auto data = Fenlow::Native::Path::DataPath();
  if (!data) throw fs::filesystem_error("the platform gives no data folder", std::make_error_code(std::errc::no_such_file_or_directory));
  const fs::path dir = fs::path(*data) / DataDir;
  if (!CreateDirectory(dir))
    throw fs::filesystem_error("cannot create the save directory", dir, std::make_error_code(std::errc::io_error));
  return dir;
}

std::string SaveDataUtil::CheckSum_MD5(std::span<const std::uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("MD5 failed");
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  // Each byte gives two lower-case digits, high half first: 0xAF becomes "af". The 16 bytes of an
  // MD5 make 32 digits, the form that file names are compared with.
  for (unsigned int i = 0; i < size; ++i) {
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 15];
  }
  return text;
}

// Takes what lies between the first "_" and the last dot. For "UserSaveData_ab12.dat_bk", 24
// characters long, the hash starts at 13 and the extension has 7, which leaves 4: "ab12". The
// search starts from the front because the backup extension holds a "_" as well, so a section's
// base name must not contain one. An empty result matches no MD5.
std::string SaveDataUtil::GetFileNameToHash(std::string_view fileName) {
  const auto underscore = fileName.find('_');
  if (underscore == std::string_view::npos) return {};
  const auto dot = fileName.rfind('.');
  const std::size_t extSize = dot == std::string_view::npos ? 0 : fileName.size() - dot;
  const std::size_t start = underscore + 1;
  // Stops the unsigned subtraction below from wrapping when the last dot stands before the "_", as
  // in "a.b_c".
  if (fileName.size() < start + extSize) return {};
  return std::string(fileName.substr(start, fileName.size() - start - extSize));
}

// Tells a file that is absent from one that is damaged; a file that exists but cannot be read
// counts as Error.
SaveDataUtil::FileCheck SaveDataUtil::CheckFile(const fs::path& path) {
  FlushWrites();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return FileCheck::NoFile;
  try {
    const auto bytes = ReadAll(path);
    return CheckSum_MD5(bytes) == GetFileNameToHash(path.filename().string()) ? FileCheck::Success : FileCheck::Error;
  } catch (const std::exception&) {
    return FileCheck::Error;
  }
}

// Does not compare the hash in the name; a caller that needs that check uses CheckFile or
// LoadText.
std::optional<std::string> SaveDataUtil::Read(const fs::path& path) {
  FlushWrites();
  try {
    return BytesToString(SaveDataEncrypt::DecryptSaveData(ReadAll(path)));
  } catch (const std::exception&) {
    return std::nullopt;  // missing, unreadable, or not our cipher text (bad padding)
  }
}

bool SaveDataUtil::Write(std::string_view logicalName, const std::string& json) {
  // Queued writes finish first, so an older text of the same section cannot land after this one
  // and replace it.
  FlushWrites();
  try {
    const SectionName section = SplitLogical(logicalName);
    const fs::path dir = GetSaveDataPath();
    const auto data = SaveDataEncrypt::EncryptSaveData(StringToBytes(json));
    const std::string name = section.Base + "_" + CheckSum_MD5(data) + section.Ext;
    // The new file is complete before the old ones are deleted, so a stop at any point leaves at
    // least one whole file. If a deletion throws, the result is false although the new text is
    // already stored.
    WriteAtomic(dir, name, data);
    DeleteOthers(dir, section, name);
    return true;
  } catch (const std::exception& e) {
    Warn("write", logicalName, e);
    return false;
  }
}

// Goes by the name alone and returns the first match in listing order, without looking at the
// contents.
std::optional<std::string> SaveDataUtil::GetFileNameWithHash(std::string_view logicalName) {
  FlushWrites();
  try {
    const auto names = List(GetSaveDataPath(), SplitLogical(logicalName));
    if (names.empty()) return std::nullopt;
    return names.front();
  } catch (const std::exception& e) {
    Warn("lookup", logicalName, e);
    return std::nullopt;
  }
}

std::optional<SaveDataUtil::Found> SaveDataUtil::LoadText(std::string_view logicalName) {
  FlushWrites();
  try {
    const fs::path dir = GetSaveDataPath();
    for (const auto& name : List(dir, SplitLogical(logicalName))) {
      const fs::path path = dir / name;
      // An empty text is treated like damage: the file is removed and the next one is tried.
      if (auto file = ReadChecked(path); file && !file->text.empty()) return Found{std::move(file->text), path};
      // A damaged variant is never taken again: the section reads its backup where it keeps
      // one, else starts from its defaults, and the other sections stay as they are.
      Engine::Log::Warning("Removed the damaged save file " + path.string() + " of " + std::string(logicalName));
      std::error_code ignored;
      // A file that cannot be removed does not stop the search.
      fs::remove(path, ignored);
    }
  } catch (const std::exception& e) {
    Warn("load", logicalName, e);
  }
  return std::nullopt;
}

bool SaveDataUtil::CreateDuplicateFile(const fs::path& mainPath) {
  FlushWrites();
  try {
    const fs::path dir = mainPath.parent_path();
    // The backup extension is added to the whole stored name, hash included. As the bytes are
    // copied unchanged, the hash in the name is still right for the backup.
    const std::string target = mainPath.filename().string() + std::string(BackupExt);
    const auto bytes = ReadAll(mainPath);
    WriteAtomic(dir, target, bytes);
    const std::string name = mainPath.filename().string();
    SectionName backup{name.substr(0, name.find('_')), {}};
    const auto dot = target.rfind('.');
    // The extension is cut from the backup's name, not the main file's, so the clean-up below
    // reaches older backups and leaves the main files alone.
    backup.Ext = dot == std::string::npos ? std::string(BackupExt) : target.substr(dot);
    DeleteOthers(dir, backup, target);
    return true;
  } catch (const std::exception& e) {
    Warn("backup", mainPath.filename().string(), e);
    return false;
  }
}

// Copies the first file whose hash is right and passes over damaged ones, so a bad main file does
// not replace a good backup. With no intact file the result is false.
bool SaveDataUtil::Duplicate(std::string_view logicalName) {
  FlushWrites();
  try {
    const fs::path dir = GetSaveDataPath();
    for (const auto& name : List(dir, SplitLogical(logicalName)))
      if (CheckFile(dir / name) == FileCheck::Success) return CreateDuplicateFile(dir / name);
  } catch (const std::exception& e) {
    Warn("backup", logicalName, e);
  }
  return false;
}

std::optional<fs::path> SaveDataUtil::RecoverFile(std::string_view logicalName) {
  FlushWrites();
  try {
    const fs::path dir = GetSaveDataPath();
    const SectionName backup = SplitLogical(std::string(logicalName) + std::string(BackupExt));
    for (const auto& name : List(dir, backup)) {
      const fs::path path = dir / name;
      const auto file = ReadChecked(path);
      // A damaged backup is deleted and the search goes on with the next.
      if (!file) {
        std::error_code ignored;
        fs::remove(path, ignored);
        continue;
      }
      // Cutting off the backup extension gives the main file's name back, with the hash that these
      // bytes still match.
      const std::string target = name.substr(0, name.size() - BackupExt.size());
      // Writes the bytes that were just checked instead of reading the file again. The backup
      // stays in place.
      WriteAtomic(dir, target, file->bytes);
      // The damaged main variants go, so no later lookup can take one over the restored file.
      for (const auto& other : List(dir, SplitLogical(logicalName)))
        if (other != target && !ReadChecked(dir / other)) fs::remove(dir / other);
      return dir / target;
    }
  } catch (const std::exception& e) {
    Warn("recovery", logicalName, e);
  }
  return std::nullopt;
}

// Removes the files of exactly this logical name. Backups have another extension and stay unless
// the call is made with their name.
void SaveDataUtil::DeleteData(std::string_view logicalName) {
  FlushWrites();
  try {
    const fs::path dir = GetSaveDataPath();
    for (const auto& name : List(dir, SplitLogical(logicalName))) fs::remove(dir / name);
  } catch (const std::exception& e) {
    Warn("delete", logicalName, e);
  }
}

void SaveDataUtil::Delete(const std::string& fileName) {
  FlushWrites();
  // With an empty name the path below would be the save folder itself.
  if (fileName.empty()) return;
  try {
    // Expects a stored file name, hash included, and uses just its last path component: "a/b.dat"
    // deletes "b.dat" in the save folder. A file that is not there is no error.
    fs::remove(GetSaveDataPath() / fs::path(fileName).filename());
  } catch (const std::exception& e) {
    Warn("delete", fileName, e);
  }
}

// Tests for existence alone, not for intact contents; a folder that cannot be reached counts as no
// data.
bool SaveDataUtil::HasData(const std::string& fileName) {
  try {
    std::error_code ec;
    return !fileName.empty() && fs::exists(GetSaveDataPath() / fs::path(fileName).filename(), ec);
  } catch (const std::exception&) {
    return false;
  }
}

std::string SaveDataUtil::EncodeFileName(std::string_view text) {
  // Base64 makes 4 characters from every 3 bytes begun, and EVP_EncodeBlock adds a terminating
  // zero: 4 bytes need 8 + 1 = 9. The resize below drops the zero again.
  std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  out.resize(static_cast<std::size_t>(n));
  // "/" would split the name into folders, so it becomes "_", and "+" becomes "-". The "=" padding
  // stays.
  for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
  return out;
}

std::vector<std::uint8_t> SaveDataUtil::StringToBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string SaveDataUtil::BytesToString(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

void SaveDataUtil::ChangeSaveDataPath(const IServerConfig&) {}

}  // namespace Tarsk::Data::SaveData
