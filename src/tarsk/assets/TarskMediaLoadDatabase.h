#pragma once
// The game's sound and movie load databases: they read the game's sound and movie manifests
// (parsed on a worker thread), turn each record into a sound-bank or movie record with one
// file record per file, and mark whether the installed package holds it by probing the
// record's package paths on the main thread. Build completes once every record is in.
//
// Storage locations carry each file's own hash; server locations the bank's or movie's hash.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "parvelin/media/MediaLoadDatabase.h"
#include "parvelin/media/MovieFileManager.h"
#include "parvelin/media/SoundFileManager.h"
#include "tarsk/assets/ManifestParsers.h"
#include "tarsk/assets/TarskMediaRecords.h"

namespace Tarsk::Downloads {

// Answers (once, on the main thread) whether a package path exists.
using PackageProbe = std::function<void(const std::string& path, std::function<void(bool)> answer)>;
// The probe of a package that is a folder: a file:// URL or a path names an existing file;
// anything else (a web address, a path inside an archive) is not in the package.
PackageProbe PackageFileProbe();

class TarskSoundLoadDatabase final : public Parvelin::Downloads::Media::ISoundLoadDatabase {
 public:
  using ISoundFileData = Parvelin::Downloads::Media::ISoundFileData;
  using IMediaFileData = Parvelin::Downloads::Media::IMediaFileData;
  using SoundFileType = Parvelin::Downloads::Media::SoundFileType;
  using AccessLocationPtr = Parvelin::Downloads::AccessLocationPtr;

  TarskSoundLoadDatabase(TarskManifestFileParser<TarskSoundManifest> parser,
                         const Parvelin::Downloads::Media::SoundConfig& config, PackageProbe probe = PackageFileProbe());
  ~TarskSoundLoadDatabase() override;

  bool Contains(const std::string& cueSheet) const override { return m_table.contains(cueSheet); }
  ISoundFileData* Find(const std::string& cueSheet) const override;
  // A copy of the records.
  std::vector<ISoundFileData*> GetList() const override;
  AccessLocationPtr GetSaveLocation(const ISoundFileData& bank, const IMediaFileData& file, SoundFileType type) const override;
  AccessLocationPtr GetServerLocation(const ISoundFileData& bank, const IMediaFileData& file, SoundFileType type) const override;
  AccessLocationPtr GetRemoteServerLocation(const ISoundFileData& bank, const IMediaFileData& file,
                                            SoundFileType type) const override;
  // Fails for a missing or unreadable manifest (the table stays as it was) and for a second
  // bank of one cue sheet (the banks before it stay). The table is not emptied first.
  Parvelin::Downloads::Media::BuildTaskPtr Build(const Parvelin::Platform& platform,
                                                 Parvelin::Downloads::VersionManifestPtr manifest) override;
  void Dispose() override;

  struct State;
  // Adds a probed record; throws ArgumentException for a key met before.
  void Insert(const std::string& key, std::unique_ptr<TarskSoundRecord> record);

 private:
  const Parvelin::Downloads::Media::SoundConfig& m_config;
  Parvelin::Platform m_platform;
  TarskManifestFileParser<TarskSoundManifest> m_parser;
  PackageProbe m_probe;
  std::unordered_map<std::string, std::unique_ptr<TarskSoundRecord>> m_table;
  std::vector<TarskSoundRecord*> m_order;
  std::shared_ptr<State> m_State;
};

class TarskMovieLoadDatabase final : public Parvelin::Downloads::Media::IMovieLoadDatabase {
 public:
  using IMovieFileData = Parvelin::Downloads::Media::IMovieFileData;
  using IMediaFileData = Parvelin::Downloads::Media::IMediaFileData;
  using FileVariant = Parvelin::Downloads::Media::FileVariant;
  using AccessLocationPtr = Parvelin::Downloads::AccessLocationPtr;

  TarskMovieLoadDatabase(TarskManifestFileParser<TarskMovieManifest> parser,
                         const Parvelin::Downloads::Media::MovieConfig& config, PackageProbe probe = PackageFileProbe());
  ~TarskMovieLoadDatabase() override;

  // The records in the order they were added. A snapshot, like the sound database's list,
  // not the live collection: the interface hands lists by value, and the collection changes
  // only in Build and Dispose, across which no caller keeps a list (the managers ask again).
  std::vector<IMovieFileData*> GetList() const override { return m_list; }
  bool Contains(const std::string& identifier) const override { return m_table.contains(identifier); }
  IMovieFileData* Find(const std::string& identifier) const override;
  AccessLocationPtr GetSaveLocation(const IMovieFileData& movie, const IMediaFileData& file, FileVariant variant) const override;
  AccessLocationPtr GetServerLocation(const IMovieFileData& movie, const IMediaFileData& file,
                                      FileVariant variant) const override;
  AccessLocationPtr GetRemoteServerLocation(const IMovieFileData& movie, const IMediaFileData& file,
                                            FileVariant variant) const override;
  Parvelin::Downloads::Media::BuildTaskPtr Build(const Parvelin::Platform& platform,
                                                 Parvelin::Downloads::VersionManifestPtr manifest) override;
  void Dispose() override;

  struct State;
  void Insert(const std::string& key, std::unique_ptr<TarskMovieRecord> record);

 private:
  const Parvelin::Downloads::Media::MovieConfig& m_config;
  Parvelin::Platform m_platform;
  TarskManifestFileParser<TarskMovieManifest> m_parser;
  PackageProbe m_probe;
  std::unordered_map<std::string, std::unique_ptr<TarskMovieRecord>> m_table;
  std::vector<IMovieFileData*> m_list;
  std::shared_ptr<State> m_State;
};

// ---- builders ----

class TarskSoundLoadDatabaseBuilder final : public Parvelin::Downloads::Media::SoundDatabaseBuilder {
 public:
  explicit TarskSoundLoadDatabaseBuilder(std::shared_ptr<const TarskSoundManifestParser> parser,
                                         PackageProbe probe = PackageFileProbe())
      : m_parser(std::move(parser)), m_probe(std::move(probe)) {}
  std::unique_ptr<Parvelin::Downloads::Media::ISoundLoadDatabase> Build(
      const Parvelin::Platform& platform, const Parvelin::Downloads::Media::SoundConfig& config) const override;

 private:
  std::shared_ptr<const TarskSoundManifestParser> m_parser;
  PackageProbe m_probe;
};

class TarskMovieLoadDatabaseBuilder final : public Parvelin::Downloads::Media::MovieDatabaseBuilder {
 public:
  explicit TarskMovieLoadDatabaseBuilder(std::shared_ptr<const TarskMovieManifestParser> parser,
                                         PackageProbe probe = PackageFileProbe())
      : m_parser(std::move(parser)), m_probe(std::move(probe)) {}
  std::unique_ptr<Parvelin::Downloads::Media::IMovieLoadDatabase> Build(
      const Parvelin::Platform& platform, const Parvelin::Downloads::Media::MovieConfig& config) const override;

 private:
  std::shared_ptr<const TarskMovieManifestParser> m_parser;
  PackageProbe m_probe;
};

// One-line job engine, the config's database, the version-table file builder, a new error
// handler.
class TarskSoundManagerBuilder final : public Parvelin::Downloads::Media::SoundManagerBuilder {
 public:
  explicit TarskSoundManagerBuilder(
      Parvelin::Downloads::Media::MediaFileManager::SaveBuilder saveDataBuilder =
          Parvelin::Downloads::Media::JsonMediaSaveDataBuilder::Build())
      : m_saveDataBuilder(std::move(saveDataBuilder)) {}
  std::unique_ptr<Parvelin::Downloads::Media::ISoundFileManager> Build(
      const Parvelin::Platform& platform, const Parvelin::Downloads::Media::SoundConfig& config) const override;

 private:
  Parvelin::Downloads::Media::MediaFileManager::SaveBuilder m_saveDataBuilder;
};

class TarskMovieManagerBuilder final : public Parvelin::Downloads::Media::MovieManagerBuilder {
 public:
  explicit TarskMovieManagerBuilder(Parvelin::Downloads::Media::MediaFileManager::SaveBuilder saveBuilder =
                                        Parvelin::Downloads::Media::JsonMediaSaveDataBuilder::Build())
      : m_saveBuilder(std::move(saveBuilder)) {}
  std::unique_ptr<Parvelin::Downloads::Media::IMovieFileManager> Build(
      const Parvelin::Platform& platform, const Parvelin::Downloads::Media::MovieConfig& config) const override;

 private:
  Parvelin::Downloads::Media::MediaFileManager::SaveBuilder m_saveBuilder;
};

}  // namespace Tarsk::Downloads
