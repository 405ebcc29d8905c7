/*
 * Decides which groups are offered and answers a per-character check, both by looking for
 * available cards. Only groups in the release check list depend on their cards, and the tables are
 * read again on each call, so the answers follow the loaded master data.
 */
#include "lumeva/book/MemberIllustrateTargetGroupSetting.h"

#include <algorithm>

#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"

namespace Lumeva::Scripts::MemberIllustrate {

using Tarsk::BAND_CATEGORY;

const MemberIllustrateTargetGroupSetting& MemberIllustrateTargetGroupSetting::Default() {
  static const MemberIllustrateTargetGroupSetting setting(
      {BAND_CATEGORY::TRUV, BAND_CATEGORY::PLOMRE, BAND_CATEGORY::KORVENDA, BAND_CATEGORY::ULVENA, BAND_CATEGORY::VALDIMOURA,
       BAND_CATEGORY::OSKREL},
      {BAND_CATEGORY::VALDIMOURA, BAND_CATEGORY::OSKREL});
  return setting;
}

// An empty id list matches no card and gives false, so a checked group without characters is
// dropped from the offered list.
bool HasAvailableCard(const std::vector<std::uint32_t>& characterIds) {
  for (const auto& card : Tarsk::CardMstTable::Items()) {
    if (!Tarsk::IGameMstExtensions::IsAvailable(*card)) continue;
    if (std::find(characterIds.begin(), characterIds.end(), card->MasterCharacterId()) != characterIds.end()) return true;
  }
  return false;
}

std::vector<BAND_CATEGORY> MemberIllustrateTargetGroupSetting::GetTargetCategoryList() const {
  if (m_ReleaseCheckGroupList.empty()) return m_ViewGroupList;
  std::vector<BAND_CATEGORY> list = m_ViewGroupList;
  for (const BAND_CATEGORY g : m_ReleaseCheckGroupList) {
    if (std::find(list.begin(), list.end(), g) == list.end()) continue;
    std::vector<std::uint32_t> members;
    // Characters count here whether or not their own row is available; only the cards are tested
    // for that.
    for (const auto& chara : Tarsk::CharacterMstTable::Items())
      if (chara->Category() == g) members.push_back(chara->Id());
    if (!HasAvailableCard(members)) list.erase(std::remove(list.begin(), list.end(), g), list.end());
  }
  return list;
}

// True for an unknown id, or for a character of a checked group with no available card. A
// character of an unchecked group gets false without a look at the cards.
bool MemberIllustrateTargetGroupSetting::IsReleasedCharaCard(std::uint32_t charaId) const {
  const auto chara = Tarsk::CharacterMstTable::Get(charaId);
  if (!chara) return true;
  if (std::find(m_ReleaseCheckGroupList.begin(), m_ReleaseCheckGroupList.end(), chara->Category()) == m_ReleaseCheckGroupList.end())
    return false;
  return !HasAvailableCard({charaId});
}

}  // namespace Lumeva::Scripts::MemberIllustrate
