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

class SoundLoadDatabase final : public ISoundLoadDatabase {
 public:
  using Parser = std::function<SoundBuildMapTable(const Bytes&)>;
  SoundLoadDatabase(Parser parser, const SoundConfig& config) : m_config(config), m_parser(std::move(parser)) {}

  bool Contains(const std::string& cueSheet) const override { return m_table.contains(cueSheet); }
  ISoundFileData* Find(const std::string& cueSheet) const override;
  std::vector<ISoundFileData*> GetList() const override;
  AccessLocationPtr GetSaveLocation(const ISoundFileData& bank, const IMediaFileData& file, SoundFileType type) const override;
  AccessLocationPtr GetServerLocation(const ISoundFileData& bank, const IMediaFileData& file, SoundFileType type) const override;
  AccessLocationPtr GetRemoteServerLocation(const ISoundFileData& bank, const IMediaFileData& file,
                                            SoundFileType type) const override;
  // Synchronous; two records of one cue sheet fail it, keeping those added before.
  BuildTaskPtr Build(const Platform& platform, VersionManifestPtr manifest) override;
  void Dispose() override {
    m_order.clear();
    m_table.clear();
  }

 private:
  const SoundConfig& m_config;
  Platform m_platform;
  Parser m_parser;
  std::unordered_map<std::string, std::unique_ptr<SoundFileData>> m_table;
  std::vector<SoundFileData*> m_order;  // the records of m_table in build order
};

class MovieLoadDatabase final : public IMovieLoadDatabase {
 public:
  using Parser = std::function<MovieBuildMapTable(const Bytes&)>;
  MovieLoadDatabase(Parser parser, const MovieConfig& config) : m_config(config), m_parser(std::move(parser)) {}

  std::vector<IMovieFileData*> GetList() const override;
  bool Contains(const std::string& identifier) const override { return m_table.contains(identifier); }
  IMovieFileData* Find(const std::string& identifier) const override;
  AccessLocationPtr GetSaveLocation(const IMovieFileData& movie, const IMediaFileData& file, FileVariant variant) const override;
  AccessLocationPtr GetServerLocation(const IMovieFileData& movie, const IMediaFileData& file,
                                      FileVariant variant) const override;
  AccessLocationPtr GetRemoteServerLocation(const IMovieFileData& movie, const IMediaFileData& file,
                                            FileVariant variant) const override;
  BuildTaskPtr Build(const Platform& platform, VersionManifestPtr manifest) override;
  void Dispose() override { m_table.clear(); }

 private:
  const MovieConfig& m_config;
  Platform m_platform;
  Parser m_parser;
  std::unordered_map<std::string, std::unique_ptr<MovieFileData>> m_table;
};

class EmptySoundLoadDatabase final : public ISoundLoadDatabase {
 public:
  bool Contains(const std::string&) const override { return false; }
  ISoundFileData* Find(const std::string&) const override { return nullptr; }
  std::vector<ISoundFileData*> GetList() const override { return {}; }
  AccessLocationPtr GetSaveLocation(const ISoundFileData&, const IMediaFileData&, SoundFileType) const override { return m_Empty; }
  AccessLocationPtr GetServerLocation(const ISoundFileData&, const IMediaFileData&, SoundFileType) const override { return m_Empty; }
  AccessLocationPtr GetRemoteServerLocation(const ISoundFileData&, const IMediaFileData&, SoundFileType) const override {
    return m_Empty;
  }
  BuildTaskPtr Build(const Platform&, VersionManifestPtr) override { return BuildTask::Completed(); }
  void Dispose() override {}

 private:
  AccessLocationPtr m_Empty = std::make_shared<UrlLocation>("");
};

class EmptyMovieLoadDatabase final : public IMovieLoadDatabase {
 public:
  std::vector<IMovieFileData*> GetList() const override { return {}; }
  bool Contains(const std::string&) const override { return false; }
  IMovieFileData* Find(const std::string&) const override { return nullptr; }
  AccessLocationPtr GetSaveLocation(const IMovieFileData&, const IMediaFileData&, FileVariant) const override { return m_Empty; }
  AccessLocationPtr GetServerLocation(const IMovieFileData&, const IMediaFileData&, FileVariant) const override { return m_Empty; }
  AccessLocationPtr GetRemoteServerLocation(const IMovieFileData&, const IMediaFileData&, FileVariant) const override {
    return m_Empty;
  }
  BuildTaskPtr Build(const Platform&, VersionManifestPtr) override { return BuildTask::Completed(); }
  void Dispose() override {}

 private:
  AccessLocationPtr m_Empty = std::make_shared<UrlLocation>("");
};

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
