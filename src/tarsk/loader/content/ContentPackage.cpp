/*
 * Turns bundles, sounds and movies held in memory into a content folder on disk. Write hashes a
 * source, names its folder after that hash, writes the files and fills a manifest record with
 * their hashes and sizes. The records gather in the WrittenContent result; after the three loops
 * they become the manifests, whose JSON forms give the version hash that names the manifest
 * bundle's folder. The version list is written after that bundle, so the version it names is
 * already on disk. Paths in the result stay relative, and the root is joined on just for writing.
 */
#include "tarsk/loader/content/ContentPackage.h"

#include "system/Json.h"
#include <openssl/evp.h>

#include "parvelin/base/FileBuilder.h"
#include "parvelin/bundles/AssetBundleWriter.h"
#include "parvelin/bundles/Hash128.h"
#include "parvelin/manifest/ManifestVersion.h"
#include "parvelin/media/SplitFile.h"
#include "tarsk/assets/TarskManifestParser.h"
#include "tarsk/loader/TarskManifestConfig.h"

namespace Tarsk::Content {

namespace fs = std::filesystem;
using Parvelin::Bundles::AssetType;
using Parvelin::Bundles::Hash128;
using Tarsk::Downloads::TarskManifestNames;

namespace {

// Lowercase hex of the MD5 digest, the high half of a byte first: a byte of 0x3f adds "3f". MD5
// gives 16 bytes, so the text has 32 characters.
std::string Md5Hex(const std::vector<std::uint8_t>& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 15];
  }
  return text;
}

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The hash of a bundle's content: its assets' paths, types and bytes.
std::string ContentHash(const BundleSource& bundle) {
  // The identifier leads, so two bundles with equal assets still get different folders. Assets and
  // dependencies go in as ordered by the caller, so reordering them changes the hash. Labels are
  // left out: relabelling a bundle keeps its folder.
  std::string all = bundle.Identifier;
  for (const auto& asset : bundle.Assets) {
    // The zero bytes mark where the path and the type end: asset "x" of bundle "b" gives "b", 0,
    // "x", 0, the type's name, 0 and then the raw bytes.
    all += '\0' + asset.Path + '\0' + Parvelin::Bundles::AssetTypeName(asset.Type) + '\0';
    all.append(asset.Bytes.begin(), asset.Bytes.end());
  }
  for (const auto& dependency : bundle.Dependencies) all += '\1' + dependency;
  return Hash128::Compute(all).ToString();
}

// Every bundle with its assets, and the asset list (each asset's id made from its path).
std::string BuildMap(const TarskBundleSingleManifest& manifest) {
  nlohmann::json list = nlohmann::json::array(), assets = nlohmann::json::array();
  // The id depends on the path alone, so it survives new bytes or a move to another bundle. A path
  // listed in two bundles gives two entries with the same id.
  for (const auto& record : manifest.m_manifestCollection)
    for (const auto& path : record.m_assets) assets.push_back({{"m_path", path}, {"m_guid", Hash128::Compute(path).ToString()}});
  for (const auto& record : manifest.m_manifestCollection)
    list.push_back({{"m_name", record.m_name},
                    {"m_identifier", record.m_identifier},
                    {"m_assets", record.m_assets},
                    {"m_dependencies", record.m_dependencies},
                    {"m_hash", record.m_hash},
                    {"m_crc", record.m_crc},
                    {"m_fileSize", record.m_length},
                    {"m_labels", record.m_labels}});
  return nlohmann::json{{"m_prefix", ""}, {"m_bundleList", list}, {"m_assetDBList", assets}}.dump(1);
}

// The default value, an empty hash with size 0, stands for a file that was not written.
struct MediaFile {
  std::string hash;
  std::int64_t size = 0;
};

// Writes one media file (and its parts when split); the whole file's hash and size, then the parts'.
std::array<MediaFile, 3> WriteMedia(const fs::path& root, const fs::path& folder, const std::string& stem,
                                    const std::vector<std::uint8_t>& bytes, bool split, WrittenContent& out) {
  // Slot 0 is the whole file, 1 the primary part, 2 the secondary part. Slots left unfilled keep
  // their defaults and reach the manifest record that way.
  std::array<MediaFile, 3> files{};
  // Empty input writes nothing and adds nothing to out.Files; a sound without a stream ends here
  // for its awb.
  if (bytes.empty()) return files;
  files[0] = {Md5Hex(bytes), static_cast<std::int64_t>(bytes.size())};
  WriteFileAtomic(root / folder / stem, bytes);
  out.Files.push_back(folder / stem);
  // The whole file stays beside its parts, so a split adds two files instead of replacing the
  // first.
  if (split) {
    std::vector<std::uint8_t> primary, secondary;
    Parvelin::Downloads::SplitFile::Split(bytes, primary, secondary);
    files[1] = {Md5Hex(primary), static_cast<std::int64_t>(primary.size())};
    files[2] = {Md5Hex(secondary), static_cast<std::int64_t>(secondary.size())};
    WriteFileAtomic(root / folder / (stem + "PrimaryPart"), primary);
    WriteFileAtomic(root / folder / (stem + "SecondaryPart"), secondary);
    out.Files.push_back(folder / (stem + "PrimaryPart"));
    out.Files.push_back(folder / (stem + "SecondaryPart"));
  }
  return files;
}

// Labels and the Split flag are not hashed, so the same media keeps its folder with or without
// parts.
std::string MediaHash(const MediaSource& media) {
  std::string all = media.Identifier + '\0';
  all.append(media.Main.begin(), media.Main.end());
  // Keeps the border between the two: Main "ab" with Stream "c" hashes differently from Main "a"
  // with Stream "bc".
  all += '\0';
  all.append(media.Stream.begin(), media.Stream.end());
  return Hash128::Compute(all).ToString();
}

}  // namespace

void WriteFileAtomic(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  Parvelin::detail::ReplaceFile(path, bytes);
}

std::vector<std::uint8_t> ReadFileBytes(const fs::path& path) { return Parvelin::detail::ReadAllBytes(path); }

// Leaves the added sources untouched, so it can run again, for instance with another root. Folders
// of earlier hashes are not removed.
WrittenContent ContentPackage::Write(const fs::path& root, const std::string& environment, bool fileList,
                                     const std::string& dateTime) const {
  WrittenContent out;
  const fs::path platform = kPlatformFolder;
  nlohmann::json list = nlohmann::json::array();
  for (const auto& bundle : m_Bundles) {
    TarskBundleManifest record;
    record.m_identifier = bundle.Identifier;
    record.m_name = bundle.Identifier;
    // Needed before the write because it names the folder, hence taken from the source and not
    // from the finished bundle file.
    record.m_hash = ContentHash(bundle);
    record.m_dependencies = bundle.Dependencies;
    record.m_labels = bundle.Labels;
    Parvelin::Bundles::AssetBundleWriter writer(bundle.Identifier);
    for (const auto& asset : bundle.Assets) {
      writer.Add(asset.Path, asset.Type, asset.Bytes);
      record.m_assets.push_back(asset.Path);
    }
    const fs::path relative = platform / record.m_hash / (record.m_name + ".bundle");
    record.m_crc = writer.Write(root / relative);
    // Read back from disk, so this has to follow the write.
    record.m_length = static_cast<std::int64_t>(fs::file_size(root / relative));
    out.Files.push_back(relative);
    // Joined with "/" by hand, so the entry reads the same whatever separator the system uses, and
    // without the platform folder that out.Files carries.
    list.push_back(record.m_hash + "/" + record.m_name + ".bundle");
    out.Bundles.m_manifestCollection.push_back(std::move(record));
  }
  for (const auto& sound : m_Sounds) {
    TarskSoundManifest record;
    record.m_identifier = sound.Identifier;
    record.m_name = sound.Identifier;
    record.m_hash = MediaHash(sound);
    record.m_labels = sound.Labels;
    record.m_enableSplit = sound.Split;
    // One hash covers both files of a sound, so they share a folder and the suffix tells them
    // apart.
    const fs::path folder = platform / "Sound" / record.m_hash;
    const auto acb = WriteMedia(root, folder, sound.Identifier + "_acb", sound.Main, sound.Split, out);
    const auto awb = WriteMedia(root, folder, sound.Identifier + "_awb", sound.Stream, sound.Split, out);
    record.m_acbHash = acb[0].hash, record.m_acbSize = acb[0].size;
    record.m_acbPrimaryPartHash = acb[1].hash, record.m_acbPrimaryPartSize = acb[1].size;
    record.m_acbSecondaryPartHash = acb[2].hash, record.m_acbSecondaryPartSize = acb[2].size;
    record.m_awbHash = awb[0].hash, record.m_awbSize = awb[0].size;
    record.m_awbPrimaryPartHash = awb[1].hash, record.m_awbPrimaryPartSize = awb[1].size;
    record.m_awbSecondaryPartHash = awb[2].hash, record.m_awbSecondaryPartSize = awb[2].size;
    out.Sounds.m_manifestCollection.push_back(std::move(record));
  }
  for (const auto& movie : m_Movies) {
    TarskMovieManifest record;
    record.m_identifier = movie.Identifier;
    record.m_name = movie.Identifier;
    record.m_hash = MediaHash(movie);
    record.m_labels = movie.Labels;
    record.m_enableSplit = movie.Split;
    // Main alone becomes a file; a Stream given for a movie would change the hash but not be
    // written.
    const auto usm = WriteMedia(root, platform / "Movie" / record.m_hash, movie.Identifier + "_usm", movie.Main, movie.Split, out);
    record.m_usmHash = usm[0].hash, record.m_usmSize = usm[0].size;
    record.m_usmPrimaryPartHash = usm[1].hash, record.m_usmPrimaryPartSize = usm[1].size;
    record.m_usmSecondaryPartHash = usm[2].hash, record.m_usmSecondaryPartSize = usm[2].size;
    out.Movies.m_manifestCollection.push_back(std::move(record));
  }

  using Tarsk::Downloads::ManifestForm;
  using Tarsk::Downloads::WriteManifest;
  const auto bundleBinary = WriteManifest(ManifestForm::Binary, out.Bundles);
  const auto bundleJson = WriteManifest(ManifestForm::Json, out.Bundles);
  const auto soundBinary = WriteManifest(ManifestForm::Binary, out.Sounds);
  const auto soundJson = WriteManifest(ManifestForm::Json, out.Sounds);
  const auto movieBinary = WriteManifest(ManifestForm::Binary, out.Movies);
  const auto movieJson = WriteManifest(ManifestForm::Json, out.Movies);
  // Environment and date play no part, so the same content published under another environment
  // keeps its version folder. The build map is not hashed either, being derived from the bundle
  // records.
  out.VersionHash = Hash128::Compute(Text(bundleJson) + '\0' + Text(soundJson) + '\0' + Text(movieJson)).ToString();

  Parvelin::Bundles::AssetBundleWriter manifest(TarskManifestNames::ManifestBundle);
  // Holds the writer by reference; all adds have to come before manifest.Write below.
  auto add = [&manifest](const std::string& name, const std::vector<std::uint8_t>& bytes) {
    manifest.Add(name + ".bytes", AssetType::TextAsset, bytes);
  };
  add(TarskManifestNames::BundleManifest, bundleBinary);
  add(std::string(TarskManifestNames::BundleManifest) + "Json", bundleJson);
  add(TarskManifestNames::SoundManifest, soundBinary);
  add(std::string(TarskManifestNames::SoundManifest) + "Json", soundJson);
  add(TarskManifestNames::MovieManifest, movieBinary);
  add(std::string(TarskManifestNames::MovieManifest) + "Json", movieJson);
  const std::string map = BuildMap(out.Bundles);
  add(TarskManifestNames::BuildMap, std::vector<std::uint8_t>(map.begin(), map.end()));
  const fs::path manifestPath = platform / out.VersionHash / (std::string(TarskManifestNames::ManifestBundle) + ".bundle");
  manifest.Write(root / manifestPath);
  out.Files.push_back(manifestPath);

  // The table starts empty, so the file names this one version: an older version list is replaced,
  // not extended.
  Parvelin::ManifestVersionTable versions;
  versions.m_list.push_back({environment, "1", out.VersionHash, dateTime});
  const std::string csv = versions.WriteCsv();
  WriteFileAtomic(root / TarskManifestNames::VersionList, std::vector<std::uint8_t>(csv.begin(), csv.end()));
  out.Files.push_back(TarskManifestNames::VersionList);
  // Names the bundles alone, neither the media files nor the manifest bundle.
  if (fileList) {
    const std::string text = list.dump(1);
    WriteFileAtomic(root / platform / "filelist.json", std::vector<std::uint8_t>(text.begin(), text.end()));
    out.Files.push_back(platform / "filelist.json");
  }
  return out;
}

}  // namespace Tarsk::Content
