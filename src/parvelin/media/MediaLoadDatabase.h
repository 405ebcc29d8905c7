#pragma once
// Load databases of sound banks and movies: records by cue sheet (sound) or identifier
// (movie), filled from a manifest by Build, and the storage, server and remote-server
// locations of each file of a record. The library's own databases read the JSON build-map
// tables ({"m_list": [...]}); the empty ones know nothing. Storage locations carry the file's
// own hash (where the managers store it), server locations the bank's or movie's hash.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/base/FileBuilder.h"
#include "parvelin/downloads/AccessLocation.h"
#include "parvelin/manifest/ManifestLoader.h"
#include "parvelin/media/MediaConfig.h"
#include "parvelin/media/MovieFileData.h"
#include "parvelin/media/SoundFileData.h"

namespace Parvelin::Downloads::Media {

// The awaitable end of a database build: a coroutine yields it until it completes, with or
// without a failure. It completes exactly once.
class BuildTask final : public Engine::IEnumerator {
 public:
  static std::shared_ptr<BuildTask> Completed(std::exception_ptr error = nullptr);
  bool IsCompleted() const { return m_Done; }
  const std::exception_ptr& Error() const { return m_Error; }
  // The failure's text, empty without one.
  std::string ErrorMessage() const;
  // Later calls are ignored.
  void Complete(std::exception_ptr error = nullptr);
  bool MoveNext() override { return !m_Done; }
  Engine::Yielded Current() const override { return {}; }

 private:
  bool m_Done = false;
  std::exception_ptr m_Error;
};
using BuildTaskPtr = std::shared_ptr<BuildTask>;

class ISoundLoadDatabase {
 public:
  virtual ~ISoundLoadDatabase() = default;
  virtual bool Contains(const std::string& cueSheet) const = 0;
  virtual ISoundFileData* Find(const std::string& cueSheet) const = 0;
  virtual std::vector<ISoundFileData*> GetList() const = 0;
  virtual AccessLocationPtr GetSaveLocation(const ISoundFileData& bank, const IMediaFileData& file,
                                            SoundFileType type) const = 0;
  virtual AccessLocationPtr GetServerLocation(const ISoundFileData& bank, const IMediaFileData& file,
                                              SoundFileType type) const = 0;
  virtual AccessLocationPtr GetRemoteServerLocation(const ISoundFileData& bank, const IMediaFileData& file,
                                                    SoundFileType type) const = 0;
  // A missing manifest fails the task.
  virtual BuildTaskPtr Build(const Platform& platform, VersionManifestPtr manifest) = 0;
  // Empties the table.
  virtual void Dispose() = 0;
};

class IMovieLoadDatabase {
 public:
  virtual ~IMovieLoadDatabase() = default;
  virtual std::vector<IMovieFileData*> GetList() const = 0;
  virtual bool Contains(const std::string& identifier) const = 0;
  virtual IMovieFileData* Find(const std::string& identifier) const = 0;
  virtual AccessLocationPtr GetSaveLocation(const IMovieFileData& movie, const IMediaFileData& file,
                                            FileVariant variant) const = 0;
  virtual AccessLocationPtr GetServerLocation(const IMovieFileData& movie, const IMediaFileData& file,
                                              FileVariant variant) const = 0;
  virtual AccessLocationPtr GetRemoteServerLocation(const IMovieFileData& movie, const IMediaFileData& file,
                                                    FileVariant variant) const = 0;
  virtual BuildTaskPtr Build(const Platform& platform, VersionManifestPtr manifest) = 0;
  virtual void Dispose() = 0;
};

// ---- build-map tables ----

struct SoundBuildMapTable {
  std::vector<SoundFileData> m_list;
};
struct MovieBuildMapTable {
  std::vector<MovieFileData> m_list;
};

// The JSON form of the two tables, read bounded; every identifier and name must be a safe
// relative path and every hash a safe name (System::InvalidDataException otherwise).
struct BuildMapJson {
  static SoundBuildMapTable ParseSound(const Bytes& bytes);
  static Bytes WriteSound(const SoundBuildMapTable& table);
  static MovieBuildMapTable ParseMovie(const Bytes& bytes);
  static Bytes WriteMovie(const MovieBuildMapTable& table);
};

class JsonSoundBuildMapTableBuilder {
 public:
  static FileBuilder<SoundBuildMapTable> Build(std::shared_ptr<const IFileConverter> converter = RawFileConverter::Default());
};
class JsonMovieBuildMapTableBuilder {
 public:
  static FileBuilder<MovieBuildMapTable> Build(std::shared_ptr<const IFileConverter> converter = RawFileConverter::Default());
};

// ---- the library's databases ----

// What the sound and movie databases differ in: their record and interface types, how a
// record is keyed and the words of their failures.
struct SoundDatabaseKind {
  using Interface = ISoundLoadDatabase;
  using DataInterface = ISoundFileData;
  using Data = SoundFileData;
  using Table = SoundBuildMapTable;
  using Config = SoundConfig;
  using FileKind = SoundFileType;
  static constexpr const char* Name = "Sound";
  static constexpr const char* KeyName = "cue sheet";
  static std::string Key(const Data& bank) { return bank.CueSheet(); }
};
struct MovieDatabaseKind {
  using Interface = IMovieLoadDatabase;
  using DataInterface = IMovieFileData;
  using Data = MovieFileData;
  using Table = MovieBuildMapTable;
  using Config = MovieConfig;
  using FileKind = FileVariant;
  static constexpr const char* Name = "Movie";
  static constexpr const char* KeyName = "identifier";
  static std::string Key(const Data& movie) { return movie.Identifier(); }
};

// The library's database of one kind: the records of the build map by key, in build order.
template <class Kind>
class MediaLoadDatabaseOf final : public Kind::Interface {
 public:
  using DataInterface = typename Kind::DataInterface;
  using FileKind = typename Kind::FileKind;
  using Parser = std::function<typename Kind::Table(const Bytes&)>;
  MediaLoadDatabaseOf(Parser parser, const typename Kind::Config& config) : m_config(config), m_parser(std::move(parser)) {}

  bool Contains(const std::string& key) const override { return m_table.contains(key); }
  DataInterface* Find(const std::string& key) const override;
  std::vector<DataInterface*> GetList() const override { return {m_order.begin(), m_order.end()}; }
  // Storage carries the file's own hash, the servers the record's.
  AccessLocationPtr GetSaveLocation(const DataInterface& record, const IMediaFileData& file, FileKind kind) const override;
  AccessLocationPtr GetServerLocation(const DataInterface& record, const IMediaFileData& file, FileKind kind) const override;
  AccessLocationPtr GetRemoteServerLocation(const DataInterface& record, const IMediaFileData& file,
                                            FileKind kind) const override;
  // Synchronous; two records of one key fail it, keeping those added before.
  BuildTaskPtr Build(const Platform& platform, VersionManifestPtr manifest) override;
  void Dispose() override {
    m_order.clear();
    m_table.clear();
  }

 private:
  const typename Kind::Config& m_config;
  Platform m_platform;
  Parser m_parser;
  std::unordered_map<std::string, std::unique_ptr<typename Kind::Data>> m_table;
  std::vector<typename Kind::Data*> m_order;  // the records of m_table in build order
};
extern template class MediaLoadDatabaseOf<SoundDatabaseKind>;
extern template class MediaLoadDatabaseOf<MovieDatabaseKind>;
using SoundLoadDatabase = MediaLoadDatabaseOf<SoundDatabaseKind>;
using MovieLoadDatabase = MediaLoadDatabaseOf<MovieDatabaseKind>;

// A database of one kind that knows nothing; its locations are empty.
template <class Kind>
class EmptyMediaLoadDatabaseOf final : public Kind::Interface {
 public:
  using DataInterface = typename Kind::DataInterface;
  using FileKind = typename Kind::FileKind;
  bool Contains(const std::string&) const override { return false; }
  DataInterface* Find(const std::string&) const override { return nullptr; }
  std::vector<DataInterface*> GetList() const override { return {}; }
  AccessLocationPtr GetSaveLocation(const DataInterface&, const IMediaFileData&, FileKind) const override { return m_Empty; }
  AccessLocationPtr GetServerLocation(const DataInterface&, const IMediaFileData&, FileKind) const override { return m_Empty; }
  AccessLocationPtr GetRemoteServerLocation(const DataInterface&, const IMediaFileData&, FileKind) const override {
    return m_Empty;
  }
  BuildTaskPtr Build(const Platform&, VersionManifestPtr) override { return BuildTask::Completed(); }
  void Dispose() override {}

 private:
  AccessLocationPtr m_Empty = std::make_shared<UrlLocation>("");
};
using EmptySoundLoadDatabase = EmptyMediaLoadDatabaseOf<SoundDatabaseKind>;
using EmptyMovieLoadDatabase = EmptyMediaLoadDatabaseOf<MovieDatabaseKind>;

// ---- database builders ----

class RuntimeSoundDatabaseBuilder final : public SoundDatabaseBuilder {
 public:
  std::unique_ptr<ISoundLoadDatabase> Build(const Platform& platform, const SoundConfig& config) const override;
};
class EmptySoundDatabaseBuilder final : public SoundDatabaseBuilder {
 public:
  std::unique_ptr<ISoundLoadDatabase> Build(const Platform&, const SoundConfig&) const override {
    return std::make_unique<EmptySoundLoadDatabase>();
  }
};
class RuntimeMovieDatabaseBuilder final : public MovieDatabaseBuilder {
 public:
  std::unique_ptr<IMovieLoadDatabase> Build(const Platform& platform, const MovieConfig& config) const override;
};
class EmptyMovieDatabaseBuilder final : public MovieDatabaseBuilder {
 public:
  std::unique_ptr<IMovieLoadDatabase> Build(const Platform&, const MovieConfig&) const override {
    return std::make_unique<EmptyMovieLoadDatabase>();
  }
};

}  // namespace Parvelin::Downloads::Media
