/*
 * Connects the refine dialog to the friend save section. The stored group and member settings are
 * copied into the dialog's own setting types at construction, and Save copies them back into the
 * section. Install hands the dialog a new shared object and raises the flag that IsInstalled
 * reports.
 */
#include "lumeva/friend/FriendRefineSave.h"

#include <memory>
#include <vector>

#include "system/Statics.h"
#include "tarsk/data/save/ScreenMarkSaveData.h"
#include "tarsk/ui/sortdialog/FriendListRefineDialog.h"

namespace Lumeva {

namespace {

using Section = Tarsk::Data::SaveData::FriendSaveData;

class FriendRefineSaveData final : public Tarsk::IFriendRefineSaveData {
 public:
  FriendRefineSaveData() {
    Section section = Section::Load();
    for (const auto& s : section.FriendRefineBandSettingList()) m_Bands.push_back({s.GroupId, s.IsCheck});
    for (const auto& s : section.FriendRefineMemberSettingList()) m_Members.push_back({s.CharacterId, s.IsCheck});
  }
  // Hands out the held copies by reference, so edits land in them directly and reach the section
  // at the next Save.
  std::vector<Tarsk::FriendRefineBandSetting>& BandSettings() override { return m_Bands; }
  std::vector<Tarsk::FriendRefineMemberSetting>& MemberSettings() override { return m_Members; }
  // The rest of the section (favourites, viewed friends) is kept as stored.
  void Save() override {
    // Loaded again instead of being held since construction, so the parts not replaced below go
    // back with their present stored values.
    Section section = Section::Load();
    std::vector<Section::FriendRefineBandSetting> bands;
    for (const auto& s : m_Bands) bands.push_back({s.GroupId, s.IsCheck});
    std::vector<Section::FriendRefineMemberSetting> members;
    for (const auto& s : m_Members) members.push_back({s.CharacterId, s.IsCheck});
    section.FriendRefineBandSettingList(std::move(bands));
    section.FriendRefineMemberSettingList(std::move(members));
    section.Save();
  }

 private:
  std::vector<Tarsk::FriendRefineBandSetting> m_Bands;
  std::vector<Tarsk::FriendRefineMemberSetting> m_Members;
};

bool& FriendRefineSaveInstalled() {
  static bool installed = false;
  return installed;
}

// The callback lowers the flag alone and does not touch the object given to the dialog.
System::StaticReset s_friendRefineSaveReset([] { FriendRefineSaveInstalled() = false; });

}  // namespace

void FriendRefineSave::Install() {
  Tarsk::FriendListRefineDialog::SetSaveData(std::make_shared<FriendRefineSaveData>());
  FriendRefineSaveInstalled() = true;
}

bool FriendRefineSave::IsInstalled() { return FriendRefineSaveInstalled(); }

}  // namespace Lumeva
