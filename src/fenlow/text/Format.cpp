/*
 * Turns type-erased arguments into text and expands composite formats with them. The AsFormat
 * overloads end in AppendCompositeFormat, which copies literal text, parses one item at a time and
 * calls AppendTo on the chosen argument; AppendTo dispatches on the stored kind to the number
 * formatter, the enum helper or an object's own callback. Output goes straight to the caller's
 * string, so text appended before a malformed item stays there when FormatException is thrown.
 */
#include "fenlow/text/Format.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "fenlow/text/NumberFormatting.h"
#include "fenlow/text/Utf16.h"
#include "system/Exceptions.h"

namespace Fenlow {

// The function-local static is built once on first use, and the language makes that step
// thread-safe; the returned reference stays valid until static destruction.
const FormatProvider& FormatProvider::Invariant() noexcept {
  static const FormatProvider invariant;
  return invariant;
}

const FormatProvider& FormatProvider::Current() noexcept { return Invariant(); }

FormatArg::FormatArg(char16_t value) noexcept : m_Kind(Kind::InlineText) {
  m_Inline = {};
  // Half of a surrogate pair has no UTF-8 encoding of its own, so it becomes U+FFFD. Any other
  // single UTF-16 unit needs at most three bytes, which fits the four-byte inline buffer that the
  // unchecked append writes to.
  const UChar32 c = U16_IS_SURROGATE(value) ? 0xFFFD : static_cast<UChar32>(value);
  std::int32_t length = 0;
  auto* bytes = reinterpret_cast<std::uint8_t*>(m_Inline.bytes);
  U8_APPEND_UNSAFE(bytes, length, c);
  m_Inline.size = static_cast<std::uint8_t>(length);
}

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Formats an enum by name for an empty format, G or F, by number for D, and by fixed-width hex for
// X. A value without a name falls through to its number.
void AppendEnum(std::string& out, std::uint64_t bits, bool isSigned, int bitWidth, FormatArg::EnumNamer namer, std::string_view format,
                const FormatProvider& provider) {
  char letter = format.empty() ? 'G' : Upper(format[0]);
  if (format.size() > 1 || (letter != 'G' && letter != 'F' && letter != 'D' && letter != 'X'))
    throw System::FormatException("Format string can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\": \"" +
                                  std::string(format) + "\".");
  if (letter == 'X') {
    // Hex is padded to the full underlying type: a 32-bit enum gives 32 / 4 = 8 digits and picks
    // X8.
    int digits = bitWidth / 4;
    std::string_view hexFormat[] = {"X2", "X4", "X8", "X16"};
    std::string_view f = hexFormat[digits >= 16 ? 3 : digits >= 8 ? 2 : digits >= 4 ? 1 : 0];
    NumberFormatting::FormatUnsigned(out, bits, bitWidth, f, provider);
    return;
  }
  if (letter != 'D') {
    std::string_view name = namer(bits);
    if (!name.empty()) {
      out += name;
      return;
    }
  }
  if (isSigned) NumberFormatting::FormatInteger(out, static_cast<std::int64_t>(bits), bitWidth, {}, provider);
  else NumberFormatting::FormatUnsigned(out, bits, bitWidth, {}, provider);
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format, const FormatProvider& provider) const {
  switch (m_Kind) {
    case Kind::Null: return;
    case Kind::Bool: out += m_Int != 0 ? "True" : "False"; return;
    case Kind::Int: NumberFormatting::FormatInteger(out, m_Int, m_Bits, format, provider); return;
    case Kind::UInt: NumberFormatting::FormatUnsigned(out, m_UInt, m_Bits, format, provider); return;
    case Kind::Double: NumberFormatting::FormatDouble(out, m_Double, format, provider); return;
    // The float was widened to double for storage, so narrowing it back is exact.
    case Kind::Float: NumberFormatting::FormatFloat(out, static_cast<float>(m_Double), format, provider); return;
    case Kind::Text: out.append(m_Text.data, m_Text.size); return;
    case Kind::InlineText: out.append(m_Inline.bytes, m_Inline.size); return;
    case Kind::Enum: AppendEnum(out, m_Enum.bits, m_EnumSigned, m_Bits, m_Enum.namer, format, provider); return;
    case Kind::Object: m_Object.format(out, m_Object.object, format, provider); return;
  }
}

std::string FormatArg::ToString(std::string_view format) const { return ToString(format, FormatProvider::Current()); }

std::string FormatArg::ToString(std::string_view format, const FormatProvider& provider) const {
  std::string out;
  AppendTo(out, format, provider);
  return out;
}

namespace {

constexpr std::size_t kMaxIndex = 1000000;
constexpr std::size_t kMaxWidth = 1000000;

[[noreturn]] void ThrowMalformed(std::string_view format, std::size_t position, std::string_view problem) {
  // Long formats are cut to 200 bytes in the message, while the position still counts from the
  // start of the whole format.
  std::string shown(format.substr(0, 200));
  if (format.size() > 200) shown += "...";
  throw System::FormatException("Input string was not in a correct format: " + std::string(problem) + " at position " +
                                std::to_string(position) + " in \"" + shown + "\".");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The format must not be a view into `out`, since appending can reallocate that string.
void AppendCompositeFormat(std::string& out, const FormatProvider& provider, std::string_view format, std::span<const FormatArg> args) {
  const std::size_t n = format.size();
  std::size_t i = 0;
  std::string escapedSpec;
  while (i < n) {
    const std::size_t special = format.find_first_of("{}", i);
    if (special == std::string_view::npos) {
      out.append(format.substr(i));
      return;
    }
    out.append(format.substr(i, special - i));
    i = special;
    if (format[i] == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      ThrowMalformed(format, i, "unescaped '}'");
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const std::size_t itemStart = i;
    ++i;
    if (i >= n || !IsDigit(format[i])) ThrowMalformed(format, itemStart, "format item without an argument index");
    std::size_t index = 0;
    while (i < n && IsDigit(format[i])) {
      index = index * 10 + static_cast<std::size_t>(format[i] - '0');
      // Checked after each digit, so a long run of digits throws before the sum can overflow;
      // 999999 is the largest index that passes.
      if (index >= kMaxIndex) ThrowMalformed(format, itemStart, "argument index too large");
      ++i;
    }
    while (i < n && format[i] == ' ') ++i;
    std::size_t width = 0;
    bool leftAlign = false;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      if (i < n && format[i] == '-') {
        leftAlign = true;
        ++i;
      }
      // Spaces are skipped before the sign but not after it, so "{0,- 5}" fails here.
      if (i >= n || !IsDigit(format[i])) ThrowMalformed(format, itemStart, "bad alignment");
      while (i < n && IsDigit(format[i])) {
        width = width * 10 + static_cast<std::size_t>(format[i] - '0');
        if (width >= kMaxWidth) ThrowMalformed(format, itemStart, "alignment too large");
        ++i;
      }
      while (i < n && format[i] == ' ') ++i;
    }
    std::string_view spec;
    if (i < n && format[i] == ':') {
      ++i;
      const std::size_t specStart = i;
      bool escaped = false;
      while (true) {
        if (i >= n) ThrowMalformed(format, itemStart, "unclosed format item");
        char c = format[i];
        // A doubled brace is read as an escape before a closing one is considered: in "{0:D2}}}"
        // the first two braces belong to the specifier, which becomes "D2}", and the third closes
        // the item.
        if (c == '}') {
          if (i + 1 < n && format[i + 1] == '}') {
            escaped = true;
            i += 2;
            continue;
          }
          break;
        }
        if (c == '{') {
          if (i + 1 < n && format[i + 1] == '{') {
            escaped = true;
            i += 2;
            continue;
          }
          ThrowMalformed(format, i, "unescaped '{' in format specifier");
        }
        ++i;
      }
      spec = format.substr(specStart, i - specStart);
      if (escaped) {
        escapedSpec.clear();
        // Collapses each doubled brace to one, so "{{}}" reaches the argument as "{}".
        for (std::size_t k = 0; k < spec.size(); ++k) {
          escapedSpec += spec[k];
          if ((spec[k] == '{' || spec[k] == '}') && k + 1 < spec.size() && spec[k + 1] == spec[k]) ++k;
        }
        spec = escapedSpec;
      }
    }
    if (i >= n || format[i] != '}') ThrowMalformed(format, itemStart, i >= n ? "unclosed format item" : "unexpected character in format item");
    ++i;
    // Tested after the whole item has parsed, so a syntax error in an item is reported ahead of
    // its index being beyond the arguments.
    if (index >= args.size())
      throw System::FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list: index " +
                                    std::to_string(index) + " with " + std::to_string(args.size()) + " argument(s).");
    const FormatArg& arg = args[index];
    if (width == 0) {
      arg.AppendTo(out, spec, provider);
      continue;
    }
    const std::size_t before = out.size();
    arg.AppendTo(out, spec, provider);
    // Width counts UTF-16 units while `out` holds UTF-8: an emoji takes four bytes but two units,
    // so width 3 adds one space.
    const std::size_t units = Utf16::Length(std::string_view(out).substr(before));
    if (units < width) {
      if (leftAlign) out.append(width - units, ' ');
      else out.insert(before, width - units, ' ');
    }
  }
}

namespace StringExtensions {

std::string AsFormat(std::string_view format, std::span<const FormatArg> args) {
  return AsFormat(FormatProvider::Current(), format, args);
}

std::string AsFormat(const FormatProvider& provider, std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  // A rough size hint of 16 bytes per argument; longer text still makes the string grow.
  out.reserve(format.size() + 16 * args.size());
  AppendCompositeFormat(out, provider, format, args);
  return out;
}

}  // namespace StringExtensions

}  // namespace Fenlow
