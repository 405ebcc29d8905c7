#pragma once
// The pictures that dress a group's panel in the screens that choose members group by group
// (the favourite member of an event, the character search of the home presets): per band
// category the panel background and the frame of a chosen member.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/enums/BAND_CATEGORY.h"

namespace Lumeva::Favorite {

struct GroupInfo {
  Tarsk::BAND_CATEGORY m_BandCategory = Tarsk::BAND_CATEGORY::NONE;
  Engine::Ref<Engine::Sprite> m_AreaBackground;
  Engine::Ref<Engine::Sprite> m_MemberSelectBackground;
  LUMEVA_STRUCT_FIELDS(GroupInfo, m_BandCategory, m_AreaBackground, m_MemberSelectBackground);
};

class FavoriteSettings : public Fenlow::FenlowBehaviour {
 public:
  // The category's entry; the last entry serves a category without one (none for an empty list).
  const GroupInfo* GetGroupInfo(Tarsk::BAND_CATEGORY bandCategory) const;

  std::vector<GroupInfo> m_GroupInfoList;

 public:
  LUMEVA_COMPONENT_DECLARE(FavoriteSettings);
};

}  // namespace Lumeva::Favorite
