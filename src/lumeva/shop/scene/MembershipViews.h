#pragma once
// The membership's screens apart from their objects: the card's texts, the wallpaper choice
// (the wallpaper in use cannot be chosen; decide is greyed out until another one is tapped),
// the rows of the information dialog's login-bonus and mission tabs with the player's
// progress, and the lines of a pass's contents.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "lumeva/shop/ShopBilling.h"
#include "tarsk/data/model/MembershipData.h"
#include "tarsk/enums/MISSION_STATUS.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"

namespace Lumeva {

struct MembershipCardView {
  std::string userName, number, startDate;
  Tarsk::MstPtr<Tarsk::MembershipWallpaperMst> wallpaper;  // none: no background
  static MembershipCardView Of(const Tarsk::MembershipData& data, const std::string& userName);
  // "000000000".
  static std::string FormatNumber(std::int32_t number);
};

class MembershipWallpaperChoice {
 public:
  using WallpaperPtr = Tarsk::MstPtr<Tarsk::MembershipWallpaperMst>;
  // A copy of the record's valid wallpapers; no selection.
  void Initialize(const Tarsk::MembershipData& data);
  const std::vector<WallpaperPtr>& List() const { return m_List; }
  // Ignored for the wallpaper in use.
  void Select(const WallpaperPtr& wallpaper);
  void Clear() { m_Selected = nullptr; }
  const WallpaperPtr& Selected() const { return m_Selected; }
  bool IsDecideGrayout() const { return m_Selected == nullptr; }
  bool IsInUse(const Tarsk::MembershipWallpaperMst& wallpaper) const { return wallpaper.Id() == m_InUseId; }

 private:
  std::vector<WallpaperPtr> m_List;
  WallpaperPtr m_Selected;
  std::uint32_t m_InUseId = 0;
};

struct MembershipInfoRow {
  std::int32_t number = 0;     // login-bonus day, or the mission id
  std::string title;           // day text or condition text
  std::string rewards;         // one "Common_Amount" per line
  std::string state;
  bool secondColour = false;   // rows at odd positions
};

class MembershipInfoRows {
 public:
  // The login-bonus days of the label ordered by day; with a progress, the days received show
  // so (a day that has no row changes nothing).
  static std::vector<MembershipInfoRow> LoginBonus(const std::string& label, const Tarsk::ProtocolData::LoginBonusProgress* progress);
  // The membership missions of the label in benefit order, each in its progress state unless the
  // player's missions say otherwise.
  static std::vector<MembershipInfoRow> Missions(const std::string& label, const Tarsk::MembershipData* data);
  static std::string MissionStateText(Tarsk::MISSION_STATUS status);
};

// The lines of a pass's contents: one "{0} X {1}" per reward row of the product (item name and
// amount; a value that names no item takes the reward's name of its type, empty when it has
// none), and the free gems granted per ticket.
struct PassContentsLines {
  std::string name;
  std::vector<std::string> buyLines;
  std::vector<std::string> freeGemLines;
  static PassContentsLines Of(const ShopGemData& pass);
};

}  // namespace Lumeva
