#pragma once
// The titles the player owns, one object per title id in the order first added. Every pushed
// title list is also written through into the offline copy of the account, from which the
// offline mode rebuilds the table.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "tarsk/data/model/UserData.h"

namespace Tarsk {

class MngTitleData {
 public:
  using TitlePtr = std::shared_ptr<const TitleData>;

  static Fenlow::Collections::ReadOnlyListView<TitlePtr> TitleDataList();
  static bool HasTitle(std::uint32_t titleId);
  // None when not owned.
  static TitlePtr GetTitleData(std::uint32_t titleId);
  // The main and the sub title, each none when not owned.
  static std::array<TitlePtr, 2> GetTitleData(std::uint32_t mainTitleId, std::uint32_t subTitleId);
  // Update handler of pushed title ids: ids with a title row that are not owned yet are
  // added; the whole list goes to the offline copy, which is saved.
  static void SetTitleDataList(const std::vector<std::uint32_t>& titleIds);
  // Offline mode: rebuilds the table from the offline copy.
  static void SetupTitleDataTable_Offline();
  static void Init();
};

}  // namespace Tarsk
