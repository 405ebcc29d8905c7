#pragma once
// The songs: one MusicData per music master row with its unlocked flag, the read marks of
// the music shop, the song purchase call and the title screen's data-error test.

#include <cstdint>
#include <memory>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/LiveData.h"

namespace Tarsk {

class MngMusicData {
 public:
  using MusicTable = Fenlow::ListDictionary<std::uint32_t, std::shared_ptr<MusicData>>;
  using MusicList = Fenlow::Collections::ReadOnlyListView<std::shared_ptr<MusicData>>;

  static MusicList MusicDataList();
  static std::shared_ptr<MusicData> GetMusicData(std::uint32_t musicId);
  static bool IsMusicUnlocked(std::uint32_t musicId);
  static bool IsMusicShopRead(std::uint32_t musicId);
  // Adds the ids to the shop's read marks; saves only when one of them was new.
  static void SaveMusicShopRead(const std::vector<std::uint32_t>& musicIdList);
  // True when no song is unlocked (also with an empty table).
  static bool IsCheckDataError();

  static void Init();
  static void CreateWithMst();
  // Handler of the pushed unlocked songs; ignored while the table is empty.
  static void UpdateUnlockMusic(const std::vector<std::uint32_t>& musicIds);

  // An unlocked song, or one without a price row, completes at once without a request; a
  // bought song is unlocked here and in its lives before onComplete. A failed answer calls
  // nothing back.
  static void SendMusicBuy(std::uint32_t musicId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
};

}  // namespace Tarsk
