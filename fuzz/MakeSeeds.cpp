// Writes the binary seeds of the fuzz corpus from the sample content:
//   lumeva-fuzz-seeds CONTENT_DIR CORPUS_DIR
// (the text seeds are copied by fuzz/make_seeds.sh, which runs this).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <zip.h>

#include "crypto/Gzip.h"
#include "lumeva/album/files/AstcEncoder.h"
#include "system/EnumTraits.h"
#include "parvelin/bundles/AssetBundleWriter.h"
#include "parvelin/downloads/BuildMapDataTable.h"
#include "parvelin/downloads/StorageDatabase.h"
#include "parvelin/media/MediaLoadDatabase.h"
#include "tarsk/assets/TarskManifestParser.h"
#include "tarsk/records/FuncId.h"
#include "tarsk/masterdata/GameMstKey.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/network/Packer.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Set by main before the first seed function runs, because Write builds its paths from it.
fs::path g_Corpus;

// Puts a seed at corpus/harness/name, so ("csv", "card") lands in csv/card under the corpus
// folder. A file already there is truncated, so a second run replaces its seeds.
void Write(const std::string& harness, const std::string& name, const Bytes& bytes) {
  const fs::path dir = g_Corpus / harness;
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
}

// Puts the variant number in front of the payload. A harness that calls Pick takes this byte
// modulo its variant count and strips it, so `choice` must stay below that count to select the
// variant of the same number.
Bytes Prefixed(std::uint8_t choice, const Bytes& bytes) {
  Bytes out{choice};
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

Bytes OfText(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The header line and up to `rows` rows of a source table.
std::string Head(const std::string& csv, int rows) {
  std::istringstream in(csv);
  std::string line, out;
  // Row 0 is the header, hence `<=`: with rows = 12 at most 13 lines are kept, and a shorter table
  // simply ends early. getline drops the line break, so it is put back, also after a last line
  // that had none.
  for (int i = 0; i <= rows && std::getline(in, line); ++i) out += line + "\n";
  return out;
}

// The master-data harnesses' tables, in the order of fuzz/harness/MstRowTypes.h.
const char* const kTables[] = {"const", "text", "card", "new_skill", "skill_center", "music"};

// Turns the head of one source table into seeds for five harnesses, one for each stage of its
// encoding: CSV text, gzip content, the inflated stream (used twice) and the encrypted gzip.
void MasterData(const fs::path& content) {
  // The index doubles as the choice byte, so the order of kTables must match the cases of
  // WithTable: "card" is entry 2, and case 2 reads CardMstTable.
  for (std::uint8_t i = 0; i < std::size(kTables); ++i) {
    const auto* table = Tarsk::MstTableRegistry::Find(kTables[i]);
    if (table == nullptr) throw std::runtime_error(std::string("no table ") + kTables[i]);
    const std::string csv = Head(ReadText(content / "mst" / (std::string(kTables[i]) + ".csv")), 12);
    const Bytes gzip = table->CsvToContent(csv);
    const Bytes stream = Cryptograph::Gzip::Decompress(gzip);
    Write("csv", kTables[i], Prefixed(i, OfText(csv)));
    // Written without a choice byte: the gzip harness hands its whole input to the inflater, and a
    // byte in front would spoil the gzip header.
    Write("gzip", kTables[i], gzip);
    Write("mst_rows", kTables[i], Prefixed(i, stream));
    Write("nrbf_document", kTables[i], stream);
    // Encryption is the outer layer, laid over content that is already compressed.
    Write("mst_file", kTables[i], Prefixed(i, Tarsk::GameMstKey::Encrypt(gzip)));
  }
}

// Fills one small manifest of each kind and writes it in both forms, so the two seeds of a kind
// carry the same entries.
void Manifests() {
  using namespace Tarsk::Downloads;
  TarskSingleManifest<TarskBundleManifest> bundles;
  bundles.m_manifestCollection.push_back({"ui_title", "ui/title", "0123456789abcdef0123456789abcdef", 7, 1200,
                                          {"base"}, {"ui"}, {"Assets/UI/title.png", "Assets/UI/logo.png"}});
  // The lists are left empty here and filled in the entry above, so one seed covers both shapes.
  bundles.m_manifestCollection.push_back({"base", "base", "fedcba9876543210fedcba9876543210", 9, 300, {}, {}, {}});
  TarskSingleManifest<TarskSoundManifest> sounds;
  TarskSoundManifest bgm;
  bgm.m_identifier = "bgm_title";
  bgm.m_name = "BGM_TITLE";
  bgm.m_hash = "h1";
  bgm.m_acbHash = "a1";
  bgm.m_acbSize = 330;
  bgm.m_awbHash = "w1";
  // The two part sizes below add up to this one: 47953 + 47 = 48000.
  bgm.m_awbSize = 48000;
  bgm.m_awbPrimaryPartHash = "p1";
  bgm.m_awbPrimaryPartSize = 47953;
  bgm.m_awbSecondaryPartHash = "s1";
  bgm.m_awbSecondaryPartSize = 47;
  bgm.m_labels = {"title"};
  bgm.m_enableSplit = true;
  sounds.m_manifestCollection.push_back(bgm);
  TarskSingleManifest<TarskMovieManifest> movies;
  TarskMovieManifest movie;
  movie.m_identifier = "opening";
  movie.m_name = "opening";
  movie.m_hash = "m1";
  movie.m_usmHash = "u1";
  movie.m_usmSize = 90000;
  movies.m_manifestCollection.push_back(movie);
  // First byte: kind * 2 + form (0 binary, 1 JSON), as the harness reads it.
  Write("manifest", "bundle.bin", Prefixed(0, WriteManifest(ManifestForm::Binary, bundles)));
  Write("manifest", "bundle.json", Prefixed(1, WriteManifest(ManifestForm::Json, bundles)));
  Write("manifest", "sound.bin", Prefixed(2, WriteManifest(ManifestForm::Binary, sounds)));
  Write("manifest", "sound.json", Prefixed(3, WriteManifest(ManifestForm::Json, sounds)));
  // For the harness 4 / 2 = 2 selects the movie manifest and 4 % 2 = 0 the binary form.
  Write("manifest", "movie.bin", Prefixed(4, WriteManifest(ManifestForm::Binary, movies)));
  Write("manifest", "movie.json", Prefixed(5, WriteManifest(ManifestForm::Json, movies)));
}

void StorageTables() {
  using namespace Parvelin::Downloads;
  StorageFileTable table;
  // The second text is the bundle's path, an underscore, the hash given next and the .ab
  // extension, so path and hash agree within the row.
  table.m_list.push_back({"ui_title", "ui/title_0123456789abcdef0123456789abcdef.ab", "0123456789abcdef0123456789abcdef", 7});
  table.m_list.push_back({"base", "base_fedcba9876543210fedcba9876543210.ab", "fedcba9876543210fedcba9876543210", 9});
  Write("storage_table", "table.bin", Prefixed(0, StorageFileTable::ToBinary(table)));
  Write("storage_table", "table.json", Prefixed(1, StorageFileTable::ToJson(table)));
}

void BuildMaps() {
  using namespace Parvelin::Downloads;
  BuildMapDataTable map;
  map.Add(BundleBuildData{"ui/title", "ui_title", {"Assets/a.png", "Assets/b.png"}, {"base"}, "abc", 7, 10, {"ui"}});
  // Each of the two bundles names the other in the same list, so the seed holds a cycle.
  map.Add(BundleBuildData{"base", "base", {}, {"ui_title"}, "h", 1, 2, {}});
  map.Add(AssetBuildData{"Assets/a.png", "g"});
  // 0 must go with the binary form, as the build_map_table harness takes a pick of 0 as binary and
  // 1 as JSON.
  Write("build_map_table", "map.bin", Prefixed(0, BuildMapDataTable::ToBinary(map)));
  Write("build_map_table", "map.json", Prefixed(1, BuildMapDataTable::ToJson(map)));

  using namespace Parvelin::Downloads::Media;
  const MediaFileData acb("se/a_acb", "a", "h1", 10), awb("se/a_awb", "a", "h2", 0);
  const SoundBuildMapTable sounds{{SoundFileData("se/a", "a", "n", "bank", {"l"}, acb, acb, acb, awb, awb, awb, false)}};
  const MediaFileData usm("mv/x_usm", "x", "u", 5);
  const MovieBuildMapTable movies{{MovieFileData("mv/x", "x", "m", {}, usm, usm, usm, true)}};
  // Both media maps are JSON, so here the byte tells sound (0) from movie (1), not one form from
  // another.
  Write("media_build_map", "sound.json", Prefixed(0, BuildMapJson::WriteSound(sounds)));
  Write("media_build_map", "movie.json", Prefixed(1, BuildMapJson::WriteMovie(movies)));
}

// The writer puts its result in a file, so the bundle goes through the temporary folder and is
// read back as bytes for the corpus.
void Bundles() {
  const fs::path file = fs::temp_directory_path() / "lumeva-fuzz-seed.bundle";
  Parvelin::Bundles::AssetBundleWriter("ui/title")
      .Add("Assets/UI/title.txt", Parvelin::Bundles::AssetType::TextAsset, std::string("Title"))
      .Add("Assets/UI/data.bytes", Parvelin::Bundles::AssetType::Binary, Bytes{1, 2, 3, 4})
      .AddScene("Assets/Scenes/Title.scene")
      .Write(file);
  std::ifstream in(file, std::ios::binary);
  Write("bundle_archive", "title.bundle", Bytes(std::istreambuf_iterator<char>(in), {}));
  fs::remove(file);
}

void ServerBodies() {
  const std::string answer =
      R"({"code":0,"server_time":1700000000,"data":{"user":{"user_id":1,"name":"Player","level":12,"exp":3400}}})";
  Write("server_body", "user_get", OfText(Tarsk::Network::Packer::EncodeString(answer)));
  // The refused call: a non-zero code and a message in place of the data object.
  Write("server_body", "error", OfText(Tarsk::Network::Packer::EncodeString(R"({"code":1201,"server_time":1,"message":"x"})")));
}

// Answers of a few calls; the first two bytes give the call's index among the FuncIds.
void ServerAnswers() {
  using Traits = Fenlow::EnumTraits<Tarsk::FuncId>;
  auto write = [](Tarsk::FuncId call, const std::string& name, const std::string& json) {
    // Finds the position of the call in the enumeration's value list, which need not equal its
    // numeric value. The scan stops only on a match, so `call` must be in that list.
    std::size_t index = 0;
    while (Traits::Values[index] != call) ++index;
    // High byte first: index 300 becomes 1, 44, since 1 * 256 + 44 = 300. Two bytes hold indexes
    // up to 65535.
    Bytes bytes{static_cast<std::uint8_t>(index >> 8), static_cast<std::uint8_t>(index)};
    bytes.insert(bytes.end(), json.begin(), json.end());
    Write("server_answer", name, bytes);
  };
  write(Tarsk::FuncId::USER_GET, "user_get",
        R"({"code":0,"server_time":1700000000,"data":{"user":{"user_id":1,"name":"Player","level":12,"exp":3400}}})");
  write(Tarsk::FuncId::GIFT_GET, "gift_get", R"({"code":0,"server_time":1,"data":{"gift_list":[]}})");
  write(Tarsk::FuncId::START, "start_error", R"({"code":1201,"server_time":1,"message":"maintenance"})");
}

}  // namespace

// An album picture (12 x 12 in 6 x 6 blocks) and an archive of two pictures, each entry
// AES-256 with the password the album_archive harness tries.
void AlbumFiles() {
  std::vector<Engine::Color32> pixels(144);
  // The first channel wraps at 256 (i = 37 gives 259, stored as 3), while the second falls evenly
  // from 255 to 112, so the blocks differ from one another.
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(255 - i), 128, 255};
  const Bytes picture = Lumeva::Scripts::Album::AstcEncoder::Encode(pixels, 12, 12, 6, 6, 0.0f);
  Write("album_picture", "quadrants.astc", picture);
  const fs::path path = fs::temp_directory_path() / "lumeva-fuzz-seed-album.zip";
  // ZIP_EXCL makes zip_open fail when the file exists, so a leftover from an interrupted run has
  // to go first.
  fs::remove(path);
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
  if (archive == nullptr) throw std::runtime_error("cannot write the album seed archive");
  // One name has a folder and the other has none, so the seed covers both kinds of entry path.
  for (const char* name : {"Card/card_1.astc", "card_2.astc"}) {
    // The last argument 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
    // `picture` must live until then.
    zip_source_t* source = zip_source_buffer(archive, picture.data(), picture.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) : -1;
    if (index < 0 || zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, "fuzz-password") != 0) {
      // A successful zip_file_add takes over the source, so it is freed here only when the add
      // failed. When just the encryption call failed, zip_discard releases it with the archive.
      if (index < 0 && source) zip_source_free(source);
      zip_discard(archive);
      throw std::runtime_error("cannot add to the album seed archive");
    }
  }
  // The entries are compressed, encrypted and written here, so the file can be read back only
  // afterwards. A failed close leaves the handle open, and it still has to be discarded.
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    throw std::runtime_error("cannot close the album seed archive");
  }
  std::ifstream in(path, std::ios::binary);
  Write("album_archive", "pictures.zip", Bytes(std::istreambuf_iterator<char>(in), {}));
  fs::remove(path);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: lumeva-fuzz-seeds CONTENT_DIR CORPUS_DIR\n";
    return 2;
  }
  g_Corpus = argv[2];
  // An exception from one step skips the steps after it, while seeds already written stay in
  // place. The exit code is then 1, against 2 for a wrong argument count.
  try {
    MasterData(argv[1]);
    Manifests();
    StorageTables();
    Bundles();
    BuildMaps();
    ServerBodies();
    ServerAnswers();
    AlbumFiles();
  } catch (const std::exception& e) {
    std::cerr << "lumeva-fuzz-seeds: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
