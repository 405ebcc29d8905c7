/*
 * Maps file types to extensions and hands the building of managers and databases to the builders
 * the configuration was given. Each Build method passes the configuration itself along, so the
 * builder can read the extensions and the group settings from it. Sound and movie configurations
 * follow the same pattern.
 */
#include "parvelin/media/MediaConfig.h"

#include "parvelin/media/MediaLoadDatabase.h"
#include "parvelin/media/MovieFileManager.h"
#include "parvelin/media/SoundFileManager.h"
#include "system/Exceptions.h"

namespace Parvelin::Downloads::Media {

// A part's extension is the whole file's extension with the part suffix appended: with awb ".awb"
// and primaryPart ".p1", AwbPrimaryPart gives ".awb.p1". No separator is added, so the configured
// strings must bring their own.
std::optional<std::string> SoundConfig::GetExtension(SoundFileType type) const {
  switch (type) {
    case SoundFileType::Awb: return m_Ext.awb;
    case SoundFileType::AwbPrimaryPart: return m_Ext.awb + m_Ext.primaryPart;
    case SoundFileType::AwbSecondaryPart: return m_Ext.awb + m_Ext.secondaryPart;
    case SoundFileType::Acb: return m_Ext.acb;
    case SoundFileType::AcbPrimaryPart: return m_Ext.acb + m_Ext.primaryPart;
    case SoundFileType::AcbSecondaryPart: return m_Ext.acb + m_Ext.secondaryPart;
    default: return std::nullopt;
  }
}

std::unique_ptr<ISoundFileManager> SoundConfig::BuildManager(const Platform& platform) const {
  // The constructor accepts a null builder, so a missing one shows up here, on the first build.
  if (!m_builder) throw System::InvalidOperationException("No sound manager builder for " + Identifier());
  return m_builder->Build(platform, *this);
}

std::unique_ptr<ISoundLoadDatabase> SoundConfig::BuildDatabase(const Platform& platform) const {
  // Tested apart from the manager builder: a configuration with just one of the two can still
  // build that one.
  if (!m_database) throw System::InvalidOperationException("No sound database builder for " + Identifier());
  return m_database->Build(platform, *this);
}

std::optional<std::string> MovieConfig::GetExtension(FileVariant variant) const {
  switch (variant) {
    case FileVariant::Whole: return m_Ext.usm;
    case FileVariant::PrimaryPart: return m_Ext.usm + m_Ext.primaryPart;
    case FileVariant::SecondaryPart: return m_Ext.usm + m_Ext.secondaryPart;
    // A number cast to FileVariant can lie outside the named values, so callers must handle an
    // empty result.
    default: return std::nullopt;
  }
}

std::unique_ptr<IMovieFileManager> MovieConfig::BuildManager(const Platform& platform) const {
  if (!m_builder) throw System::InvalidOperationException("No movie manager builder for " + Identifier());
  return m_builder->Build(platform, *this);
}

std::unique_ptr<IMovieLoadDatabase> MovieConfig::BuildDatabase(const Platform& platform) const {
  if (!m_database) throw System::InvalidOperationException("No movie database builder for " + Identifier());
  return m_database->Build(platform, *this);
}

}  // namespace Parvelin::Downloads::Media
