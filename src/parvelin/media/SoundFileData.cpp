/*
 * Classifies sound files by the ending of their identifiers, derives bundle and cue sheet names
 * from them, and builds the sound-bank record.
 */
#include "parvelin/media/SoundFileData.h"

#include <array>
#include <utility>

namespace Parvelin::Downloads::Media {

SoundFileType SoundFileTypeUtility::GetFileType(std::string_view id, std::string_view* suffix) {
  static constexpr std::array<std::pair<std::string_view, SoundFileType>, 6> kSuffixes = {{
      {IdentifierAcbSuffix, SoundFileType::Acb},
      {IdentifierAcbPrimaryPartSuffix, SoundFileType::AcbPrimaryPart},
      {IdentifierAcbSecondaryPartSuffix, SoundFileType::AcbSecondaryPart},
      {IdentifierAwbSuffix, SoundFileType::Awb},
      {IdentifierAwbPrimaryPartSuffix, SoundFileType::AwbPrimaryPart},
      {IdentifierAwbSecondaryPartSuffix, SoundFileType::AwbSecondaryPart},
  }};
  // No suffix ends another, so the first match is the only one.
  for (const auto& [text, type] : kSuffixes) {
    if (id.ends_with(text)) {
      if (suffix) *suffix = text;
      return type;
    }
  }
  if (suffix) *suffix = {};
  return SoundFileType::Unknown;
}

std::string SoundFileTypeUtility::GetBundleName(std::string_view id) {
  std::string_view suffix;
  GetFileType(id, &suffix);
  // "bgm/a_awbSecondaryPart" gives "bgm/a"; with no known suffix the whole identifier is returned.
  return std::string(id.substr(0, id.size() - suffix.size()));
}

SoundFileType SoundFileTypeUtility::GetVariant(SoundFileType type, int variant) {
  const bool awb = type == SoundFileType::Awb || type == SoundFileType::AwbPrimaryPart ||
                   type == SoundFileType::AwbSecondaryPart;
  // Relies on the enum listing each family as whole, primary, secondary in a row. AwbSecondaryPart
  // with variant 1 gives 1 + 1 = 2, AwbPrimaryPart; Acb with 2 gives 4 + 2 = 6, AcbSecondaryPart.
  // Unknown falls into the acb family, and a negative variant gives the whole file, like one above
  // 2.
  const int base = static_cast<int>(awb ? SoundFileType::Awb : SoundFileType::Acb);
  return static_cast<SoundFileType>(variant >= 0 && variant <= 2 ? base + variant : base);
}

std::string SoundFileDataUtility::GetCueSheetName(std::string_view identifier) {
  const auto slash = identifier.rfind('/');
  // "bgm/battle/theme" gives "theme"; without a slash the text is returned whole, and a trailing
  // slash leaves an empty name.
  return std::string(slash == std::string_view::npos ? identifier : identifier.substr(slash + 1));
}

// The six file entries are copied, so the record does not depend on the arguments afterwards; the
// local flag stays false until SetHasLocal.
SoundFileData::SoundFileData(std::string identifier, std::string cueSheet, std::string name, std::string hash,
                             std::vector<std::string> labels, const IMediaFileData& acb,
                             const IMediaFileData& acbPrimaryPart, const IMediaFileData& acbSecondaryPart,
                             const IMediaFileData& awb, const IMediaFileData& awbPrimaryPart,
                             const IMediaFileData& awbSecondaryPart, bool enableSplit)
    : m_identifier(std::move(identifier)),
      m_cueSheet(std::move(cueSheet)),
      m_name(std::move(name)),
      m_hash(std::move(hash)),
      m_acb(acb),
      m_acbPrimaryPart(acbPrimaryPart),
      m_acbSecondaryPart(acbSecondaryPart),
      m_awb(awb),
      m_awbPrimaryPart(awbPrimaryPart),
      m_awbSecondaryPart(awbSecondaryPart),
      m_enableSplit(enableSplit),
      m_labels(std::move(labels)) {}

}  // namespace Parvelin::Downloads::Media
