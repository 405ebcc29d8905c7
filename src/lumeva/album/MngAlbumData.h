#pragma once
// MngAlbumData: the client's copy of the album cards taken over from the predecessor title,
// the two album server calls, and the ownership questions the album screens ask.

#include <cstdint>
#include <string>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/mst/cards/AlbumCardType.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {
struct RecvMigrateRData;
}

namespace Lumeva::Scripts::Album {

class MngAlbumData {
 public:
  using CardList = std::vector<Tarsk::ProtocolData::AlbumCardData>;

  // Empties the album list (the login reset does this).
  static void Init();
  // The album home request. Exactly one of the callbacks runs: onComplete after the list was
  // updated, onFailed with the result code when no answer came (the transport's common
  // handling has run first).
  static void SendHome(System::Action<> onComplete, System::Action<Tarsk::RESULT_CODE> onFailed);
  // The take-over request with the predecessor title's user id and password, as entered.
  // Exactly one of the callbacks runs.
  static void SendMigrate(const std::string& userId, const std::string& password,
                          System::Action<const Tarsk::RecvMigrateRData&> onComplete,
                          System::Action<Tarsk::RESULT_CODE> onFailed);

  // The player has the card in that form (a card held at all gives NORMAL; evolve 1 adds
  // RANKMAX). Id 0 and ids not in the list: false. The first record of an id decides.
  static bool HadCard(std::uint32_t unitId, AlbumConst::CardType type);
  // The player has the card with signature.
  static bool HadSigned(std::uint32_t unitId);
  static const CardList& UnitIdList();
  // Replaces the list (the album update event of the transport, and the offline road's sample).
  static void SetUnitIdList(const CardList& cards);
};

}  // namespace Lumeva::Scripts::Album
