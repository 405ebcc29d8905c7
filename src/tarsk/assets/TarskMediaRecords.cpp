/*
 * Builds the per-file records of a sound bank or movie once, at construction, from the manifest
 * record it takes over. Both constructors go through one helper that joins identifier and suffix.
 */
#include "tarsk/assets/TarskMediaRecords.h"

namespace Tarsk::Downloads {

using Parvelin::Downloads::Media::SoundFileDataUtility;
using Parvelin::Downloads::Media::SoundFileTypeUtility;

namespace {
// For example, identifier a/b/c with the suffix _acb gives a/b/c_acb; the name is passed on
// unchanged.
Parvelin::Downloads::Media::MediaFileData File(const std::string& id, std::string_view suffix, const std::string& name,
                                               const std::string& hash, std::int64_t size) {
  return {id + std::string(suffix), name, hash, size};
}
}  // namespace

TarskSoundRecord::TarskSoundRecord(TarskSoundManifest manifest) : m_manifest(std::move(manifest)) {
  // Reads the member, because the parameter has already been moved from.
  const auto& r = m_manifest;
  // The last segment of the identifier: bgm/live/song_01 gives song_01.
  m_CueSheet = SoundFileDataUtility::GetCueSheetName(r.m_identifier);
  // The file records are made even for a bank that is not split or has no awb; they then carry the
  // manifest's hash and size as they are.
  m_Acb = File(r.m_identifier, SoundFileTypeUtility::IdentifierAcbSuffix, r.m_name, r.m_acbHash, r.m_acbSize);
  m_AcbPrimaryPart = File(r.m_identifier, SoundFileTypeUtility::IdentifierAcbPrimaryPartSuffix, r.m_name,
                          r.m_acbPrimaryPartHash, r.m_acbPrimaryPartSize);
  m_AcbSecondaryPart = File(r.m_identifier, SoundFileTypeUtility::IdentifierAcbSecondaryPartSuffix, r.m_name,
                            r.m_acbSecondaryPartHash, r.m_acbSecondaryPartSize);
  m_Awb = File(r.m_identifier, SoundFileTypeUtility::IdentifierAwbSuffix, r.m_name, r.m_awbHash, r.m_awbSize);
  m_AwbPrimaryPart = File(r.m_identifier, SoundFileTypeUtility::IdentifierAwbPrimaryPartSuffix, r.m_name,
                          r.m_awbPrimaryPartHash, r.m_awbPrimaryPartSize);
  m_AwbSecondaryPart = File(r.m_identifier, SoundFileTypeUtility::IdentifierAwbSecondaryPartSuffix, r.m_name,
                            r.m_awbSecondaryPartHash, r.m_awbSecondaryPartSize);
}

TarskMovieRecord::TarskMovieRecord(TarskMovieManifest manifest) : m_manifest(std::move(manifest)) {
  const auto& r = m_manifest;
  // The suffixes are written out here, whereas the sound ones come from SoundFileTypeUtility.
  m_Usm = File(r.m_identifier, "_usm", r.m_name, r.m_usmHash, r.m_usmSize);
  m_UsmPrimaryPart = File(r.m_identifier, "_usmPrimaryPart", r.m_name, r.m_usmPrimaryPartHash, r.m_usmPrimaryPartSize);
  m_UsmSecondaryPart =
      File(r.m_identifier, "_usmSecondaryPart", r.m_name, r.m_usmSecondaryPartHash, r.m_usmSecondaryPartSize);
}

}  // namespace Tarsk::Downloads
