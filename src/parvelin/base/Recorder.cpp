/*
 * Forwards the static recording calls to the one installed recorder, and implements the recorder
 * that writes a text file. Values are gathered in memory while recording is on and reach the disk
 * only on a dump, which leaves the table as it was. Starting through the static call clears
 * earlier values first; outside a recording, catches and dumps are ignored.
 */
#include "parvelin/base/Recorder.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/Log.h"
#include "parvelin/base/ParvelinUtils.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Parvelin {

namespace {
std::shared_ptr<IRecorder>& Installed() {
  static std::shared_ptr<IRecorder> recorder;
  return recorder;
}
System::StaticReset s_recorderReset([] { Installed().reset(); });
}  // namespace

void Recorder::Setup(std::shared_ptr<IRecorder> recorder) { Installed() = std::move(recorder); }

void Recorder::Start() {
  // The local copy keeps the recorder alive through both calls, even if another one is installed
  // meanwhile.
  if (auto recorder = Installed()) {
    recorder->Reset();
    recorder->Start();
  }
}

void Recorder::Stop() {
  if (auto recorder = Installed()) recorder->Stop();
}

void Recorder::Catch(const std::string& tag, const std::string& value) {
  if (auto recorder = Installed()) recorder->Catch(tag, value);
}

void Recorder::Dump() {
  if (auto recorder = Installed()) recorder->Dump();
}

void FileRecorder::Start() {
  Engine::Log::Message("Start Record :: " + m_directory);
  // Does not clear the table itself: values from an earlier recording survive unless Reset is
  // called first, as Recorder::Start does.
  m_isLogging = true;
}

void FileRecorder::Stop() {
  Engine::Log::Message("Stop Record :: " + m_directory);
  m_isLogging = false;
}

void FileRecorder::Catch(const std::string& tag, const std::string& value) {
  if (!m_isLogging) return;
  // A linear search over a vector, because the order in which tags were first caught must be kept;
  // a map would sort them.
  auto it = std::find_if(m_table.begin(), m_table.end(), [&](const auto& entry) { return entry.first == tag; });
  if (it == m_table.end()) it = m_table.insert(m_table.end(), {tag, {}});
  it->second.insert(value);
}

std::filesystem::path FileRecorder::FileAt(const std::tm& localTime) const {
  char stamp[32] = {};
  // The stamp takes 13 characters, as in 20260307_0205, so the buffer has room to spare.
  std::strftime(stamp, sizeof stamp, "%Y%m%d_%I%M", &localTime);
  return ParvelinUtils::ToConvertDelimiter((std::filesystem::path(m_directory) / (m_name + "_" + stamp + ".txt")).string());
}

void FileRecorder::Dump() {
  if (!m_isLogging) return;
  std::error_code ec;
  std::filesystem::create_directories(m_directory, ec);
  if (ec) throw System::IOException("Cannot create " + m_directory + ": " + ec.message());
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const auto path = FileAt(local);
  // Binary mode writes line ends as they are given.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw System::IOException("Cannot write " + path.string());
  const std::string rule(28, '-');
  for (const auto& [tag, values] : m_table) {
    out << rule << '\n' << "--------[" << tag << "]--------\n" << rule << '\n';
    for (const auto& value : values) out << value << '\n';
  }
  // Forces buffered text out so that a late write error shows in the stream's state; the
  // destructor would swallow it.
  out.flush();
  if (!out) throw System::IOException("Cannot write " + path.string());
}

}  // namespace Parvelin
