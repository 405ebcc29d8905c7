#pragma once
// Reading and writing the game's manifests in both forms.
//
// Binary: AES-256-CBC (ManifestCrypter) over one gzip stream over one MS-NRBF object graph
// whose root is the kind's single manifest ("TarskBinaryBundleSingleManifest", ...) with
// the member m_manifestCollection, an array of the kind's binary records. Members are
// matched by name in any order; unknown members are ignored, a member of another type fails.
// JSON: {"m_manifestCollection": [ {"m_identifier": ..., ...}, ... ]}.
// The layout the writer gives is read in one pass straight into the records; other layouts
// of the format go through the object graph.
//
// Reading is bounded (file size, inflated size, object count, nesting) and allow-listed
// (only the kind's two class names may appear). Every record is then checked before its
// names and hashes can become paths: identifiers and names are safe relative paths, hash
// texts safe names, the bundle hash 32 hexadecimal digits, sizes not negative. Any fault
// throws ManifestFormatError naming the place.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/Exceptions.h"
#include "tarsk/assets/ManifestForm.h"
#include "tarsk/assets/TarskManifest.h"

namespace Tarsk::Downloads {

class ManifestFormatError : public System::InvalidDataException {
 public:
  explicit ManifestFormatError(const std::string& message) : System::InvalidDataException(message) {}
  const char* TypeName() const noexcept override { return "ManifestFormatError"; }
};

struct ManifestLimits {
  std::size_t MaxFileBytes = std::size_t{64} << 20;
  std::size_t MaxInflatedBytes = std::size_t{256} << 20;
  std::size_t MaxRecords = std::size_t{1} << 20;
};

// The root class name of the binary form of a kind: "TarskBinaryBundleSingleManifest", ...
template <class Record>
const char* SingleManifestClassName();

// Parses a whole manifest file (the binary form is decrypted here).
template <class Record>
TarskSingleManifest<Record> ParseManifest(ManifestForm form, std::span<const std::uint8_t> bytes,
                                          const ManifestLimits& limits = {});
// Parses a manifest that has passed its converter: the binary form as its gzip stream.
template <class Record>
TarskSingleManifest<Record> ParseConvertedManifest(ManifestForm form, std::span<const std::uint8_t> bytes,
                                                   const ManifestLimits& limits = {});

// The file of `manifest` (the binary form encrypted). Throws ManifestFormatError when a
// record would not pass ParseManifest's checks.
template <class Record>
std::vector<std::uint8_t> WriteManifest(ManifestForm form, const TarskSingleManifest<Record>& manifest);

// The checks ParseManifest applies to each record; throws ManifestFormatError.
void ValidateRecord(const TarskBundleManifest& record, std::size_t index);
void ValidateRecord(const TarskSoundManifest& record, std::size_t index);
void ValidateRecord(const TarskMovieManifest& record, std::size_t index);

// The checks of identifiers and names (a relative path of safe names) and of hash texts (a
// safe name): Parvelin::SafePath's.
bool IsSafeManifestPath(std::string_view text);
bool IsSafeManifestName(std::string_view text);

}  // namespace Tarsk::Downloads
