/*
 * Keeps one process-wide song list, filled by Initialize, and runs each SearchMusicData call on a
 * copy of it: filter first, then text search, then sort. The text search turns the input into
 * terms, prepares one Matcher per term and keeps a song once a term is found in one of its lines.
 * Matching folds both sides with NFKC and compares them through ICU's Japanese collator, with a
 * plain byte search to fall back on when ICU can't supply one. Matchers borrow the collator of the
 * shared MusicTextSearch. ConvertSearchText and MakeIgnoreJoinText stand beside this path and
 * prepare its inputs.
 */
#include "lumeva/musiclibrary/MusicLibrarySearch.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/stsearch.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/Log.h"
#include "lumeva/musicselect/MusicSelectUtil.h"
#include "tarsk/masterdata/IGameMstExtensions.h"

namespace Lumeva::MusicLibrary {

namespace {

// Empty before Initialize and after Destroy, which is a different state from an initialized
// library that holds no songs.
std::optional<MusicList> s_Library;

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
// The full-width space (U+3000) counts as whitespace too.
bool IsWideSpaceAt(std::string_view s, std::size_t i) { return s.compare(i, 3, "\xE3\x80\x80") == 0; }

// Splits at every whitespace (ASCII and the full-width space), dropping empty pieces.
std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  // The index stays below the size, so compare can't throw; a tail shorter than three bytes just
  // compares unequal to the full-width space.
  for (std::size_t i = 0; i < text.size();) {
    if (IsSpace(static_cast<unsigned char>(text[i])) || IsWideSpaceAt(text, i)) {
      // A moved-from string has an unspecified value, so the clear below is what makes the next
      // word start empty.
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
      i += IsWideSpaceAt(text, i) ? 3 : 1;
      continue;
    }
    word += text[i++];
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Lines of a text: every "<br>" and line break ends a line; empty lines are dropped.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  const auto flush = [&] {
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    // The tag is matched in exactly this lower-case form. A "\r\n" pair flushes twice, and the
    // second flush finds an empty line and adds nothing.
    if (text.compare(i, 4, "<br>") == 0) {
      flush();
      i += 4;
    } else if (text[i] == '\n' || text[i] == '\r') {
      flush();
      ++i;
    } else {
      line += text[i++];
    }
  }
  flush();
  return lines;
}

std::string RemoveIgnored(const std::optional<std::regex>& ignore, const std::string& text) {
  return ignore ? std::regex_replace(text, *ignore, "") : text;
}

}  // namespace

// ---- the library list ----

void MusicLibraryUtil::Initialize() {
  MusicList list;
  for (const auto& row : Tarsk::MusicMstTable::Items())
    if (row && row->Locked() != 1 && Tarsk::IGameMstExtensions::IsAvailable(*row)) list.push_back(row);
  // The list is built aside and swapped in whole, so a repeated Initialize replaces the old songs
  // instead of adding to them.
  s_Library = std::move(list);
}

void MusicLibraryUtil::Destroy() { s_Library.reset(); }
bool MusicLibraryUtil::IsInitialized() { return s_Library.has_value(); }
MusicList MusicLibraryUtil::CopyMusicDataQuery() { return s_Library ? *s_Library : MusicList{}; }

// ---- the collator search ----

struct MusicTextSearch::Impl {
  std::unique_ptr<icu::Collator> collator;
};

MusicTextSearch::MusicTextSearch() : m_Impl(std::make_unique<Impl>()) {
  // A failure here isn't reported to the caller: the collator stays null, and matchers built on
  // this object compare bytes.
  UErrorCode status = U_ZERO_ERROR;
  m_Impl->collator.reset(icu::Collator::createInstance(icu::Locale::getJapanese(), status));
  if (U_FAILURE(status)) {
    m_Impl->collator.reset();
    return;
  }
  // Secondary strength: case, width and kana type go, voicing marks stay apart.
  m_Impl->collator->setStrength(icu::Collator::SECONDARY);
}

MusicTextSearch::~MusicTextSearch() = default;

const MusicTextSearch& MusicTextSearch::Shared() {
  static const MusicTextSearch search;
  return search;
}

namespace {

// Applied to the term and to the searched text alike, so that both meet in the same form:
// half-width "ﾊﾛｰ" becomes "ハロー". If the normalizer fails, the unfolded text is returned.
icu::UnicodeString FoldedText(std::string_view text) {
  auto out = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // Widths are folded first (half-width kana and full-width letters become their usual forms):
  // the collator keeps some half-width marks apart inside a search.
  UErrorCode status = U_ZERO_ERROR;
  const auto* nfkc = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status) || !nfkc) return out;
  auto folded = nfkc->normalize(out, status);
  return U_SUCCESS(status) ? folded : out;
}

}  // namespace

struct MusicTextSearch::Matcher::State {
  std::string term;
  icu::UnicodeString pattern;
  std::unique_ptr<icu::StringSearch> search;
};

// The search uses the owner's collator without owning it, so the MusicTextSearch must outlive its
// matchers. With no rule-based collator or an empty folded pattern, `search` stays null and In
// compares bytes with the unfolded term.
MusicTextSearch::Matcher::Matcher(const MusicTextSearch& owner, std::string_view term) : m_State(std::make_unique<State>()) {
  m_State->term = std::string(term);
  m_State->pattern = FoldedText(term);
  auto* rules = dynamic_cast<icu::RuleBasedCollator*>(owner.m_Impl->collator.get());
  if (!rules || m_State->pattern.isEmpty()) return;
  UErrorCode status = U_ZERO_ERROR;
  // The text is set for each search; a one-space text stands in until then.
  m_State->search = std::make_unique<icu::StringSearch>(m_State->pattern, icu::UnicodeString(u" "), rules, nullptr, status);
  if (U_FAILURE(status)) m_State->search.reset();
}

MusicTextSearch::Matcher::~Matcher() = default;
MusicTextSearch::Matcher::Matcher(Matcher&&) noexcept = default;

// An empty term matches even an empty text, so that test has to come first. Each call sets a new
// text on the stored search, so one matcher must not be used from two threads at once.
bool MusicTextSearch::Matcher::In(std::string_view text) {
  if (m_State->term.empty()) return true;
  if (text.empty()) return false;
  // Without a collator the bytes are compared.
  if (!m_State->search) return text.find(m_State->term) != std::string_view::npos;
  UErrorCode status = U_ZERO_ERROR;
  m_State->search->setText(FoldedText(text), status);
  if (U_FAILURE(status)) return text.find(m_State->term) != std::string_view::npos;
  // first returns the offset of the first match, or USEARCH_DONE when there is none; offset 0 is a
  // valid hit.
  const int32_t at = m_State->search->first(status);
  return U_SUCCESS(status) && at != USEARCH_DONE;
}

// Prepares the term anew on each call; for many texts, keep one Matcher as SearchText does.
bool MusicTextSearch::Contains(std::string_view text, std::string_view term) const { return Matcher(*this, term).In(text); }

// ---- search text ----

std::string ConvertSearchText(std::string_view text) {
  bool anyText = false, anySpace = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsWideSpaceAt(text, i)) {
      anySpace = true;
      // Two here and one from the loop step pass the three bytes of the full-width space.
      i += 2;
    } else if (IsSpace(static_cast<unsigned char>(text[i]))) {
      anySpace = true;
    } else {
      anyText = true;
    }
  }
  if (!anyText) return {};
  if (!anySpace) return std::string(text);
  // Trims by moving two byte offsets. For "  first light " (14 bytes) begin goes to 2 and end to
  // 13, leaving the 11 bytes of "first light". Text other than whitespace is known to exist here,
  // so the offsets can't cross.
  std::size_t begin = 0, end = text.size();
  while (begin < end && (IsSpace(static_cast<unsigned char>(text[begin])) || IsWideSpaceAt(text, begin)))
    begin += IsWideSpaceAt(text, begin) ? 3 : 1;
  while (end > begin && (IsSpace(static_cast<unsigned char>(text[end - 1])) || (end >= 3 && IsWideSpaceAt(text, end - 3))))
    end -= IsSpace(static_cast<unsigned char>(text[end - 1])) ? 1 : 3;
  return std::string(text.substr(begin, end - begin));
}

// Duplicates go, but the first-seen order stays, and it matters: alternatives are tried left to
// right, so with "a" before "ab" only the "a" of "ab" is removed.
std::optional<std::regex> MakeIgnoreJoinText(const std::vector<std::string>& ignoreStrings) {
  std::vector<std::string> unique;
  for (const auto& s : ignoreStrings)
    if (!s.empty() && std::find(unique.begin(), unique.end(), s) == unique.end()) unique.push_back(s);
  if (unique.empty()) return std::nullopt;
  std::string pattern;
  for (const auto& s : unique) {
    if (!pattern.empty()) pattern += '|';
    // Every byte that is not a letter or digit is escaped, so each string stands as a literal.
    for (const char c : s) {
      const auto u = static_cast<unsigned char>(c);
      // Only ASCII is escaped. Bytes from 0x80 up go in as they are, so "・" and "." give "・|\.".
      if (u < 0x80 && !std::isalnum(u)) pattern += '\\';
      pattern += c;
    }
  }
  return std::regex(pattern);
}

MusicList FilterMusic(MusicList songs, const CategoryFilter& categories, const GroupFilter& groups) {
  // Null rows are dropped here, which SearchText and Sort rely on, since they dereference each
  // song unchecked. The category flag is tested before the group flag, so a switched-off category
  // drops a song whatever its group says.
  std::erase_if(songs, [&](const auto& song) {
    if (!song) return true;
    const auto c = categories.find(song->BandCategory());
    if (c != categories.end() && !c->second) return true;
    const auto g = groups.find(song->BandCategory());
    if (g == groups.end()) return false;
    const auto flag = g->second.find(song->MasterGroupId());
    return flag != g->second.end() && !flag->second;
  });
  return songs;
}

MusicList SearchText(MusicList songs, std::string_view text, const std::optional<std::regex>& ignoreJoinText) {
  if (text.empty()) return songs;
  std::vector<std::string> terms;
  const auto add = [&terms](std::string term) {
    if (!term.empty() && std::find(terms.begin(), terms.end(), term) == terms.end()) terms.push_back(std::move(term));
  };
  for (auto& word : SplitWords(text)) {
    // Stripped before the word is moved away on the next line. "ミルキー・ウェイ" with "・" ignored gives
    // two terms, with and without the dot; a word made only of ignored strings strips to nothing
    // and add drops it.
    std::string stripped = RemoveIgnored(ignoreJoinText, word);
    add(std::move(word));
    add(std::move(stripped));
  }
  // Reached for whitespace-only text, which therefore filters nothing.
  if (terms.empty()) return songs;
  std::vector<MusicTextSearch::Matcher> matchers;
  matchers.reserve(terms.size());
  for (const auto& term : terms) matchers.emplace_back(MusicTextSearch::Shared(), term);
  // One term in one line is enough, and a term can't match across a line break. The stripped lines
  // are tried only after the plain ones fail, and only when there is something to ignore.
  std::erase_if(songs, [&](const auto& song) {
    const auto names = SplitLines(song->Name());
    const auto details = SplitLines(song->DetailInfo());
    const auto found = [&](const std::vector<std::string>& lines, bool stripped) {
      for (const auto& line : lines) {
        const std::string shown = stripped ? RemoveIgnored(ignoreJoinText, line) : line;
        for (auto& matcher : matchers)
          if (matcher.In(shown)) return true;
      }
      return false;
    };
    return !(found(names, false) || found(details, false) || (ignoreJoinText && (found(names, true) || found(details, true))));
  });
  return songs;
}

std::optional<MusicList> Sort(MusicList songs, SortType sortType, bool ascending) {
  if (sortType == SortType::ReleaseDate) {
    std::stable_sort(songs.begin(), songs.end(), [](const auto& a, const auto& b) {
      const auto ta = a->ReleaseDateTime().UnixTime(), tb = b->ReleaseDateTime().UnixTime();
      return ta != tb ? ta < tb : a->Id() < b->Id();
    });
  } else if (sortType == SortType::MusicName) {
    // Each reading's collation key once, compared as bytes.
    std::unordered_map<std::uint32_t, std::string> keys;
    keys.reserve(songs.size());
    // Every song gets its key here, so the operator[] lookups in the comparison never insert.
    for (const auto& song : songs) keys.emplace(song->Id(), KanaCollator::Shared().SortKey(song->Kana()));
    std::stable_sort(songs.begin(), songs.end(), [&keys](const auto& a, const auto& b) {
      const auto& ka = keys[a->Id()];
      const auto& kb = keys[b->Id()];
      return ka != kb ? ka < kb : a->Id() < b->Id();
    });
  } else {
    Engine::Log::Error("不正なソートが設定されました => " + std::to_string(static_cast<int>(sortType)));
    return std::nullopt;
  }
  // Reversing the whole list also turns the ties around, so equal dates or readings come out by
  // descending id.
  if (!ascending) std::reverse(songs.begin(), songs.end());
  return songs;
}

std::optional<MusicList> SearchMusicData(std::string_view text, const CategoryFilter& categories, const GroupFilter& groups,
                                         SortType sortType, bool ascending, const std::optional<std::regex>& ignoreJoinText) {
  // Sorting comes last, so it handles only the songs left over. An unknown sort type makes the
  // whole result empty-optional, unlike a search with no hits, which gives an empty list.
  auto list = FilterMusic(MusicLibraryUtil::CopyMusicDataQuery(), categories, groups);
  list = SearchText(std::move(list), text, ignoreJoinText);
  return Sort(std::move(list), sortType, ascending);
}

}  // namespace Lumeva::MusicLibrary
