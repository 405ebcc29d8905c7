#pragma once
// The present box: the gifts the server reports (waiting ones and a history of received ones),
// how many can still be received, receiving them, and trimming the history to the length the
// constant MAX_GIFT_HISTORY sets.

#include <cstdint>
#include <memory>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/data/model/PresentBoxData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class RecvGiftReceiveR;

class MngPresentBoxData {
 public:
  using PresentBoxDataPtr = std::shared_ptr<PresentBoxData>;

  static Fenlow::Collections::ReadOnlyListView<PresentBoxDataPtr> PresentBoxDataList();
  static bool HasPresentBoxData(std::uint64_t uniqueId);
  // Gifts neither received nor expired (as of the last full list or trimming, less the gifts
  // received since).
  static std::int32_t UnreceivedPresentCount();
  static void UnreceivedPresentCount(std::int32_t value);

  // Replaces the gifts with a full list; expired gifts are left out.
  static void SetPresentDataList(const std::vector<ProtocolData::Gift>& giftList);
  // Adds or updates the pushed gifts, then trims.
  static void UpdatePresentDataList(const std::vector<ProtocolData::Gift>& giftList);
  // Keeps the newest MAX_GIFT_HISTORY received gifts, drops expired unreceived ones and
  // recounts the open ones. Open gifts are never removed.
  static void TrimData();

  // On success marks every requested gift the answer did not report as failed received at the
  // answer's server time, then onSuccess; on a failing code onFailure(code).
  static void SendReceivePresent(const std::vector<std::uint64_t>& idList,
                                 System::Action<const RecvGiftReceiveR&> onSuccess,
                                 System::Action<RESULT_CODE> onFailure);

  // Empties the table; the count is 0.
  static void Init();
};

}  // namespace Tarsk
