/*
 * Computes a file's MD5 in blocks and compares it with a hexadecimal text. Validate builds on
 * Compute and the digit converter, and ValidateAsync runs Validate in the background; failures
 * along the way come out as an empty digest or false.
 */
#include "parvelin/media/FileHash.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "parvelin/base/Background.h"

namespace Parvelin::Downloads::Media {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
struct DigestFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
}  // namespace

int FileHash::ConvertHexCharacterToInt32(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<FileHash::Digest> FileHash::Compute(const std::filesystem::path& file) {
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
  std::unique_ptr<EVP_MD_CTX, DigestFree> ctx(EVP_MD_CTX_new());
  // unique_ptr skips its deleter for null, so a failed open or allocation can return here without
  // a call to fclose on null.
  if (!in || !ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
  std::vector<unsigned char> buffer(std::size_t{1} << 20);
  for (;;) {
    const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in.get());
    if (n > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), n) != 1) return std::nullopt;
    // A short read means end of file or an error, and ferror below tells which. A file that
    // exactly fills the last block takes one more read of 0 bytes.
    if (n < buffer.size()) break;
  }
  if (std::ferror(in.get())) return std::nullopt;
  Digest digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size()) return std::nullopt;
  return digest;
}

bool FileHash::Validate(const std::filesystem::path& file, std::string_view expectedHash) {
  // Keeps the index 2 * i + 1, at most 31, inside the text, and refuses before the file is read.
  if (expectedHash.size() != 32) return false;
  const auto digest = Compute(file);
  if (!digest) return false;
  for (std::size_t i = 0; i < digest->size(); ++i) {
    const int high = ConvertHexCharacterToInt32(expectedHash[2 * i]);
    const int low = ConvertHexCharacterToInt32(expectedHash[2 * i + 1]);
    // The sign tests are needed: "1g" would give 16 - 1 = 15 and match the byte 0x0F. A good pair
    // such as "a3" gives 10 * 16 + 3 = 163.
    if (high < 0 || low < 0 || high * 16 + low != (*digest)[i]) return false;
  }
  return true;
}

void FileHash::ValidateAsync(std::filesystem::path file, std::string expectedHash, std::function<void(bool)> done) {
  Background::Run<bool>([file = std::move(file), hash = std::move(expectedHash)] { return Validate(file, hash); },
                        [done = std::move(done)](std::optional<bool> ok, std::exception_ptr) {
                          // No value from the background run counts as a failed check, and the
                          // exception is not passed on.
                          if (done) done(ok.value_or(false));
                        });
}

}  // namespace Parvelin::Downloads::Media
