#pragma once
// The music library's song list and its search: every released song (`MusicLibraryUtil`),
// narrowed by the category and group filters, searched by words (each word, and the word with
// the ignored joining characters removed, looked for in the title's and the author line's
// lines with a Japanese collator that ignores case, kana type and width), and sorted by
// release date or by reading in either direction.

#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/data/save/MusicLibrarySaveData.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace Lumeva::MusicLibrary {

using MusicList = std::vector<Tarsk::MstPtr<Tarsk::MusicMst>>;

// Every song of the library: released (release label available) and not locked, in table order.
class MusicLibraryUtil {
 public:
  static void Initialize();
  static void Destroy();
  static bool IsInitialized();
  // A fresh copy of the library list (every search starts from one).
  static MusicList CopyMusicDataQuery();
};

// Finds a term in a text the way the search compares: Japanese rules, case, kana type and width
// ignored (voicing marks kept apart).
class MusicTextSearch {
 public:
  static const MusicTextSearch& Shared();
  MusicTextSearch();
  ~MusicTextSearch();
  MusicTextSearch(const MusicTextSearch&) = delete;
  MusicTextSearch& operator=(const MusicTextSearch&) = delete;
  bool Contains(std::string_view text, std::string_view term) const;

  // One term looked for in many texts: the term is prepared once.
  class Matcher {
   public:
    Matcher(const MusicTextSearch& owner, std::string_view term);
    ~Matcher();
    Matcher(Matcher&&) noexcept;
    bool In(std::string_view text);

   private:
    struct State;
    std::unique_ptr<State> m_State;
  };

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

// Empty for a text of whitespace only; kept when it holds no whitespace; otherwise trimmed at
// both ends (inner whitespace stays).
std::string ConvertSearchText(std::string_view text);
// The ignored joining strings as one expression of literals ("a|b"); none without strings.
std::optional<std::regex> MakeIgnoreJoinText(const std::vector<std::string>& ignoreStrings);

using CategoryFilter = std::map<Tarsk::BAND_CATEGORY, bool>;
using GroupFilter = Tarsk::Data::SaveData::MusicGroupFilterTable;
// Songs whose category and group are switched on (a missing entry counts as on).
MusicList FilterMusic(MusicList songs, const CategoryFilter& categories, const GroupFilter& groups);
// Songs in list order that hold one of the text's terms in a line of their title or author line.
MusicList SearchText(MusicList songs, std::string_view text, const std::optional<std::regex>& ignoreJoinText);
// Stable, ties by id ascending, the whole list reversed when descending; none for an unknown sort.
std::optional<MusicList> Sort(MusicList songs, SortType sortType, bool ascending);
// Filter, search, sort.
std::optional<MusicList> SearchMusicData(std::string_view text, const CategoryFilter& categories, const GroupFilter& groups,
                                         SortType sortType, bool ascending, const std::optional<std::regex>& ignoreJoinText);

}  // namespace Lumeva::MusicLibrary
