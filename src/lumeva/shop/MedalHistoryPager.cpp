/*
 * Steps through the payment log, answering from the page map when it can and from ShopBilling
 * otherwise. Callbacks run after the page and button state is updated, so the caller can redraw
 * from the accessors.
 */
#include "lumeva/shop/MedalHistoryPager.h"

#include <algorithm>

#include "fenlow/time/GameTime.h"
#include "lumeva/shop/ShopBilling.h"

namespace Lumeva {

const std::vector<MirqGameLib::Transaction>& MedalHistoryPager::Shown() const {
  static const std::vector<MirqGameLib::Transaction> none;
  const auto it = m_HistoryList.find(m_CurrentPage);
  return it == m_HistoryList.end() ? none : it->second;
}

void MedalHistoryPager::UpdateHistory(int step, System::Action<> onComplete, System::Action<> onError) {
  int target = 0;
  if (step == 0) {
    m_HistoryList.clear();
    m_CurrentPage = 0;
    m_IsMoreHistory = false;
    m_MaxPage = -1;
    m_ShowsNext = false;
  } else {
    target = std::max(0, m_CurrentPage + step);
  }
  if (m_HistoryList.contains(target)) {
    m_CurrentPage = target;
    // A last page of -1 means the end is not known yet, so a kept page then shows the next button.
    m_ShowsNext = target != m_MaxPage;
    onComplete.Call();
    return;
  }
  ShopBilling::SendGetPaymentLog(
      m_PageLength, target,
      [this, alive = std::weak_ptr<bool>(m_Alive), target, onComplete](const MirqGameLib::TransactionHistory& history) {
        // Must come before any member is touched, because this may already be destroyed.
        if (alive.expired()) return;
        m_CurrentPage = target;
        m_IsMoreHistory = history.hasMore();
        const auto now = Fenlow::GameTime::Now();
        std::vector<MirqGameLib::Transaction> kept;
        if (history.getTransactions())
          for (const auto& transaction : *history.getTransactions()) {
            // An entry of 10 January is kept until 10 April and dropped from that moment on.
            if (Fenlow::GameTime::TryParseLocal(transaction.getDate()).AddMonths(UNDISPLAY_HISTORY_MONTH) > now)
              kept.push_back(transaction);
            else
              m_IsMoreHistory = false;
          }
        m_MaxPage = m_IsMoreHistory ? -1 : target;
        m_ShowsNext = m_IsMoreHistory;
        m_HistoryList[target] = std::move(kept);
        onComplete.Call();
      },
      std::move(onError));
}

}  // namespace Lumeva
