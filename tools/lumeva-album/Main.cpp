// lumeva-album: makes the album's picture archives.
//
//   lumeva-album pack OUT.zip [--password TEXT] [--block N] ENTRY=PICTURE.png ...
//
// Each picture becomes the ASTC file ENTRY (blocks N x N, 6 by default) in the zip file OUT,
// every entry AES-256 encrypted under the archive's password: the client's password of the
// archive's file name unless --password gives another (for archives that must not open).
// Faults print one line on stderr and exit with status 1; wrong arguments exit with status 2.

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "lumeva/album/AlbumSettings.h"
#include "lumeva/album/files/AstcEncoder.h"

namespace {

int Usage() {
  std::cerr << "usage: lumeva-album pack OUT.zip [--password TEXT] [--block N] ENTRY=PICTURE.png ...\n";
  return 2;
}

int Pack(const std::vector<std::string>& args) {
  if (args.empty()) return Usage();
  const std::filesystem::path out = args[0];
  std::string password = Lumeva::Scripts::Album::AlbumSettings::CreateKey(out.filename().string());
  int block = 6;
  std::vector<std::pair<std::string, std::string>> entries;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--password" && i + 1 < args.size()) {
      password = args[++i];
    } else if (args[i] == "--block" && i + 1 < args.size()) {
      block = std::stoi(args[++i]);
    } else {
      const auto eq = args[i].find('=');
      if (eq == std::string::npos || eq == 0) return Usage();
      entries.emplace_back(args[i].substr(0, eq), args[i].substr(eq + 1));
    }
  }
  std::vector<std::vector<std::uint8_t>> payloads;
  payloads.reserve(entries.size());
  for (const auto& [entry, picture] : entries) {
    std::ifstream in(picture, std::ios::binary);
    std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    if (!in && !in.eof()) throw std::runtime_error(picture + ": cannot be read");
    const auto image = Engine::Png::Decode(png.data(), png.size(), picture);
    payloads.push_back(Lumeva::Scripts::Album::AstcEncoder::Encode(image.pixels, image.width, image.height, block, block));
  }
  std::filesystem::create_directories(out.parent_path().empty() ? "." : out.parent_path());
  std::filesystem::remove(out);
  int code = 0;
  zip_t* archive = zip_open(out.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (archive == nullptr) throw std::runtime_error(out.string() + ": cannot be created");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    zip_source_t* source = zip_source_buffer(archive, payloads[i].data(), payloads[i].size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entries[i].first.c_str(), source, ZIP_FL_OVERWRITE) : -1;
    if (index < 0 || zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password.c_str()) != 0) {
      if (source && index < 0) zip_source_free(source);
      const std::string what = zip_strerror(archive);
      zip_discard(archive);
      throw std::runtime_error(out.string() + ": " + entries[i].first + ": " + what);
    }
  }
  if (zip_close(archive) != 0) {
    const std::string what = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error(out.string() + ": " + what);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] != "pack") return Usage();
  try {
    return Pack({args.begin() + 1, args.end()});
  } catch (const std::exception& e) {
    std::cerr << "lumeva-album: " << e.what() << "\n";
    return 1;
  }
}
