/*
 * Turns a script into one flat token list in two stages. Split takes lines from LineReader, glues
 * them together while their quotes are unbalanced and strips the quotes; SplitLine then cuts each
 * joined line and appends its pieces to the shared result. An empty separator list doubles as the
 * mark of a disposed formatter.
 */
#include "fenlow/command/Formatter.h"

#include <algorithm>
#include <utility>

#include "system/Exceptions.h"

namespace Tamlo {
namespace {

// Line reader over a text: lines end at "\n", "\r\n" or "\r"; a final line without an end
// counts, an end at the very end of the text opens no further line.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : m_Text(text) {}
  bool More() const { return m_Pos < m_Text.size(); }
  std::string_view Next() {
    const std::size_t start = m_Pos;
    const std::size_t end = std::min(m_Text.find_first_of("\r\n", start), m_Text.size());
    m_Pos = end;
    // The condition itself consumes the line end: m_Pos++ steps over its first character, and a
    // "\n" right after "\r" is taken too, so "a\r\nb" gives "a" and "b" with no empty line
    // between.
    if (m_Pos < m_Text.size() && m_Text[m_Pos++] == '\r' && m_Pos < m_Text.size() && m_Text[m_Pos] == '\n') ++m_Pos;
    return m_Text.substr(start, end - start);
  }

 private:
  std::string_view m_Text;
  std::size_t m_Pos = 0;
};

bool HasOddQuotes(std::string_view line) { return std::count(line.begin(), line.end(), '"') % 2 != 0; }

}  // namespace

Formatter::Formatter(std::vector<std::string> separator, SplitOption option) : m_option(option) {
  // An empty separator would match everywhere and advance by 0, so SplitLine would never end.
  std::erase_if(separator, [](const std::string& s) { return s.empty(); });
  if (separator.empty()) throw System::ArgumentException("A formatter needs at least one non-empty separator.");
  m_separeter = std::move(separator);
}

std::vector<std::string> Formatter::Split(std::string_view contents) {
  if (m_separeter.empty()) throw System::InvalidOperationException("The formatter has been disposed.");
  std::vector<std::string> result;
  LineReader reader(contents);
  while (reader.More()) {
    std::string line(reader.Next());
    while (HasOddQuotes(line) && reader.More()) {
      line += '\n';
      line += reader.Next();
    }
    std::erase(line, '"');
    SplitLine(line, result);
  }
  return result;
}

void Formatter::SplitLine(std::string_view line, std::vector<std::string>& out) const {
  auto emit = [&](std::string_view piece) {
    if (m_option == SplitOption::RemoveEmptyEntries && piece.empty()) return;
    out.emplace_back(piece);
  };
  std::size_t start = 0;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const auto match = std::find_if(m_separeter.begin(), m_separeter.end(),
                                    [&](const std::string& sep) { return line.substr(pos).starts_with(sep); });
    if (match == m_separeter.end()) {
      ++pos;
      continue;
    }
    emit(line.substr(start, pos - start));
    pos += match->size();
    start = pos;
  }
  // The rest after the last match is a piece even when empty: "a," gives "a" and "", and a blank
  // line gives one "", unless empty pieces are removed.
  emit(line.substr(start));
}

void Formatter::Dispose() { m_separeter.clear(); }

}  // namespace Tamlo
