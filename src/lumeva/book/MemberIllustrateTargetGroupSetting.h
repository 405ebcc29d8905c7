#pragma once
// Which idol groups the member book offers, and which members of release-checked groups the
// character page skips while none of their cards is released yet.

#include <cstdint>
#include <vector>

#include "tarsk/enums/BAND_CATEGORY.h"

namespace Lumeva::Scripts::MemberIllustrate {

class MemberIllustrateTargetGroupSetting {
 public:
  MemberIllustrateTargetGroupSetting() = default;
  MemberIllustrateTargetGroupSetting(std::vector<Tarsk::BAND_CATEGORY> view, std::vector<Tarsk::BAND_CATEGORY> releaseCheck)
      : m_ViewGroupList(std::move(view)), m_ReleaseCheckGroupList(std::move(releaseCheck)) {}

  // The book's own setting: every idol group offered, the late groups only once released.
  static const MemberIllustrateTargetGroupSetting& Default();

  // The categories to offer, in the setting's order.
  std::vector<Tarsk::BAND_CATEGORY> GetTargetCategoryList() const;
  // True when the character page must skip the character: no row, or a member of a
  // release-checked group without any available card.
  bool IsReleasedCharaCard(std::uint32_t charaId) const;

  const std::vector<Tarsk::BAND_CATEGORY>& ViewGroupList() const { return m_ViewGroupList; }
  const std::vector<Tarsk::BAND_CATEGORY>& ReleaseCheckGroupList() const { return m_ReleaseCheckGroupList; }

 private:
  std::vector<Tarsk::BAND_CATEGORY> m_ViewGroupList;
  std::vector<Tarsk::BAND_CATEGORY> m_ReleaseCheckGroupList;
};

// Whether an available card master row names one of the characters.
bool HasAvailableCard(const std::vector<std::uint32_t>& characterIds);

}  // namespace Lumeva::Scripts::MemberIllustrate
