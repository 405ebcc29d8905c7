/*
 * Reads a password-protected zip into memory in one pass over its entries. The archive and each
 * opened entry are held by unique_ptrs whose deleters call libzip, so an early return releases
 * them, the entry before its archive. The first fault ends the whole read with no result: entries
 * already read are dropped, and only folders and unfit names are passed over.
 */
#include "lumeva/album/files/AlbumArchive.h"

#include <zip.h>

#include <memory>

#include "parvelin/base/SafePath.h"

namespace Lumeva::Scripts::Album {

namespace {

struct AlbumZipClose {
  // The archive is only read, so it is discarded; zip_close is the call that would write changes
  // back.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct AlbumZipFileClose {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool AlbumArchiveFault(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

std::optional<AlbumArchive::Entries> AlbumArchive::Unpack(const std::filesystem::path& path, const std::string& password,
                                                           std::string* error) {
  int code = 0;
  std::unique_ptr<zip_t, AlbumZipClose> archive(zip_open(path.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!archive) {
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, code);
    AlbumArchiveFault(error, std::string("not a readable archive: ") + zip_error_strerror(&zipError));
    zip_error_fini(&zipError);
    return std::nullopt;
  }
  if (zip_set_default_password(archive.get(), password.c_str()) != 0) {
    AlbumArchiveFault(error, "the archive takes no password");
    return std::nullopt;
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  // Folders and names skipped later count toward the 256 too.
  if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries) {
    AlbumArchiveFault(error, "too many entries: " + std::to_string(count));
    return std::nullopt;
  }
  Entries entries;
  std::uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      AlbumArchiveFault(error, "entry " + std::to_string(i) + " has no name or size");
      return std::nullopt;
    }
    const std::string name = stat.name;
    if (!name.empty() && name.back() == '/') continue;  // a folder
    // The entry cap is tested first, which keeps the sum from overflowing. Four entries of 16 MiB
    // fill the 64 MiB exactly and pass; one byte more in a fifth fails. Both caps are checked
    // before the buffer is allocated.
    if (stat.size > kMaxEntryBytes || total + stat.size > kMaxTotalBytes) {
      AlbumArchiveFault(error, "entry " + std::to_string(i) + " is too large");
      return std::nullopt;
    }
    std::unique_ptr<zip_file_t, AlbumZipFileClose> file(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
    if (!file) {
      AlbumArchiveFault(error, std::string("entry ") + std::to_string(i) + " cannot be opened: " + zip_strerror(archive.get()));
      return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    // An empty entry skips this read, but the one-byte read below still runs: it must return 0,
    // which shows that the data end where the stated size says.
    zip_int64_t read = bytes.empty() ? 0 : zip_fread(file.get(), bytes.data(), bytes.size());
    std::uint8_t extra = 0;
    // A damaged entry or a wrong password fails here (checksum or authentication code).
    if (read != static_cast<zip_int64_t>(bytes.size()) || zip_fread(file.get(), &extra, 1) != 0) {
      AlbumArchiveFault(error, std::string("entry ") + std::to_string(i) + " cannot be read: " + zip_file_strerror(file.get()));
      return std::nullopt;
    }
    total += stat.size;
    // Only the part behind the last slash is kept: a/b.png and c/b.png both give b.png, and both
    // stay in the list.
    const auto slash = name.find_last_of('/');
    std::string key = slash == std::string::npos ? name : name.substr(slash + 1);
    if (!Parvelin::SafePath::IsSafeName(key) || key.find("..") != std::string::npos) continue;
    entries.emplace_back(std::move(key), std::move(bytes));
  }
  return entries;
}

}  // namespace Lumeva::Scripts::Album
