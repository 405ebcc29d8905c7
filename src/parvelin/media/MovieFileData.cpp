/*
 * Tells a movie file's variant from the ending of its identifier and strips that ending to get the
 * movie's name.
 */
#include "parvelin/media/MovieFileData.h"

namespace Parvelin::Downloads::Media {

FileVariant MovieFileDataUtility::GetFileVariant(std::string_view id, std::string_view* suffix) {
  static constexpr std::pair<std::string_view, FileVariant> kSuffixes[] = {
      {IdentifierUsmSuffix, FileVariant::Whole},
      {IdentifierUsmPrimaryPartSuffix, FileVariant::PrimaryPart},
      {IdentifierUsmSecondaryPartSuffix, FileVariant::SecondaryPart},
  };
  // No suffix here ends another one, so at most one can match and the order is free.
  for (const auto& [text, variant] : kSuffixes) {
    if (id.ends_with(text)) {
      if (suffix != nullptr) *suffix = text;
      return variant;
    }
  }
  if (suffix != nullptr) *suffix = {};
  return FileVariant::Whole;
}

std::string MovieFileDataUtility::GetBundleName(std::string_view id) {
  std::string_view suffix;
  GetFileVariant(id, &suffix);
  // "movie/z_usmPrimaryPart" gives "movie/z"; an identifier without a known suffix comes back
  // unchanged.
  return std::string(id.substr(0, id.size() - suffix.size()));
}

}  // namespace Parvelin::Downloads::Media
