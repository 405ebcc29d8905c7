// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngUserData.h"

#include <utility>

#include "engine/Log.h"
#include "system/Statics.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/UserRankPort.h"
#include "tarsk/records/recv/RecvUserDetailR.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/system/TarskUtils.h"

namespace Tarsk {

namespace {

// Everything the manager changes at run time sits in this one object, so a static reset can
// replace it whole, listeners and rank reporter included.
struct State {
  ManagerUpdateEvent NotifyUserDataUpdate;
  std::map<std::uint32_t, std::uint64_t> CharacterKizunaDict;
  Tarsk::UserData UserData;
  Fenlow::GameTime StartTime;
  MngUserData::RankReporter AchievementRankReporter;
};

State& S() {
  // A function-local static is built on first use, so access does not depend on the order in which
  // files initialise their globals.
  static State state;
  return state;
}

void Construct() {
  Protocol::OnUpdateUserNotify() += [](const ProtocolData::User& user) { MngUserData::UpdateUserProtocolData(user); };
  Protocol::OnUpdateStartTimeNotify() += [](std::int64_t time) { MngUserData::UpdateStartTime(time); };
  Protocol::OnUpdateCharacterNotify() +=
      [](const std::vector<ProtocolData::Character>& list) { MngUserData::UpdateCharacterProtocolData(list); };
}

ManagerConstruction s_construction(&Construct);
const System::StaticReset s_mngUserDataReset([] { S() = State(); });

// The way in for methods that touch the state. Plain S() is left to the reset and to ReportRank,
// whose one caller has already gone through here.
State& Ensured() {
  s_construction.Ensure();
  return S();
}

void ReportRank(std::int32_t rank) {
  if (S().AchievementRankReporter) {
    S().AchievementRankReporter.Invoke(rank);
    return;
  }
  Engine::Log::Warning("MngUserData: no achievements service installed; rank " + std::to_string(rank) + " not reported");
}

}  // namespace

void MngUserData::SetAchievementRankReporter(RankReporter reporter) {
  Ensured().AchievementRankReporter = std::move(reporter);
}

const Tarsk::UserData& MngUserData::UserData() { return Ensured().UserData; }
void MngUserData::UserData(Tarsk::UserData value) { Ensured().UserData = std::move(value); }
const Fenlow::GameTime& MngUserData::StartTime() { return Ensured().StartTime; }
void MngUserData::StartTime(Fenlow::GameTime value) { Ensured().StartTime = value; }
ManagerUpdateEvent& MngUserData::OnUpdateUserData() { return Ensured().NotifyUserDataUpdate; }
const std::map<std::uint32_t, std::uint64_t>& MngUserData::CharacterKizunaDict() { return Ensured().CharacterKizunaDict; }

// Resets the profile and the start time but leaves the bond points, the listeners and the rank
// reporter in place. The current time stands in as start time until UpdateStartTime or the setter
// replaces it.
void MngUserData::Init() {
  auto& s = Ensured();
  s.UserData = Tarsk::UserData();
  s.StartTime = Fenlow::GameTime::Now();
}

void MngUserData::AddExp(std::int32_t exp) {
  // Works on a copy, so the stored profile changes only when the notify reaches
  // UpdateUserProtocolData. Listeners, the saved name and the rank report therefore follow as for
  // any push. A negative amount lowers the total: 150 with -100 becomes 50.
  ProtocolData::User user = UserData().ToUserProtocolData();
  user.exp += exp;
  Protocol::CallOnUpdateUserNotify(user);
}

BAND_CATEGORY MngUserData::GetFavoriteBandCategory() {
  // A favourite group without a master row, such as when none matches the stored id, yields NONE
  // here and an empty name in GetFavoriteBandName.
  const auto row = GroupMstTable::Get(FavoriteMasterGroupId());
  return row ? row->Category() : BAND_CATEGORY::NONE;
}

std::string MngUserData::GetFavoriteBandName() {
  const auto row = GroupMstTable::Get(FavoriteMasterGroupId());
  return row ? row->Name() : std::string();
}

std::string MngUserData::GetFavoriteMemberName() {
  const auto row = CharacterMstTable::Get(FavoriteMasterCharacterId());
  return row ? row->Name() : std::string();
}

std::uint64_t MngUserData::GetKizunaPoint(std::uint32_t characterId) {
  const auto& dict = Ensured().CharacterKizunaDict;
  // Looked up with find, because operator[] would insert a zero entry that CharacterKizunaDict
  // would then show to its callers.
  const auto it = dict.find(characterId);
  return it == dict.end() ? 0 : it->second;
}

void MngUserData::UpdateUserProtocolData(const ProtocolData::User& user) {
  auto& s = Ensured();
  // Must come before the event: listeners take no argument and read the new values back through
  // the manager.
  s.UserData.SetUserProtocolData(user);
  // Listeners run before the name is saved, the rank is reported and the selected titles are
  // rebuilt below, so they must not count on those three steps.
  s.NotifyUserDataUpdate.Call();
  MngSaveData::UserSaveData().SaveUserName(s.UserData.UserName());
  ReportRank(s.UserData.Rank());
  // The selected titles are rebuilt from their ids only when the player holds both.
  const std::uint32_t main = s.UserData.TitleId();
  const std::uint32_t sub = s.UserData.SubTitleId();
  const IHeldAmounts* held = HeldAmounts::Get();
  // Without an installed source of held amounts the titles stay as SetUserProtocolData left them.
  // The same happens when just one of the two ids is held.
  if (held && held->HasTitle(main) && held->HasTitle(sub)) {
    // The main id goes first, matching the accessors that read index 0 as the main title and index
    // 1 as the sub title.
    const std::uint32_t ids[] = {main, sub};
    s.UserData.SetTitleProtocolData(ids);
  }
}

void MngUserData::UpdateCharacterProtocolData(const std::vector<ProtocolData::Character>& characters) {
  auto& s = Ensured();
  // Merges by character: a listed one has its points replaced, not added to, and one left out
  // keeps its own. With 300 for character 5 and 40 for 6, a push of 320 for 5 gives 320 and 40.
  for (const auto& character : characters) s.CharacterKizunaDict[character.master_character_id] = character.exp;
  auto& offline = MngSaveData::OfflineGameSaveData();
  offline.UpdateCharacterList(characters);
  // Saved with each push, since SetupCharacterKizunaDict_Offline rebuilds the points from this
  // copy.
  offline.Save();
}

// The period checks of the system layer read the same start time.
void MngUserData::UpdateStartTime(std::int64_t unixTime) {
  // This handler moves the manager's start time and the system layer's together. Init and the
  // StartTime setter change the manager's value alone.
  Ensured().StartTime = Fenlow::GameTime::CreateLocal(unixTime);
  TarskUtils::SetUserStartTime(unixTime);
}

void MngUserData::SetupCharacterKizunaDict_Offline() {
  auto& dict = Ensured().CharacterKizunaDict;
  // Unlike a push, this replaces the whole map: a character missing from the copy drops to 0
  // points, and an empty copy empties the map.
  dict.clear();
  for (const auto& character : MngSaveData::OfflineGameSaveData().CharacterList())
    dict[character.master_character_id] = character.exp;
}

void MngUserData::UpdateUserTitleProtocolData(const std::vector<std::uint32_t>& titleIdList) {
  auto& s = Ensured();
  // An id of 0 is compared like any other, and a single entry satisfies both checks when the main
  // and sub ids are equal. With both at 0, the list {0, 5} is accepted and {1, 2} is ignored.
  const auto has = [&](std::uint32_t id) {
    for (auto value : titleIdList)
      if (value == id) return true;
    return false;
  };
  if (has(s.UserData.TitleId()) && has(s.UserData.SubTitleId())) s.UserData.SetTitleProtocolData(titleIdList);
}

// Like the other senders here, this leaves the stored profile alone; a change shows in the manager
// once a user record is pushed back through UpdateUserProtocolData.
void MngUserData::SendSetTitles(const std::vector<std::uint32_t>& titleIds, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_user_update_title_ids(titleIds, std::move(onComplete), std::move(onError));
}

void MngUserData::SendSetFavoriteCard(std::uint32_t cardId, std::int32_t favoriteCardEvolve,
                                      System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  // The evolve value is narrowed to one byte, so 0 to 255 are the values that arrive unchanged.
  Protocol::send_user_update_favorite_master_card_id(cardId, static_cast<std::uint8_t>(favoriteCardEvolve),
                                                     std::move(onComplete), std::move(onError));
}

void MngUserData::SendProfileSettings(const std::vector<std::int32_t>& profileSettings, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_user_update_profile_settings(profileSettings, std::move(onComplete), std::move(onError));
}

void MngUserData::SendUserUpdate(UserUpdateOption& option, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  // UserData() also ensures construction, so no separate call is needed here.
  const auto& user = UserData();
  // Empty and 0 mean "keep", so the request carries all six values. A caller therefore cannot
  // blank its comment or unset a card this way: the current value is sent instead.
  if (option.name.empty()) option.name = user.UserName();
  if (option.comment.empty()) option.comment = user.Comment();
  if (option.favorite_master_card_id == 0) option.favorite_master_card_id = user.FavoriteMasterCardId();
  if (option.guest_smile_master_card_id == 0) option.guest_smile_master_card_id = user.SmileFavoriteMasterCardId();
  if (option.guest_pure_master_card_id == 0) option.guest_pure_master_card_id = user.PureFavoriteMasterCardId();
  if (option.guest_cool_master_card_id == 0) option.guest_cool_master_card_id = user.CoolFavoriteMasterCardId();
  Protocol::send_user_update(option.name, option.comment, option.favorite_master_card_id,
                             option.guest_smile_master_card_id, option.guest_pure_master_card_id,
                             option.guest_cool_master_card_id, std::move(onComplete), std::move(onError));
}

void MngUserData::SendTutorialUserName(const std::string& name, System::Action<> onComplete, System::Action<> onError) {
  s_construction.Ensure();
  // The caller's error callback takes no argument, so the result code is dropped in this adapter.
  // It holds its own copy of onError because it runs after this method has returned. The fixed 0
  // is sent as friend_request_disabled.
  Protocol::send_tutorial_user_update_name(name, 0, std::move(onComplete),
                                           System::Action<RESULT_CODE>([onError](RESULT_CODE) { onError.Call(); }));
}

void MngUserData::SendGetUserDetail(const std::vector<std::uint64_t>& userIdList,
                                    System::Action<const RecvUserDetailR&> onSuccess, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_user_detail(userIdList, std::move(onSuccess), std::move(onError));
}

void MngUserData::SendUserBirthdayUpdate(const std::string& birthday, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_user_update_birthday(birthday, std::move(onComplete), std::move(onError));
}

void MngUserData::SendSetFavoriteBand(std::uint32_t groupId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_user_update_favorite_master_group_id(groupId, std::move(onComplete), std::move(onError));
}

void MngUserData::SendSetFavoriteMember(std::uint32_t characterId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_user_update_favorite_master_character_id(characterId, std::move(onComplete), std::move(onError));
}

void MngUserData::InstallPorts() {
  s_construction.Ensure();
  // The rank is read when the port asks, not when it is installed, so later pushes show without
  // installing again.
  UserRankPort::SetRankSource([] { return MngUserData::Rank(); });
}

}  // namespace Tarsk
