#include "tarsk/data/save/MngSaveData.h"

#include <optional>
#include <string>

namespace Tarsk {

using namespace Data::SaveData;

namespace {

struct Sections {
  Data::SaveData::UserSaveData User;
  Data::SaveData::OptionSaveData Option;
  Data::SaveData::TitleScreenSaveData TitleScreen;
  Data::SaveData::StoreReviewSaveData StoreReview;
};

std::optional<Sections>& Loaded() {
  static std::optional<Sections> sections;
  return sections;
}

Sections& Get() {
  if (!Loaded()) MngSaveData::LoadSaveData();
  return *Loaded();
}

}  // namespace

void MngSaveData::LoadSaveData() {
  Sections sections;
  sections.User = Data::SaveData::UserSaveData::Load();
  sections.Option = Data::SaveData::OptionSaveData::Load();
  sections.TitleScreen = Data::SaveData::TitleScreenSaveData::Load();
  sections.StoreReview = Data::SaveData::StoreReviewSaveData::Load();
  Loaded() = std::move(sections);
}

Data::SaveData::UserSaveData& MngSaveData::UserSaveData() { return Get().User; }
void MngSaveData::UserSaveData(Data::SaveData::UserSaveData value) { Get().User = std::move(value); }
Data::SaveData::OptionSaveData& MngSaveData::OptionSaveData() { return Get().Option; }
void MngSaveData::OptionSaveData(Data::SaveData::OptionSaveData value) { Get().Option = std::move(value); }
Data::SaveData::TitleScreenSaveData& MngSaveData::TitleScreenSaveData() { return Get().TitleScreen; }
void MngSaveData::TitleScreenSaveData(Data::SaveData::TitleScreenSaveData value) {
  Get().TitleScreen = std::move(value);
}
Data::SaveData::StoreReviewSaveData& MngSaveData::StoreReviewSaveData() { return Get().StoreReview; }
void MngSaveData::StoreReviewSaveData(Data::SaveData::StoreReviewSaveData value) {
  Get().StoreReview = std::move(value);
}

void MngSaveData::DeleteData(std::string_view logicalName) {
  const std::string name(logicalName);
  for (const char* suffix : {"", "_bk", "_hash", "_bk_hash"}) SaveDataUtil::DeleteData(name + suffix);
}

void MngSaveData::DeleteAllData() {
  for (const auto name : SectionFileNames)
    if (name != KeptOnDeleteAll) DeleteData(name);
  LoadSaveData();
}

}  // namespace Tarsk
