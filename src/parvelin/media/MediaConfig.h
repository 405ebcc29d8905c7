#pragma once
// The group configurations of sound banks and movies: the library's group settings plus the
// file extensions of whole files and parts, the builder of the group's load database and the
// builder of its file manager.

#include <memory>
#include <optional>
#include <string>

#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/media/MediaFwd.h"
#include "parvelin/media/SoundFileData.h"

namespace Parvelin::Downloads::Media {

class ISoundLoadDatabase;
class IMovieLoadDatabase;

class SoundDatabaseBuilder {
 public:
  virtual ~SoundDatabaseBuilder() = default;
  virtual std::unique_ptr<ISoundLoadDatabase> Build(const Platform& platform, const SoundConfig& config) const = 0;
};

class MovieDatabaseBuilder {
 public:
  virtual ~MovieDatabaseBuilder() = default;
  virtual std::unique_ptr<IMovieLoadDatabase> Build(const Platform& platform, const MovieConfig& config) const = 0;
};

class SoundManagerBuilder {
 public:
  virtual ~SoundManagerBuilder() = default;
  virtual std::unique_ptr<ISoundFileManager> Build(const Platform& platform, const SoundConfig& config) const = 0;
};

class MovieManagerBuilder {
 public:
  virtual ~MovieManagerBuilder() = default;
  virtual std::unique_ptr<IMovieFileManager> Build(const Platform& platform, const MovieConfig& config) const = 0;
};

struct SoundExtensions {
  std::string awb, acb, primaryPart, secondaryPart;
};

// A configuration lives as long as every manager and database built from it.
class SoundConfig final : public GroupConfig {
 public:
  SoundConfig(GroupConfig group, SoundExtensions extensions, std::shared_ptr<const SoundManagerBuilder> builder,
              std::shared_ptr<const SoundDatabaseBuilder> database)
      : GroupConfig(std::move(group)), m_Ext(std::move(extensions)), m_builder(std::move(builder)),
        m_database(std::move(database)) {}

  const std::string& AwbExtension() const { return m_Ext.awb; }
  const std::string& AcbExtension() const { return m_Ext.acb; }
  const std::string& PrimaryPartExtension() const { return m_Ext.primaryPart; }
  const std::string& SecondaryPartExtension() const { return m_Ext.secondaryPart; }
  // The extension of a file of `type`; none for Unknown.
  std::optional<std::string> GetExtension(SoundFileType type) const;
  // Throws InvalidOperationException when no builder is configured.
  std::unique_ptr<ISoundFileManager> BuildManager(const Platform& platform) const;
  std::unique_ptr<ISoundLoadDatabase> BuildDatabase(const Platform& platform) const;

 private:
  SoundExtensions m_Ext;
  std::shared_ptr<const SoundManagerBuilder> m_builder;
  std::shared_ptr<const SoundDatabaseBuilder> m_database;
};

struct MovieExtensions {
  std::string usm, primaryPart, secondaryPart;
};

class MovieConfig final : public GroupConfig {
 public:
  MovieConfig(GroupConfig group, MovieExtensions extensions, std::shared_ptr<const MovieManagerBuilder> builder,
              std::shared_ptr<const MovieDatabaseBuilder> database)
      : GroupConfig(std::move(group)), m_Ext(std::move(extensions)), m_builder(std::move(builder)),
        m_database(std::move(database)) {}

  const std::string& Extension() const { return m_Ext.usm; }
  const std::string& PrimaryPartExtension() const { return m_Ext.primaryPart; }
  const std::string& SecondaryPartExtension() const { return m_Ext.secondaryPart; }
  // The extension of `variant`; none for a value outside the three variants.
  std::optional<std::string> GetExtension(FileVariant variant) const;
  std::unique_ptr<IMovieFileManager> BuildManager(const Platform& platform) const;
  std::unique_ptr<IMovieLoadDatabase> BuildDatabase(const Platform& platform) const;

 private:
  MovieExtensions m_Ext;
  std::shared_ptr<const MovieManagerBuilder> m_builder;
  std::shared_ptr<const MovieDatabaseBuilder> m_database;
};

}  // namespace Parvelin::Downloads::Media
