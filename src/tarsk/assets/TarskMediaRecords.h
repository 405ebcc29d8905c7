/*
 * Wraps a manifest record behind the interfaces the media databases work with. Construction
 * derives the file records, and after that the local flag is the one thing that changes, set
 * through SetHasLocal. The accessors return references into the record, so they are valid for as
 * long as it lives.
 */
#pragma once
// The sound-bank and movie records of the game's sound and movie load databases, made from
// the game's manifest records: one file record per file (whole, primary and secondary part),
// named by the record's identifier and a type suffix, all sharing the record's name.

#include <string>
#include <vector>

#include "parvelin/media/MovieFileData.h"
#include "parvelin/media/SoundFileData.h"
#include "tarsk/assets/TarskManifest.h"

namespace Tarsk::Downloads {

// Adds a cue sheet name to what a movie record has, and six file records: whole, primary and
// secondary part for both acb and awb.
class TarskSoundRecord final : public Parvelin::Downloads::Media::ISoundFileData {
 public:
  using MediaFileData = Parvelin::Downloads::Media::MediaFileData;
  using IMediaFileData = Parvelin::Downloads::Media::IMediaFileData;

  // Takes the manifest by value and moves it in, so a caller that still needs its copy can pass it
  // as an lvalue.
  explicit TarskSoundRecord(TarskSoundManifest manifest);

  // The untouched manifest record, for fields the interface does not offer.
  const TarskSoundManifest& Record() const { return m_manifest; }
  const std::string& CueSheet() const override { return m_CueSheet; }
  const std::string& Identifier() const override { return m_manifest.m_identifier; }
  const std::string& Name() const override { return m_manifest.m_name; }
  const std::string& Hash() const override { return m_manifest.m_hash; }
  const IMediaFileData& Acb() const override { return m_Acb; }
  const IMediaFileData& AcbPrimaryPart() const override { return m_AcbPrimaryPart; }
  const IMediaFileData& AcbSecondaryPart() const override { return m_AcbSecondaryPart; }
  const IMediaFileData& Awb() const override { return m_Awb; }
  const IMediaFileData& AwbPrimaryPart() const override { return m_AwbPrimaryPart; }
  const IMediaFileData& AwbSecondaryPart() const override { return m_AwbSecondaryPart; }
  bool EnableSplit() const override { return m_manifest.m_enableSplit; }
  const std::vector<std::string>& Labels() const override { return m_manifest.m_labels; }
  bool HasLocal() const override { return m_HasLocal; }
  void SetHasLocal(bool value) override { m_HasLocal = value; }

 private:
  // The source for identifier, name, hash, split flag and labels. The file records are derived
  // from it once and would not follow a later change.
  TarskSoundManifest m_manifest;
  // Stored rather than computed on request, because the accessor returns a reference.
  std::string m_CueSheet;
  MediaFileData m_Acb, m_AcbPrimaryPart, m_AcbSecondaryPart, m_Awb, m_AwbPrimaryPart, m_AwbSecondaryPart;
  // False until SetHasLocal is called, so a record whose files have not been looked up counts as
  // not local.
  bool m_HasLocal = false;
};

// Has no cue sheet name; the full identifier is what distinguishes one movie from another.
class TarskMovieRecord final : public Parvelin::Downloads::Media::IMovieFileData {
 public:
  using MediaFileData = Parvelin::Downloads::Media::MediaFileData;
  using IMediaFileData = Parvelin::Downloads::Media::IMediaFileData;

  explicit TarskMovieRecord(TarskMovieManifest manifest);

  const TarskMovieManifest& Record() const { return m_manifest; }
  const std::string& Identifier() const override { return m_manifest.m_identifier; }
  const std::string& Name() const override { return m_manifest.m_name; }
  const std::string& Hash() const override { return m_manifest.m_hash; }
  const IMediaFileData& Usm() const override { return m_Usm; }
  const IMediaFileData& UsmPrimaryPart() const override { return m_UsmPrimaryPart; }
  const IMediaFileData& UsmSecondaryPart() const override { return m_UsmSecondaryPart; }
  bool EnableSplit() const override { return m_manifest.m_enableSplit; }
  const std::vector<std::string>& Labels() const override { return m_manifest.m_labels; }
  bool HasLocal() const override { return m_HasLocal; }
  void SetHasLocal(bool value) override { m_HasLocal = value; }

 private:
  TarskMovieManifest m_manifest;
  // All three exist whether or not the movie is split; EnableSplit tells which apply.
  MediaFileData m_Usm, m_UsmPrimaryPart, m_UsmSecondaryPart;
  bool m_HasLocal = false;
};

}  // namespace Tarsk::Downloads
