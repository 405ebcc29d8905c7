/*
 * Keeps one loaded copy of each save section for the whole program and hands out references to it.
 * Every accessor goes through Get, which calls LoadSaveData when nothing is loaded, so the first
 * access to one section loads them all. Loading fills a new Sections object and then moves it into
 * the shared optional. Setters change memory only; writing a file is left to the section's own
 * Save, so a reload drops changes that were not saved. DeleteAllData and DeleteNavigationRead
 * remove files and then load again, so that memory follows the disk.
 */
#include "tarsk/data/save/MngSaveData.h"

#include <optional>
#include <string>

#include "system/Statics.h"
#include "tarsk/data/save/SaveDataUtil.h"

namespace Tarsk {

using namespace Data::SaveData;

namespace {

// All sections sit in one object, so they are loaded together or not at all. The members share
// their names with their types, which is why the types are written with their namespaces. A new
// section needs a member here, a line in LoadSaveData, accessors, and its file name in
// SectionFileNames; without that name, DeleteAllData would leave its file behind.
struct Sections {
  Data::SaveData::UserSaveData UserSaveData;
  Data::SaveData::EventSaveData EventSaveData;
  Data::SaveData::MovieSaveData MovieSaveData;
  Lumeva::Scripts::Chat::ChatSaveData ChatSaveData;
  Data::SaveData::CardSaveData CardSaveData;
  Data::SaveData::FriendSaveData FriendSaveData;
  Data::SaveData::ShopSaveData ShopSaveData;
  Data::SaveData::DeckSaveData DeckSaveData;
  Data::SaveData::AdventureSaveData AdventureSaveData;
  Data::SaveData::ItemSaveData ItemSaveData;
  Data::SaveData::NavigationSaveData NavigationSaveData;
  Data::SaveData::OptionSaveData OptionSaveData;
  Data::SaveData::PresentBoxSaveData PresentBoxSaveData;
  Data::SaveData::ReadSaveData ReadSaveData;
  Data::SaveData::LiveSaveData LiveSaveData;
  Data::SaveData::LimitedLiveSaveData LimitedLiveSaveData;
  Data::SaveData::DialogSaveData DialogSaveData;
  Data::SaveData::MissionSaveData MissionSaveData;
  Data::SaveData::BadgeAndVoiceConditionSaveData BadgeAndVoiceConditionSaveData;
  Data::SaveData::TitleScreenSaveData TitleScreenSaveData;
  Lumeva::MultiSaveData MultiSaveData;
  Data::SaveData::StoreReviewSaveData StoreReviewSaveData;
  // The constructor of this section reads the group master table to build its filters, so merely
  // creating a Sections object already uses that table.
  Data::SaveData::MusicLibrarySaveData MusicLibrarySaveData;
  Data::SaveData::OfflineGameSaveData OfflineGameSaveData;
};

// An empty optional means that nothing is loaded yet. As a static inside a function it is created
// at the first call, so code that runs during static initialisation in another source file can use
// it too.
std::optional<Sections>& Loaded() {
  static std::optional<Sections> sections;
  return sections;
}

// A reset (between tests, on a restart) forgets the loaded sections: the next use loads them
// again from the save folder, as at start-up.
const System::StaticReset s_mngSaveDataReset([] { Loaded().reset(); });

// The returned reference, and those the accessors take from it, end when the optional is reset. A
// later LoadSaveData assigns into the same object instead: references to whole sections stay valid
// but show new contents, while references to elements inside a section's containers may not
// survive.
Sections& Get() {
  if (!Loaded()) MngSaveData::LoadSaveData();
  // LoadSaveData has filled the optional by now, or has left by an exception, so the dereference
  // always finds a value.
  return *Loaded();
}

}  // namespace

// A section's Load must not call the MngSaveData accessors. During the first load the optional is
// still empty, so Get would start the whole load again and never finish.
void MngSaveData::LoadSaveData() {
  Sections sections;
  // The calls follow the order of SectionFileNames, not the order of the members in Sections. Keep
  // the two lists in step when adding a section.
  sections.UserSaveData = Data::SaveData::UserSaveData::Load();
  sections.CardSaveData = Data::SaveData::CardSaveData::Load();
  sections.ChatSaveData = Lumeva::Scripts::Chat::ChatSaveData::Load();
  sections.FriendSaveData = Data::SaveData::FriendSaveData::Load();
  sections.ItemSaveData = Data::SaveData::ItemSaveData::Load();
  sections.NavigationSaveData = Data::SaveData::NavigationSaveData::Load();
  sections.OptionSaveData = Data::SaveData::OptionSaveData::Load();
  sections.PresentBoxSaveData = Data::SaveData::PresentBoxSaveData::Load();
  sections.ReadSaveData = Data::SaveData::ReadSaveData::Load();
  sections.ShopSaveData = Data::SaveData::ShopSaveData::Load();
  sections.DeckSaveData = Data::SaveData::DeckSaveData::Load();
  sections.LiveSaveData = Data::SaveData::LiveSaveData::Load();
  sections.EventSaveData = Data::SaveData::EventSaveData::Load();
  sections.LimitedLiveSaveData = Data::SaveData::LimitedLiveSaveData::Load();
  sections.AdventureSaveData = Data::SaveData::AdventureSaveData::Load();
  sections.DialogSaveData = Data::SaveData::DialogSaveData::Load();
  sections.MissionSaveData = Data::SaveData::MissionSaveData::Load();
  sections.MovieSaveData = Data::SaveData::MovieSaveData::Load();
  sections.BadgeAndVoiceConditionSaveData = Data::SaveData::BadgeAndVoiceConditionSaveData::Load();
  sections.TitleScreenSaveData = Data::SaveData::TitleScreenSaveData::Load();
  sections.MultiSaveData = Lumeva::MultiSaveData::Load();
  sections.StoreReviewSaveData = Data::SaveData::StoreReviewSaveData::Load();
  sections.MusicLibrarySaveData = Data::SaveData::MusicLibrarySaveData::Load();
  sections.OfflineGameSaveData = Data::SaveData::OfflineGameSaveData::Load();
  // The result is published only after every section has loaded. If one of the calls above throws,
  // the sections loaded earlier stay in place unchanged.
  Loaded() = std::move(sections);
}

// This and the getters below return the shared object itself, so a change made through the
// reference is seen by all later callers, but it reaches the file only when the section is saved.
Data::SaveData::UserSaveData& MngSaveData::UserSaveData() { return Get().UserSaveData; }
// The setters replace the whole section in memory and write nothing. The parameter type needs its
// namespace, because inside this class the plain name means the accessor.
void MngSaveData::UserSaveData(Data::SaveData::UserSaveData value) { Get().UserSaveData = std::move(value); }
Data::SaveData::ItemSaveData& MngSaveData::ItemSaveData() { return Get().ItemSaveData; }
void MngSaveData::ItemSaveData(Data::SaveData::ItemSaveData value) { Get().ItemSaveData = std::move(value); }
Data::SaveData::NavigationSaveData& MngSaveData::NavigationSaveData() { return Get().NavigationSaveData; }
void MngSaveData::NavigationSaveData(Data::SaveData::NavigationSaveData value) { Get().NavigationSaveData = std::move(value); }
Data::SaveData::OptionSaveData& MngSaveData::OptionSaveData() { return Get().OptionSaveData; }
void MngSaveData::OptionSaveData(Data::SaveData::OptionSaveData value) { Get().OptionSaveData = std::move(value); }
Data::SaveData::PresentBoxSaveData& MngSaveData::PresentBoxSaveData() { return Get().PresentBoxSaveData; }
void MngSaveData::PresentBoxSaveData(Data::SaveData::PresentBoxSaveData value) { Get().PresentBoxSaveData = std::move(value); }
Data::SaveData::ReadSaveData& MngSaveData::ReadSaveData() { return Get().ReadSaveData; }
void MngSaveData::ReadSaveData(Data::SaveData::ReadSaveData value) { Get().ReadSaveData = std::move(value); }
// A caller that edits and saves must hold a reference, as in LiveSaveData().FavoMusicIdList() =
// {1}. Storing the result in a plain variable would make a copy, and edits to that copy would not
// show up here.
Data::SaveData::LiveSaveData& MngSaveData::LiveSaveData() { return Get().LiveSaveData; }
void MngSaveData::LiveSaveData(Data::SaveData::LiveSaveData value) { Get().LiveSaveData = std::move(value); }
Data::SaveData::MusicLibrarySaveData& MngSaveData::MusicLibrarySaveData() { return Get().MusicLibrarySaveData; }
// The filters travel with the assigned value even though they are not part of its file. A reload,
// in contrast, switches them all on again.
void MngSaveData::MusicLibrarySaveData(Data::SaveData::MusicLibrarySaveData value) {
  Get().MusicLibrarySaveData = std::move(value);
}
// Entries changed through LimitedLiveTable() are picked up when this section's Save copies the
// table into its stored list.
Data::SaveData::LimitedLiveSaveData& MngSaveData::LimitedLiveSaveData() { return Get().LimitedLiveSaveData; }
void MngSaveData::LimitedLiveSaveData(Data::SaveData::LimitedLiveSaveData value) {
  Get().LimitedLiveSaveData = std::move(value);
}
Data::SaveData::DialogSaveData& MngSaveData::DialogSaveData() { return Get().DialogSaveData; }
void MngSaveData::DialogSaveData(Data::SaveData::DialogSaveData value) { Get().DialogSaveData = std::move(value); }
Data::SaveData::MissionSaveData& MngSaveData::MissionSaveData() { return Get().MissionSaveData; }
void MngSaveData::MissionSaveData(Data::SaveData::MissionSaveData value) { Get().MissionSaveData = std::move(value); }
Data::SaveData::BadgeAndVoiceConditionSaveData& MngSaveData::BadgeAndVoiceConditionSaveData() { return Get().BadgeAndVoiceConditionSaveData; }
void MngSaveData::BadgeAndVoiceConditionSaveData(Data::SaveData::BadgeAndVoiceConditionSaveData value) { Get().BadgeAndVoiceConditionSaveData = std::move(value); }
Data::SaveData::TitleScreenSaveData& MngSaveData::TitleScreenSaveData() { return Get().TitleScreenSaveData; }
void MngSaveData::TitleScreenSaveData(Data::SaveData::TitleScreenSaveData value) { Get().TitleScreenSaveData = std::move(value); }
// DeleteAllData keeps this section's file but still reloads the object, so levels changed without
// a save go back to what the file holds.
Lumeva::MultiSaveData& MngSaveData::MultiSaveData() { return Get().MultiSaveData; }
void MngSaveData::MultiSaveData(Lumeva::MultiSaveData value) { Get().MultiSaveData = std::move(value); }
Data::SaveData::StoreReviewSaveData& MngSaveData::StoreReviewSaveData() { return Get().StoreReviewSaveData; }
void MngSaveData::StoreReviewSaveData(Data::SaveData::StoreReviewSaveData value) { Get().StoreReviewSaveData = std::move(value); }
Data::SaveData::OfflineGameSaveData& MngSaveData::OfflineGameSaveData() { return Get().OfflineGameSaveData; }
void MngSaveData::OfflineGameSaveData(Data::SaveData::OfflineGameSaveData value) {
  Get().OfflineGameSaveData = std::move(value);
}
Data::SaveData::CardSaveData& MngSaveData::CardSaveData() { return Get().CardSaveData; }
void MngSaveData::CardSaveData(Data::SaveData::CardSaveData value) { Get().CardSaveData = std::move(value); }
Data::SaveData::FriendSaveData& MngSaveData::FriendSaveData() { return Get().FriendSaveData; }
void MngSaveData::FriendSaveData(Data::SaveData::FriendSaveData value) { Get().FriendSaveData = std::move(value); }
Data::SaveData::ShopSaveData& MngSaveData::ShopSaveData() { return Get().ShopSaveData; }
void MngSaveData::ShopSaveData(Data::SaveData::ShopSaveData value) { Get().ShopSaveData = std::move(value); }
Data::SaveData::DeckSaveData& MngSaveData::DeckSaveData() { return Get().DeckSaveData; }
void MngSaveData::DeckSaveData(Data::SaveData::DeckSaveData value) { Get().DeckSaveData = std::move(value); }
Data::SaveData::AdventureSaveData& MngSaveData::AdventureSaveData() { return Get().AdventureSaveData; }
void MngSaveData::AdventureSaveData(Data::SaveData::AdventureSaveData value) { Get().AdventureSaveData = std::move(value); }
Data::SaveData::EventSaveData& MngSaveData::EventSaveData() { return Get().EventSaveData; }
void MngSaveData::EventSaveData(Data::SaveData::EventSaveData value) { Get().EventSaveData = std::move(value); }
Lumeva::Scripts::Chat::ChatSaveData& MngSaveData::ChatSaveData() { return Get().ChatSaveData; }
void MngSaveData::ChatSaveData(Lumeva::Scripts::Chat::ChatSaveData value) { Get().ChatSaveData = std::move(value); }
Data::SaveData::MovieSaveData& MngSaveData::MovieSaveData() { return Get().MovieSaveData; }
void MngSaveData::MovieSaveData(Data::SaveData::MovieSaveData value) { Get().MovieSaveData = std::move(value); }

void MngSaveData::DeleteNavigationRead() {
  // The files must go first, since Load would otherwise read the old marks back.
  DeleteData(Data::SaveData::NavigationSaveData::FileName);
  // Only this one section is replaced. If the others were already loaded, they keep their unsaved
  // changes, which a full LoadSaveData would drop.
  Get().NavigationSaveData = Data::SaveData::NavigationSaveData::Load();
}

void MngSaveData::DeleteNoticeRead() { Get().ReadSaveData.DeleteNoticeData_Debug(); }

// Touches files only. The section in memory keeps its values, and a later Save would write them
// out again, so callers load the section anew afterwards.
void MngSaveData::DeleteData(std::string_view logicalName) {
  // A string_view cannot be joined with a suffix by +, so the name is copied into a string first.
  const std::string name(logicalName);
  // For "DeckSaveData.dat" this deletes "DeckSaveData.dat", "DeckSaveData.dat_bk",
  // "DeckSaveData.dat_hash" and "DeckSaveData.dat_bk_hash". The suffix comes after the extension.
  for (const char* suffix : {"", "_bk", "_hash", "_bk_hash"}) SaveDataUtil::DeleteData(name + suffix);
}

void MngSaveData::DeleteAllData() {
  // One of the 24 names is skipped, so 23 sections with four names each give 92 delete calls.
  for (const auto name : SectionFileNames)
    if (name != KeptOnDeleteAll) DeleteData(name);
  // Without this reload, the old values would stay in memory and the next Save of a section would
  // bring its deleted data back.
  LoadSaveData();
}

// The path is handled before the reload, so the sections are read from whatever directory is then
// in force. The reload happens on every call and discards unsaved changes.
void MngSaveData::ReloadChangeSaveData(const IServerConfig& config) {
  Data::SaveData::SaveDataUtil::ChangeSaveDataPath(config);
  ReloadSaveData();
}

}  // namespace Tarsk
