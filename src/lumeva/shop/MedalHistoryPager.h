#pragma once
// The pages of the paid-currency log of the holdings screen: pages fetched once and kept until
// the next opening, transactions older than three months dropped (meeting one ends the log),
// and which page buttons show.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "mirqgamelib/PaymentRecords.h"
#include "system/Delegate.h"

namespace Lumeva {

class MedalHistoryPager {
 public:
  static constexpr int UNDISPLAY_HISTORY_MONTH = 3;

  explicit MedalHistoryPager(std::int32_t pageLength) : m_PageLength(pageLength) {}

  // Step 0 forgets every page and loads page 0; another step moves from the current page (not
  // below 0), fetching the page only when it was not fetched before. A failed request keeps the
  // page shown before and goes to onError.
  void UpdateHistory(int step, System::Action<> onComplete, System::Action<> onError);

  int CurrentPage() const { return m_CurrentPage; }
  bool IsMoreHistory() const { return m_IsMoreHistory; }
  int MaxPage() const { return m_MaxPage; }
  const std::vector<MirqGameLib::Transaction>& Shown() const;
  bool ShowsNext() const { return m_ShowsNext; }
  bool ShowsPrevious() const { return m_CurrentPage != 0; }
  bool ShowsEmpty() const { return Shown().empty(); }

 private:
  std::int32_t m_PageLength;
  int m_CurrentPage = 0;
  bool m_IsMoreHistory = false;
  int m_MaxPage = -1;
  bool m_ShowsNext = false;
  std::map<int, std::vector<MirqGameLib::Transaction>> m_HistoryList;
  // An answer that arrives after the pager is gone is dropped.
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Lumeva
