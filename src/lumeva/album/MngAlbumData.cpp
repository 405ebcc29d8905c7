#include "lumeva/album/MngAlbumData.h"

#include <algorithm>

#include "system/Statics.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvAlbumHomeR.h"
#include "tarsk/records/recv/RecvMigrateR.h"

namespace Lumeva::Scripts::Album {

namespace {

MngAlbumData::CardList ms_UnitIdHash;

void MngAlbumDataConstruct() {
  Tarsk::Protocol::OnUpdateAlbumUnitListNotify() += [](const MngAlbumData::CardList& cards) { MngAlbumData::SetUnitIdList(cards); };
  Tarsk::MngLoginData::OnInitialized() += [] { MngAlbumData::Init(); };
  Tarsk::AlbumUnitMMstTable::SetHadCardSource(
      [](std::uint32_t unitId, AlbumConst::CardType type) { return MngAlbumData::HadCard(unitId, type); });
}
Tarsk::ManagerConstruction s_mngAlbumDataConstruction(&MngAlbumDataConstruct);
const System::StaticReset s_mngAlbumDataReset([] { ms_UnitIdHash.clear(); });

const Tarsk::ProtocolData::AlbumCardData* FindAlbumCard(std::uint32_t unitId) {
  if (unitId == 0) return nullptr;
  const auto it = std::find_if(ms_UnitIdHash.begin(), ms_UnitIdHash.end(),
                               [unitId](const auto& card) { return card.master_card_id == unitId; });
  return it == ms_UnitIdHash.end() ? nullptr : &*it;
}

}  // namespace

void MngAlbumData::Init() {
  s_mngAlbumDataConstruction.Ensure();
  ms_UnitIdHash.clear();
}

void MngAlbumData::SendHome(System::Action<> onComplete, System::Action<Tarsk::RESULT_CODE> onFailed) {
  s_mngAlbumDataConstruction.Ensure();
  Tarsk::Protocol::send_album_home(System::Action<>([onComplete] { onComplete.Call(); }), std::move(onFailed));
}

void MngAlbumData::SendMigrate(const std::string& userId, const std::string& password,
                               System::Action<const Tarsk::RecvMigrateRData&> onComplete,
                               System::Action<Tarsk::RESULT_CODE> onFailed) {
  s_mngAlbumDataConstruction.Ensure();
  Tarsk::Protocol::send_migrate(userId, password, System::Action<const Tarsk::RecvMigrateR&>([onComplete](const Tarsk::RecvMigrateR& answer) {
                                  onComplete.Call(answer.data ? *answer.data : Tarsk::RecvMigrateRData{});
                                }),
                                std::move(onFailed));
}

bool MngAlbumData::HadCard(std::uint32_t unitId, AlbumConst::CardType type) {
  s_mngAlbumDataConstruction.Ensure();
  const auto* card = FindAlbumCard(unitId);
  if (card == nullptr) return false;
  if (type != AlbumConst::CardType::RANKMAX) return true;
  return card->evolve == 1;
}

bool MngAlbumData::HadSigned(std::uint32_t unitId) {
  s_mngAlbumDataConstruction.Ensure();
  const auto* card = FindAlbumCard(unitId);
  return card != nullptr && card->sign_flag == 1;
}

const MngAlbumData::CardList& MngAlbumData::UnitIdList() {
  s_mngAlbumDataConstruction.Ensure();
  return ms_UnitIdHash;
}

void MngAlbumData::SetUnitIdList(const CardList& cards) {
  s_mngAlbumDataConstruction.Ensure();
  ms_UnitIdHash.assign(cards.begin(), cards.end());
}

}  // namespace Lumeva::Scripts::Album
