#pragma once
// The value recorder: distinct values caught under tags while recording, dumped as a text file.
// Callers reach it only through the PARVELIN_RECORD_* macros, which vanish from builds without
// PARVELIN_ENABLE_LOG, like the library's log.

#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Parvelin {

class IRecorder {
 public:
  virtual ~IRecorder() = default;
  virtual void Reset() = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void Catch(const std::string& tag, const std::string& value) = 0;
  virtual void Dump() = 0;
};

// The recorder in use; every call does nothing while none is installed.
class Recorder {
 public:
  static void Setup(std::shared_ptr<IRecorder> recorder);
  // Reset, then Start.
  static void Start();
  static void Stop();
  static void Catch(const std::string& tag, const std::string& value);
  static void Dump();
};

#ifdef PARVELIN_ENABLE_LOG
#define PARVELIN_RECORD_START() ::Parvelin::Recorder::Start()
#define PARVELIN_RECORD_STOP() ::Parvelin::Recorder::Stop()
#define PARVELIN_RECORD_CATCH(tag, value) ::Parvelin::Recorder::Catch(tag, value)
#define PARVELIN_RECORD_DUMP() ::Parvelin::Recorder::Dump()
#else
#define PARVELIN_RECORD_START() ((void)0)
#define PARVELIN_RECORD_STOP() ((void)0)
#define PARVELIN_RECORD_CATCH(tag, value) ((void)0)
#define PARVELIN_RECORD_DUMP() ((void)0)
#endif

// Records into "<directory>/<name>_<yyyyMMdd_hhmm>.txt" (local time, 12-hour clock): per tag,
// in the order first caught, a banner and the tag's values in ascending (ordinal) order.
class FileRecorder final : public IRecorder {
 public:
  FileRecorder(std::string directory, std::string fileName) : m_directory(std::move(directory)), m_name(std::move(fileName)) {}

  void Reset() override { m_table.clear(); }
  void Start() override;
  void Stop() override;
  // Ignored while not recording; a value already caught under the tag is kept once.
  void Catch(const std::string& tag, const std::string& value) override;
  // Writes the file while recording, from its start and replacing what it held (written over
  // in place, a longer earlier dump of the same minute would leave its tail behind the new
  // one); throws IOException when the folder or the file cannot be made or written.
  void Dump() override;

  bool IsLogging() const { return m_isLogging; }
  // The file a dump at the given local time writes.
  std::filesystem::path FileAt(const std::tm& localTime) const;

 private:
  bool m_isLogging = false;
  std::string m_directory;
  std::string m_name;
  std::vector<std::pair<std::string, std::set<std::string>>> m_table;
};

}  // namespace Parvelin
