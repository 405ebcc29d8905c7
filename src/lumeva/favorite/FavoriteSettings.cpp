/*
 * Searches the list that the template fills by linear scan, so the first entry wins when two
 * entries carry the same band category.
 */
#include "lumeva/favorite/FavoriteSettings.h"

namespace Lumeva::Favorite {

const GroupInfo* FavoriteSettings::GetGroupInfo(Tarsk::BAND_CATEGORY bandCategory) const {
  for (const auto& info : m_GroupInfoList)
    if (info.m_BandCategory == bandCategory) return &info;
  return m_GroupInfoList.empty() ? nullptr : &m_GroupInfoList.back();
}

}  // namespace Lumeva::Favorite

LUMEVA_COMPONENT_DEFINE(Lumeva::Favorite::FavoriteSettings, "Lumeva.Favorite.FavoriteSettings", m_GroupInfoList);
