/*
 * Holds the songs in a table keyed by music id, reached through Music(), which subscribes the
 * unlock push before first use. CreateWithMst has to fill the table first, because pushes and
 * purchases only unlock songs that are already in it. The shop's read marks are kept in the save
 * data and do not depend on the table.
 */
#include "tarsk/data/managers/MngMusicData.h"

#include <algorithm>
#include <utility>

#include "system/Statics.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/music/MusicShopPriceMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

MngMusicData::MusicTable ms_MusicDataTable;

void ConstructMusic() {
  Protocol::OnUpdateMusicListNotify() += [](const std::vector<std::uint32_t>& ids) { MngMusicData::UpdateUnlockMusic(ids); };
}

ManagerConstruction s_music(&ConstructMusic);
const System::StaticReset s_musicReset([] { ms_MusicDataTable.Clear(); });

MngMusicData::MusicTable& Music() {
  s_music.Ensure();
  return ms_MusicDataTable;
}

}  // namespace

MngMusicData::MusicList MngMusicData::MusicDataList() { return Music().ValueList(); }

std::shared_ptr<MusicData> MngMusicData::GetMusicData(std::uint32_t musicId) {
  const auto* found = Music().Find(musicId);
  return found ? *found : nullptr;
}

// An id without a song counts as locked.
bool MngMusicData::IsMusicUnlocked(std::uint32_t musicId) {
  const auto music = GetMusicData(musicId);
  return music && music->IsUnlocked();
}

bool MngMusicData::IsMusicShopRead(std::uint32_t musicId) {
  return MngSaveData::ShopSaveData().ReadMusicShopIdHash.contains(musicId);
}

void MngMusicData::SaveMusicShopRead(const std::vector<std::uint32_t>& musicIdList) {
  auto& shop = MngSaveData::ShopSaveData();
  bool added = false;
  // The compound |= evaluates its right side every time, so the remaining ids are still inserted
  // after the first new one.
  for (const std::uint32_t id : musicIdList) added |= shop.ReadMusicShopIdHash.insert(id).second;
  if (added) shop.Save();
}

bool MngMusicData::IsCheckDataError() {
  const auto list = Music().ValueList();
  return std::none_of(list.begin(), list.end(), [](const auto& music) { return music->IsUnlocked(); });
}

void MngMusicData::Init() { Music().Clear(); }

void MngMusicData::CreateWithMst() {
  auto& table = Music();
  // Rebuilding makes new MusicData objects: earlier unlocks are lost until they are pushed again,
  // and pointers taken before no longer belong to the table.
  table.Clear();
  for (const auto& row : MusicMstTable::Items()) table.Add(row->Id(), std::make_shared<MusicData>(row));
}

void MngMusicData::UpdateUnlockMusic(const std::vector<std::uint32_t>& musicIds) {
  auto& table = Music();
  if (table.IsEmpty()) return;
  for (const std::uint32_t id : musicIds)
    if (auto* music = table.Find(id)) (*music)->SetUnlock();
}

void MngMusicData::SendMusicBuy(std::uint32_t musicId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  if (IsMusicUnlocked(musicId) || MusicShopPriceMstTable::NotHas(musicId)) {
    onComplete.Call();
    return;
  }
  Protocol::send_music_buy(musicId, System::Action<>([musicId, onComplete] {
                             // Raises the same event as a server push, so this manager's handler
                             // and other subscribers unlock what belongs to the song before
                             // onComplete runs.
                             Protocol::CallOnUpdateMusicListNotify({musicId});
                             onComplete.Call();
                           }), std::move(onError));
}

}  // namespace Tarsk
