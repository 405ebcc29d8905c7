/*
 * Builds the viewer's records from the three kinds of pipeline entries and renders a record as
 * text. Each Create copies the name, detail text and location once, but stores the cache test as a
 * callback that asks StorageManager again whenever it is invoked. ToString combines those stored
 * values with the current state of the file on disk, so two calls on one record can differ.
 */
#include "tarsk/platform/dlfileviewer/DLFileData.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/media/MovieFileManager.h"
#include "parvelin/media/SoundFileManager.h"
#include "tarsk/loader/StorageManager.h"

namespace Tarsk::Scenes::DLFileViewer {
namespace {

constexpr const char* kNewLine = "\n";

// The file's attributes in the form the platform names them ("Normal", "ReadOnly, Hidden").
std::string Attributes(const std::filesystem::path& path) {
  // Names are joined in a fixed order, so an unwritable ".a.acb" gives "ReadOnly, Hidden";
  // "Normal" stands for an empty result.
  std::string out;
  auto add = [&out](const char* name) {
    if (!out.empty()) out += ", ";
    out += name;
  };
  if (::access(path.c_str(), W_OK) != 0) add("ReadOnly");
  if (path.filename().string().starts_with(".")) add("Hidden");
  if (std::filesystem::is_directory(path)) add("Directory");
  return out.empty() ? "Normal" : out;
}

std::string LastWriteTime(const std::filesystem::path& path) {
  struct stat st {};
  // A file that cannot be queried gives an empty time, leaving just the label in the detail text.
  if (::stat(path.c_str(), &st) != 0) return std::string();
  std::tm local{};
  ::localtime_r(&st.st_mtime, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y/%m/%d %I:%M:%S", &local);
  return buf;
}

}  // namespace

std::shared_ptr<DLFileData> DLFileData::Create(const Parvelin::Downloads::RuntimeBundleData& bundle) {
  auto data = std::make_shared<DLFileData>();
  data->Type = DLFileType::AssetBundle;
  data->Name = bundle.Identifier();
  // The callback captures this copy and not the bundle, so it can be invoked after the bundle is
  // gone.
  const std::string identifier = bundle.Identifier();
  data->GetCacheStatus = [identifier] { return StorageManager::HasABFile(identifier); };
  data->ManifestInfo = Parvelin::Downloads::ToDetail(bundle);
  data->CachedLocation = StorageManager::GetLocation(bundle);
  return data;
}

std::shared_ptr<DLFileData> DLFileData::Create(const Parvelin::Downloads::Media::ISoundFileData& sound) {
  auto data = std::make_shared<DLFileData>();
  data->Type = DLFileType::Sound;
  data->Name = sound.CueSheet();
  const std::string cueSheet = sound.CueSheet();
  data->GetCacheStatus = [cueSheet] { return StorageManager::HasPlayableSoundFile(cueSheet); };
  data->ManifestInfo = Parvelin::Downloads::Media::SoundFileDataExtension::ToDetail(sound);
  // The sound lookup yields a pair, of which the record keeps the first location.
  data->CachedLocation = StorageManager::GetLocation(sound).first;
  return data;
}

std::shared_ptr<DLFileData> DLFileData::Create(const Parvelin::Downloads::Media::IMovieFileData& movie) {
  auto data = std::make_shared<DLFileData>();
  data->Type = DLFileType::Movie;
  data->Name = movie.Identifier();
  const std::string identifier = movie.Identifier();
  data->GetCacheStatus = [identifier] { return StorageManager::HasPlayableMovieFile(identifier); };
  data->ManifestInfo = Parvelin::Downloads::Media::MovieFileDataExtension::ToDetail(movie);
  data->CachedLocation = StorageManager::GetLocation(movie);
  return data;
}

std::string DLFileData::ToString() {
  // The buffer is a member reused between calls; without the clear, a second call would append to
  // the first text.
  m_builder.clear();
  auto line = [this](const std::string& text) {
    m_builder += text;
    m_builder += kNewLine;
  };
  line("[Name]");
  line(Name);
  line("");
  line("[FileInfo]");
  line(std::string("Caching : ") + (HasCache() ? "True" : "False"));
  line(ManifestInfo);
  // ManifestInfo already got its line end, so this adds the blank line that closes the section,
  // with or without cache information after it.
  m_builder += kNewLine;
  // A record without a location ends here and has no cache section at all.
  if (CachedLocation) {
    line("[Cache Info ]");
    const std::filesystem::path path(CachedLocation->FullPath());
    line(path.string());
    line(path.filename().string());
    std::error_code ec;
    // The error-code overload reports a missing path as false instead of throwing; a directory
    // also ends up as "Not Found".
    if (std::filesystem::is_regular_file(path, ec)) {
      const auto length = static_cast<std::int64_t>(std::filesystem::file_size(path, ec));
      line("Attribute : " + Attributes(path));
      // Whole megabytes are cut off, not rounded: 1048575 bytes print as "0MB(1048575)", with the
      // exact count beside them.
      line("Size : " + std::to_string(length / 1048576) + "MB(" + std::to_string(length) + ")");
      line("LastWriteTime : " + LastWriteTime(path));
    } else {
      line("Not Found");
    }
  }
  return m_builder;
}

}  // namespace Tarsk::Scenes::DLFileViewer
