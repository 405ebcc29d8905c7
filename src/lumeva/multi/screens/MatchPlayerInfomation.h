#pragma once
// The card panel of one matched player: the leader card's thumbnail in its attribute frame,
// its rarity steps and its level, or an empty seat. The record the players publish in the
// room (InfoData) fills it. Registered as "Tarsk.MatchPlayerInfomation".

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/multi/core/MultiPlayProtocol.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk::MatchPlayerInfomation {

class Panel : public Fenlow::FenlowBehaviour {
 public:
  void SetUI(std::uint32_t cardId, CARD_TYPE type, std::int32_t rarity, bool isEvolved, std::int32_t level);
  // The card with the level and evolution of a player's published record.
  void SetUI(const CardMst& card, const InfoData& info);
  void SetEmptyUI();

  Engine::Image* CharaImage() const { return m_charaImage.Get(); }
  Engine::Image* AttrWindow() const { return m_attrWindow.Get(); }
  Engine::Image* RoleImage() const { return m_roleImage.Get(); }
  Engine::SceneObject* ParamObject() const { return m_paramObj.Get(); }
  int ShownRarityCount() const;
  TextMeshUI* ParamWordText() const { return m_paramWordText.Get(); }
  TextMeshUI* ParamText() const { return m_paramText.Get(); }
  Engine::Sprite* EmptySprite() const { return m_emptySprite.Get(); }
  Engine::Sprite* AttrTypeSprite(std::size_t type) const {
    return type < m_attrTypeSpriteData.size() ? m_attrTypeSpriteData[type].Get() : nullptr;
  }

 private:
  Engine::Ref<Engine::Image> m_charaImage, m_attrWindow, m_roleImage;
  Engine::Ref<Engine::Sprite> m_emptySprite;
  std::vector<Engine::Ref<Engine::Sprite>> m_attrTypeSpriteData, m_roleTypeSpriteData;
  Engine::Ref<Engine::SceneObject> m_paramObj;
  std::vector<Engine::Ref<Engine::SceneObject>> m_rarityImage;
  Engine::Ref<TextMeshUI> m_paramWordText, m_paramText;

 public:
  LUMEVA_COMPONENT_DECLARE(Panel);
};

}  // namespace Tarsk::MatchPlayerInfomation
