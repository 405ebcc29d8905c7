/*
 * Runs a manifest file through its converter and hands the plain bytes to ParseConvertedManifest,
 * turning the converter's System exceptions into ManifestFormatError.
 */
#include "tarsk/assets/ManifestParsers.h"

#include "system/Exceptions.h"
#include "tarsk/assets/ManifestCrypter.h"

namespace Tarsk::Downloads {

Parvelin::Bytes TarskCryptConverter::TarskManifestCrypter::Serialize(Parvelin::Bytes bytes) const {
  return ManifestCrypter::Serialize(bytes);
}

Parvelin::Bytes TarskCryptConverter::TarskManifestCrypter::Deserialize(Parvelin::Bytes bytes) const {
  return ManifestCrypter::Deserialize(bytes);
}

template <class Record>
TarskSingleManifest<Record> TarskManifestFileParser<Record>::Parse(std::span<const std::uint8_t> bytes) const {
  // Tested before the bytes are copied for the converter, so an oversized file costs no memory.
  if (bytes.size() > m_Limits.MaxFileBytes)
    throw ManifestFormatError("Manifest: the file is larger than " + std::to_string(m_Limits.MaxFileBytes) + " bytes");
  Parvelin::Bytes converted;
  try {
    converted = m_Converter->Deserialize(Parvelin::Bytes(bytes.begin(), bytes.end()));
  } catch (const System::Exception& e) {
    throw ManifestFormatError(std::string("Manifest: ") + e.what());
  }
  return ParseConvertedManifest<Record>(m_Form, converted, m_Limits);
}

// Parse is defined in this source file, so each record type needs its instantiation here or
// callers elsewhere fail to link.
template class TarskManifestFileParser<TarskBundleManifest>;
template class TarskManifestFileParser<TarskSoundManifest>;
template class TarskManifestFileParser<TarskMovieManifest>;

}  // namespace Tarsk::Downloads
