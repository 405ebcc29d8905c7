/*
 * Walks the text once, copying it as it stands except for the values of secret keys, and then cuts
 * the result to the limit. Masking comes before the cut, so a secret that crosses the limit is
 * already replaced. The walk only tracks strings and never builds a JSON tree, so it also copes
 * with text that ends in the middle.
 */
#include "tarsk/network/LogRedaction.h"

#include <cctype>

namespace Tarsk::Network {
namespace {

bool IsSecretKey(std::string_view key) {
  // The size test excludes a bare "_token" (6 characters).
  return key == "token" || key == "payback_code" || (key.size() > 6 && key.ends_with("_token"));
}

// The end of the JSON string whose opening quote is at `open` (one past the closing quote,
// or the text's end when it is cut off).
std::size_t StringEnd(std::string_view text, std::size_t open) {
  std::size_t i = open + 1;
  while (i < text.size()) {
    if (text[i] == '\\') {
      // Skips the escaped character too, so \" does not end the string.
      i += 2;
    } else if (text[i] == '"') {
      return i + 1;
    } else {
      ++i;
    }
  }
  return text.size();
}

std::size_t SkipSpace(std::string_view text, std::size_t i) {
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

std::string Redact(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '"') {
      out.push_back(text[i++]);
      continue;
    }
    const std::size_t end = StringEnd(text, i);
    out.append(text.substr(i, end - i));
    // A lone quote at the end has length 1 and gives an empty key.
    const std::string_view key = end - i >= 2 ? text.substr(i + 1, end - i - 2) : std::string_view();
    i = end;
    std::size_t colon = SkipSpace(text, i);
    if (colon >= text.size() || text[colon] != ':' || !IsSecretKey(key)) continue;
    std::size_t value = SkipSpace(text, colon + 1);
    out.append(text.substr(i, value - i));
    if (value < text.size() && text[value] == '"') {
      out.append("\"***\"");
      i = StringEnd(text, value);
    } else {
      // A number, true or null has no closing quote, so it runs to the next delimiter.
      std::size_t stop = value;
      while (stop < text.size() && text[stop] != ',' && text[stop] != '}' && text[stop] != ']') ++stop;
      out.append("***");
      i = stop;
    }
  }
  return out;
}

}  // namespace

std::string RedactForLog(std::string_view text, std::size_t limit) {
  std::string redacted = Redact(text);
  if (redacted.size() <= limit) return redacted;
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(redacted[cut]) & 0xC0) == 0x80) --cut;  // UTF-8 boundary
  const std::size_t total = redacted.size();
  redacted.resize(cut);
  // Reports the redacted size; this note comes on top of the limit.
  redacted += "... (" + std::to_string(total) + " bytes)";
  return redacted;
}

}  // namespace Tarsk::Network
