/*
 * Turns a name into an id: Rotate moves its front part behind a marker, Md5 digests the UTF-8
 * form, and ToString writes the digests in hex and swaps each digit for a table character. The
 * single variant digests the rotated name whole, the double one its two sides apart. The result
 * depends on the name alone, so equal names give equal ids.
 */
#include "tarsk/masterdata/base/StringConstVirtualizer.h"

#include <openssl/evp.h>

#include <cctype>

#include "fenlow/text/Utf16.h"
#include "system/Exceptions.h"

namespace Tarsk {
namespace {

constexpr char16_t kMarker = u'|';
constexpr char16_t kSecondMarker = u'~';
constexpr std::array<std::array<char, 10>, 4> kTables = {{
    {'q', '7', 'm', '2', 'x', 'k', '9', 'd', '4', 'w'},
    {'h', '3', 'z', 'r', '8', 't', 'p', '5', 'n', 'c'},
    {'6', 'v', 'j', '1', 'g', 's', 'y', '0', 'f', 'b'},
    {'e', '4', 'k', 'u', '9', 'a', 'i', '2', 'l', 'o'},
}};

void AppendHex(std::string& out, unsigned value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += kDigits[(value >> 4) & 0xF];
  out += kDigits[value & 0xF];
}

}  // namespace

StringConstVirtualizerBase::StringConstVirtualizerBase() : m_Tables(kTables) {}

StringConstVirtualizerBase::Digest StringConstVirtualizerBase::Md5(std::string_view bytes) {
  Digest digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != digest.size())
    throw System::CryptographicException("MD5 failed.");
  return digest;
}

// "MULTI_LIVE" has 10 units and ends in 'E' (69), so s = 10 / (0 + 2) = 5 and the result is
// "_LIVE|MULTI". The test for n == 0 keeps back() from reading an empty view.
std::u16string StringConstVirtualizerBase::Rotate(std::u16string_view name) {
  const std::size_t n = name.size();
  const std::size_t s = n == 0 ? 0 : n / ((name.back() % 3) + 2);
  std::u16string rotated(name.substr(s));
  rotated += kMarker;
  rotated += name.substr(0, s);
  return rotated;
}

std::string StringConstVirtualizerBase::ToString(const std::vector<Digest>& digests) {
  m_StringBuilder.clear();
  for (const Digest& d : digests) {
    const std::size_t m = d.size();
    AppendHex(m_StringBuilder, d[0]);
    // A first byte 3a gives (51 + 97) % 15 = 13, so p = 14 and q = 7: 07 goes in before d[7] and
    // 0e before d[14]. With c = 0, q is 0 and d[0] is written twice, hence 38 characters. A second
    // digest also reads the builder's first two characters, so it shares the first one's
    // positions.
    const std::size_t c = (static_cast<unsigned char>(m_StringBuilder[0]) + static_cast<unsigned char>(m_StringBuilder[1])) % (m - 1);
    const std::size_t p = c + 1;
    const std::size_t q = p / 2;
    for (std::size_t i = 1; i < q; ++i) AppendHex(m_StringBuilder, d[i]);
    AppendHex(m_StringBuilder, static_cast<unsigned>(q));
    for (std::size_t i = q; i < p; ++i) AppendHex(m_StringBuilder, d[i]);
    AppendHex(m_StringBuilder, static_cast<unsigned>(p));
    for (std::size_t i = p; i < m; ++i) AppendHex(m_StringBuilder, d[i]);
  }
  const std::size_t length = m_StringBuilder.size();
  for (std::size_t i = 0; i < length; ++i) {
    const std::size_t t = (i + (i >= length / 2 ? 2 : 0) + i / 4) % 4;
    const char digit = m_StringBuilder[i];
    // 'a' to 'f' share entries 0 to 5 with the digits '0' to '5'. Either '2' or 'c' at i = 0 gives
    // 'm' (109), and 0 + 109 is odd, so 'M' is written.
    const std::size_t entry = digit <= '9' ? static_cast<std::size_t>(digit - '0') : static_cast<std::size_t>(digit - 'a');
    char written = m_Tables[t][entry];
    if (written >= 'a' && (i + static_cast<unsigned char>(written)) % 2 == 1)
      written = static_cast<char>(std::toupper(static_cast<unsigned char>(written)));
    m_StringBuilder[i] = written;
  }
  return m_StringBuilder;
}

std::string StringConstVirtualizerSingle::Virtualize(std::string_view realText) {
  const std::string rotated = Fenlow::Utf16::ToUtf8(Rotate(Fenlow::Utf16::FromUtf8(realText)));
  return ToString({Md5(rotated)});
}

std::string StringConstVirtualizerDouble::Virtualize(std::string_view realText) {
  const std::u16string rotated = Rotate(Fenlow::Utf16::FromUtf8(realText));
  // Rotate inserts a marker even for an empty name, so find succeeds. "MULTI_LIVE" is digested as
  // "_LIVE" and "MULTI~".
  const std::size_t marker = rotated.find(kMarker);
  std::u16string later = rotated.substr(marker + 1);
  later += kSecondMarker;
  return ToString({Md5(Fenlow::Utf16::ToUtf8(rotated.substr(0, marker))), Md5(Fenlow::Utf16::ToUtf8(later))});
}

}  // namespace Tarsk
