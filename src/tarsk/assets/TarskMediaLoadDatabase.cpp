/*
 * Builds lookup tables of sound and movie records from a manifest and gives the save, server and
 * remote location of each media file. Build creates a shared State and hands a parse job to a
 * worker; the callback makes a record per entry, asks the probe about one chosen file, and passes
 * the record through Done into Insert. The returned task reports success or failure. Callbacks
 * hold weak pointers to the State, so Dispose or another Build cuts off late results. The location
 * getters read the platform stored by Build, so they depend on it having run.
 */
#include "tarsk/assets/TarskMediaLoadDatabase.h"

#include <filesystem>
#include <system_error>

#include "parvelin/base/Background.h"
#include "parvelin/downloads/ErrorHandler.h"
#include "parvelin/downloads/JobEngine.h"
#include "system/Exceptions.h"

namespace Tarsk::Downloads {

namespace Media = Parvelin::Downloads::Media;
using Media::BuildTask;
using Media::BuildTaskPtr;
using Media::FileVariant;
using Media::SoundFileType;
using Parvelin::Downloads::AccessLocationPtr;
using Parvelin::Downloads::UrlLocation;

// The answer is given before the probe returns, so with this probe the Done calls run nested
// inside the loop in Start.
PackageProbe PackageFileProbe() {
  return [](const std::string& path, std::function<void(bool)> answer) {
    std::string file = path;
    if (path.starts_with("file://")) {
      const auto location = UrlLocation(path).ToFileSystemAccessPoint();
      // A URL with no file system location leaves the path empty, which ends as a false answer
      // below.
      file = location ? location->FullPath() : std::string();
    } else if (path.find("://") != std::string::npos || path.starts_with("jar:")) {
      // The "jar:" test also catches archive paths without "://", such as jar:base.apk!/a.acb,
      // which would otherwise be looked up on disk as a relative path.
      file.clear();
    }
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing. A
    // directory gives false too, as it is not a regular file.
    answer(!file.empty() && std::filesystem::is_regular_file(file, ec));
  };
}

namespace {

std::string Extension(const std::optional<std::string>& extension) { return extension.value_or(std::string()); }

// One build: the manifest is parsed on a worker; back on the main thread each record is made,
// probed and added. The build ends once every record is in, or at the first failure.
template <class Database, class Manifest>
struct BuildState : std::enable_shared_from_this<BuildState<Database, Manifest>> {
  // Set by Build before Start; callbacks reach it through a State they have managed to lock.
  Database* database = nullptr;
  // Shared with the caller of Build, so the task outlives the State.
  BuildTaskPtr task = std::make_shared<BuildTask>();
  // Records still to be inserted. A plain counter is enough because the callbacks that change it
  // run on the main thread.
  std::size_t pending = 0;

  void Fail(std::exception_ptr error) { task->Complete(std::move(error)); }

  template <class Parse, class Add>
  void Start(Parse parse, Add add) {
    // A strong pointer here would keep the State alive after Dispose, and a late parse result
    // would then add records to a disposed database.
    std::weak_ptr<BuildState> weak = this->shared_from_this();
    Parvelin::Background::Run<Manifest>(std::move(parse), [weak, add](std::optional<Manifest> manifest, std::exception_ptr error) {
      auto self = weak.lock();
      if (!self) return;
      if (error || !manifest) return self->Fail(error ? error : std::make_exception_ptr(ManifestFormatError("Manifest: none")));
      // The full count is set before the first add, because a probe may answer at once. With three
      // records it runs 3, 2, 1, 0 and the task completes on the last; counting up inside the loop
      // would reach 0 after the first.
      self->pending = manifest->m_manifestCollection.size();
      // With no records Done is never called, so an empty manifest has to complete the task here.
      if (self->pending == 0) return self->task->Complete();
      for (auto& record : manifest->m_manifestCollection) add(*self, std::move(record));
    });
  }

  // A record probed: added under its key, or the build fails on a key met before.
  template <class Made>
  void Done(std::unique_ptr<Made> made, const std::string& key) {
    // After a failure or Dispose the remaining records are dropped here. For keys a, a, b the
    // first a is stored, the second fails the build, and b is freed without being inserted.
    if (task->IsCompleted()) return;
    try {
      database->Insert(key, std::move(made));
    } catch (...) {
      // Returning before the decrement keeps pending above zero, so a failed build cannot later
      // complete as a success.
      return Fail(std::current_exception());
    }
    if (--pending == 0) task->Complete();
  }
};

// Manifest cannot be deduced from the arguments, so callers spell out both template arguments.
template <class Parser, class Manifest>
auto Parse(const Parser& parser, Parvelin::Downloads::VersionManifestPtr manifest) {
  // Parser and manifest are captured by value, so the worker does not touch the database, which
  // may be gone by then.
  return [parser, manifest]() -> Manifest {
    // Checked inside the job rather than in Build, so a null manifest surfaces as a failed task.
    if (!manifest) throw ManifestFormatError("Manifest: none to build from");
    return parser.Parse(manifest->RawData());
  };
}

}  // namespace

// ---- sound ----

struct TarskSoundLoadDatabase::State : BuildState<TarskSoundLoadDatabase, TarskSoundSingleManifest> {};

TarskSoundLoadDatabase::TarskSoundLoadDatabase(TarskManifestFileParser<TarskSoundManifest> parser,
                                               const Media::SoundConfig& config, PackageProbe probe)
    : m_config(config), m_parser(std::move(parser)), m_probe(std::move(probe)) {}

// The class is final, so the virtual call resolves to its own Dispose.
TarskSoundLoadDatabase::~TarskSoundLoadDatabase() { Dispose(); }

// Returns null for an unknown cue sheet. The table keeps ownership, so the pointer is valid until
// Dispose.
Media::ISoundFileData* TarskSoundLoadDatabase::Find(const std::string& cueSheet) const {
  const auto it = m_table.find(cueSheet);
  return it == m_table.end() ? nullptr : it->second.get();
}

// Insertion order is the order in which probes answered, which equals manifest order when they
// answer at once.
std::vector<Media::ISoundFileData*> TarskSoundLoadDatabase::GetList() const { return {m_order.begin(), m_order.end()}; }

AccessLocationPtr TarskSoundLoadDatabase::GetSaveLocation(const ISoundFileData&, const IMediaFileData& file,
                                                          SoundFileType type) const {
  return m_config.GetSaveLocation(m_platform, file.Name(), file.Hash(), Extension(m_config.GetExtension(type)));
}
AccessLocationPtr TarskSoundLoadDatabase::GetServerLocation(const ISoundFileData& bank, const IMediaFileData& file,
                                                            SoundFileType type) const {
  // Files of one bank share the bank's hash here, so name and extension have to tell them apart.
  return m_config.GetUrl(m_platform, file.Name(), bank.Hash(), Extension(m_config.GetExtension(type)));
}
AccessLocationPtr TarskSoundLoadDatabase::GetRemoteServerLocation(const ISoundFileData& bank, const IMediaFileData& file,
                                                                  SoundFileType type) const {
  return m_config.GetRemoteUrl(m_platform, file.Name(), bank.Hash(), Extension(m_config.GetExtension(type)));
}

BuildTaskPtr TarskSoundLoadDatabase::Build(const Parvelin::Platform& platform,
                                           Parvelin::Downloads::VersionManifestPtr manifest) {
  // Stored before Start, since the probe path of each record comes from GetServerLocation, which
  // reads it.
  m_platform = platform;
  // Replacing the State releases the previous one, so callbacks left from an earlier build find
  // their weak pointer expired.
  m_State = std::make_shared<State>();
  m_State->database = this;
  // HasLocal is the answer for the last file probed: the awb (or its primary part) when the
  // bank has one, else the acb (or its primary part); only that answer is asked.
  m_State->Start(Parse<decltype(m_parser), TarskSoundSingleManifest>(m_parser, std::move(manifest)),
                 [](auto& base, TarskSoundManifest record) {
                   auto& state = static_cast<State&>(base);
                   auto made = std::make_unique<TarskSoundRecord>(std::move(record));
                   auto& self = *state.database;
                   // Two choices give four cases: an awb of size 2048 without split picks Awb,
                   // while size 0 with split picks AcbPrimaryPart.
                   const bool awb = made->Awb().Size() != 0, split = made->EnableSplit();
                   const SoundFileType type = awb ? (split ? SoundFileType::AwbPrimaryPart : SoundFileType::Awb)
                                                  : (split ? SoundFileType::AcbPrimaryPart : SoundFileType::Acb);
                   const auto* file = Media::SoundFileDataExtension::GetDataByType(*made, type);
                   const std::string path = self.GetServerLocation(*made, *file, type)->FullPath();
                   std::weak_ptr<State> weak = std::static_pointer_cast<State>(state.shared_from_this());
                   // std::function needs a copyable callable, which a captured unique_ptr would
                   // prevent, so ownership crosses the probe as a raw pointer.
                   auto* raw = made.release();
                   self.m_probe(path, [weak, raw](bool local) {
                     // Ownership is taken back before the weak pointer is checked, so the record
                     // is freed even if the State is gone. This relies on the probe answering
                     // exactly once.
                     std::unique_ptr<TarskSoundRecord> owned(raw);
                     auto alive = weak.lock();
                     if (!alive) return;
                     owned->SetHasLocal(local);
                     // Copied out first, because the record is moved away in the call to Done.
                     const std::string key = owned->CueSheet();
                     alive->Done(std::move(owned), key);
                   });
                 });
  return m_State->task;
}

void TarskSoundLoadDatabase::Insert(const std::string& key, std::unique_ptr<TarskSoundRecord> record) {
  // Checked before either container changes, so a duplicate leaves both as they were.
  if (m_table.contains(key)) throw System::ArgumentException("Sound database: cue sheet twice: " + key);
  // m_order borrows the pointer while m_table owns the record; the record's address stays fixed
  // when the table rehashes.
  m_order.push_back(record.get());
  m_table.emplace(key, std::move(record));
}

void TarskSoundLoadDatabase::Dispose() {
  // The task is failed before the State goes, so whoever waits on an unfinished build hears of it.
  // A second Dispose finds m_State null and skips this.
  if (m_State) m_State->Fail(std::make_exception_ptr(System::InvalidOperationException("Sound database disposed")));
  m_State.reset();
  // Frees the records, which ends the life of pointers given out by Find and GetList.
  m_table.clear();
  m_order.clear();
}

// ---- movie ----

struct TarskMovieLoadDatabase::State : BuildState<TarskMovieLoadDatabase, TarskMovieSingleManifest> {};

TarskMovieLoadDatabase::TarskMovieLoadDatabase(TarskManifestFileParser<TarskMovieManifest> parser,
                                               const Media::MovieConfig& config, PackageProbe probe)
    : m_config(config), m_parser(std::move(parser)), m_probe(std::move(probe)) {}

TarskMovieLoadDatabase::~TarskMovieLoadDatabase() { Dispose(); }

Media::IMovieFileData* TarskMovieLoadDatabase::Find(const std::string& identifier) const {
  const auto it = m_table.find(identifier);
  return it == m_table.end() ? nullptr : it->second.get();
}

AccessLocationPtr TarskMovieLoadDatabase::GetSaveLocation(const IMovieFileData&, const IMediaFileData& file,
                                                          FileVariant variant) const {
  return m_config.GetSaveLocation(m_platform, file.Name(), file.Hash(), Extension(m_config.GetExtension(variant)));
}
AccessLocationPtr TarskMovieLoadDatabase::GetServerLocation(const IMovieFileData& movie, const IMediaFileData& file,
                                                            FileVariant variant) const {
  return m_config.GetUrl(m_platform, file.Name(), movie.Hash(), Extension(m_config.GetExtension(variant)));
}
AccessLocationPtr TarskMovieLoadDatabase::GetRemoteServerLocation(const IMovieFileData& movie, const IMediaFileData& file,
                                                                  FileVariant variant) const {
  return m_config.GetRemoteUrl(m_platform, file.Name(), movie.Hash(), Extension(m_config.GetExtension(variant)));
}

BuildTaskPtr TarskMovieLoadDatabase::Build(const Parvelin::Platform& platform,
                                           Parvelin::Downloads::VersionManifestPtr manifest) {
  m_platform = platform;
  m_State = std::make_shared<State>();
  m_State->database = this;
  m_State->Start(Parse<decltype(m_parser), TarskMovieSingleManifest>(m_parser, std::move(manifest)),
                 [](auto& base, TarskMovieManifest record) {
                   auto& state = static_cast<State&>(base);
                   auto made = std::make_unique<TarskMovieRecord>(std::move(record));
                   auto& self = *state.database;
                   const bool split = made->EnableSplit();
                   // Variant and file are chosen by the same flag and must stay paired, since the
                   // variant supplies the extension and the file the name.
                   const auto variant = split ? FileVariant::PrimaryPart : FileVariant::Whole;
                   const auto& file = split ? made->UsmPrimaryPart() : made->Usm();
                   const std::string path = self.GetServerLocation(*made, file, variant)->FullPath();
                   std::weak_ptr<State> weak = std::static_pointer_cast<State>(state.shared_from_this());
                   auto* raw = made.release();
                   // Ownership passes through the raw pointer as in the sound build, with the same
                   // need for a single answer.
                   self.m_probe(path, [weak, raw](bool local) {
                     std::unique_ptr<TarskMovieRecord> owned(raw);
                     auto alive = weak.lock();
                     if (!alive) return;
                     owned->SetHasLocal(local);
                     const std::string key = owned->Identifier();
                     alive->Done(std::move(owned), key);
                   });
                 });
  return m_State->task;
}

void TarskMovieLoadDatabase::Insert(const std::string& key, std::unique_ptr<TarskMovieRecord> record) {
  if (m_table.contains(key)) throw System::ArgumentException("Movie database: identifier twice: " + key);
  // Taken before the move below, which leaves record null.
  m_list.push_back(record.get());
  m_table.emplace(key, std::move(record));
}

void TarskMovieLoadDatabase::Dispose() {
  if (m_State) m_State->Fail(std::make_exception_ptr(System::InvalidOperationException("Movie database disposed")));
  m_State.reset();
  m_table.clear();
  m_list.clear();
}

// ---- builders ----

std::unique_ptr<Media::ISoundLoadDatabase> TarskSoundLoadDatabaseBuilder::Build(const Parvelin::Platform&,
                                                                                const Media::SoundConfig& config) const {
  // The platform is ignored here; the database receives it in its own Build. The config is kept by
  // reference and must outlive the database.
  if (!m_parser) throw System::InvalidOperationException("The sound database builder has no parser");
  return std::make_unique<TarskSoundLoadDatabase>(m_parser->Build(), config, m_probe);
}

std::unique_ptr<Media::IMovieLoadDatabase> TarskMovieLoadDatabaseBuilder::Build(const Parvelin::Platform&,
                                                                                const Media::MovieConfig& config) const {
  if (!m_parser) throw System::InvalidOperationException("The movie database builder has no parser");
  return std::make_unique<TarskMovieLoadDatabase>(m_parser->Build(), config, m_probe);
}

std::unique_ptr<Media::ISoundFileManager> TarskSoundManagerBuilder::Build(const Parvelin::Platform& platform,
                                                                          const Media::SoundConfig& config) const {
  auto database = config.BuildDatabase(platform);
  // The save builder is copied, not moved, so this const builder can make further managers.
  return std::make_unique<Media::SoundFileManager>(platform, config, std::make_unique<Parvelin::Downloads::MultiLineJobEngine>(1),
                                                   std::move(database), m_saveDataBuilder,
                                                   std::make_unique<Parvelin::Downloads::ErrorHandler>());
}

std::unique_ptr<Media::IMovieFileManager> TarskMovieManagerBuilder::Build(const Parvelin::Platform& platform,
                                                                          const Media::MovieConfig& config) const {
  auto handler = std::make_unique<Parvelin::Downloads::ErrorHandler>();
  auto database = config.BuildDatabase(platform);
  return std::make_unique<Media::MovieFileManager>(platform, config, std::make_unique<Parvelin::Downloads::MultiLineJobEngine>(1),
                                                   std::move(database), m_saveBuilder, std::move(handler));
}

}  // namespace Tarsk::Downloads
