#pragma once
// The one place where the loaded save sections live, loaded in a fixed order on first use.

#include <array>
#include <string_view>

#include "tarsk/data/save/ChatSaveData.h"
#include "tarsk/data/save/LiveSaveData.h"
#include "tarsk/data/save/LiveSectionSaveData.h"
#include "tarsk/data/save/MusicLibrarySaveData.h"
#include "tarsk/data/save/OfflineGameSaveData.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/data/save/ReadMarkSaveData.h"
#include "tarsk/data/save/ScreenMarkSaveData.h"
#include "tarsk/data/save/StoreReviewSaveData.h"
#include "tarsk/data/save/StoryEventSaveData.h"
#include "tarsk/data/save/TitleScreenSaveData.h"
#include "tarsk/data/save/UserSaveData.h"

namespace Tarsk {

class IServerConfig;

class MngSaveData {
 public:
  // The logical file names of all sections, in load order.
  static constexpr std::array<std::string_view, 24> SectionFileNames{
      "UserSaveData.dat",        "CardSaveData.dat",      "ChatSaveData.dat",
      "FriendData.dat",          "ItemSaveData.dat",      "NavigationSaveData.dat",
      "OptionSaveData.dat",      "PresentData.dat",       "ReadSaveData.dat",
      "ShopSaveData.dat",        "DeckSaveData.dat",      "LiveSaveData.dat",
      "EventSaveData.dat",       "LimitedLiveSaveData.dat", "AdventureSaveData.dat",
      "DialogSaveData.dat",      "MissionData.dat",       "MovieSaveData.dat",
      "BadgeAndVoiceConditionSaveData.dat", "TitleScreenSaveData.dat", "MultiSaveData.dat",
      "StoreReviewSaveData.dat", "MusicLibrarySaveData.dat", "OfflineGameSaveData.dat"};
  // The multi-live section ("MultiSaveData.dat") survives a delete-all.
  static constexpr std::string_view KeptOnDeleteAll = "MultiSaveData.dat";

  static Data::SaveData::UserSaveData& UserSaveData();
  static void UserSaveData(Data::SaveData::UserSaveData value);
  static Data::SaveData::ItemSaveData& ItemSaveData();
  static void ItemSaveData(Data::SaveData::ItemSaveData value);
  static Data::SaveData::NavigationSaveData& NavigationSaveData();
  static void NavigationSaveData(Data::SaveData::NavigationSaveData value);
  static Data::SaveData::OptionSaveData& OptionSaveData();
  static void OptionSaveData(Data::SaveData::OptionSaveData value);
  static Data::SaveData::PresentBoxSaveData& PresentBoxSaveData();
  static void PresentBoxSaveData(Data::SaveData::PresentBoxSaveData value);
  static Data::SaveData::ReadSaveData& ReadSaveData();
  static void ReadSaveData(Data::SaveData::ReadSaveData value);
  static Data::SaveData::LiveSaveData& LiveSaveData();
  static void LiveSaveData(Data::SaveData::LiveSaveData value);
  static Data::SaveData::MusicLibrarySaveData& MusicLibrarySaveData();
  static void MusicLibrarySaveData(Data::SaveData::MusicLibrarySaveData value);
  static Data::SaveData::LimitedLiveSaveData& LimitedLiveSaveData();
  static void LimitedLiveSaveData(Data::SaveData::LimitedLiveSaveData value);
  static Data::SaveData::DialogSaveData& DialogSaveData();
  static void DialogSaveData(Data::SaveData::DialogSaveData value);
  static Data::SaveData::MissionSaveData& MissionSaveData();
  static void MissionSaveData(Data::SaveData::MissionSaveData value);
  static Data::SaveData::BadgeAndVoiceConditionSaveData& BadgeAndVoiceConditionSaveData();
  static void BadgeAndVoiceConditionSaveData(Data::SaveData::BadgeAndVoiceConditionSaveData value);
  static Data::SaveData::TitleScreenSaveData& TitleScreenSaveData();
  static void TitleScreenSaveData(Data::SaveData::TitleScreenSaveData value);
  static Lumeva::MultiSaveData& MultiSaveData();
  static void MultiSaveData(Lumeva::MultiSaveData value);
  static Data::SaveData::StoreReviewSaveData& StoreReviewSaveData();
  static void StoreReviewSaveData(Data::SaveData::StoreReviewSaveData value);
  static Data::SaveData::OfflineGameSaveData& OfflineGameSaveData();
  static void OfflineGameSaveData(Data::SaveData::OfflineGameSaveData value);
  static Data::SaveData::CardSaveData& CardSaveData();
  static void CardSaveData(Data::SaveData::CardSaveData value);
  static Data::SaveData::FriendSaveData& FriendSaveData();
  static void FriendSaveData(Data::SaveData::FriendSaveData value);
  static Data::SaveData::ShopSaveData& ShopSaveData();
  static void ShopSaveData(Data::SaveData::ShopSaveData value);
  static Data::SaveData::DeckSaveData& DeckSaveData();
  static void DeckSaveData(Data::SaveData::DeckSaveData value);
  static Data::SaveData::AdventureSaveData& AdventureSaveData();
  static void AdventureSaveData(Data::SaveData::AdventureSaveData value);
  static Data::SaveData::EventSaveData& EventSaveData();
  static void EventSaveData(Data::SaveData::EventSaveData value);
  static Lumeva::Scripts::Chat::ChatSaveData& ChatSaveData();
  static void ChatSaveData(Lumeva::Scripts::Chat::ChatSaveData value);
  static Data::SaveData::MovieSaveData& MovieSaveData();
  static void MovieSaveData(Data::SaveData::MovieSaveData value);
  // Deletes the navigation section's files and loads it again as a default.
  static void DeleteNavigationRead();
  // Clears the read notices of the read section, which saves.
  static void DeleteNoticeRead();

  // Loads every section in table order; runs on first use.
  static void LoadSaveData();
  static void ReloadSaveData() { LoadSaveData(); }
  // The save directory stays the same for every server configuration: this reloads.
  static void ReloadChangeSaveData(const IServerConfig& config);
  // Deletes the files of every section but the multi-live one, then reloads.
  static void DeleteAllData();
  // Deletes the section's files: main, backup and the companion "_hash" names.
  static void DeleteData(std::string_view logicalName);
};

}  // namespace Tarsk
